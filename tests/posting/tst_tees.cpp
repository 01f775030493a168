// The tee selection against the scripted server: the tee request, the rows for
// each kind of round, no tees, faults and unreadable answers, and the record a
// tap on a tee hands to the posting form.
#include "components/common/ScreenRegistry.h"
#include "views/scores/postascore_3.h"
#include "ScreenFixture.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// Server path of the tee request. Tests script an answer under this path before the screen is
// pushed, then read the recorded requests back by the same path, so it has to match the path the
// screen asks for.
const QString kTeesPath = "/golf-course/includes/fetch_course_tees.asp";

// Two tees, their figures sent as numbers or as texts, as the server does.
const QByteArray kTwoTees = R"({"Tees":[
  {"TeeBoxScoreCardID":501,"ColorName":"Blue","Par":72,"Slope":131,"Rating":"72.4",
   "Front9Par":36,"Front9Slope":129,"Front9Rating":"36.0","Back9Par":"36","Back9Slope":133,"Back9Rating":36.4,
   "Yardage":6702},
  {"TeeBoxScoreCardID":"777","ColorName":"Red & White","Par":"71","Slope":"118","Rating":69.1,
   "Front9Par":35,"Front9Slope":116,"Front9Rating":34.3,"Back9Par":36,"Back9Slope":120,"Back9Rating":"34.8"}]})";

// The record the earlier posting steps would hand over, by default for hole type 4 and a quick
// post. HoleTypeName stays "Back 9" whatever holeTypeID is, so a label test running with id 4
// still expects "Back 9".
QVariantMap context(const QString &holeTypeID = "4", const QString &postTypeID = "2")
{
    QVariantMap record{{"CourseID", "20037"},
                       {"CourseName", "Baker's Run"},
                       {"GenderTypeID", "1"},
                       {"HoleTypeID", holeTypeID},
                       {"HoleTypeName", "Back 9"}};
    // An empty id leaves both post type keys out of the record instead of storing empty texts,
    // which lets a test check that a missing post type stays missing.
    if (!postTypeID.isEmpty()) {
        record.insert("PostTypeID", postTypeID);
        record.insert("PostTypeName", postTypeID == "1" ? "Hole By Hole" : "Quick Post");
    }
    return record;
}

// A tee row as the list shows it: name, par, slope, rating.
QStringList shown(postascore_3 *screen, int row)
{
    ResultList *list = screen->TeeListModel();
    const QModelIndex index = list->index(row);
    QStringList out;
    // Roles are looked up by name because their numbers belong to the model. toString() lets
    // figures sent as numbers and as texts compare alike: 36.4 and "36.4" both give "36.4".
    for (const char *role : {"colorName", "par", "slope", "rating"})
        out << list->data(index, list->roleNames().key(role)).toString();
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot with a _data partner once
// for each row of it.
class TestTees : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void request_data();
    void request();
    void rowsForTheHolesPlayed_data();
    void rowsForTheHolesPlayed();
    void labelsInTheMembersLanguage();
    void noTees_data();
    void noTees();
    void faults_data();
    void faults();
    void unreachableServer();
    void busyWhileWaiting();
    void listModel();
    void listHeight();
    void tapOpensTheForm_data();
    void tapOpensTheForm();
    void tapOnNoTeeDoesNothing();
    void secondTapPushesNothing();
    void requestedOncePerBuild();

private:
    // Pushes the tee screen and returns at once, usually before the answer is in. Null when the
    // top screen is not a postascore_3, so callers check it first.
    postascore_3 *open(const QVariantMap &record = context());
    // The tee screen with its answer in.
    postascore_3 *openAnswered(const QByteArray &answer, const QVariantMap &record = context());

    // Rebuilt for each test and each data row, so scripted answers, translations, settings and
    // recorded alerts do not leak from one into the next.
    std::unique_ptr<ScreenFixture> fx;
};

void TestTees::init()
{
    fx = std::make_unique<ScreenFixture>();
    fx->skipFirstDisplay();
}

void TestTees::cleanup()
{
    fx.reset();
}

postascore_3 *TestTees::open(const QVariantMap &record)
{
    // A screen underneath, as in the app; the stack checks therefore expect "Default" first.
    fx->stack()->push("Default");
    fx->stack()->push("postascore_3", record);
    return fx->top<postascore_3>();
}

// Scripts the answer before the push, because building the screen already sends the request. The
// wait relies on the busy indicator being on as soon as the push returns, which busyWhileWaiting
// checks; otherwise it would end before the answer came. Null on a wrong screen or after five
// seconds.
postascore_3 *TestTees::openAnswered(const QByteArray &answer, const QVariantMap &record)
{
    fx->server().script(kTeesPath, TestServer::reply(answer));
    postascore_3 *screen = open(record);
    if (screen && !QTest::qWaitFor([&] { return !screen->busySpin()->visible(); }, 5000))
        return nullptr;
    return screen;
}

void TestTees::request_data()
{
    QTest::addColumn<QString>("courseID");
    QTest::addColumn<QString>("genderTypeID");
    QTest::addColumn<QString>("rawQuery");
    QTest::newRow("man") << "20037" << "1" << "courseID=20037&genderTypeID=1";
    QTest::newRow("woman") << "20037" << "2" << "courseID=20037&genderTypeID=2";
    QTest::newRow("no stored gender") << "20037" << "" << "courseID=20037&genderTypeID=";
    // A bare & would end the value early and a bare + could be read as a space, so both have to
    // arrive escaped, as %26 and %2B.
    QTest::newRow("id that needs encoding") << "12 & 3+4" << "1" << "courseID=12%20%26%203%2B4&genderTypeID=1";
}

void TestTees::request()
{
    QFETCH(QString, courseID);
    QFETCH(QString, genderTypeID);
    QFETCH(QString, rawQuery);
    fx->server().script(kTeesPath, TestServer::reply(kTwoTees));
    QVariantMap record = context();
    record.insert("CourseID", courseID);
    record.insert("GenderTypeID", genderTypeID);
    postascore_3 *screen = open(record);
    QVERIFY(screen);
    QCOMPARE(screen->title(), QString("Post a Score"));
    QCOMPARE(screen->l_step()->text(), QString("3: Select a Tee"));
    QVERIFY(fx->server().waitForRequests(1));
    QCOMPARE(fx->server().requests().size(), 1);
    QCOMPARE(fx->server().requests().first().path, kTeesPath);
    // The raw query pins the order of the parameters and their escaping; the decoded value below
    // shows that the server reads back the id that went in.
    QCOMPARE(fx->server().requests().first().rawQuery, rawQuery);
    QCOMPARE(fx->server().requests().first().value("courseID"), courseID);
    QTRY_VERIFY(!screen->busySpin()->visible());
}

void TestTees::rowsForTheHolesPlayed_data()
{
    QTest::addColumn<QString>("holeTypeID");
    QTest::addColumn<QStringList>("blue");
    QTest::addColumn<QStringList>("red");
    // The hole type picks which three figures of a tee are shown: 4 the full round, 2 the Front9
    // members, 3 the Back9 members. A text such as "36.0" keeps its trailing zero, so it must not
    // pass through a number on the way.
    QTest::newRow("18 holes") << "4" << QStringList{"Blue", "72", "131", "72.4"}
                              << QStringList{"Red & White", "71", "118", "69.1"};
    QTest::newRow("front nine") << "2" << QStringList{"Blue", "36", "129", "36.0"}
                                << QStringList{"Red & White", "35", "116", "34.3"};
    QTest::newRow("back nine") << "3" << QStringList{"Blue", "36", "133", "36.4"}
                               << QStringList{"Red & White", "36", "120", "34.8"};
}

void TestTees::rowsForTheHolesPlayed()
{
    QFETCH(QString, holeTypeID);
    QFETCH(QStringList, blue);
    QFETCH(QStringList, red);
    postascore_3 *screen = openAnswered(kTwoTees, context(holeTypeID));
    QVERIFY(screen);
    // The list and the message take turns: with tees the message is hidden, and noTees checks the
    // reverse.
    QVERIFY(screen->TeeListModel()->visible());
    QVERIFY(!screen->l_message()->visible());
    QCOMPARE(screen->TeeList().count(), 2);
    QCOMPARE(shown(screen, 0), blue);
    QCOMPARE(shown(screen, 1), red);
    QVERIFY(fx->alerts().isEmpty());
}

void TestTees::labelsInTheMembersLanguage()
{
    // Translations and language are set before the screen opens, since it takes its texts while it
    // is built. "Rating" and "Back 9" get no translation and so stay English.
    fx->setTranslation("Par", "Normale");
    fx->setTranslation("Select a Tee", "Choisir un départ");
    fx->setTranslation("Quick Post", "Saisie rapide");
    fx->setSetting("DefaultLanguage", "fr");
    postascore_3 *screen = openAnswered(kTwoTees);
    QVERIFY(screen);
    QCOMPARE(screen->l_step()->text(), QString("3: Choisir un départ"));
    QCOMPARE(screen->l_choices()->text(), QString("Back 9 \u00b7 Saisie rapide"));
    const QVariantMap captions = screen->rowCaptions();
    QCOMPARE(captions.value("par").toString(), QString("Normale"));
    QCOMPARE(captions.value("slope").toString(), QString("Slope")); // no translation stored
    QCOMPARE(captions.value("rating").toString(), QString("Rating"));
}

void TestTees::noTees_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    const QString en = "There are no tees available.";
    const QString fr = "Aucun départ disponible.";
    QTest::newRow("empty list") << "en" << QByteArray(R"({"Tees":[]})") << en;
    QTest::newRow("empty list, French") << "fr" << QByteArray(R"({"Tees":[]})") << fr;
    QTest::newRow("no list member") << "en" << QByteArray(R"({"Results":[]})") << en;
    QTest::newRow("list member not a list") << "en" << QByteArray(R"({"Tees":"none"})") << en;
    // None of the four entries is usable: one has no scorecard id, one has id 0, and the last two
    // are not objects. All are dropped, which leaves the same result as an empty list.
    QTest::newRow("tees without a scorecard")
        << "en" << QByteArray(R"({"Tees":[{"ColorName":"Blue","Par":72},{"TeeBoxScoreCardID":0},3,null]})") << en;
}

// A readable JSON object without usable tees counts as an answer, not as a fault: the member sees
// the message in their language and no alert.
void TestTees::noTees()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    fx->setTranslation("There are no tees available.", "Aucun départ disponible.");
    fx->setSetting("DefaultLanguage", language);
    postascore_3 *screen = openAnswered(answer);
    QVERIFY(screen);
    QCOMPARE(screen->TeeList().count(), 0);
    QVERIFY(!screen->TeeListModel()->visible());
    QVERIFY(screen->l_message()->visible());
    QCOMPARE(screen->l_message()->text(), message);
    QVERIFY(fx->alerts().isEmpty());
}

void TestTees::faults_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    // The body alone would parse as an object without tees, so only the status makes this a fault.
    QTest::newRow("HTTP error") << TestServer::reply("{}", 500);
    QTest::newRow("connection dropped") << TestServer::drop();
    QTest::newRow("not JSON") << TestServer::reply("<html>Service unavailable</html>");
    QTest::newRow("empty answer") << TestServer::reply("");
    // The array does hold a tee with an id, yet nothing is taken from it because the top level has
    // to be an object.
    QTest::newRow("JSON but not an object") << TestServer::reply(R"([{"TeeBoxScoreCardID":501}])");
}

void TestTees::faults()
{
    QFETCH(TestServer::Answer, answer);
    fx->server().script(kTeesPath, answer);
    postascore_3 *screen = open();
    QVERIFY(screen);
    // Comparing the whole list also catches a second alert for the same fault.
    QTRY_COMPARE(fx->alerts(), QStringList({"No data connection."}));
    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(screen->TeeList().count(), 0);
    // After a fault it is unknown whether the course has tees, so the screen must not claim there
    // are none.
    QVERIFY(!screen->l_message()->visible());
}

void TestTees::unreachableServer()
{
    fx.reset(); // one database at a time
    // make_unique builds the new fixture before the assignment drops the old one, hence the
    // separate reset first. What init() set on the old fixture is gone, so the first display is
    // skipped again.
    fx = std::make_unique<ScreenFixture>(ScreenFixture::Server::Unreachable);
    fx->skipFirstDisplay();
    postascore_3 *screen = open();
    QVERIFY(screen);
    QTRY_COMPARE(fx->alerts(), QStringList({"No data connection."}));
    QVERIFY(!screen->busySpin()->visible());
    QVERIFY(!screen->l_message()->visible());
}

void TestTees::busyWhileWaiting()
{
    fx->server().script(kTeesPath, TestServer::reply(kTwoTees, 200, 300));
    postascore_3 *screen = open();
    QVERIFY(screen);
    QVERIFY(screen->busySpin()->visible());
    QTRY_VERIFY(!screen->busySpin()->visible());
    QCOMPARE(screen->TeeList().count(), 2);
}

void TestTees::listModel()
{
    // openAnswered is not used here: the tester has to be attached before the answer arrives in
    // order to watch the rows being inserted.
    fx->server().script(kTeesPath, TestServer::reply(kTwoTees));
    postascore_3 *screen = open();
    QVERIFY(screen);
    QAbstractItemModelTester tester(screen->TeeListModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(screen->TeeList().count(), 2);
    const QHash<int, QByteArray> roles = screen->TeeListModel()->roleNames();
    QCOMPARE(screen->TeeListModel()->data(screen->TeeListModel()->index(1), roles.key("teeID")).toString(),
             QString("777"));
}

void TestTees::listHeight()
{
    fx->env().device.setProfile(*Device::parseProfile("640x960@320"));
    // Differs from the 960 of the profile, so the cap shows which height it comes from: 960 would
    // give 420.
    fx->env().device.setStageHeight(800);
    postascore_3 *screen = openAnswered(kTwoTees);
    QVERIFY(screen);
    QCOMPARE(screen->TeeListModel()->heightCap(), 340); // 800 / 2 - 60
}

// Only post type 1 leads to the hole-by-hole form; a missing or unknown type falls back to the
// quick form.
void TestTees::tapOpensTheForm_data()
{
    QTest::addColumn<QString>("postTypeID");
    QTest::addColumn<QString>("form");
    QTest::newRow("hole by hole") << "1" << "postascore_hbh";
    QTest::newRow("quick") << "2" << "postascore_quick";
    QTest::newRow("no post type") << "" << "postascore_quick";
    QTest::newRow("other post type") << "9" << "postascore_quick";
}

void TestTees::tapOpensTheForm()
{
    QFETCH(QString, postTypeID);
    QFETCH(QString, form);
    QVariantMap record = context("3", postTypeID);
    // context() names every type but 1 "Quick Post", so the unknown type gets a name of its own
    // here to show that it is passed on unchanged.
    if (postTypeID == "9")
        record.insert("PostTypeName", "Other");
    postascore_3 *screen = openAnswered(kTwoTees, record);
    QVERIFY(screen);
    QCOMPARE(screen->TeeList().count(), 2);

    const ScreenInfo *info = ScreenRegistry::app().find(form);
    // A form may be registered without a maker, or not at all. The push is then refused, and the
    // refusal has to be announced before the tap; the record is checked either way.
    const bool built = info && info->make;
    if (!built)
        ScreenFixture::expectRefusal(form);
    screen->TeeListModel()->select(1);

    // The maps are compared whole, so an extra key fails too: GenderTypeID is in the incoming
    // record but must not reach the form.
    QVariantMap expected{{"CourseID", "20037"}, {"CourseName", "Baker's Run"},
                         {"HoleTypeID", "3"},   {"HoleTypeName", "Back 9"},
                         {"TeeID", "777"},      {"TeeName", "Red & White"}};
    if (record.contains("PostTypeID")) {
        expected.insert("PostTypeID", record.value("PostTypeID"));
        expected.insert("PostTypeName", record.value("PostTypeName"));
    }
    if (built) {
        QCOMPARE(fx->stack()->names(), QStringList({"Default", "postascore_3", form}));
        QCOMPARE(fx->stack()->current()->record().toMap(), expected);
    } else {
        QCOMPARE(fx->refused().size(), 1);
        QCOMPARE(fx->refused().first().name, form);
        QCOMPARE(fx->refused().first().record.toMap(), expected);
    }
}

void TestTees::tapOnNoTeeDoesNothing()
{
    postascore_3 *screen = openAnswered(kTwoTees);
    QVERIFY(screen);
    // With two tees the valid rows are 0 and 1, so this is the first row past the end; -1 stands
    // for no row.
    screen->TeeListModel()->select(2);
    screen->TeeListModel()->select(-1);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "postascore_3"}));
    QVERIFY(fx->refused().isEmpty());
}

void TestTees::secondTapPushesNothing()
{
    postascore_3 *screen = openAnswered(kTwoTees);
    QVERIFY(screen);
    screen->TeeListModel()->select(1);
    // A second tap that reaches the list after the form covered it.
    screen->TeeListModel()->select(0);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "postascore_3", "postascore_quick"}));
    // 777 is the tee of the first tap; 501 would mean that the second one had replaced it.
    QCOMPARE(fx->stack()->current()->record().toMap().value("TeeID").toString(), QString("777"));
}

void TestTees::requestedOncePerBuild()
{
    postascore_3 *screen = openAnswered(kTwoTees);
    QVERIFY(screen);
    QCOMPARE(fx->server().requestsTo(kTeesPath).size(), 1);
    // Activating the screen again must not repeat the request. The short wait gives a stray one
    // time to reach the server before the count is compared.
    screen->OnActivateView();
    QTest::qWait(20);
    QCOMPARE(fx->server().requestsTo(kTeesPath).size(), 1);

    // Covered, it is discarded; uncovered, it is built afresh and asks again.
    fx->stack()->push("Settings");
    fx->stack()->pop();
    // The earlier pointer belongs to the discarded screen, so the rebuilt one is fetched from the
    // stack.
    screen = fx->top<postascore_3>();
    QVERIFY(screen);
    QVERIFY(fx->server().waitForRequests(2));
    QCOMPARE(fx->server().requestsTo(kTeesPath).size(), 2);
    QTRY_COMPARE(screen->TeeList().count(), 2);
}

// The test class with its Q_OBJECT lives in this .cpp, so the moc output has to be included after
// it.
QTEST_MAIN(TestTees)
#include "tst_tees.moc"
