/*
 * Lists the golf course screens for the registry, tying each screen's name to its title, its QML
 * view and the factory that makes it.
 */
#include "components/common/ScreenRegistry.h"
#include "views/golfcourses/CourseDetails.h"
#include "views/golfcourses/CourseHandicapCalc.h"
#include "views/golfcourses/CourseMain.h"
#include "views/golfcourses/CourseResults.h"

// Course search, results, details and the course handicap calculator.
QList<ScreenInfo> courseScreens()
{
    // The names are the ones pushScreen is called with elsewhere, so an entry's name, view and
    // class have to change together. The search and the details screens share one title.
    return {
        {ScreenNames::CourseMain, "Find a Golf Course", true, screenView("views/golfcourses/CourseMain.qml"),
         screenFactory<CourseMain>()},
        {ScreenNames::CourseResults, "Search Results", true, screenView("views/golfcourses/CourseResults.qml"),
         screenFactory<CourseResults>()},
        {ScreenNames::CourseDetails, "Find a Golf Course", true, screenView("views/golfcourses/CourseDetails.qml"),
         screenFactory<CourseDetails>()},
        {ScreenNames::CourseHandicapCalc, "Course HCP Calculator", false, screenView("views/golfcourses/CourseHandicapCalc.qml"),
         screenFactory<CourseHandicapCalc>()},
    };
}
