#include "components/SecureStore.h"
#include "TestEnv.h"

#include <QtTest>

class TestSecureStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        // The test's own entries, under a service of its own.
        m_service = QStringLiteral("Fairlink-test-securestore-%1").arg(QCoreApplication::applicationPid());
        SecureStore::setServiceName(m_service);
    }
    void cleanupTestCase() { m_env.reset(); }

    void withoutKeystoreKeepsForThisRunOnly();
    void writeReadRemove();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void waitingRunsNoOtherWork();
    void readAhead_data();
    void readAhead();
    void writeOfTheValueHeld_data();
    void writeOfTheValueHeld();

private:
    std::unique_ptr<TestEnv> m_env;
    QString m_service;
};

void TestSecureStore::withoutKeystoreKeepsForThisRunOnly()
{
    // Run a second time with no Secret Service reachable (see CMakeLists).
    if (qEnvironmentVariable("FAIRLINK_EXPECT_NO_KEYSTORE") != "1")
        QSKIP("a keystore is available in this run");
    // A read started ahead finds the keystore missing, as a read would.
    SecureStore::readAhead("SavedPassword");
    QVERIFY(!SecureStore::read("SavedPassword").has_value());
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

void TestSecureStore::readAhead_data()
{
    QTest::addColumn<QString>("stored");  // the entry before the read ahead; null: none
    QTest::addColumn<QString>("between"); // what the run does before its read: "", "write", "remove"
    QTest::addColumn<QString>("read");    // what the read gives; null: nothing
    QTest::newRow("the read takes the answer") << "saved" << "" << "saved";
    QTest::newRow("no entry") << QString() << "" << QString();
    QTest::newRow("a write in between wins") << "saved" << "write" << "written";
    QTest::newRow("a write in between, no entry before") << QString() << "write" << "written";
    QTest::newRow("a remove in between wins") << "saved" << "remove" << QString();
}

void TestSecureStore::readAhead()
{
    if (qEnvironmentVariable("FAIRLINK_EXPECT_NO_KEYSTORE") == "1")
        QSKIP("no keystore in this run");
    QFETCH(QString, stored);
    QFETCH(QString, between);
    QFETCH(QString, read);
    const QString key = "ReadAhead";
    QVERIFY(stored.isNull() ? SecureStore::remove(key) : SecureStore::write(key, stored));

    bool ran = false;
    QTimer::singleShot(0, this, [&] { ran = true; });
    SecureStore::readAhead(key);
    if (between == "write")
        QVERIFY(SecureStore::write(key, "written"));
    else if (between == "remove")
        QVERIFY(SecureStore::remove(key));
    const std::optional<QString> value = SecureStore::read(key);
    QVERIFY(!ran); // waiting for the answer ran no other work
    QCOMPARE(value.has_value(), !read.isNull());
    if (value)
        QCOMPARE(*value, read);
    // Later reads ask the keystore again and agree.
    QCOMPARE(SecureStore::read(key), value);
    QVERIFY(SecureStore::remove(key));
}

void TestSecureStore::writeOfTheValueHeld_data()
{
    // What the run did before writing "same" once more; the entry must hold it after.
    QTest::addColumn<QStringList>("before");
    QTest::newRow("wrote it") << QStringList{"write same"};
    QTest::newRow("read it") << QStringList{"write same", "forget", "read"};
    QTest::newRow("read it ahead") << QStringList{"write same", "forget", "read ahead", "read"};
    QTest::newRow("wrote it, then removed it") << QStringList{"write same", "remove"};
    QTest::newRow("wrote it, then another value") << QStringList{"write same", "write other"};
    QTest::newRow("read nothing") << QStringList{"remove", "forget", "read"};
}

void TestSecureStore::writeOfTheValueHeld()
{
    if (qEnvironmentVariable("FAIRLINK_EXPECT_NO_KEYSTORE") == "1")
        QSKIP("no keystore in this run");
    QFETCH(QStringList, before);
    const QString key = "Held";
    for (const QString &action : before) {
        if (action == "write same")
            QVERIFY(SecureStore::write(key, "same"));
        else if (action == "write other")
            QVERIFY(SecureStore::write(key, "other"));
        else if (action == "remove")
            QVERIFY(SecureStore::remove(key));
        else if (action == "forget") // as a new run: what this run knew of the entry goes, the entry stays
            SecureStore::setServiceName(m_service);
        else if (action == "read ahead")
            SecureStore::readAhead(key);
        else if (action == "read")
            SecureStore::read(key);
    }
    QVERIFY(SecureStore::write(key, "same"));
    SecureStore::setServiceName(m_service);
    QCOMPARE(SecureStore::read(key).value_or("<none>"), QString("same"));
    QVERIFY(SecureStore::remove(key));
}

QTEST_GUILESS_MAIN(TestSecureStore)
#include "tst_securestore.moc"
