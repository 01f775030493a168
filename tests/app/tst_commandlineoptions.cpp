// The command line as the app reads it: every option, its value checks and
// the status a refused line ends with.
#include "components/CommandLine.h"

#include <QtTest>

// The action is a column of the data table, and Qt Test stores and fetches column values by their
// meta-type.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLineOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The version row looks for "Fairlink 9.8.7", so these two values and that row have to
        // change together.
        QCoreApplication::setApplicationName("Fairlink");
        QCoreApplication::setApplicationVersion("9.8.7");
    }
    void parse_data();
    void parse();
};

// Qt Test calls parse() once for each row added here. Rows that do not end in Run still fill the
// last three columns, but parse() returns before it compares them.
void TestCommandLineOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    // 0 for a run or a shown text, 2 for a refused line.
    QTest::addColumn<int>("exitCode");
    // A fragment, not the whole text. The empty fragment is contained in every text, so for Run
    // rows the check that counts is the later one for no text at all.
    QTest::addColumn<QString>("textHas");
    QTest::addColumn<QString>("serverBase");
    QTest::addColumn<QString>("profile"); // WIDTHxHEIGHT@DENSITY of the run
    QTest::addColumn<QString>("switches"); // s: self-test, r: offer registration, c: Canadian,
                                           // q: quit when started

    const auto run = CommandLine::Action::Run;
    const auto text = CommandLine::Action::ShowText;
    const auto refuse = CommandLine::Action::Refuse;
    // The profile a run gets when no --device is given.
    const QString base = "320x480@160";
    QTest::newRow("nothing") << QStringList{} << run << 0 << "" << "" << base << "";
    QTest::newRow("every option")
        << QStringList{"--server-base", "https://handicap.example/", "--device=480x800@240", "--self-test",
                       "--offer-registration", "--canadian"}
        << run << 0 << "" << "https://handicap.example" << "480x800@240" << "src";
    // Plain http is accepted for a loopback host, and the port stays in the base.
    QTest::newRow("loopback http with a port") << QStringList{"--server-base=http://127.0.0.1:8080"} << run << 0
                                               << "" << "http://127.0.0.1:8080" << base << "";
    QTest::newRow("ipv6 loopback") << QStringList{"--server-base", "http://[::1]:9"} << run << 0 << ""
                                   << "http://[::1]:9" << base << "";
    QTest::newRow("Canadian alone") << QStringList{"--canadian"} << run << 0 << "" << "" << base << "c";
    QTest::newRow("quit when started") << QStringList{"--quit-when-started"} << run << 0 << "" << "" << base
                                       << "q";
    QTest::newRow("help") << QStringList{"--help"} << text << 0 << "--offer-registration" << "" << base << "";
    QTest::newRow("short help") << QStringList{"-h"} << text << 0 << "--server-base <URL>" << "" << base << "";
    QTest::newRow("help-all") << QStringList{"--help-all"} << text << 0 << "--canadian" << "" << base << "";
    // "x" is no device profile and would be refused on its own, but a request for help is answered
    // first, with status 0.
    QTest::newRow("help wins over a bad value") << QStringList{"--device", "x", "--help"} << text << 0
                                                << "--device <profile>" << "" << base << "";
    QTest::newRow("version") << QStringList{"--version"} << text << 0 << "Fairlink 9.8.7" << "" << base << "";
    // The size is well formed; the "@DENSITY" part is what is missing.
    QTest::newRow("malformed device") << QStringList{"--device", "480x800"} << refuse << 2
                                      << "unknown --device value '480x800'" << "" << base << "";
    QTest::newRow("device without a value") << QStringList{"--device"} << refuse << 2 << "Missing value" << ""
                                            << base << "";
    QTest::newRow("plain http elsewhere") << QStringList{"--server-base", "http://example.com"} << refuse << 2
                                          << "refusing --server-base 'http://example.com'" << "" << base << "";
    // The host begins with the loopback address but is a name under example.com. A test of the
    // prefix alone would let plain http through to it.
    QTest::newRow("loopback lookalike") << QStringList{"--server-base", "http://127.0.0.1.example.com"} << refuse
                                        << 2 << "refusing --server-base" << "" << base << "";
    // https is not enough: a lone slash is dropped, as above, while "/api" gets the line refused.
    QTest::newRow("a path") << QStringList{"--server-base", "https://host.example/api"} << refuse << 2
                            << "with no path" << "" << base << "";
    QTest::newRow("a user in the address") << QStringList{"--server-base", "https://me@host.example"} << refuse
                                           << 2 << "refusing" << "" << base << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << refuse << 2 << "Unknown option 'bogus'" << ""
                                    << base << "";
    QTest::newRow("stray argument") << QStringList{"stray"} << refuse << 2 << "unexpected argument 'stray'" << ""
                                    << base << "";
}

void TestCommandLineOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, exitCode);
    QFETCH(QString, textHas);
    QFETCH(QString, serverBase);
    QFETCH(QString, profile);
    QFETCH(QString, switches);

    // The list starts with a program name, as argv does, so the row's own arguments begin at index
    // 1.
    const CommandLine::Result result = CommandLine::parse(QStringList{"fairlink"} + arguments);
    QCOMPARE(result.action, action);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(result.text.contains(textHas), qPrintable(result.text));
    // A refusal names the program first, in lower case, unlike the application name set in
    // initTestCase().
    if (action == CommandLine::Action::Refuse)
        QVERIFY(result.text.startsWith("fairlink: "));
    if (action != CommandLine::Action::Run)
        return;
    QVERIFY(result.text.isEmpty());
    const CommandLine::Options &o = result.options;
    QCOMPARE(o.serverBase, serverBase);
    const auto expected = Device::parseProfile(profile);
    // The expected profile goes through the same parser as the option, so a mistyped row has to
    // stop here before the pointer-like result is read.
    QVERIFY(expected);
    QCOMPARE(o.profile.fullScreenSize, expected->fullScreenSize);
    QCOMPARE(o.profile.densityClass, expected->densityClass);
    // Each letter is looked for on its own, so order does not matter and absent letters count too:
    // "src" expects the first three switches on and quitWhenStarted off, and "" expects all four
    // off.
    QCOMPARE(o.selfTest, switches.contains('s'));
    QCOMPARE(o.offerRegistration, switches.contains('r'));
    QCOMPARE(o.canadian, switches.contains('c'));
    QCOMPARE(o.quitWhenStarted, switches.contains('q'));
}

QTEST_GUILESS_MAIN(TestCommandLineOptions)
#include "tst_commandlineoptions.moc"
