/*
 * Runs the hole by hole posting form: it loads the tee's scorecard, fills one row of controls for
 * each hole and keeps scores and total in step with the member's taps. The control texts
 * themselves hold the scores, pars and distances; updateHoleScore(), updateTotal() and holeItems()
 * read them back from there. Scores can be changed only once scorecardLoaded() has accepted the
 * card and set m_rowsBuilt. isPlayed() decides throughout which rows count.
 */
#include "views/scores/postascore_hbh.h"

#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"

#include <QRegularExpression>
#include <optional>

namespace {

// A whole number sent as a number or as a text of digits; nothing otherwise.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    // Six digits at most keep toInt() from overflowing. "385" and "004" pass; "", "-4", "4.5" and
    // "1234567" give nothing.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    const QString text = JsonFields::text(value).trimmed();
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

} // namespace

postascore_hbh::postascore_hbh(V4 &app, const Setup &setup) : PostingForm(app, setup)
{
    // No rows until the scorecard is in.
    for (int hole = 1; hole <= HoleCount; ++hole)
        HBH_HoleGroup(hole)->setVisible(false);
    GolfFunctions::HideObject(&m_TotalGroup);
    GolfFunctions::HideObject(&m_l_scorecard);
}

void postascore_hbh::OnPageInit()
{
    // This is the post type id that postascore_2 gives to hole by hole.
    openForm(QStringLiteral("1"));
    // A page init run again must not load the card a second time, as that would set the scores
    // entered back to par.
    if (!m_scorecardRequested) {
        m_scorecardRequested = true;
        loadHBH();
    }
    displayLabels();
    m_l_total.setText(translate(QStringLiteral("Total")));
}

QVariantList postascore_hbh::holeRows() const
{
    QVariantList rows;
    for (QObject *row : HBH_HoleGroup())
        rows.append(QVariant::fromValue(row));
    return rows;
}

bool postascore_hbh::isPlayed(int hole) const
{
    const QString holeType = context().HoleTypeID;
    if (holeType == QLatin1String("2"))
        return hole >= 1 && hole <= 9;
    if (holeType == QLatin1String("3"))
        return hole >= 10 && hole <= 18;
    // Any other hole type, "4" and an empty one included, counts as all 18 holes.
    return hole >= 1 && hole <= 18;
}

void postascore_hbh::loadHBH()
{
    GolfFunctions::ShowObject(busySpin());
    JSONRequest.send(
        Endpoints::courseScorecard(context().TeeID),
        [this](const QString &answer) { scorecardLoaded(answer); },
        [this] { GolfFunctions::NoConnectionAlert(MainBody(), busySpin()); });
}

void postascore_hbh::scorecardLoaded(const QString &answer)
{
    const auto json = JsonFields::parseObject(answer);
    // An unreadable answer becomes an empty list, so the first hole played finds no entry and the
    // card is refused.
    const QJsonArray holes = json ? JsonFields::list(*json, QStringLiteral("Holes")) : QJsonArray();

    // Every hole played needs its entry, with a par and a distance to post;
    // a card that falls short is not read past its end.
    struct Row {
        QString par;
        int parValue = 0;
        int distance = 0;
    };
    // The whole card is checked before any control is touched, so a refused card leaves no
    // half-filled rows.
    QList<Row> rows;
    for (int hole = 1; hole <= HoleCount; ++hole) {
        const auto entry = JsonFields::objectAt(holes, hole - 1);
        Row row;
        // For a hole not played this text is kept as it came and may be empty.
        if (entry)
            row.par = JsonFields::text(*entry, QStringLiteral("HolePar")).trimmed();
        // Only holes played are checked: a card with nine entries will do for the front nine, but
        // fails at hole 10 when all 18 are played.
        if (isPlayed(hole)) {
            const auto par = entry ? wholeNumber(entry->value(QStringLiteral("HolePar"))) : std::nullopt;
            const auto distance = entry ? wholeNumber(entry->value(QStringLiteral("HoleYardage"))) : std::nullopt;
            // A distance of 0 is accepted, a par of 0 is not.
            if (!par || *par < 1 || !distance) {
                refuseScorecard();
                return;
            }
            // Writing the parsed number back drops leading zeros, so "04" is shown and posted as
            // "4".
            row.par = QString::number(*par);
            row.parValue = *par;
            row.distance = *distance;
        }
        rows.append(row);
    }

    const QString holeWord = translate(QStringLiteral("Hole"));
    const QString up = translate(QStringLiteral("Up"));
    const QString down = translate(QStringLiteral("Down"));
    int parTotal = 0;
    int distanceTotal = 0;
    for (int hole = 1; hole <= HoleCount; ++hole) {
        const Row &row = rows.at(hole - 1);
        ControlGroup *group = HBH_HoleGroup(hole);
        group->control(QStringLiteral("Hole"))->setText(holeWord + QLatin1Char(' ') + QString::number(hole));
        group->control(QStringLiteral("Par"))->setText(row.par);
        group->control(QStringLiteral("Up"))->setText(up);
        group->control(QStringLiteral("Down"))->setText(down);
        // The zeros matter although the row is hidden, because updateTotal() adds up all 18 rows
        // without asking which are played.
        if (!isPlayed(hole)) {
            group->control(QStringLiteral("Score"))->setText(QStringLiteral("0"));
            group->control(QStringLiteral("Dist"))->setText(QStringLiteral("0"));
            group->setVisible(false);
            continue;
        }
        // Each hole played starts at par, so the first total equals the par of the holes played.
        group->control(QStringLiteral("Score"))->setText(row.par);
        group->control(QStringLiteral("Dist"))->setText(QString::number(row.distance));
        // The summary is put together from the Hole, Par and Score texts, so those must be set
        // first.
        describe(group);
        group->setVisible(true);
        parTotal += row.parValue;
        distanceTotal += row.distance;
    }
    m_TScore.setText(QString::number(parTotal));
    m_TDist.setText(QString::number(distanceTotal));
    GolfFunctions::ShowObject(&m_TotalGroup);
    // From here on updateHoleScore() accepts changes; until then it ignores them.
    m_rowsBuilt = true;
    emit rowsBuiltChanged();
    GolfFunctions::HideObject(busySpin());
    updatePost();
}

void postascore_hbh::refuseScorecard()
{
    // m_rowsBuilt is left false on this path, so the hole scores stay locked. The message stays on
    // the form after the alert is closed.
    GolfFunctions::HideObject(busySpin());
    m_l_scorecard.setText(translate(QString::fromLatin1(MsgScorecardUnusable)));
    GolfFunctions::ShowObject(&m_l_scorecard);
    GolfFunctions::ShowAlert(MainBody(), QString::fromLatin1(MsgScorecardUnusable));
}

void postascore_hbh::updateHoleScore(int hole, int step)
{
    // Besides the time before the card is in, this turns away hole numbers out of range, for which
    // no row may be looked up.
    if (!m_rowsBuilt || !isPlayed(hole))
        return;
    ControlGroup *group = HBH_HoleGroup(hole);
    Control *score = group->control(QStringLiteral("Score"));
    const int par = group->control(QStringLiteral("Par"))->text().toInt();
    // No hole is played in fewer than one stroke.
    const int value = step == 0 ? par : qMax(1, score->text().toInt() + step);
    // A step of 0 sets the hole back to par. With par 4 and a score of 4, a step of -1 gives 3; at
    // a score of 1 the same step leaves 1.
    score->setText(QString::number(value));
    // Blue stands for par, green for under par and red for over it.
    score->setStyleName(value == par  ? QStringLiteral("bluef")
                        : value < par ? QStringLiteral("greenf")
                                      : QStringLiteral("redf"));
    // The summary has to follow the score text, or it would still give the old score.
    describe(group);
    updateTotal();
}

void postascore_hbh::describe(ControlGroup *group)
{
    // Gives a text such as "Hole 7, par 4, score 5". Passing all values in one arg() call fills
    // the places in a single pass, so a percent sign within a translation is not taken for a
    // place.
    group->control(QStringLiteral("Summary"))
        ->setText(QStringLiteral("%1, %2 %3, %4 %5")
                      .arg(group->control(QStringLiteral("Hole"))->text(), translate(QStringLiteral("par")),
                           group->control(QStringLiteral("Par"))->text(), translate(QStringLiteral("score")),
                           group->control(QStringLiteral("Score"))->text()));
}

void postascore_hbh::updateTotal()
{
    // Only the score total is added up again; the distances do not change after loading.
    int total = 0;
    for (int hole = 1; hole <= HoleCount; ++hole)
        total += HBH_HoleGroup(hole)->control(QStringLiteral("Score"))->text().toInt();
    m_TScore.setText(QString::number(total));
}

Query postascore_hbh::holeItems() const
{
    Query items;
    for (int hole = 1; hole <= HoleCount; ++hole) {
        if (!isPlayed(hole))
            continue;
        const ControlGroup *group = HBH_HoleGroup(hole);
        const QString n = QString::number(hole);
        // The names carry the real hole number, so a back nine sends score_10 to score_18 and not
        // 1 to 9. Holes not played are left out altogether, not sent as their hidden zeros.
        items.append({QStringLiteral("score_") + n, group->control(QStringLiteral("Score"))->text()});
        items.append({QStringLiteral("par_") + n, group->control(QStringLiteral("Par"))->text()});
        items.append({QStringLiteral("dist_") + n, group->control(QStringLiteral("Dist"))->text()});
    }
    return items;
}
