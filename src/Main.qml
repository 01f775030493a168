import QtQuick
import QtQuick.Controls.Basic
import Fairlink

// The main window: the action bar over the stack of screens, the open alerts,
// and the splash screen until the first screen is there.
ApplicationWindow {
    id: window

    required property V4 app

    title: window.app.title
    visible: true
    color: Theme.windowColor
    font.pixelSize: Theme.fontSize

    Component.onCompleted: {
        Theme.densityClass = window.app.device.densityClass
        Theme.densityFactor = window.app.device.densityFactor
    }

    readonly property Screen currentScreen: window.app.stack.current

    header: ToolBar {
        id: actionBar
        objectName: "ActionBar"
        height: Theme.actionBarHeight
        background: Image {
            source: Theme.densityImage("Custom/actionbar", "png")
            fillMode: Image.Stretch
        }

        // Placed by hand rather than by a row layout, so the first frame needs
        // no layout engine: the buttons take whole units, and the title the
        // room between the two areas.
        Item {
            anchors.fill: parent
            anchors.leftMargin: Theme.actionBarPadding
            anchors.rightMargin: Theme.actionBarPadding

            Row {
                id: navigationArea
                height: parent.height
                spacing: Theme.actionBarSpacing

                // The navigation area: the screen's own back button, or the app's.
                FlatButton {
                    id: backButton
                    objectName: "BackButton"
                    readonly property Control control: window.currentScreen && window.currentScreen.BackButton.visible
                                                       ? window.currentScreen.BackButton : window.app.NavigationBack
                    visible: control.visible
                    text: control.text
                    Accessible.name: Theme.spoken(text)
                    height: parent.height
                    width: Math.max(Theme.touchTarget, Math.ceil(implicitWidth))
                    contentItem: Text {
                        text: backButton.text
                        textFormat: Text.PlainText
                        font: backButton.font
                        color: Theme.actionBarText
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: window.currentScreen && window.currentScreen.BackButton.visible
                               ? window.currentScreen.goBack() : window.app.__NavigationBack_click()
                }
                Image {
                    source: Theme.densityImage("Custom/logo", "png")
                    sourceSize.height: Theme.logoSize
                    width: Theme.logoSize
                    height: Theme.logoSize
                    y: Math.round((parent.height - height) / 2)
                }
            }
            // A title as wide as it is at the smallest size it may take.
            TextMetrics {
                id: titleAtSmallest
                text: screenTitle.text
                font.pixelSize: Theme.smallFontSize
                font.bold: true
            }
            Text {
                id: screenTitle
                objectName: "ScreenTitle"
                text: window.currentScreen ? window.currentScreen.title : ""
                textFormat: Text.PlainText
                color: Theme.actionBarText
                font.pixelSize: Theme.titleFontSize
                font.bold: true
                // A long title gets smaller to fit its line; one too long for
                // that (a golfer's full name) takes two lines. The screen reader
                // always has all of it. It is fitted once the bar has its size:
                // fitting it to the sizes it passes through while the bar is
                // made would load fonts for nothing.
                fontSizeMode: width > 0 && height > 0 ? Text.Fit : Text.FixedSize
                minimumPixelSize: Theme.smallFontSize
                wrapMode: titleAtSmallest.advanceWidth > width ? Text.Wrap : Text.NoWrap
                lineHeight: Theme.titleLineHeight
                clip: true
                Accessible.name: text
                anchors.left: navigationArea.right
                anchors.leftMargin: Theme.actionBarSpacing
                anchors.right: actionArea.left
                anchors.rightMargin: actionArea.width > 0 ? Theme.actionBarSpacing : 0
                height: parent.height
                verticalAlignment: Text.AlignVCenter
            }
            // The action area: the Home button, and the view menu where the screen has one.
            Row {
                id: actionArea
                anchors.right: parent.right
                height: parent.height
                spacing: Theme.actionBarSpacing
                FlatButton {
                    objectName: "NavigationHome"
                    visible: window.app.NavigationHome.visible
                    icon.source: Theme.icon(window.app.homeIcon, Theme.navigationIconSize, [16, 32, 48])
                    Accessible.name: qsTr("Home")
                    height: parent.height
                    width: Math.max(Theme.touchTarget, Math.ceil(implicitWidth))
                    onClicked: window.app.__NavigationHome_click()
                }
                FlatButton {
                    id: viewMenuButton
                    objectName: "ViewMenuButton"
                    visible: window.currentScreen !== null && window.currentScreen.viewMenu.length > 0
                    icon.source: Theme.icon(window.app.gearIcon, Theme.navigationIconSize, [16, 32, 48])
                    Accessible.name: qsTr("Menu")
                    height: parent.height
                    width: Math.max(Theme.touchTarget, Math.ceil(implicitWidth))
                    onClicked: viewMenu.open()

                    // The menu is made the first time it opens: most runs never open it.
                    Loader {
                        id: viewMenu
                        objectName: "ViewMenu"
                        active: false

                        function open() {
                            if (!viewMenu.active) {
                                viewMenu.active = true
                                viewMenu.setSource(Qt.resolvedUrl("components/common/ViewMenu.qml"),
                                                   { "app": window.app, "parent": viewMenuButton })
                            }
                            (viewMenu.item as Menu).open()
                        }
                        function close() {
                            if (viewMenu.item)
                                (viewMenu.item as Menu).close()
                        }
                    }
                }
            }
        }
    }

    background: Image {
        source: Theme.densityImage("Custom/background", "png")
        fillMode: Image.Stretch
    }

    StackView {
        id: stackView
        objectName: "ScreenStackView"
        anchors.fill: parent
    }

    // The screen stack is the truth; the view shows its top screen. Each view
    // sits in a loader of its own: unloading the view it replaces at once
    // stops that view's bindings before its screen is taken down.
    Component {
        id: viewHolder
        Loader {}
    }
    Connections {
        target: window.app.stack
        function onCurrentChanged(forward: bool) {
            const screen = window.app.stack.current
            if (!screen)
                return
            const holder = viewHolder.createObject(stackView) as Loader
            holder.setSource(screen.view, { "screen": screen })
            const previous = stackView.currentItem
            stackView.replace(null, holder, {}, StackView.Immediate)
            if (previous) {
                previous.source = ""
                previous.destroy()
            }
        }
    }

    // One pop-up per open alert. A Repeater makes items only, so each pop-up
    // sits in an item of its own.
    Repeater {
        model: window.app.alerts
        delegate: Item {
            id: alertHolder
            required property MyPopUp popup
            // The pop-up's file is read with the first alert: most runs show none.
            Loader {
                Component.onCompleted: setSource(Qt.resolvedUrl("components/AlertPopup.qml"),
                                                 { "alert": alertHolder.popup })
            }
        }
    }

    Splash {
        objectName: "splashscreen"
        anchors.fill: parent
        parent: window.contentItem.parent
        z: 1000
        visible: window.currentScreen === null
    }
}
