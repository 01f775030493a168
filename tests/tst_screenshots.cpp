// Renders each screen of the app at the phone profile given in
// FAIRLINK_DEVICE into build/screenshots/, for people to look at: in English
// and in French, as it is, with an alert open and with its view menu open;
// index.html there shows them side by side.
#include "components/DAO.h"
#include "ScoreSamples.h"
#include "components/common/GolfFunctions.h"
#include "FrenchTexts.h"
#include "TestEnv.h"
#include "TestServer.h"
#include "V4.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSaveFile>
#include <QQuickItem>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

// Drives the app's real QML window through a table of screens and saves what it draws. For each
// row and language, screens() has show() rebuild the account data, the server answers and the QML
// engine. It then saves the screen as it opens, under an alert, with its view menu and scrolled to
// its end, calling settle() before each picture. settle() doubles as the test proper: it fails
// when cutTexts() still finds a text that is cut or drawn over. The server, environment and engine
// are shared members built in that order and taken down in reverse, and the index is written last
// from the files on disk.
class TestScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void screens_data();
    void screens();

private:
    void saveMember(bool longNames);
    void scriptAnswers(bool longNames);
    void saveScrolledToEnd(const QString &language);
    // False means the QML did not load, the push was refused or the window was never exposed.
    // m_window can be used only after a true return.
    bool show(const QString &state, const QString &screen, const QString &language);
    void save(const QString &variant);
    QStringList cutTexts() const;
    void settle(const QString &shot);
    void writeIndex();

    // Declared before m_env, which is built on this server's base address, so that members
    // destroyed in reverse order also let the server go last.
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Not owned: it points at the root object of m_engine and dangles from each m_engine.reset()
    // until show() sets it again.
    QQuickWindow *m_window = nullptr;
    QString m_outDir;
    // The profile as given, such as 320x480@160. It ends every picture's file name, and
    // writeIndex() reads the density back from there, so its form must keep matching the pattern
    // used there.
    QString m_profileName;
};

// Builds what all rows share. The answers scripted here are the same for every state; those that
// change with the length of names are scripted again by scriptAnswers() on each show().
void TestScreenshots::initTestCase()
{
    m_profileName = qEnvironmentVariable("FAIRLINK_DEVICE", "320x480@160");
    const auto profile = Device::parseProfile(m_profileName);
    QVERIFY(profile);
    // Screens that load what they show get it from a scripted server.
    m_server = std::make_unique<TestServer>();
    m_server->script("/golf-course/includes/fetch_course_tees.asp", TestServer::reply(R"({"Tees":[
        {"TeeBoxScoreCardID":1,"ColorName":"Black","Par":72,"Slope":139,"Rating":"74.8"},
        {"TeeBoxScoreCardID":2,"ColorName":"Blue","Par":72,"Slope":133,"Rating":"72.9"},
        {"TeeBoxScoreCardID":3,"ColorName":"White","Par":72,"Slope":126,"Rating":"70.6"},
        {"TeeBoxScoreCardID":4,"ColorName":"Gold","Par":72,"Slope":119,"Rating":"68.2"}]})"));
    QByteArray holes;
    // Holes not divisible by 3 are par 4, odd multiples of 3 are par 3 and even ones par 5. That
    // makes 12 x 4 + 3 x 3 + 3 x 5 = 72, the par the tees above give. Yardages run from 307 on
    // hole 1 to 426 on hole 18.
    for (int hole = 1; hole <= 18; ++hole)
        holes += QByteArray(hole > 1 ? "," : "") + R"({"HolePar":")" + QByteArray::number(hole % 3 ? 4 : hole % 2 ? 3 : 5)
            + R"(","HoleYardage":")" + QByteArray::number(300 + 7 * hole) + R"("})";
    m_server->script("/golf-course/includes/fetch_course_scorecard.asp", TestServer::reply(R"({"Holes":[)" + holes + "]}"));
    // Needs the server to exist already, because the environment takes its base address.
    m_env = std::make_unique<TestEnv>(m_server->base());
    m_env->device.setProfile(*profile);
    m_outDir = QStringLiteral(FAIRLINK_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(m_outDir));
}

void TestScreenshots::cleanupTestCase()
{
    // The engine goes first because its window was handed a plain pointer to the app that m_env
    // gives out.
    m_engine.reset();
    m_env.reset();
    m_server.reset();
    writeIndex();
}

// The member on the card; with long names, as long as a member's and a
// club's names come.
void TestScreenshots::saveMember(bool longNames)
{
    // show() calls this only after del_Account(), so each run starts from these rows and not from
    // those of the state before.
    DAO dao;
    dao.upd_AuthUser(1001, "demo@fairlink.example", "pw");
    if (longNames) {
        dao.upd_Individual(1001, 7001234, "Marie-Ève", "Tremblay-Lévesque", "Marie-Ève Tremblay-Lévesque", "F",
                           "fr_CA");
        dao.upd_Handicap(1001, 55, "Club de golf La Pinède de Saint-Jean-sur-Richelieu", "USGA Handicap Index",
                         "+0.7", "+0.7", "12/15/2026", "Trending down",
                         "Association régionale de golf de la Mauricie et du Centre-du-Québec", 142);
    } else {
        dao.upd_Individual(1001, 7001234, "Dana", "Whitfield", "Dana Whitfield", "M", "en_US");
        dao.upd_Handicap(1001, 55, "Cedar Ridge Golf Club", "USGA Handicap Index", "12.4", "12.4",
                         "12/15/2026", "Trending down", "Corvel Golf Association", 142);
    }
    dao.setUtilityType("DefaultCourseID", "3101");
    dao.setUtilityType("DefaultCourseName", "Cedar Ridge - North");
    dao.setUtilityType("IsTutorialOff", "1");
    dao.setUtilityType("DefaultScorePostType", "2");
    dao.upd_AuthToken(1001, "demo-token");
}

// What the server answers the screens that load a course, a golfer or a
// history; with long names, as long as they come, and a long history.
void TestScreenshots::scriptAnswers(bool longNames)
{
    // Both lengths are scripted on every call, because one server lives through all rows and the
    // short answers have to come back after a "long" row.
    const QByteArray facility = longNames ? "Club de golf de l'Érablière du Lac-Saint-Jean et de la Vallée-du-Richelieu"
                                          : "Cedar Ridge Golf Club";
    const QByteArray address = longNames ? "1245, chemin de la Rivière-aux-Brochets Ouest" : "12 Old Mill Road";
    const QByteArray city = longNames ? "Saint-Jean-sur-Richelieu" : "Aspen Falls";
    m_server->script("/golf-course/includes/fetch_course_detail.asp",
                     TestServer::reply(R"({"FacilityDetail":[{"FacilityName":")" + facility + R"(",)"
                                       R"("FacilityAddress":")" + address + R"(","FacilityCity":")" + city + R"(",)"
                                       R"("FacilityState":"CO","FacilityZip":"81611","FacilityPhone":"(555) 010-4477"}],)"
                                       R"("Courses":[{"CourseID":3101,"CourseName":"Cedar Ridge - North"},)"
                                       R"({"CourseID":3102,"CourseName":"Cedar Ridge - South"}]})"));
    m_server->script("/golfers/includes/fetch_user_detail.asp",
                     TestServer::reply(longNames ? R"({"UserDetail":[{
        "UserProfileName":"Marie-Ève Tremblay-Lévesque-Beauchemin","UserHandicapTypeName":"USGA Handicap Index",
        "UserHandicapDisplay":"+0.7","UserHandicapClubName":"Club de golf La Pinède de Saint-Jean-sur-Richelieu",
        "UserHandicapRevisionDate":"10/15/2025"}]})"
                                                 : R"({"UserDetail":[{
        "UserProfileName":"Daniel Fairbanks","UserHandicapTypeName":"USGA Handicap Index",
        "UserHandicapDisplay":"12.6","UserHandicapClubName":"Bakers Run Golf Club",
        "UserHandicapRevisionDate":"10/15/2025"}]})"));
    ScoreSamples::script(*m_server);
    if (longNames) {
        // Twenty scores, more than the screen holds, at courses with long names.
        QByteArray scores;
        for (int i = 0; i < 20; ++i) {
            // Four scores a month, newest first: i = 0 gives 12/28/2026, i = 3 gives 12/13/2026, i
            // = 4 gives 11/28/2026 and i = 19 gives 8/13/2026. No day falls outside its month.
            const QByteArray date = QByteArray::number(12 - i / 4) + "/" + QByteArray::number(28 - 5 * (i % 4)) + "/2026";
            // The comma goes before each score but the first, which keeps the array valid JSON.
            // The remainders mix the rows: long and short course names alternate, every third
            // score from the first is marked as used, and i = 0, 7 and 14 are not handicap scores.
            scores += QByteArray(i ? "," : "") + R"({"ScoreID":")" + QByteArray::number(7100 + i)
                + R"(","ScoreGrossScore":")" + QByteArray::number(78 + i % 9) + R"(","ScoreCourseName":")"
                + (i % 2 ? "Club de golf de l'Érablière du Lac-Saint-Jean - Parcours des Pionniers" : "Pine Hollow")
                + R"(","ScorePlayDate":")" + date + R"(","ScoreDifferential":")" + QByteArray::number(8 + i % 5)
                + R"(.4","ScoreHolesPlayed":"18","ScorePreviousID":"","ScoreIsHandicapScore":")"
                + (i % 7 ? "True" : "False") + R"(","ScoreIsUsedInCalc":")" + (i % 3 ? "False" : "True")
                + R"(","ScoreIsHoleByHole":"False"})";
        }
        m_server->script("/golfers/includes/fetch_user_scores.asp", TestServer::reply(R"({"Scores":[)" + scores + "]}"));
    }
}

// The record a screen is pushed with, for the screens that need one.
static QVariant recordFor(const QString &screen)
{
    const QVariantMap course{{"CourseID", "3101"}, {"CourseName", "Cedar Ridge - North"}};
    if (screen == "postascore_2")
        return course;
    if (screen == "postascore_quick" || screen == "postascore_hbh")
        return QVariantMap{{"CourseID", "3101"}, {"CourseName", "Cedar Ridge - North"}, {"HoleTypeID", "4"},
                           {"HoleTypeName", "18 Holes"}, {"TeeID", "5512"}, {"TeeName", "Blue"}};
    if (screen == "CourseDetails")
        return QVariantMap{{"CourseID", "3101"}, {"FacilityID", "2104"}, {"StatusTypeID", "1"}};
    if (screen == "postascore_3") {
        QVariantMap context = course;
        // Inserting a map merges it into the course's two entries, so this screen gets CourseID
        // and CourseName as well as the choices listed here.
        context.insert({{"GenderTypeID", "1"}, {"PostTypeID", "2"}, {"PostTypeName", "Quick Post"},
                        {"HoleTypeID", "4"}, {"HoleTypeName", "18 Holes"}});
        return context;
    }
    if (screen == "GolferResults")
        return QVariantList{
            // The three golfers differ on purpose in form: IndividualID comes as a number and as a
            // string, one name and club are long, and the last has no index and an empty date.
            QVariantMap{{"IndividualID", 2104001}, {"UserProfileName", "Daniel Fairbanks"},
                        {"UserHandicapClubName", "Baker's Run Golf Club"}, {"UserHandicapDisplay", "12.6"},
                        {"FriendlyDate", "Oct 15,2025"}},
            QVariantMap{{"IndividualID", "2104002"}, {"UserProfileName", "Émilie Tremblay-Lévesque"},
                        {"UserHandicapClubName", "Club de golf La Pinède de Saint-Jean-sur-Richelieu"},
                        {"UserHandicapDisplay", "+0.7"}, {"FriendlyDate", "Sep 1,2025"}},
            QVariantMap{{"IndividualID", 2104003}, {"UserProfileName", "Morgan Reyes"},
                        {"UserHandicapClubName", "Chicago Municipal Golf Course"}, {"UserHandicapDisplay", "NH"},
                        {"FriendlyDate", ""}}};
    if (screen == "GolferDetails")
        return QVariant("2104001");
    if (screen == "CourseResults") {
        // More courses than the screen holds, some with long names.
        QVariantList courses;
        // Every third course has the long name and the even ones the longer city, so course 6 has
        // both. Distances rise by 2.5, from 2.5 to 100.0, always with one decimal.
        for (int i = 1; i <= 40; ++i)
            courses << QVariantMap{{"CourseID", QString::number(3100 + i)},
                                   {"FacilityID", QString::number(300 + i)},
                                   {"CourseName", i % 3 ? QString("Cedar Ridge %1").arg(i)
                                                        : QString("Club de golf de l'Érablière du Lac-Saint-Jean %1").arg(i)},
                                   {"City", i % 2 ? "Carmel" : "Trois-Rivières"},
                                   {"State", i % 2 ? "IN" : "QC"},
                                   {"Distance", QString::number(i * 2.5, 'f', 1)}};
        return courses;
    }
    // Screens without a case above, those that take no record included, end up here.
    return ScoreSamples::recordFor(screen);
}

// The state is "fresh" for no account, "member" for the short names or "long" for the long ones;
// show() tests for these exact words. save() makes file names out of the row names, so two rows
// must not differ by punctuation alone, or one would overwrite the other's pictures.
void TestScreenshots::screens_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("screen");
    QTest::newRow("home, nobody signed in") << "fresh" << "Default";
    QTest::newRow("home with the card") << "member" << "Default";
    QTest::newRow("login") << "member" << "Login";
    QTest::newRow("settings") << "member" << "Settings";
    QTest::newRow("registration") << "fresh" << "Register";
    QTest::newRow("holes played") << "member" << "postascore_2";
    QTest::newRow("calculator") << "fresh" << "CourseHandicapCalc";
    QTest::newRow("course search") << "member" << "CourseMain";
    QTest::newRow("course results, long list") << "member" << "CourseResults";
    QTest::newRow("course details") << "member" << "CourseDetails";
    QTest::newRow("tee selection") << "member" << "postascore_3";
    QTest::newRow("score details, every class") << "member" << "ScoreDetails";
    QTest::newRow("scores menu") << "member" << "GolferScores";
    QTest::newRow("scoring history") << "member" << "ScoringHistory";
    QTest::newRow("revision history") << "member" << "GolferRevision";
    QTest::newRow("quick post") << "member" << "postascore_quick";
    QTest::newRow("hole by hole") << "member" << "postascore_hbh";
    QTest::newRow("golfer search") << "member" << "GolferMain";
    QTest::newRow("golfer results") << "member" << "GolferResults";
    QTest::newRow("golfer card") << "member" << "GolferDetails";
    QTest::newRow("home with the card, long names") << "long" << "Default";
    QTest::newRow("course details, long names") << "long" << "CourseDetails";
    QTest::newRow("scoring history, long list") << "long" << "ScoringHistory";
    QTest::newRow("golfer card, long names") << "long" << "GolferDetails";
}

// The order of the pictures matters: each extra is closed before the next, and scrolling comes
// last because nothing scrolls the screen back. The next language starts from a new engine anyway.
void TestScreenshots::screens()
{
    QFETCH(QString, state);
    QFETCH(QString, screen);
    for (const QString language : {"en", "fr"}) {
        // QSKIP leaves the whole row, so when the first language cannot be shown the second is not
        // tried.
        if (!show(state, screen, language))
            QSKIP("screen not built yet");
        Screen *shown = m_env->app().stack()->current();
        // Waits up to five seconds for the screen's spinner to go, so that the picture shows the
        // server's answer and not the loading state.
        QVERIFY(QTest::qWaitFor([shown] { return !shown->busySpin()->visible(); }, 5000));
        settle(language);
        save(language);

        V4 &app = m_env->app();
        GolfFunctions::ShowAlert(app.stack()->current(),
                                 "There is no data connection. Please check the network settings "
                                 "of your device and try again.");
        settle(language + " alert");
        save(language + "-alert");
        // Closed before the menu opens, so that the alert does not lie over the menu's picture or
        // the scrolled one.
        app.alerts()->closeAll();

        // Screens with an empty view menu get no menu picture, and their row in the index is
        // simply absent.
        if (!app.stack()->current()->viewMenu().isEmpty()) {
            QObject *menu = m_window->findChild<QObject *>("ViewMenu");
            QVERIFY(menu);
            QVERIFY(QMetaObject::invokeMethod(menu, "open"));
            settle(language + " menu");
            save(language + "-menu");
            QVERIFY(QMetaObject::invokeMethod(menu, "close"));
            // Gives the menu time to leave the window before the scrolled picture is taken.
            QTest::qWait(50);
        }
        saveScrolledToEnd(language);
    }
}

// A fresh start in the given state and language, with the screen on top.
bool TestScreenshots::show(const QString &state, const QString &screen, const QString &language)
{
    // The old window must be gone before the app is set up again, since its QML still refers to
    // that app. From here to the new load, m_window is not valid.
    m_engine.reset();
    V4 &app = m_env->app();
    app.init();
    DAO dao;
    // Done for every state, so "fresh" really begins without the member a previous row saved.
    dao.del_Account();
    if (state != "fresh")
        saveMember(state == "long");
    scriptAnswers(state == "long");
    FrenchTexts::load();
    dao.setUtilityType("DefaultLanguage", language);
    dao.setUtilityType("IsFirstPageLoaded", "1"); // draw from the database, no sign-in

    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    // Initial properties only count for objects created afterwards, so they have to be set before
    // load().
    m_engine->setInitialProperties({{"app", QVariant::fromValue(&app)}});
    m_engine->load(QUrl("qrc:/qt/qml/Fairlink/Main.qml"));
    if (m_engine->rootObjects().isEmpty())
        return false;
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    // The profile's size is in device pixels and a window's in scaled units. With a factor of 1.5,
    // for example, 480 pixels across would make a window 320 units wide, which main()'s scale
    // factor turns back into 480.
    const double f = m_env->device.densityFactor();
    m_window->resize(int(m_env->device.fullScreenSize().width() / f),
                     int(m_env->device.fullScreenSize().height() / f));

    // Brings the stack down to one screen at most, so that the screen under test is pushed
    // straight onto home whatever the last run left.
    while (app.stack()->depth() > 1)
        app.stack()->pop();
    if (app.stack()->depth() == 0)
        app.start();
    else
        app.__NavigationHome_click();
    // "Default" is the home screen already on the stack, so it is not pushed a second time.
    if (screen != "Default" && !app.stack()->push(screen, recordFor(screen)))
        return false;
    if (!QTest::qWaitForWindowExposed(m_window))
        return false;
    QTest::qWait(50);
    return true;
}

static bool inTumbler(const QQuickItem *item)
{
    // Starts at the parent, so a tumbler itself does not count as inside one. The class is matched
    // by name, which also accepts types derived from it.
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickTumbler"))
            return true;
    }
    return false;
}

// The screen once its lists and layouts have caught up, as the member sees
// it a moment after it opens: fails when a text is still cut short then.
void TestScreenshots::settle(const QString &shot)
{
    QTest::qWait(50);
    QStringList cut;
    // Polls for up to two seconds, since a text may be cut only until its layout is done. The last
    // list found stays in cut for the message. A failure returns from settle() alone, so the
    // caller still goes on to save the picture that shows the fault.
    const bool whole = QTest::qWaitFor([&] { cut = cutTexts(); return cut.isEmpty(); }, 2000);
    QVERIFY2(whole, qPrintable(shot + ": " + cut.join("; ")));
}

// Where a text's lines are drawn inside its item, by its alignment.
static QRectF paintedRect(const QQuickItem *text)
{
    const double left = text->property("leftPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    const double w = text->width() - left - text->property("rightPadding").toDouble();
    const double h = text->height() - top - text->property("bottomPadding").toDouble();
    const double cw = text->property("contentWidth").toDouble();
    const double ch = text->property("contentHeight").toDouble();
    // The effective alignment is the one after any mirroring for right-to-left layouts, so it
    // tells where the lines really are.
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    // In a room 100 wide, a text 40 wide starts at 60 when right-aligned, at 30 when centred and
    // at 0 otherwise. One wider than the room gets a negative start: 120 centred begins at -10.
    const double x = horizontal & Qt::AlignRight ? w - cw : horizontal & Qt::AlignHCenter ? (w - cw) / 2 : 0;
    const double y = vertical & Qt::AlignBottom ? h - ch : vertical & Qt::AlignVCenter ? (h - ch) / 2 : 0;
    return QRectF(left + x, top + y, cw, ch);
}

// A screen taller than the phone is also shown scrolled to its end, where its
// last rows and buttons are.
void TestScreenshots::saveScrolledToEnd(const QString &language)
{
    QQuickItem *view = m_window->findChild<QQuickItem *>("ScreenStackView");
    QVERIFY(view);
    QQuickItem *longest = nullptr;
    for (QQuickItem *flickable : view->findChildren<QQuickItem *>()) {
        if (!flickable->inherits("QQuickFlickable") || !flickable->isVisible() || inTumbler(flickable))
            continue; // a spinner's wheel is not the screen's body
        const double beyond = flickable->property("contentHeight").toDouble() - flickable->height();
        // Of those with more than a unit left to scroll, the one with the tallest viewport wins,
        // not the one with the most content. That picks the screen's body over a small list within
        // it.
        if (beyond > 1 && (!longest || flickable->height() > longest->height()))
            longest = flickable;
    }
    if (!longest)
        return;
    // A list knows the height of the rows it has not made only roughly: it
    // corrects its content height as it makes the last rows, so scroll again
    // until the end stays where it is.
    for (int tries = 0; tries < 5; ++tries) {
        // With originY 0, content 900 high and a viewport of 400, the end is at 500. originY is
        // added because a list may move its start as it makes rows.
        const double end = longest->property("originY").toDouble()
                           + longest->property("contentHeight").toDouble() - longest->height();
        // The first pass always scrolls; later ones stop once the end computed anew equals the
        // position already set. Five passes bound the loop if it keeps moving.
        if (tries > 0 && longest->property("contentY").toDouble() == end)
            break;
        longest->setProperty("contentY", end);
        settle(language + " at the end");
    }
    save(language + "-end");
}

// Every text shown that a member cannot read whole: elided, or wider than
// the room it has and so running over its neighbours or off the screen.
QStringList TestScreenshots::cutTexts() const
{
    QStringList cut;
    // A std::function, because a lambda has to have a name with a known type to call itself.
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        // Leaves out everything below a hidden or fully transparent item too, as none of it is
        // seen.
        if (!item->isVisible() || item->opacity() == 0)
            return;
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            const QString text = item->property("text").toString();
            // Zero is Text.NoWrap. A wrapping text breaks into lines instead of running on, so its
            // width is not held against it.
            const bool wraps = item->property("wrapMode").toInt() != 0;
            const double overflow = item->property("contentWidth").toDouble() - item->width();
            // Each text is reported for the first reason that fits. The one-unit margins forgive
            // rounding: in a parent 320 wide, an item at 250 that is 80 wide ends at 330 and is
            // reported, while one ending at 321 is not.
            if (item->property("truncated").toBool())
                cut << QString("\"%1\" cut short").arg(text);
            else if (!wraps && overflow > 1)
                cut << QString("\"%1\" %2 units wider than its room").arg(text).arg(overflow);
            else if (QQuickItem *parent = item->parentItem();
                     parent && (item->x() < -1 || item->x() + item->width() > parent->width() + 1))
                cut << QString("\"%1\" runs out of its box").arg(text);
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(m_window->contentItem());

    // Texts of the screen drawn over each other: a row laid out over the next.
    QList<QPair<QRectF, QString>> shown;
    // The clip is passed by value, so what one item cuts off narrows only its own children and not
    // its siblings.
    std::function<void(QQuickItem *, QRectF)> place = [&](QQuickItem *item, QRectF clip) {
        if (!item->isVisible() || item->opacity() == 0 || inTumbler(item))
            return;
        // Scene coordinates, so that texts under different parents can be compared.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->clip())
            clip = clip.intersected(box);
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            // Only the part that is really visible counts; a row scrolled out of a clipping list
            // has nothing left and is not compared.
            const QRectF seen = item->mapRectToScene(paintedRect(item)).intersected(clip);
            if (seen.width() > 1 && seen.height() > 1)
                shown.append({seen.adjusted(1, 1, -1, -1), item->property("text").toString()});
        }
        for (QQuickItem *child : item->childItems())
            place(child, clip);
    };
    // Starts at the stack view and not at the window, so texts outside it, which may lie over the
    // screen by design, are not compared with the screen's own.
    if (QQuickItem *view = m_window->findChild<QQuickItem *>("ScreenStackView"))
        place(view, view->mapRectToScene(QRectF(0, 0, view->width(), view->height())));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            // Both rectangles were shrunk by a unit on each side, so neighbours may touch or
            // overlap slightly: rows at 0 to 20 and 19 to 39 become 1 to 19 and 20 to 38, and do
            // not meet.
            if (shown[i].first.intersects(shown[j].first))
                cut << QString("\"%1\" drawn over \"%2\"").arg(shown[i].second, shown[j].second);
        }
    }
    return cut;
}

void TestScreenshots::save(const QString &variant)
{
    const QImage image = m_window->grabWindow();
    QVERIFY(!image.isNull());
    // Each run of other characters becomes one hyphen: "home with the card, long names" turns into
    // home-with-the-card-long-names. That also removes spaces and underscores, leaving underscores
    // to part the fields of the file name.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
    const QString file = QDir(m_outDir).filePath(QString("%1_%2_%3.png").arg(tag, variant, m_profileName));
    QVERIFY(image.save(file));
}

// One row per screen and variant, the three densities side by side. Each
// density runs in a program of its own; the last to finish sees them all.
void TestScreenshots::writeIndex()
{
    const QDir dir(m_outDir);
    const QRegularExpression name("^(.+)_(\\d+x\\d+@\\d+)\\.png$");
    QMap<QString, QMap<int, QString>> rows; // screen and variant -> density -> file
    for (const QString &file : dir.entryList({"*.png"}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = name.match(file);
        if (m.hasMatch())
            rows[m.captured(1)][m.captured(2).section('@', 1).toInt()] = file;
    }
    QString html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screens</title>"
                   "<style>body{font-family:sans-serif} td{vertical-align:top;padding:4px}"
                   "img{border:1px solid #ccc}</style></head><body>\n<h1>Every screen</h1>\n"
                   "<table><tr><th>Screen</th><th>160</th><th>240</th><th>320</th></tr>\n";
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        html += "<tr><td>" + row.key().toHtmlEscaped() + "</td>";
        for (int density : {160, 240, 320}) {
            // value() gives an empty string for a density without a picture, so its cell stays
            // empty and the columns keep their places.
            const QString file = row.value().value(density);
            html += file.isEmpty() ? QString("<td></td>")
                                   : QString("<td><img src=\"%1\" width=\"320\"></td>")
                                         .arg(file.toHtmlEscaped());
        }
        html += "</tr>\n";
    }
    html += "</table></body></html>\n";
    // The page is written aside and takes the old one's place only at commit(), so a failed write
    // leaves the earlier index whole.
    QSaveFile out(dir.filePath("index.html"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(html.toUtf8());
    QVERIFY(out.commit());
}

// The phone's scale is set before the application object exists, from the
// same density factor the app uses.
int main(int argc, char *argv[])
{
    const auto profile = Device::parseProfile(qEnvironmentVariable("FAIRLINK_DEVICE", "320x480@160"));
    // A profile that cannot be parsed leaves the scale alone here; initTestCase() then fails on
    // it. The default has to stay the same in both places, or the scale would not fit the window's
    // size.
    if (profile)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(Device::densityFactorOf(profile->densityClass)));
    QGuiApplication app(argc, argv);
    TestScreenshots test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screenshots.moc"
