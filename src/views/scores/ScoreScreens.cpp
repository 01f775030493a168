#include "components/common/ScreenRegistry.h"
#include "views/scores/ScoreDetails.h"

// A member's scores: the details of one, the scoring history, the revisions
// and the menu that leads to them.
QList<ScreenInfo> scoreScreens()
{
    return {
        {"ScoreDetails", "Score Detail", true, screenView("views/scores/ScoreDetails.qml"),
         screenFactory<ScoreDetails>()},
        {"GolferScores", "Handicap Lookup", true, {}, {}},
        {"ScoringHistory", "Scoring History", true, {}, {}},
        {"GolferRevision", "Revision History", true, {}, {}},
    };
}
