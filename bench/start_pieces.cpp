// The pieces of the app's start, each a process of its own, so bench/startup
// can weigh them against the bare window by difference:
//   window  the real main window over the application object, no start-up:
//           quits at its first frame (which shows the splash)
//   store   the same, after the store's start-up steps (V4::init)
//   home    the same, after init and the first screen: the app's own start,
//           quitting at the first frame that shows the home screen
// and the costs of the store's rules, measured on a database in DIR:
//   store-costs DIR  prints "open_ms commit_ms": what opening and closing the
//           file around one operation adds to a setting read, and what one
//           commit to disk adds to a setting write
#include "components/DAO.h"
#include "components/Device.h"
#include "components/ServerAccess.h"
#include "components/SettingKeys.h"
#include "components/common/ScreenRegistry.h"
#include "V4.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(FairlinkPlugin)

namespace {

// The median of RUNS timings of work, in milliseconds.
double medianMs(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

int storeCosts(const QString &dir)
{
    DAO::setDatabaseFile(QDir(dir).filePath(QStringLiteral("MyDatabase.db")));
    DAO dao;
    dao.DefineDataStructure();
    dao.loadData();
    const int runs = 201;

    // A setting read as every operation makes it (open, read, close) against
    // the same read on a file left open.
    const double perOperation =
        medianMs(runs, [&dao] { (void)dao.getUtilityType(QString(SettingKeys::WelcomeTitle)); });
    double onOpenFile = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("open-file"));
        db.setDatabaseName(DAO::databaseFile());
        db.open();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT Value FROM UtilityType WHERE Name = ? ORDER BY rowid LIMIT 1"));
        onOpenFile = medianMs(runs, [&q] {
            q.bindValue(0, QString(SettingKeys::WelcomeTitle));
            q.exec();
            (void)(q.next() ? q.value(0).toString() : QString());
            q.finish();
        });
    }
    QSqlDatabase::removeDatabase(QStringLiteral("open-file"));

    // A write that changes the value commits to disk; one that writes the
    // value already there changes nothing and commits nothing.
    bool flip = false;
    const double changing = medianMs(runs, [&dao, &flip] {
        flip = !flip;
        dao.setUtilityType(QStringLiteral("BenchSetting"), flip ? QStringLiteral("1") : QStringLiteral("0"));
    });
    const double unchanged =
        medianMs(runs, [&dao] { dao.setUtilityType(QStringLiteral("BenchSetting"), QStringLiteral("0")); });

    std::printf("%.4f %.4f\n", std::max(0.0, perOperation - onOpenFile), std::max(0.0, changing - unchanged));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("store-costs") && argc > 2) {
        QCoreApplication app(argc, argv);
        return storeCosts(QString::fromLocal8Bit(argv[2]));
    }
    if (mode != QLatin1String("window") && mode != QLatin1String("store") && mode != QLatin1String("home")) {
        std::fputs("usage: bench_start_pieces window|store|home, or store-costs DIR\n", stderr);
        return 2;
    }

    QCoreApplication::setApplicationName(QStringLiteral("Fairlink"));
    QCoreApplication::setOrganizationName(QStringLiteral("Fairlink"));
    QGuiApplication app(argc, argv);
    QNetworkAccessManager network;
    Device device;
    device.setProfile({QSize(320, 480), 160});
    V4 v4(ServerAccess{&network, QStringLiteral("http://127.0.0.1:9"), QStringLiteral("4217")}, device,
          ScreenRegistry::app());
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Made at the phone's size, as the app makes it.
    engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&v4)},
                                 {QStringLiteral("width"), 320},
                                 {QStringLiteral("height"), 480}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Fairlink/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    const bool home = mode == QLatin1String("home");
    QTimer::singleShot(0, &v4, [&v4, &mode, home] {
        if (mode != QLatin1String("window"))
            v4.init();
        if (home)
            v4.start();
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&v4, home] {
        if (!home || v4.stack()->current())
            QTimer::singleShot(0, [] { QGuiApplication::exit(0); });
    });
    const int code = app.exec();
    // As the app does: nothing to tear down.
    std::fflush(nullptr);
    std::_Exit(code);
}
