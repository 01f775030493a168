/*
 * Checks the GolfFunctions helpers against fixed values: where alerts are placed, how they are
 * translated and listed, the height left for a list, dates as text and the course handicap. The
 * alert and height tests go through a started app, changing its device profile or language
 * settings and then reading the result from the app's alert list or the returned value. The date
 * and handicap tests are plain tables of input and expected output. A new environment is built for
 * each test and each data row, so alerts and settings do not carry over.
 */
#include "components/AlertList.h"
#include "components/DAO.h"
#include "components/common/GolfFunctions.h"
#include "TestEnv.h"
#include "V4.h"

#include <QtTest>
#include <cmath>

class TestGolfFunctions : public QObject
{
    Q_OBJECT

private slots:
    // The app has to be started before a test runs, because the current screen serves as the owner
    // of the alerts and controls made in the tests.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_env->app().start();
    }
    void cleanup() { m_env.reset(); }

    void alertPlacement_data();
    void alertPlacement();
    void alertsAreTranslatedAndStack();
    void noConnectionAlertHidesBusy();
    void showAndHide();
    void stageHeight_data();
    void stageHeight();
    void textToDateFull_data();
    void textToDateFull();
    void calcHandicap_data();
    void calcHandicap();

private:
    Screen *home() { return m_env->app().stack()->current(); }
    std::unique_ptr<TestEnv> m_env;
};

// The expected numbers follow from the density, with 160 as one to one. At 240 the 480x800 screen
// counts as 320x533; a margin of 37.5 on both sides leaves 245, and x is 37. The margin is 25 at
// 160 and 50 at 320. On the 240 wide screen 240 - 50 gives 190, which is raised to 200 while x
// stays 25.
void TestGolfFunctions::alertPlacement_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("openedHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("480x800 at 240") << "480x800@240" << 120 << 245 << 37 << 206;  // floor(266.5 - 60)
    QTest::newRow("480x800 at 240, odd height") << "480x800@240" << 101 << 245 << 37 << 216; // floor(216)
    QTest::newRow("320x480 at 160") << "320x480@160" << 100 << 270 << 25 << 190;
    QTest::newRow("640x960 at 320") << "640x960@320" << 90 << 220 << 50 << 195;
    QTest::newRow("480 is taken unscaled") << "1080x1920@480" << 200 << 1030 << 25 << 860;
    QTest::newRow("narrow screen keeps the minimum width") << "240x320@160" << 80 << 200 << 25 << 120;
}

void TestGolfFunctions::alertPlacement()
{
    QFETCH(QString, profile);
    QFETCH(int, openedHeight);
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(int, y);
    m_env->device.setProfile(*Device::parseProfile(profile));
    MyPopUp *popup = GolfFunctions::ShowAlert(home(), "Something went wrong.");
    QVERIFY(popup);
    QCOMPARE(popup->width(), width);
    QCOMPARE(popup->x(), x);
    // The vertical place depends on the popup's height, which is known only once it has opened.
    // For 320x480 and a height of 100, y is 240 - 50 = 190.
    popup->opened(openedHeight);
    QCOMPARE(popup->y(), y);
}

void TestGolfFunctions::alertsAreTranslatedAndStack()
{
    DAO dao;
    dao.setLanguageString("Ah Snap!", "Oh zut !");
    dao.setLanguageString("No data connection.", "Pas de connexion.");
    GolfFunctions::ShowAlert(home(), "No data connection.");
    // The language is switched between two equal alerts. Each text is translated when its alert is
    // shown, so the first stays English and the second is French.
    dao.setUtilityType("DefaultLanguage", "fr");
    GolfFunctions::ShowAlert(home(), "No data connection.");
    // A text without a translation is shown as it was given, markup included.
    GolfFunctions::ShowAlert(home(), "An untranslated <b>text</b>");

    AlertList *alerts = m_env->app().alerts();
    QCOMPARE(alerts->count(), 3);
    QCOMPARE(alerts->at(0)->DisplayTitle(), QString("Ah Snap!"));
    QCOMPARE(alerts->at(0)->ErrorMesg(), QString("No data connection."));
    QCOMPARE(alerts->at(1)->DisplayTitle(), QString("Oh zut !"));
    QCOMPARE(alerts->at(1)->ErrorMesg(), QString("Pas de connexion."));
    QCOMPARE(alerts->at(2)->ErrorMesg(), QString("An untranslated <b>text</b>"));

    // Each stays until it is closed itself.
    MyPopUp *middle = alerts->at(1);
    middle->close();
    // Only the closed alert leaves the list, and the one after it moves up from index 2 to 1.
    QCOMPARE(alerts->count(), 2);
    QCOMPARE(alerts->at(1)->ErrorMesg(), QString("An untranslated <b>text</b>"));
}

void TestGolfFunctions::noConnectionAlertHidesBusy()
{
    Control *busy = home()->busySpin();
    busy->setVisible(true);
    Control body("MainBody", home());
    GolfFunctions::NoConnectionAlert(&body, busy);
    QVERIFY(!busy->visible());
    QCOMPARE(m_env->app().alerts()->count(), 1);
    QCOMPARE(m_env->app().alerts()->at(0)->ErrorMesg(), QString("No data connection."));
    // The alert carries the name of the control it was raised for, not that of the screen around
    // it.
    QCOMPARE(m_env->app().alerts()->at(0)->owner(), QString("MainBody"));

    // An owner nested deeper in the screen shows its alert all the same.
    Control row("ResultRow", &body);
    QVERIFY(GolfFunctions::ShowAlert(&row, "Nested"));
    QCOMPARE(m_env->app().alerts()->count(), 2);
}

void TestGolfFunctions::showAndHide()
{
    Control c("g_trend", home());
    GolfFunctions::HideObject(&c);
    QVERIFY(!c.visible());
    GolfFunctions::ShowObject(&c);
    QVERIFY(c.visible());
    GolfFunctions::HideObject(nullptr); // nothing to hide is no fault
}

// The stage height is scaled to 160, rounded down and reduced by 60: 800 at 320 gives 400 - 60 =
// 340. The last row shows that the stage counts and not the screen, as 455 - 60 = 395 on a screen
// 480 high.
void TestGolfFunctions::stageHeight_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("expected");
    QTest::newRow("800 at 320") << "480x800@320" << 800 << 340;
    QTest::newRow("800 at 240") << "480x800@240" << 800 << 473; // floor(533.3) - 60
    QTest::newRow("480 at 160") << "320x480@160" << 480 << 420;
    QTest::newRow("480 class unscaled") << "1080x1920@480" << 1800 << 1740;
    QTest::newRow("stage shorter than the screen") << "320x480@160" << 455 << 395;
}

void TestGolfFunctions::stageHeight()
{
    QFETCH(QString, profile);
    QFETCH(int, stage);
    QFETCH(int, expected);
    m_env->device.setProfile(*Device::parseProfile(profile));
    m_env->device.setStageHeight(stage);
    Control list("ResultList", home());
    QCOMPARE(GolfFunctions::GetStageHeight(&list), expected);
}

// Texts of up to four characters give an empty result, while longer ones that cannot be read as a
// date come back unchanged. The month is read from its leading digits, so "7x" counts as 7 but
// "x7" does not.
void TestGolfFunctions::textToDateFull_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "3/15/2013" << "Mar 15,2013";
    QTest::newRow("leading zeros kept for the day") << "03/05/2013" << "Mar 05,2013";
    QTest::newRow("December") << "12/1/2013" << "Dec 1,2013";
    QTest::newRow("January") << "1/31/2020" << "Jan 31,2020";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("short") << "1/1" << "";
    QTest::newRow("four characters") << "1/1/" << "";
    QTest::newRow("null") << QString() << "";
    QTest::newRow("month with trailing text") << "7x/4/2021" << "Jul 4,2021";
    QTest::newRow("month 13 given back") << "13/1/2013" << "13/1/2013";
    QTest::newRow("month 0 given back") << "0/1/2013" << "0/1/2013";
    QTest::newRow("not month/day/year given back") << "2013-03-15" << "2013-03-15";
    QTest::newRow("missing year given back") << "12/25/" << "12/25/";
    QTest::newRow("too many parts given back") << "1/2/3/4" << "1/2/3/4";
    // This month does not fit in 32 bits; it must be turned down, not wrapped into some other
    // number.
    QTest::newRow("huge month given back") << "99999999999/1/2013" << "99999999999/1/2013";
    QTest::newRow("no leading digit given back") << "x7/4/2021" << "x7/4/2021";
    QTest::newRow("leading blank given back") << " 3/15/2013" << " 3/15/2013";
    QTest::newRow("other digits given back") << QString::fromUtf8("\u0663/15/2013") << QString::fromUtf8("\u0663/15/2013");
}

void TestGolfFunctions::textToDateFull()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(GolfFunctions::TextToDateFull(text), expected);
}

// The result is index times slope divided by 113, rounded to a whole number with halves going up:
// 10.0 at 130 is 11.50 and gives 12, and -1.2 at 140 is -1.49 and gives -1. Going up also holds
// below zero, so -2.5 becomes -2.
void TestGolfFunctions::calcHandicap_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<double>("slope");
    QTest::addColumn<double>("expected");
    QTest::newRow("12.3 at 113") << 12.3 << 113.0 << 12.0;
    QTest::newRow("10.0 at 130") << 10.0 << 130.0 << 12.0;
    QTest::newRow("18.0 at 125") << 18.0 << 125.0 << 20.0;
    QTest::newRow("20.0 at 55") << 20.0 << 55.0 << 10.0;
    QTest::newRow("36.4 at 155") << 36.4 << 155.0 << 50.0;
    QTest::newRow("half rounds up") << 2.5 << 113.0 << 3.0;
    QTest::newRow("negative half rounds up") << -2.5 << 113.0 << -2.0;
    QTest::newRow("-1.2 at 140") << -1.2 << 140.0 << -1.0;
    QTest::newRow("-0.4 gives 0") << -0.4 << 113.0 << 0.0;
    QTest::newRow("099 as typed") << 99.0 << 113.0 << 99.0;
}

void TestGolfFunctions::calcHandicap()
{
    QFETCH(double, index);
    QFETCH(double, slope);
    QFETCH(double, expected);
    const double result = GolfFunctions::CalcHandicap(index, slope);
    QCOMPARE(result, expected);
    // QCOMPARE takes 0.0 and -0.0 as equal, so the sign has to be looked at separately; the -0.4
    // row is the one that could produce it.
    QVERIFY(!std::signbit(result) || result != 0.0); // never minus zero
}

// No window system is needed, as the screens and controls are tested as plain objects.
QTEST_GUILESS_MAIN(TestGolfFunctions)
#include "tst_golffunctions.moc"
