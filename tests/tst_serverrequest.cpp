// How every request is addressed, sent and answered, over real HTTP against
// the scripted test server on 127.0.0.1.
#include "components/DAO.h"
#include "components/Individual.h"
#include "components/JsonFields.h"
#include "components/ServerRequest.h"
#include "TestEnv.h"
#include "TestServer.h"

#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// What the handlers of one send did.
struct Outcome {
    // Counted and not just flagged, so a handler that runs twice shows up as 2.
    int answers = 0;
    int faults = 0;
    QString answer;
    // Means something only once faults is above zero; until then it holds the value-initialised
    // RequestFault.
    RequestFault reason{};
    // Both handlers together: a send that ends must give exactly 1, so an answer followed by a
    // fault is caught as well. After an abort it must stay 0.
    int handled() const { return answers + faults; }
};

// The user name and password the address tests send: every character that
// means something in a query, quotes, a space and non-ASCII.
const QString kAwkwardUser = "a&b+c=d#e%f g\"h'i@é.example";
// Spelled out as a literal so that the expectation does not depend on the encoder under test. A
// space is %20 and not a plus sign, a plus is %2B, and é becomes its two UTF-8 bytes, %C3%A9.
const QString kAwkwardUserEncoded = "a%26b%2Bc%3Dd%23e%25f%20g%22h%27i%40%C3%A9.example";
const QString kAwkwardPassword = "p&w=1+2 #\"'%ü?/;";
// Question mark, slash and semicolon are encoded too, although a query may legally carry them as
// they are.
const QString kAwkwardPasswordEncoded = "p%26w%3D1%2B2%20%23%22%27%25%C3%BC%3F%2F%3B";

// Picks which method of the app sends the request in appRequestsAddressAndTimeout().
enum class AppCall { SignIn, UserDetail, MemberCourses, Translations };

} // namespace

// Test columns can only carry types known to Qt's meta-type system. The macro has to stand at
// global scope and before the first use of the type in a column.
Q_DECLARE_METATYPE(AppCall)
Q_DECLARE_METATYPE(RequestFault)
Q_DECLARE_METATYPE(Query)

class TestServerRequest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every row, so the request lists start empty and an answer scripted by one row
    // cannot reach the next.
    void init();
    void cleanup();

    void appRequestsAddressAndTimeout_data();
    void appRequestsAddressAndTimeout();
    void otherEndpointAddresses_data();
    void otherEndpointAddresses();
    void valuesReachServerUnchanged_data();
    void valuesReachServerUnchanged();
    void transportSafety_data();
    void transportSafety();
    void redirects_data();
    void redirects();
    void answersEndInOneHandler_data();
    void answersEndInOneHandler();
    void eachAnswerGoesToItsOwnHandler();
    void noHandlerAfterAbortOrDestruction_data();
    void noHandlerAfterAbortOrDestruction();
    void transferTimeOutEndsInFault();
    void faultHandlerOfEitherForm();
    void tricklingAnswerEndsAtTheDeadline();
    void fieldReaders_data();
    void fieldReaders();
    void idReader_data();
    void idReader();
    void listMemberReader_data();
    void listMemberReader();

private:
    // Only a null base, which is also the default, means the test server. A base that is empty but
    // not null is used as it stands, and transportSafety() relies on that difference.
    ServerAccess access(const QString &base = {})
    {
        // The last value is what the sign-in row expects to find as "flag" in its query.
        return ServerAccess{m_nam.get(), base.isNull() ? m_server->base() : base, "4217"};
    }
    // The handler keeps a reference, so the Outcome must live for as long as the handler can still
    // be called.
    ServerRequest::AnswerHandler onAnswer(Outcome &o)
    {
        return [&o](const QString &a) { ++o.answers; o.answer = a; };
    }
    // Each fault overwrites the reason, so after several faults the last one is kept.
    ServerRequest::FaultHandler onFault(Outcome &o)
    {
        return [&o](RequestFault reason) { ++o.faults; o.reason = reason; };
    }
    // One more round trip to the server: whatever was queued before it (a
    // second handler call, a late answer) has had its chance when it returns.
    void settle();

    // The four members depend on each other at run time; cleanup() resets them explicitly in the
    // reverse of the order in which init() makes them.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<RecordingNetworkAccessManager> m_nam;
    std::unique_ptr<QObject> m_owner; // stands in for a screen: requests are its children
};

void TestServerRequest::init()
{
    m_env = std::make_unique<TestEnv>();
    m_server = std::make_unique<TestServer>();
    // A server that could not open its port would make each later check fail in a confusing way,
    // so this is settled first.
    QVERIFY(m_server->isListening());
    m_nam = std::make_unique<RecordingNetworkAccessManager>();
    m_owner = std::make_unique<QObject>();
}

void TestServerRequest::cleanup()
{
    // The owner takes its requests with it while the network manager they use still exists. The
    // manager goes before the server it talks to.
    m_owner.reset();
    m_nam.reset();
    m_server.reset();
    m_env.reset();
}

void TestServerRequest::settle()
{
    // A request of its own, so the probe leaves the pending count and the handlers of the request
    // under test alone.
    ServerRequest probe(access(), nullptr);
    bool done = false;
    // Either ending will do, because only the round trip matters and not what the server says to
    // it.
    probe.send("/probe", {}, 5, [&](const QString &) { done = true; }, [&] { done = true; });
    QTRY_VERIFY(done);
    // Also carries out deletions still in the queue, so whatever those would set off has happened
    // before the caller makes its last checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestServerRequest::appRequestsAddressAndTimeout_data()
{
    QTest::addColumn<AppCall>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("rawQuery");
    // In milliseconds, while send() takes seconds: 8000 stands for 8 and 3000 * 1000 for 3000.
    QTest::addColumn<int>("timeoutMs");

    // The raw query is compared as one text, so the order of the parameters is part of what is
    // checked, not just their values.
    QTest::newRow("sign-in") << AppCall::SignIn << "/authenticate/ajax/login.asp"
                             << "flag=4217&isMobile=1&emailAddress=" + kAwkwardUserEncoded
                                    + "&password=" + kAwkwardPasswordEncoded
                                    + "&clubManagementGroupID=142"
                             << 8000;
    QTest::newRow("user detail") << AppCall::UserDetail << "/golfers/includes/fetch_user_detail.asp"
                                 << "isMobile=1&userID=4711" << 8000;
    QTest::newRow("member's courses")
        << AppCall::MemberCourses << "/golf-course/includes/fetch_course_search.asp"
        << "isMobile=1&userID=4711" << 3000 * 1000;
    QTest::newRow("translations") << AppCall::Translations
                                  << "/golfers/includes/fetch_resourcestrings.asp" << "" << 8000;
}

void TestServerRequest::appRequestsAddressAndTimeout()
{
    QFETCH(AppCall, call);
    QFETCH(QString, path);
    QFETCH(QString, rawQuery);
    QFETCH(int, timeoutMs);

    DAO().DefineDataStructure(); // the sign-in reads ClubManagementGroupID
    // Owned by m_owner, so cleanup() deletes it along with the requests made under it.
    auto *member = new Individual(access(), m_owner.get());
    switch (call) {
    case AppCall::SignIn:
        member->Authorize(kAwkwardUser, kAwkwardPassword);
        break;
    case AppCall::UserDetail:
        member->UpdateIndividual(4711);
        break;
    case AppCall::MemberCourses:
        member->UpdateCourses(4711);
        break;
    case AppCall::Translations: {
        DAO dao;
        dao.setUtilityType("IsLanguageOn", "1");
        // The DAO leaves scope before the request has reached the server. The fetch therefore has
        // to live on through the owner passed in, not through the DAO that began it.
        dao.fetchResourceStrings(access(), m_owner.get());
        break;
    }
    }
    QVERIFY(m_server->waitForRequests(1));

    const TestServer::Request got = m_server->requests().first();
    QCOMPARE(got.path, path);
    QCOMPARE(got.rawQuery, rawQuery);
    // One call of the app may send one request only; a second one would show here even if it
    // carried the same address.
    QCOMPARE(m_nam->sent().size(), 1);
    // An address without parameters must not end in a bare question mark.
    const QString query = rawQuery.isEmpty() ? QString() : "?" + rawQuery;
    // FullyEncoded keeps the percent signs as they were sent. The default form of toString()
    // decodes part of them and could hide a difference.
    QCOMPARE(m_nam->sent().first().url.toString(QUrl::FullyEncoded), m_server->base() + path + query);
    QCOMPARE(m_nam->sent().first().transferTimeoutMs, timeoutMs);

    if (call == AppCall::SignIn) {
        // Reads the values back as the server decodes them, which shows that the encoding can be
        // undone and not merely that it matches the constants above.
        QCOMPARE(got.value("emailAddress"), kAwkwardUser);
        QCOMPARE(got.value("password"), kAwkwardPassword);
    }
}

void TestServerRequest::otherEndpointAddresses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Query>("query");
    // Asks for a query that opens with "?&" in place of "?", as the course detail row expects.
    QTest::addColumn<bool>("leadingAmpersand");
    QTest::addColumn<QString>("expected"); // after ServerBase

    // The items keep the order they are listed in. Among the values, ë becomes %C3%AB, the
    // apostrophe %27 and the plus in the e-mail address %2B.
    QTest::newRow("register")
        << "/authenticate/ajax/register.asp"
        << Query{{"flag", "4217"}, {"isMobile", "1"}, {"firstname", "Zoë"}, {"lastname", "O'Hara-Smith"},
                 {"gender", "F"}, {"zip", "H2X 1Y4"}, {"country", "CA"},
                 {"emailAddress", "zoe+golf@example.com"}, {"password", "a&b=c#d"}}
        << false
        << "/authenticate/ajax/register.asp?flag=4217&isMobile=1&firstname=Zo%C3%AB"
           "&lastname=O%27Hara-Smith&gender=F&zip=H2X%201Y4&country=CA"
           "&emailAddress=zoe%2Bgolf%40example.com&password=a%26b%3Dc%23d";
    QTest::newRow("course search by keyword")
        << "/golf-course/includes/fetch_course_search.asp"
        << Query{{"isMobile", "1"}, {"keywords", "pine & oak"}, {"clubManagementGroupID", "142"}} << false
        << "/golf-course/includes/fetch_course_search.asp?isMobile=1&keywords=pine%20%26%20oak"
           "&clubManagementGroupID=142";
    QTest::newRow("course search by name")
        << "/golf-course/includes/fetch_course_search.asp"
        << Query{{"isMobile", "1"}, {"name", "Île \"Verte\" #2"}, {"clubManagementGroupID", "142"}} << false
        << "/golf-course/includes/fetch_course_search.asp?isMobile=1&name=%C3%8Ele%20%22Verte%22%20%232"
           "&clubManagementGroupID=142";
    // Digits, the decimal point and the minus sign are unreserved, so a position such as -73.5673
    // passes through unchanged.
    QTest::newRow("course search by position")
        << "/golf-course/includes/fetch_course_search.asp"
        << Query{{"radius", "100"}, {"latitude", "45.5017"}, {"longitude", "-73.5673"}} << false
        << "/golf-course/includes/fetch_course_search.asp?radius=100&latitude=45.5017&longitude=-73.5673";
    QTest::newRow("course detail starts with ?&")
        << "/golf-course/includes/fetch_course_detail.asp"
        << Query{{"isMobile", "1"}, {"facilityID", "9001"}} << true
        << "/golf-course/includes/fetch_course_detail.asp?&isMobile=1&facilityID=9001";
    QTest::newRow("course tees")
        << "/golf-course/includes/fetch_course_tees.asp"
        << Query{{"courseID", "321"}, {"genderTypeID", "2"}} << false
        << "/golf-course/includes/fetch_course_tees.asp?courseID=321&genderTypeID=2";
    QTest::newRow("one score")
        << "/golfers/includes/fetch_user_scores.asp" << Query{{"userID", "4711"}, {"scoreID", "555"}}
        << false << "/golfers/includes/fetch_user_scores.asp?userID=4711&scoreID=555";
    QTest::newRow("score history")
        << "/golfers/includes/fetch_user_scores.asp"
        << Query{{"userID", "4711"}, {"isRevision", "1"}, {"HandicapID", "77"}} << false
        << "/golfers/includes/fetch_user_scores.asp?userID=4711&isRevision=1&HandicapID=77";
    QTest::newRow("hole-by-hole score")
        << "/golf-handicap/includes/fetch_score_hbh.asp" << Query{{"scoreID", "555"}} << false
        << "/golf-handicap/includes/fetch_score_hbh.asp?scoreID=555";
    // The slashes of the date are encoded, giving 3%2F7%2F2026, and the token "t+k/n=" becomes
    // t%2Bk%2Fn%3D. A plus left as it is could be read as a blank by the receiver.
    QTest::newRow("score post")
        << "/golf-handicap/includes/update_score.asp"
        << Query{{"flag", "1"}, {"isMobile", "1"}, {"authToken", "t+k/n="}, {"scoreID", "0"},
                 {"scorePlayDate", "3/7/2026"}, {"scoreCourseID", "321"},
                 {"scoreTeeBoxScoreCardID", "88"}, {"scoreHolesPlayedID", "1"}, {"scoreGross", "85"},
                 {"scoreIsHoleByHole", "1"}, {"scoreIsHandicapScore", "1"},
                 {"scorePlayedWithClubMember", "0"}, {"scorePlayTypeID", "1"}, {"score_1", "5"},
                 {"par_1", "4"}, {"dist_1", "380"}}
        << false
        << "/golf-handicap/includes/update_score.asp?flag=1&isMobile=1&authToken=t%2Bk%2Fn%3D&scoreID=0"
           "&scorePlayDate=3%2F7%2F2026&scoreCourseID=321&scoreTeeBoxScoreCardID=88"
           "&scoreHolesPlayedID=1&scoreGross=85&scoreIsHoleByHole=1&scoreIsHandicapScore=1"
           "&scorePlayedWithClubMember=0&scorePlayTypeID=1&score_1=5&par_1=4&dist_1=380";
    QTest::newRow("scorecard")
        << "/golf-course/includes/fetch_course_scorecard.asp" << Query{{"scorecardID", "88"}} << false
        << "/golf-course/includes/fetch_course_scorecard.asp?scorecardID=88";
    QTest::newRow("golfer search by number")
        << "/golfers/includes/fetch_user_search.asp"
        << Query{{"isMobile", "1"}, {"userID", "1234567"}, {"region", "13"}} << false
        << "/golfers/includes/fetch_user_search.asp?isMobile=1&userID=1234567&region=13";
    // The comma and the blank of "D'Arcy, Renée" become %2C%20, so the keywords arrive as one
    // value.
    QTest::newRow("golfer search by name")
        << "/golfers/includes/fetch_user_search.asp"
        << Query{{"isMobile", "1"}, {"clubManagementGroupID", "142"}, {"keywords", "D'Arcy, Renée"},
                 {"region", "13"}}
        << false
        << "/golfers/includes/fetch_user_search.asp?isMobile=1&clubManagementGroupID=142"
           "&keywords=D%27Arcy%2C%20Ren%C3%A9e&region=13";
    QTest::newRow("revisions")
        << "/golfers/includes/fetch_user_revision.asp" << Query{{"isMobile", "1"}, {"userID", "4711"}}
        << false << "/golfers/includes/fetch_user_revision.asp?isMobile=1&userID=4711";
}

void TestServerRequest::otherEndpointAddresses()
{
    QFETCH(QString, path);
    QFETCH(Query, query);
    QFETCH(bool, leadingAmpersand);
    QFETCH(QString, expected);

    // Used to build an address only; nothing is sent to this name. The send below goes to the test
    // server with the same path and query.
    const QString base = "https://handicap.example";
    QCOMPARE(buildServerUrl(base, path, query, leadingAmpersand).toString(QUrl::FullyEncoded),
             base + expected);

    // The same address survives the trip to a server byte for byte.
    ServerRequest request(access(), nullptr);
    Outcome o;
    request.send(path, query, 15, onAnswer(o), onFault(o), leadingAmpersand);
    QVERIFY(m_server->waitForRequests(1));
    const TestServer::Request got = m_server->requests().first();
    // Scheme and host are left out of this comparison, since the test server's base differs from
    // the one used above.
    QCOMPARE(got.path + "?" + got.rawQuery, expected);
    // Values are looked up by key, which works because no row uses the same key twice.
    for (const QueryItem &item : query)
        QCOMPARE(got.value(item.key), item.value);
}

void TestServerRequest::valuesReachServerUnchanged_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("ampersand") << "Smith & Wesson" << "Smith%20%26%20Wesson";
    // A plus must be encoded, because form decoding turns a bare plus into a blank and the server
    // would read "a b".
    QTest::newRow("plus") << "a+b" << "a%2Bb";
    QTest::newRow("equals") << "x=1" << "x%3D1";
    QTest::newRow("hash") << "#1 course" << "%231%20course";
    // The value looks encoded already, but it is plain text to the sender. Its percent sign is
    // encoded once more, giving 100%2525; sent unchanged, it would be read as "100%".
    QTest::newRow("percent") << "100%25" << "100%2525";
    // Blanks at the ends and in a row all count: two in front, two in the middle and one at the
    // end make five times %20.
    QTest::newRow("spaces at both ends") << "  two  words " << "%20%20two%20%20words%20";
    QTest::newRow("quotes") << "say \"O'Brien\"" << "say%20%22O%27Brien%22";
    QTest::newRow("query and path marks") << "?a/b;c" << "%3Fa%2Fb%3Bc";
    // Each character is encoded byte by byte from its UTF-8 form: ü takes two bytes, the dash and
    // 東 take three, and the flag takes four.
    QTest::newRow("non-ASCII") << "Müller – Genève ⛳ 東京" << "M%C3%BCller%20%E2%80%93%20Gen%C3%A8ve%20%E2%9B%B3%20%E6%9D%B1%E4%BA%AC";
    // Letters, digits, hyphen, underscore, dot and tilde are the unreserved characters of a URL
    // and are not encoded.
    QTest::newRow("unreserved stay") << "a-b_c.d~e" << "a-b_c.d~e";
    QTest::newRow("empty") << "" << "";
}

void TestServerRequest::valuesReachServerUnchanged()
{
    QFETCH(QString, value);
    QFETCH(QString, encoded);

    ServerRequest request(access(), nullptr);
    Outcome o;
    request.send("/values", {{"v", value}, {"next", "x"}}, 15, onAnswer(o), onFault(o));
    QVERIFY(m_server->waitForRequests(1));
    const TestServer::Request got = m_server->requests().first();
    // The value is checked in its raw form first and decoded afterwards, so neither a different
    // encoding nor a lossy one can pass.
    QCOMPARE(got.rawQuery, "v=" + encoded + "&next=x");
    QCOMPARE(got.value("v"), value);
    QCOMPARE(got.value("next"), QString("x")); // nothing in the value split the query
}

void TestServerRequest::transportSafety_data()
{
    QTest::addColumn<QString>("base"); // PORT stands for the test server's port
    QTest::addColumn<bool>("withNetwork");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<RequestFault>("reason"); // of a send that does not go out

    const auto refused = RequestFault::Refused;
    QTest::newRow("http to a host name") << "http://golf.example" << true << false << refused;
    QTest::newRow("http to a private address") << "http://192.168.1.10:PORT" << true << false << refused;
    // This is a host name that merely begins like the loopback address, so comparing the start of
    // the host would wrongly let it through.
    QTest::newRow("http to a name that starts like loopback") << "http://127.0.0.1.example:PORT" << true << false << refused;
    QTest::newRow("other scheme to loopback") << "ftp://127.0.0.1:PORT" << true << false << refused;
    QTest::newRow("no address") << "" << true << false << refused;
    // The address itself would be allowed here, so the reason is NoConnection and not Refused.
    QTest::newRow("no network manager") << "http://127.0.0.1:PORT" << false << false << RequestFault::NoConnection;
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:PORT" << true << true << RequestFault{};
    QTest::newRow("http to localhost") << "http://localhost:PORT" << true << true << RequestFault{};
    QTest::newRow("http to ::1") << "http://[::1]:PORT" << true << true << RequestFault{};
    // With https the host does not matter. The row only asks that the request goes out and ends
    // once, not that it is answered.
    QTest::newRow("https anywhere") << "https://127.0.0.1:PORT" << true << true << RequestFault{};
}

void TestServerRequest::transportSafety()
{
    QFETCH(QString, base);
    QFETCH(bool, withNetwork);
    QFETCH(bool, sent);
    QFETCH(RequestFault, reason);
    // The port is known only when the server is running, so the rows carry a placeholder for it.
    base.replace("PORT", QString::number(QUrl(m_server->base()).port()));

    ServerAccess server = access(base);
    // access() always fills in the recording manager, so it is taken out again for the row that
    // tests its absence.
    if (!withNetwork)
        server.network = nullptr;
    ServerRequest request(server, nullptr);
    Outcome o;
    request.send("/authenticate/ajax/login.asp", {{"password", "secret"}}, 5, onAnswer(o), onFault(o));
    QCOMPARE(o.handled(), 0); // even a refused send ends after send() has returned
    // Checked straight after send(): an allowed request has been handed to the network manager by
    // then, and a refused one never gets that far.
    QCOMPARE(m_nam->sent().size(), sent ? 1 : 0);

    QTRY_COMPARE(o.handled(), 1);
    if (!sent) {
        QCOMPARE(o.faults, 1);
        QCOMPARE(o.reason, reason);
    }
    // Only the row whose address equals the server's own base has to be answered. For localhost,
    // ::1 and https it is enough that the request was sent and ended once.
    if (base == m_server->base() && withNetwork)
        QCOMPARE(o.answers, 1);
    settle();
    QCOMPARE(o.handled(), 1);
    // Looks from the server's side as well, so a request that went round the recording manager
    // would still be noticed. It comes after settle(), when a late one would have arrived.
    if (!sent)
        QVERIFY(m_server->requestsTo("/authenticate/ajax/login.asp").isEmpty());
}

void TestServerRequest::redirects_data()
{
    QTest::addColumn<QString>("target"); // BASE stands for the test server's address
    // Tells whether the target must be requested; if not, the send has to end in a fault with the
    // reason Refused.
    QTest::addColumn<bool>("followed");
    QTest::newRow("same development server") << "BASE/moved" << true;
    QTest::newRow("plain http off this machine") << "http://handicap.example/moved" << false;
    QTest::newRow("another scheme") << "ftp://127.0.0.1/moved" << false;
}

void TestServerRequest::redirects()
{
    QFETCH(QString, target);
    QFETCH(bool, followed);
    target.replace("BASE", m_server->base());
    // The first address is always allowed, so what differs between the rows is only the address
    // the server points on to.
    m_server->script("/old", TestServer::redirect(target.toUtf8()));
    m_server->script("/moved", TestServer::reply(R"({"Results":[]})"));
    ServerRequest request(access(), nullptr);
    Outcome o;
    request.send("/old", {{"password", "secret"}}, 5, onAnswer(o), onFault(o));
    QTRY_COMPARE(o.handled(), 1);
    QCOMPARE(o.answers, followed ? 1 : 0);
    // A redirect that is not followed ends for the same reason as a send refused at the start, so
    // a sender need not tell the two apart.
    if (!followed)
        QCOMPARE(o.reason, RequestFault::Refused);
    // The server's own record shows whether the second request was made. The answer count alone
    // would not tell a request that was made but lost from one that was never made.
    QCOMPARE(m_server->requestsTo("/moved").size(), followed ? 1 : 0);
    settle();
    QCOMPARE(o.handled(), 1);
}

void TestServerRequest::answersEndInOneHandler_data()
{
    // Carried as an int, which QtTest knows without a declaration, and cast back to
    // TestServer::Answer::Kind in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("fault");
    QTest::addColumn<int>("results"); // records read from Results; -1: not an object
    QTest::addColumn<RequestFault>("reason"); // of a fault

    // Builds a valid answer with n records. The comma goes in front of each record but the first,
    // so n = 0 and n = 1 also give correct JSON.
    auto records = [](int n) {
        QByteArray b = "{\"Results\":[";
        for (int i = 0; i < n; ++i) {
            if (i)
                b += ',';
            b += "{\"CourseID\":" + QByteArray::number(i)
                 + ",\"CourseName\":\"Course number " + QByteArray::number(i)
                 + " with a fairly long name\",\"City\":\"Somewhere\",\"IsMyHomeCourse\":\"False\"}";
        }
        return b + "]}";
    };
    // A record takes roughly 120 bytes, so 40000 of them make more than 4.5 million bytes, above
    // the 3 * 1024 * 1024 = 3145728 asked for below.
    const QByteArray severalMegabytes = records(40000);
    // These two checks guard the test data itself. If the record text or the limit changed, the
    // row could otherwise pass without testing a large answer that is still allowed.
    QVERIFY(severalMegabytes.size() > 3 * 1024 * 1024);
    QVERIFY(severalMegabytes.size() < ServerRequest::MaxAnswerBytes);
    QByteArray overTheLimit = "{\"Results\":[],\"pad\":\"";
    // The padding alone is as long as the limit, so the 23 bytes of JSON around it put the body
    // just over.
    overTheLimit += QByteArray(ServerRequest::MaxAnswerBytes, 'x') + "\"}";

    const int reply = TestServer::Answer::Reply;
    QTest::newRow("ok") << reply << 200 << QByteArray("{\"Results\":[{\"CourseID\":1}]}") << false << 1 << RequestFault{};
    // The body is valid JSON, yet the send ends in a fault: the status decides before the content
    // is looked at.
    QTest::newRow("HTTP 500") << reply << 500 << QByteArray("{\"Results\":[]}") << true << 0 << RequestFault::BadStatus;
    QTest::newRow("HTTP 404") << reply << 404 << QByteArray() << true << 0 << RequestFault::BadStatus;
    QTest::newRow("HTTP 503") << reply << 503 << QByteArray("down") << true << 0 << RequestFault::BadStatus;
    QTest::newRow("dropped connection") << int(TestServer::Answer::Drop) << 0 << QByteArray() << true << 0 << RequestFault::NotAnswered;
    // Text that is not JSON still counts as an answer when the status is 200. The request hands it
    // on as it is, and parseObject() is what turns it down, hence -1 and no fault.
    QTest::newRow("not JSON") << reply << 200 << QByteArray("<html>Server Error</html>") << false << -1 << RequestFault{};
    QTest::newRow("empty body") << reply << 200 << QByteArray() << false << -1 << RequestFault{};
    QTest::newRow("truncated JSON") << reply << 200 << QByteArray("{\"Results\":[{\"CourseID\":1}") << false << -1 << RequestFault{};
    // Valid JSON, but the top level is a list and not an object, so it reads the same as text that
    // is not JSON at all.
    QTest::newRow("JSON list") << reply << 200 << QByteArray("[{\"CourseID\":1}]") << false << -1 << RequestFault{};
    QTest::newRow("JSON text") << reply << 200 << QByteArray("\"Results\"") << false << -1 << RequestFault{};
    // From here to "list empty" the answer is an object without a usable list. Each of these reads
    // as a list of no records, so a reader can loop over the result without checking first.
    QTest::newRow("list missing") << reply << 200 << QByteArray("{\"Other\":[1]}") << false << 0 << RequestFault{};
    QTest::newRow("list null") << reply << 200 << QByteArray("{\"Results\":null}") << false << 0 << RequestFault{};
    QTest::newRow("list a number") << reply << 200 << QByteArray("{\"Results\":3}") << false << 0 << RequestFault{};
    QTest::newRow("list an object") << reply << 200 << QByteArray("{\"Results\":{\"CourseID\":1}}") << false << 0 << RequestFault{};
    QTest::newRow("list empty") << reply << 200 << QByteArray("{\"Results\":[]}") << false << 0 << RequestFault{};
    QTest::newRow("several megabytes") << reply << 200 << severalMegabytes << false << 40000 << RequestFault{};
    QTest::newRow("over the size limit") << reply << 200 << overTheLimit << true << 0 << RequestFault::TooLarge;
}

void TestServerRequest::answersEndInOneHandler()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, fault);
    QFETCH(int, results);
    QFETCH(RequestFault, reason);

    m_server->script("/answer", TestServer::Answer{TestServer::Answer::Kind(kind), status, body, 0});
    ServerRequest request(access(), nullptr);
    Outcome o;
    // The request's own limit of 30 seconds is longer than the 20 second wait below, so a time-out
    // cannot pass for the fault a row expects.
    request.send("/answer", {}, 30, onAnswer(o), onFault(o));
    QTRY_COMPARE_WITH_TIMEOUT(o.handled(), 1, 20000);
    QCOMPARE(o.faults, fault ? 1 : 0);
    if (fault)
        QCOMPARE(o.reason, reason);
    // By the time the handler has run the request no longer counts as pending, whichever way it
    // ended.
    QCOMPARE(request.pendingCount(), 0);
    if (!fault) {
        // The whole body has to arrive unchanged, also when it is several megabytes long and comes
        // in many pieces.
        QCOMPARE(o.answer.toUtf8(), body);
        const auto object = JsonFields::parseObject(o.answer);
        QCOMPARE(object ? int(JsonFields::list(*object, "Results").size()) : -1, results);
    }
    // A second handler call could come only after the first, so the count is taken again after
    // another round trip.
    settle();
    QCOMPARE(o.handled(), 1);
}

void TestServerRequest::eachAnswerGoesToItsOwnHandler()
{
    // A screen may send again before the first answer is in: each answer
    // still reaches the handler it was sent with, whatever the arrival order.
    m_server->script("/slow", TestServer::reply("{\"n\":\"slow\"}", 200, 300));
    // The other answer is held back 300 ms, so this one arrives first although it is asked for
    // second.
    m_server->script("/fast", TestServer::reply("{\"n\":\"fast\"}"));
    ServerRequest request(access(), m_owner.get());
    Outcome slow, fast;
    QStringList order;
    request.send("/slow", {}, 15, [&](const QString &a) { ++slow.answers; slow.answer = a; order << "slow"; },
                 onFault(slow));
    request.send("/fast", {}, 15, [&](const QString &a) { ++fast.answers; fast.answer = a; order << "fast"; },
                 onFault(fast));
    // Both are in flight at once on one request object; the second send has neither replaced nor
    // cancelled the first.
    QCOMPARE(request.pendingCount(), 2);
    QTRY_COMPARE(slow.handled() + fast.handled(), 2);
    // Shows that the answers really overtook each other. Without this the test could pass with the
    // two simply answered in turn.
    QCOMPARE(order, (QStringList{"fast", "slow"}));
    QCOMPARE(slow.answer, QString("{\"n\":\"slow\"}"));
    QCOMPARE(fast.answer, QString("{\"n\":\"fast\"}"));
    QCOMPARE(slow.faults + fast.faults, 0);
}

void TestServerRequest::noHandlerAfterAbortOrDestruction_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("sendable");

    // Three ways to end it, each with an answer on its way and with a refused send, make six rows.
    // The refused send matters because its fault is also delivered after send() has returned, and
    // that delivery must be cancelled too.
    for (const char *how : {"abortAll", "request destroyed", "owner destroyed"}) {
        QTest::addRow("%s, answer on its way", how) << how << true;
        QTest::addRow("%s, refused send", how) << how << false;
    }
}

void TestServerRequest::noHandlerAfterAbortOrDestruction()
{
    QFETCH(QString, how);
    QFETCH(bool, sendable);

    m_server->script("/late", TestServer::reply("{}", 200, 150));
    // Created on the heap with an owner, so that a row can delete it directly or through m_owner.
    auto *request = new ServerRequest(access(sendable ? QString() : "http://golf.example"), m_owner.get());
    Outcome o;
    request->send("/late", {}, 15, onAnswer(o), onFault(o));
    if (sendable)
        QVERIFY(m_server->waitForRequests(1)); // the request is at the server, its answer due

    if (how == "abortAll") {
        request->abortAll();
        // The count drops at once, without waiting for the network to report the abort.
        QCOMPARE(request->pendingCount(), 0);
    } else if (how == "request destroyed") {
        // Deleting a child also removes it from its parent, so cleanup() does not delete it a
        // second time.
        delete request;
    } else {
        // Takes the request with it. The pointer dangles from here on and is not used again.
        m_owner.reset();
    }

    // A second request with the same delay, sent later: once its answer is
    // in, the first one's would have been too.
    ServerRequest later(access(), nullptr);
    Outcome l;
    later.send("/late", {}, 15, onAnswer(l), onFault(l));
    QTRY_COMPARE(l.answers, 1);
    settle();
    // The Outcome is still in scope, so a stray handler call would be counted here and not write
    // to memory that is gone.
    QCOMPARE(o.handled(), 0);
}

void TestServerRequest::transferTimeOutEndsInFault()
{
    // The server accepts the request and never answers it, so only the time-out can end the send.
    m_server->script("/silent", TestServer::hold());
    ServerRequest request(access(), nullptr);
    Outcome o;
    // One second, which the next line expects to see on the network request as 1000 ms.
    request.send("/silent", {}, 1, onAnswer(o), onFault(o));
    QCOMPARE(m_nam->sent().first().transferTimeoutMs, 1000);
    // Waits up to ten times the limit, so a slow machine does not fail the test.
    QTRY_COMPARE_WITH_TIMEOUT(o.handled(), 1, 10000);
    QCOMPARE(o.faults, 1);
    QCOMPARE(o.reason, RequestFault::TimedOut);
    settle();
    // The time-out must not be followed by a second fault when the transfer is torn down.
    QCOMPARE(o.handled(), 1);
}

void TestServerRequest::faultHandlerOfEitherForm()
{
    // Senders that do not care why may still give a handler with no argument;
    // an empty one is no handler at all and costs nothing.
    ServerRequest request(access("http://golf.example"), nullptr);
    Outcome o;
    int plain = 0;
    RequestFault told{};
    // The base address is refused, so all four sends end in a fault without any network, and each
    // shows one form of handler.
    request.send("/a", {}, 5, onAnswer(o), [&] { ++plain; });
    request.send("/b", {}, 5, nullptr, [&](RequestFault why) { told = why; });
    // Wrapped carelessly, an empty function would become a handler that looks usable and throws
    // when called. This send and the next pass if the faults are simply dropped.
    request.send("/c", {}, 5, nullptr, std::function<void()>());
    request.send("/d", {}, 5, nullptr, nullptr);
    QTRY_COMPARE(plain, 1);
    QTRY_COMPARE(told, RequestFault::Refused);
    QCOMPARE(o.answers, 0);
    // Both forms must give a FaultHandler that tests false when they are empty, which is how a
    // caller can tell that there is nothing to call.
    QVERIFY(!ServerRequest::FaultHandler(std::function<void()>()));
    QVERIFY(!ServerRequest::FaultHandler(std::function<void(RequestFault)>()));
}

void TestServerRequest::tricklingAnswerEndsAtTheDeadline()
{
    // A peer that keeps the transfer alive with a byte now and then never
    // trips the transfer time-out; the request's own deadline ends it.
    QTcpServer peer;
    // Port 0 lets the system pick a free port, which is read back below.
    QVERIFY(peer.listen(QHostAddress::LocalHost, 0));
    QTimer drip;
    // Turns null if the socket is deleted, so a tick of the timer that comes afterwards writes
    // nothing.
    QPointer<QTcpSocket> client;
    connect(&peer, &QTcpServer::newConnection, this, [&] {
        client = peer.nextPendingConnection();
        // The header promises 100000 bytes and one is sent. At one more every 200 ms the rest
        // would take over five hours, so the answer cannot complete during the test.
        client->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{");
        drip.start(200);
    });
    connect(&drip, &QTimer::timeout, this, [&] {
        if (client)
            client->write(" ");
    });
    ServerRequest request(access(QString("http://127.0.0.1:%1").arg(peer.serverPort())), nullptr);
    Outcome o;
    // The limit is one second and a byte comes every 200 ms, so the pause between bytes stays well
    // below it. Only a limit on the whole request can fire.
    request.send("/trickle", {}, 1, onAnswer(o), onFault(o));
    QTRY_COMPARE_WITH_TIMEOUT(o.handled(), 1, 10000);
    QCOMPARE(o.faults, 1);
    // The deadline gives the same reason as a silent server, so senders have one case to handle.
    QCOMPARE(o.reason, RequestFault::TimedOut);
    drip.stop();
}

void TestServerRequest::fieldReaders_data()
{
    // A record {"v": value}; an empty value text leaves the member out.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // True only for a JSON null and a missing member. Empty text, lists and objects read as an
    // empty text that is not null.
    QTest::addColumn<bool>("null");
    // The number a text starts with: "12ab" gives 12 and "1e3" gives 1, because reading stops at
    // the first character that is not a digit.
    QTest::addColumn<int>("leading");
    // The whole text has to be a number, and its fraction is then cut off: "12ab" gives 0, "1e3"
    // gives 1000 and "12.9" gives 12.
    QTest::addColumn<int>("truncated");
    QTest::addColumn<bool>("isOne");

    QTest::newRow("whole number") << "12" << "12" << false << 12 << 12 << false;
    QTest::newRow("fraction") << "12.5" << "12.5" << false << 12 << 12 << false;
    // Both readers cut toward zero, so -2.7 gives -2 and not -3.
    QTest::newRow("negative fraction") << "-2.7" << "-2.7" << false << -2 << -2 << false;
    QTest::newRow("short fraction") << "0.1" << "0.1" << false << 0 << 0 << false;
    QTest::newRow("exponent") << "1e3" << "1000" << false << 1000 << 1000 << false;
    // Larger than a 32-bit integer can hold (2147483647). The readers give 0 and not a wrapped
    // number, while the text keeps all its digits.
    QTest::newRow("too large for an id") << "12345678901" << "12345678901" << false << 0 << 0 << false;
    // The text form never shows an exponent, so an id keeps its plain digits when it is stored or
    // put into an address.
    QTest::newRow("an id in the millions in exponent form") << "2.104e6" << "2104000" << false << 2104000
                                                            << 2104000 << false;
    QTest::newRow("past every integer type") << "1e21" << "1000000000000000000000" << false << 0 << 0 << false;
    QTest::newRow("a small fraction") << "0.00000015" << "0.00000015" << false << 0 << 0 << false;
    QTest::newRow("text of digits") << "\"142\"" << "142" << false << 142 << 142 << false;
    QTest::newRow("digits then letters") << "\"12ab\"" << "12ab" << false << 12 << 0 << false;
    // The text keeps its blanks; only the number readers skip them.
    QTest::newRow("blanks around") << "\"  42 \"" << "  42 " << false << 42 << 42 << false;
    QTest::newRow("signed text") << "\"-7x\"" << "-7x" << false << -7 << 0 << false;
    QTest::newRow("text fraction") << "\"12.9\"" << "12.9" << false << 12 << 12 << false;
    QTest::newRow("text exponent") << "\"1e3\"" << "1e3" << false << 1 << 1000 << false;
    QTest::newRow("letters") << "\"abc\"" << "abc" << false << 0 << 0 << false;
    QTest::newRow("empty text") << "\"\"" << "" << false << 0 << 0 << false;
    QTest::newRow("text of too many digits") << "\"99999999999\"" << "99999999999" << false << 0 << 0 << false;
    QTest::newRow("null") << "null" << "" << true << 0 << 0 << false;
    QTest::newRow("missing") << "" << "" << true << 0 << 0 << false;
    // Reads as "True" with a capital letter, and not as the number 1.
    QTest::newRow("true") << "true" << "True" << false << 0 << 0 << false;
    QTest::newRow("a list") << "[1]" << "" << false << 0 << 0 << false;
    QTest::newRow("an object") << "{\"a\":1}" << "" << false << 0 << 0 << false;
    QTest::newRow("one") << "1" << "1" << false << 1 << 1 << true;
    QTest::newRow("one as text") << "\"1\"" << "1" << false << 1 << 1 << true;
    // The text drops the empty fraction, so 1.0 and 1 read alike.
    QTest::newRow("one as 1.0") << "1.0" << "1" << false << 1 << 1 << true;
    QTest::newRow("one as text with blanks") << "\" 1 \"" << " 1 " << false << 1 << 1 << true;
    QTest::newRow("refusal code") << "12124" << "12124" << false << 12124 << 12124 << false;
    // A lone surrogate is no character: it reads as U+FFFD, and what follows it stays.
    QTest::newRow("lone high surrogate") << "\"a\\ud800b\"" << "a\ufffdb" << false << 0 << 0 << false;
    QTest::newRow("lone low surrogate") << "\"\\udc001\"" << "\ufffd1" << false << 0 << 0 << false;
    // The replacement character after the digit makes the difference: the leading number is still
    // 1, but the text as a whole is no number, so the other reader gives 0.
    QTest::newRow("high surrogate at the end") << "\"1\\ud83d\"" << "1\ufffd" << false << 1 << 0 << false;
    // A complete pair is one character, here U+1F3CC, and must not be replaced as the lone halves
    // above are.
    QTest::newRow("surrogate pair") << "\"\\ud83c\\udfcc\"" << "\U0001F3CC" << false << 0 << 0 << false;
}

void TestServerRequest::fieldReaders()
{
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(bool, null);
    QFETCH(int, leading);
    QFETCH(int, truncated);
    QFETCH(bool, isOne);

    // The value is put in as JSON source, which is why the rows with texts bring their own quotes.
    const auto record = JsonFields::parseObject(value.isEmpty() ? "{}" : "{\"v\":" + value + "}");
    // Also catches a row whose value is not valid JSON, which would otherwise be mistaken for a
    // fault of the readers.
    QVERIFY(record);
    const QJsonValue v = record->value("v");
    QCOMPARE(JsonFields::text(*record, "v"), text);
    const QVariant stored = JsonFields::textOrNull(*record, "v");
    QCOMPARE(stored.isNull(), null);
    // For null and missing members only the nullness counts; their text was compared above.
    if (!null)
        QCOMPARE(stored.toString(), text);
    QCOMPARE(JsonFields::leadingWholeNumber(v), leading);
    QCOMPARE(JsonFields::truncatedWholeNumber(v), truncated);
    QCOMPARE(JsonFields::numberEquals(v, 1), isOne);
}

void TestServerRequest::idReader_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("id");
    QTest::newRow("whole number") << "3101" << true;
    QTest::newRow("exponent form") << "3e5" << true;
    QTest::newRow("whole as 12.0") << "12.0" << true;
    // This is 2^63 - 1, which a double cannot hold: it would round up to 2^63 and fall out of
    // range. It counts as an id only if the number is kept as an integer.
    QTest::newRow("largest integer") << "9223372036854775807" << true;
    // 2^63 is about 9.223e18, so this value lies just inside the range and 9.3e18 in the next row
    // just outside.
    QTest::newRow("whole double below 2^63") << "9.2e18" << true;
    QTest::newRow("whole double past 2^63") << "9.3e18" << false;
    QTest::newRow("past every integer type") << "1e21" << false;
    QTest::newRow("fraction") << "1.5" << false;
    // Above zero but not whole, so a test for being positive is not enough.
    QTest::newRow("tiny fraction") << "1e-300" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("negative") << "-5" << false;
    QTest::newRow("text of digits") << "\"3101\"" << true;
    QTest::newRow("text with blanks") << "\" 42 \"" << true;
    QTest::newRow("text of zero") << "\"0\"" << false;
    // An id must be a number from end to end; the leading digits that leadingWholeNumber() would
    // accept do not count here.
    QTest::newRow("text of letters") << "\"12ab\"" << false;
    QTest::newRow("text fraction") << "\"1.5\"" << false;
    QTest::newRow("empty text") << "\"\"" << false;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("null") << "null" << false;
    QTest::newRow("missing") << "" << false;
    QTest::newRow("a list") << "[1]" << false;
}

// A row's id is checked without writing a number out; it must agree with
// reading the value as text and taking that as a whole number.
void TestServerRequest::idReader()
{
    QFETCH(QString, value);
    QFETCH(bool, id);
    const auto record = JsonFields::parseObject(value.isEmpty() ? "{}" : "{\"v\":" + value + "}");
    QVERIFY(record);
    const QJsonValue v = record->value("v");
    QCOMPARE(JsonFields::isId(v), id);
    bool ok = false;
    // The same rule worked out the long way: text, trimmed, read as a 64-bit number. The call sets
    // ok before the right side of && reads it, and a failed conversion gives 0, so it cannot pass
    // as an id.
    QCOMPARE(JsonFields::text(v).trimmed().toLongLong(&ok) > 0 && ok, id);
}

void TestServerRequest::listMemberReader_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("object");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("firstIsRecord");

    QTest::newRow("records") << "{\"UserDetail\":[{\"a\":1},{\"a\":2}]}" << true << 2 << true;
    // The list is not filtered: the stray 3 still counts toward the size of 2, and only asking for
    // the first item as an object comes back with nothing.
    QTest::newRow("first is not a record") << "{\"UserDetail\":[3,{\"a\":2}]}" << true << 2 << false;
    QTest::newRow("empty") << "{\"UserDetail\":[]}" << true << 0 << false;
    QTest::newRow("missing") << "{\"ReturnNumber\":1}" << true << 0 << false;
    QTest::newRow("null") << "{\"UserDetail\":null}" << true << 0 << false;
    QTest::newRow("a number") << "{\"UserDetail\":7}" << true << 0 << false;
    // A text that happens to look like a list is not parsed a second time; it reads as no list.
    QTest::newRow("a text") << "{\"UserDetail\":\"[]\"}" << true << 0 << false;
    QTest::newRow("an object") << "{\"UserDetail\":{\"a\":1}}" << true << 0 << false;
    QTest::newRow("not JSON") << "UserDetail" << false << 0 << false;
    QTest::newRow("JSON list") << "[{\"UserDetail\":[]}]" << false << 0 << false;
    QTest::newRow("nothing") << "" << false << 0 << false;
}

void TestServerRequest::listMemberReader()
{
    QFETCH(QString, answer);
    QFETCH(bool, object);
    QFETCH(int, size);
    QFETCH(bool, firstIsRecord);

    const auto parsed = JsonFields::parseObject(answer);
    QCOMPARE(parsed.has_value(), object);
    // An answer that did not parse is replaced by an empty object, so those rows go through the
    // same reader and give a size of 0.
    const QJsonArray list = JsonFields::list(parsed.value_or(QJsonObject()), "UserDetail");
    QCOMPARE(int(list.size()), size);
    // For an empty list there is no item 0, and objectAt() must then give nothing and not read
    // past the end.
    QCOMPARE(JsonFields::objectAt(list, 0).has_value(), firstIsRecord);
}

// Sockets and timers need an event loop but no windows, so a QCoreApplication is enough here.
QTEST_GUILESS_MAIN(TestServerRequest)
#include "tst_serverrequest.moc"
