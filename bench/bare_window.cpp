// The yardstick for the app's start-up: a bare Qt Quick Controls window (the
// same style, the same window size) that quits at its first drawn frame.
// With --splash PICTURE it first shows that picture over the whole window as
// a frame of its own, then the window without it, and quits at that second
// frame: what drawing a splash screen before the first screen costs. With
// --quick-exit it ends as the app does, without tearing anything down.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--splash"));
    const QString splash = at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("splashPicture"),
                                             splash.isEmpty() ? QUrl() : QUrl::fromLocalFile(splash));
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        ApplicationWindow {
            id: window
            width: 320; height: 480; visible: true
            header: ToolBar { Label { text: "Bare window" } }
            Label { anchors.centerIn: parent; text: "Hello" }
            Loader {
                objectName: "splash"
                parent: window.contentItem.parent
                anchors.fill: parent
                z: 1000
                active: splashPicture != ""
                sourceComponent: Image {
                    source: splashPicture
                    fillMode: Image.PreserveAspectCrop
                }
            }
        }
    )");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject *picture = window->findChild<QObject *>(QStringLiteral("splash"));
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&app, window, picture] {
        if (picture && picture->property("active").toBool()) {
            // The splash has had its frame: take it away and draw the window.
            picture->setProperty("active", false);
            window->update();
            return;
        }
        QTimer::singleShot(0, &app, [] { QGuiApplication::exit(0); });
    });
    const int code = app.exec();
    if (arguments.contains(QStringLiteral("--quick-exit"))) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
