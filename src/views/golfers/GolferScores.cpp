/*
 * Reads the golfer from the record in OnPageInit and hands the same golfer on to the score history
 * or the revision list. Both buttons send the map built by passedOn, so the two screens differ
 * only by name.
 */
#include "views/golfers/GolferScores.h"
#include "components/SettingKeys.h"

#include "components/DAO.h"
#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "V4.h"

GolferScores::GolferScores(V4 &app, const Setup &setup) : Screen(app, setup) {}

void GolferScores::OnPageInit()
{
    m_subject = HistorySubject::fromRecord(record());
    DAO dao;
    if (dao.getUtilityType(SettingKeys::AppCountry) == QLatin1String("CA"))
        GolfFunctions::HideObject(&m_b_revision);
    const Labels tr(dao);
    m_b_recent.setText(tr(QStringLiteral("Recent Scores")));
    m_b_revision.setText(tr(QStringLiteral("Revision History")));
}

QVariantMap GolferScores::passedOn() const
{
    // Only whose scores they are: without IsRevision the history lists the
    // recent scores.
    ScoreHistoryContext context;
    context.IndividualID = m_subject.golferId;
    context.IsGeneral = m_subject.general;
    return context.toVariant();
}

void GolferScores::click_Recent()
{
    pushScreen(ScreenNames::ScoringHistory, passedOn());
}

void GolferScores::click_Revision()
{
    // The button is hidden for Canada, and its visibility also decides here, so a call from
    // elsewhere cannot open the revisions.
    if (!m_b_revision.visible())
        return;
    pushScreen(ScreenNames::GolferRevision, passedOn());
}
