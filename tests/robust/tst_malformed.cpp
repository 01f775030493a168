// Every handler of a server answer fed one table of broken answers over real
// HTTP: unreadable bodies, bad statuses, a closed connection, an answer that
// drips in, and the handler's own sound answer with every member made odd.
// Whatever comes, the app does not crash, the waiting callback runs once, the
// busy indicator goes off, the database stays whole and the saved login stays.
#include "components/DAO.h"
#include "components/Individual.h"
#include "components/common/Records.h"
#include "views/Default.h"
#include "views/golfcourses/CourseDetails.h"
#include "views/golfcourses/CourseMain.h"
#include "views/golfers/GolferMain.h"
#include "views/golfers/GolferRevision.h"
#include "views/scores/ScoreDetails.h"
#include "views/scores/ScoringHistory.h"
#include "views/scores/postascore_3.h"
#include "views/scores/postascore_hbh.h"
#include "views/scores/postascore_quick.h"
#include "views/xtra/Login.h"
#include "views/xtra/Register.h"
#include "DbFile.h"
#include "ScreenFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>

namespace {

// Each path is compared with Handler::path when everyHandler scripts the server, so it has to
// match the path the app asks for exactly. A wrong one shows up as the first wait running out,
// because requestsTo finds nothing.
const QString kPostPath = QStringLiteral("/golf-handicap/includes/update_score.asp");
const QString kScoresPath = QStringLiteral("/golfers/includes/fetch_user_scores.asp");
const QString kDetailPath = QStringLiteral("/golf-course/includes/fetch_course_detail.asp");
const QString kTeesPath = QStringLiteral("/golf-course/includes/fetch_course_tees.asp");
const QString kScorecardPath = QStringLiteral("/golf-course/includes/fetch_course_scorecard.asp");
const QString kHolesPath = QStringLiteral("/golf-handicap/includes/fetch_score_hbh.asp");
const QString kRevisionsPath = QStringLiteral("/golfers/includes/fetch_user_revision.asp");

// What one handler under test left to look at.
struct Started {
    Screen *screen = nullptr; // whose busy indicator must go off; none for the session alone
};

// One row of the handler table. The test data refers to a row by its index in handlers(), and
// everyHandler reads the path, flags and start function back from there.
struct Handler {
    const char *name;
    // Not unique: "one score" and "score list" share kScoresPath, for example. everyHandler
    // therefore compares paths, not rows, when it picks which other answers to script.
    QString path;
    QByteArray sound; // an answer the handler takes; the odd answers are made from it
    // Set for requests that must not be repeated: the test then demands exactly one request, where
    // other handlers may send more.
    bool createsSomething = false;
    bool alertsWhenUnreadable = true; // an unreadable answer opens an alert
    // Sets up what the handler needs and sends its request; the callback
    // counter goes up each time the handler's caller is called back.
    std::function<Started(ScreenFixture &, int &callbacks)> start;
};

QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The ScoreID is the same 9001 that the scripted score post returns as ReturnID, so the "one
// score" handler gets back the score it has just posted. Slope is a number and the other members
// are text, so both forms are part of a sound answer.
const QByteArray kScore = compact(QJsonObject{{"Scores", QJsonArray{QJsonObject{
    {"ScoreID", "9001"}, {"ScoreGrossScore", "87"}, {"ScoreESCScore", "86"},
    {"ScoreCourseName", "Cedar Ridge - North"}, {"ScoreTeeBoxName", "Blue"},
    {"ScorePlayDate", "12/20/2026"}, {"ScoreSlope", 131}, {"ScoreRating", "71.8"},
    {"ScoreDifferential", "12.1"}, {"ScorePlayType", "Home"}, {"ScoreIsHoleByHole", "False"},
    {"ScoreHolesPlayed", "18"}}}}});

// An 18-hole scorecard, and the holes of a round played on it.
QByteArray scorecard()
{
    QJsonArray list;
    // HoleHandicap runs with the hole number, so each value from 1 to 18 is used once, as on a
    // real card.
    for (int n = 1; n <= 18; ++n)
        list.append(QJsonObject{{"HoleNumber", QString::number(n)}, {"HolePar", "4"},
                                {"HoleYardage", "380"}, {"HoleHandicap", QString::number(n)}});
    return compact(QJsonObject{{"Holes", list}});
}

QByteArray playedHoles()
{
    QJsonArray list;
    for (int n = 1; n <= 18; ++n)
        list.append(QJsonObject{{"HoleNumber", QString::number(n)}, {"Par", "4"}, {"Gross", "5"},
                                {"Putts", "2"}, {"FirOpp", "1"}, {"Fir", "1"}, {"FirMiss", "0"}});
    return compact(QJsonObject{{"ScoreHBH", list}});
}

// Post type "1" is named "Hole By Hole" and any other id "Quick Post". The scorecard handler
// passes "1" and quickPost passes "2", so id and name agree for both.
PostScoreContext postContext(const QString &postTypeID)
{
    PostScoreContext c;
    c.CourseID = QStringLiteral("3101");
    c.CourseName = QStringLiteral("Cedar Ridge - North");
    c.PostTypeID = postTypeID;
    c.PostTypeName = postTypeID == QLatin1String("1") ? QStringLiteral("Hole By Hole") : QStringLiteral("Quick Post");
    c.HoleTypeID = QStringLiteral("4");
    c.HoleTypeName = QStringLiteral("18 Holes");
    c.TeeID = QStringLiteral("5512");
    c.TeeName = QStringLiteral("Blue");
    return c;
}

// Starts the app and opens one screen on top. Opening the screen may already send its request, so
// the answers have to be scripted before this is called; everyHandler does that before it runs
// start. The screen returned is whichever is on top after the push.
Started push(ScreenFixture &fx, const QString &name, const QVariant &record)
{
    fx.skipFirstDisplay();
    fx.app().start();
    fx.stack()->push(name, record);
    return {fx.stack()->current()};
}

// A quick post of 87 by a member signed in earlier in this run.
Started quickPost(ScreenFixture &fx)
{
    // The token goes into the database before push starts the app, so the app finds it there from
    // the beginning.
    DAO().upd_AuthToken(ScreenFixture::MemberID, QStringLiteral("tok stored"));
    Started s = push(fx, QStringLiteral("postascore_quick"), postContext(QStringLiteral("2")).toVariant());
    auto *form = qobject_cast<postascore_quick *>(s.screen);
    Q_ASSERT(form);
    // Counted back from today, so the date played lies in the past on whatever day the test runs.
    form->setDatePlayed(QDate::currentDate().addDays(-3));
    // Focus in, text, focus out is the order a member's typing would give, so whatever the field
    // does on a change of focus happens here too.
    form->GrossScore()->focusIn();
    form->GrossScore()->setText(QStringLiteral("87"));
    form->GrossScore()->focusOut();
    form->Step5();
    return s;
}

// A member session with no screen of its own, for the two handlers that are judged by their
// callback. Both start the app first and only then ask for the session.
Individual *session(ScreenFixture &fx)
{
    auto *member = new Individual(fx.app().server(), fx.stack());
    member->fetchAuthUser();
    return member;
}

const QList<Handler> &handlers()
{
    // Built on first use, after main has started, so the ScreenFixture constants copied into it
    // are initialised by then. In each row the two flags are createsSomething and
    // alertsWhenUnreadable, in that order.
    static const QList<Handler> list = {
        {"sign-in", ScreenFixture::SignInPath, ScreenFixture::signedIn(), false, true,
         [](ScreenFixture &fx, int &) {
             Started s = push(fx, QStringLiteral("Login"), {});
             qobject_cast<Login *>(s.screen)->SubmitLogin(ScreenFixture::MemberUser, ScreenFixture::MemberPassword);
             return s;
         }},
        {"member details", ScreenFixture::DetailsPath, ScreenFixture::details(), false, false,
         [](ScreenFixture &fx, int &callbacks) {
             // Returning an empty Started makes everyHandler count callbacks instead of watching a
             // busy indicator. The counter is taken by reference and lives in everyHandler, so a
             // second call that comes late is still seen.
             fx.app().start();
             session(fx)->UpdateIndividual(ScreenFixture::MemberID, [&callbacks] { ++callbacks; });
             return Started{};
         }},
        {"member's courses", ScreenFixture::CoursesPath,
         R"({"Results":[{"CourseID":"3101","CourseName":"Cedar Ridge - North","IsMyHomeCourse":"True"}]})", false,
         false,
         [](ScreenFixture &fx, int &callbacks) {
             fx.app().start();
             session(fx)->UpdateCourses(ScreenFixture::MemberID, [&callbacks] { ++callbacks; });
             return Started{};
         }},
        {"translations", ScreenFixture::ResourceStringsPath, R"({"Results":[{"English":"Post","French":"Publier"}]})",
         false, false,
         [](ScreenFixture &fx, int &) {
             // No screen is pushed here: starting the app with the language setting on has to
             // fetch the translations by itself. The setting must therefore be stored before
             // start(), and the first display is not skipped as it is in push().
             fx.setSetting(QStringLiteral("IsLanguageOn"), QStringLiteral("1"));
             fx.app().start();
             return Started{fx.stack()->current()};
         }},
        {"registration", ScreenFixture::RegisterPath, R"({"ReturnNumber":1,"ReturnDescription":"Account created."})",
         true, true,
         [](ScreenFixture &fx, int &) {
             fx.setSetting(QStringLiteral("IsAssociationApp"), QStringLiteral("0"));
             Started s = push(fx, QStringLiteral("Register"), {});
             auto *screen = qobject_cast<Register *>(s.screen);
             screen->i_FirstName()->setText(QStringLiteral("Ann"));
             screen->i_LastName()->setText(QStringLiteral("Lee"));
             screen->i_Zip()->setText(QStringLiteral("12345"));
             screen->i_Email()->setText(ScreenFixture::MemberUser);
             screen->i_Password()->focusIn();
             screen->i_Password()->setText(ScreenFixture::MemberPassword);
             // Sends the registration. The row has createsSomething set, so even a dropped
             // connection must leave exactly one request behind.
             screen->CreateAccount();
             return s;
         }},
        {"course details", kDetailPath,
         R"({"FacilityDetail":[{"FacilityID":2104,"FacilityName":"Cedar Ridge Golf Club","FacilityCity":"Aspen Falls",)"
         R"("FacilityPhone":"(555) 010-4477"}],"Courses":[{"CourseID":3101,"CourseName":"Cedar Ridge - North"}]})",
         false, true,
         [](ScreenFixture &fx, int &) {
             // The course and facility ids are the ones in the sound answer above, 3101 and 2104,
             // so that answer belongs to the course the screen was opened for.
             return push(fx, QStringLiteral("CourseDetails"),
                         CourseDetailsRecord{QStringLiteral("3101"), QStringLiteral("2104"), QStringLiteral("1")}
                             .toVariant());
         }},
        {"tees", kTeesPath,
         R"({"Tees":[{"TeeBoxScoreCardID":501,"ColorName":"Blue","Par":72,"Slope":131,"Rating":"72.4",)"
         R"("Front9Par":36,"Front9Slope":129,"Front9Rating":"36.0","Back9Par":"36","Back9Slope":133,"Back9Rating":36.4}]})",
         false, true,
         [](ScreenFixture &fx, int &) {
             // The sound answer for this screen mixes text and numbers on purpose of coverage:
             // Front9Par is 36 but Back9Par is "36", and Rating is "72.4" while Back9Rating is
             // 36.4. Both forms must be readable before the members are made odd.
             return push(fx, QStringLiteral("postascore_3"),
                         QVariantMap{{"CourseID", "20037"}, {"CourseName", "Baker's Run"}, {"GenderTypeID", "1"},
                                     {"HoleTypeID", "4"}, {"HoleTypeName", "18 Holes"}, {"PostTypeID", "2"},
                                     {"PostTypeName", "Quick Post"}});
         }},
        {"scorecard", kScorecardPath, scorecard(), false, true,
         [](ScreenFixture &fx, int &) {
             DAO().upd_AuthToken(ScreenFixture::MemberID, QStringLiteral("tok stored"));
             return push(fx, QStringLiteral("postascore_hbh"), postContext(QStringLiteral("1")).toVariant());
         }},
        {"score post", kPostPath, R"({"ReturnNumber":1,"ReturnID":9001,"ReturnDescription":"The score was posted."})",
         true, true, [](ScreenFixture &fx, int &) { return quickPost(fx); }},
        {"one score", kScoresPath, kScore, false, true,
         [](ScreenFixture &fx, int &) {
             // The post has to succeed here, because the answer under test belongs to the fetch of
             // the new score that follows it. everyHandler scripts only kScoresPath with the
             // broken answer, and this line settles what the post gets.
             fx.server().script(kPostPath, TestServer::reply(R"({"ReturnNumber":1,"ReturnID":9001})"));
             return quickPost(fx);
         }},
        {"score list", kScoresPath, kScore, false, true,
         [](ScreenFixture &fx, int &) {
             return push(fx, QStringLiteral("ScoringHistory"), QVariantMap{{"IndividualID", ScreenFixture::MemberID}});
         }},
        {"hole-by-hole", kHolesPath, playedHoles(), false, true,
         [](ScreenFixture &fx, int &) {
             // The braces give the fields not set below their default values.
             ScoreSummary s{};
             s.ScoreID = QStringLiteral("90017");
             s.ScoreGrossScore = QStringLiteral("87");
             s.ScoreCourseName = QStringLiteral("Cedar Ridge - North");
             s.ScorePlayDate = QStringLiteral("10/4/2026");
             // The screen asks for the card only when this is exactly "True"; with another
             // spelling no request would go out and the test would time out waiting for it.
             s.ScoreIsHoleByHole = QStringLiteral("True");
             s.ScoreHolesPlayed = QStringLiteral("18");
             return push(fx, QStringLiteral("ScoreDetails"), ScoreDetailsRecord::fromSummary(s, false).toVariant());
         }},
        {"course search", ScreenFixture::CoursesPath,
         R"({"Results":[{"CourseID":3101,"CourseName":"Cedar Ridge - North","FacilityID":2104,"City":"Aspen","State":"CO","CourseStatusTypeID":"1"}]})",
         false, true,
         [](ScreenFixture &fx, int &) {
             Started s = push(fx, QStringLiteral("CourseMain"), 0);
             auto *search = qobject_cast<CourseMain *>(s.screen);
             Q_ASSERT(search);
             // The name search is shown and filled before searchKeyword runs, since that call is
             // what sends the request under test.
             search->showName();
             search->i_name()->setText(QStringLiteral("Cedar"));
             search->searchKeyword(CourseMain::ByName);
             return s;
         }},
        {"golfer search", QStringLiteral("/golfers/includes/fetch_user_search.asp"),
         R"({"Results":[{"IndividualID":2104001,"UserProfileName":"Daniel Fairbanks","UserHandicapDisplay":"12.4","UserHandicapClubName":"Baker's Run","UserHandicapRevision":"12/15/2026"}]})",
         false, true,
         [](ScreenFixture &fx, int &) {
             Started s = push(fx, QStringLiteral("GolferMain"), {});
             auto *search = qobject_cast<GolferMain *>(s.screen);
             Q_ASSERT(search);
             search->SearchString()->setText(QStringLiteral("Fairbanks"));
             search->SearchByName();
             return s;
         }},
        {"golfer details", ScreenFixture::DetailsPath, ScreenFixture::details(), false, true,
         [](ScreenFixture &fx, int &) { return push(fx, QStringLiteral("GolferDetails"), 2104001); }},
        {"revisions", kRevisionsPath,
         R"({"Revisions":[{"HandicapID":5502,"HandicapValue":"12.4","EffectiveOn":"12/15/2026","HandicapSuffix":""}]})",
         false, true,
         [](ScreenFixture &fx, int &) {
             return push(fx, QStringLiteral("GolferRevision"), QVariantMap{{"IndividualID", ScreenFixture::MemberID}});
         }},
    };
    return list;
}

// The sound answer with every scalar member (at any depth) replaced by odd,
// or left out when odd is undefined; ids only when idsOnly.
QJsonValue oddly(const QJsonValue &value, const QJsonValue &odd, bool idsOnly, const QString &key = {})
{
    // Containers keep their shape and only their contents change. With null,
    // {"Results":[{"CourseID":"3101"}]} becomes {"Results":[{"CourseID":null}]}, so a handler gets
    // past the outer layers and meets the odd value where it reads the member.
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it) {
            const QJsonValue v = oddly(it.value(), odd, idsOnly, it.key());
            if (!v.isUndefined())
                out.insert(it.key(), v);
        }
        return out;
    }
    // Elements have no name of their own, so they are handled under the key of the array that
    // holds them.
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &v : value.toArray())
            out.append(oddly(v, odd, idsOnly, key));
        return out;
    }
    // With idsOnly, CourseID and ReturnID are replaced but CourseName is kept. The translations,
    // scorecard and hole-by-hole answers have no member ending in "ID", so their "negative ids"
    // row sends the sound values unchanged. A bare value outside an object has an empty key and is
    // kept too.
    if (key.isEmpty() || (idsOnly && !key.endsWith(QLatin1String("ID"))))
        return value;
    return odd;
}

QByteArray oddly(const QByteArray &sound, const QJsonValue &odd, bool idsOnly = false)
{
    // The sound answer must be a JSON object; anything else would be read as an empty one and
    // every odd row would shrink to "{}".
    return compact(oddly(QJsonDocument::fromJson(sound).object(), odd, idsOnly).toObject());
}

// Whether an answer is one no handler can read (an alert is due), or a
// readable one whose members are odd (the handler's own rules decide).
enum class Kind { Unreadable, Odd };

const QByteArray &huge()
{
    // Well-formed JSON of a little over 20 MB, yet its row is marked Unreadable, so the handlers
    // are expected to refuse an answer of this size. It is static because the rows can then share
    // one copy of the bytes instead of building 20 MB each.
    static const QByteArray body = "{\"Results\":[\"" + QByteArray(20 * 1024 * 1024, 'x') + "\"]}";
    return body;
}

const QByteArray &deep()
{
    // The brackets balance, but Qt's JSON parser gives up at a nesting depth far below 100,000, so
    // this ends as a parse error.
    static const QByteArray body = QByteArray(100000, '[') + QByteArray(100000, ']');
    return body;
}

} // namespace

// Lets Kind travel through a test data column. The macro has to stand outside the unnamed
// namespace, because it specialises a Qt template.
Q_DECLARE_METATYPE(Kind)

class TestMalformed : public QObject
{
    Q_OBJECT

private slots:
    void everyHandler_data();
    void everyHandler();
};

void TestMalformed::everyHandler_data()
{
    // The row carries an index into handlers(), not the Handler itself, so that struct needs no
    // metatype.
    QTest::addColumn<int>("handler");
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<Kind>("kind");

    // CTest runs the table in two halves, each a program of its own.
    const int half = qEnvironmentVariableIntValue("FAIRLINK_MALFORMED_HALF");
    for (int i = 0; i < handlers().size(); ++i) {
        // Half 1 keeps the even indexes (0, 2, 4) and half 2 the odd ones (1, 3, 5). Unset, the
        // variable reads as 0 and the whole table runs. Any other number would skip every row.
        if (half && (i % 2) != half - 1)
            continue;
        const Handler &h = handlers().at(i);
        auto row = [&](const char *what, const TestServer::Answer &answer, Kind kind) {
            QTest::addRow("%s: %s", h.name, what) << i << answer << kind;
        };
        row("not JSON", TestServer::reply("ReturnNumber=1"), Kind::Unreadable);
        row("HTML at 200", TestServer::reply("<html><body>Service unavailable</body></html>"), Kind::Unreadable);
        row("empty", TestServer::reply(""), Kind::Unreadable);
        // Half of a JSON object has lost its closing brace, so it cannot parse whichever handler
        // it was made from.
        row("cut short", TestServer::reply(h.sound.left(h.sound.size() / 2)), Kind::Unreadable);
        // From here the answers parse, or may be taken as they come, so an alert is allowed but
        // not required.
        row("a JSON array", TestServer::reply("[" + h.sound + "]"), Kind::Odd);
        row("a JSON text", TestServer::reply("\"ok\""), Kind::Odd);
        row("every member null", TestServer::reply(oddly(h.sound, QJsonValue::Null)), Kind::Odd);
        row("members as objects", TestServer::reply(oddly(h.sound, QJsonObject{{"a", 1}})), Kind::Odd);
        row("members as arrays", TestServer::reply(oddly(h.sound, QJsonArray{1, "2"})), Kind::Odd);
        row("members as booleans", TestServer::reply(oddly(h.sound, true)), Kind::Odd);
        // Still a finite double, but far beyond the range of an integer, so code that turns a
        // member into an id or a count has to cope with a value that does not fit.
        row("huge numbers", TestServer::reply(oddly(h.sound, 1e308)), Kind::Odd);
        row("negative ids", TestServer::reply(oddly(h.sound, -1, true)), Kind::Odd);
        row("members missing", TestServer::reply(oddly(h.sound, QJsonValue::Undefined)), Kind::Odd);
        row("an empty object", TestServer::reply("{}"), Kind::Odd);
        // The bytes FF and FE never occur in valid UTF-8. Every "e" is replaced, in member names
        // as well as in values. The replacement works on a copy, because h.sound is shared by the
        // other rows.
        row("invalid UTF-8", TestServer::reply(QByteArray(h.sound).replace("e", "\xff\xfe")), Kind::Odd);
        row("20 MB", TestServer::reply(huge()), Kind::Unreadable);
        row("nested 100,000 deep", TestServer::reply(deep()), Kind::Unreadable);
        // The body is the sound one, so the status alone has to make the answer fail.
        row("status 500", TestServer::reply(h.sound, 500), Kind::Unreadable);
        row("closed without an answer", TestServer::drop(), Kind::Unreadable);
        // Slow but complete and correct, so no alert is due; what is tested is that the handler
        // waits for the end and finishes once.
        row("dripping one byte at a time", TestServer::drip(h.sound, 0), Kind::Odd);
    }
}

void TestMalformed::everyHandler()
{
    QFETCH(int, handler);
    QFETCH(TestServer::Answer, answer);
    QFETCH(Kind, kind);
    const Handler &h = handlers().at(handler);

    ScreenFixture fx;
    // The saved member is what the AuthUser, password and Individual checks at the end compare
    // with, so it has to be stored before the handler runs.
    fx.saveMember();
    // A marker row. No scripted sound answer is meant to change it, so finding "Bonjour" at the
    // end shows that a broken translations answer did not clear the table.
    fx.setTranslation(QStringLiteral("Hello"), QStringLiteral("Bonjour"));
    // 555 is not the course in the scripted courses answers, 3101, so a setting overwritten from
    // an answer would be noticed.
    fx.setSetting(QStringLiteral("DefaultCourseID"), QStringLiteral("555"));
    // Everything the handler does not test answers soundly.
    fx.scriptSignIn();
    // Handlers that share the path under test are left out, so their sound answer does not take
    // the place of the broken one. kScoresPath is left out as well and gets kScore below.
    for (const Handler &other : handlers())
        if (other.path != h.path && other.path != kScoresPath)
            fx.server().script(other.path, TestServer::reply(other.sound));
    fx.server().script(kScoresPath, TestServer::reply(kScore));
    // Scripted last, since the lines above may already have given this same path a sound answer,
    // as they do for kScoresPath.
    fx.server().script(h.path, answer);

    int callbacks = 0;
    const Started started = h.start(fx, callbacks);
    // A handler may close its screen, as when one screen gives way to the next. The guarded
    // pointer then turns null and the checks below skip the indicator, while started.screen is
    // only tested for null and never followed.
    const QPointer<Screen> screen = started.screen;

    // Waiting for the request comes first: before it is sent the app may be idle with the
    // indicator off, and the next wait would pass without testing anything.
    QVERIFY(QTest::qWaitFor([&] { return !fx.server().requestsTo(h.path).isEmpty(); }, 10000));
    QVERIFY(QTest::qWaitFor([&] { return fx.idle() && (!screen || !screen->busySpin()->visible()); }, 20000));
    if (!started.screen)
        QTRY_COMPARE(callbacks, 1);
    QTest::qWait(20); // room for a second callback or a late alert
    // The same check again after the pause, because a callback that ran twice would have read 1 in
    // the first check and 2 here.
    if (!started.screen)
        QCOMPARE(callbacks, 1);
    else if (screen)
        QVERIFY2(!screen->busySpin()->visible(), qPrintable(fx.stack()->names().join(QLatin1Char(' ')) + QLatin1String(": ") + fx.alerts().join(QLatin1Char(' '))));

    const qsizetype sent = fx.server().requestsTo(h.path).size();
    // A second request of this kind could create a second account or score, so not even a resend
    // after a dropped connection is accepted.
    if (h.createsSomething)
        QCOMPARE(sent, 1);
    else
        QVERIFY(sent >= 1); // the transport may resend a GET the peer dropped; the callback still runs once

    const QStringList alerts = fx.alerts();
    // One alert at most, for odd answers too, so a single failure is not reported twice.
    QVERIFY2(alerts.size() <= 1, qPrintable(alerts.join(QLatin1String(" | "))));
    if (kind == Kind::Unreadable && h.alertsWhenUnreadable)
        QVERIFY2(alerts.size() == 1, "an answer the app cannot read is told to the member");
    // The wording is checked only for unreadable answers: it must say something and must not show
    // the server's HTML page. An odd answer may bring its own message text, odd as well, so its
    // wording is not judged.
    for (const QString &alert : alerts)
        if (kind == Kind::Unreadable)
            QVERIFY2(!alert.trimmed().isEmpty() && !alert.contains(QLatin1String("<html")), qPrintable(alert));

    // The database is whole, the saved login is the member's, and the card is
    // one record or none.
    const QString db = fx.env().databaseFile();
    QCOMPARE(DbFile::rows(db, "PRAGMA integrity_check"), QList<QVariantList>({{QStringLiteral("ok")}}));
    const auto logins = DbFile::rows(db, "SELECT IndividualID, UserName FROM AuthUser");
    // A failed comparison leaves the function, so at(0) below is reached only when the row exists.
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.at(0).at(0).toInt(), ScreenFixture::MemberID);
    QCOMPARE(logins.at(0).at(1).toString(), ScreenFixture::MemberUser);
    QCOMPARE(DAO().readSavedPassword(DAO().readAuthUser()), ScreenFixture::MemberPassword);
    // The member's record stays; no record or card is there twice.
    QCOMPARE(DbFile::rows(db, QStringLiteral("SELECT COUNT(*) FROM Individual WHERE IndividualID = %1")
                                  .arg(ScreenFixture::MemberID)),
             QList<QVariantList>({{1}}));
    // Grouping gives one count for each member id, so a duplicate shows as a 2. A table without
    // rows returns no counts and passes, which is the "none" in "one record or none".
    for (const char *table : {"Individual", "Handicap"})
        for (const QVariantList &count :
             DbFile::rows(db, QStringLiteral("SELECT COUNT(*) FROM %1 GROUP BY IndividualID").arg(table)))
            QVERIFY2(count.at(0).toInt() == 1, table);
    QCOMPARE(DbFile::rows(db, "SELECT fr FROM Language WHERE en = 'Hello'"),
             QList<QVariantList>({{QStringLiteral("Bonjour")}}));
    // Covers both handlers that read the courses path. A readable answer may name a home course
    // and so change the setting, which is why only unreadable ones are held to 555.
    if (kind == Kind::Unreadable && h.path == ScreenFixture::CoursesPath)
        QCOMPARE(fx.setting(QStringLiteral("DefaultCourseID")), QStringLiteral("555"));
}

QTEST_MAIN(TestMalformed)
#include "tst_malformed.moc"
