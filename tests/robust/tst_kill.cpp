// The app killed (SIGKILL) at many moments of a sign-in at start, a sign-out,
// a registration and a score post, against the development server slowed
// down so that each moment falls somewhere else on the way. After each kill
// the database is readable, the saved login is whole, the card is one record
// or none, and a next start posts nothing.
#include "components/DAO.h"
#include "components/Endpoints.h"
#include "components/SecureStore.h"
#include "DbFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString DemoUser = QStringLiteral("demo@fairlink.example");
const QString DemoPassword = QStringLiteral("fairway-demo");
constexpr int DemoID = 2104001;
const QString PostPath = QStringLiteral("/golf-handicap/includes/update_score.asp");
// Each answer of the server comes this late, so one operation spans several
// requests' worth of moments to be killed at.
constexpr int DelayMs = 80;
// Moments per operation, spread evenly over its undisturbed length.
constexpr int Moments = 10;

} // namespace

class TestKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void killedAnyMoment_data();
    void killedAnyMoment();

private:
    // Runs the subject to its end; false when it does not say "done".
    bool run(const QStringList &args, int timeoutMs = 20000);
    QStringList subject(const QString &operation, const QStringList &more = {}) const;
    QJsonObject get(const ServerCall &call);
    int postsReceived();
    int lengthOf(const QString &operation, const QStringList &more);

    QProcess m_server;
    QString m_base;
    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
    QString m_db;
    QString m_keystore;
    QHash<QString, int> m_lengths;
    QString m_courseID;
    QString m_teeID;
};

void TestKill::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_server.setProgram(QStringLiteral(FAIRLINK_DEVSERVER));
    m_server.setArguments({"--port", "0", "--quiet", "--fault", QStringLiteral("*=delay:%1").arg(DelayMs),
                           "--log-queries", m_dir.filePath("queries.log")});
    m_server.start();
    QVERIFY(m_server.waitForStarted(5000));
    while (!m_server.canReadLine())
        QVERIFY(m_server.waitForReadyRead(10000));
    m_base = QString::fromUtf8(m_server.readLine()).trimmed();
    QVERIFY(m_base.startsWith(QLatin1String("http://127.0.0.1:")));

    // The member's home course and one of its tees, for the post.
    const QJsonArray courses = get(Endpoints::memberCourses(QString::number(DemoID))).value("Results").toArray();
    for (const QJsonValue &c : courses)
        if (c.toObject().value("IsMyHomeCourse").toString() == QLatin1String("True"))
            m_courseID = QString::number(c.toObject().value("CourseID").toVariant().toLongLong());
    QVERIFY(!m_courseID.isEmpty());
    const QJsonArray tees = get(Endpoints::courseTees(m_courseID, "1")).value("Tees").toArray();
    QVERIFY(!tees.isEmpty());
    m_teeID = tees.first().toObject().value("TeeBoxScoreCardID").toVariant().toString();
}

void TestKill::cleanupTestCase()
{
    m_server.kill();
    m_server.waitForFinished(5000);
}

QStringList TestKill::subject(const QString &operation, const QStringList &more) const
{
    return QStringList{m_db, m_keystore, m_base, operation} + more;
}

bool TestKill::run(const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.start(QStringLiteral(FAIRLINK_KILLSUBJECT), args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    return p.exitCode() == 0 && p.readAllStandardOutput().contains("done");
}

QJsonObject TestKill::get(const ServerCall &call)
{
    QNetworkReply *reply = m_network.get(QNetworkRequest(buildServerUrl(m_base, call.path, call.query)));
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        qWarning("no answer from %s", qPrintable(call.path));
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

int TestKill::postsReceived()
{
    QFile log(m_dir.filePath("queries.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    while (!log.atEnd())
        count += QJsonDocument::fromJson(log.readLine()).object().value("Path").toString() == PostPath ? 1 : 0;
    return count;
}

// How long the operation takes when nothing stops it, from a fresh start.
int TestKill::lengthOf(const QString &operation, const QStringList &more)
{
    if (!m_lengths.contains(operation)) {
        QElapsedTimer clock;
        clock.start();
        if (!run(subject(operation, more)))
            return 0;
        m_lengths.insert(operation, int(clock.elapsed()));
        qInfo("%s takes %d ms undisturbed", qPrintable(operation), m_lengths.value(operation));
    }
    return m_lengths.value(operation);
}

void TestKill::killedAnyMoment_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("moment");
    for (const QString operation : {"start", "signout", "register", "post"})
        for (int moment = 0; moment < Moments; ++moment)
            QTest::newRow(qPrintable(QStringLiteral("%1, moment %2").arg(operation).arg(moment)))
                << operation << moment;
}

void TestKill::killedAnyMoment()
{
    QFETCH(QString, operation);
    QFETCH(int, moment);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
    m_db = m_dir.filePath(tag + ".db");
    m_keystore = QStringLiteral("Fairlink-kill-%1-%2").arg(QCoreApplication::applicationPid()).arg(tag);
    QVERIFY(run(subject("prepare", {DemoUser, DemoPassword, QString::number(DemoID)})));

    const QString email = QStringLiteral("kill-%1@example.com").arg(tag);
    QStringList more;
    if (operation == QLatin1String("register"))
        more = {email, DemoPassword};
    else if (operation == QLatin1String("post"))
        more = {m_courseID, m_teeID};
    // The first moment of each operation measures it on a database of its own.
    const QString db = m_db;
    m_db = m_dir.filePath(tag + "-measure.db");
    QVERIFY(run(subject("prepare", {DemoUser, DemoPassword, QString::number(DemoID)})));
    const int length = lengthOf(operation, operation == QLatin1String("register")
                                               ? QStringList{QStringLiteral("measure-") + email, DemoPassword}
                                               : more);
    QVERIFY(length > 0);
    m_db = db;

    const int postsBefore = postsReceived();
    QProcess p;
    p.start(QStringLiteral(FAIRLINK_KILLSUBJECT), subject(operation, more));
    QVERIFY(p.waitForStarted(5000));
    QTest::qWait(length * moment / Moments);
    // A subject quicker than its measure may have ended already; a kill by
    // its id would then be a kill of id 0, this whole process group.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        QVERIFY(p.waitForFinished(5000));
    }

    QCOMPARE(DbFile::rows(m_db, "PRAGMA integrity_check"), QList<QVariantList>({{QStringLiteral("ok")}}));
    const auto logins = DbFile::rows(m_db, "SELECT IndividualID, UserName FROM AuthUser");
    if (operation == QLatin1String("signout")) {
        QVERIFY(logins.size() <= 1);
    } else {
        // The saved login is the member's, or after a registration perhaps
        // the new account's; either with its password.
        QCOMPARE(logins.size(), 1);
        const QString user = logins.at(0).at(1).toString();
        QVERIFY2(user == DemoUser || (operation == QLatin1String("register") && user == email), qPrintable(user));
        DAO::setDatabaseFile(m_db);
        SecureStore::setServiceName(m_keystore);
        QCOMPARE(DAO().readSavedPassword(DAO().readAuthUser()), DemoPassword);
        DAO::setDatabaseFile(QString());
    }
    for (const char *table : {"Individual", "Handicap", "AuthToken"}) {
        const auto counts = DbFile::rows(m_db, QStringLiteral("SELECT COUNT(*) FROM %1 GROUP BY IndividualID").arg(table));
        for (const QVariantList &c : counts)
            QVERIFY2(c.at(0).toInt() == 1, table);
    }

    // The round went out once at most, and a next start sends it no more.
    const int postsAfterKill = postsReceived();
    QVERIFY(postsAfterKill - postsBefore <= (operation == QLatin1String("post") ? 1 : 0));
    if (operation == QLatin1String("post")) {
        QVERIFY(run(subject("start")));
        QCOMPARE(postsReceived(), postsAfterKill);
        QCOMPARE(DbFile::rows(m_db, "PRAGMA integrity_check"), QList<QVariantList>({{QStringLiteral("ok")}}));
    }
}

QTEST_MAIN(TestKill)
#include "tst_kill.moc"
