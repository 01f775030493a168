// The course handicap calculator: what it opens with, the result for what the
// member types at each slope, the rewrite of three digits typed without a
// point, and a fresh start every time it is shown.
#include "components/HandiCapCalc.h"
#include "components/common/Records.h"
#include "views/Default.h"
#include "views/golfcourses/CourseHandicapCalc.h"
#include "ScreenFixture.h"

#include <QtTest>

class TestCalc : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, so settings, translations and the
    // screen stack of one row do not reach the next.
    void init() { fx = std::make_unique<ScreenFixture>(); }
    void cleanup() { fx.reset(); }

    void opening_data();
    void opening();
    void typing_data();
    void typing();
    void slopeChoice_data();
    void slopeChoice();
    void placeholderRule();
    void everyKeyRecalculates();
    void builtAfreshWhenUncovered();

private:
    // The home screen, then the calculator pushed with record (none when null).
    CourseHandicapCalc *open(const QVariant &record = QVariant());

    std::unique_ptr<ScreenFixture> fx;
};

// Starts the app just once per fixture, so a test may call this repeatedly and get another
// calculator on top of the stack. A null record goes through the button on the home screen;
// otherwise the calculator is pushed by name with the record. The result is null when another
// screen ended up on top, so callers verify it first.
CourseHandicapCalc *TestCalc::open(const QVariant &record)
{
    if (fx->stack()->depth() == 0) {
        fx->skipFirstDisplay();
        fx->app().start();
    }
    if (record.isNull()) {
        // On a second call the previous calculator is on top, so the home screen has to be brought
        // up before its button can be used.
        if (!fx->top<Default>())
            fx->app().__NavigationHome_click();
        fx->top<Default>()->click_CourseHandicapCalculator();
    } else
        fx->stack()->push("CourseHandicapCalc", record);
    return fx->top<CourseHandicapCalc>();
}

void TestCalc::opening_data()
{
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result");
    const QString french = "Entrez votre handicap";
    QTest::newRow("from the home screen") << QVariant() << "" << "Enter Your Handicap" << "N/A";
    QTest::newRow("from the home screen, French") << QVariant() << "fr" << french << "N/A";
    // An empty handicap behaves like no record at all: the placeholder shows.
    QTest::newRow("empty handicap") << QVariant(CalculatorRecord{""}.toVariant()) << "" << "Enter Your Handicap" << "N/A";
    // The text handed over stays in the field as it is; the result is N/A because that text is not
    // a number.
    QTest::newRow("golfer without a handicap") << QVariant(CalculatorRecord{"N/A"}.toVariant()) << "" << "N/A" << "N/A";
    QTest::newRow("no handicap, NH") << QVariant(CalculatorRecord{"NH"}.toVariant()) << "" << "NH" << "N/A";
    QTest::newRow("letters in it") << QVariant(CalculatorRecord{"12.3R"}.toVariant()) << "" << "12.3R" << "N/A";
    QTest::newRow("a handicap") << QVariant(CalculatorRecord{"12.3"}.toVariant()) << "" << "12.3" << "12";
    // At slope 113 the factor is 113 / 113 = 1, so 0.7 rounds to 1 and the plus sign is kept.
    QTest::newRow("a plus handicap") << QVariant(CalculatorRecord{"+0.7"}.toVariant()) << "" << "+0.7" << "+1";
    QTest::newRow("a plus handicap, French") << QVariant(CalculatorRecord{"+1.2"}.toVariant()) << "fr" << "+1.2" << "+1";
}

void TestCalc::opening()
{
    QFETCH(QVariant, record);
    QFETCH(QString, language);
    QFETCH(QString, field);
    QFETCH(QString, result);
    // Language and translations go in before the screen is built, since its texts are compared as
    // soon as it is open.
    fx->setSetting("DefaultLanguage", language);
    fx->setTranslation("Enter Your Handicap", "Entrez votre handicap");
    fx->setTranslation("Select a Course Slope", "Choisissez la pente du parcours");
    CourseHandicapCalc *screen = open(record);
    QVERIFY(screen);
    HandiCapCalc *calc = screen->HCComponent();

    QCOMPARE(screen->title(), QString("Course HCP Calculator"));
    QVERIFY(fx->app().NavigationHome()->visible());
    // The handed-over text is kept unchanged; without a record the default one supplies an empty
    // string.
    QCOMPARE(screen->hcp()->text(), CalculatorRecord::fromVariant(record).value_or(CalculatorRecord{}).Handicap);
    QCOMPARE(calc->l_selectacourse()->text(),
             language == "fr" ? QString("Choisissez la pente du parcours") : QString("Select a Course Slope"));
    QCOMPARE(calc->hcp, language == "fr" ? QString("Entrez votre handicap") : QString("Enter Your Handicap"));
    QCOMPARE(calc->HandicapSpinner()->placeholder(), calc->hcp);
    QCOMPARE(calc->HandicapSpinner()->text(), field);
    QCOMPARE(calc->CalculatedHandicap()->text(), result);
    QCOMPARE(calc->slope(), 113);
    QCOMPARE(calc->SlopeSpinner()->text(), QString("113"));

    const QVariantList slopes = calc->slopes();
    // 55 to 155 with both ends counted makes 101 entries, so an index is the slope minus 55 and
    // 113 sits at 58.
    QCOMPARE(slopes.size(), 101);
    QCOMPARE(slopes.first().toInt(), 55);
    QCOMPARE(slopes.last().toInt(), 155);
    QCOMPARE(slopes.at(calc->slopeIndex()).toInt(), 113);

    // Lets the event loop run, so that a request, had one been sent, could reach the server before
    // the check.
    QTest::qWait(20);
    QVERIFY(fx->server().requests().isEmpty()); // worked out on the device
}

void TestCalc::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slope");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result");
    QTest::newRow("12.3") << "12.3" << 113 << "12.3" << "12";
    // The point goes in before the last of three characters, so 154 becomes 15.4 and +12 becomes
    // +1.2. The rows 099 and -12 are exceptions: they keep their text and count as 99 and -12.
    QTest::newRow("three digits get a point") << "154" << 113 << "15.4" << "15";
    QTest::newRow("100 is 10.0") << "100" << 113 << "10.0" << "10";
    QTest::newRow("+12 is +1.2") << "+12" << 113 << "+1.2" << "+1";
    // Halves round towards the larger number: 2.5 gives 3, while -2.5 gives -2 and not -3.
    QTest::newRow("plus half rounds up") << "+2.5" << 113 << "+2.5" << "+3";
    QTest::newRow("minus half rounds up") << "-2.5" << 113 << "-2.5" << "-2";
    // 1.2 * 140 / 113 is 1.487, which rounds to 1; the minus row mirrors it.
    QTest::newRow("+1.2 at 140") << "+1.2" << 140 << "+1.2" << "+1";
    QTest::newRow("-1.2 at 140") << "-1.2" << 140 << "-1.2" << "-1";
    QTest::newRow("099 stays") << "099" << 113 << "099" << "99";
    QTest::newRow("099 at 130") << "099" << 130 << "099" << "114"; // 113.89...
    QTest::newRow("-12 stays") << "-12" << 113 << "-12" << "-12";
    // 10.0 * 130 / 113 is 11.504, just over the half, so it gives 12.
    QTest::newRow("10.0 at 130") << "10.0" << 130 << "10.0" << "12";
    QTest::newRow("18.0 at 125") << "18.0" << 125 << "18.0" << "20";
    // 20.0 * 55 / 113 is 9.73, and on the next row 36.4 * 155 / 113 is 49.93.
    QTest::newRow("lowest slope") << "20.0" << 55 << "20.0" << "10";
    QTest::newRow("highest slope") << "36.4" << 155 << "36.4" << "50";
    // The value is not zero, so there is a result; it rounds to zero and loses its sign.
    QTest::newRow("-0.4 shows 0, not -0") << "-0.4" << 113 << "-0.4" << "0";
    // The spaces stay in the field but do not count in the calculation, where 9.5 rounds to 10.
    QTest::newRow("spaces around") << " 9.5 " << 113 << " 9.5 " << "10";
    QTest::newRow("point first") << ".5" << 113 << ".5" << "1";
    QTest::newRow("exponent") << "1.5e1" << 113 << "1.5e1" << "15";
    // A typed zero, in whatever spelling below, gives N/A and not 0. That differs from -0.4, which
    // merely rounds to zero.
    QTest::newRow("0") << "0" << 120 << "0" << "N/A";
    QTest::newRow("0.0") << "0.0" << 120 << "0.0" << "N/A";
    QTest::newRow("-0") << "-0" << 120 << "-0" << "N/A";
    QTest::newRow("emptied") << "" << 113 << "" << "N/A";
    QTest::newRow("only spaces") << "   " << 113 << "   " << "N/A";
    QTest::newRow("not a number") << "12,3" << 113 << "12,3" << "N/A";
    QTest::newRow("sign alone") << "+" << 113 << "+" << "N/A";
    // Three digits that are not ASCII get no point and are not read as a number.
    QTest::newRow("digits of another script") << "١٥٤" << 113 << "١٥٤" << "N/A";
    // The text is well formed, but the value is beyond the range of a double.
    QTest::newRow("too large for a number") << "1e999" << 113 << "1e999" << "N/A";
}

void TestCalc::typing()
{
    QFETCH(QString, typed);
    QFETCH(int, slope);
    QFETCH(QString, field);
    QFETCH(QString, result);
    CourseHandicapCalc *screen = open();
    QVERIFY(screen);
    HandiCapCalc *calc = screen->HCComponent();

    // chooseSlope() takes a position in the list and not a slope: 140 is passed as 85.
    calc->chooseSlope(slope - HandiCapCalc::LowestSlope);
    QCOMPARE(calc->slope(), slope);
    QCOMPARE(calc->SlopeSpinner()->text(), QString::number(slope));
    calc->HandicapSpinner()->focusIn();
    calc->editHandicap(typed);
    QCOMPARE(calc->HandicapSpinner()->text(), field);
    QCOMPARE(calc->CalculatedHandicap()->text(), result);

    // Typed the other way round, slope last, the result is the same.
    CourseHandicapCalc *again = open();
    QVERIFY(again);
    again->HCComponent()->editHandicap(typed);
    // The field is already filled here, so choosing a slope has to recalculate without another
    // edit.
    again->HCComponent()->chooseSlope(slope - HandiCapCalc::LowestSlope);
    QCOMPARE(again->HCComponent()->HandicapSpinner()->text(), field);
    QCOMPARE(again->HCComponent()->CalculatedHandicap()->text(), result);
}

void TestCalc::slopeChoice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("slope");
    QTest::addColumn<QString>("result"); // for an index of 18.0
    QTest::newRow("first") << 0 << 55 << "9";
    QTest::newRow("start") << 58 << 113 << "18";
    QTest::newRow("last") << 100 << 155 << "25";
    // An index outside the list is moved to the nearest end, so -1 means 55 and 101 means 155. At
    // 55 the result is 18.0 * 55 / 113 = 8.76, shown as 9.
    QTest::newRow("below the list") << -1 << 55 << "9";
    QTest::newRow("past the list") << 101 << 155 << "25";
}

void TestCalc::slopeChoice()
{
    QFETCH(int, index);
    QFETCH(int, slope);
    QFETCH(QString, result);
    CourseHandicapCalc *screen = open(CalculatorRecord{"18.0"}.toVariant());
    QVERIFY(screen);
    HandiCapCalc *calc = screen->HCComponent();
    // Attached once the screen is open, so the slope it starts with is not counted.
    QSignalSpy changed(calc, &HandiCapCalc::slopeChanged);
    calc->chooseSlope(index);
    QCOMPARE(calc->slope(), slope);
    QCOMPARE(calc->slopes().at(calc->slopeIndex()).toInt(), slope);
    // 113 is the starting slope, so choosing it again emits nothing; an index moved to an end
    // still counts as one change.
    QCOMPARE(changed.count(), slope == 113 ? 0 : 1);
    QCOMPARE(calc->CalculatedHandicap()->text(), result);
}

void TestCalc::placeholderRule()
{
    CourseHandicapCalc *screen = open();
    QVERIFY(screen);
    Control *field = screen->HCComponent()->HandicapSpinner();
    field->focusIn();
    // Focus empties the field when it shows the placeholder, and leaving it empty brings the
    // placeholder back. Typed text, like 8.4 below, survives the loss of focus.
    QCOMPARE(field->text(), QString());
    field->focusOut();
    QCOMPARE(field->text(), QString("Enter Your Handicap"));
    field->focusIn();
    screen->HCComponent()->editHandicap("8.4");
    field->focusOut();
    QCOMPARE(field->text(), QString("8.4"));
    QCOMPARE(screen->HCComponent()->CalculatedHandicap()->text(), QString("8"));

    // A handed-over handicap is no placeholder: focus keeps it.
    CourseHandicapCalc *handed = open(CalculatorRecord{"N/A"}.toVariant());
    QVERIFY(handed);
    handed->HCComponent()->HandicapSpinner()->focusIn();
    QCOMPARE(handed->HCComponent()->HandicapSpinner()->text(), QString("N/A"));
}

void TestCalc::everyKeyRecalculates()
{
    CourseHandicapCalc *screen = open();
    QVERIFY(screen);
    HandiCapCalc *calc = screen->HCComponent();
    calc->HandicapSpinner()->focusIn();
    // Digit by digit, as the member types 154: the third digit brings the point.
    const QStringList steps{"1", "15", "154"};
    const QStringList shown{"1", "15", "15.4"};
    const QStringList results{"1", "15", "15"};
    // Each step passes the whole text of the field, not the one key pressed.
    for (int i = 0; i < steps.size(); ++i) {
        calc->editHandicap(steps.at(i));
        QCOMPARE(calc->HandicapSpinner()->text(), shown.at(i));
        QCOMPARE(calc->CalculatedHandicap()->text(), results.at(i));
    }
    // A key that changes nothing recalculates from the field as it is.
    calc->HandicapSpinner()->setText("+25");
    // The field holds +25, which gets its point here and becomes +2.5; the half then rounds up to
    // +3.
    calc->keyReleased();
    QCOMPARE(calc->HandicapSpinner()->text(), QString("+2.5"));
    QCOMPARE(calc->CalculatedHandicap()->text(), QString("+3"));
}

void TestCalc::builtAfreshWhenUncovered()
{
    CourseHandicapCalc *screen = open(CalculatorRecord{"12.3"}.toVariant());
    QVERIFY(screen);
    // Index 0 is slope 55, so the 30.1 typed next gives 30.1 * 55 / 113 = 14.65, shown as 15.
    screen->HCComponent()->chooseSlope(0);
    screen->HCComponent()->editHandicap("30.1");
    QCOMPARE(screen->HCComponent()->CalculatedHandicap()->text(), QString("15"));

    fx->app().__NavigationHome_click();
    // Going home pushes a second home screen over the calculator, so the calculator is covered and
    // still has its place in the stack.
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseHandicapCalc", "Default"}));
    fx->app().__NavigationBack_click();
    // Fetched again from the stack because the calculator is rebuilt when it is uncovered; the
    // earlier pointer must not be used from here on.
    auto *rebuilt = fx->top<CourseHandicapCalc>();
    QVERIFY(rebuilt);
    // Slope and handicap come from the start value and the pushed record, not from the 55 and 30.1
    // entered before.
    QCOMPARE(rebuilt->HCComponent()->slope(), 113);
    QCOMPARE(rebuilt->HCComponent()->HandicapSpinner()->text(), QString("12.3"));
    QCOMPARE(rebuilt->HCComponent()->CalculatedHandicap()->text(), QString("12"));
}

QTEST_MAIN(TestCalc)
#include "tst_calc.moc"
