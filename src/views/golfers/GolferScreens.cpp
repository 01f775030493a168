/*
 * Builds the table of golfer lookup screens, tying each screen name to its title, its QML view and
 * the factory for its class.
 */
#include "components/common/ScreenRegistry.h"

#include "views/golfers/GolferDetails.h"
#include "views/golfers/GolferMain.h"
#include "views/golfers/GolferResults.h"

// Looking up golfers: search, results and a golfer's card.
QList<ScreenInfo> golferScreens()
{
    // The card starts with a blank title because the golfer's name is not known yet.
    return {
        {ScreenNames::GolferMain, "Handicap Lookup", true, screenView("views/golfers/GolferMain.qml"),
         screenFactory<GolferMain>()},
        {ScreenNames::GolferResults, "Search Results", true, screenView("views/golfers/GolferResults.qml"),
         screenFactory<GolferResults>()},
        {ScreenNames::GolferDetails, " ", true, screenView("views/golfers/GolferDetails.qml"),
         screenFactory<GolferDetails>()},
    };
}
