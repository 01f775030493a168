// The holes-played screen: the posting form it decides from the settings, the
// member's gender for the tee lookup, and the record each hole button hands
// to the tee selection.
#include "components/DAO.h"
#include "components/common/ScreenRegistry.h"
#include "views/scores/postascore_2.h"
#include "ScreenFixture.h"

#include <QtTest>

namespace {

// Checks what postascore_2 shows and what it hands to the tee selection, postascore_3. open() puts
// the screen on top of "Default", and tapAndReadPush() taps a button and returns the record of the
// push that followed. The screen takes the posting form, the gender and the language from stored
// data when it is built, so a test has to store settings, member and translations before it calls
// open(). The course name holds an apostrophe and an ampersand, which must come through unchanged.
const QVariantMap kCourse{{"CourseID", "20037"}, {"CourseName", "Baker's Run & Pines"}};

// Writes the member record again under the same MemberID with the gender to be tested. gender()
// calls it after saveMember(), so that this value is the one left in the database.
void storeGender(const QString &gender)
{
    DAO().upd_Individual(ScreenFixture::MemberID, 7654321, "Annie", "Stored", "Annie S.", gender, "en_US");
}

} // namespace

class TestHoles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening();
    void withoutCourse();
    void postType_data();
    void postType();
    void gender_data();
    void gender();
    void holeButtons_data();
    void holeButtons();
    void backReturnsToTheOpener();
    void rebuiltWhenUncovered();
    void secondTapPushesNothing();

private:
    postascore_2 *open(const QVariantMap &record = kCourse);
    // Taps a hole button (one of the click_ operations) and gives the record
    // the tee selection was pushed with, whether or not this build has it.
    QVariantMap tapAndReadPush(postascore_2 *screen, const char *button);

    // Made anew for each data row by init(), so a refused push from one row is not counted in the
    // next.
    std::unique_ptr<ScreenFixture> fx;
};

void TestHoles::init()
{
    fx = std::make_unique<ScreenFixture>();
}

void TestHoles::cleanup()
{
    fx.reset();
}

postascore_2 *TestHoles::open(const QVariantMap &record)
{
    fx->skipFirstDisplay();
    // Lies beneath the screen under test, so that it has somewhere to go back to.
    fx->stack()->push("Default");
    fx->stack()->push("postascore_2", record);
    return fx->top<postascore_2>();
}

QVariantMap TestHoles::tapAndReadPush(postascore_2 *screen, const char *button)
{
    const ScreenInfo *tees = ScreenRegistry::app().find("postascore_3");
    // A screen can be registered without a make function, and then it cannot be opened; both cases
    // count as not built.
    const bool built = tees && tees->make;
    if (!built)
        ScreenFixture::expectRefusal("postascore_3");
    // Taken before the tap, so that exactly one new screen can be required afterwards. The
    // expected refusal, too, has to be announced before the tap that causes it.
    const int depth = fx->stack()->depth();
    // invokeMethod() returns false when the screen has no invokable method of that name. An empty
    // map then stands for failure, as it does for a push of the wrong screen or more than one
    // push.
    if (!QMetaObject::invokeMethod(screen, button))
        return {};
    if (built) {
        if (fx->stack()->depth() != depth + 1 || fx->stack()->names().last() != "postascore_3")
            return {};
        return fx->stack()->current()->record().toMap();
    }
    if (fx->refused().size() != 1 || fx->refused().first().name != "postascore_3")
        return {};
    return fx->refused().first().record.toMap();
}

void TestHoles::opening()
{
    fx->saveMember();
    postascore_2 *screen = open();
    QVERIFY(screen);
    QCOMPARE(screen->title(), QString("Post a Score"));
    QVERIFY(fx->app().NavigationHome()->visible());
    QVERIFY(screen->backButton()->visible());
    QCOMPARE(screen->l_step()->text(), QString("2: Select Holes Played"));
    QVERIFY(screen->g_course()->visible());
    QCOMPARE(screen->l_coursename()->text(), QString("Baker's Run & Pines"));
    QCOMPARE(screen->b_18holes()->text(), QString("18 Holes"));
    QCOMPARE(screen->b_front9()->text(), QString("Front 9"));
    QCOMPARE(screen->b_back9()->text(), QString("Back 9"));
    // A fresh install of the association build posts quick scores.
    QCOMPARE(screen->l_posttype()->text(), QString("2: Quick Post"));
    QVERIFY(!screen->busySpin()->visible());
    // Lets the event loop run for a moment, so that a request the screen might send has time to
    // show up in the list.
    QTest::qWait(20);
    QVERIFY(fx->server().requests().isEmpty()); // nothing is asked of the server
}

void TestHoles::withoutCourse()
{
    postascore_2 *screen = open({{"CourseName", "Nowhere"}});
    QVERIFY(screen);
    // A record without a CourseID counts as no course, even though it has a name: the group stays
    // hidden and no posting form is decided.
    QVERIFY(!screen->g_course()->visible());
    QVERIFY(screen->PostTypeID().isEmpty());
    QCOMPARE(screen->l_posttype()->text(), QString());
}

void TestHoles::postType_data()
{
    QTest::addColumn<QString>("group");   // ClubManagementGroupID
    QTest::addColumn<QString>("stored"); // DefaultScorePostType; null: never written
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    const QString hbh = "1", quick = "2";
    // A null QString() leaves the setting unwritten, while "" in the next row writes an empty one;
    // postType() tells the two apart with isNull().
    QTest::newRow("142, fresh install") << "142" << QString() << quick << "Quick Post" << "2: Quick Post";
    QTest::newRow("142, empty") << "142" << "" << quick << "Quick Post" << "2: Quick Post";
    // The name handed on is "Hole By Hole", but the caption writes "Hole by Hole", so the two
    // texts have to be checked separately.
    QTest::newRow("142, hole by hole") << "142" << "1" << hbh << "Hole By Hole" << "2: Hole by Hole";
    QTest::newRow("142, quick") << "142" << "2" << quick << "Quick Post" << "2: Quick Post";
    // With group 142 just "1" leads to hole by hole, and other values fall back to quick post.
    QTest::newRow("142, other value") << "142" << "3" << quick << "Quick Post" << "2: Quick Post";
    QTest::newRow("other group, empty") << "77" << "" << hbh << "Hole By Hole" << "2: Hole by Hole";
    QTest::newRow("other group, hole by hole") << "77" << "1" << hbh << "Hole By Hole" << "2: Hole by Hole";
    QTest::newRow("other group, quick") << "77" << "2" << quick << "Quick Post" << "2: Quick Post";
    // In the other group it is the reverse: just "2" leads to quick post, and the rest falls back
    // to hole by hole.
    QTest::newRow("other group, other value") << "77" << "0" << hbh << "Hole By Hole" << "2: Hole by Hole";
}

void TestHoles::postType()
{
    QFETCH(QString, group);
    QFETCH(QString, stored);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    fx->setSetting("ClubManagementGroupID", group);
    if (!stored.isNull())
        fx->setSetting("DefaultScorePostType", stored);
    postascore_2 *screen = open();
    QVERIFY(screen);
    QCOMPARE(screen->l_posttype()->text(), caption);
    const QVariantMap pushed = tapAndReadPush(screen, "click_18Holes");
    QCOMPARE(pushed.value("PostTypeID").toString(), id);
    QCOMPARE(pushed.value("PostTypeName").toString(), name);
}

void TestHoles::gender_data()
{
    QTest::addColumn<bool>("member");
    QTest::addColumn<QString>("gender"); // as stored in the member record
    QTest::addColumn<QString>("genderTypeID");
    QTest::newRow("man") << true << "M" << "1";
    QTest::newRow("woman") << true << "F" << "2";
    // The match is exact: "M" gives "1" and "F" gives "2", while a small "f" gives no type at all.
    QTest::newRow("small letter") << true << "f" << "";
    QTest::newRow("other") << true << "U" << "";
    QTest::newRow("none stored") << true << "" << "";
    QTest::newRow("no saved login") << false << "" << "";
}

void TestHoles::gender()
{
    QFETCH(bool, member);
    QFETCH(QString, gender);
    QFETCH(QString, genderTypeID);
    if (member) {
        fx->saveMember();
        storeGender(gender);
    }
    postascore_2 *screen = open();
    QVERIFY(screen);
    QCOMPARE(screen->GenderTypeID(), genderTypeID);
    const QVariantMap pushed = tapAndReadPush(screen, "click_Front9");
    // This check proves that there was a push. In the rows that expect no gender, an empty map
    // from a failed tap would also read as "" and pass the next line.
    QCOMPARE(pushed.value("CourseID").toString(), QString("20037"));
    QCOMPARE(pushed.value("GenderTypeID").toString(), genderTypeID);
}

void TestHoles::holeButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("holeTypeID");
    QTest::addColumn<QString>("holeTypeName");
    QTest::newRow("18 holes") << "en" << "click_18Holes" << "4" << "18 Holes";
    QTest::newRow("front nine") << "en" << "click_Front9" << "2" << "Front 9";
    QTest::newRow("back nine") << "en" << "click_Back9" << "3" << "Back 9";
    QTest::newRow("18 holes, French") << "fr" << "click_18Holes" << "4" << "18 trous";
    QTest::newRow("front nine, French") << "fr" << "click_Front9" << "2" << "Aller";
    QTest::newRow("back nine, French") << "fr" << "click_Back9" << "3" << "Retour";
}

void TestHoles::holeButtons()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QString, holeTypeID);
    QFETCH(QString, holeTypeName);
    fx->saveMember();
    // The translations are stored for the English rows as well, where they must have no effect;
    // the language setting alone decides.
    fx->setTranslation("18 Holes", "18 trous");
    fx->setTranslation("Front 9", "Aller");
    fx->setTranslation("Back 9", "Retour");
    fx->setTranslation("Quick Post", "Saisie rapide");
    fx->setSetting("DefaultLanguage", language);
    postascore_2 *screen = open();
    QVERIFY(screen);

    const QVariantMap pushed = tapAndReadPush(screen, qPrintable(button));
    // Gender "2" comes from the member that saveMember() stores, and posting form "2" from the
    // default of a fresh install. HoleTypeName is handed on in the user's language, but
    // PostTypeName stays English even in French, where only the caption is translated.
    const QVariantMap expected{{"CourseID", "20037"},         {"CourseName", "Baker's Run & Pines"},
                               {"GenderTypeID", "2"},         {"PostTypeID", "2"},
                               {"PostTypeName", "Quick Post"}, {"HoleTypeID", holeTypeID},
                               {"HoleTypeName", holeTypeName}};
    // Compares the whole map, so a key too many fails like a missing one.
    QCOMPARE(pushed, expected);
    if (language == "fr")
        QCOMPARE(screen->l_posttype()->text(), QString("2: Saisie rapide"));
}

void TestHoles::backReturnsToTheOpener()
{
    postascore_2 *screen = open();
    QVERIFY(screen);
    screen->goBack();
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));
}

void TestHoles::rebuiltWhenUncovered()
{
    postascore_2 *screen = open();
    QVERIFY(screen);
    QCOMPARE(screen->PostTypeID(), QString("2"));
    // Taps directly, without tapAndReadPush(), so this test needs a build in which postascore_3
    // can really be opened.
    screen->click_18Holes();
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "postascore_2", "postascore_3"}));

    // Covered, the screen is discarded; back from the tee selection it is
    // built afresh and decides the posting form from the setting as it is now.
    fx->setSetting("DefaultScorePostType", "1");
    fx->stack()->current()->goBack();
    // The earlier pointer belongs to the discarded screen, so the new one is fetched from the
    // stack before anything is read. Its posting form has changed from "2" to "1".
    screen = fx->top<postascore_2>();
    QVERIFY(screen);
    QCOMPARE(screen->PostTypeID(), QString("1"));
    QCOMPARE(screen->l_posttype()->text(), QString("2: Hole by Hole"));
}

void TestHoles::secondTapPushesNothing()
{
    postascore_2 *screen = open();
    QVERIFY(screen);
    screen->click_18Holes();
    // A second tap that reaches the screen after it was covered.
    screen->click_Back9();
    // The stack holds one tee selection, and its record still says "4" for the 18 holes of the
    // first tap, not the "3" of the second.
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "postascore_2", "postascore_3"}));
    QCOMPARE(fx->stack()->current()->record().toMap().value("HoleTypeID").toString(), QString("4"));
}

QTEST_MAIN(TestHoles)
#include "tst_holes.moc"
