/*
 * Fetches a golfer's scores, either the recent ones or those behind one handicap revision, and
 * lists them. Page init reads the subject from the screen's record, sends the request and then
 * looks up the texts; historyAnswer() builds the rows with those texts, and a tap passes the
 * chosen row's summary to the details screen. The steps share m_subject: its revision flag goes
 * into the request and picks the title, and its general flag decides which date and course name
 * the rows show.
 */
#include "views/scores/ScoringHistory.h"

#include "components/DAO.h"
#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "V4.h"

#include <cmath>

namespace {

// A value of the context as text; a whole number never in exponent form.
QString contextText(const QVariant &value)
{
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // Below 9e15 a double holds each whole number exactly, so the cast loses nothing:
        // 1234567.0 becomes "1234567". A fraction such as 12.5 goes through toString() instead.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15)
            return QString::number(qint64(d));
    }
    return value.toString();
}

} // namespace

ScoringHistory::ScoringHistory(V4 &app, const Setup &setup)
    : Screen(app, setup), SearchRequest(app.server(), this)
{
    // The list stays hidden until an answer brings at least one row.
    m_ResultList.setVisible(false);
    connect(&m_ResultList, &ResultList::activated, this, &ScoringHistory::ShowDetails);
}

void ScoringHistory::OnPageInit()
{
    // The page title line takes 25 units of the list's room.
    m_ResultList.setHeightCap(GolfFunctions::GetStageHeight(&m_s_container) - 25);
    m_subject = HistorySubject::fromRecord(record());
    const ScoreHistoryContext context = ScoreHistoryContext::fromVariant(record());
    if (m_subject.revision == 1)
        m_handicapID = contextText(context.RevisionHandicapID);
    // The request includes m_handicapID, so it has to be set before this call.
    ShowScoreHistory();

    // The screen's texts are read while the request is on its way: the title,
    // and the rows' captions and screen-reader words for the answer.
    DAO dao;
    const Labels tr(dao);
    labelBackButton(tr);
    if (m_subject.revision == 1) {
        m_l_pagetitle.setText(tr(QStringLiteral("Revision")) + QStringLiteral(": ")
                              + contextText(context.RevisionEffectiveOn) + QStringLiteral(" (")
                              + contextText(context.RevisionHandicapValue) + QLatin1Char(')'));
    } else {
        m_l_pagetitle.setText(tr(QStringLiteral("Recent Scores")));
    }
    // Each row copies these two lists when the answer is handled, so they must be filled before
    // that. Their order is fixed by the caption roles and by SpokenWord in ScoreRow.
    m_captions = {tr(QStringLiteral("Date")), tr(QStringLiteral("Score")), tr(QStringLiteral("Diff")),
                  tr(QStringLiteral("Holes"))};
    m_spokenWords = {tr(QStringLiteral("score")),
                     tr(QStringLiteral("differential")),
                     tr(QStringLiteral("holes played")),
                     tr(QStringLiteral("edited")),
                     tr(QStringLiteral("used in the handicap calculation")),
                     tr(QStringLiteral("does not count for the handicap"))};
}

void ScoringHistory::ShowScoreHistory()
{
    GolfFunctions::ShowObject(busySpin());
    SearchRequest.send(
        Endpoints::scoreList(QString::number(m_subject.golferId), QString::number(m_subject.revision),
                             m_handicapID),
        [this](const QString &answer) { historyAnswer(answer); },
        [this] { GolfFunctions::NoConnectionAlert(&m_ResultList, busySpin()); });
}

void ScoringHistory::historyAnswer(const QString &answer)
{
    const std::optional<QJsonObject> json = JsonFields::parseObject(answer);
    if (!json) {
        // An answer that is no answer at all counts as a failed request.
        GolfFunctions::NoConnectionAlert(&m_ResultList, busySpin());
        return;
    }
    QList<ScoreRow> rows;
    const QJsonArray scores = JsonFields::list(*json, QStringLiteral("Scores"));
    rows.reserve(scores.size());
    // Entries that are not objects or have no valid id are skipped: three entries with one lacking
    // an id give two rows.
    for (const QJsonValue &value : scores) {
        if (!value.isObject())
            continue;
        std::optional<ScoreRow> row = ScoreRow::fromJson(value.toObject(), m_subject.general == 1);
        if (!row)
            continue;
        row->captions = m_captions;
        row->spokenWords = m_spokenWords;
        rows.append(std::move(*row));
    }
    // Without a usable row the list is left untouched and only the spinner goes.
    if (!rows.isEmpty()) {
        m_ResultList.setRows(std::move(rows));
        m_ResultList.setVisible(true);
    }
    GolfFunctions::HideObject(busySpin());
}

void ScoringHistory::ShowDetails(int row)
{
    const ScoreRow *chosen = m_ResultList.at(row);
    if (!chosen)
        return;
    ScoreDetailsRecord details = ScoreDetailsRecord::fromSummary(chosen->score(), false);
    // In the general view the row's play date was already replaced by the general one, so the
    // details get the date the member tapped on.
    details.ScorePlayDateGen = chosen->score().ScorePlayDate;
    pushScreen(ScreenNames::ScoreDetails, details.toVariant());
}
