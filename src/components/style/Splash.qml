import QtQuick
import Fairlink

// The splash screen: the branded picture filling the screen, keeping its
// proportions, shown while the app starts.
Image {
    source: Theme.densityImage("Custom/splash", "jpg")
    fillMode: Image.PreserveAspectCrop
    asynchronous: false
}
