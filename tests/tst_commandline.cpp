// The app's command-line options, from outside, as a user gives them.
#include "DbFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Each test runs the built program as a child process and judges it by its exit code, its output
// and the database file it leaves behind.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void helpNeedsNoDisplay();
    void developmentSwitches_data();
    void developmentSwitches();
};

void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("malformed device") << QStringList{"--device", "480x800"} << 2 << "unknown --device value '480x800'";
    QTest::newRow("device with letters") << QStringList{"--device=big@240"} << 2 << "WIDTHxHEIGHT@DENSITY";
    QTest::newRow("plain http elsewhere") << QStringList{"--server-base", "http://example.com"} << 2
                                          << "refusing --server-base 'http://example.com'";
    // The host only begins like the loopback address and is really a name under example.com, so
    // the check has to look at the whole host and not at a prefix.
    QTest::newRow("loopback lookalike") << QStringList{"--server-base", "http://127.0.0.1.example.com"} << 2
                                        << "refusing --server-base";
    QTest::newRow("a path") << QStringList{"--server-base", "https://host.example/api"} << 2 << "with no path";
    QTest::newRow("not a scheme we speak") << QStringList{"--server-base", "ftp://host.example"} << 2 << "refusing";
    // Plain http is accepted for the loopback host, in this and the next two spellings. The
    // self-test makes the program end by itself.
    QTest::newRow("loopback http") << QStringList{"--server-base", "http://127.0.0.1:9", "--self-test"} << 0 << "";
    QTest::newRow("localhost http") << QStringList{"--server-base", "http://localhost:9", "--self-test"} << 0 << "";
    QTest::newRow("ipv6 loopback") << QStringList{"--server-base", "http://[::1]:9", "--self-test"} << 0 << "";
    QTest::newRow("https anywhere, phone at 240")
        << QStringList{"--server-base", "https://handicap.example", "--device", "480x800@240", "--self-test"} << 0 << "";
    // The data folder is new, so no member is saved and the run ends with 1. That is not a refused
    // option, so options() still expects the database to exist.
    QTest::newRow("quit when started, nobody saved")
        << QStringList{"--server-base", "http://127.0.0.1:9", "--quit-when-started"} << 1 << "";
    QTest::newRow("phone at 320") << QStringList{"--device", "640x960@320", "--self-test"} << 0 << "";
    QTest::newRow("NMEA log that is not there")
        << QStringList{"--nmea-log", "/nonexistent/track.nmea", "--self-test"} << 2
        << "cannot read the NMEA log '/nonexistent/track.nmea'";
    // FAIRLINK_SOURCE_DIR has to name the source tree. Without it the path starts at /tests, and a
    // log that cannot be read ends the run with 2.
    QTest::newRow("NMEA log")
        << QStringList{"--nmea-log", qEnvironmentVariable("FAIRLINK_SOURCE_DIR") + "/tests/courses/data/indianapolis.nmea",
                       "--self-test"}
        << 0 << "";
}

void TestCommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);
    // A data folder for this run alone keeps the program away from the user's own database and
    // from what other rows wrote.
    QTemporaryDir data;
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    app.setProcessEnvironment(env);
    app.start(FAIRLINK_APP, arguments);
    QVERIFY(app.waitForFinished(30000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromLocal8Bit(app.readAllStandardError());
    QCOMPARE(app.exitCode(), exitCode);
    QVERIFY2(err.contains(stderrHas), qPrintable(err));
    // Exit code 2 stands for arguments that were turned down. With the other codes start-up got
    // far enough to create the database.
    if (exitCode != 2)
        QVERIFY(QFile::exists(data.filePath("Fairlink/Fairlink/MyDatabase.db")));
}

void TestCommandLine::helpNeedsNoDisplay()
{
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display named and no platform chosen, --help can succeed only if it is answered
    // without opening one.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    app.setProcessEnvironment(env);
    app.start(FAIRLINK_APP, {"--help"});
    QVERIFY(app.waitForFinished(30000));
    QCOMPARE(app.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(app.readAllStandardOutput());
    for (const char *option : {"--server-base", "--device", "--self-test", "--offer-registration", "--canadian",
                               "--nmea-log", "--quit-when-started"})
        QVERIFY2(out.contains(option), option);
}

void TestCommandLine::developmentSwitches_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("appCountry");
    QTest::addColumn<QString>("isAssociationApp");
    // The baseline: without switches both runs in developmentSwitches() are plain starts and must
    // give the same values.
    QTest::newRow("the build's own") << QStringList{} << "US" << "1";
    QTest::newRow("Canadian") << QStringList{"--canadian"} << "CA" << "1";
    QTest::newRow("outside an association") << QStringList{"--offer-registration"} << "US" << "0";
    QTest::newRow("both") << QStringList{"--canadian", "--offer-registration"} << "CA" << "0";
}

void TestCommandLine::developmentSwitches()
{
    // A switch changes the run's settings once start-up has written the
    // build's configuration; the next plain start writes the build's again.
    QFETCH(QStringList, arguments);
    QFETCH(QString, appCountry);
    QFETCH(QString, isAssociationApp);
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString db = data.filePath("Fairlink/Fairlink/MyDatabase.db");
    // Reads the setting straight from the file after the program has ended. A missing row gives a
    // null string, which matches none of the expected values.
    auto setting = [&](const char *key) {
        const auto rows = DbFile::rows(db, "SELECT Value FROM UtilityType WHERE Name = ?", {key});
        return rows.isEmpty() ? QString() : rows.first().value(0).toString();
    };
    // Both runs share one data folder, and the second has no switches. For "both" the file holds
    // CA and 0 after the first run, then US and 1 after the second, so a switch does not last.
    for (const QStringList &run : {arguments, QStringList{}}) {
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(FAIRLINK_APP, run + QStringList{"--self-test"});
        QVERIFY(app.waitForFinished(30000));
        QCOMPARE(app.exitCode(), 0);
        QCOMPARE(setting("AppCountry"), run.isEmpty() ? QString("US") : appCountry);
        QCOMPARE(setting("IsAssociationApp"), run.isEmpty() ? QString("1") : isAssociationApp);
    }
}

// The test itself needs no window system, as the program under test runs in its own process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
