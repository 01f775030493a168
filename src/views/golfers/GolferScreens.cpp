#include "components/common/ScreenRegistry.h"

// Looking up golfers: search, results and a golfer's card.
QList<ScreenInfo> golferScreens()
{
    return {
        {"GolferMain", "Handicap Lookup", true, {}, {}},
        {"GolferResults", "Search Results", true, {}, {}},
        {"GolferDetails", " ", true, {}, {}},
    };
}
