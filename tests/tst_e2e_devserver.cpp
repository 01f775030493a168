// The app against the development association server, end to end: the real
// server binary on 127.0.0.1, the app's screens driven as a member drives
// them, and what the server says about the member as the measure of what the
// screens show.
#include "components/DAO.h"
#include "DbFile.h"
#include "views/Default.h"
#include "views/xtra/Login.h"
#include "views/xtra/Register.h"
#include "views/scores/postascore_2.h"
#include "views/scores/postascore_3.h"
#include "components/common/ScreenRegistry.h"
#include "components/SecureStore.h"
#include "DevServer.h"
#include "TestEnv.h"
#include "V4.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace {

const QString DemoUser = QStringLiteral("demo@fairlink.example");
const QString DemoPassword = QStringLiteral("fairway-demo");
const QString SignInPath = QStringLiteral("/authenticate/ajax/login.asp");
const QString DetailsPath = QStringLiteral("/golfers/includes/fetch_user_detail.asp");
const QString CoursesPath = QStringLiteral("/golf-course/includes/fetch_course_search.asp");

// The development server, with what these tests read of its demo members.
class DemoServer : public DevServer
{
public:
    // Each step of the chain tolerates a missing value, so an answer without a UserDetail entry
    // gives an empty object rather than a failure. Tests that compare against the result therefore
    // first pin a field they know.
    QJsonObject memberDetails(int id)
    {
        return get(DetailsPath, {{QStringLiteral("isMobile"), QStringLiteral("1")},
                                 {QStringLiteral("userID"), QString::number(id)}})
            .value(QStringLiteral("UserDetail")).toArray().first().toObject();
    }

    // The id and name of the course the server marks as the member's home course.
    QPair<QString, QString> homeCourse(int id)
    {
        // The whole course list for the member is fetched and searched here. The first course
        // marked as home wins, and a member without one gets a pair of empty strings, which
        // callers must rule out before comparing with it.
        const QJsonArray courses =
            get(CoursesPath,
                {{QStringLiteral("isMobile"), QStringLiteral("1")}, {QStringLiteral("userID"), QString::number(id)}})
                .value(QStringLiteral("Results")).toArray();
        for (const QJsonValue &c : courses) {
            const QJsonObject course = c.toObject();
            // The flag is the text "True", compared exactly; a JSON boolean would turn into an
            // empty string here and match nothing. The id goes through toInteger() and becomes
            // text because the app's settings hold it as text.
            if (course.value(QStringLiteral("IsMyHomeCourse")).toString() == QLatin1String("True"))
                return {QString::number(course.value(QStringLiteral("CourseID")).toInteger()),
                        course.value(QStringLiteral("CourseName")).toString()};
        }
        return {};
    }
};

// The current screen as a T, or null when the screen on top is of another type. That makes it a
// check of navigation as well as an accessor, so test the result before using it.
template <typename T>
T *top(V4 &app)
{
    return qobject_cast<T *>(app.stack()->current());
}

// A home screen that has finished drawing, depth screens up the stack.
Default *settledHome(V4 &app, int depth)
{
    // The wait runs the event loop, which lets the app's network answers arrive. The top screen is
    // looked up anew on each pass because it changes while a sign-in is under way. The depth must
    // match exactly: an older home screen lower in the stack, or one screen too many, ends in null
    // after 10 seconds.
    if (!QTest::qWaitFor([&] {
            Default *home = top<Default>(app);
            return app.stack()->depth() == depth && home && !home->busySpin()->visible();
        }, 10000))
        return nullptr;
    return top<Default>(app);
}

// Types into an input as the view forwards it: focus in, the text, focus out.
void type(Control *field, const QString &text)
{
    field->focusIn();
    field->setText(text);
    field->focusOut();
}

// The messages of the open alerts in list order. Comparing the whole list with an expected one
// checks the number of alerts and their texts in one step.
QStringList alertMessages(V4 &app)
{
    QStringList out;
    for (MyPopUp *popup : app.alerts()->popups())
        out << popup->ErrorMesg();
    return out;
}

} // namespace

class TestE2EDevServer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before everything else, and init() before each test function and
    // again before each data row. If this one fails, no test is run.
    void initTestCase();
    void init();

    void firstHomeScreenHasNoMember();
    void signInShowsTheServersCard();
    void homeCourseArrivesAfterTheCard();
    void restartSignsTheSavedMemberInAgain();
    void refusedSignIn_data();
    void refusedSignIn();
    void signOutRemovesTheAccount();
    void registrationSignsTheNewMemberIn();
    void detailsFaultAfterSignInShowsNA();
    void homeScoreListsTheServersTees();
    void appSelfTestStartsCleanly();
    void appStartOfASavedMember_data();
    void appStartOfASavedMember();

private:
    // A new application object over env's database, started up and showing
    // its first screen: a start of the app.
    std::unique_ptr<V4> launch(TestEnv &env, const QVariantMap &settings = {});
    // Signs the demo member in from the home screen; the new home screen.
    Default *signInFromHome(V4 &app, const QString &user, const QString &password);

    // Shared by all the tests, with its accounts and request counts carried along. A test that
    // checks requests reads the count first and compares with that, not with a fixed number.
    DemoServer m_server;
};

void TestE2EDevServer::initTestCase()
{
    QVERIFY2(m_server.start(), "the development server started and told its address");
}

void TestE2EDevServer::init()
{
    // A delay or failure set by an earlier test would otherwise still apply to this one, even when
    // that test stopped halfway at a failed check.
    m_server.resetFaults();
    // The keystore outlives each test's database.
    SecureStore::remove(DAO::SavedPasswordKey);
}

std::unique_ptr<V4> TestE2EDevServer::launch(TestEnv &env, const QVariantMap &settings)
{
    auto app = std::make_unique<V4>(env.server(), env.device, ScreenRegistry::app());
    // The settings are written between init() and start(), so they are in the database before the
    // first screen is built from it. The function returns without waiting for that screen to
    // finish; callers follow it with settledHome().
    app->init();
    DAO dao;
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
        dao.setUtilityType(it.key(), it.value().toString());
    app->start();
    return app;
}

// The top screen must be a home screen, as it is used here without a check. The result is null
// when the click brings up no login screen or when no new home screen settles in time, which is
// also what a refused sign-in leads to.
Default *TestE2EDevServer::signInFromHome(V4 &app, const QString &user, const QString &password)
{
    const int depth = app.stack()->depth();
    top<Default>(app)->click_MemberSignIn();
    Login *login = top<Login>(app);
    if (!login)
        return nullptr;
    type(login->i_UserName(), user);
    type(login->i_Password(), password);
    // The texts are read back from the inputs, so what is submitted is what the inputs really hold
    // after typing.
    login->SubmitLogin(login->i_UserName()->text(), login->i_Password()->text());
    // Screens pile up rather than replace each other: from a first home at depth 1, the login
    // screen is 2 and the new home screen 3, hence two more than at the start.
    return settledHome(app, depth + 2);
}

void TestE2EDevServer::firstHomeScreenHasNoMember()
{
    TestEnv env(m_server.base());
    // Counted before the launch, so that a sign-in sent by the start itself would show up as a
    // difference at the end.
    const int signIns = m_server.requestsTo(SignInPath);
    auto app = launch(env);
    Default *home = settledHome(*app, 1);
    QVERIFY(home);
    // With nobody signed in, the member's card and the score entry are hidden, while the sign-in
    // entry and the welcome panel are offered.
    QVERIFY(!home->UserForm()->visible());
    QVERIFY(!home->l_postascore()->visible());
    QVERIFY(home->l_membersignin()->visible());
    QVERIFY(home->g_FirstTime()->visible());
    QCOMPARE(m_server.requestsTo(SignInPath), signIns);
}

void TestE2EDevServer::signInShowsTheServersCard()
{
    TestEnv env(m_server.base());
    auto app = launch(env);
    QVERIFY(settledHome(*app, 1));
    Default *home = signInFromHome(*app, DemoUser, DemoPassword);
    QVERIFY(home);

    const QVariantMap login = DAO().readAuthUser();
    QCOMPARE(login.value("UserName").toString(), DemoUser);
    // The id comes from the app's own database and is then used to ask the server, which ties the
    // card to the member the app believes is signed in.
    const int id = login.value("IndividualID").toInt();
    const QJsonObject server = m_server.memberDetails(id);
    // Pins the answer to the demo member. An empty answer would make the expected texts below
    // empty too, and blank labels would then pass.
    QCOMPARE(server.value("UserFirstName").toString(), "Daniel");

    QVERIFY(home->UserForm()->visible());
    QCOMPARE(home->DisplayName()->text(), "Daniel Fairbanks");
    QCOMPARE(home->IndividualID()->text(), QString::number(id));
    QCOMPARE(home->NetworkID()->text(), server.value("NetworkID").toString());
    QCOMPARE(home->ClubName()->text(), server.value("UserHandicapClubName").toString());
    QCOMPARE(home->Association()->text(), server.value("UserHandicapAssociation").toString());
    QCOMPARE(home->CHIndex()->text(), server.value("UserHandicapDisplay").toString());
    QCOMPARE(home->RevDate()->text(), server.value("UserHandicapRevisionDate").toString());
    QCOMPARE(home->Trend()->text(), server.value("UserHandicapTrendDisplay").toString());
    QCOMPARE(home->l_handicaptype()->text(), "Handicap Index:");
    QVERIFY(home->g_revision()->visible());

    // The token is stored under the member's id, apart from the login record. Only its presence is
    // checked, since its value differs from one sign-in to the next.
    QVERIFY(!DAO().readAuthToken(id).value("AuthToken").toString().isEmpty());
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey), std::optional<QString>(DemoPassword));
    // The password belongs in the keystore alone. Searching the raw bytes of the file covers every
    // table at once, without knowing where a password might have been written.
    QFile file(env.databaseFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(!file.readAll().contains(DemoPassword.toUtf8()), "the password is not in the database file");

}

void TestE2EDevServer::homeCourseArrivesAfterTheCard()
{
    TestEnv env(m_server.base());
    auto app = launch(env);
    QVERIFY(settledHome(*app, 1));
    // The member's courses answer after the card, once the login screen that
    // asked for both has been covered by the new home screen.
    m_server.fault(CoursesPath, "delay", 300);
    QVERIFY(signInFromHome(*app, DemoUser, DemoPassword));
    const int id = DAO().readAuthUser().value("IndividualID").toInt();
    // Our own look at the member's courses waits as long, and is answered
    // after the app's.
    const auto homeCourse = m_server.homeCourse(id);
    // Without this check, a server that marks no home course would make the comparison below one
    // of two empty texts, which could pass before anything has arrived.
    QVERIFY(!homeCourse.first.isEmpty());
    // The 300 ms delay has already gone by during the test's own request, so this shorter wait
    // only has to cover the app's handling of its answer.
    QTRY_COMPARE_WITH_TIMEOUT(DAO().getUtilityType("DefaultCourseID"), homeCourse.first, 500);
    // The name gets no wait of its own: by the time the id can be seen, the name must be stored as
    // well.
    QCOMPARE(DAO().getUtilityType("DefaultCourseName"), homeCourse.second);
}

void TestE2EDevServer::homeScoreListsTheServersTees()
{
    TestEnv env(m_server.base());
    auto app = launch(env);
    QVERIFY(settledHome(*app, 1));
    QVERIFY(signInFromHome(*app, DemoUser, DemoPassword));
    const int id = DAO().readAuthUser().value("IndividualID").toInt();
    const auto homeCourse = m_server.homeCourse(id);
    // The home course is stored by a separate answer that may come after the home screen has
    // settled, so it has to be waited for before going on.
    QTRY_COMPARE(DAO().getUtilityType("DefaultCourseID"), homeCourse.first);
    const QString gender = m_server.memberDetails(id).value("UserGender").toString();
    // The tee request below sends "1" for M and "2" for anything else, so another value would
    // quietly be treated as F.
    QVERIFY(gender == "M" || gender == "F");

    // Home again, so the entry posts on the home course now stored.
    app->__NavigationHome_click();
    Default *home = top<Default>(*app);
    QVERIFY(home);
    // The wording shows that this home screen was built with the stored course; the one made by
    // the sign-in may have been built before the course arrived.
    QCOMPARE(home->l_postascore()->text(), QString("Post a Home Score"));
    home->click_PostScoreMyCourse();
    postascore_2 *holes = top<postascore_2>(*app);
    QVERIFY(holes);
    QCOMPARE(holes->l_coursename()->text(), homeCourse.second);
    holes->click_Back9();
    postascore_3 *teesScreen = top<postascore_3>(*app);
    QVERIFY(teesScreen);
    // The tees are fetched after the screen is already on top. Its rows are complete only once the
    // busy sign has gone.
    QTRY_VERIFY(!teesScreen->busySpin()->visible());
    QVERIFY(alertMessages(*app).isEmpty());

    // The rows are the server's tees for the member's gender, with their
    // back-nine figures.
    const QJsonArray tees = m_server.get("/golf-course/includes/fetch_course_tees.asp",
                                         {{"courseID", homeCourse.first},
                                          {"genderTypeID", gender == "M" ? "1" : "2"}})
                                .value("Tees").toArray();
    // An empty answer would match an empty list and leave the loop with nothing to compare.
    QVERIFY(!tees.isEmpty());
    QCOMPARE(teesScreen->TeeList().count(), tees.size());
    for (int i = 0; i < tees.size(); ++i) {
        const QJsonObject tee = tees.at(i).toObject();
        // Rows are matched by position, so the screen must keep the server's order as well as its
        // tees.
        const TeeRecord &row = teesScreen->TeeList().rows().at(i);
        QCOMPARE(row.TeeBoxScoreCardID, QString::number(tee.value("TeeBoxScoreCardID").toInteger()));
        QCOMPARE(row.ColorName, tee.value("ColorName").toString());
        QCOMPARE(row.Par, QString::number(tee.value("Back9Par").toInt()));
        QCOMPARE(row.Slope, QString::number(tee.value("Back9Slope").toInt()));
        // The rating can have a decimal, unlike par and slope. toInt() gives 0 for a number such
        // as 35.2, while the variant's text keeps it as "35.2".
        QCOMPARE(row.Rating, tee.value("Back9Rating").toVariant().toString());
    }
}

void TestE2EDevServer::restartSignsTheSavedMemberInAgain()
{
    TestEnv env(m_server.base());
    auto app = launch(env);
    QVERIFY(settledHome(*app, 1));
    QVERIFY(signInFromHome(*app, DemoUser, DemoPassword));
    const int id = DAO().readAuthUser().value("IndividualID").toInt();
    const QString firstToken = DAO().readAuthToken(id).value("AuthToken").toString();
    // The first app is gone before the second opens the same database. The environment stays, and
    // with it the saved login, while the password waits in the keystore.
    app.reset();

    const int signIns = m_server.requestsTo(SignInPath);
    // The steps of launch() are written out here because the database has to be looked at between
    // init() and start().
    app = std::make_unique<V4>(env.server(), env.device, ScreenRegistry::app());
    app->init();
    QVERIFY2(DAO().readHandicap(id).isEmpty(), "a start forgets the card");
    QVERIFY(DAO().readAuthToken(id).isEmpty());
    app->start();
    // Checked before the event loop has run again, so no answer can have arrived yet: the home
    // screen must show itself busy from the moment the saved sign-in is sent.
    QVERIFY(top<Default>(*app)->busySpin()->visible());

    Default *home = settledHome(*app, 1);
    QVERIFY(home);
    // One request and no more: the start signs in by itself, without the login screen, and does
    // not repeat it.
    QCOMPARE(m_server.requestsTo(SignInPath), signIns + 1);
    QVERIFY(home->UserForm()->visible());
    QCOMPARE(home->DisplayName()->text(), "Daniel Fairbanks");
    QCOMPARE(home->CHIndex()->text(), m_server.memberDetails(id).value("UserHandicapDisplay").toString());
    QVERIFY2(!home->g_FirstTime()->visible(), "no welcome panel for a member who has signed in before");
    const QString token = DAO().readAuthToken(id).value("AuthToken").toString();
    QVERIFY(!token.isEmpty());
    // The token must come from the new sign-in; the old one reappearing would mean it had survived
    // the restart.
    QVERIFY(token != firstToken);

    // The home course comes with the sign-in; a home screen built after it
    // offers posting there.
    const auto homeCourse = m_server.homeCourse(id);
    QVERIFY(!homeCourse.first.isEmpty());
    QTRY_COMPARE(DAO().getUtilityType("DefaultCourseID"), homeCourse.first);
    QCOMPARE(DAO().getUtilityType("DefaultCourseName"), homeCourse.second);
    app->__NavigationHome_click();
    // Going home adds a screen instead of returning to the first one, so the depth is now 2.
    home = settledHome(*app, 2);
    QVERIFY(home);
    QVERIFY(home->l_postascore()->visible());
    QCOMPARE(home->l_postascore()->text(), "Post a Home Score");
    QCOMPARE(home->l_golfcoursesearch()->text(), "Course Search / Post Away Score");
}

void TestE2EDevServer::refusedSignIn_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    // Each row ends in the exact text the member sees. The first password differs from the right
    // one only in its last character, a zero for the letter o, and the second only in its
    // capitals.
    QTest::newRow("wrong password") << DemoUser << "fairway-dem0" << "The password you entered is not correct.";
    QTest::newRow("password in the wrong case") << DemoUser << "Fairway-Demo" << "The password you entered is not correct.";
    QTest::newRow("unknown account") << "nobody@fairlink.example" << DemoPassword << "The member account was not found.";
}

void TestE2EDevServer::refusedSignIn()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    TestEnv env(m_server.base());
    auto app = launch(env);
    QVERIFY(settledHome(*app, 1));
    // The login steps are repeated here because signInFromHome() waits for a new home screen,
    // which a refusal never brings; each row would spend the full 10 seconds.
    top<Default>(*app)->click_MemberSignIn();
    Login *login = top<Login>(*app);
    QVERIFY(login);
    type(login->i_UserName(), user);
    type(login->i_Password(), password);
    login->SubmitLogin(login->i_UserName()->text(), login->i_Password()->text());

    QTRY_COMPARE(alertMessages(*app), QStringList{message});
    // The same screen object must still be on top, with the user name kept, so that the member can
    // correct the entry and try again.
    QCOMPARE(top<Login>(*app), login);
    QVERIFY(!login->busySpin()->visible());
    QCOMPARE(login->i_UserName()->text(), user);
    QVERIFY(DAO().readAuthUser().isEmpty());
    // init() emptied the keystore before this row, so a value here could only come from the
    // refused attempt.
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey), std::nullopt);
}

void TestE2EDevServer::signOutRemovesTheAccount()
{
    TestEnv env(m_server.base());
    auto app = launch(env);
    QVERIFY(settledHome(*app, 1));
    QVERIFY(signInFromHome(*app, DemoUser, DemoPassword));
    const int id = DAO().readAuthUser().value("IndividualID").toInt();

    // The click that opens the login screen for signing in also leads to signing out. For a
    // signed-in member the screen comes filled in, the password being read from the keystore.
    top<Default>(*app)->click_MemberSignIn();
    Login *login = top<Login>(*app);
    QVERIFY(login);
    QCOMPARE(login->i_UserName()->text(), DemoUser);
    QCOMPARE(login->i_Password()->text(), DemoPassword);
    QCOMPARE(login->b_reset()->text(), "Reset");
    login->ClearLogin();

    // Home, login, home, login and the home screen after the reset make five.
    Default *home = settledHome(*app, 5);
    QVERIFY(home);
    QVERIFY(!home->UserForm()->visible());
    QVERIFY(!home->l_postascore()->visible());
    // Signing out has to clear the login, the token, the handicap and the saved password. With any
    // of the login data left, the next start could sign the member in again.
    QVERIFY(DAO().readAuthUser().isEmpty());
    QVERIFY(DAO().readAuthToken(id).isEmpty());
    QVERIFY(DAO().readHandicap(id).isEmpty());
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey), std::nullopt);
    QCOMPARE(DAO().getUtilityType("IsTutorialOff"), "0");
}

void TestE2EDevServer::registrationSignsTheNewMemberIn()
{
    TestEnv env(m_server.base());
    // With this setting at "0" the home screen offers to create an account, which the rest of the
    // test depends on.
    auto app = launch(env, {{"IsAssociationApp", "0"}});
    Default *home = settledHome(*app, 1);
    QVERIFY(home);
    QVERIFY(home->v_createnewaccount()->visible());
    home->click_CreateNewAccount();
    Register *form = top<Register>(*app);
    QVERIFY(form);

    // A unique address per run: the server keeps the accounts made earlier.
    const QString email = QStringLiteral("robin.o'hara+%1@corvel.example").arg(QCoreApplication::applicationPid());
    type(form->i_FirstName(), "Robin");
    type(form->i_LastName(), QString::fromUtf8("O'Hara-Léger"));
    type(form->i_Zip(), "K1A 0B1");
    type(form->i_Email(), email);
    // The ampersand here and the plus sign in the address have a meaning in URL-encoded data, and
    // an apostrophe ends a text in SQL. The values come back unchanged below only if each is
    // escaped on its way.
    type(form->i_Password(), "par & birdie");
    form->CreateAccount();

    // The first home, the form and the new home make three. Registering signs the member in
    // directly, with no login screen between.
    home = settledHome(*app, 3);
    QVERIFY(home);
    QVERIFY(alertMessages(*app).isEmpty());
    const QVariantMap login = DAO().readAuthUser();
    QCOMPARE(login.value("UserName").toString(), email);
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey), std::optional<QString>("par & birdie"));
    const QJsonObject server = m_server.memberDetails(login.value("IndividualID").toInt());
    QCOMPARE(server.value("UserLastName").toString(), QString::fromUtf8("O'Hara-Léger"));
    QVERIFY(home->UserForm()->visible());
    QCOMPARE(home->DisplayName()->text(), QString::fromUtf8("Robin O'Hara-Léger"));
    // A Canadian postal code makes a Golf Canada member, who has no handicap yet.
    QCOMPARE(server.value("UserHandicapTypeName").toString(), "Golf Canada Official Handicap Factor");
    QCOMPARE(home->l_handicaptype()->text(), "Handicap Factor:");
    QCOMPARE(home->CHIndex()->text(), "N/A");

    // The same address again: the server's refusal, and the button back.
    home->click_CreateNewAccount();
    form = top<Register>(*app);
    QVERIFY(form);
    type(form->i_FirstName(), "Robin");
    type(form->i_LastName(), "Hara");
    // Everything but the address differs from the first form, so the refusal can only be about the
    // address.
    type(form->i_Zip(), "46204");
    type(form->i_Email(), email);
    type(form->i_Password(), "another");
    form->CreateAccount();
    QTRY_COMPARE(alertMessages(*app), QStringList{"An account already exists for this e-mail address."});
    QVERIFY(form->b_register()->enabled());
    QCOMPARE(top<Register>(*app), form);
}

void TestE2EDevServer::detailsFaultAfterSignInShowsNA()
{
    TestEnv env(m_server.base());
    auto app = launch(env);
    QVERIFY(settledHome(*app, 1));
    QVERIFY(signInFromHome(*app, DemoUser, DemoPassword));
    const int id = DAO().readAuthUser().value("IndividualID").toInt();
    // The first session ends before the fault is set, so its own details request was answered
    // normally and only the next start meets the failure.
    app.reset();

    // The next start signs in, but the member details answer 500.
    m_server.fault(DetailsPath, "fail");
    const int detailRequests = m_server.requestsTo(DetailsPath);
    app = launch(env);
    Default *home = settledHome(*app, 1);
    QVERIFY(home);
    // The failed request is made once and not repeated.
    QCOMPARE(m_server.requestsTo(DetailsPath), detailRequests + 1);
    QVERIFY(!DAO().readAuthToken(id).value("AuthToken").toString().isEmpty());
    QVERIFY(home->UserForm()->visible());
    // The name is still known although this start's details failed; the club, association, index
    // and date have no such fallback and read "N/A", and the revision and trend parts are hidden.
    QCOMPARE(home->DisplayName()->text(), "Daniel Fairbanks");
    QCOMPARE(home->ClubName()->text(), "N/A");
    QCOMPARE(home->Association()->text(), "N/A");
    QCOMPARE(home->CHIndex()->text(), "N/A");
    QCOMPARE(home->RevDate()->text(), "N/A");
    QVERIFY(!home->g_revision()->visible());
    QVERIFY(!home->g_trend()->visible());
    QVERIFY2(alertMessages(*app).isEmpty(), "the home screen shows no alerts");
}

void TestE2EDevServer::appSelfTestStartsCleanly()
{
    // The app runs as a separate process with this directory as its data home, so it starts with
    // no saved data and leaves the user's own untouched. The directory is removed when the test
    // ends.
    QTemporaryDir data;
    const int before = m_server.requestCount();
    QProcess fairlink;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    fairlink.setProcessEnvironment(env);
    fairlink.start(FAIRLINK_APP, {"--server-base", m_server.base(), "--self-test"});
    QVERIFY(fairlink.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(fairlink.readAllStandardError());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    // Standard error is read before both checks so that it can be reported with a failure.
    QCOMPARE(fairlink.exitStatus(), QProcess::NormalExit);
    QVERIFY2(fairlink.exitCode() == 0, qPrintable(err));
    // Nothing on standard error but the offscreen platform's note on window sizes.
    QStringList complaints = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    complaints.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    QVERIFY2(complaints.isEmpty(), qPrintable(err));

    // A first start with nothing saved asks the server nothing.
    QCOMPARE(m_server.requestCount(), before);

    const QString file = data.filePath("Fairlink/Fairlink/MyDatabase.db");
    QVERIFY(QFile::exists(file));
    QMap<QString, QString> settings;
    // The settings are read straight from the file the finished process left behind, which shows
    // that they were really written to disk.
    for (const QVariantList &row : DbFile::rows(file, "SELECT Name, Value FROM UtilityType"))
        settings.insert(row.value(0).toString(), row.value(1).toString());
    // The first home screen ran its first display; the build configuration is in.
    QCOMPARE(settings.value("IsFirstPageLoaded"), "1");
    QCOMPARE(settings.value("IsAssociationApp"), "1");
    QCOMPARE(settings.value("ClubManagementGroupID"), "142");
}

void TestE2EDevServer::appStartOfASavedMember_data()
{
    QTest::addColumn<QString>("password"); // where the earlier run left it: "keystore", "column", "nowhere"
    QTest::addColumn<QString>("keystore"); // what the app finds: "the test's", "none", "locked"
    QTest::addColumn<bool>("signedIn");    // the app's own verdict (--quit-when-started)
    QTest::newRow("password in the keystore") << "keystore" << "the test's" << true;
    QTest::newRow("password in an older database's column") << "column" << "the test's" << true;
    QTest::newRow("password gone from the keystore") << "nowhere" << "the test's" << false;
    QTest::newRow("no keystore on the machine") << "keystore" << "none" << false;
    // A keyring of its own, locked, with no one to type its password.
    QTest::newRow("keystore locked") << "keystore" << "locked" << false;
}

// The real app started for a member saved by an earlier run: the keystore is
// read while the window loads, and the first home screen signs in with what
// it found, or, finding nothing, sends nothing and still draws its screen.
void TestE2EDevServer::appStartOfASavedMember()
{
    // The rows write and remove the app's own keystore entry: in a desktop's
    // keyring that entry is the member's own saved password.
    if (qEnvironmentVariableIsEmpty("FAIRLINK_THROWAWAY_KEYRING"))
        QSKIP("needs the throw-away keyring of scripts/keyring-session --ephemeral (scripts/test)");
    QFETCH(QString, password);
    QFETCH(QString, keystore);
    QFETCH(bool, signedIn);
    QTemporaryDir data;
    const QString file = data.filePath("Fairlink/Fairlink/MyDatabase.db");
    const QString key = DAO::SavedPasswordKey;
    // The app's own file and keystore entry.
    TestEnv env(m_server.base());
    DAO::setDatabaseFile(file);
    SecureStore::setServiceName("Fairlink");
    auto forget = qScopeGuard([&] { SecureStore::remove(key); });
    {
        DAO dao;
        dao.DefineDataStructure();
        dao.upd_AuthUser(2104001, DemoUser, DemoPassword);
    }
    if (password != "keystore")
        QVERIFY(SecureStore::remove(key));
    if (password == "column")
        QVERIFY(DbFile::exec(file, "UPDATE AuthUser SET Password = ?", {DemoPassword}));

    const int signIns = m_server.requestsTo(SignInPath);
    QProcess fairlink;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", data.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QStringList app = {FAIRLINK_APP, "--server-base", m_server.base(), "--quit-when-started"};
    if (keystore == "none")
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + data.filePath("no-bus"));
    if (keystore == "locked") {
        // The keyring's own place, gone with the test's data.
        QVERIFY(QDir().mkdir(data.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ExeOwner));
        environment.insert("XDG_RUNTIME_DIR", data.filePath("runtime"));
        // No display for the keyring's password prompt: it gives up at once.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        const QString lockThenRun =
            "printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 3; "
            "dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets "
            "org.freedesktop.Secret.Service.Lock array:objpath:/org/freedesktop/secrets/collection/login "
            ">/dev/null || exit 3; exec \"$@\"";
        fairlink.setProcessEnvironment(environment);
        fairlink.start("dbus-run-session", QStringList{"--", "sh", "-c", lockThenRun, "sh"} + app);
    } else {
        fairlink.setProcessEnvironment(environment);
        fairlink.start(app.first(), app.mid(1));
    }
    QVERIFY(fairlink.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(fairlink.readAllStandardError());
    QCOMPARE(fairlink.exitStatus(), QProcess::NormalExit);
    // Status 1 is a start sequence that ended, its screen drawn, without a sign-in.
    QVERIFY2(fairlink.exitCode() == (signedIn ? 0 : 1), qPrintable(err));

    QCOMPARE(DbFile::rows(file, "SELECT Value FROM UtilityType WHERE Name = 'IsFirstPageLoaded'"),
             (QList<QVariantList>{{QString("1")}}));
    QTRY_COMPARE(m_server.requestsTo(SignInPath) - signIns, signedIn ? 1 : 0);
    // The login stays saved, its column empty; a sign-in stored the card and
    // left the password in the keystore.
    QCOMPARE(DbFile::rows(file, "SELECT UserName, Password FROM AuthUser"),
             (QList<QVariantList>{{DemoUser, QString("")}}));
    QCOMPARE(DbFile::rows(file, "SELECT count(*) FROM Handicap").value(0).value(0).toInt(), signedIn ? 1 : 0);
    if (signedIn)
        QCOMPARE(SecureStore::read(key).value_or("<none>"), DemoPassword);
}

// Runs the private slots in the order they are declared, under an application object whose event
// loop the waits need.
QTEST_MAIN(TestE2EDevServer)
#include "tst_e2e_devserver.moc"
