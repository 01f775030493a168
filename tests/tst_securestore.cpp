#include "components/SecureStore.h"
#include "TestEnv.h"

#include <QtTest>

class TestSecureStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_env = std::make_unique<TestEnv>(); }
    void cleanupTestCase() { m_env.reset(); }

    void withoutKeystoreKeepsForThisRunOnly();
    void writeReadRemove();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void waitingRunsNoOtherWork();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TestSecureStore::withoutKeystoreKeepsForThisRunOnly()
{
    // Run a second time with no Secret Service reachable (see CMakeLists).
    if (qEnvironmentVariable("FAIRLINK_EXPECT_NO_KEYSTORE") != "1")
        QSKIP("a keystore is available in this run");
    QVERIFY(!SecureStore::write("SavedPassword", "kept in memory"));
    QVERIFY(!SecureStore::isProtected());
    QCOMPARE(SecureStore::read("SavedPassword").value_or("<none>"), QString("kept in memory"));
    QVERIFY(SecureStore::remove("SavedPassword"));
    QVERIFY(!SecureStore::read("SavedPassword").has_value());
}

void TestSecureStore::writeReadRemove()
{
    if (qEnvironmentVariable("FAIRLINK_EXPECT_NO_KEYSTORE") == "1")
        QSKIP("no keystore in this run");
    // The tests run with a real Secret Service; the entry must land there.
    QVERIFY(SecureStore::write("SavedPassword", "first"));
    QVERIFY(SecureStore::isProtected());
    QVERIFY(SecureStore::write("SavedPassword", "second"));
    QCOMPARE(SecureStore::read("SavedPassword").value_or("<none>"), QString("second"));
    QVERIFY(SecureStore::remove("SavedPassword"));
    QVERIFY(!SecureStore::read("SavedPassword").has_value());
    QVERIFY(SecureStore::remove("SavedPassword")); // removing nothing is fine
}

void TestSecureStore::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("quotes and symbols") << "p'a\"s%s&w=o+r#d";
    QTest::newRow("non-ASCII") << "mot de passe – été ⛳";
    QTest::newRow("empty") << "";
}

void TestSecureStore::valuesRoundTrip()
{
    if (qEnvironmentVariable("FAIRLINK_EXPECT_NO_KEYSTORE") == "1")
        QSKIP("no keystore in this run");
    QFETCH(QString, value);
    QVERIFY(SecureStore::write("RoundTrip", value));
    QCOMPARE(SecureStore::read("RoundTrip").value_or("<none>"), value);
}

void TestSecureStore::waitingRunsNoOtherWork()
{
    if (qEnvironmentVariable("FAIRLINK_EXPECT_NO_KEYSTORE") == "1")
        QSKIP("no keystore in this run");
    // Work queued on this thread (a network answer, a timer) must not run
    // while a keystore call waits: the database operations around it are
    // synchronous and their callers do not expect to be re-entered.
    bool ran = false;
    QMetaObject::invokeMethod(this, [&] { ran = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, this, [&] { ran = true; });
    SecureStore::write("Reentry", "x");
    QVERIFY(SecureStore::read("Reentry").has_value());
    SecureStore::remove("Reentry");
    QVERIFY(!ran);
    QCoreApplication::processEvents();
    QVERIFY(ran);
}

QTEST_GUILESS_MAIN(TestSecureStore)
#include "tst_securestore.moc"
