import QtQuick
import Fairlink

// The splash screen: the branded picture filling the screen, keeping its
// proportions, shown while the app starts. The picture is read when a frame
// that shows the splash is about to be drawn: a start whose first frame
// already shows the first screen never reads it.
Image {
    id: splash

    property bool drawn: false

    source: splash.drawn ? Theme.densityImage("Custom/splash", "jpg") : ""
    fillMode: Image.PreserveAspectCrop
    asynchronous: false

    Connections {
        target: splash.Window.window
        enabled: splash.visible && !splash.drawn
        function onAfterAnimating() {
            splash.drawn = true
        }
    }
}
