#include "components/common/ScreenRegistry.h"
#include "views/golfers/GolferRevision.h"
#include "views/golfers/GolferScores.h"
#include "views/scores/ScoreDetails.h"
#include "views/scores/ScoringHistory.h"

// A member's scores: the details of one, the scoring history, the revisions
// and the menu that leads to them.
QList<ScreenInfo> scoreScreens()
{
    return {
        {ScreenNames::ScoreDetails, "Score Detail", true, screenView("views/scores/ScoreDetails.qml"),
         screenFactory<ScoreDetails>()},
        {ScreenNames::GolferScores, "Handicap Lookup", true, screenView("views/golfers/GolferScores.qml"),
         screenFactory<GolferScores>()},
        {ScreenNames::ScoringHistory, "Scoring History", true, screenView("views/scores/ScoringHistory.qml"),
         screenFactory<ScoringHistory>()},
        {ScreenNames::GolferRevision, "Revision History", true, screenView("views/golfers/GolferRevision.qml"),
         screenFactory<GolferRevision>()},
    };
}
