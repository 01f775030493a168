// The composition root: reads the command line, builds the services, hands
// them to the application object and shows the main window.
#include "AppConfig.h"
#include "components/CommandLine.h"
#include "components/DAO.h"
#include "components/SettingKeys.h"
#include "components/Device.h"
#include "components/PositionProvider.h"
#include "components/common/ScreenRegistry.h"
#include "V4.h"

#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(FairlinkPlugin)

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Fairlink"));
    QCoreApplication::setOrganizationName(QStringLiteral("Fairlink"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AppConfig::AppVersion));

    // The command line is read before the application object exists: the
    // window scale must be set first, and help needs no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine::Result line = CommandLine::parse(arguments);
    auto finish = [](const CommandLine::Result &result) {
        std::fputs(qPrintable(result.text), result.action == CommandLine::Action::ShowText ? stdout : stderr);
        return result.exitCode;
    };
    if (line.action == CommandLine::Action::ShowText
        || (line.action == CommandLine::Action::Refuse && line.unknownOptions.isEmpty()))
        return finish(line);

    // A phone profile sizes the window as that phone shows the app: layout
    // units are scaled by the density factor.
    const double scale = Device::densityFactorOf(line.options.profile.densityClass);
    if (scale != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));

    QGuiApplication app(argc, argv);
    // Options this app does not know may be the platform's own (-platform,
    // -style); once the application object has taken those, nothing may be left.
    if (line.action == CommandLine::Action::Refuse) {
        line = CommandLine::parse(QCoreApplication::arguments());
        if (line.action != CommandLine::Action::Run)
            return finish(line);
    }
    // A saved member's first home screen signs in with the saved password, and
    // the keystore's first answer in a run is slow (loading its library, its
    // bus connection, its session): it is asked for now, on the keystore's own
    // thread, and comes while the window loads.
    DAO().readSavedPasswordAhead();

    const CommandLine::Options &options = line.options;
    const QString serverBase =
        options.serverBase.isEmpty() ? QString::fromLatin1(AppConfig::ServerBase) : options.serverBase;
    const Device::Profile profile = options.profile;

    // The device's position: the platform's location service, or a recorded log.
    PositionProvider positions(options.nmeaLog.isEmpty() ? PositionProvider::platformService()
                                                         : PositionProvider::nmeaLog(options.nmeaLog));

    QNetworkAccessManager network;
    Device device;
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    // On a phone or tablet the device tells its own facts.
    QScreen *screen = QGuiApplication::primaryScreen();
    device.setProfile(Device::profileOf(*screen));
    device.setStageHeight(qRound(screen->availableSize().height() * screen->devicePixelRatio()));
#else
    device.setProfile(profile);
#endif
    device.setPositionProvider(&positions);
    V4 v4(ServerAccess{&network, serverBase, QString::fromLatin1(AppConfig::ClientFlag)}, device,
          ScreenRegistry::app());
    QObject::connect(&v4, &V4::quitRequested, &app, &QGuiApplication::quit, Qt::QueuedConnection);

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QVariantMap initial{{QStringLiteral("app"), QVariant::fromValue(&v4)}};
#if !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    // The desktop window is the phone's screen, in portrait, and stays so. It
    // is made at that size: one made at another size and resized once shown
    // lays out and draws its first frame twice.
    const double f = device.densityFactor();
    const int width = int(profile.fullScreenSize.width() / f);
    const int height = int(profile.fullScreenSize.height() / f);
    for (const char *name : {"width", "minimumWidth", "maximumWidth"})
        initial.insert(QLatin1String(name), width);
    for (const char *name : {"height", "minimumHeight", "maximumHeight"})
        initial.insert(QLatin1String(name), height);
#endif
    engine.setInitialProperties(initial);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Fairlink/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    window->showFullScreen();
#endif
    window->installEventFilter(&v4);

    // Start-up runs as soon as the event loop does, while the splash screen
    // shows (it needs no minimum time); then the first screen. The development
    // switches change this run's settings after the build's own configuration
    // has been written.
    QTimer::singleShot(0, &v4, [&v4, options] {
        v4.init();
        if (options.offerRegistration)
            DAO().setUtilityType(SettingKeys::IsAssociationApp, QStringLiteral("0"));
        if (options.canadian)
            DAO().setUtilityType(SettingKeys::AppCountry, QStringLiteral("CA"));
        v4.start();
    });

    if (options.selfTest) {
        // Quit once a frame shows the first screen; give up after a while.
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
            if (v4.stack()->current())
                QTimer::singleShot(0, &app, [] { QGuiApplication::exit(0); });
        });
        QTimer::singleShot(20000, &app, [] {
            std::fprintf(stderr, "fairlink: self-test: the first screen was not drawn\n");
            QGuiApplication::exit(1);
        });
    }
    if (options.quitWhenStarted) {
        // Quit with the first frame drawn after the start sequence has ended.
        QObject::connect(&v4, &V4::startSequenceEnded, &app, [window](bool signedIn) {
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [signedIn] {
                QTimer::singleShot(0, [signedIn] { QGuiApplication::exit(signedIn ? 0 : 1); });
            });
            window->update();
        });
        QTimer::singleShot(60000, &app, [] {
            std::fprintf(stderr, "fairlink: the start sequence did not end\n");
            QGuiApplication::exit(1);
        });
    }
    const int code = app.exec();
#if !defined(__SANITIZE_ADDRESS__) && !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
    // Nothing is saved at quit: every change went to the database when it was
    // made, and every operation closed the file behind it. Tearing down the
    // window, the QML engine and the loaded libraries would only cost time, so
    // the process ends here, once its output is written out. (A sanitizer
    // build tears down in full, so its checks see the teardown too; a phone's
    // system ends the app in its own way.)
    std::fflush(nullptr);
    std::_Exit(code);
#endif
    return code;
}
