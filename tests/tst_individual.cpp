// The member session against the scripted test server: sign-in, the saved
// login and token, the member's details and home course.
#include "components/DAO.h"
#include "DbFile.h"
#include "components/Individual.h"
#include "components/SecureStore.h"
#include "components/ServerRequest.h"
#include "TestEnv.h"
#include "TestServer.h"

#include <QtTest>

// Drives the member session through sign-in, sign-out, details and course refreshes against a
// local scripted server, then checks the object's fields, the database, the keystore and the
// requests that went out. A test scripts its answers by path, calls Authorize, UpdateIndividual or
// UpdateCourses with a counting callback, runs the event loop until the callback has come, and
// then uses waitUntilIdle() to expose a second one. Table-driven tests take their rows from the
// matching _data() slot. The fixture's pointers are rebuilt for each run by init() and released in
// reverse by cleanup(), because later ones refer to earlier ones.
Q_DECLARE_METATYPE(TestServer::Answer)

namespace {

// The paths serve twice: script() files an answer under them and requestsTo() looks up what
// arrived, so they must equal the paths the session asks for.
const QString kSignIn = "/authenticate/ajax/login.asp";
const QString kDetails = "/golfers/includes/fetch_user_detail.asp";
const QString kCourses = "/golf-course/includes/fetch_course_search.asp";

// Later checks repeat 4711 and tok-123 as literals, so a change here has to be carried into them.
const QByteArray kSignedIn = "{\"ReturnNumber\":1,\"IndividualID\":4711,\"AuthToken\":\"tok-123\"}";
// The ids come as texts here except ClubManagementGroupID, which is a number. The apostrophe in
// O'Neil also shows that texts reach the database unharmed by SQL quoting.
const QByteArray kDetailsAnswer = "{\"UserDetail\":[{"
        "\"NetworkID\":\"1234567\",\"UserFirstName\":\"Ann\",\"UserLastName\":\"O'Neil\",\"UserProfileName\":\"Ann O.\","
        "\"UserGender\":\"F\",\"UserCulture\":\"fr_CA\",\"UserHandicapClubID\":\"88\",\"UserHandicapClubName\":\"Pine Valley GC\","
        "\"UserHandicapTypeName\":\"USGA Handicap Index\",\"UserHandicapValue\":\"12.3\",\"UserHandicapDisplay\":\"12.3\","
        "\"UserHandicapRevisionDate\":\"3/1/2026\",\"UserHandicapTrendDisplay\":\"down\",\"UserHandicapAssociation\":\"CGA\","
        "\"ClubManagementGroupID\":142}]}";
// Course 20 is the one marked as home, so the checks after a sign-in expect DefaultCourseID "20"
// and the name with its ampersand.
const QByteArray kCoursesAnswer = "{\"Results\":["
        "{\"CourseID\":10,\"CourseName\":\"North\",\"IsMyHomeCourse\":\"False\"},"
        "{\"CourseID\":20,\"CourseName\":\"Pine & Oak\",\"IsMyHomeCourse\":\"True\"}]}";

} // namespace

class TestIndividual : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init() and cleanup() by name and runs them around each test function, and
    // around each data row of a table-driven one.
    void init();
    void cleanup();

    void authorize_data();
    void authorize();
    void signOutRemovesAccountWithoutRequest();
    void signInIdForms_data();
    void signInIdForms();
    void signInThatCannotBeSent_data();
    void signInThatCannotBeSent();
    void signInNamingNoMemberChangesNothing_data();
    void signInNamingNoMemberChangesNothing();
    void savedLoginWithoutPasswordIsNotSent();
    void aWriteThatFailsIsUndoneAlone_data();
    void aWriteThatFailsIsUndoneAlone();
    void memberDetails_data();
    void memberDetails();
    void detailsAboutNobodyKeepStoredMember_data();
    void detailsAboutNobodyKeepStoredMember();
    void homeCourse_data();
    void homeCourse();
    void freshSessionLoadsWhatSignInStored();
    void fetchAuthUserWithNothingSaved();
    void savedPasswordComesFromKeystore_data();
    void savedPasswordComesFromKeystore();
    void savedPasswordIsReadWhenAskedFor();
    void goneSessionStillStoresButDoesNotCallBack_data();
    void goneSessionStillStoresButDoesNotCallBack();

private:
    // Built anew from the current pointers at each call, so m_nam and m_server must already exist.
    // init() therefore creates both before it creates the session.
    ServerAccess access() { return ServerAccess{m_nam.get(), m_server->base(), "4217"}; }
    // A screen's session object, speaking through the app's session.
    Individual *newSession() { return new Individual(*m_session, m_owner.get()); }
    // Reads the database file directly, so a check does not depend on the session's own view of
    // it. Taking value(0).value(0) of an empty result gives an invalid QVariant, which turns into
    // "" or 0; checks written that way cannot tell a missing row from an empty text.
    QList<QVariantList> db(const QString &sql) { return DbFile::rows(m_env->databaseFile(), sql); }
    // Waits until none of the session's requests is pending any more, then
    // lets queued work run: a late second callback would have come by then.
    void waitUntilIdle(Individual *session);
    void saveEarlierAccount();

    // Declaration order matters: members are destroyed from the last to the first, the same order
    // cleanup() uses, so the environment outlives whatever works on its database.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<RecordingNetworkAccessManager> m_nam;
    std::unique_ptr<MemberSession> m_session; // the app's, outliving the screens
    std::unique_ptr<QObject> m_owner; // stands in for the screen
};

void TestIndividual::init()
{
    // The environment comes before the first DAO because the database file that the checks read is
    // the one it names.
    m_env = std::make_unique<TestEnv>();
    DAO dao;
    // The tables have to exist before a test runs, since some tests insert rows or create triggers
    // with plain SQL.
    dao.DefineDataStructure();
    dao.loadData();
    // Keeps a password stored by an earlier test from turning up in this one. The call must also
    // report success when there is no entry, because several tests leave none behind.
    QVERIFY(SecureStore::remove(DAO::SavedPasswordKey));
    m_server = std::make_unique<TestServer>();
    QVERIFY(m_server->isListening());
    m_nam = std::make_unique<RecordingNetworkAccessManager>();
    // Comes after the server and the network manager, as access() dereferences the first and hands
    // on a raw pointer to the second.
    m_session = std::make_unique<MemberSession>(access());
    m_owner = std::make_unique<QObject>();
}

void TestIndividual::cleanup()
{
    // The sessions are children of m_owner and refer to m_session, so they go first; m_session in
    // turn holds the raw network pointer and goes before m_nam. Resetting m_owner a second time,
    // after a test has already done so, does nothing.
    m_owner.reset();
    m_session.reset();
    m_nam.reset();
    m_server.reset();
    m_env.reset();
}

// The pending count is kept by m_session for the sessions that share it, so the argument is not
// used and may be null or point to an object that is already gone.
void TestIndividual::waitUntilIdle(Individual *session)
{
    Q_UNUSED(session)
    QTRY_COMPARE(m_session->pendingCount(), 0);
    // Deletes objects waiting on deleteLater() now, so that anything their destruction sets off
    // happens before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Gives the event loop 20 ms more. A callback queued by the last answer would run here and
    // make the caller's count 2 instead of 1.
    QTest::qWait(20);
}

// Stores member 1 with login and name, but no token and no card; tests that need those add them.
// The password ends up in the keystore, where later checks find "old pw".
void TestIndividual::saveEarlierAccount()
{
    DAO dao;
    dao.upd_AuthUser(1, "old@example.com", "old pw");
    dao.upd_Individual(1, 100, "Old", "Member", "Old M.", "M", "en_US");
}

void TestIndividual::authorize_data()
{
    QTest::addColumn<bool>("savedBefore");   // an earlier member's login is stored
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // A scripted answer can be a table column because Answer is declared as a metatype at the top.
    QTest::addColumn<TestServer::Answer>("signIn");
    QTest::addColumn<TestServer::Answer>("details");
    QTest::addColumn<bool>("isAuth");
    // A null text here, as opposed to an empty one, means that the message must stay what it was
    // before Authorize.
    QTest::addColumn<QString>("authMsg");
    QTest::addColumn<QString>("storedUser");  // AuthUser afterwards; empty: no row
    QTest::addColumn<QString>("storedToken"); // AuthToken afterwards; empty: no row
    QTest::addColumn<QString>("cardClub");    // Handicap.ClubName afterwards; empty: no card
    QTest::addColumn<QString>("tutorialOff");

    const auto ok = TestServer::reply(kSignedIn);
    const auto details = TestServer::reply(kDetailsAnswer);
    // With nothing saved, fetchAuthUser() sets this message before the sign-in, and a successful
    // sign-in does not clear it. That is why rows with isAuth true can still expect it.
    const QString notSaved = Individual::MsgNotSaved;
    const QString noConnection = Individual::MsgNoConnection;

    QTest::newRow("success") << false << "ann@example.com" << "pw'1" << ok << details << true
                             << notSaved << "ann@example.com" << "tok-123" << "Pine Valley GC" << "1";
    // ReturnNumber and IndividualID may arrive as texts. An earlier login is saved here, so the
    // message is left null and authorize() fills in the value it sees before the sign-in.
    QTest::newRow("success coded as texts")
        << true << "ann@example.com" << "pw'1"
        << TestServer::reply("{\"ReturnNumber\":\"1\",\"IndividualID\":\"4711\",\"AuthToken\":\"tok-123\"}")
        << details << true << QString() << "ann@example.com" << "tok-123" << "Pine Valley GC" << "1";
    // The details answer is scripted although it must not be asked for: if the session went on
    // after a refusal, the extra request and the stored card would show.
    QTest::newRow("account not found, 12123")
        << true << "nobody@example.com" << "pw" << TestServer::reply("{\"ReturnNumber\":12123}") << details
        << false << "The member account was not found." << "old@example.com" << "" << "" << "";
    QTest::newRow("wrong password, 12124 as text")
        << true << "ann@example.com" << "bad" << TestServer::reply("{\"ReturnNumber\":\"12124\"}") << details
        << false << "The password you entered is not correct." << "old@example.com" << "" << "" << "";
    // Codes other than 1, 12123 and 12124 fail without a text of their own; the ReturnDescription
    // "x" is not shown to the member.
    QTest::newRow("another code keeps the message")
        << false << "ann@example.com" << "pw" << TestServer::reply("{\"ReturnNumber\":3,\"ReturnDescription\":\"x\"}")
        << details << false << notSaved << "" << "" << "" << "";
    // An id and a token do not make a sign-in by themselves; without a ReturnNumber the attempt
    // fails and stores nothing.
    QTest::newRow("no code at all") << false << "ann@example.com" << "pw"
                                    << TestServer::reply("{\"IndividualID\":4711,\"AuthToken\":\"t\"}") << details
                                    << false << notSaved << "" << "" << "" << "";
    // An answer that cannot be read counts as a connection problem, unlike a readable answer with
    // an unknown code, which keeps the earlier message.
    QTest::newRow("sign-in answer not JSON")
        << true << "ann@example.com" << "pw" << TestServer::reply("<html>busy</html>") << details << false
        << noConnection << "old@example.com" << "" << "" << "";
    QTest::newRow("fault: HTTP 500") << true << "ann@example.com" << "pw" << TestServer::reply("{}", 500)
                                     << details << false << noConnection << "old@example.com" << "" << "" << "";
    QTest::newRow("fault: dropped connection")
        << false << "ann@example.com" << "pw" << TestServer::drop() << details << false << noConnection << ""
        << "" << "" << "";
    // Three cases lie close together: an empty name with a password is sent, both empty means
    // sign-out, and a name with an empty password fails without a request.
    QTest::newRow("empty user name with a password is sent")
        << false << "" << "pw" << TestServer::reply("{\"ReturnNumber\":12123}") << details << false
        << "The member account was not found." << "" << "" << "" << "";
    // The sign-in stands when the details request fails: login, token and tutorial flag are
    // stored, the card is not, and the message is now the one for the failed details.
    QTest::newRow("details fault after sign-in")
        << false << "ann@example.com" << "pw" << ok << TestServer::reply("", 500) << true << noConnection
        << "ann@example.com" << "tok-123" << "" << "1";
    // Unreadable details leave the message alone, whereas an unreadable sign-in answer sets the
    // connection message.
    QTest::newRow("details not JSON after sign-in")
        << false << "ann@example.com" << "pw" << ok << TestServer::reply("oops") << true << notSaved
        << "ann@example.com" << "tok-123" << "" << "1";
    QTest::newRow("details without a record after sign-in")
        << false << "ann@example.com" << "pw" << ok << TestServer::reply("{\"UserDetail\":[]}") << true
        << notSaved << "ann@example.com" << "tok-123" << "" << "1";
}

void TestIndividual::authorize()
{
    QFETCH(bool, savedBefore);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(TestServer::Answer, signIn);
    QFETCH(TestServer::Answer, details);
    QFETCH(bool, isAuth);
    QFETCH(QString, authMsg);
    QFETCH(QString, storedUser);
    QFETCH(QString, storedToken);
    QFETCH(QString, cardClub);
    QFETCH(QString, tutorialOff);

    // The earlier account has to be stored before fetchAuthUser() below, which loads it into the
    // session and so decides the starting message.
    if (savedBefore)
        saveEarlierAccount();
    m_server->script(kSignIn, signIn);
    m_server->script(kDetails, details);
    m_server->script(kCourses, TestServer::reply(kCoursesAnswer));

    Individual *session = newSession();
    session->fetchAuthUser(); // as the screens do; with nothing saved it sets the message
    // Tests for null, not for empty, as an empty text would be a real expectation.
    if (authMsg.isNull())
        authMsg = session->AuthMsg; // the case keeps whatever the message was

    // Taken after the set-up writes, so that the difference further down counts the commits caused
    // by Authorize alone.
    const quint32 commitsBefore = DbFile::changeCounter(m_env->databaseFile());
    int callbacks = 0;
    QString cardAtCallback;
    bool detailsSentBeforeCallback = false;
    // The lambda refers to locals of this function, so it must not run after the function ends;
    // waiting for idle below also sees to that.
    session->Authorize(user, password, [&] {
        ++callbacks;
        // Reads the card from the file at the moment of the callback. A callback that ran before
        // the details were stored would find "" here.
        cardAtCallback = db("SELECT ClubName FROM Handicap").value(0).value(0).toString();
        detailsSentBeforeCallback = !m_server->requestsTo(kDetails).isEmpty();
    });
    // A sign-in that goes to the server reports back from the event loop, not from inside the
    // call. Sign-out differs and calls back before Authorize returns.
    QCOMPARE(callbacks, 0);
    QTRY_COMPARE(callbacks, 1);
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);

    // Qt's HTTP layer itself sends a request again when the connection drops
    // before any answer; the session sends it once.
    const auto signIns = m_server->requestsTo(kSignIn);
    if (signIn.kind == TestServer::Answer::Drop)
        QVERIFY(!signIns.isEmpty());
    else
        QCOMPARE(signIns.size(), 1);
    QCOMPARE(signIns.first().value("emailAddress"), user);
    QCOMPARE(signIns.first().value("password"), password);
    // The first request recorded must be the sign-in, so no refresh may start before it.
    QCOMPARE(m_nam->sent().first().url.path(), kSignIn);

    QCOMPARE(session->isAuth, isAuth);
    QCOMPARE(session->AuthMsg, authMsg);
    QCOMPARE(db("SELECT UserName FROM AuthUser").value(0).value(0).toString(), storedUser);
    QCOMPARE(db("SELECT AuthToken FROM AuthToken").value(0).value(0).toString(), storedToken);
    QCOMPARE(db("SELECT ClubName FROM Handicap").value(0).value(0).toString(), cardClub);
    QCOMPARE(DAO().getUtilityType("IsTutorialOff"), tutorialOff);
    // Each answer's writes reach the disk in one commit: the sign-in's, the
    // details' when they brought a card, the courses'. A failed sign-in writes nothing.
    const quint32 commits = isAuth ? (cardClub.isEmpty() ? 2 : 3) : 0;
    // In "success" the three answers give 3 commits; in "details fault after sign-in" cardClub is
    // empty, so 2 are expected; with a wrong password 0. Splitting one answer's writes over two
    // transactions would raise the difference.
    QCOMPARE(DbFile::changeCounter(m_env->databaseFile()) - commitsBefore, commits);

    if (isAuth) {
        // The callback waited for the details refresh; the courses refresh ran too.
        QVERIFY(detailsSentBeforeCallback);
        // The card seen in the callback equals the final one, so the details were on disk before
        // the caller heard of the sign-in.
        QCOMPARE(cardAtCallback, cardClub);
        QCOMPARE(session->IndividualID, 4711);
        QCOMPARE(session->AuthToken, QString("tok-123"));
        QCOMPARE(SecureStore::read(DAO::SavedPasswordKey).value_or("<none>"), password);
        QCOMPARE(db("SELECT Password FROM AuthUser").value(0).value(0).toString(), QString(""));
        // The courses are asked for once even in the rows where the details failed; that failure
        // does not end the chain.
        QCOMPARE(m_server->requestsTo(kCourses).size(), 1);
        QCOMPARE(DAO().getUtilityType("DefaultCourseID"), QString("20"));
        QCOMPARE(DAO().getUtilityType("DefaultCourseName"), QString("Pine & Oak"));
        // The flag follows the stored member: "1" after usable details, "0" when the details
        // failed or named nobody.
        QCOMPARE(DAO().getUtilityType("IsIndividualLoaded"), QString(cardClub.isEmpty() ? "0" : "1"));
    } else {
        // Counts what the session handed to the network manager, so it is 1 for the dropped
        // connection too, where the server may have seen the request several times.
        QCOMPARE(m_nam->sent().size(), 1); // no details or courses refresh
        if (savedBefore)
            QCOMPARE(SecureStore::read(DAO::SavedPasswordKey).value_or("<none>"), QString("old pw"));
    }
}

// Sign-out is Authorize with both texts empty. It works on local data alone, so it needs no
// scripted answer.
void TestIndividual::signOutRemovesAccountWithoutRequest()
{
    saveEarlierAccount();
    DAO dao;
    dao.upd_AuthToken(1, "tok-old");
    // A token and a card are added so that each of the four tables checked below has a row to
    // lose.
    dao.upd_Handicap(1, 88, "Club", "USGA Handicap Index", "1", "1", "", "", "", 142);
    dao.setUtilityType("IsTutorialOff", "1");
    dao.setUtilityType("DefaultCourseID", "20");

    Individual *session = newSession();
    session->fetchAuthUser();
    // Set by hand because no sign-in ran here; otherwise the check that it turns false would pass
    // without proving anything.
    session->isAuth = true;
    int callbacks = 0;
    session->Authorize("", "", [&] { ++callbacks; });
    QCOMPARE(callbacks, 1); // before Authorize returned
    QVERIFY(!session->isAuth);
    QVERIFY(m_nam->sent().isEmpty());

    // A table name cannot be a bound SQL parameter, so it is put into the text of the query.
    for (const char *table : {"AuthToken", "AuthUser", "Individual", "Handicap"})
        QCOMPARE(db(QString("SELECT count(*) FROM %1").arg(table)).value(0).value(0).toInt(), 0);
    // The entry must be gone, not overwritten with an empty password, hence has_value() instead of
    // a comparison.
    QVERIFY(!SecureStore::read(DAO::SavedPasswordKey).has_value());
    // Sign-out turns the tutorial flag back to "0" but keeps the home course, which is not part of
    // the removed account.
    QCOMPARE(dao.getUtilityType("IsTutorialOff"), QString("0"));
    QCOMPARE(dao.getUtilityType("DefaultCourseID"), QString("20"));
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);
    QVERIFY(m_nam->sent().isEmpty());
}

void TestIndividual::signInIdForms_data()
{
    QTest::addColumn<QByteArray>("id"); // the JSON value of IndividualID
    QTest::addColumn<int>("expected");

    QTest::newRow("number") << QByteArray("4711") << 4711;
    QTest::newRow("text of digits") << QByteArray("\"4711\"") << 4711;
    // Leading digits are enough: "12ab" gives 12. A text that starts with letters, such as "ab12",
    // names no member and fails the sign-in in a later test.
    QTest::newRow("digits then letters") << QByteArray("\"12ab\"") << 12;
    QTest::newRow("number with a fraction") << QByteArray("4711.0") << 4711;
}

void TestIndividual::signInIdForms()
{
    QFETCH(QByteArray, id);
    QFETCH(int, expected);

    // The id is pasted in as raw JSON, so the row itself decides whether it arrives as a number or
    // as a quoted text.
    m_server->script(kSignIn, TestServer::reply("{\"ReturnNumber\":1,\"AuthToken\":\"t\",\"IndividualID\":" + id + "}"));
    // One answer serves both refreshes: each finds its own list empty and stores no member and no
    // home course, which leaves just the id to check.
    m_server->setDefaultAnswer(TestServer::reply("{\"UserDetail\":[],\"Results\":[]}"));
    Individual *session = newSession();
    bool done = false;
    session->Authorize("ann@example.com", "pw", [&] { done = true; });
    QTRY_VERIFY(done);
    waitUntilIdle(session);

    QCOMPARE(session->IndividualID, expected);
    // Comparing the whole result also proves that there is exactly one row. The converted id must
    // be the same in both tables and in both follow-up requests.
    QCOMPARE(db("SELECT IndividualID FROM AuthUser"), (QList<QVariantList>{{expected}}));
    QCOMPARE(db("SELECT IndividualID FROM AuthToken"), (QList<QVariantList>{{expected}}));
    QCOMPARE(m_server->requestsTo(kDetails).value(0).value("userID"), QString::number(expected));
    QCOMPARE(m_server->requestsTo(kCourses).value(0).value("userID"), QString::number(expected));
}

void TestIndividual::signInThatCannotBeSent_data()
{
    QTest::addColumn<QString>("base");
    // An empty base above means that the test server's address is kept, so that each row breaks
    // one thing only.
    QTest::addColumn<bool>("withNetwork");

    QTest::newRow("plain http to another host") << "http://golf.example" << true;
    QTest::newRow("no network manager") << "" << false;
}

void TestIndividual::signInThatCannotBeSent()
{
    QFETCH(QString, base);
    QFETCH(bool, withNetwork);

    ServerAccess server = access();
    if (!base.isEmpty())
        server.serverBase = base;
    if (!withNetwork)
        server.network = nullptr;
    // This object is built from its own ServerAccess and not from m_session, because the access
    // data must differ from the fixture's.
    auto *session = new Individual(server, m_owner.get());
    int callbacks = 0;
    session->Authorize("ann@example.com", "pw", [&] { ++callbacks; });
    QCOMPARE(callbacks, 0); // it ends like a fault: after the call returned
    QTRY_COMPARE(callbacks, 1);
    // m_session was not handed to this object, so its pending count says nothing here; the extra
    // 20 ms of event loop are what would bring a second callback.
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);
    // A request that could not go out has its own message, distinct from the one for a failed
    // connection.
    QCOMPARE(session->AuthMsg, QString(Individual::MsgCannotConnect));
    QVERIFY(!session->isAuth);
    QVERIFY(m_nam->sent().isEmpty());
    QCOMPARE(db("SELECT count(*) FROM AuthUser").value(0).value(0).toInt(), 0);
}

void TestIndividual::signInNamingNoMemberChangesNothing_data()
{
    QTest::addColumn<QByteArray>("answer");

    // Apart from the three answers at the end, the rows report success with ReturnNumber 1 and
    // break either the id or the token, since both are needed for a sign-in.
    QTest::newRow("IndividualID missing") << QByteArray(R"({"ReturnNumber":1,"AuthToken":"t"})");
    QTest::newRow("IndividualID null") << QByteArray(R"({"ReturnNumber":1,"IndividualID":null,"AuthToken":"t"})");
    QTest::newRow("IndividualID not a number")
        << QByteArray(R"({"ReturnNumber":1,"IndividualID":"ab12","AuthToken":"t"})");
    QTest::newRow("IndividualID a boolean") << QByteArray(R"({"ReturnNumber":1,"IndividualID":true,"AuthToken":"t"})");
    // Zero converts without trouble but stands for no member, so it is refused as a number and as
    // a text.
    QTest::newRow("IndividualID 0") << QByteArray(R"({"ReturnNumber":1,"IndividualID":0,"AuthToken":"t"})");
    QTest::newRow("IndividualID \"0\"") << QByteArray(R"({"ReturnNumber":"1","IndividualID":"0","AuthToken":"t"})");
    QTest::newRow("token missing") << QByteArray(R"({"ReturnNumber":1,"IndividualID":4711})");
    QTest::newRow("token null") << QByteArray(R"({"ReturnNumber":1,"IndividualID":4711,"AuthToken":null})");
    QTest::newRow("token empty") << QByteArray(R"({"ReturnNumber":1,"IndividualID":4711,"AuthToken":""})");
    // Status 200 alone proves nothing: such a page arrives without a network error and has to be
    // rejected by its content.
    QTest::newRow("a portal's page at status 200")
        << QByteArray("<html><body>Sign in to the hotel network</body></html>");
    // The list holds a perfectly good record, yet the answer must be an object itself; the session
    // does not look inside the list.
    QTest::newRow("a JSON list") << QByteArray(R"([{"ReturnNumber":1,"IndividualID":4711,"AuthToken":"t"}])");
    QTest::newRow("nothing at all") << QByteArray();
}

void TestIndividual::signInNamingNoMemberChangesNothing()
{
    // A sign-in answer that cannot be read, or that names nobody, is a failed
    // sign-in: the earlier member's login, token and card stay as they were.
    QFETCH(QByteArray, answer);
    saveEarlierAccount();
    DAO dao;
    dao.upd_AuthToken(1, "tok-old");
    dao.upd_Handicap(1, 88, "Old Club", "USGA Handicap Index", "1", "1", "", "", "", 142);
    // Joins the rows of the four tables into one list to compare before and after. For AuthToken
    // just the two named columns take part.
    const auto storedBefore = db("SELECT * FROM AuthUser") + db("SELECT IndividualID, AuthToken FROM AuthToken")
        + db("SELECT * FROM Individual") + db("SELECT * FROM Handicap");
    m_server->script(kSignIn, TestServer::reply(answer));
    // Good details are ready for any other request, so a refresh started by mistake would store
    // Ann over the old member and be noticed.
    m_server->setDefaultAnswer(TestServer::reply(kDetailsAnswer));

    Individual *session = newSession();
    session->fetchAuthUser();
    int callbacks = 0;
    session->Authorize("ann@example.com", "pw", [&] { ++callbacks; });
    QTRY_COMPARE(callbacks, 1);
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);

    QVERIFY(!session->isAuth);
    QCOMPARE(session->AuthMsg, QString(Individual::MsgNoConnection));
    // Id and name are those fetchAuthUser() loaded from the saved login; the failed attempt must
    // not put its own in their place.
    QCOMPARE(session->IndividualID, 1);
    QCOMPARE(session->UserName, QString("old@example.com"));
    // Empty because fetchAuthUser() does not load the token, not because it was removed: the row
    // with "tok-old" is part of the comparison below.
    QVERIFY(session->AuthToken.isEmpty());
    QCOMPARE(db("SELECT * FROM AuthUser") + db("SELECT IndividualID, AuthToken FROM AuthToken")
                 + db("SELECT * FROM Individual") + db("SELECT * FROM Handicap"),
             storedBefore);
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey).value_or("<none>"), QString("old pw"));
    // A successful sign-in would have set this to "1"; the empty text shows that the failed one
    // did not touch it.
    QCOMPARE(dao.getUtilityType("IsTutorialOff"), QString(""));
    QCOMPARE(m_nam->sent().size(), 1); // no details or courses asked for
}

void TestIndividual::savedLoginWithoutPasswordIsNotSent()
{
    // The login is saved but its password is not on this device (no keystore,
    // or the entry gone): nothing goes out with an empty password.
    saveEarlierAccount();
    // Removes just the keystore entry that saveEarlierAccount() made; the AuthUser row with the
    // name stays.
    QVERIFY(SecureStore::remove(DAO::SavedPasswordKey));
    Individual *session = newSession();
    session->fetchAuthUser();
    QCOMPARE(session->UserName, QString("old@example.com"));
    QCOMPARE(session->savedPassword(), QString());

    int callbacks = 0;
    // A screen that passes on the saved login does exactly this. The name is set, so the empty
    // password must not be taken for a sign-out, which would delete the account.
    session->Authorize(session->UserName, session->savedPassword(), [&] { ++callbacks; });
    QCOMPARE(callbacks, 0); // like any failed sign-in, after the call returned
    QTRY_COMPARE(callbacks, 1);
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);
    QVERIFY(!session->isAuth);
    QCOMPARE(session->AuthMsg, QString(Individual::MsgNotSaved));
    QVERIFY(m_nam->sent().isEmpty());
    // The login row is still there, so the member's name can be offered again.
    QCOMPARE(db("SELECT IndividualID, UserName FROM AuthUser"), (QList<QVariantList>{{1, "old@example.com"}}));
}

void TestIndividual::aWriteThatFailsIsUndoneAlone_data()
{
    QTest::addColumn<QString>("refused"); // the table that refuses its new row
    QTest::newRow("the token, of the sign-in's writes") << "AuthToken";
    QTest::newRow("the login, of the sign-in's writes") << "AuthUser";
    QTest::newRow("the card, of the details' writes") << "Handicap";
}

// An answer's writes go to disk together, yet one that fails is undone alone:
// the others are stored, the chain goes on, the callback runs once.
void TestIndividual::aWriteThatFailsIsUndoneAlone()
{
    QFETCH(QString, refused);
    saveEarlierAccount();
    // The trigger makes SQLite refuse each new row in that one table. It is created after the
    // earlier account was stored, as otherwise it would refuse that login too.
    QVERIFY(DbFile::exec(m_env->databaseFile(), "CREATE TRIGGER refuse BEFORE INSERT ON " + refused
                                                     + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    m_server->script(kSignIn, TestServer::reply(kSignedIn));
    m_server->script(kDetails, TestServer::reply(kDetailsAnswer));
    m_server->script(kCourses, TestServer::reply(kCoursesAnswer));

    Individual *session = newSession();
    int callbacks = 0;
    session->Authorize("ann@example.com", "pw", [&] { ++callbacks; });
    QTRY_COMPARE(callbacks, 1);
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);
    // The member counts as signed in for this object even if the token or the login could not be
    // written.
    QVERIFY(session->isAuth);

    // If the login row is refused, the old name and the old password both stay. A new password
    // beside the old name would be a pair that cannot sign in.
    const bool loginStored = refused != "AuthUser";
    QCOMPARE(db("SELECT UserName FROM AuthUser"),
             (QList<QVariantList>{{loginStored ? "ann@example.com" : "old@example.com"}}));
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey).value_or("<none>"), QString(loginStored ? "pw" : "old pw"));
    // saveEarlierAccount() stores no token, so a refused one leaves the table empty. The same
    // holds for the card further down.
    QCOMPARE(db("SELECT count(*) FROM AuthToken").value(0).value(0).toInt(), refused == "AuthToken" ? 0 : 1);
    QCOMPARE(DAO().getUtilityType("IsTutorialOff"), QString("1"));
    QCOMPARE(db("SELECT FirstName FROM Individual"), (QList<QVariantList>{{"Ann"}}));
    QCOMPARE(db("SELECT count(*) FROM Handicap").value(0).value(0).toInt(), refused == "Handicap" ? 0 : 1);
    // The flag depends on the member row, which is written in all three cases, and not on the
    // card, which one case refuses.
    QCOMPARE(DAO().getUtilityType("IsIndividualLoaded"), QString("1"));
    QCOMPARE(DAO().getUtilityType("DefaultCourseID"), QString("20"));
}

void TestIndividual::memberDetails_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    // The lists follow the column order of the tables, as the test reads them with SELECT *. A
    // changed table layout means changing these rows.
    QTest::addColumn<QVariantList>("member"); // Individual row; empty: none stored
    QTest::addColumn<QVariantList>("card");   // Handicap row; empty: none stored
    QTest::addColumn<QString>("authMsg");

    // A null of type text, standing for an SQL NULL. It compares equal to an empty text, so
    // memberDetails() checks isNull() separately.
    const QVariant null = QVariant(QMetaType::fromType<QString>());
    QTest::newRow("full record")
        << TestServer::reply(kDetailsAnswer)
        << QVariantList{4711, 1234567, "Ann", "O'Neil", "Ann O.", "F", "fr_CA"}
        << QVariantList{4711, 88, "Pine Valley GC", "USGA Handicap Index", "12.3", "12.3", "3/1/2026", "down",
                        "CGA", 142}
        << "";
    // A missing text becomes NULL while a missing id becomes 0. One known field is enough for the
    // record to count.
    QTest::newRow("missing fields are NULL columns")
        << TestServer::reply("{\"UserDetail\":[{\"UserLastName\":\"Solo\",\"UserHandicapDisplay\":\"N/A\"}]}")
        << QVariantList{4711, 0, null, "Solo", null, null, null}
        << QVariantList{4711, 0, null, null, null, "N/A", null, null, null, 0} << "";
    // Fields that are present but null still make this a record to store. The empty record {} is
    // treated otherwise and stores nothing.
    QTest::newRow("null fields are NULL columns")
        << TestServer::reply("{\"UserDetail\":[{\"UserFirstName\":null,\"NetworkID\":null,\"ClubManagementGroupID\":null}]}")
        << QVariantList{4711, 0, null, null, null, null, null}
        << QVariantList{4711, 0, null, null, null, null, null, null, null, 0} << "";
    // Numbers and texts are converted both ways: "123abc" gives 123, 55.0 gives 55, 7 gives "7"
    // and "142.9" is cut to 142.
    QTest::newRow("numbers and texts the other way round")
        << TestServer::reply("{\"UserDetail\":[{\"NetworkID\":\"123abc\",\"UserFirstName\":7,\"UserHandicapClubID\":55.0,"
        "\"UserHandicapValue\":12.5,\"UserHandicapDisplay\":\"+1.2\",\"ClubManagementGroupID\":\"142.9\"}]}")
        << QVariantList{4711, 123, "7", null, null, null, null}
        << QVariantList{4711, 55, null, null, "12.5", "+1.2", null, null, null, 142} << "";
    // The group id is stricter than NetworkID: "142a" gives 0, where "123abc" gave 123 above. The
    // club id "x9" has no leading digits and gives 0 too.
    QTest::newRow("group id not numeric")
        << TestServer::reply("{\"UserDetail\":[{\"ClubManagementGroupID\":\"142a\",\"UserHandicapClubID\":\"x9\"}]}")
        << QVariantList{4711, 0, null, null, null, null, null}
        << QVariantList{4711, 0, null, null, null, null, null, null, null, 0} << "";
    // The second record is ignored, not merged, so the texts missing from the first stay NULL.
    QTest::newRow("only the first record counts")
        << TestServer::reply("{\"UserDetail\":[{\"UserFirstName\":\"First\"},{\"UserFirstName\":\"Second\"}]}")
        << QVariantList{4711, 0, "First", null, null, null, null}
        << QVariantList{4711, 0, null, null, null, null, null, null, null, 0} << "";
    // In this row and those below nothing was stored before, so an answer without a usable record
    // must leave both tables empty. Only the fault sets a message.
    QTest::newRow("not JSON") << TestServer::reply("<html/>") << QVariantList{} << QVariantList{} << "";
    QTest::newRow("UserDetail empty") << TestServer::reply("{\"UserDetail\":[]}") << QVariantList{}
                                      << QVariantList{} << "";
    QTest::newRow("UserDetail missing") << TestServer::reply("{\"Results\":[{}]}") << QVariantList{}
                                        << QVariantList{} << "";
    QTest::newRow("first element not a record") << TestServer::reply("{\"UserDetail\":[\"Ann\"]}")
                                                << QVariantList{} << QVariantList{} << "";
    QTest::newRow("fault") << TestServer::reply("", 404) << QVariantList{} << QVariantList{}
                           << Individual::MsgNoConnection;
}

void TestIndividual::memberDetails()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(QVariantList, member);
    QFETCH(QVariantList, card);
    QFETCH(QString, authMsg);

    m_server->script(kDetails, answer);
    Individual *session = newSession();
    int callbacks = 0;
    // Called without a sign-in: the refresh needs just the id, which becomes the first column of
    // both rows.
    session->UpdateIndividual(4711, [&] { ++callbacks; });
    QTRY_COMPARE(callbacks, 1);
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);

    const auto storedMember = db("SELECT * FROM Individual");
    const auto storedCard = db("SELECT * FROM Handicap");
    // With no row stored, value(0) is an empty list and equals the empty list of the data row, so
    // one comparison covers both outcomes.
    QCOMPARE(storedMember.value(0), member);
    QCOMPARE(storedCard.value(0), card);
    for (int i = 0; i < member.size(); ++i) // NULL, not an empty text
        QCOMPARE(storedMember.value(0).value(i).isNull(), member.value(i).isNull());
    for (int i = 0; i < card.size(); ++i)
        QCOMPARE(storedCard.value(0).value(i).isNull(), card.value(i).isNull());
    QCOMPARE(DAO().getUtilityType("IsIndividualLoaded"), QString(member.isEmpty() ? "0" : "1"));
    // Nothing called fetchAuthUser() here, so the message starts empty and stays so unless the
    // request fails.
    QCOMPARE(session->AuthMsg, authMsg);
    if (!member.isEmpty()) {
        // Positions 1 and 9 are NetworkID and the group id, 2 and 5 the first name and the
        // displayed handicap. A NULL column must show up in the object as an empty text.
        QCOMPARE(session->NetworkID, member.at(1).toInt());
        QCOMPARE(session->FirstName, member.at(2).toString());
        QCOMPARE(session->ClubManagementGroupID, card.at(9).toInt());
        QCOMPARE(session->HandicapDisplay, card.at(5).toString());
    }
}

void TestIndividual::detailsAboutNobodyKeepStoredMember_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<QString>("authMsg");

    QTest::newRow("a record with none of the members") << TestServer::reply(R"({"UserDetail":[{}]})") << "";
    // UserID and ReturnNumber are not among the fields the session reads, so this record says
    // nothing about the member and must not blank the stored one.
    QTest::newRow("a record of other members only")
        << TestServer::reply(R"({"UserDetail":[{"UserID":4711,"ReturnNumber":1}]})") << "";
    QTest::newRow("UserDetail empty") << TestServer::reply(R"({"UserDetail":[]})") << "";
    // The record has a usable field, but UserDetail must be a list; a bare object is not unpacked.
    QTest::newRow("UserDetail a record, not a list")
        << TestServer::reply(R"({"UserDetail":{"UserFirstName":"X"}})") << "";
    QTest::newRow("first element not a record") << TestServer::reply(R"({"UserDetail":[7]})") << "";
    QTest::newRow("not JSON") << TestServer::reply("<html/>") << "";
    QTest::newRow("fault") << TestServer::reply("", 500) << Individual::MsgNoConnection;
}

void TestIndividual::detailsAboutNobodyKeepStoredMember()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(QString, authMsg);
    DAO dao;
    // Stored under the same id that is refreshed below, so a wrongly accepted answer would
    // overwrite exactly these rows.
    dao.upd_Individual(4711, 1234567, "Ann", "O'Neil", "Ann O.", "F", "fr_CA");
    dao.upd_Handicap(4711, 88, "Pine Valley GC", "USGA Handicap Index", "12.3", "12.3", "3/1/2026", "down",
                     "CGA", 142);
    const auto memberBefore = db("SELECT * FROM Individual");
    const auto cardBefore = db("SELECT * FROM Handicap");
    m_server->script(kDetails, answer);

    Individual *session = newSession();
    // Fills the object from the database first; without this the checks for "Ann" and "12.3" at
    // the end could not hold.
    session->fetchIndividual(4711);
    int callbacks = 0;
    session->UpdateIndividual(4711, [&] { ++callbacks; });
    QTRY_COMPARE(callbacks, 1);
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);

    QCOMPARE(db("SELECT * FROM Individual"), memberBefore);
    QCOMPARE(db("SELECT * FROM Handicap"), cardBefore);
    // The flag stays "0" although a member is stored: it tells of a successful refresh, and this
    // one brought nothing usable.
    QCOMPARE(dao.getUtilityType("IsIndividualLoaded"), QString("0"));
    QCOMPARE(session->FirstName, QString("Ann"));
    QCOMPARE(session->HandicapDisplay, QString("12.3"));
    QCOMPARE(session->AuthMsg, authMsg);
}

void TestIndividual::homeCourse_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<QString>("courseId");   // DefaultCourseID afterwards
    QTest::addColumn<QString>("courseName"); // DefaultCourseName afterwards
    // An answer that can be read empties the Course table, even if it lists no courses; an
    // unreadable answer or a fault leaves the table alone.
    QTest::addColumn<bool>("courseTableEmptied");
    QTest::addColumn<QString>("authMsg");

    // Every case starts with an earlier member's home course, "5" "Old Links".
    QTest::newRow("last marked home course wins")
        << TestServer::reply("{\"Results\":["
        "{\"CourseID\":11,\"CourseName\":\"First\",\"IsMyHomeCourse\":\"True\"},"
        "{\"CourseID\":12,\"CourseName\":\"Between\",\"IsMyHomeCourse\":\"False\"},"
        "{\"CourseID\":\"13\",\"CourseName\":\"Last \\\"One\\\"\",\"IsMyHomeCourse\":\"True\"}]}")
        << "13" << "Last \"One\"" << true << "";
    QTest::newRow("none marked keeps the earlier default")
        << TestServer::reply("{\"Results\":[{\"CourseID\":11,\"CourseName\":\"First\",\"IsMyHomeCourse\":\"False\"}]}")
        << "5" << "Old Links" << true << "";
    // Neither "true" nor "True " with a trailing space is accepted, and a record without the field
    // is not a home course either.
    QTest::newRow("only the exact text True marks it")
        << TestServer::reply("{\"Results\":[{\"CourseID\":11,\"CourseName\":\"A\",\"IsMyHomeCourse\":\"true\"},"
        "{\"CourseID\":12,\"CourseName\":\"B\",\"IsMyHomeCourse\":\"True \"},{\"CourseID\":13,\"CourseName\":\"C\"}]}")
        << "5" << "Old Links" << true << "";
    QTest::newRow("a JSON true does not mark it")
        << TestServer::reply(R"({"Results":[{"CourseID":11,"CourseName":"A","IsMyHomeCourse":true}]})")
        << "5" << "Old Links" << true << "";
    // All nine records are marked "True" and fail on the id alone. Taking any of them would
    // replace a working home course with one that cannot be looked up.
    QTest::newRow("home records without a usable id keep the good home course")
        << TestServer::reply(R"({"Results":[{"CourseName":"Missing","IsMyHomeCourse":"True"},)"
                             R"({"CourseID":null,"CourseName":"Null","IsMyHomeCourse":"True"},)"
                             R"({"CourseID":0,"CourseName":"Zero","IsMyHomeCourse":"True"},)"
                             R"({"CourseID":"0","CourseName":"Zero text","IsMyHomeCourse":"True"},)"
                             R"({"CourseID":"","CourseName":"Empty","IsMyHomeCourse":"True"},)"
                             R"({"CourseID":"12a","CourseName":"Letters","IsMyHomeCourse":"True"},)"
                             R"({"CourseID":12.5,"CourseName":"Fraction","IsMyHomeCourse":"True"},)"
                             R"({"CourseID":-12,"CourseName":"Negative","IsMyHomeCourse":"True"},)"
                             R"({"CourseID":[12],"CourseName":"List","IsMyHomeCourse":"True"}]})")
        << "5" << "Old Links" << true << "";
    // The second record is skipped as a whole: its name must not be paired with the id 11 of the
    // first.
    QTest::newRow("a later home record without an id leaves the earlier home course")
        << TestServer::reply(R"({"Results":[{"CourseID":11,"CourseName":"First","IsMyHomeCourse":"True"},)"
                             R"({"CourseName":"No id","IsMyHomeCourse":"True"}]})")
        << "11" << "First" << true << "";
    // JSON numbers are doubles, and Qt's default conversion to text keeps six digits, which would
    // turn this id into "2.104e+06".
    QTest::newRow("an id in the millions, as a number")
        << TestServer::reply(R"({"Results":[{"CourseID":2104000,"CourseName":"Big","IsMyHomeCourse":"True"}]})")
        << "2104000" << "Big" << true << "";
    // 12345678901 does not fit a 32-bit int, so going through one would store a different id.
    QTest::newRow("an id past an int, as a number")
        << TestServer::reply(R"({"Results":[{"CourseID":12345678901,"CourseName":"Bigger","IsMyHomeCourse":"True"}]})")
        << "12345678901" << "Bigger" << true << "";
    // A text id is checked for its digits but kept as a text; turning it into a number on the way
    // would lose digits.
    QTest::newRow("an id of more digits than any integer holds, as a text")
        << TestServer::reply(R"({"Results":[{"CourseID":"123456789012345678901234","CourseName":"Long","IsMyHomeCourse":"True"}]})")
        << "123456789012345678901234" << "Long" << true << "";
    // An empty list is a valid answer: the table is cleared, but the default course stays as there
    // is nothing to replace it.
    QTest::newRow("no courses") << TestServer::reply("{\"Results\":[]}") << "5" << "Old Links" << true << "";
    QTest::newRow("Results missing") << TestServer::reply("{}") << "5" << "Old Links" << true << "";
    QTest::newRow("not JSON") << TestServer::reply("Results") << "5" << "Old Links" << false << "";
    QTest::newRow("fault") << TestServer::drop() << "5" << "Old Links" << false
                           << Individual::MsgNoConnection;
}

void TestIndividual::homeCourse()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(QString, courseId);
    QFETCH(QString, courseName);
    QFETCH(bool, courseTableEmptied);
    QFETCH(QString, authMsg);

    DAO dao;
    dao.setUtilityType("DefaultCourseID", "5");
    dao.setUtilityType("DefaultCourseName", "Old Links");
    // One row is put in so that the count at the end, 0 or 1, tells whether the refresh emptied
    // the table.
    QVERIFY(DbFile::exec(m_env->databaseFile(), "INSERT INTO Course (CourseID, CourseName) VALUES (5, 'Old Links')"));

    m_server->script(kCourses, answer);
    Individual *session = newSession();
    int callbacks = 0;
    session->UpdateCourses(4711, [&] { ++callbacks; });
    QTRY_COMPARE(callbacks, 1);
    waitUntilIdle(session);
    QCOMPARE(callbacks, 1);

    // Compares the raw query, so the order of the two parameters is fixed as well as their values.
    QCOMPARE(m_server->requestsTo(kCourses).value(0).rawQuery, QString("isMobile=1&userID=4711"));
    QCOMPARE(dao.getUtilityType("DefaultCourseID"), courseId);
    QCOMPARE(dao.getUtilityType("DefaultCourseName"), courseName);
    QCOMPARE(db("SELECT count(*) FROM Course").value(0).value(0).toInt(), courseTableEmptied ? 0 : 1);
    QCOMPARE(session->AuthMsg, authMsg);
}

void TestIndividual::freshSessionLoadsWhatSignInStored()
{
    m_server->script(kSignIn, TestServer::reply(kSignedIn));
    m_server->script(kDetails, TestServer::reply(kDetailsAnswer));
    m_server->script(kCourses, TestServer::reply(kCoursesAnswer));
    Individual *signingIn = newSession();
    bool done = false;
    // The ampersand, space, quotes and umlaut would be damaged by missing form encoding or a wrong
    // character set on the way to the keystore and back.
    signingIn->Authorize("ann@example.com", "p&w \"ü\"", [&] { done = true; });
    QTRY_VERIFY(done);
    waitUntilIdle(signingIn);

    // Another screen's session finds everything in the database.
    Individual *other = newSession();
    other->fetchAuthUser();
    QCOMPARE(other->IndividualID, 4711);
    QCOMPARE(other->UserName, QString("ann@example.com"));
    QCOMPARE(other->savedPassword(), QString("p&w \"ü\""));
    // fetchAuthUser() loads id and name but not the token; a screen that needs the token has to
    // call fetchAuthToken() as well.
    QVERIFY(other->AuthToken.isEmpty());
    other->fetchAuthToken();
    QCOMPARE(other->AuthToken, QString("tok-123"));
    // Uses the id that fetchAuthUser() loaded, so that call has to come first. This one call fills
    // the fields from both the member row and the card row.
    other->fetchIndividual(other->IndividualID);
    QCOMPARE(other->NetworkID, 1234567);
    QCOMPARE(other->FirstName, QString("Ann"));
    QCOMPARE(other->LastName, QString("O'Neil"));
    QCOMPARE(other->ProfileName, QString("Ann O."));
    QCOMPARE(other->Gender, QString("F"));
    QCOMPARE(other->Culture, QString("fr_CA"));
    QCOMPARE(other->ClubID, 88);
    QCOMPARE(other->ClubName, QString("Pine Valley GC"));
    QCOMPARE(other->HandicapType, QString("USGA Handicap Index"));
    QCOMPARE(other->HandicapValue, QString("12.3"));
    QCOMPARE(other->HandicapDisplay, QString("12.3"));
    QCOMPARE(other->HandicapRevision, QString("3/1/2026"));
    QCOMPARE(other->HandicapTrend, QString("down"));
    QCOMPARE(other->Association, QString("CGA"));
    QCOMPARE(other->ClubManagementGroupID, 142);
    QVERIFY(!other->isAuth); // only the object that signed in is signed in

    // An id with no rows leaves what was loaded.
    other->fetchIndividual(999);
    QCOMPARE(other->FirstName, QString("Ann"));
    QCOMPARE(other->ClubName, QString("Pine Valley GC"));
}

void TestIndividual::fetchAuthUserWithNothingSaved()
{
    Individual *session = newSession();
    session->fetchAuthUser();
    QCOMPARE(session->AuthMsg, QString("Credentials have not been saved."));
    QCOMPARE(session->IndividualID, 0);
    QVERIFY(session->UserName.isEmpty());

    session->IndividualID = 42; // the fields stay as they are
    session->UserName = "kept";
    // A second call with no saved login must not reset the object; it just leaves the fields it
    // cannot fill.
    session->fetchAuthUser();
    QCOMPARE(session->IndividualID, 42);
    QCOMPARE(session->UserName, QString("kept"));
}

void TestIndividual::savedPasswordComesFromKeystore_data()
{
    QTest::addColumn<QString>("column");   // the AuthUser Password column (an older database)
    // Null and empty differ here: savedPasswordComesFromKeystore() writes no entry at all for a
    // null text.
    QTest::addColumn<QString>("keystore"); // the SavedPassword entry; null: none
    QTest::addColumn<QString>("expected");

    QTest::newRow("keystore") << "" << "from 'keystore'" << "from 'keystore'";
    // When both places hold a password the keystore wins; the column is a fallback for databases
    // that still have one.
    QTest::newRow("keystore over an old column") << "old column" << "from keystore" << "from keystore";
    QTest::newRow("older database only") << "old column" << QString() << "old column";
    QTest::newRow("neither") << "" << QString() << "";
}

void TestIndividual::savedPasswordComesFromKeystore()
{
    QFETCH(QString, column);
    QFETCH(QString, keystore);
    QFETCH(QString, expected);

    // Written with plain SQL because the normal way of saving a login leaves the Password column
    // empty.
    QVERIFY(DbFile::exec(m_env->databaseFile(),
                         "INSERT INTO AuthUser (IndividualID, UserName, Password) VALUES (7, 'ann', ?)", {column}));
    if (!keystore.isNull())
        QVERIFY(SecureStore::write(DAO::SavedPasswordKey, keystore));

    Individual *session = newSession();
    session->fetchAuthUser();
    QCOMPARE(session->IndividualID, 7);
    QCOMPARE(session->UserName, QString("ann"));
    // This call has to precede the check of the Password field, as it is what fills the field;
    // fetchAuthUser() alone leaves it empty.
    QCOMPARE(session->savedPassword(), expected);
    QCOMPARE(session->Password, expected);
    QVERIFY(session->AuthMsg.isEmpty());
}

void TestIndividual::savedPasswordIsReadWhenAskedFor()
{
    // A screen that reads the saved login for the member's id leaves the
    // keystore alone: the password is read when a sign-in needs it, once.
    QVERIFY(DbFile::exec(m_env->databaseFile(),
                         "INSERT INTO AuthUser (IndividualID, UserName, Password) VALUES (7, 'ann', '')"));
    QVERIFY(SecureStore::write(DAO::SavedPasswordKey, "at set-up"));
    Individual *session = newSession();
    session->fetchAuthUser();
    QVERIFY(session->Password.isEmpty());
    // Changed after fetchAuthUser(), so the value returned below reveals when the keystore was
    // read: an early read would give "at set-up".
    QVERIFY(SecureStore::write(DAO::SavedPasswordKey, "when signing in"));
    QCOMPARE(session->savedPassword(), QString("when signing in"));
    // With the entry gone, the second call can only answer from what the object kept from the
    // first.
    QVERIFY(SecureStore::remove(DAO::SavedPasswordKey));
    QCOMPARE(session->savedPassword(), QString("when signing in"));
}

void TestIndividual::goneSessionStillStoresButDoesNotCallBack_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("its screen was covered") << false;
    QTest::newRow("its screen was destroyed") << true;
}

void TestIndividual::goneSessionStillStoresButDoesNotCallBack()
{
    // The screen goes away while the details and courses refreshes are on
    // their way: they still store what they bring, and call nobody back.
    QFETCH(bool, destroyed);
    m_server->script(kSignIn, TestServer::reply(kSignedIn));
    // Both refresh answers are held back, which leaves time to take the screen away after the
    // requests went out and before the answers arrive.
    m_server->script(kDetails, TestServer::reply(kDetailsAnswer, 200, 300));
    m_server->script(kCourses, TestServer::reply(kCoursesAnswer, 200, 300));
    Individual *session = newSession();
    int callbacks = 0;
    session->Authorize("ann@example.com", "pw", [&] { ++callbacks; });
    // Sign-in, details and courses make three. The last two go out after the sign-in was answered,
    // so by now the login has been handled while the refreshes are still open.
    QVERIFY(m_server->waitForRequests(3));
    // Resetting the owner deletes the session as its child, so from here on the pointer dangles in
    // that case and is used only under !destroyed. The other case keeps the object and just drops
    // its callbacks.
    if (destroyed)
        m_owner.reset();
    else
        session->dropCallbacks();

    // Null is passed because the session may be gone; the pending requests are counted by
    // m_session, which outlives the screen.
    waitUntilIdle(nullptr);
    QCOMPARE(callbacks, 0);
    QCOMPARE(db("SELECT UserName FROM AuthUser").value(0).value(0).toString(), QString("ann@example.com"));
    // The details were stored although nobody waited for them any more, so the next screen finds
    // the card in the database.
    QVERIFY(!db("SELECT HandicapDisplay FROM Handicap").value(0).value(0).toString().isEmpty());
    QVERIFY(!DAO().getUtilityType("DefaultCourseID").isEmpty());
    if (!destroyed) {
        // The sign-in came back before the screen went; the card after.
        QVERIFY(session->isAuth);
        // The database has the card, but the object that dropped its callbacks is not updated with
        // it; a fresh fetchIndividual() would be needed to show it.
        QCOMPARE(session->HandicapDisplay, QString());
    }
}

// Runs the tests with a QCoreApplication: the event loop is needed for the network and the queued
// calls, a display is not.
QTEST_GUILESS_MAIN(TestIndividual)
#include "tst_individual.moc"
