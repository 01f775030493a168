#include "components/common/ScreenRegistry.h"

#include "views/golfers/GolferDetails.h"
#include "views/golfers/GolferMain.h"
#include "views/golfers/GolferResults.h"

// Looking up golfers: search, results and a golfer's card.
QList<ScreenInfo> golferScreens()
{
    return {
        {"GolferMain", "Handicap Lookup", true, screenView("views/golfers/GolferMain.qml"),
         screenFactory<GolferMain>()},
        {"GolferResults", "Search Results", true, screenView("views/golfers/GolferResults.qml"),
         screenFactory<GolferResults>()},
        {"GolferDetails", " ", true, screenView("views/golfers/GolferDetails.qml"),
         screenFactory<GolferDetails>()},
    };
}
