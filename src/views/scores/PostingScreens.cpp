/*
 * Lists the four screens of posting a round, each entry giving a screen name, a title, a QML view
 * and a factory for the screen's class. All four have the same title, so the name is what tells
 * them apart.
 */
#include "components/common/ScreenRegistry.h"
#include "views/scores/postascore_2.h"
#include "views/scores/postascore_3.h"
#include "views/scores/postascore_hbh.h"
#include "views/scores/postascore_quick.h"

// Posting a round: holes played, tee, then the quick or the hole-by-hole form.
QList<ScreenInfo> postingScreens()
{
    return {
        {ScreenNames::postascore_2, "Post a Score", false, screenView("views/scores/postascore_2.qml"),
         screenFactory<postascore_2>()},
        {ScreenNames::postascore_3, "Post a Score", false, screenView("views/scores/postascore_3.qml"),
         screenFactory<postascore_3>()},
        {ScreenNames::postascore_quick, "Post a Score", false, screenView("views/scores/postascore_quick.qml"),
         screenFactory<postascore_quick>()},
        {ScreenNames::postascore_hbh, "Post a Score", false, screenView("views/scores/postascore_hbh.qml"),
         screenFactory<postascore_hbh>()},
    };
}
