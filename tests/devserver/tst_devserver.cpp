// Runs the real fairlink-devserver binary and talks to it over HTTP, the way
// the app does: every query value percent-encoded, answers read as JSON.

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The client flag the server accepts when it is started without --client-flag. Sign-in and
// registration send it; a score post sends another value and relies on its token.
const QString ClientFlag = u"4217"_s;
const QString DemoEmail = u"demo@fairlink.example"_s;
const QString CanadaEmail = u"canada@fairlink.example"_s;
const QString YourNumberEmail = u"yournumber@fairlink.example"_s;
const QString DemoPassword = u"fairway-demo"_s;

const QString ResourcePath = u"/golfers/includes/fetch_resourcestrings.asp"_s;
const QString LoginPath = u"/authenticate/ajax/login.asp"_s;
const QString RegisterPath = u"/authenticate/ajax/register.asp"_s;
const QString DetailPath = u"/golfers/includes/fetch_user_detail.asp"_s;
const QString CourseSearchPath = u"/golf-course/includes/fetch_course_search.asp"_s;
const QString CourseDetailPath = u"/golf-course/includes/fetch_course_detail.asp"_s;
const QString TeesPath = u"/golf-course/includes/fetch_course_tees.asp"_s;
const QString ScoresPath = u"/golfers/includes/fetch_user_scores.asp"_s;
const QString HoleByHolePath = u"/golf-handicap/includes/fetch_score_hbh.asp"_s;
const QString PostPath = u"/golf-handicap/includes/update_score.asp"_s;
const QString ScorecardPath = u"/golf-course/includes/fetch_course_scorecard.asp"_s;
const QString GolferSearchPath = u"/golfers/includes/fetch_user_search.asp"_s;
const QString RevisionPath = u"/golfers/includes/fetch_user_revision.asp"_s;

using Query = QList<std::pair<QString, QString>>;

// What finish() makes of a reply, kept after the reply itself is gone. A status of 0 means that no
// HTTP answer arrived at all, which is how the dropped and lost answers are recognised.
struct Answer
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    // True only when the whole body parses as a JSON object. An empty object counts as JSON, so a
    // test for an empty answer needs both isJson and json.isEmpty().
    bool isJson = false;
    QJsonObject json;
};

// A value as the app compares it: by value, whether it came as a number or a text.
QString text(const QJsonValue &value)
{
    // A whole number loses its decimal point: 5.0 becomes "5", while 71.3 stays "71.3". This lets
    // an ID sent as a number be compared with one sent as text. A missing, null or boolean value
    // falls through to toString() and gives an empty text.
    if (value.isDouble()) {
        const double d = value.toDouble();
        return d == std::floor(d) ? QString::number(qint64(d)) : QString::number(d);
    }
    return value.toString();
}

// Anything that is not a whole number in text form gives 0, a missing member included, so a check
// against an expected non-zero value also catches a missing field.
int number(const QJsonValue &value)
{
    return text(value).toInt();
}

double decimal(const QJsonValue &value)
{
    return text(value).toDouble();
}

// Month and day carry no leading zero: 3 July 2025 becomes "7/3/2025", the form that UsDateForm
// asks of the server's dates.
QString usDate(const QDate &date)
{
    return date.toString(u"M/d/yyyy"_s);
}

QDate parseUsDate(const QString &text)
{
    return QDate::fromString(text, u"M/d/yyyy"_s);
}

// The handicap as a number: a plus handicap ("+1.2") is below scratch.
double handicapNumber(const QString &display)
{
    // Turning the plus into a minus lets values be compared in order: "+1.2" gives -1.2 and "12.4"
    // gives 12.4.
    return display.startsWith(u'+') ? -display.mid(1).toDouble() : display.toDouble();
}

// Great-circle distance by the haversine formula, with the Earth's mean radius of 3958.8 miles. It
// is computed apart from the server, so that positionSearch() can check the distances the server
// reports.
double milesBetween(double lat1, double lon1, double lat2, double lon2)
{
    const double r = std::numbers::pi / 180;
    const double a = std::pow(std::sin((lat2 - lat1) * r / 2), 2)
                     + std::cos(lat1 * r) * std::cos(lat2 * r)
                           * std::pow(std::sin((lon2 - lon1) * r / 2), 2);
    return 2 * 3958.8 * std::asin(std::sqrt(a));
}

// (adjusted gross - rating) x 113 / slope; the answer carries it to one decimal.
bool isDifferentialOf(const QJsonObject &score)
{
    // With an adjusted gross of 88, a rating of 71.2 and a slope of 125 this is 16.8 x 113 / 125 =
    // 15.187, for which an answer of 15.2 passes and 15.1 does not.
    const double expected = (decimal(score[u"ScoreESCScore"_s]) - decimal(score[u"ScoreRating"_s]))
                            * 113 / decimal(score[u"ScoreSlope"_s]);
    // Rounding to one decimal moves a value by at most 0.05; the tiny extra term absorbs binary
    // rounding when the difference lies exactly on that limit.
    return std::abs(decimal(score[u"ScoreDifferential"_s]) - expected) <= 0.05 + 1e-9;
}

// The fields scoreHistory() demands of each row. Only their presence is tested with this list; the
// forms and values of some of them are checked one by one afterwards.
const QStringList ScoreSummaryFields = {
    u"ScoreID"_s, u"ScoreGrossScore"_s, u"ScoreESCScore"_s, u"ScoreCourseName"_s,
    u"ScoreTeeBoxName"_s, u"ScorePlayDate"_s, u"ScoreGeneralPlayDate"_s, u"ScoreSlope"_s,
    u"ScoreRating"_s, u"ScoreDifferential"_s, u"ScorePlayType"_s, u"ScoreIsHoleByHole"_s,
    u"ScoreHolesPlayed"_s, u"ScorePreviousID"_s, u"ScoreIsHandicapScore"_s,
    u"ScoreIsUsedInCalc"_s,
};

const QStringList UserDetailFields = {
    u"NetworkID"_s, u"UserFirstName"_s, u"UserLastName"_s, u"UserProfileName"_s,
    u"UserGender"_s, u"UserCulture"_s, u"UserHandicapClubID"_s, u"UserHandicapClubName"_s,
    u"UserHandicapTypeName"_s, u"UserHandicapValue"_s, u"UserHandicapDisplay"_s,
    u"UserHandicapRevisionDate"_s, u"UserHandicapTrendDisplay"_s, u"UserHandicapAssociation"_s,
    u"ClubManagementGroupID"_s,
};

// No leading zeros are allowed: "7/3/2025" matches and "07/03/2025" does not. The pattern does not
// know the calendar, so "2/30/2025" matches as well.
const QRegularExpression UsDateForm(u"^[1-9]\\d?/[1-9]\\d?/\\d{4}$"_s);
// One decimal is required and the plus is optional: "12.4" and "+1.2" match, "12" and "-1.2" do
// not. A member without a handicap has an empty text, which does not match either.
const QRegularExpression HandicapForm(u"^\\+?\\d{1,2}\\.\\d$"_s);

// The real server binary on a free port of 127.0.0.1.
class ServerProcess
{
public:
    // A failed check returns from its test function at once, so stopping the server is left to
    // this destructor. It asks politely first and kills after 3 s, so that no server process stays
    // behind to hold a port or a database file.
    ~ServerProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000)) {
                m_process.kill();
                m_process.waitForFinished(3000);
            }
        }
    }

    // Returns false unless the server printed its address as its first line.
    bool start(const QStringList &arguments, bool quiet = true)
    {
        m_process.setProgram(QStringLiteral(DEVSERVER_BINARY));
        // Port 0 makes the system pick a free port, so several servers can run side by side, such
        // as the shared one and one started by a single test. The port chosen is learned from the
        // first line printed.
        m_process.setArguments(QStringList{u"--port"_s, u"0"_s} + arguments
                               + (quiet ? QStringList{u"--quiet"_s} : QStringList{}));
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Output can arrive in pieces, so the loop waits for a complete line and not just for some
        // bytes. The wait also fails when the process exits early, for instance over a bad option,
        // and start() then returns false.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return false;
        }
        // The line is taken as it stands, without its line end; it is initTestCase() that checks
        // that the shared server's line has the form of an address.
        m_base = QString::fromLatin1(m_process.readLine()).trimmed();
        return true;
    }

    // Stops the server and returns what it wrote on standard error.
    QByteArray stop()
    {
        // Standard error is read only after the process has ended, so that the last log lines are
        // not missed. The destructor later finds the process not running and does nothing.
        m_process.terminate();
        m_process.waitForFinished(5000);
        return m_process.readAllStandardError();
    }

    QString base() const { return m_base; }

private:
    QProcess m_process;
    QString m_base;
};

} // namespace

// Most tests share one server, started in initTestCase(); those about command-line options start
// their own ServerProcess and pass its base address along. Accounts and rounds made by one test
// may still be there for the next, so tests compare with what they read beforehand or look up the
// ID they were given. Rounds are posted as the Your Number member, which leaves the demo member's
// seeded history as it is.
class TestDevServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void httpErrors_data();
    void httpErrors();
    void resourceStrings_data();
    void resourceStrings();
    void signIn_data();
    void signIn();
    void everyTokenStaysValid();
    void memberCard_data();
    void memberCard();
    void unknownIdsGiveEmptyLists_data();
    void unknownIdsGiveEmptyLists();
    void favouritesMarkOneHomeCourse();
    void courseSearch_data();
    void courseSearch();
    void queryValuesArriveIntact_data();
    void queryValuesArriveIntact();
    void positionSearch_data();
    void positionSearch();
    void facilityDetail();
    void tees_data();
    void tees();
    void scorecardsAddUpToTheirTee();
    void scoreHistory();
    void revisionScoresMakeTheIndex();
    void seededHoleByHole();
    void postAndFetch_data();
    void postAndFetch();
    void refusedPosts_data();
    void refusedPosts();
    void registrationThenSignIn();
    void registrationRefusals_data();
    void registrationRefusals();
    void golferSearch_data();
    void golferSearch();
    void golferDetailsOfASearchResult();
    void faultModes_data();
    void faultModes();
    void faultOnEveryEndpoint();
    void delayedAnswerDoesNotHoldUpOthers();
    void controlRefusesBadInput_data();
    void controlRefusesBadInput();
    void commandLineFaultsAndClientFlag();
    void logNamesPathsButNoSecrets();
    void queryLogKeepsOrderAndMasksSecrets();
    void searchLimitCapsTheLists_data();
    void searchLimitCapsTheLists();
    void largeAssociationKeepsTheDemoOne();
    void lostAnswerStillDoesTheWork_data();
    void lostAnswerStillDoesTheWork();
    void emptyScoreIdNamesNoScore();
    void databaseFileOutlivesTheServer();
    void badOptionStopsTheServer_data();
    void badOptionStopsTheServer();

private:
    QNetworkReply *send(const QString &url, const QByteArray &method = "GET");
    Answer finish(QNetworkReply *reply);
    // An empty base stands for the shared server; a test with its own server passes that server's
    // base().
    Answer get(const QString &path, const Query &query = {}, const QString &base = QString());
    Answer getRaw(const QString &pathAndQuery);
    QJsonArray list(const QString &path, const Query &query, const QString &member);

    // An overload of the test slot signIn(): this one does the request, and the slot without
    // arguments checks the answers.
    QJsonObject signIn(const QString &email, const QString &password = DemoPassword,
                       const QString &flag = ClientFlag, const QString &base = QString());
    QJsonArray favourites(qint64 individualId);
    QJsonObject homeCourse();
    QJsonArray teesOf(const QString &courseId, const QString &genderTypeId);
    QJsonArray recentScores(qint64 individualId);
    Query scorePost(const QString &token, const QString &holesPlayedId, bool holeByHole,
                    const QJsonObject &course, const QJsonObject &tee);

    ServerProcess m_server;
    QNetworkAccessManager m_nam;
    QString m_base;
    // Set by the sign-in in initTestCase(). Helpers such as homeCourse() depend on it, so they
    // cannot be used before that.
    qint64 m_demoId = 0;
};

QNetworkReply *TestDevServer::send(const QString &url, const QByteArray &method)
{
    // Strict mode takes the address as already encoded and repairs nothing, so what the caller
    // encoded is what goes out. In the tolerant mode a stray percent sign would be corrected
    // silently.
    QNetworkRequest request{QUrl(url, QUrl::StrictMode)};
    // Shorter than the 20 s that finish() waits, so a server that hangs ends the reply with an
    // error before the wait itself gives up.
    request.setTransferTimeout(15000);
    // A custom request takes the method as bytes, so one function serves GET and the POST and PUT
    // that httpErrors() sends. The caller owns the reply: it passes it to finish(), or aborts and
    // deletes it itself.
    return m_nam.sendCustomRequest(request, method);
}

// Takes over the reply: everything needed is copied into the Answer, and the reply is then
// scheduled for deletion, so the caller must not use it afterwards.
Answer TestDevServer::finish(QNetworkReply *reply)
{
    // The signal is not repeated, so a spy set up on a reply that has already finished would sit
    // out the full 20 s.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(20000);
    }
    Answer answer;
    answer.error = reply->error();
    // Without an HTTP response the attribute is not set and toInt() gives 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    answer.body = reply->readAll();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &parseError);
    // An empty body is a parse error, and an array at the top level is no object; both leave
    // isJson false and json empty.
    answer.isJson = parseError.error == QJsonParseError::NoError && document.isObject();
    answer.json = document.object();
    reply->deleteLater();
    return answer;
}

// The query is built as the app builds it: each key and value percent-encoded,
// "+" included.
Answer TestDevServer::get(const QString &path, const Query &query, const QString &base)
{
    QStringList pairs;
    // toPercentEncoding() with its defaults leaves only letters, digits and the signs - . _ ~ as
    // they are. So "1+2" goes out as 1%2B2, and "%41" as %2541, which comes back as "%41" after
    // one decoding.
    for (const auto &[key, value] : query)
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(key) + '='
                                         + QUrl::toPercentEncoding(value)));
    QUrl url((base.isEmpty() ? m_base : base) + path);
    if (!query.isEmpty())
        url.setQuery(pairs.join(u'&'), QUrl::StrictMode);
    // The full encoding keeps each escape in place for the strict parsing in send(); a display
    // form of the address could turn some of them back into plain characters.
    return finish(send(url.toString(QUrl::FullyEncoded)));
}

Answer TestDevServer::getRaw(const QString &pathAndQuery)
{
    // Nothing is encoded here, so the caller must pass text that is already valid in an address.
    // It serves queries that get() cannot build, such as one beginning with an empty parameter.
    return finish(send(m_base + pathAndQuery));
}

QJsonArray TestDevServer::list(const QString &path, const Query &query, const QString &member)
{
    // A failed request, a missing member and a member that is no array all end as an empty array
    // here. A test that has to tell an empty list from a missing one calls get() and checks
    // isArray() itself.
    return get(path, query).json[member].toArray();
}

QJsonObject TestDevServer::signIn(const QString &email, const QString &password,
                                  const QString &flag, const QString &base)
{
    // The result is the whole answer object, refusals included, so callers look at ReturnNumber.
    // If no JSON came back it is an empty object, and the code then reads as an empty text.
    return get(LoginPath,
               {{u"flag"_s, flag}, {u"isMobile"_s, u"1"_s}, {u"emailAddress"_s, email},
                {u"password"_s, password}, {u"clubManagementGroupID"_s, u"142"_s}},
               base)
        .json;
}

QJsonArray TestDevServer::favourites(qint64 individualId)
{
    // With a userID and no search term, the course search answers with that member's own courses,
    // each marked as home course or not.
    return list(CourseSearchPath,
                {{u"isMobile"_s, u"1"_s}, {u"userID"_s, QString::number(individualId)}},
                u"Results"_s);
}

// The home course belongs to the demo member on the shared server, whoever is signed in. Tests use
// it as a known valid course, also for posts by the Your Number member or to another server.
// Without a marked course the result is an empty object, whose CourseID reads as an empty text.
QJsonObject TestDevServer::homeCourse()
{
    for (const QJsonValue &course : favourites(m_demoId)) {
        if (course[u"IsMyHomeCourse"_s].toString() == u"True"_s)
            return course.toObject();
    }
    return {};
}

// Gender 1 asks for men's tees and 2 for women's; an empty text asks for both, with the men's
// first.
QJsonArray TestDevServer::teesOf(const QString &courseId, const QString &genderTypeId)
{
    return list(TeesPath, {{u"courseID"_s, courseId}, {u"genderTypeID"_s, genderTypeId}},
                u"Tees"_s);
}

// Asks for the recent list and not for the scores of a revision. It comes newest first, so callers
// take first() as the latest round; they may do so only for a member who has rounds, since first()
// needs a non-empty array.
QJsonArray TestDevServer::recentScores(qint64 individualId)
{
    return list(ScoresPath,
                {{u"userID"_s, QString::number(individualId)}, {u"isRevision"_s, u"0"_s},
                 {u"HandicapID"_s, QString()}},
                u"Scores"_s);
}

// A post as the posting forms send it, played today; a hole-by-hole post
// carries the tee's card with a bogey on every third hole.
Query TestDevServer::scorePost(const QString &token, const QString &holesPlayedId, bool holeByHole,
                               const QJsonObject &course, const QJsonObject &tee)
{
    // The codes for the holes played are 2 for the front nine, 3 for the back nine and 4 for all
    // 18. They give holes 1 to 9, 10 to 18 and 1 to 18 here.
    const int first = holesPlayedId == u"3"_s ? 10 : 1;
    const int last = holesPlayedId == u"2"_s ? 9 : 18;
    Query holes;
    // A quick post has no holes to add up, so it takes a fixed score: 88 for 18 holes and 44 for
    // nine.
    int gross = holesPlayedId == u"4"_s ? 88 : 44;
    if (holeByHole) {
        // For a hole-by-hole post the total starts at zero and is summed from the holes below,
        // because the server refuses a total that does not match them.
        gross = 0;
        const QJsonArray card = list(ScorecardPath,
                                     {{u"scorecardID"_s, text(tee[u"TeeBoxScoreCardID"_s])}},
                                     u"Holes"_s);
        // The card lists the holes in order, so hole n is at index n - 1. The second condition
        // keeps the index inside the card; with an empty card no hole is added and the gross stays
        // 0.
        for (int n = first; n <= last && n <= card.size(); ++n) {
            const QJsonObject hole = card[n - 1].toObject();
            // On a front nine of par 36 the bogeys fall on holes 3, 6 and 9, which makes a gross
            // of 39. Scores that differ from par let a test notice when the two are mixed up.
            const int score = number(hole[u"HolePar"_s]) + (n % 3 == 0 ? 1 : 0);
            gross += score;
            holes.append({u"score_%1"_s.arg(n), QString::number(score)});
            holes.append({u"par_%1"_s.arg(n), text(hole[u"HolePar"_s])});
            holes.append({u"dist_%1"_s.arg(n), text(hole[u"HoleYardage"_s])});
        }
    }
    // The query names no member: the server finds the golfer through the token. The hole entries
    // come last, and refusedPosts() takes this accepted query and spoils one entry by its key.
    return Query{{u"flag"_s, u"1"_s},
                 {u"isMobile"_s, u"1"_s},
                 {u"authToken"_s, token},
                 {u"scoreID"_s, u"0"_s},
                 {u"scorePlayDate"_s, usDate(QDate::currentDate())},
                 {u"scoreCourseID"_s, text(course[u"CourseID"_s])},
                 {u"scoreTeeBoxScoreCardID"_s, text(tee[u"TeeBoxScoreCardID"_s])},
                 {u"scoreHolesPlayedID"_s, holesPlayedId},
                 {u"scoreGross"_s, QString::number(gross)},
                 {u"scoreIsHoleByHole"_s, holeByHole ? u"1"_s : u"0"_s},
                 {u"scoreIsHandicapScore"_s, u"1"_s},
                 {u"scorePlayedWithClubMember"_s, u"1"_s},
                 {u"scorePlayTypeID"_s, u"2"_s}}
           + holes;
}

void TestDevServer::initTestCase()
{
    // A proxy set up on the machine must not get between the test and a server on 127.0.0.1.
    m_nam.setProxy(QNetworkProxy::NoProxy);
    QVERIFY2(m_server.start({}), "the server did not print its address");
    m_base = m_server.base();
    // Paths are appended straight to this address, so it must end with the port and no slash. The
    // port must not begin with 0, which also rules out the 0 that was asked for on the command
    // line.
    QVERIFY2(QRegularExpression(u"^http://127\\.0\\.0\\.1:[1-9]\\d*$"_s).match(m_base).hasMatch(),
             qPrintable(m_base));
    const QJsonObject login = signIn(DemoEmail);
    QCOMPARE(text(login[u"ReturnNumber"_s]), u"1"_s);
    m_demoId = text(login[u"IndividualID"_s]).toLongLong();
    // toLongLong() gives 0 for a missing or unreadable ID. If a check here fails, Qt Test skips
    // the remaining tests, so they can count on a valid demo ID.
    QVERIFY(m_demoId > 0);
}

// Qt Test calls this after each data row as well as after each plain test, and also after a failed
// one that returned before its last line.
void TestDevServer::cleanup()
{
    // No test leaves a fault behind for the next one.
    QCOMPARE(get(u"/__devserver/reset"_s).status, 200);
}

void TestDevServer::httpErrors_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown path") << QByteArray("GET") << u"/golfers/includes/nothing.asp"_s << 404;
    // Paths must match as a whole: a known path with one more letter is as unknown as any other.
    QTest::newRow("an endpoint's path with a suffix") << QByteArray("GET") << LoginPath + u"x"_s
                                                      << 404;
    QTest::newRow("POST to an endpoint") << QByteArray("POST") << LoginPath << 405;
    // The control paths follow the same rule as the endpoints: a known path with the wrong method
    // gives 405 and not 404.
    QTest::newRow("PUT to the control") << QByteArray("PUT") << u"/__devserver/reset"_s << 405;
}

void TestDevServer::httpErrors()
{
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(int, status);
    const Answer answer = finish(send(m_base + path, method));
    QCOMPARE(answer.status, status);
    // Only the beginning is compared, as a character set may follow the type.
    QVERIFY(answer.contentType.startsWith("application/json"));
    QVERIFY(answer.isJson);
    QVERIFY(!answer.json[u"Error"_s].toString().isEmpty());
}

void TestDevServer::resourceStrings_data()
{
    QTest::addColumn<QString>("english");
    // Each text becomes a row of its own, named after itself, so a missing translation is reported
    // by its English text and does not hide the others.
    for (const char *english :
         {"Member Login", "Settings", "Back", "Choose a Language", "History", "Enter User Name",
          "Save", "Reset", "Cancel", "No data connection.", "Ah Snap!", "New Member Registration",
          "Register", "Email Address", "Post a Score", "Handicap Lookup"})
        QTest::newRow(english) << QString::fromUtf8(english);
}

void TestDevServer::resourceStrings()
{
    QFETCH(QString, english);
    const Answer answer = get(ResourcePath);
    QCOMPARE(answer.status, 200);
    QVERIFY(answer.contentType.startsWith("application/json"));
    // Stays empty when the English text is not in the list at all, so the same check covers a
    // missing pair and a pair without French.
    QString french;
    for (const QJsonValue &pair : answer.json[u"Results"_s].toArray()) {
        if (pair[u"English"_s].toString() == english)
            french = pair[u"French"_s].toString();
    }
    QVERIFY2(!french.isEmpty(), "no French text");
    // An English text repeated in the French field counts as untranslated.
    QVERIFY(french != english);
}

void TestDevServer::signIn_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("flag");
    // 1 means signed in, 12123 an unknown account and 12124 a wrong password. The app can only
    // tell the last two apart by these numbers.
    QTest::addColumn<QString>("expected"); // a code, or "other" for another refusal

    QTest::newRow("demo member") << DemoEmail << DemoPassword << ClientFlag << u"1"_s;
    QTest::newRow("Golf Canada member") << CanadaEmail << DemoPassword << ClientFlag << u"1"_s;
    QTest::newRow("Your Number member") << YourNumberEmail << DemoPassword << ClientFlag << u"1"_s;
    // The letter case of the address does not matter, while that of the password does, as the rows
    // below show.
    QTest::newRow("e-mail in capitals") << DemoEmail.toUpper() << DemoPassword << ClientFlag
                                        << u"1"_s;
    QTest::newRow("wrong password") << DemoEmail << u"fairway"_s << ClientFlag << u"12124"_s;
    QTest::newRow("password in other letter case") << DemoEmail << u"Fairway-Demo"_s << ClientFlag
                                                   << u"12124"_s;
    QTest::newRow("empty password") << DemoEmail << QString() << ClientFlag << u"12124"_s;
    QTest::newRow("unknown account") << u"nobody@fairlink.example"_s << DemoPassword << ClientFlag
                                     << u"12123"_s;
    // An empty user name is answered like an unknown account, and an empty password like a wrong
    // one; neither has a code of its own.
    QTest::newRow("empty user name") << QString() << DemoPassword << ClientFlag << u"12123"_s;
    QTest::newRow("wrong client flag") << DemoEmail << DemoPassword << u"1234"_s << u"other"_s;
    QTest::newRow("no client flag") << DemoEmail << DemoPassword << QString() << u"other"_s;
}

void TestDevServer::signIn()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, flag);
    QFETCH(QString, expected);
    const QJsonObject answer = signIn(email, password, flag);
    const QString code = text(answer[u"ReturnNumber"_s]);
    // For a wrong client flag the exact code is left open. It must be present, differ from the
    // three known ones and come with a description.
    if (expected == u"other"_s) {
        QVERIFY(!code.isEmpty());
        QVERIFY(code != u"1"_s && code != u"12123"_s && code != u"12124"_s);
        QVERIFY(!answer[u"ReturnDescription"_s].toString().isEmpty());
    } else {
        QCOMPARE(code, expected);
    }
    if (expected == u"1"_s) {
        QVERIFY(text(answer[u"IndividualID"_s]).toLongLong() > 0);
        // The token is what later score posts are accepted by, so a minimum length is demanded. A
        // refused sign-in must not carry the member at all, not even with an empty text.
        QVERIFY(answer[u"AuthToken"_s].toString().size() >= 16);
    } else {
        QVERIFY(!answer.contains(u"AuthToken"_s));
    }
}

void TestDevServer::everyTokenStaysValid()
{
    // Two sign-ins of one account must give different tokens, or the post below would not show
    // which of them the server still accepts.
    const QJsonObject first = signIn(YourNumberEmail);
    const QJsonObject second = signIn(YourNumberEmail);
    const QString firstToken = first[u"AuthToken"_s].toString();
    QVERIFY(!firstToken.isEmpty());
    QVERIFY(firstToken != second[u"AuthToken"_s].toString());

    // The older token still posts after the newer sign-in.
    const QJsonObject course = homeCourse();
    const QJsonObject tee = teesOf(text(course[u"CourseID"_s]), u"1"_s).first().toObject();
    const Answer post = get(PostPath, scorePost(firstToken, u"4"_s, false, course, tee));
    QCOMPARE(text(post.json[u"ReturnNumber"_s]), u"1"_s);
}

void TestDevServer::memberCard_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("handicapType");
    QTest::addColumn<QString>("gender");
    QTest::newRow("demo member") << DemoEmail << u"USGA Handicap Index"_s << u"M"_s;
    QTest::newRow("Golf Canada member") << CanadaEmail << u"Golf Canada Official Handicap Factor"_s
                                        << u"F"_s;
    QTest::newRow("Your Number member") << YourNumberEmail << u"Your Number"_s << u"M"_s;
}

void TestDevServer::memberCard()
{
    QFETCH(QString, email);
    QFETCH(QString, handicapType);
    QFETCH(QString, gender);
    const QString id = text(signIn(email)[u"IndividualID"_s]);
    // The detail answer is a list even for a single member. Exactly one entry is expected, as the
    // app has only one card to show.
    const QJsonArray details = list(DetailPath, {{u"isMobile"_s, u"1"_s}, {u"userID"_s, id}},
                                    u"UserDetail"_s);
    QCOMPARE(details.size(), 1);
    const QJsonObject card = details.first().toObject();
    for (const QString &field : UserDetailFields)
        QVERIFY2(card.contains(field), qPrintable(field));
    QCOMPARE(card[u"UserHandicapTypeName"_s].toString(), handicapType);
    QCOMPARE(card[u"UserGender"_s].toString(), gender);
    QVERIFY(!card[u"UserHandicapClubName"_s].toString().isEmpty());
    QVERIFY(!card[u"UserHandicapAssociation"_s].toString().isEmpty());
    QVERIFY(QRegularExpression(u"^\\d+"_s).match(card[u"NetworkID"_s].toString()).hasMatch());
    // Sent as a JSON number, unlike the handicap and date fields, which are texts; a quoted number
    // would fail here.
    QVERIFY(card[u"ClubManagementGroupID"_s].isDouble());

    const QString display = card[u"UserHandicapDisplay"_s].toString();
    QVERIFY2(HandicapForm.match(display).hasMatch(), qPrintable(display));
    QVERIFY(HandicapForm.match(card[u"UserHandicapTrendDisplay"_s].toString()).hasMatch());
    QVERIFY(UsDateForm.match(card[u"UserHandicapRevisionDate"_s].toString()).hasMatch());
    // The display form marks a plus handicap with "+", while the value form is an ordinary signed
    // number: "+1.2" goes with "-1.2", and "12.4" is the same in both.
    QCOMPARE(card[u"UserHandicapValue"_s].toString(),
             display.startsWith(u'+') ? u"-"_s + display.mid(1) : display);
}

void TestDevServer::unknownIdsGiveEmptyLists_data()
{
    QTest::addColumn<QString>("path");
    // Written as one text per parameter to keep the rows short; the test splits each of them at
    // its first equals sign.
    QTest::addColumn<QStringList>("query"); // key=value
    QTest::addColumn<QString>("member");
    QTest::newRow("user detail") << DetailPath << QStringList{u"isMobile=1"_s, u"userID=1"_s}
                                 << u"UserDetail"_s;
    QTest::newRow("user detail without id") << DetailPath
                                            << QStringList{u"isMobile=1"_s, u"userID="_s}
                                            << u"UserDetail"_s;
    QTest::newRow("score history")
        << ScoresPath << QStringList{u"userID=1"_s, u"isRevision=0"_s, u"HandicapID="_s}
        << u"Scores"_s;
    // The golfer exists and has scores, but a revision request that names no revision must not
    // fall back to the recent list.
    QTest::newRow("revision with no handicap id")
        << ScoresPath << QStringList{u"userID=2104001"_s, u"isRevision=1"_s, u"HandicapID="_s}
        << u"Scores"_s;
    QTest::newRow("another golfer's score") << ScoresPath
                                            << QStringList{u"userID=2104002"_s, u"scoreID=1"_s}
                                            << u"Scores"_s;
    QTest::newRow("revisions") << RevisionPath << QStringList{u"isMobile=1"_s, u"userID=1"_s}
                               << u"Revisions"_s;
    QTest::newRow("facility") << CourseDetailPath
                              << QStringList{u"isMobile=1"_s, u"facilityID=1"_s}
                              << u"FacilityDetail"_s;
    QTest::newRow("tees") << TeesPath << QStringList{u"courseID=1"_s, u"genderTypeID=1"_s}
                          << u"Tees"_s;
    QTest::newRow("scorecard") << ScorecardPath << QStringList{u"scorecardID=1"_s} << u"Holes"_s;
    QTest::newRow("hole by hole") << HoleByHolePath << QStringList{u"scoreID=0"_s}
                                  << u"ScoreHBH"_s;
    QTest::newRow("golfer number") << GolferSearchPath
                                   << QStringList{u"isMobile=1"_s, u"userID=101"_s, u"region="_s}
                                   << u"Results"_s;
    // The query has none of the parameters that choose a kind of search, so the answer is an empty
    // list and not an error or a list of all courses.
    QTest::newRow("course search of no form") << CourseSearchPath << QStringList{u"isMobile=1"_s}
                                              << u"Results"_s;
    // An empty name would be contained in every name, so it has to be treated as no search.
    QTest::newRow("empty course name") << CourseSearchPath
                                       << QStringList{u"isMobile=1"_s, u"name="_s,
                                                      u"clubManagementGroupID=142"_s}
                                       << u"Results"_s;
}

void TestDevServer::unknownIdsGiveEmptyLists()
{
    QFETCH(QString, path);
    QFETCH(QStringList, query);
    QFETCH(QString, member);
    Query q;
    // The second section takes everything after the first equals sign. So "userID=" gives the key
    // userID with an empty value, which is still sent.
    for (const QString &item : query)
        q.append({item.section(u'=', 0, 0), item.section(u'=', 1)});
    const Answer answer = get(path, q);
    QCOMPARE(answer.status, 200);
    // This has to come before the next check: toArray() on a missing member is empty too, and the
    // app needs the member to be there.
    QVERIFY(answer.json[member].isArray());
    QVERIFY(answer.json[member].toArray().isEmpty());
}

void TestDevServer::favouritesMarkOneHomeCourse()
{
    const QJsonArray courses = favourites(m_demoId);
    // The second course is needed elsewhere as well: refusedPosts() looks here for a course other
    // than the home course to borrow a tee from.
    QVERIFY(courses.size() >= 2);
    int homes = 0;
    for (const QJsonValue &course : courses) {
        const QString mark = course[u"IsMyHomeCourse"_s].toString();
        QVERIFY2(mark == u"True"_s || mark == u"False"_s, qPrintable(mark));
        // The comparison adds 1 for a home course and 0 for the others, so two marked courses fail
        // the final check as surely as none.
        homes += mark == u"True"_s;
        QVERIFY(text(course[u"CourseID"_s]).toLongLong() > 0);
        QVERIFY(text(course[u"FacilityID"_s]).toLongLong() > 0);
        QVERIFY(!course[u"CourseName"_s].toString().isEmpty());
        QVERIFY(!text(course[u"CourseStatusTypeID"_s]).isEmpty());
    }
    QCOMPARE(homes, 1);
}

void TestDevServer::courseSearch_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("field");
    // An empty text here stands for a search that must find nothing; the test then checks no
    // field.
    QTest::addColumn<QString>("contains"); // in every result's field; empty: no result at all

    QTest::newRow("name with an apostrophe") << u"name"_s << u"Baker's Run"_s << u"CourseName"_s
                                             << u"Baker's Run"_s;
    QTest::newRow("name with an ampersand") << u"name"_s << u"golf & country"_s << u"CourseName"_s
                                            << u"Golf & Country"_s;
    QTest::newRow("name with accent and apostrophe") << u"name"_s << u"L'Île"_s << u"CourseName"_s
                                                     << u"L'Île"_s;
    // The term has neither the capitals nor the accent of the stored name, so the server has to
    // compare folded forms of both.
    QTest::newRow("name typed without its accent") << u"name"_s << u"saint-eloi"_s
                                                   << u"CourseName"_s << u"Saint-Éloi"_s;
    QTest::newRow("keyword of a city with an accent") << u"keywords"_s << u"Montréal"_s
                                                      << u"City"_s << u"Montréal"_s;
    QTest::newRow("keywords in any order and case") << u"keywords"_s << u"GOLF club montreal"_s
                                                    << u"City"_s << u"Montréal"_s;
    QTest::newRow("keyword of a state") << u"keywords"_s << u"IN"_s << u"State"_s << u"IN"_s;
    // In an SQL LIKE pattern "%" stands for any text and "_" for any one character. If either
    // reached the pattern unescaped, the search would list the courses instead of finding none.
    QTest::newRow("a percent sign is no wildcard") << u"name"_s << u"%"_s << QString() << QString();
    QTest::newRow("an underscore is no wildcard") << u"name"_s << u"_"_s << QString() << QString();
    QTest::newRow("no such course") << u"keywords"_s << u"Zzyzx"_s << QString() << QString();
}

void TestDevServer::courseSearch()
{
    QFETCH(QString, key);
    QFETCH(QString, term);
    QFETCH(QString, field);
    QFETCH(QString, contains);
    const QJsonArray results = list(CourseSearchPath,
                                    {{u"isMobile"_s, u"1"_s}, {key, term},
                                     {u"clubManagementGroupID"_s, u"142"_s}},
                                    u"Results"_s);
    if (contains.isEmpty()) {
        QVERIFY(results.isEmpty());
        return;
    }
    QVERIFY(!results.isEmpty());
    for (const QJsonValue &course : results) {
        if (field == u"State"_s) // a keyword may match in the name, city, state or postal code
            continue;
        // This comparison ignores case but not accents. A row that searches for "montreal" still
        // needs "Montréal" in the result, so the server has to send the stored spelling and not
        // its folded form.
        QVERIFY2(course[field].toString().contains(contains, Qt::CaseInsensitive),
                 qPrintable(course[field].toString()));
    }
    // The loop above skipped the field check for this row, since "IN" can also match inside a name
    // or a city. What remains to demand is that at least one course of that state was found.
    if (field == u"State"_s) {
        QVERIFY(std::any_of(results.begin(), results.end(), [&](const QJsonValue &c) {
            return c[u"State"_s].toString() == contains;
        }));
    }
}

void TestDevServer::queryValuesArriveIntact_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("ampersand") << u"Smith & Sons"_s;
    QTest::newRow("plus") << u"1+2"_s;
    // The value a plus handicap would have. Unencoded, the plus is read as a space by servers that
    // decode form data, and the sign would be lost.
    QTest::newRow("leading plus") << u"+1.2"_s;
    QTest::newRow("equals") << u"x=y"_s;
    QTest::newRow("hash") << u"hole #19"_s;
    QTest::newRow("percent") << u"100%"_s;
    // Text that only looks encoded. A server that decoded it twice would answer "A+" instead.
    QTest::newRow("percent escape look-alike") << u"%41%2B"_s;
    QTest::newRow("spaces") << u" two  words "_s;
    QTest::newRow("quotes") << u"\"double\" and 'single'"_s;
    QTest::newRow("non-ASCII") << u"Île-Bizard – ça va ✓ 高尔夫"_s;
    QTest::newRow("empty") << QString();
}

void TestDevServer::queryValuesArriveIntact()
{
    QFETCH(QString, value);
    // The second parameter marks where the value ends. If the "&" in "Smith & Sons" were not
    // encoded, the server would see three parameters; an unencoded "#" would cut off the rest, and
    // the second one would be missing.
    const Answer answer = get(u"/__devserver/echo"_s,
                              {{u"value"_s, value}, {u"after"_s, u"end"_s}});
    QCOMPARE(answer.status, 200);
    const QJsonArray items = answer.json[u"Query"_s].toArray();
    // The echo answers with a list and not an object, so the order and the number of the
    // parameters can be checked as well.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0][u"Key"_s].toString(), u"value"_s);
    QCOMPARE(items[0][u"Value"_s].toString(), value);
    QCOMPARE(items[1][u"Key"_s].toString(), u"after"_s);
    QCOMPARE(items[1][u"Value"_s].toString(), u"end"_s);
}

void TestDevServer::positionSearch_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("expectCourses");
    QTest::newRow("Indianapolis, 100 miles") << u"39.7684"_s << u"-86.1581"_s << 100.0 << true;
    QTest::newRow("Indianapolis, 10 miles") << u"39.7684"_s << u"-86.1581"_s << 10.0 << true;
    QTest::newRow("Montréal, 25 miles") << u"45.5017"_s << u"-73.5673"_s << 25.0 << true;
    QTest::newRow("mid-Atlantic") << u"30"_s << u"-40"_s << 100.0 << false;
    // With the minus sign lost, or latitude and longitude swapped, the search would look in
    // another part of the world; here it has to find nothing.
    QTest::newRow("southern hemisphere") << u"-33.86"_s << u"151.21"_s << 100.0 << false;
}

void TestDevServer::positionSearch()
{
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(double, radius);
    QFETCH(bool, expectCourses);
    const QJsonArray results = list(CourseSearchPath,
                                    {{u"radius"_s, QString::number(radius)},
                                     {u"latitude"_s, latitude},
                                     {u"longitude"_s, longitude}},
                                    u"Results"_s);
    // Compares emptiness with the expectation, so one line covers both kinds of row. For an empty
    // list the loop below has nothing to check.
    QCOMPARE(!results.isEmpty(), expectCourses);
    double previous = 0;
    for (const QJsonValue &course : results) {
        bool ok = false;
        // Distance is sent as text. A JSON number would read as an empty text here, and ok would
        // turn false instead of the distance passing as 0.
        const double distance = course[u"Distance"_s].toString().toDouble(&ok);
        QVERIFY(ok);
        QVERIFY(distance <= radius);
        QVERIFY(distance >= previous); // nearest first
        previous = distance;
        const double miles = milesBetween(latitude.toDouble(), longitude.toDouble(),
                                          course[u"Latitude"_s].toDouble(),
                                          course[u"Longitude"_s].toDouble());
        // The server gives the distance to one decimal, which accounts for 0.05 mile; the last
        // 0.001 allows for small differences in the calculation.
        QVERIFY2(std::abs(miles - distance) <= 0.051, qPrintable(QString::number(miles)));
    }
}

void TestDevServer::facilityDetail()
{
    const QJsonObject home = homeCourse();
    // The app's query begins with an empty parameter.
    const Answer answer = getRaw(CourseDetailPath + u"?&isMobile=1&facilityID="_s
                                 + text(home[u"FacilityID"_s]));
    QCOMPARE(answer.status, 200);
    const QJsonArray detail = answer.json[u"FacilityDetail"_s].toArray();
    QCOMPARE(detail.size(), 1);
    const QJsonObject facility = detail.first().toObject();
    for (const char *field : {"FacilityName", "FacilityAddress", "FacilityCity", "FacilityState",
                              "FacilityZip", "FacilityPhone"})
        QVERIFY2(!facility[QLatin1String(field)].toString().isEmpty(), field);
    // The detail and the search have to agree about the same place, or the app would show
    // different towns on two screens.
    QCOMPARE(facility[u"FacilityCity"_s].toString(), home[u"City"_s].toString());
    QCOMPARE(facility[u"FacilityState"_s].toString(), home[u"State"_s].toString());

    bool listed = false;
    for (const QJsonValue &course : answer.json[u"Courses"_s].toArray()) {
        // The IDs are compared through text(), so it does not matter if one answer sends a number
        // and the other a text.
        if (text(course[u"CourseID"_s]) == text(home[u"CourseID"_s])) {
            listed = true;
            QCOMPARE(course[u"CourseName"_s].toString(), home[u"CourseName"_s].toString());
        }
    }
    QVERIFY(listed);
}

void TestDevServer::tees_data()
{
    QTest::addColumn<QString>("gender");
    QTest::addColumn<bool>("men");
    QTest::addColumn<bool>("women");
    QTest::newRow("men") << u"1"_s << true << false;
    QTest::newRow("women") << u"2"_s << false << true;
    QTest::newRow("no gender: both, the men's first") << QString() << true << true;
    // An unknown gender gives no tees. It must not be treated like the empty one, which gives
    // both.
    QTest::newRow("unknown gender") << u"7"_s << false << false;
}

void TestDevServer::tees()
{
    QFETCH(QString, gender);
    QFETCH(bool, men);
    QFETCH(bool, women);
    const QJsonArray found = teesOf(text(homeCourse()[u"CourseID"_s]), gender);
    bool sawMen = false;
    bool sawWomen = false;
    for (const QJsonValue &tee : found) {
        const QString teeGender = text(tee[u"GenderTypeID"_s]);
        // Fails on the first men's tee that follows a women's one. It has to come before the two
        // updates below, which already take in the current tee.
        QVERIFY(!(teeGender == u"1"_s && sawWomen)); // men's tees come first
        sawMen = sawMen || teeGender == u"1"_s;
        sawWomen = sawWomen || teeGender == u"2"_s;
        QVERIFY(text(tee[u"TeeBoxScoreCardID"_s]).toLongLong() > 0);
        QVERIFY(!tee[u"ColorName"_s].toString().isEmpty());
        QCOMPARE(number(tee[u"Front9Par"_s]) + number(tee[u"Back9Par"_s]), number(tee[u"Par"_s]));
        // Ratings have one decimal, so halves of 35.6 and 36.1 must go with 71.7. The tolerance
        // covers binary rounding but is smaller than a difference of one tenth.
        QVERIFY(std::abs(decimal(tee[u"Front9Rating"_s]) + decimal(tee[u"Back9Rating"_s])
                         - decimal(tee[u"Rating"_s]))
                < 0.05);
        for (const char *slope : {"Slope", "Front9Slope", "Back9Slope"}) {
            const int value = number(tee[QLatin1String(slope)]);
            // 55 to 155 is the range a slope can have under the rating system. A missing slope
            // reads as 0 and fails as well.
            QVERIFY2(value >= 55 && value <= 155, slope);
        }
    }
    QCOMPARE(sawMen, men);
    QCOMPARE(sawWomen, women);
}

void TestDevServer::scorecardsAddUpToTheirTee()
{
    // The empty gender brings men's and women's tees together, so the cards of both are checked.
    const QJsonArray all = teesOf(text(homeCourse()[u"CourseID"_s]), QString());
    QVERIFY(!all.isEmpty());
    for (const QJsonValue &tee : all) {
        const QJsonArray holes = list(ScorecardPath,
                                      {{u"scorecardID"_s, text(tee[u"TeeBoxScoreCardID"_s])}},
                                      u"Holes"_s);
        QCOMPARE(holes.size(), 18);
        int par = 0;
        int front = 0;
        int yards = 0;
        for (int i = 0; i < 18; ++i) {
            QCOMPARE(number(holes[i][u"HoleNumber"_s]), i + 1);
            // Both values are sent as texts. number() would accept JSON numbers as well, so the
            // type needs a check of its own.
            QVERIFY(holes[i][u"HolePar"_s].isString() && holes[i][u"HoleYardage"_s].isString());
            par += number(holes[i][u"HolePar"_s]);
            // Only indices 0 to 8, holes 1 to 9, count towards the front nine. The back nine needs
            // no sum, since tees() has checked that the halves make up the total.
            front += i < 9 ? number(holes[i][u"HolePar"_s]) : 0;
            yards += number(holes[i][u"HoleYardage"_s]);
        }
        QCOMPARE(par, number(tee[u"Par"_s]));
        QCOMPARE(front, number(tee[u"Front9Par"_s]));
        QCOMPARE(yards, number(tee[u"Yardage"_s]));
    }
}

void TestDevServer::scoreHistory()
{
    const QJsonArray scores = recentScores(m_demoId);
    QVERIFY(!scores.isEmpty());
    QVERIFY(scores.size() <= 20);
    // Starts one day ahead, so a round played today passes as the first row. From then on each
    // date may equal the one before it, as two rounds can fall on one day.
    QDate previous = QDate::currentDate().addDays(1);
    // Each of these must turn true on some row. Together they make sure that the seeded history
    // shows the app each kind of row it has to draw.
    bool notForHandicap = false, edited = false, used = false, holeByHole = false, nine = false;
    for (const QJsonValue &value : scores) {
        const QJsonObject score = value.toObject();
        for (const QString &field : ScoreSummaryFields)
            QVERIFY2(score.contains(field), qPrintable(field));
        for (const char *flag :
             {"ScoreIsHoleByHole", "ScoreIsHandicapScore", "ScoreIsUsedInCalc"}) {
            const QString mark = score[QLatin1String(flag)].toString();
            QVERIFY2(mark == u"True"_s || mark == u"False"_s, flag);
        }
        const QString played = score[u"ScorePlayDate"_s].toString();
        QVERIFY2(UsDateForm.match(played).hasMatch(), qPrintable(played));
        const QDate date = parseUsDate(played);
        QVERIFY(date <= previous); // newest first
        previous = date;
        // The general date is the play date without its day: "7/3/2025" goes with "7/2025".
        QCOMPARE(score[u"ScoreGeneralPlayDate"_s].toString(), date.toString(u"M/yyyy"_s));
        QVERIFY2(isDifferentialOf(score), qPrintable(score[u"ScoreDifferential"_s].toString()));

        notForHandicap = notForHandicap || score[u"ScoreIsHandicapScore"_s] == u"False"_s;
        edited = edited || !score[u"ScorePreviousID"_s].toString().isEmpty();
        used = used || score[u"ScoreIsUsedInCalc"_s] == u"True"_s;
        holeByHole = holeByHole || score[u"ScoreIsHoleByHole"_s] == u"True"_s;
        // Nine-hole rounds are named "Front 9" or "Back 9", so anything other than "18" counts as
        // one.
        nine = nine || score[u"ScoreHolesPlayed"_s] != u"18"_s;
    }
    QVERIFY(notForHandicap);
    QVERIFY(edited);
    QVERIFY(used);
    QVERIFY(holeByHole);
    QVERIFY(nine);
}

void TestDevServer::revisionScoresMakeTheIndex()
{
    const QJsonArray revisions = list(RevisionPath,
                                      {{u"isMobile"_s, u"1"_s},
                                       {u"userID"_s, QString::number(m_demoId)}},
                                      u"Revisions"_s);
    // At least two revisions are needed, or the comparison of neighbours below would have nothing
    // to compare.
    QVERIFY(revisions.size() >= 2);
    for (int i = 0; i < revisions.size(); ++i) {
        for (const char *field : {"HandicapID", "HandicapValue", "EffectiveOn", "HandicapSuffix"})
            QVERIFY2(revisions[i].toObject().contains(QLatin1String(field)), field);
        if (i > 0) // newest first
            QVERIFY(parseUsDate(revisions[i][u"EffectiveOn"_s].toString())
                    < parseUsDate(revisions[i - 1][u"EffectiveOn"_s].toString()));
    }

    // The member's card shows the latest revision.
    const QJsonObject latest = revisions.first().toObject();
    const QJsonObject card = list(DetailPath,
                                  {{u"isMobile"_s, u"1"_s},
                                   {u"userID"_s, QString::number(m_demoId)}},
                                  u"UserDetail"_s)
                                 .first()
                                 .toObject();
    QCOMPARE(card[u"UserHandicapDisplay"_s].toString(), latest[u"HandicapValue"_s].toString());
    QCOMPARE(card[u"UserHandicapRevisionDate"_s].toString(), latest[u"EffectiveOn"_s].toString());

    // Its scores: the 20 most recent 18-hole handicap rounds before it took
    // effect, the best 10 used, and 0.96 of their average, cut to tenths.
    const QJsonArray scores = list(ScoresPath,
                                   {{u"userID"_s, QString::number(m_demoId)},
                                    {u"isRevision"_s, u"1"_s},
                                    {u"HandicapID"_s, text(latest[u"HandicapID"_s])}},
                                   u"Scores"_s);
    QCOMPARE(scores.size(), 20);
    const QDate effectiveOn = parseUsDate(latest[u"EffectiveOn"_s].toString());
    QList<double> usedDifferentials;
    QList<double> otherDifferentials;
    for (const QJsonValue &score : scores) {
        // A round played on the very day the revision takes effect does not belong to it.
        QVERIFY(parseUsDate(score[u"ScorePlayDate"_s].toString()) < effectiveOn);
        QCOMPARE(score[u"ScoreIsHandicapScore"_s].toString(), u"True"_s);
        QCOMPARE(score[u"ScoreHolesPlayed"_s].toString(), u"18"_s);
        (score[u"ScoreIsUsedInCalc"_s] == u"True"_s ? usedDifferentials : otherDifferentials)
            .append(decimal(score[u"ScoreDifferential"_s]));
    }
    // Exactly 10 used out of the 20 leaves 10 in the other list as well. Both lists are therefore
    // non-empty when the next check reads their largest and smallest elements.
    QCOMPARE(usedDifferentials.size(), 10);
    // The highest used differential may equal the lowest unused one, since with a tie at the
    // border either of the two may have been taken.
    QVERIFY(*std::max_element(usedDifferentials.begin(), usedDifferentials.end())
            <= *std::min_element(otherDifferentials.begin(), otherDifferentials.end()));
    const double index = std::accumulate(usedDifferentials.begin(), usedDifferentials.end(), 0.0)
                         / 10 * 0.96;
    const double value = handicapNumber(latest[u"HandicapValue"_s].toString());
    // An average of 12.87 gives 12.87 x 0.96 = 12.355, and the revision must then read 12.3: not
    // above the product, and less than a tenth below it. A rounded 12.4 would fail.
    QVERIFY2(value <= index + 1e-9 && index - value < 0.1, qPrintable(QString::number(index)));
}

void TestDevServer::seededHoleByHole()
{
    QStringList holesSeen;
    bool puttsSeen = false;
    bool fairwaysSeen = false;
    for (const QJsonValue &score : recentScores(m_demoId)) {
        if (score[u"ScoreIsHoleByHole"_s] != u"True"_s)
            continue;
        const QString holesPlayed = score[u"ScoreHolesPlayed"_s].toString();
        holesSeen.append(holesPlayed);
        // A second request per round: the score list only says that a round has holes, and the
        // holes are fetched by the score's ID.
        const QJsonArray holes = list(HoleByHolePath,
                                      {{u"scoreID"_s, text(score[u"ScoreID"_s])}}, u"ScoreHBH"_s);
        // A back nine starts at hole 10, so its nine entries must be numbered 10 to 18 and not 1
        // to 9.
        const int first = holesPlayed == u"Back 9"_s ? 10 : 1;
        QCOMPARE(holes.size(), holesPlayed == u"18"_s ? 18 : 9);
        int gross = 0;
        for (int i = 0; i < holes.size(); ++i) {
            const QJsonObject hole = holes[i].toObject();
            QCOMPARE(hole[u"HoleNumber"_s].toString(), QString::number(first + i));
            for (const char *field : {"Par", "Gross", "Putts"})
                QVERIFY2(hole[QLatin1String(field)].isString(), field);
            gross += number(hole[u"Gross"_s]);
            for (const char *flag : {"FirOpp", "Fir", "FirMiss", "FirMissR", "FirMissL", "FirMissS",
                                     "FirMissLN"}) {
                const QString mark = hole[QLatin1String(flag)].toString();
                QVERIFY2(mark == u"0"_s || mark == u"1"_s, flag);
            }
            // A tracked fairway was either hit or missed.
            QCOMPARE(number(hole[u"Fir"_s]) + number(hole[u"FirMiss"_s]),
                     number(hole[u"FirOpp"_s]));
            // One hole with putts and one with a tracked fairway are enough. Rounds may lack
            // either, but the seeded data as a whole must have both.
            puttsSeen = puttsSeen || number(hole[u"Putts"_s]) > 0;
            fairwaysSeen = fairwaysSeen || hole[u"FirOpp"_s] == u"1"_s;
        }
        // The total in the score list and the sum of the separately fetched holes have to agree.
        QCOMPARE(gross, number(score[u"ScoreGrossScore"_s]));
    }
    QVERIFY(holesSeen.contains(u"18"_s));
    QVERIFY(holesSeen.contains(u"Front 9"_s));
    QVERIFY(holesSeen.contains(u"Back 9"_s));
    QVERIFY(puttsSeen);
    QVERIFY(fairwaysSeen);
}

void TestDevServer::postAndFetch_data()
{
    // The codes that scorePost() understands: 2 is the front nine, 3 the back nine and 4 all 18
    // holes.
    QTest::addColumn<QString>("holesPlayed");
    QTest::addColumn<bool>("holeByHole");
    QTest::newRow("quick, 18 holes") << u"4"_s << false;
    QTest::newRow("quick, front nine") << u"2"_s << false;
    QTest::newRow("hole by hole, 18 holes") << u"4"_s << true;
    QTest::newRow("hole by hole, back nine") << u"3"_s << true;
}

void TestDevServer::postAndFetch()
{
    QFETCH(QString, holesPlayed);
    QFETCH(bool, holeByHole);
    const QJsonObject login = signIn(YourNumberEmail);
    const qint64 member = text(login[u"IndividualID"_s]).toLongLong();
    const QJsonObject course = homeCourse();
    const QJsonObject tee = teesOf(text(course[u"CourseID"_s]), u"1"_s).first().toObject();
    const Query post = scorePost(login[u"AuthToken"_s].toString(), holesPlayed, holeByHole, course,
                                 tee);
    // Read back from the query because scorePost() works out the total itself for a hole-by-hole
    // round. The key is always in the query, so the search finds it.
    const QString gross = std::find_if(post.begin(), post.end(), [](const auto &item) {
                              return item.first == u"scoreGross"_s;
                          })->second;

    const Answer answer = get(PostPath, post);
    QCOMPARE(text(answer.json[u"ReturnNumber"_s]), u"1"_s);
    const QString scoreId = text(answer.json[u"ReturnID"_s]);
    QVERIFY(scoreId.toLongLong() > 0);

    // With a scoreID the score list narrows to that one round, which is how the app reads back
    // what it has just posted.
    const QJsonArray one = list(ScoresPath,
                                {{u"userID"_s, QString::number(member)}, {u"scoreID"_s, scoreId}},
                                u"Scores"_s);
    QCOMPARE(one.size(), 1);
    const QJsonObject score = one.first().toObject();
    // Chooses which rating and slope of the tee apply: a front nine is compared with Front9Rating
    // and Front9Slope, and 18 holes with the plain Rating and Slope.
    const QString prefix = holesPlayed == u"2"_s ? u"Front9"_s
                           : holesPlayed == u"3"_s ? u"Back9"_s
                                                  : QString();
    QCOMPARE(score[u"ScoreID"_s].toString(), scoreId);
    QCOMPARE(score[u"ScoreGrossScore"_s].toString(), gross);
    // The posted score is taken as already adjusted, so both fields carry the number that was
    // sent.
    QCOMPARE(score[u"ScoreESCScore"_s].toString(), gross);
    QCOMPARE(score[u"ScoreCourseName"_s].toString(), course[u"CourseName"_s].toString());
    QCOMPARE(score[u"ScoreTeeBoxName"_s].toString(), tee[u"ColorName"_s].toString());
    QCOMPARE(score[u"ScorePlayDate"_s].toString(), usDate(QDate::currentDate()));
    QCOMPARE(score[u"ScoreRating"_s].toString(), text(tee[prefix + u"Rating"_s]));
    QCOMPARE(score[u"ScoreSlope"_s].toString(), text(tee[prefix + u"Slope"_s]));
    QCOMPARE(score[u"ScoreHolesPlayed"_s].toString(), holesPlayed == u"2"_s ? u"Front 9"_s
                                                      : holesPlayed == u"3"_s ? u"Back 9"_s
                                                                             : u"18"_s);
    QCOMPARE(score[u"ScoreIsHoleByHole"_s].toString(), holeByHole ? u"True"_s : u"False"_s);
    QVERIFY2(isDifferentialOf(score), qPrintable(score[u"ScoreDifferential"_s].toString()));

    // Played today, it leads the member's recent scores.
    QCOMPARE(recentScores(member).first()[u"ScoreID"_s].toString(), scoreId);

    const QJsonArray holes = list(HoleByHolePath, {{u"scoreID"_s, scoreId}}, u"ScoreHBH"_s);
    // A quick post has no holes, and asking for them gives an empty list, not an error.
    if (!holeByHole) {
        QVERIFY(holes.isEmpty());
        return;
    }
    QCOMPARE(holes.size(), holesPlayed == u"4"_s ? 18 : 9);
    for (const QJsonValue &hole : holes) {
        const QString n = hole[u"HoleNumber"_s].toString();
        // Finds what was sent for this hole by its key: "score_" with hole number 12 looks up
        // score_12. Using the number from the answer also makes sure that a back nine is stored
        // under holes 10 to 18.
        auto sent = [&](const QString &key) {
            return std::find_if(post.begin(), post.end(), [&](const auto &item) {
                       return item.first == key + n;
                   })->second;
        };
        QCOMPARE(hole[u"Gross"_s].toString(), sent(u"score_"_s));
        QCOMPARE(hole[u"Par"_s].toString(), sent(u"par_"_s));
        QCOMPARE(hole[u"HoleYardage"_s].toString(), sent(u"dist_"_s));
    }
}

void TestDevServer::refusedPosts_data()
{
    QTest::addColumn<bool>("holeByHole"); // a front-nine card, else a quick 18-hole post
    QTest::addColumn<QString>("action");  // set, remove or add
    QTest::addColumn<QString>("key");
    // Names in braces stand for values that are known only once the server has answered or the day
    // is known; the test replaces them before it sends the post.
    QTest::addColumn<QString>("value");   // {otherTee}, {nextYear}, {grossPlusOne} or a text

    QTest::newRow("bad token") << false << u"set"_s << u"authToken"_s << u"0BADC0FFEE"_s;
    QTest::newRow("no token") << false << u"remove"_s << u"authToken"_s << QString();
    QTest::newRow("tee of another course") << false << u"set"_s << u"scoreTeeBoxScoreCardID"_s
                                           << u"{otherTee}"_s;
    QTest::newRow("unknown course") << false << u"set"_s << u"scoreCourseID"_s << u"1"_s;
    QTest::newRow("score not a number") << false << u"set"_s << u"scoreGross"_s << u"eighty"_s;
    QTest::newRow("score with decimals") << false << u"set"_s << u"scoreGross"_s << u"85.5"_s;
    QTest::newRow("empty score") << false << u"set"_s << u"scoreGross"_s << QString();
    QTest::newRow("score of the hint") << false << u"set"_s << u"scoreGross"_s
                                       << u"Enter ESC Score"_s;
    QTest::newRow("holes played 5") << false << u"set"_s << u"scoreHolesPlayedID"_s << u"5"_s;
    // Has the right form but is no day of the calendar, so a check of the pattern alone would let
    // it through.
    QTest::newRow("impossible date") << false << u"set"_s << u"scorePlayDate"_s << u"2/30/2025"_s;
    QTest::newRow("date in the future") << false << u"set"_s << u"scorePlayDate"_s
                                        << u"{nextYear}"_s;
    // The post says that it is not hole by hole and yet carries a hole score. The contradiction is
    // refused rather than the extra key ignored.
    QTest::newRow("hole keys on a quick post") << false << u"add"_s << u"score_1"_s << u"4"_s;
    // Only the score is removed; par and distance of hole 9 are still sent, so the server has to
    // look for the score itself.
    QTest::newRow("a hole played is missing") << true << u"remove"_s << u"score_9"_s << QString();
    QTest::newRow("a hole not played") << true << u"add"_s << u"score_10"_s << u"4"_s;
    QTest::newRow("holes do not add up") << true << u"set"_s << u"scoreGross"_s
                                         << u"{grossPlusOne}"_s;
    QTest::newRow("a hole score of zero") << true << u"set"_s << u"score_3"_s << u"0"_s;
    QTest::newRow("a hole par not a number") << true << u"set"_s << u"par_2"_s << u"four"_s;
}

void TestDevServer::refusedPosts()
{
    QFETCH(bool, holeByHole);
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QJsonObject login = signIn(YourNumberEmail);
    const qint64 member = text(login[u"IndividualID"_s]).toLongLong();
    const QJsonObject course = homeCourse();
    const QJsonObject tee = teesOf(text(course[u"CourseID"_s]), u"1"_s).first().toObject();
    Query post = scorePost(login[u"AuthToken"_s].toString(), holeByHole ? u"2"_s : u"4"_s,
                           holeByHole, course, tee);

    // Found before anything is changed. Appending can invalidate the iterator, so the branch that
    // adds an entry does not use it afterwards.
    auto item = std::find_if(post.begin(), post.end(),
                             [&](const auto &i) { return i.first == key; });
    // A real men's tee, but of another of the demo member's courses. The server must check that
    // the tee belongs to the posted course and not merely that it exists.
    if (value == u"{otherTee}"_s) {
        for (const QJsonValue &other : favourites(m_demoId)) {
            if (text(other[u"CourseID"_s]) != text(course[u"CourseID"_s]))
                value = text(teesOf(text(other[u"CourseID"_s]), u"1"_s)
                                 .first()[u"TeeBoxScoreCardID"_s]);
        }
    } else if (value == u"{nextYear}"_s) {
        value = usDate(QDate::currentDate().addYears(1));
    } else if (value == u"{grossPlusOne}"_s) {
        // A front nine of par 36 was scored 39 by scorePost(), so 40 goes out here while the holes
        // still add up to 39.
        value = QString::number(item->second.toInt() + 1);
    }
    if (action == u"add"_s) {
        post.append({key, value});
    } else {
        // Stops the row if its key is not in the post. Otherwise a misspelt key would leave the
        // post valid, and the row would test something else.
        QVERIFY2(item != post.end(), qPrintable(key));
        if (action == u"remove"_s)
            post.erase(item);
        else
            item->second = value;
    }

    const QString newestBefore = recentScores(member).first()[u"ScoreID"_s].toString();
    const Answer answer = get(PostPath, post);
    // A refusal is an ordinary HTTP answer with status 200; only ReturnNumber tells it from
    // success.
    QCOMPARE(answer.status, 200);
    QVERIFY(text(answer.json[u"ReturnNumber"_s]) != u"1"_s);
    QVERIFY(!answer.json[u"ReturnDescription"_s].toString().isEmpty());
    QVERIFY(!answer.json.contains(u"ReturnID"_s));
    // The posts are dated today unless a row changes the date, so a round recorded in spite of the
    // refusal would show at the head of this list.
    QCOMPARE(recentScores(member).first()[u"ScoreID"_s].toString(), newestBefore);
}

void TestDevServer::registrationThenSignIn()
{
    // The "+" in the address would arrive as a space if it were not encoded, and the sign-in below
    // would then not find the account under it.
    const QString email = u"zoe.new+member@fairlink.example"_s;
    // Holds the characters that mean something in a query or a quoted text, and a non-ASCII
    // letter, to show that a password survives registration and sign-in unchanged.
    const QString password = u"p&ss w=rd+#%\"'é"_s;
    const Query registration{{u"flag"_s, ClientFlag},       {u"isMobile"_s, u"1"_s},
                             {u"firstname"_s, u"Zoë"_s},    {u"lastname"_s, u"O'Hara"_s},
                             {u"gender"_s, u"M"_s},         {u"zip"_s, u"K1A 0B1"_s},
                             {u"country"_s, u"CA"_s},       {u"emailAddress"_s, email},
                             {u"password"_s, password}};
    const Answer created = get(RegisterPath, registration);
    QCOMPARE(text(created.json[u"ReturnNumber"_s]), u"1"_s);

    const QJsonObject login = signIn(email, password);
    QCOMPARE(text(login[u"ReturnNumber"_s]), u"1"_s);
    // The account is found but the password differs in letter case, hence the code for a wrong
    // password and not the one for an unknown account.
    QCOMPARE(text(signIn(email, password.toUpper())[u"ReturnNumber"_s]), u"12124"_s);

    const QJsonArray details = list(DetailPath,
                                    {{u"isMobile"_s, u"1"_s},
                                     {u"userID"_s, text(login[u"IndividualID"_s])}},
                                    u"UserDetail"_s);
    QCOMPARE(details.size(), 1);
    const QJsonObject card = details.first().toObject();
    QCOMPARE(card[u"UserFirstName"_s].toString(), u"Zoë"_s);
    QCOMPARE(card[u"UserLastName"_s].toString(), u"O'Hara"_s);
    QCOMPARE(card[u"UserGender"_s].toString(), u"M"_s);
    // A new member has a card, but its handicap and revision date are empty texts. The app has to
    // cope with them, as HandicapForm and UsDateForm match neither.
    QCOMPARE(card[u"UserHandicapDisplay"_s].toString(), QString()); // no handicap yet
    QCOMPARE(card[u"UserHandicapRevisionDate"_s].toString(), QString());
    QVERIFY(recentScores(text(login[u"IndividualID"_s]).toLongLong()).isEmpty());

    // The same request sent once more is refused because the address is now taken; it must not
    // make a second account.
    const Answer again = get(RegisterPath, registration);
    QVERIFY(text(again.json[u"ReturnNumber"_s]) != u"1"_s);
    QVERIFY(!again.json[u"ReturnDescription"_s].toString().isEmpty());
}

void TestDevServer::registrationRefusals_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("no first name") << u"firstname"_s << QString();
    // Two spaces are not empty as text, so the server has to trim the name before it judges it.
    QTest::newRow("blank last name") << u"lastname"_s << u"  "_s;
    QTest::newRow("no postal code") << u"zip"_s << QString();
    QTest::newRow("no e-mail") << u"emailAddress"_s << QString();
    QTest::newRow("no password") << u"password"_s << QString();
    QTest::newRow("e-mail without @") << u"emailAddress"_s << u"not-an-address"_s;
    QTest::newRow("unknown country") << u"country"_s << u"FR"_s;
    QTest::newRow("wrong client flag") << u"flag"_s << u"1234"_s;
    QTest::newRow("e-mail already registered") << u"emailAddress"_s << DemoEmail;
    QTest::newRow("registered e-mail in capitals") << u"emailAddress"_s << DemoEmail.toUpper();
}

void TestDevServer::registrationRefusals()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Valid as it stands, so each row that spoils one value has a single reason to be refused. The
    // address is made from the row's name: "no first name" gives refused.no.first.name, which
    // keeps the rows from colliding with each other.
    Query registration{{u"flag"_s, ClientFlag},
                       {u"isMobile"_s, u"1"_s},
                       {u"firstname"_s, u"Refused"_s},
                       {u"lastname"_s, u"Member"_s},
                       {u"gender"_s, u"M"_s},
                       {u"zip"_s, u"46204"_s},
                       {u"country"_s, u"US"_s},
                       {u"emailAddress"_s,
                        u"refused.%1@fairlink.example"_s.arg(
                            QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'.'))},
                       {u"password"_s, u"refused-password"_s}};
    for (auto &item : registration) {
        if (item.first == key)
            item.second = value;
    }
    const Answer answer = get(RegisterPath, registration);
    QCOMPARE(answer.status, 200);
    QVERIFY(text(answer.json[u"ReturnNumber"_s]) != u"1"_s);
    QVERIFY(!answer.json[u"ReturnDescription"_s].toString().isEmpty());

    // Nothing was created or changed: these credentials do not sign in.
    const QString email = std::find_if(registration.begin(), registration.end(), [](const auto &i) {
                              return i.first == u"emailAddress"_s;
                          })->second;
    // Uses the address as the row left it. In the rows with an already registered address that is
    // the demo member's, so this also shows that the refused registration did not replace the
    // existing password.
    QVERIFY(text(signIn(email, u"refused-password"_s)[u"ReturnNumber"_s]) != u"1"_s);
}

void TestDevServer::golferSearch_data()
{
    QTest::addColumn<QString>("key"); // userID or keywords
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("region");
    QTest::addColumn<qint64>("golfer"); // 0: no result at all
    // False with a golfer named means that others may be listed, but not this one; with golfer 0
    // the whole list must be empty.
    QTest::addColumn<bool>("found");

    QTest::newRow("by number") << u"userID"_s << u"2104001"_s << QString() << QString()
                               << qint64(2104001) << true;
    // The number decides even when a name follows it in the same field.
    QTest::newRow("by number and a name") << u"userID"_s << u"2104001 Fairbanks"_s << QString()
                                          << u"IN"_s << qint64(2104001) << true;
    // The number is right, but the region still filters, so the golfer is not found.
    QTest::newRow("by number, other region") << u"userID"_s << u"2104001"_s << QString() << u"QC"_s
                                             << qint64(0) << false;
    QTest::newRow("by last name") << u"keywords"_s << u"Fairbanks"_s << u"142"_s << QString()
                                  << qint64(2104001) << true;
    QTest::newRow("by both names, any case and order") << u"keywords"_s << u"fairbanks DANIEL"_s
                                                       << u"142"_s << u"IN"_s << qint64(2104001)
                                                       << true;
    // The name search stays inside the group that is asked for. The next name row finds the same
    // golfer through group 311.
    QTest::newRow("name outside the group") << u"keywords"_s << u"Tremblay"_s << u"142"_s
                                            << QString() << qint64(2104002) << false;
    QTest::newRow("accented name in its group") << u"keywords"_s << u"Émilie Tremblay"_s
                                                << u"311"_s << u"QC"_s << qint64(2104002) << true;
    // The hint shown in the empty search field. Sent as a search, it must not match anybody.
    QTest::newRow("the placeholder") << u"keywords"_s << u"Search by Name or Handicap Number"_s
                                     << u"142"_s << QString() << qint64(0) << false;
}

void TestDevServer::golferSearch()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, group);
    QFETCH(QString, region);
    QFETCH(qint64, golfer);
    QFETCH(bool, found);
    // The two forms differ in more than the key: a search by number sends no group, while a search
    // by name needs one.
    const Query query = key == u"userID"_s
                            ? Query{{u"isMobile"_s, u"1"_s}, {u"userID"_s, value},
                                    {u"region"_s, region}}
                            : Query{{u"isMobile"_s, u"1"_s}, {u"clubManagementGroupID"_s, group},
                                    {u"keywords"_s, value}, {u"region"_s, region}};
    const QJsonArray results = list(GolferSearchPath, query, u"Results"_s);
    bool seen = false;
    for (const QJsonValue &row : results) {
        seen = seen || text(row[u"IndividualID"_s]).toLongLong() == golfer;
        QVERIFY(!row[u"UserProfileName"_s].toString().isEmpty());
        const QString revision = row[u"UserHandicapRevision"_s].toString();
        // A golfer without a handicap has no revision date, so an empty text is accepted as well.
        QVERIFY2(revision.isEmpty() || UsDateForm.match(revision).hasMatch(), qPrintable(revision));
        if (!region.isEmpty())
            QCOMPARE(row[u"UserState"_s].toString(), region);
    }
    // Without this case a row that expects nothing would pass on a list of strangers, because none
    // of them has the ID 0.
    if (golfer == 0)
        QVERIFY(results.isEmpty());
    else
        QCOMPARE(seen, found);
}

void TestDevServer::golferDetailsOfASearchResult()
{
    const QJsonArray results = list(GolferSearchPath,
                                    {{u"isMobile"_s, u"1"_s},
                                     {u"clubManagementGroupID"_s, u"142"_s},
                                     {u"keywords"_s, u"Smith"_s},
                                     {u"region"_s, QString()}},
                                    u"Results"_s);
    // Has to come first, as the next line takes the first row.
    QVERIFY(!results.isEmpty());
    const QJsonObject row = results.first().toObject();
    const QJsonArray details = list(DetailPath,
                                    {{u"isMobile"_s, u"1"_s},
                                     {u"userID"_s, text(row[u"IndividualID"_s])}},
                                    u"UserDetail"_s);
    QCOMPARE(details.size(), 1);
    QCOMPARE(details[0][u"UserProfileName"_s].toString(), row[u"UserProfileName"_s].toString());
    QCOMPARE(details[0][u"UserHandicapClubName"_s].toString(),
             row[u"UserHandicapClubName"_s].toString());
    QCOMPARE(details[0][u"UserHandicapDisplay"_s].toString(),
             row[u"UserHandicapDisplay"_s].toString());
    // The same date has two names: UserHandicapRevision in a search row and
    // UserHandicapRevisionDate in the details.
    QCOMPARE(details[0][u"UserHandicapRevisionDate"_s].toString(),
             row[u"UserHandicapRevision"_s].toString());
}

void TestDevServer::faultModes_data()
{
    QTest::addColumn<QString>("mode");
    // Milliseconds before the fault takes effect. The empty text is sent as an empty parameter and
    // means no wait.
    QTest::addColumn<QString>("ms");
    QTest::addColumn<QString>("expect");
    QTest::newRow("fail") << u"fail"_s << QString() << u"500"_s;
    QTest::newRow("fail after a wait") << u"fail"_s << u"100"_s << u"500"_s;
    QTest::newRow("drop") << u"drop"_s << QString() << u"dropped"_s;
    QTest::newRow("drop after a wait") << u"drop"_s << u"100"_s << u"dropped"_s;
    QTest::newRow("garbage") << u"garbage"_s << QString() << u"garbage"_s;
    QTest::newRow("html") << u"html"_s << QString() << u"html"_s;
    QTest::newRow("empty") << u"empty"_s << QString() << u"empty"_s;
    // A delay only postpones the answer, so the normal content is expected after it.
    QTest::newRow("delay") << u"delay"_s << u"200"_s << u"normal"_s;
}

void TestDevServer::faultModes()
{
    QFETCH(QString, mode);
    QFETCH(QString, ms);
    QFETCH(QString, expect);
    const Answer set = get(u"/__devserver/fault"_s,
                           {{u"path"_s, ResourcePath}, {u"mode"_s, mode}, {u"ms"_s, ms}});
    QCOMPARE(set.status, 200);
    // The control answers with the faults now in force. Exactly one also shows that the fault of
    // the row before was cleared by cleanup().
    QCOMPARE(set.json[u"Faults"_s].toArray().size(), 1);

    const Answer answer = get(ResourcePath);
    if (expect == u"500"_s) {
        QCOMPARE(answer.status, 500);
        QVERIFY(answer.error != QNetworkReply::NoError);
    } else if (expect == u"dropped"_s) {
        // The connection closed before any HTTP answer, so there is an error but no status.
        QCOMPARE(answer.status, 0);
        QVERIFY(answer.error != QNetworkReply::NoError);
    } else if (expect == u"garbage"_s) {
        QCOMPARE(answer.status, 200);
        QVERIFY(!answer.body.isEmpty());
        // isNull() means that no document could be parsed at all, although the body is not empty
        // and the status says success.
        QVERIFY(QJsonDocument::fromJson(answer.body).isNull());
    } else if (expect == u"html"_s) {
        QCOMPARE(answer.status, 200);
        // A success status with a web page in place of JSON, so only the type or the body can tell
        // the app that something is wrong.
        QVERIFY(answer.contentType.startsWith("text/html"));
        QVERIFY(answer.body.contains("<html"));
        QVERIFY(!answer.isJson);
    } else if (expect == u"empty"_s) {
        QCOMPARE(answer.status, 200);
        // The body is a valid but empty object: the app parses it without an error and then finds
        // none of the members it expects.
        QVERIFY(answer.isJson);
        QVERIFY(answer.json.isEmpty());
    } else {
        QCOMPARE(answer.status, 200);
        QVERIFY(!answer.json[u"Results"_s].toArray().isEmpty());
    }

    // Only the path told so misbehaves.
    QCOMPARE(text(signIn(DemoEmail)[u"ReturnNumber"_s]), u"1"_s);
}

void TestDevServer::faultOnEveryEndpoint()
{
    QCOMPARE(get(u"/__devserver/fault"_s, {{u"path"_s, u"*"_s}, {u"mode"_s, u"fail"_s}}).status,
             200);
    // Sent without any parameters: the fault comes before the endpoint looks at its query, so the
    // missing ones do not matter.
    QCOMPARE(get(LoginPath).status, 500);
    QCOMPARE(get(CourseSearchPath, {{u"isMobile"_s, u"1"_s}, {u"userID"_s, u"2104001"_s}}).status,
             500);
    QCOMPARE(get(u"/__devserver/echo"_s).status, 200); // the control is never faulted

    // A fault set on one path wins over the one for every path.
    QCOMPARE(get(u"/__devserver/fault"_s, {{u"path"_s, ResourcePath}, {u"mode"_s, u"empty"_s}})
                 .status,
             200);
    // Status 200 here, against 500 for the others, tells the two faults apart.
    const Answer resource = get(ResourcePath);
    QCOMPARE(resource.status, 200);
    QVERIFY(resource.isJson && resource.json.isEmpty());

    QCOMPARE(get(u"/__devserver/reset"_s).json[u"Faults"_s].toArray().size(), 0);
    QCOMPARE(text(signIn(DemoEmail)[u"ReturnNumber"_s]), u"1"_s);
}

void TestDevServer::delayedAnswerDoesNotHoldUpOthers()
{
    // Long enough that only a server that waits in line could get this wrong;
    // the delayed answer itself is checked by faultModes.
    QCOMPARE(get(u"/__devserver/fault"_s,
                 {{u"path"_s, ResourcePath}, {u"mode"_s, u"delay"_s}, {u"ms"_s, u"30000"_s}})
                 .status,
             200);
    // send() does not wait. The request goes out while the event loop runs inside the next get(),
    // so both are on their way together.
    QNetworkReply *late = send(m_base + ResourcePath);
    const Answer other = get(DetailPath, {{u"isMobile"_s, u"1"_s},
                                          {u"userID"_s, QString::number(m_demoId)}});
    QCOMPARE(other.status, 200);
    QCOMPARE(other.json[u"UserDetail"_s].toArray().size(), 1);
    // If the server had answered this one first, the reply would be finished by now. The delay of
    // 30 s leaves a wide margin.
    QVERIFY(!late->isFinished());

    // This reply never goes through finish(), so it is ended and deleted here; otherwise it would
    // linger until its 15 s transfer time-out.
    late->abort();
    late->deleteLater();
}

void TestDevServer::controlRefusesBadInput_data()
{
    // Kept as a ready query text, because the rows leave out or spoil whole parameters.
    QTest::addColumn<QString>("query");
    const QString path = u"path="_s + ResourcePath;
    QTest::newRow("unknown mode") << path + u"&mode=explode"_s;
    QTest::newRow("not an endpoint") << u"path=/nothing.asp&mode=fail"_s;
    QTest::newRow("no path") << u"mode=fail"_s;
    // The time is optional for a failure but required for a delay, which would mean nothing
    // without it.
    QTest::newRow("delay without a time") << path + u"&mode=delay"_s;
    QTest::newRow("time not a number") << path + u"&mode=fail&ms=soon"_s;
    QTest::newRow("negative time") << path + u"&mode=delay&ms=-5"_s;
}

void TestDevServer::controlRefusesBadInput()
{
    QFETCH(QString, query);
    const Answer answer = getRaw(u"/__devserver/fault?"_s + query);
    QCOMPARE(answer.status, 400);
    QVERIFY(!answer.json[u"Error"_s].toString().isEmpty());
    // The refused request must not have set a fault in part: the endpoint still answers with its
    // normal list.
    QVERIFY(!get(ResourcePath).json[u"Results"_s].toArray().isEmpty());
}

void TestDevServer::commandLineFaultsAndClientFlag()
{
    ServerProcess server;
    // A fault on the command line reads path=mode, with an optional wait in milliseconds after a
    // colon: fail:50 fails after 50 ms. The option can be given more than once.
    QVERIFY(server.start({u"--fault"_s, ResourcePath + u"=empty"_s, u"--fault"_s,
                          DetailPath + u"=fail:50"_s, u"--client-flag"_s, u"9876"_s}));
    const Answer resource = get(ResourcePath, {}, server.base());
    QVERIFY(resource.isJson && resource.json.isEmpty());
    QCOMPARE(get(DetailPath, {{u"isMobile"_s, u"1"_s}, {u"userID"_s, u"2104001"_s}}, server.base())
                 .status,
             500);
    // The option replaces the built-in flag and does not add a second one, so the usual flag is
    // refused by this server.
    QVERIFY(text(signIn(DemoEmail, DemoPassword, ClientFlag, server.base())[u"ReturnNumber"_s])
            != u"1"_s);
    QCOMPARE(text(signIn(DemoEmail, DemoPassword, u"9876"_s, server.base())[u"ReturnNumber"_s]),
             u"1"_s);
}

void TestDevServer::logNamesPathsButNoSecrets()
{
    ServerProcess server;
    // Started without --quiet, because the request log on standard error is what this test reads.
    QVERIFY(server.start({}, false));
    const QJsonObject login = signIn(DemoEmail, DemoPassword, ClientFlag, server.base());
    const QString token = login[u"AuthToken"_s].toString();
    // A check with an empty token would be pointless: the log would "contain" the empty text in
    // any case.
    QVERIFY(!token.isEmpty());
    get(ScoresPath, {{u"userID"_s, u"2104001"_s}, {u"authToken"_s, token}}, server.base());
    const QByteArray log = server.stop();
    QVERIFY(log.contains(LoginPath.toLatin1()));
    QVERIFY(log.contains(ScoresPath.toLatin1()));
    QVERIFY(!log.contains(DemoPassword.toLatin1()));
    QVERIFY(!log.contains(token.toLatin1()));
    // Looks only for the start of the address, so an entry with just the domain hidden would fail
    // as well.
    QVERIFY(!log.contains("demo@"));
}

// A test from outside reads what reached the server, in order, without the
// secrets.
void TestDevServer::queryLogKeepsOrderAndMasksSecrets()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString logFile = directory.filePath(u"queries.log"_s);
    ServerProcess server;
    QVERIFY(server.start({u"--log-queries"_s, logFile}));
    const QJsonObject login = signIn(DemoEmail, DemoPassword, ClientFlag, server.base());
    const QString token = login[u"AuthToken"_s].toString();
    QVERIFY(!token.isEmpty());
    // Signs that need escaping in a query, in JSON or in both, with accented letters and a symbol
    // beyond the basic Unicode plane's common letters, to show that the log keeps a value exactly.
    const QString awkward = u"O'Neil & Sons + \"Pine\" = #1 été ⛳"_s;
    get(u"/golfers/includes/fetch_user_search.asp"_s,
        {{u"isMobile"_s, u"1"_s}, {u"clubManagementGroupID"_s, u"142"_s},
         {u"keywords"_s, awkward}, {u"region"_s, u""_s}},
        server.base());
    get(ScoresPath, {{u"userID"_s, u"2104001"_s}, {u"authToken"_s, token}}, server.base());
    // The file is read only after the server has ended, so that nothing still waits to be written.
    server.stop();

    QFile file(logFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Neither group nor others may read the file: it holds addresses and search terms in clear,
    // even though passwords and tokens are masked.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // One JSON object per line and one line per request: the sign-in, the golfer search and the
    // score list, in the order sent.
    QCOMPARE(lines.size(), 3);
    // Builds a list of pairs and not a map, since the order of the parameters is part of what is
    // compared.
    auto queryOf = [&](int line) {
        QList<QPair<QString, QString>> items;
        for (const QJsonValue &item : QJsonDocument::fromJson(lines[line])[u"Query"_s].toArray())
            items.append({item[u"Key"_s].toString(), item[u"Value"_s].toString()});
        return items;
    };
    using Items = QList<QPair<QString, QString>>;
    QCOMPARE(QJsonDocument::fromJson(lines[0])[u"Path"_s].toString(), LoginPath);
    // Only the password is masked. The client flag and the e-mail address stay readable, so a test
    // from outside can check what was sent.
    QCOMPARE(queryOf(0), (Items{{u"flag"_s, ClientFlag},
                                {u"isMobile"_s, u"1"_s},
                                {u"emailAddress"_s, DemoEmail},
                                {u"password"_s, u"***"_s},
                                {u"clubManagementGroupID"_s, u"142"_s}}));
    QCOMPARE(queryOf(1), (Items{{u"isMobile"_s, u"1"_s},
                                {u"clubManagementGroupID"_s, u"142"_s},
                                {u"keywords"_s, awkward},
                                {u"region"_s, u""_s}}));
    QCOMPARE(queryOf(2), (Items{{u"userID"_s, u"2104001"_s}, {u"authToken"_s, u"***"_s}}));
    // The checks above look at known places; this one looks for the secrets anywhere in the file.
    const QByteArray whole = lines.join('\n');
    QVERIFY(!whole.contains(DemoPassword.toUtf8()));
    QVERIFY(!whole.contains(token.toUtf8()));
}

// A long result list, for seeing one in the app: the searches answer as many
// rows as the option says, 100 without it.
void TestDevServer::searchLimitCapsTheLists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Query>("query");
    QTest::newRow("courses by keyword")
        << CourseSearchPath
        << Query{{u"isMobile"_s, u"1"_s}, {u"keywords"_s, u"golf"_s}, {u"clubManagementGroupID"_s, u""_s}};
    QTest::newRow("golfers by name")
        << GolferSearchPath
        << Query{{u"isMobile"_s, u"1"_s}, {u"clubManagementGroupID"_s, u""_s}, {u"keywords"_s, u"e"_s},
                 {u"region"_s, u"ALL"_s}};
}

void TestDevServer::searchLimitCapsTheLists()
{
    QFETCH(QString, path);
    QFETCH(Query, query);
    const int standard = list(path, query, u"Results"_s).size();
    // The ordinary answer must have more than 3 rows, or the limit of 3 below would cut nothing
    // and prove nothing.
    QVERIFY2(standard > 3, qPrintable(QString::number(standard)));
    QVERIFY(standard <= 100);
    ServerProcess limited;
    QVERIFY(limited.start({u"--search-limit"_s, u"3"_s}));
    QCOMPARE(get(path, query, limited.base()).json[u"Results"_s].toArray().size(), 3);
    ServerProcess generous;
    QVERIFY(generous.start({u"--search-limit"_s, u"1000"_s}));
    // A limit above the number of matches must not lose rows. At least as many as before are
    // expected, and more if the standard limit of 100 had cut the list.
    QVERIFY(get(path, query, generous.base()).json[u"Results"_s].toArray().size() >= standard);
}

// A large association: more courses and golfers than the demo one has, the
// searches answering all of them, and the demo association inside it as it is.
void TestDevServer::largeAssociationKeepsTheDemoOne()
{
    const Query courses{{u"isMobile"_s, u"1"_s}, {u"keywords"_s, u"golf"_s}, {u"clubManagementGroupID"_s, u""_s}};
    const Query golfers{{u"isMobile"_s, u"1"_s}, {u"clubManagementGroupID"_s, u""_s}, {u"keywords"_s, u"e"_s},
                        {u"region"_s, u"ALL"_s}};
    const Query demoFavourites{{u"isMobile"_s, u"1"_s}, {u"userID"_s, QString::number(m_demoId)}};
    ServerProcess large;
    QVERIFY(large.start({u"--large-association"_s, u"450"_s}));

    const QJsonArray demoCourses = get(CourseSearchPath, courses).json[u"Results"_s].toArray();
    const QJsonArray largeCourses = get(CourseSearchPath, courses, large.base()).json[u"Results"_s].toArray();
    // The demo association already reaches the limit, so the larger count below shows two things:
    // more courses, and a limit that the option raises without --search-limit.
    QCOMPARE(demoCourses.size(), 100); // the standard search limit
    QVERIFY2(largeCourses.size() > 300, qPrintable(QString::number(largeCourses.size())));
    const QJsonArray largeGolfers = get(GolferSearchPath, golfers, large.base()).json[u"Results"_s].toArray();
    QVERIFY2(largeGolfers.size() > 320, qPrintable(QString::number(largeGolfers.size())));
    QSet<QString> ids;
    for (const QJsonValue &golfer : largeGolfers)
        ids.insert(text(golfer[u"IndividualID"_s]));
    // A set drops repeated IDs, so equal sizes mean that no golfer is listed twice and no two
    // share an ID.
    QCOMPARE(ids.size(), largeGolfers.size());

    QCOMPARE(text(signIn(DemoEmail, DemoPassword, ClientFlag, large.base())[u"IndividualID"_s]).toLongLong(),
             m_demoId);
    // The complete answers of both servers are compared, so a changed course, mark or order among
    // the demo member's courses would show.
    QCOMPARE(get(CourseSearchPath, demoFavourites, large.base()).json, get(CourseSearchPath, demoFavourites).json);
}

// An account or a round made while its answer is lost: the request is
// recorded, the connection closes empty, and the work is there afterwards.
void TestDevServer::lostAnswerStillDoesTheWork_data()
{
    QTest::addColumn<bool>("scorePost");
    QTest::newRow("registration") << false;
    QTest::newRow("score post") << true;
}

void TestDevServer::lostAnswerStillDoesTheWork()
{
    // This local name hides the member function scorePost(), which is why the call further down is
    // written with this->.
    QFETCH(bool, scorePost);
    const QString path = scorePost ? PostPath : RegisterPath;
    QCOMPARE(get(u"/__devserver/fault"_s, {{u"path"_s, path}, {u"mode"_s, u"lost"_s}}).status, 200);

    if (!scorePost) {
        const QString email = u"lost.answer@fairlink.example"_s;
        const Answer answer = get(RegisterPath,
                                  {{u"flag"_s, ClientFlag},     {u"isMobile"_s, u"1"_s},
                                   {u"firstname"_s, u"Lost"_s}, {u"lastname"_s, u"Answer"_s},
                                   {u"gender"_s, u"M"_s},       {u"zip"_s, u"46204"_s},
                                   {u"country"_s, u"US"_s},     {u"emailAddress"_s, email},
                                   {u"password"_s, u"lost-answer"_s}});
        QCOMPARE(answer.status, 0);
        QVERIFY(answer.error != QNetworkReply::NoError);
        // Only the registration path has the fault, so the sign-in answers normally and shows that
        // the account was made.
        QCOMPARE(text(signIn(email, u"lost-answer"_s)[u"ReturnNumber"_s]), u"1"_s);
        return;
    }
    const QJsonObject login = signIn(YourNumberEmail);
    const qint64 member = text(login[u"IndividualID"_s]).toLongLong();
    const QJsonObject course = homeCourse();
    const QJsonObject tee = teesOf(text(course[u"CourseID"_s]), u"1"_s).first().toObject();
    // All listed IDs are kept, not just the newest, so an older round that moved to the top could
    // not pass for the new one.
    const QStringList before = [&] {
        QStringList ids;
        for (const QJsonValue &score : recentScores(member))
            ids << score[u"ScoreID"_s].toString();
        return ids;
    }();
    const Answer answer = get(PostPath, this->scorePost(login[u"AuthToken"_s].toString(), u"4"_s,
                                                        false, course, tee));
    // Status 0 with an error is all the app sees here, the same as for a dropped request; whether
    // the work was done can only be found out by asking again.
    QCOMPARE(answer.status, 0);
    QVERIFY(answer.error != QNetworkReply::NoError);
    const QString newest = recentScores(member).first()[u"ScoreID"_s].toString();
    QVERIFY2(!before.contains(newest), "the round was not recorded");
}

// The one-score form with an empty id asks for no score, not for the list.
void TestDevServer::emptyScoreIdNamesNoScore()
{
    // Shows first that this golfer has scores, so the empty list below comes from the empty
    // scoreID and not from a golfer without rounds.
    QVERIFY(!list(ScoresPath, {{u"userID"_s, u"2104001"_s}}, u"Scores"_s).isEmpty());
    QVERIFY(list(ScoresPath, {{u"userID"_s, u"2104001"_s}, {u"scoreID"_s, u""_s}}, u"Scores"_s)
                .isEmpty());
}

void TestDevServer::databaseFileOutlivesTheServer()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Both servers get the same arguments, so the second one opens the file that the first one
    // filled.
    const QStringList arguments{u"--db"_s, directory.filePath(u"association.db"_s)};
    const QString email = u"kept@fairlink.example"_s;
    const QString password = u"kept-password"_s;
    const Query registration{{u"flag"_s, ClientFlag},    {u"isMobile"_s, u"1"_s},
                             {u"firstname"_s, u"Kept"_s}, {u"lastname"_s, u"Member"_s},
                             {u"gender"_s, u"F"_s},       {u"zip"_s, u"46204"_s},
                             {u"country"_s, u"US"_s},     {u"emailAddress"_s, email},
                             {u"password"_s, password}};
    QString token;
    {
        // The inner block ends the first server before the second starts, so the two never use the
        // database file at the same time.
        ServerProcess first;
        QVERIFY(first.start(arguments));
        QCOMPARE(text(get(RegisterPath, registration, first.base()).json[u"ReturnNumber"_s]),
                 u"1"_s);
        token = signIn(DemoEmail, DemoPassword, ClientFlag, first.base())[u"AuthToken"_s]
                    .toString();
    }
    ServerProcess second;
    QVERIFY(second.start(arguments));
    QCOMPARE(text(signIn(email, password, ClientFlag, second.base())[u"ReturnNumber"_s]), u"1"_s);
    // The demo account has to work after the second start too, when the file already exists.
    QCOMPARE(text(signIn(DemoEmail, DemoPassword, ClientFlag, second.base())[u"ReturnNumber"_s]),
             u"1"_s);

    // Tokens live as long as the server that handed them out.
    const QJsonObject course = homeCourse();
    const QJsonObject tee = teesOf(text(course[u"CourseID"_s]), u"1"_s).first().toObject();
    const Answer post = get(PostPath, scorePost(token, u"4"_s, false, course, tee), second.base());
    // 13002 is the code for a token the server does not know. The rest of the post has the form
    // that is accepted elsewhere, so the old token is what it is refused for.
    QCOMPARE(number(post.json[u"ReturnNumber"_s]), 13002);
}

void TestDevServer::badOptionStopsTheServer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("fault on no endpoint") << QStringList{u"--fault"_s, u"/nothing.asp=fail"_s};
    QTest::newRow("unknown fault mode") << QStringList{u"--fault"_s, ResourcePath + u"=explode"_s};
    // A path without "=mode" is incomplete; the server must not choose a mode by itself.
    QTest::newRow("fault without a mode") << QStringList{u"--fault"_s, ResourcePath};
    QTest::newRow("client flag of two digits") << QStringList{u"--client-flag"_s, u"12"_s};
    QTest::newRow("port out of range") << QStringList{u"--port"_s, u"70000"_s};
    QTest::newRow("search limit of 0") << QStringList{u"--search-limit"_s, u"0"_s};
    QTest::newRow("search limit not a number") << QStringList{u"--search-limit"_s, u"many"_s};
    QTest::newRow("large association of 0") << QStringList{u"--large-association"_s, u"0"_s};
    // One more than 100000, to test the upper limit just beyond its edge.
    QTest::newRow("large association too large") << QStringList{u"--large-association"_s, u"100001"_s};
    QTest::newRow("query log in no folder")
        << QStringList{u"--log-queries"_s, u"/nonexistent/folder/queries.log"_s};
}

void TestDevServer::badOptionStopsTheServer()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    // Started directly and not through ServerProcess, whose start() waits for an address that must
    // not come here.
    process.start(QStringLiteral(DEVSERVER_BINARY), QStringList{u"--quiet"_s} + arguments);
    // A server that accepted the bad option would keep running, and the wait would fail after 10
    // s.
    QVERIFY(process.waitForFinished(10000));
    // Told apart from a crash, which would also end the process but is no orderly refusal.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY(process.exitCode() != 0);
    QVERIFY(process.readAllStandardOutput().isEmpty()); // no address: nothing listens
    // The reason is given on standard error in spite of --quiet, so a mistyped option can be
    // found.
    QVERIFY(!process.readAllStandardError().isEmpty());
}

// Runs without a GUI application: the event loop of a core application is enough for the network
// requests and the processes, so no display is needed.
QTEST_GUILESS_MAIN(TestDevServer)
#include "tst_devserver.moc"
