// The score details screen against the scripted server: the summary from the
// record it is opened with, the scorecard of a round posted hole by hole (its
// score classes, greens, fairways and total columns), and what a broken or
// failed card answer leaves on the screen.
#include "components/MyPopUp.h"
#include "components/AlertList.h"
#include "components/common/Records.h"
#include "views/scores/ScoreDetails.h"
#include "ScreenFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

const QString kHolesPath = QStringLiteral("/golf-handicap/includes/fetch_score_hbh.asp");

// A hole of a card. fairway lists the flags that are "1" ("Fir", "FirMissR");
// an empty list means no fairway result was recorded.
QJsonObject hole(int number, int par, int gross, int putts = 0, const QStringList &fairway = {})
{
    // Values are sent as text here; JSON numbers have their own row in brokenCards_data. FirOpp
    // turns "1" as soon as a flag is listed, so an untracked hole differs from a tracked one by
    // this member.
    QJsonObject h{{"HoleNumber", QString::number(number)},
                  {"Par", QString::number(par)},
                  {"Gross", QString::number(gross)},
                  {"Putts", QString::number(putts)},
                  {"FirOpp", fairway.isEmpty() ? "0" : "1"}};
    // Every flag is always present, "0" when not listed, so a test can combine flags that would
    // not normally come together.
    for (const char *flag : {"Fir", "FirMiss", "FirMissR", "FirMissL", "FirMissS", "FirMissLN"})
        h.insert(flag, fairway.contains(QLatin1String(flag)) ? "1" : "0");
    return h;
}

QByteArray card(const QJsonArray &holes)
{
    return QJsonDocument(QJsonObject{{"ScoreHBH", holes}}).toJson(QJsonDocument::Compact);
}

// Holes first..last, all par 4 scored 5 (pars given per hole where it matters).
QJsonArray holes(int first, int last, int par = 4, int gross = 5)
{
    QJsonArray list;
    // With the defaults, nine holes add up to par 36 and 45 strokes, and 18 holes to 72 and 90. No
    // putts and no fairway results are recorded.
    for (int n = first; n <= last; ++n)
        list.append(hole(n, par, gross));
    return list;
}

// Both flags are text: holeByHole goes into the record as given, so odd spellings can be tried,
// while isNew counts as true only when it is "1".
ScoreDetailsRecord record(const QString &holeByHole = "True", const QString &isNew = "0")
{
    ScoreSummary s{};
    s.ScoreID = "90017";
    // 87 does not match the strokes of the cards used here, 90 for a full default card. Reading 87
    // after a card has loaded therefore proves that the summary still comes from the record.
    s.ScoreGrossScore = "87";
    s.ScoreESCScore = "85";
    s.ScoreCourseName = "Cedar Ridge - North";
    s.ScoreTeeBoxName = "Blue";
    s.ScorePlayDate = "10/4/2026";
    s.ScoreSlope = "131";
    s.ScoreRating = "71.8";
    s.ScoreDifferential = "12.3";
    s.ScorePlayType = "Home";
    s.ScoreIsHoleByHole = holeByHole;
    s.ScoreHolesPlayed = "18";
    return ScoreDetailsRecord::fromSummary(s, isNew == "1");
}

QString cell(ScoreDetails *screen, int holeNumber, const char *row)
{
    return screen->Holes(holeNumber)->control(QLatin1String(row))->text();
}

// Returns the whole class string, base classes included, so expected values have to list the
// classes in the same order.
QString cellClass(ScoreDetails *screen, int holeNumber, const char *row)
{
    return screen->Holes(holeNumber)->control(QLatin1String(row))->styleName();
}

// A total column's six cells: OUT (1), IN (2), TOT (3).
QStringList total(ScoreDetails *screen, int which)
{
    // The cells come in the order caption, par, strokes, putts, greens, fairways. Expected lists
    // such as {"OUT", "36", "45", "18", "0", "9"} are written in that order.
    QStringList cells;
    ControlGroup *column = screen->Totals(which);
    for (const char *row : {"Hole", "Par", "Gross", "Putts", "Gir", "Fir"})
        cells << column->control(QLatin1String(row))->text();
    return cells;
}

// Goes by visibility, since the screen has a group for each of the 18 holes even when the card
// brought fewer.
QList<int> shownHoles(ScoreDetails *screen)
{
    QList<int> shown;
    for (int n = 1; n <= 18; ++n) {
        if (screen->Holes(n)->visible())
            shown << n;
    }
    return shown;
}

} // namespace

class TestScoreDetails : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every data row, so each row gets a fresh fixture and no
    // request or alert is carried over from the row before.
    void init();
    void cleanup();

    void summary_data();
    void summary();
    void noCardWithoutHoleByHole_data();
    void noCardWithoutHoleByHole();
    void grossClasses();
    void greens();
    void noPuttsKeepsPuttsAndGreensHidden();
    void fairways();
    void totalColumns_data();
    void totalColumns();
    void cellsReadAsTheirHole();
    void brokenCards_data();
    void brokenCards();
    void faultKeepsTheSummary_data();
    void faultKeepsTheSummary();
    void retainedScreenAsksOnce();

private:
    // Starts the app and returns the opened screen, or null when it could not be opened. Settings,
    // translations and special answers must be in place before the call.
    ScoreDetails *open(const ScoreDetailsRecord &r, const QByteArray &cardAnswer = {});

    std::unique_ptr<ScreenFixture> fx;
};

void TestScoreDetails::init()
{
    fx = std::make_unique<ScreenFixture>();
}

void TestScoreDetails::cleanup()
{
    fx.reset();
}

ScoreDetails *TestScoreDetails::open(const ScoreDetailsRecord &r, const QByteArray &cardAnswer)
{
    // A null array means "script nothing", which lets faultKeepsTheSummary script its own answer
    // beforehand. An empty array that is not null would be sent as an empty body.
    if (!cardAnswer.isNull())
        fx->server().script(kHolesPath, TestServer::reply(cardAnswer));
    fx->skipFirstDisplay();
    fx->app().start();
    if (!fx->stack()->push("ScoreDetails", r.toVariant()))
        return nullptr;
    auto *screen = fx->top<ScoreDetails>();
    // Any other value sends no card request, so there is nothing to wait for. When the card does
    // not arrive in five seconds only a warning is printed, and the caller's own checks decide.
    if (screen && r.ScoreIsHoleByHole == "True")
        if (!QTest::qWaitFor([screen] { return !screen->busySpin()->visible(); }, 5000))
            qWarning("The scorecard did not come.");
    return screen;
}

void TestScoreDetails::summary_data()
{
    QTest::addColumn<QString>("isNew");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("noticeShown");
    QTest::addColumn<QString>("grossCaption");
    QTest::newRow("from the history") << "0" << "" << false << "Gross Score";
    QTest::newRow("just posted") << "1" << "" << true << "Gross Score";
    QTest::newRow("just posted, French") << "1" << "fr" << true << "Score brut";
}

void TestScoreDetails::summary()
{
    QFETCH(QString, isNew);
    QFETCH(QString, language);
    QFETCH(bool, noticeShown);
    QFETCH(QString, grossCaption);
    // Both are stored before open(), which starts the app. Only "Gross Score" gets a French text,
    // so the title is expected in English in all rows.
    fx->setSetting("DefaultLanguage", language);
    fx->setTranslation("Gross Score", "Score brut");

    // Without a hole-by-hole round no card is requested, so these figures can only come from the
    // record.
    ScoreDetails *screen = open(record("False", isNew));
    QVERIFY(screen);
    QCOMPARE(screen->title(), QString("Score Detail"));
    QVERIFY(screen->retained());
    QVERIFY(screen->backButton()->visible());
    QCOMPARE(screen->l_newscore()->visible(), noticeShown);
    QCOMPARE(screen->l_grossscore()->text(), grossCaption);
    QCOMPARE(screen->ScoreGrossScore()->text(), QString("87"));
    QCOMPARE(screen->ScoreESCScore()->text(), QString("85"));
    QCOMPARE(screen->ScoreCourseName()->text(), QString("Cedar Ridge - North"));
    QCOMPARE(screen->ScoreTeeBoxName()->text(), QString("Blue"));
    QCOMPARE(screen->ScorePlayDate()->text(), QString("10/4/2026"));
    QCOMPARE(screen->ScoreRating()->text(), QString("71.8"));
    QCOMPARE(screen->ScoreSlope()->text(), QString("131"));
    QCOMPARE(screen->ScoreDifferential()->text(), QString("12.3"));
    QCOMPARE(screen->ScorePlayType()->text(), QString("Home"));
    QCOMPARE(screen->ScoreHolesPlayed()->text(), QString("18"));
}

// Only the exact text "True" counts as hole by hole; "true" and "1" are treated like "False".
void TestScoreDetails::noCardWithoutHoleByHole_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("False") << "False";
    QTest::newRow("small letters") << "true";
    QTest::newRow("one") << "1";
    QTest::newRow("empty") << "";
}

void TestScoreDetails::noCardWithoutHoleByHole()
{
    QFETCH(QString, flag);
    ScoreDetails *screen = open(record(flag));
    QVERIFY(screen);
    // Gives a request sent by mistake time to reach the server; without the pause the next check
    // could pass too early.
    QTest::qWait(20);
    QVERIFY(fx->server().requestsTo(kHolesPath).isEmpty());
    QVERIFY(screen->no_hbh()->visible());
    QVERIFY(!screen->s_hbh()->visible());
    QVERIFY(!screen->busySpin()->visible());
}

// The class follows strokes minus par: 0 is s_par, -1 s_birdie, -2 s_eagle, +1 s_bogey and +2
// s_double. The ends are open: both -3 (5, 2) and -4 (5, 1) take s_eagle2, and both +3 (3, 6) and
// +6 (3, 9) take s_other.
void TestScoreDetails::grossClasses()
{
    // One card, a hole for each case: par, strokes and the class the score cell takes.
    const struct {
        int par;
        int gross;
        const char *classes;
    } cases[] = {{5, 2, "s_cell s_cell_gross s_eagle2"}, {4, 2, "s_cell s_cell_gross s_eagle"},
                 {4, 3, "s_cell s_cell_gross s_birdie"}, {4, 4, "s_cell s_cell_gross s_par"},
                 {4, 5, "s_cell s_cell_gross s_bogey"},  {4, 6, "s_cell s_cell_gross s_double"},
                 {3, 6, "s_cell s_cell_gross s_other"},  {3, 9, "s_cell s_cell_gross s_other"},
                 {5, 1, "s_cell s_cell_gross s_eagle2"}};
    QJsonArray list;
    for (int i = 0; i < int(std::size(cases)); ++i)
        list.append(hole(i + 1, cases[i].par, cases[i].gross));
    ScoreDetails *screen = open(record(), card(list));
    QVERIFY(screen);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const int n = i + 1;
        QCOMPARE(cell(screen, n, "Gross"), QString::number(cases[i].gross));
        QCOMPARE(cellClass(screen, n, "Gross"), QString(cases[i].classes));
        QCOMPARE(cellClass(screen, n, "Hole"), QString("s_cell s_cell_hole"));
        QCOMPARE(cellClass(screen, n, "Par"), QString("s_cell s_cell_par"));
    }
}

// A green counts as hit when strokes minus putts is at most par minus 2. On a par 4 that limit is
// 2: 5 strokes with 3 putts gives 2, "Y"; 4 strokes with 1 putt gives 3, "N". With 0 putts nothing
// can be worked out, so the cell shows "-" and keeps the plain class.
void TestScoreDetails::greens()
{
    // Par 4 holes: strokes, putts, and what the greens cell shows. The last
    // hole has no putts recorded.
    const struct {
        int gross;
        int putts;
        const char *text;
        const char *classes;
    } cases[] = {{4, 2, "Y", "s_cell s_cell_gir s_cell_y"}, {5, 3, "Y", "s_cell s_cell_gir s_cell_y"},
                 {4, 1, "N", "s_cell s_cell_gir s_cell_n"}, {6, 2, "N", "s_cell s_cell_gir s_cell_n"},
                 {3, 1, "Y", "s_cell s_cell_gir s_cell_y"}, {4, 0, "-", "s_cell s_cell_gir"}};
    QJsonArray list;
    for (int i = 0; i < int(std::size(cases)); ++i)
        list.append(hole(i + 1, 4, cases[i].gross, cases[i].putts));
    ScoreDetails *screen = open(record(), card(list));
    QVERIFY(screen);
    // Putts on some holes are enough to show both rows for the whole card, the last hole with its
    // 0 included.
    QVERIFY(screen->R_Putts()->visible());
    QVERIFY(screen->R_Gir()->visible());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const int n = i + 1;
        QCOMPARE(cell(screen, n, "Gir"), QString(cases[i].text));
        QCOMPARE(cellClass(screen, n, "Gir"), QString(cases[i].classes));
        QCOMPARE(cell(screen, n, "Putts"), QString::number(cases[i].putts));
        QCOMPARE(cellClass(screen, n, "Putts"), QString("s_cell s_cell_putts"));
        QVERIFY(screen->Holes(n)->control("Putts")->visible());
    }
    // 9 putts, three greens hit.
    QCOMPARE(total(screen, 1), (QStringList{"OUT", "24", "26", "9", "3", "0"}));
}

// When no hole has putts, the putts and greens rows are hidden along with their cells, since a row
// of zeros would say nothing about the round. The card itself stays visible. The fairway row is
// hidden too, as no hole has FirOpp "1".
void TestScoreDetails::noPuttsKeepsPuttsAndGreensHidden()
{
    ScoreDetails *screen = open(record(), card(holes(1, 9)));
    QVERIFY(screen);
    QVERIFY(screen->s_hbh()->visible());
    QVERIFY(!screen->R_Putts()->visible());
    QVERIFY(!screen->R_Gir()->visible());
    QVERIFY(!screen->R_Fir()->visible());
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(cell(screen, n, "Gir"), QString("-"));
        QVERIFY(!screen->Holes(n)->control("Putts")->visible());
        QVERIFY(!screen->Holes(n)->control("Gir")->visible());
    }
}

void TestScoreDetails::fairways()
{
    const QJsonArray list{
        hole(1, 4, 4, 2, {"Fir"}),
        hole(2, 3, 3, 2, {"Fir"}),             // par 3: never filled, never counted
        hole(3, 5, 5, 2, {"Fir", "FirMissR"}), // the later flag decides
        hole(4, 4, 5, 2, {"FirMiss"}),
        hole(5, 4, 5, 2, {"FirMissL"}),
        hole(6, 4, 5, 2, {"FirMissS"}),
        hole(7, 4, 5, 2, {"FirMissLN"}),
        hole(8, 4, 4, 2),                      // not tracked
        hole(9, 4, 4, 2, {"Fir"}),
    };
    ScoreDetails *screen = open(record(), card(list));
    QVERIFY(screen);
    QVERIFY(screen->R_Fir()->visible());
    // Texts in hole order. A hit shows "H" with s_cell_y. Misses take s_cell_n: FirMiss is "M",
    // FirMissR "RT", FirMissL "LT", FirMissS "SH" and FirMissLN "LN". The par 3 and the untracked
    // hole stay blank with the plain class.
    const QStringList texts{"H", "", "RT", "M", "LT", "SH", "LN", "", "H"};
    const QStringList classes{"s_cell s_cell_fir s_cell_y", "s_cell s_cell_fir", "s_cell s_cell_fir s_cell_n",
                              "s_cell s_cell_fir s_cell_n", "s_cell s_cell_fir s_cell_n",
                              "s_cell s_cell_fir s_cell_n", "s_cell s_cell_fir s_cell_n", "s_cell s_cell_fir",
                              "s_cell s_cell_fir s_cell_y"};
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(cell(screen, n, "Fir"), texts.at(n - 1));
        QCOMPARE(cellClass(screen, n, "Fir"), classes.at(n - 1));
    }
    // Hits counted from what the cells show: holes 1 and 9 only.
    QCOMPARE(screen->Totals(1)->control("Fir")->text(), QString("2"));
}

// An empty list for out, in or round means that the column must be hidden; a filled one gives its
// six cells.
void TestScoreDetails::totalColumns_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QStringList>("in");
    QTest::addColumn<QStringList>("round");

    QList<int> all, front, back;
    // The comma joins two appends into one loop body: each hole goes to its own nine and also to
    // all.
    for (int n = 1; n <= 18; ++n)
        (n <= 9 ? front : back) << n, all << n;
    const QStringList none;
    QTest::newRow("18 holes") << card(holes(1, 18)) << all << QStringList{"OUT", "36", "45", "0", "0", "0"}
                              << QStringList{"IN", "36", "45", "0", "0", "0"}
                              << QStringList{"TOT", "72", "90", "0", "0", "0"};
    // TOT appears only when both nines were played; a single nine has just its own column, which
    // already is the total.
    QTest::newRow("front nine") << card(holes(1, 9)) << front << QStringList{"OUT", "36", "45", "0", "0", "0"}
                                << none << none;
    // Nine par 3 holes in 3 strokes each, so par and strokes are both 27. The different values
    // would show a back nine added up from the wrong holes.
    QTest::newRow("back nine") << card(holes(10, 18, 3, 3)) << back << none
                               << QStringList{"IN", "27", "27", "0", "0", "0"} << none;

    QJsonArray mixed;
    for (int n = 1; n <= 18; ++n)
        mixed.append(hole(n, n <= 9 ? 4 : 5, 5, 2, {"Fir"}));
    // Front: par 36, 45 strokes, 18 putts, no green in two under par 4 with
    // 5 strokes and 2 putts; back: par 45, 45 strokes, 18 putts, every green.
    QTest::newRow("putts and fairways") << card(mixed) << all << QStringList{"OUT", "36", "45", "18", "0", "9"}
                                        << QStringList{"IN", "45", "45", "18", "9", "9"}
                                        << QStringList{"TOT", "81", "90", "36", "9", "18"};
}

void TestScoreDetails::totalColumns()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<int>, shown);
    QFETCH(QStringList, out);
    QFETCH(QStringList, in);
    QFETCH(QStringList, round);
    ScoreDetails *screen = open(record(), answer);
    QVERIFY(screen);
    QCOMPARE(shownHoles(screen), shown);
    QCOMPARE(screen->Totals(1)->visible(), !out.isEmpty());
    QCOMPARE(screen->Totals(2)->visible(), !in.isEmpty());
    QCOMPARE(screen->Totals(3)->visible(), !round.isEmpty());
    if (!out.isEmpty())
        QCOMPARE(total(screen, 1), out);
    if (!in.isEmpty())
        QCOMPARE(total(screen, 2), in);
    if (!round.isEmpty())
        QCOMPARE(total(screen, 3), round);
    // Takes the IN column when there is no front nine. Every row of the table fills at least one
    // of the two, so the column chosen is a visible one.
    ControlGroup *someTotal = screen->Totals(out.isEmpty() ? 2 : 1);
    for (const char *row : {"Hole", "Par", "Gross", "Putts", "Gir", "Fir"})
        QCOMPARE(someTotal->control(QLatin1String(row))->styleName(), QString("s_cell s_cell_in"));

    // The columns come in the card's order: 1..9, OUT, 10..18, IN, TOT.
    const QList<QObject *> columns = screen->Columns();
    // 18 holes and three totals. The list has its full length even when a card covers only nine
    // holes; the columns that do not apply are hidden, not removed, so these positions hold for
    // every row.
    QCOMPARE(columns.size(), 21);
    QCOMPARE(columns.at(9), screen->Totals(1));
    QCOMPARE(columns.at(10), screen->Holes(10));
    QCOMPARE(columns.at(19), screen->Totals(2));
    QCOMPARE(columns.at(20), screen->Totals(3));
}

// The spoken text leaves out what was not recorded: hole 8 has no putts and no fairway result, so
// it ends after the score. Only "hole" has a French text here, so the other words stay English.
// The total adds both holes: par 4 + 3 = 7 and 4 + 3 = 7 strokes, with one green and no fairway.
void TestScoreDetails::cellsReadAsTheirHole()
{
    fx->setSetting("DefaultLanguage", "fr");
    fx->setTranslation("hole", "trou");
    ScoreDetails *screen = open(record(), card({hole(7, 4, 4, 2, {"FirMissR"}), hole(8, 3, 3)}));
    QVERIFY(screen);
    QCOMPARE(screen->Holes(7)->control("Spoken")->text(),
             QString("trou 7, par 4, score 4, putts 2, green hit, fairway missed right"));
    QCOMPARE(screen->Holes(8)->control("Spoken")->text(), QString("trou 8, par 3, score 3"));
    QCOMPARE(screen->Totals(1)->control("Spoken")->text(),
             QString("front nine, par 7, score 7, putts 2, greens hit 1, fairways hit 0"));
}

void TestScoreDetails::brokenCards_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QStringList>("out");

    const QList<int> none;
    // This row and the next two are readable answers without a usable hole. They count as "no
    // card", not as a failure, so no alert is expected.
    QTest::newRow("no ScoreHBH") << QByteArray(R"({"Holes":[]})") << none << QStringList{};
    QTest::newRow("ScoreHBH not a list") << QByteArray(R"({"ScoreHBH":"none"})") << none << QStringList{};
    QTest::newRow("empty card") << card({}) << none << QStringList{};
    // Numbers must read like their text forms, 2.0 as hole 2 included. Hole 1 took 3 strokes with
    // 1 putt on a par 4, which is a green; hole 2 has 0 putts and no FirOpp, so it adds neither a
    // green nor a fairway.
    QTest::newRow("numbers as JSON numbers")
        << QByteArray(R"({"ScoreHBH":[{"HoleNumber":1,"Par":4,"Gross":3,"Putts":1,"FirOpp":1,"Fir":1},
                                      {"HoleNumber":2.0,"Par":5,"Gross":6,"Putts":0}]})")
        << QList<int>{1, 2} << QStringList{"OUT", "9", "9", "1", "1", "1"};
    // Holes go to their own column whatever their order, and the first entry for a number wins.
    // Hole 1 counts as par 4 with 5 strokes, giving 4 + 4 + 3 = 11 and 4 + 5 + 3 = 12; the later
    // par 5 with 9 strokes would give 12 and 16.
    QTest::newRow("holes out of order and twice")
        << card({hole(3, 4, 4), hole(1, 4, 5), hole(2, 3, 3), hole(1, 5, 9)}) << QList<int>{1, 2, 3}
        << QStringList{"OUT", "11", "12", "0", "0", "0"};
    // Only numbers from 1 to 18 are taken, and one bad entry does not spoil the rest: hole 4 is
    // still shown and is the only one in the total.
    QTest::newRow("holes without a number, out of range, not objects")
        << QByteArray(R"({"ScoreHBH":[{"Par":"4","Gross":"4"},{"HoleNumber":"0","Par":"4","Gross":"4"},
                                      {"HoleNumber":"19","Par":"4","Gross":"4"},{"HoleNumber":"x"},7,null,
                                      {"HoleNumber":"4","Par":"4","Gross":"6"}]})")
        << QList<int>{4} << QStringList{"OUT", "4", "6", "0", "0", "0"};
    // The hole is shown although par and strokes read as 0, and its 2 putts are counted. No green
    // is: the greens rule alone would accept 0 - 2 against 0 - 2, so a hole without real figures
    // has to be kept out of it.
    QTest::newRow("par and gross not numbers")
        << QByteArray(R"({"ScoreHBH":[{"HoleNumber":"1","Par":"four","Gross":{},"Putts":"2"}]})")
        << QList<int>{1} << QStringList{"OUT", "0", "0", "2", "0", "0"};
}

void TestScoreDetails::brokenCards()
{
    QFETCH(QByteArray, answer);
    QFETCH(QList<int>, shown);
    QFETCH(QStringList, out);
    ScoreDetails *screen = open(record(), answer);
    QVERIFY(screen);
    // One request only, so a card that cannot be used is not asked for again.
    QCOMPARE(fx->server().requestsTo(kHolesPath).size(), 1);
    QVERIFY(!screen->busySpin()->visible());
    QVERIFY(fx->alerts().isEmpty());
    QCOMPARE(shownHoles(screen), shown);
    // Exactly one of the card and the "no card" notice is visible once an answer could be read.
    QCOMPARE(screen->s_hbh()->visible(), !shown.isEmpty());
    QCOMPARE(screen->no_hbh()->visible(), shown.isEmpty());
    if (!out.isEmpty())
        QCOMPARE(total(screen, 1), out);
    QCOMPARE(screen->ScoreGrossScore()->text(), QString("87"));
}

// All of these count as a failed request, a bare list included. That is the difference from
// {"Holes":[]} in brokenCards_data, which is an object and merely has no holes.
void TestScoreDetails::faultKeepsTheSummary_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::newRow("connection dropped") << TestServer::drop();
    QTest::newRow("server error") << TestServer::reply("{}", 500);
    QTest::newRow("not JSON") << TestServer::reply("<html>busy</html>");
    QTest::newRow("empty answer") << TestServer::reply("");
    QTest::newRow("a list, not an object") << TestServer::reply("[]");
}

void TestScoreDetails::faultKeepsTheSummary()
{
    QFETCH(TestServer::Answer, answer);
    // Scripted directly, because open() can only send a body with a normal reply and not a drop or
    // a status 500.
    fx->server().script(kHolesPath, answer);
    ScoreDetails *screen = open(record());
    QVERIFY(screen);
    QCOMPARE(fx->alerts(), QStringList{"No data connection."});
    QCOMPARE(fx->app().alerts()->at(0)->owner(), QString("Details"));
    QVERIFY(!screen->busySpin()->visible());
    QVERIFY(!screen->s_hbh()->visible());
    // Neither the card nor the "no card" notice may show: after a failure it is not known whether
    // the round has a card.
    QVERIFY(!screen->no_hbh()->visible());
    QVERIFY(screen->ScoreGrossScore()->visible());
    QCOMPARE(screen->ScoreCourseName()->text(), QString("Cedar Ridge - North"));
}

void TestScoreDetails::retainedScreenAsksOnce()
{
    ScoreDetails *screen = open(record(), card(holes(1, 18)));
    QVERIFY(screen);
    // value(0) gives a default request when none was sent, so the comparison below fails cleanly
    // instead of reading past the end of the list.
    const TestServer::Request sent = fx->server().requestsTo(kHolesPath).value(0);
    QCOMPARE(sent.rawQuery, QString("scoreID=90017"));

    // Covering the screen and coming back displays it a second time. The same pointer afterwards
    // shows it was kept and not built anew, so the card is still there and must not be fetched
    // again.
    QVERIFY(fx->stack()->push("Settings"));
    fx->stack()->pop();
    QCOMPARE(fx->top<ScoreDetails>(), screen);
    // Leaves time for a second request to arrive, so that a count of one means something.
    QTest::qWait(20);
    QCOMPARE(fx->server().requestsTo(kHolesPath).size(), 1);
    QCOMPARE(cell(screen, 18, "Gross"), QString("5"));
}

QTEST_MAIN(TestScoreDetails)
#include "tst_scoredetails.moc"
