import QtQuick
import QtTest
import Fairlink

// The skin's pictures as the theme names them: read at their own size, made
// smaller (keeping their proportions) for a smaller size asked for but never
// larger, the density's version chosen, and a missing one an error.
TestCase {
    name: "SkinPictures"

    Component {
        id: picture
        Image {}
    }

    function read(properties) {
        var image = createTemporaryObject(picture, this, properties)
        verify(image)
        return image
    }

    function test_read_data() {
        return [
            { tag: "logo as it is", source: Theme.densityImage("Custom/logo", "png"), size: undefined,
              width: 32, height: 32 },
            { tag: "logo at half its height", source: Theme.densityImage("Custom/logo", "png"),
              size: Qt.size(0, 16), width: 16, height: 16 },
            { tag: "logo asked larger", source: Theme.densityImage("Custom/logo", "png"),
              size: Qt.size(0, 64), width: 32, height: 32 },
            { tag: "action bar strip", source: Theme.densityImage("Custom/actionbar", "png"), size: undefined,
              width: 1, height: 48 },
            { tag: "icon at the action bar's size", source: Theme.icon("gear", 24, [16, 32, 48]),
              size: Qt.size(24, 24), width: 24, height: 24 },
            { tag: "flag at a narrower width", source: Theme.icon("english", 32, [32, 64]),
              size: Qt.size(16, 0), width: 16, height: 11 },
            { tag: "splash photo", source: Theme.densityImage("Custom/splash", "jpg"), size: undefined,
              width: 320, height: 480 },
        ]
    }

    function test_read(data) {
        var properties = { source: data.source }
        if (data.size !== undefined)
            properties.sourceSize = data.size
        var image = read(properties)
        compare(image.status, Image.Ready)
        compare(image.implicitWidth, data.width)
        compare(image.implicitHeight, data.height)
    }

    function test_densityVersions() {
        var before = Theme.densityClass
        Theme.densityClass = 240
        var wide = read({ source: Theme.densityImage("Custom/logo", "png") })
        Theme.densityClass = 320
        var wider = read({ source: Theme.densityImage("Custom/logo", "png") })
        Theme.densityClass = before
        compare(wide.status, Image.Ready)
        compare(wide.implicitWidth, 48)
        compare(wider.status, Image.Ready)
        compare(wider.implicitWidth, 64)
    }

    function test_missingPicture() {
        ignoreWarning(new RegExp("Failed to get image from provider: image://skin/Custom/nothing.png"))
        var image = read({ source: Theme.densityImage("Custom/nothing", "png") })
        compare(image.status, Image.Error)
    }
}
