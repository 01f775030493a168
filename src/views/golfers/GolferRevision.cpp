/*
 * Asks the server for one golfer's handicap revisions and opens the score history behind the one
 * tapped. OnPageInit reads the golfer from the record first, because the request is built from
 * m_subject. revisionsAnswer fills the list before revealing it; after a failed request the list
 * stays hidden and the connection alert shows.
 */
#include "views/golfers/GolferRevision.h"

#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "V4.h"

GolferRevision::GolferRevision(V4 &app, const Setup &setup)
    : Screen(app, setup), DetailsRequest(app.server(), this)
{
    // Shown once the answer is there, with or without rows.
    m_ResultList.setVisible(false);
    connect(&m_ResultList, &ResultList::activated, this, &GolferRevision::ShowDetails);
}

void GolferRevision::OnPageInit()
{
    m_ResultList.setHeightCap(GolfFunctions::GetStageHeight(&m_s_container));
    m_subject = HistorySubject::fromRecord(record());
    ShowRevisionHistory();
}

void GolferRevision::ShowRevisionHistory()
{
    GolfFunctions::ShowObject(busySpin());
    DetailsRequest.send(
        Endpoints::golferRevisions(QString::number(m_subject.golferId)),
        [this](const QString &answer) { revisionsAnswer(answer); },
        [this] { GolfFunctions::NoConnectionAlert(&m_s_container, busySpin()); });
}

void GolferRevision::revisionsAnswer(const QString &answer)
{
    const std::optional<QJsonObject> json = JsonFields::parseObject(answer);
    if (!json) {
        // An answer that is no answer at all counts as a failed request.
        GolfFunctions::NoConnectionAlert(&m_s_container, busySpin());
        return;
    }
    // Shown even without a revision: an empty list, and no message.
    m_ResultList.setRows(rowsFromJson<RevisionRecord>(JsonFields::list(*json, QStringLiteral("Revisions"))));
    m_ResultList.setVisible(true);
    GolfFunctions::HideObject(busySpin());
}

// The row is the position given by the list's activated signal; a position without a record opens
// nothing.
void GolferRevision::ShowDetails(int row)
{
    const RevisionRecord *chosen = m_ResultList.at(row);
    if (!chosen)
        return;
    ScoreHistoryContext context;
    context.IndividualID = m_subject.golferId;
    context.RevisionHandicapID = chosen->HandicapID;
    context.RevisionHandicapValue = chosen->HandicapValue;
    context.RevisionEffectiveOn = chosen->EffectiveOn;
    // HistorySubject turns this 1 into its revision flag, which tells the history screen to show
    // the scores behind this revision and not the recent ones.
    context.IsRevision = 1;
    context.IsGeneral = m_subject.general;
    pushScreen(ScreenNames::ScoringHistory, context.toVariant());
}
