// The yardstick for the app's start-up: a bare Qt Quick Controls window (the
// same style, the same window size) that quits at its first drawn frame.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        ApplicationWindow {
            width: 320; height: 480; visible: true
            header: ToolBar { Label { text: "Bare window" } }
            Label { anchors.centerIn: parent; text: "Hello" }
        }
    )");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    QObject::connect(window, &QQuickWindow::frameSwapped, &app,
                     [&app] { QTimer::singleShot(0, &app, [] { QGuiApplication::exit(0); }); });
    return app.exec();
}
