// The position provider: the first fix of a recorded NMEA log, and each way a
// position can fail to come (no service, access refused, no fix in time).
#include "components/PositionProvider.h"

#include <QGeoPositionInfoSource>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The data directory is found through the environment, so the test has to run with
// FAIRLINK_SOURCE_DIR set to the source tree. Without it the path begins at /tests and no log is
// found there.
QString logFile(const char *name)
{
    return qEnvironmentVariable("FAIRLINK_SOURCE_DIR") + QStringLiteral("/tests/courses/data/")
           + QLatin1String(name);
}

// A platform service that refuses access, or offers no positioning method at
// all (switched off), as a phone's does.
class RefusingSource : public QGeoPositionInfoSource
{
public:
    RefusingSource(PositioningMethods methods, QObject *parent)
        : QGeoPositionInfoSource(parent), m_methods(methods)
    {
    }
    void setUpdateInterval(int) override {}
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return m_methods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return AccessError; }
    void startUpdates() override
    {
        ++starts;
        // The refusal goes out on a zero timer, so it reaches the provider from the event loop,
        // after startUpdates() has returned. With this as the context object, the timer does
        // nothing once the source is deleted.
        QTimer::singleShot(0, this, [this] { emit errorOccurred(AccessError); });
    }
    void stopUpdates() override {}
    void requestUpdate(int) override {}

    static inline int starts = 0;

private:
    PositioningMethods m_methods;
};

// What one request ended with.
struct Outcome {
    // Counters rather than flags, so that a callback called twice, or a fault after a fix, shows
    // up in the comparisons.
    int fixes = 0;
    int faults = 0;
    QGeoCoordinate fix;
    PositionProvider::Fault fault{};
};

// Both callbacks hold a reference to out, so out must outlive the request: until it has ended, its
// owner is gone or it is cancelled.
void request(PositionProvider &provider, QObject *owner, Outcome &out)
{
    provider.requestFix(
        owner,
        [&out](const QGeoCoordinate &c) {
            ++out.fixes;
            out.fix = c;
        },
        [&out](PositionProvider::Fault f) {
            ++out.faults;
            out.fault = f;
        });
}

} // namespace

class TestPosition : public QObject
{
    Q_OBJECT

private slots:
    void firstFixOfTheLog_data();
    void firstFixOfTheLog();
    void eachRequestReplaysTheLogFromItsStart();
    void noFixInTime_data();
    void noFixInTime();
    void noService_data();
    void noService();
    void accessRefused();
    void ownerGoneOrCancelledHearsNothing();
};

void TestPosition::firstFixOfTheLog_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::newRow("north and west") << logFile("indianapolis.nmea") << 39.7684 << -86.1581;
    QTest::newRow("south and east") << logFile("sydney.nmea") << -33.8688 << 151.2093;
    QTest::newRow("south and west") << logFile("buenosaires.nmea") << -34.6037 << -58.3816;
}

void TestPosition::firstFixOfTheLog()
{
    QFETCH(QString, log);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    PositionProvider provider(PositionProvider::nmeaLog(log));
    provider.setTimeoutMs(2000);
    QVERIFY(provider.available());
    QObject owner;
    Outcome out;
    request(provider, &owner, out);
    QCOMPARE(out.fixes, 0); // later, from the event loop
    QTRY_COMPARE_WITH_TIMEOUT(out.fixes, 1, 2000);
    QCOMPARE(out.faults, 0);
    // A millionth of a degree, about 11 cm of latitude, leaves room for converting the log's
    // degrees and minutes, but not for a lost hemisphere sign.
    QVERIFY(qAbs(out.fix.latitude() - latitude) < 1e-6);
    QVERIFY(qAbs(out.fix.longitude() - longitude) < 1e-6);
    // The log goes on 0.1 s later, but updates stopped with the first fix.
    QTest::qWait(300);
    QCOMPARE(out.fixes, 1);
    QCOMPARE(out.faults, 0);
}

void TestPosition::eachRequestReplaysTheLogFromItsStart()
{
    PositionProvider provider(PositionProvider::nmeaLog(logFile("indianapolis.nmea")));
    provider.setTimeoutMs(2000);
    QObject owner;
    for (int i = 0; i < 2; ++i) {
        // A fresh Outcome lets the count start from 0 on both passes. On the second pass, a
        // provider that had kept its place in the log would not give the first position again.
        Outcome out;
        request(provider, &owner, out);
        QTRY_COMPARE_WITH_TIMEOUT(out.fixes, 1, 2000);
        QVERIFY(qAbs(out.fix.latitude() - 39.7684) < 1e-6);
    }
}

void TestPosition::noFixInTime_data()
{
    QTest::addColumn<QString>("log");
    QTest::newRow("void sentences, empty coordinates") << logFile("nofix.nmea");
    QTest::newRow("an empty log") << QString();
}

void TestPosition::noFixInTime()
{
    QFETCH(QString, log);
    QTemporaryFile empty;
    // The file has to be opened to exist and to have a name. It stays in scope to the end of the
    // test because a temporary file is removed together with its object.
    QVERIFY(empty.open());
    PositionProvider provider(PositionProvider::nmeaLog(log.isEmpty() ? empty.fileName() : log));
    provider.setTimeoutMs(200);
    QObject owner;
    Outcome out;
    request(provider, &owner, out);
    QCOMPARE(out.faults, 0); // waiting, not failed
    // The limit is ten times the provider's own 200 ms, so a slow machine does not fail the test.
    QTRY_COMPARE_WITH_TIMEOUT(out.faults, 1, 2000);
    QCOMPARE(out.fault, PositionProvider::Fault::NoFix);
    QCOMPARE(out.fixes, 0);
}

void TestPosition::noService_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("no service on the device") << 0;
    QTest::newRow("service switched off") << 1;
    QTest::newRow("log file gone") << 2;
}

void TestPosition::noService()
{
    QFETCH(int, kind);
    PositionProvider::SourceMaker maker;
    if (kind == 0)
        maker = [](QObject *) -> QGeoPositionInfoSource * { return nullptr; };
    else if (kind == 1)
        maker = [](QObject *parent) -> QGeoPositionInfoSource * {
            return new RefusingSource(QGeoPositionInfoSource::NoPositioningMethods, parent);
        };
    else
        maker = PositionProvider::nmeaLog(QStringLiteral("/nonexistent/track.nmea"));
    PositionProvider provider(maker);
    QVERIFY(!provider.available());
    QObject owner;
    Outcome out;
    // No event loop runs between this call and the checks, so the fault has to come from inside
    // requestFix() itself.
    request(provider, &owner, out);
    // Told at once: there is nothing to wait for.
    QCOMPARE(out.faults, 1);
    QCOMPARE(out.fault, PositionProvider::Fault::NoService);
    QCOMPARE(out.fixes, 0);
}

void TestPosition::accessRefused()
{
    PositionProvider provider([](QObject *parent) -> QGeoPositionInfoSource * {
        return new RefusingSource(QGeoPositionInfoSource::AllPositioningMethods, parent);
    });
    provider.setTimeoutMs(5000);
    QVERIFY(provider.available());
    QObject owner;
    Outcome out;
    request(provider, &owner, out);
    // This wait of 1 s is shorter than the provider's time-out of 5 s, so a fault counted here
    // comes from the source's error signal and not from the clock.
    QTRY_COMPARE_WITH_TIMEOUT(out.faults, 1, 1000);
    QCOMPARE(out.fault, PositionProvider::Fault::AccessDenied);
    QCOMPARE(out.fixes, 0);
}

void TestPosition::ownerGoneOrCancelledHearsNothing()
{
    PositionProvider provider(PositionProvider::nmeaLog(logFile("indianapolis.nmea")));
    provider.setTimeoutMs(100);
    // Both outcomes are declared outside the block, so that a callback called too late would still
    // write to a living object and be counted.
    Outcome gone;
    Outcome cancelled;
    {
        // This owner dies at the end of the block while its request is still pending, since no
        // event loop has run in between.
        QObject owner;
        request(provider, &owner, gone);
    }
    QObject owner;
    request(provider, &owner, cancelled);
    PositionProvider::cancelRequests(&owner);
    QTest::qWait(300); // past the first fix and the time-out
    QCOMPARE(gone.fixes + gone.faults, 0);
    QCOMPARE(cancelled.fixes + cancelled.faults, 0);
    // The provider must not leave helper objects parented to the owner after a cancelled request.
    QVERIFY(owner.children().isEmpty());
}

QTEST_GUILESS_MAIN(TestPosition)
#include "tst_position.moc"
