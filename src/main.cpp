// The composition root: reads the command line, builds the services, hands
// them to the application object and shows the main window.
#include "AppConfig.h"
#include "components/Device.h"
#include "components/PositionProvider.h"
#include "components/common/ScreenRegistry.h"
#include "components/ServerRequest.h"
#include "V4.h"

#include <QCommandLineParser>
#include <QFileInfo>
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

Q_IMPORT_QML_PLUGIN(FairlinkPlugin)

namespace {

// The value of an option given as "--name value" or "--name=value", read
// before the application object exists (the window scale must be set first).
QString earlyOption(int argc, char **argv, const char *name)
{
    const QByteArray flag = QByteArray("--") + name;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == flag && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (arg.startsWith(flag + '='))
            return QString::fromLocal8Bit(arg.mid(flag.size() + 1));
    }
    return {};
}

// Whether the command line only asks for text (help, version), which needs no
// display.
bool asksForTextOnly(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-?" || arg == "-v"
            || arg == "--version")
            return true;
    }
    return false;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "fairlink: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // A phone profile sizes the window as that phone shows the app: layout
    // units are scaled by the density factor.
    Device::Profile profile = Device::defaultProfile();
    const QString deviceArg = earlyOption(argc, argv, "device");
    if (!deviceArg.isEmpty()) {
        const auto parsed = Device::parseProfile(deviceArg);
        if (!parsed)
            return fail(QStringLiteral("unknown --device value '%1'; expected WIDTHxHEIGHT@DENSITY, "
                                       "for example 480x800@240")
                            .arg(deviceArg));
        profile = *parsed;
    }
    {
        Device probe;
        probe.setProfile(profile);
        if (probe.densityFactor() != 1.0)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(probe.densityFactor()));
    }

    // A development or test server, checked before anything starts.
    QString serverBaseArg;
    const QString givenServerBase = earlyOption(argc, argv, "server-base");
    if (!givenServerBase.isEmpty()) {
        const QUrl url(givenServerBase, QUrl::StrictMode);
        const bool plain = url.path().isEmpty() || url.path() == QLatin1String("/");
        if (!isSafeServerUrl(url) || !plain || url.hasQuery() || url.hasFragment()
            || !url.userInfo().isEmpty())
            return fail(QStringLiteral("refusing --server-base '%1': give an https:// address, or "
                                       "http:// to 127.0.0.1, ::1 or localhost, with no path")
                            .arg(givenServerBase));
        serverBaseArg = url.toString(QUrl::RemovePath | QUrl::StripTrailingSlash);
    }

    if (asksForTextOnly(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Fairlink"));
    QGuiApplication::setOrganizationName(QStringLiteral("Fairlink"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(AppConfig::AppVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The golf association member app."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption serverBaseOption(
        QStringLiteral("server-base"),
        QStringLiteral("Association server to use instead of the built-in one: an https:// address, "
                       "or http:// to 127.0.0.1, ::1 or localhost."),
        QStringLiteral("URL"));
    const QCommandLineOption deviceOption(
        QStringLiteral("device"),
        QStringLiteral("Phone profile to show the app as, WIDTHxHEIGHT@DENSITY (default 320x480@160)."),
        QStringLiteral("profile"));
    const QCommandLineOption selfTestOption(
        QStringLiteral("self-test"),
        QStringLiteral("Start the app, draw the first screen, then quit with status 0."));
    const QCommandLineOption offerRegistrationOption(
        QStringLiteral("offer-registration"),
        QStringLiteral("Development: behave as a build outside an association, which offers "
                       "registration (the build itself stays an association build)."));
    const QCommandLineOption nmeaLogOption(
        QStringLiteral("nmea-log"),
        QStringLiteral("Development: replay this recorded NMEA log as the device's position."),
        QStringLiteral("FILE"));
    parser.addOptions({serverBaseOption, deviceOption, selfTestOption, offerRegistrationOption,
                       nmeaLogOption});
    parser.process(app);

    // The device's position: the platform's location service, or a recorded log.
    PositionProvider::SourceMaker positionSource = PositionProvider::platformService();
    if (parser.isSet(nmeaLogOption)) {
        const QFileInfo log(parser.value(nmeaLogOption));
        if (!log.isFile() || !log.isReadable())
            return fail(QStringLiteral("cannot read the NMEA log '%1'").arg(log.filePath()));
        positionSource = PositionProvider::nmeaLog(log.absoluteFilePath());
    }
    PositionProvider positions(positionSource);

    QString serverBase = QString::fromLatin1(AppConfig::ServerBase);
    if (!serverBaseArg.isEmpty())
        serverBase = serverBaseArg;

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
    engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&v4)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Fairlink/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    window->showFullScreen();
#else
    // The desktop window is the phone's screen, in portrait, and stays so.
    const double f = device.densityFactor();
    const QSize logical(int(profile.fullScreenSize.width() / f), int(profile.fullScreenSize.height() / f));
    window->setMinimumSize(logical);
    window->setMaximumSize(logical);
    window->resize(logical);
#endif
    window->installEventFilter(&v4);

    // Start-up runs once the splash screen is up; then the first screen.
    const bool offerRegistration = parser.isSet(offerRegistrationOption);
    QTimer::singleShot(10, &v4, [&v4, offerRegistration] {
        v4.init();
        if (offerRegistration)
            DAO().setUtilityType(QStringLiteral("IsAssociationApp"), QStringLiteral("0"));
        v4.start();
    });

    if (parser.isSet(selfTestOption)) {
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
    return app.exec();
}
