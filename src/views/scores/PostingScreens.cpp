#include "components/common/ScreenRegistry.h"

// Posting a round: holes played, tee, then the quick or the hole-by-hole form.
QList<ScreenInfo> postingScreens()
{
    return {
        {"postascore_2", "Post a Score", false, {}, {}},
        {"postascore_3", "Post a Score", false, {}, {}},
        {"postascore_quick", "Post a Score", false, {}, {}},
        {"postascore_hbh", "Post a Score", false, {}, {}},
    };
}
