/*
 * Shows one posted score: the summary comes straight from the record the screen was opened with,
 * the scorecard from a request to the server. The constructor hides the card and its columns, and
 * OnPageInit fills the labels and summary, then either asks for the card or says there is none.
 * The answer is reduced to drawable holes; drawHole fills a column for each and hands back figures
 * that drawScorecard adds up by nine. The optional rows must be settled before the totals are
 * drawn, because drawTotal reads their visibility to choose what is spoken.
 */
#include "views/scores/ScoreDetails.h"

#include "components/DAO.h"
#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"
#include "V4.h"

#include <iterator>
#include <optional>

namespace {

// Positions for Totals(), counted from 1 just as Holes() is addressed by hole number.
enum TotalColumn { Out = 1, In = 2, Round = 3 };

// A flag of the card is set when it is "1" (a JSON true reads as "True").
bool isSet(const QString &flag)
{
    return flag == QLatin1String("1") || flag == QLatin1String("True");
}

// Fairway results were recorded for the hole.
bool hasFairwayChance(const QString &firOpp)
{
    // Looser than isSet: a text such as "2" counts as a chance here, though it would not count as
    // a set flag.
    return !firOpp.isEmpty() && firOpp != QLatin1String("0") && firOpp != QLatin1String("False");
}

// A 5 on a par 4 gives d = 1 and the style "s_cell s_cell_gross s_bogey". The ends are open: three
// or more over share s_other, three or more under share s_eagle2. Without a readable score or par
// the cell keeps the plain style, as there is nothing to compare.
QString grossClass(std::optional<int> gross, std::optional<int> par)
{
    const QString base = QStringLiteral("s_cell s_cell_gross");
    if (!gross || !par)
        return base;
    const int d = *gross - *par;
    const char *result = d >= 3    ? "s_other"
                         : d == 2  ? "s_double"
                         : d == 1  ? "s_bogey"
                         : d == 0  ? "s_par"
                         : d == -1 ? "s_birdie"
                         : d == -2 ? "s_eagle"
                                   : "s_eagle2";
    return base + QLatin1Char(' ') + QLatin1String(result);
}

// The row must be one of the cell names the Holes and Totals arrays declare, since the control
// looked up by it is used at once.
void setCell(ControlGroup *column, const char *row, const QString &text, const QString &styleName)
{
    Control *cell = column->control(QLatin1String(row));
    cell->setText(text);
    cell->setStyleName(styleName);
}

} // namespace

ScoreDetails::Sums &ScoreDetails::Sums::operator+=(const Sums &o)
{
    // A figure added to Sums has to be added here too, or it stays zero in the totals.
    par += o.par;
    gross += o.gross;
    putts += o.putts;
    greens += o.greens;
    fairways += o.fairways;
    return *this;
}

ScoreDetails::SpokenWords::SpokenWords(DAO &dao) : m_labels(dao) {}

QString ScoreDetails::SpokenWords::operator()(const char *english) const
{
    const QString key = QLatin1String(english);
    // The cache is mutable so that this const call can fill it. Both a hit and a fresh insert
    // leave the iterator on the entry to return.
    auto it = m_words.constFind(key);
    if (it == m_words.constEnd())
        it = m_words.insert(key, m_labels(key));
    return *it;
}

QString ScoreDetails::SpokenWords::with(const char *english, const QString &value) const
{
    // Only the word is translated; the value follows it unchanged, whatever the language.
    return (*this)(english) + QLatin1Char(' ') + value;
}

ScoreDetails::ScoreDetails(V4 &app, const Setup &setup)
    : Screen(app, setup), m_record(ScoreDetailsRecord::fromVariant(setup.record)),
      SearchRequest(app.server(), this)
{
    m_s_hbh.setVisible(false);
    m_no_hbh.setVisible(false);
    m_R_Putts.setVisible(false);
    m_R_Gir.setVisible(false);
    m_R_Fir.setVisible(false);
    for (QObject *column : Columns())
        static_cast<ControlGroup *>(column)->setVisible(false);
    // Copies the row visibility to the cells, so it has to come after the three optional rows are
    // hidden above.
    showOptionalRows();
}

void ScoreDetails::showOptionalRows()
{
    // Each cell shows while its row does, so a view draws a column from its
    // own cells alone.
    for (QObject *object : Columns()) {
        // The cast holds because Columns() is put together from the Holes and Totals groups alone.
        auto *column = static_cast<ControlGroup *>(object);
        column->control(QStringLiteral("Putts"))->setVisible(m_R_Putts.visible());
        column->control(QStringLiteral("Gir"))->setVisible(m_R_Gir.visible());
        column->control(QStringLiteral("Fir"))->setVisible(m_R_Fir.visible());
    }
}

QList<QObject *> ScoreDetails::Columns() const
{
    QList<QObject *> columns;
    const QList<QObject *> holes = Holes();
    // The list of holes counts from 0 while Totals() counts from 1. The result is 21 columns, with
    // OUT at index 9, IN at 19 and TOT at 20.
    columns << holes.mid(0, 9) << Totals(Out) << holes.mid(9) << Totals(In) << Totals(Round);
    return columns;
}

void ScoreDetails::OnPageInit()
{
    displayLabels();
    showSummary();
    // Only the exact text "True" leads to a request; any other value, an empty one included, shows
    // the notice instead.
    if (m_record.ScoreIsHoleByHole == QLatin1String("True"))
        loadScorecard();
    else
        GolfFunctions::ShowObject(&m_no_hbh);
}

void ScoreDetails::displayLabels()
{
    DAO dao;
    const Labels tr(dao);
    m_l_newscore.setText(tr(QStringLiteral("Your score has been posted.")));
    m_l_coursename.setText(tr(QStringLiteral("Course")));
    m_l_teebox.setText(tr(QStringLiteral("Tee")));
    m_l_playdate.setText(tr(QStringLiteral("Date Played")));
    m_l_holesplayed.setText(tr(QStringLiteral("Holes Played")));
    m_l_grossscore.setText(tr(QStringLiteral("Gross Score")));
    m_l_escscore.setText(tr(QStringLiteral("ESC Score")));
    m_l_rating.setText(tr(QStringLiteral("Course Rating")));
    m_l_slope.setText(tr(QStringLiteral("Slope Rating")));
    m_l_differential.setText(tr(QStringLiteral("Differential")));
    m_l_playtype.setText(tr(QStringLiteral("Play Type")));
    m_no_hbh.setText(tr(QStringLiteral("This score has no hole-by-hole scorecard.")));
    // Read by a screen reader only: the names of the summary and the card.
    m_Details.setText(tr(QStringLiteral("Score summary")));
    m_s_hbh.setText(tr(QStringLiteral("Scorecard")));
    m_R_Holes.setText(tr(QStringLiteral("Hole")));
    m_R_Par.setText(tr(QStringLiteral("Par")));
    m_R_Gross.setText(tr(QStringLiteral("Score")));
    m_R_Putts.setText(tr(QStringLiteral("Putts")));
    m_R_Gir.setText(tr(QStringLiteral("GIR")));
    m_R_Fir.setText(tr(QStringLiteral("Fairway")));
}

void ScoreDetails::showSummary()
{
    // A value the record does not carry (no course name in a general
    // listing) leaves its line out.
    auto show = [](Control &value, const QString &text) {
        value.setText(text);
        value.setVisible(!text.isEmpty());
    };
    // The confirmation line appears only for a record marked "1", so the same screen also serves
    // scores that were not just posted.
    m_l_newscore.setVisible(m_record.ScoreIsNew == QLatin1String("1"));
    show(m_ScoreCourseName, m_record.ScoreCourseName);
    show(m_ScoreTeeBoxName, m_record.ScoreTeeBoxName);
    show(m_ScorePlayDate, m_record.ScorePlayDate);
    show(m_ScoreHolesPlayed, m_record.ScoreHolesPlayed);
    show(m_ScoreGrossScore, m_record.ScoreGrossScore);
    show(m_ScoreESCScore, m_record.ScoreESCScore);
    show(m_ScoreRating, m_record.ScoreRating);
    show(m_ScoreSlope, m_record.ScoreSlope);
    show(m_ScoreDifferential, m_record.ScoreDifferential);
    show(m_ScorePlayType, m_record.ScorePlayType);
}

void ScoreDetails::loadScorecard()
{
    // The spinner goes up before the request leaves. scorecardAnswer hides it once the card or the
    // notice is up, while both failure paths hand it to NoConnectionAlert.
    GolfFunctions::ShowObject(busySpin());
    SearchRequest.send(
        Endpoints::scoreHoles(m_record.ScoreID),
        [this](const QString &answer) { scorecardAnswer(answer); },
        [this] { GolfFunctions::NoConnectionAlert(&m_Details, busySpin()); });
}

void ScoreDetails::scorecardAnswer(const QString &answer)
{
    const std::optional<QJsonObject> json = JsonFields::parseObject(answer);
    if (!json) {
        // An answer that is no answer at all counts as a failed request.
        GolfFunctions::NoConnectionAlert(&m_Details, busySpin());
        return;
    }
    const QList<ScoreHoleDetail> holes = cardHoles(JsonFields::list(*json, QStringLiteral("ScoreHBH")));
    if (holes.isEmpty()) {
        // Nothing that can be drawn came back: the member is told the score
        // has no card rather than shown an empty grid.
        GolfFunctions::ShowObject(&m_no_hbh);
    } else {
        // The grid is filled while still hidden and shown only when its columns, rows and totals
        // are in place.
        drawScorecard(holes);
        GolfFunctions::ShowObject(&m_s_hbh);
    }
    GolfFunctions::HideObject(busySpin());
}

void ScoreDetails::drawScorecard(const QList<ScoreHoleDetail> &holes)
{
    DAO dao;
    const SpokenWords words(dao);
    Sums nines[2];
    bool played[2] = {false, false};
    bool anyPutts = false;
    bool anyFairways = false;
    for (const ScoreHoleDetail &hole : holes) {
        const DrawnHole drawn = drawHole(hole, words);
        // Holes 1 to 9 go to index 0 and 10 to 18 to index 1, so hole 9 still counts as OUT and
        // hole 10 starts IN.
        const int nine = hole.number() <= 9 ? 0 : 1;
        nines[nine] += drawn.sums;
        played[nine] = true;
        anyPutts = anyPutts || drawn.putts;
        anyFairways = anyFairways || drawn.fairways;
    }

    // Putts and greens appear together because drawHole can judge a green only from a putt count.
    // One hole with putts is enough to bring up both rows for the whole card.
    if (anyPutts) {
        GolfFunctions::ShowObject(&m_R_Putts);
        GolfFunctions::ShowObject(&m_R_Gir);
    }
    if (anyFairways)
        GolfFunctions::ShowObject(&m_R_Fir);
    // Has to run after the rows are switched on, since it passes their visibility on to the cells
    // of all columns, totals included.
    showOptionalRows();

    Sums round = nines[0];
    round += nines[1];
    if (played[0])
        drawTotal(Out, "OUT", "front nine", nines[0], words);
    if (played[1])
        drawTotal(In, "IN", "back nine", nines[1], words);
    // With a single nine played, TOT would only repeat OUT or IN, so it stays hidden.
    if (played[0] && played[1])
        drawTotal(Round, "TOT", "round", round, words);
}

ScoreDetails::DrawnHole ScoreDetails::drawHole(const ScoreHoleDetail &hole, const SpokenWords &tr)
{
    // The number is a valid column position because cardHoles lets through only holes 1 to 18.
    ControlGroup *column = Holes(hole.number());
    const std::optional<int> par = cardNumber(hole.Par);
    const std::optional<int> gross = cardNumber(hole.Gross);
    const std::optional<int> putts = cardNumber(hole.Putts);
    DrawnHole drawn;
    // A putt count of 0 is treated as not recorded: the cell still shows the text, but no green is
    // judged and nothing is added to the sums.
    drawn.putts = putts && *putts > 0;
    // A par or score that is not a number adds nothing to the totals, while its cell shows the
    // text as it came.
    drawn.sums.par = par.value_or(0);
    drawn.sums.gross = gross.value_or(0);

    setCell(column, "Hole", hole.HoleNumber, QStringLiteral("s_cell s_cell_hole"));
    setCell(column, "Par", hole.Par, QStringLiteral("s_cell s_cell_par"));
    setCell(column, "Gross", hole.Gross, grossClass(gross, par));
    setCell(column, "Putts", hole.Putts, QStringLiteral("s_cell s_cell_putts"));
    QStringList spoken{tr.with("hole", hole.HoleNumber), tr.with("par", hole.Par), tr.with("score", hole.Gross)};

    // The green was hit when the ball was on it in two shots under par.
    setCell(column, "Gir", QStringLiteral("-"), QStringLiteral("s_cell s_cell_gir"));
    // Without putts, or without both score and par, the cell keeps the dash and no green is
    // spoken.
    if (drawn.putts) {
        drawn.sums.putts = *putts;
        spoken << tr.with("putts", hole.Putts);
        if (gross && par) {
            // On a par 4, a 4 with 2 putts reached the green in 2, which is within 4 - 2, so it is
            // a hit. A 5 with 2 putts took 3 and is a miss.
            const bool hit = *gross - *putts <= *par - 2;
            drawn.sums.greens = hit ? 1 : 0;
            setCell(column, "Gir", hit ? QStringLiteral("Y") : QStringLiteral("N"),
                    hit ? QStringLiteral("s_cell s_cell_gir s_cell_y") : QStringLiteral("s_cell s_cell_gir s_cell_n"));
            spoken << tr(hit ? "green hit" : "green missed");
        }
    }

    // The last flag that is set decides what the cell shows, and only a cell
    // that shows a hit counts as a fairway hit. A par 3 has no fairway.
    setCell(column, "Fir", QString(), QStringLiteral("s_cell s_cell_fir"));
    drawn.fairways = hasFairwayChance(hole.FirOpp);
    // An unreadable par also differs from 3, so such a hole still shows its fairway result.
    if (drawn.fairways && par != 3) {
        const struct {
            const QString &flag;
            const char *text;
            const char *words;
        } results[] = {{hole.Fir, "H", "fairway hit"},
                       {hole.FirMiss, "M", "fairway missed"},
                       {hole.FirMissR, "RT", "fairway missed right"},
                       {hole.FirMissL, "LT", "fairway missed left"},
                       {hole.FirMissS, "SH", "tee shot short"},
                       {hole.FirMissLN, "LN", "tee shot long"}};
        // The end of the table stands for no flag set, which leaves the cell blank and the result
        // unspoken.
        const auto *shown = std::end(results);
        // Runs through the whole table without stopping at the first match. With both Fir and
        // FirMissR set, the cell ends as "RT" and no fairway is counted.
        for (const auto *result = std::begin(results); result != std::end(results); ++result) {
            if (isSet(result->flag))
                shown = result;
        }
        if (shown != std::end(results)) {
            // Only the first entry means a hit, so Fir has to stay at the head of the table.
            const bool hit = shown == std::begin(results);
            drawn.sums.fairways = hit ? 1 : 0;
            setCell(column, "Fir", QLatin1String(shown->text),
                    hit ? QStringLiteral("s_cell s_cell_fir s_cell_y") : QStringLiteral("s_cell s_cell_fir s_cell_n"));
            spoken << tr(shown->words);
        }
    }
    // Joined in the order collected, for example "hole 7, par 4, score 5, putts 2, green missed,
    // fairway missed right".
    column->control(QStringLiteral("Spoken"))->setText(spoken.join(QStringLiteral(", ")));
    // Columns start hidden, so a hole absent from the answer leaves no empty column in the grid.
    column->setVisible(true);
    return drawn;
}

void ScoreDetails::drawTotal(int which, const char *caption, const char *words, const Sums &sums,
                             const SpokenWords &tr)
{
    ControlGroup *column = Totals(which);
    // Totals use one style for all their cells; the marking against par is for single holes.
    const QString cell = QStringLiteral("s_cell s_cell_in");
    setCell(column, "Hole", QLatin1String(caption), cell);
    setCell(column, "Par", QString::number(sums.par), cell);
    setCell(column, "Gross", QString::number(sums.gross), cell);
    setCell(column, "Putts", QString::number(sums.putts), cell);
    setCell(column, "Gir", QString::number(sums.greens), cell);
    setCell(column, "Fir", QString::number(sums.fairways), cell);
    QStringList spoken{tr(words), tr.with("par", QString::number(sums.par)),
                       tr.with("score", QString::number(sums.gross))};
    // Figures of a hidden row are left out of the spoken text, although their cells are filled
    // above.
    if (m_R_Putts.visible())
        spoken << tr.with("putts", QString::number(sums.putts))
               << tr.with("greens hit", QString::number(sums.greens));
    if (m_R_Fir.visible())
        spoken << tr.with("fairways hit", QString::number(sums.fairways));
    column->control(QStringLiteral("Spoken"))->setText(spoken.join(QStringLiteral(", ")));
    column->setVisible(true);
}

QVariantList ScoreDetails::columnList() const
{
    QVariantList list;
    // Hidden columns are listed too, so the list stays the same while visibility changes on the
    // columns themselves.
    for (QObject *column : Columns())
        list.append(QVariant::fromValue(column));
    return list;
}
