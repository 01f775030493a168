#include "components/common/ScreenRegistry.h"
#include "views/golfcourses/CourseDetails.h"
#include "views/golfcourses/CourseHandicapCalc.h"

// Course search, results, details and the course handicap calculator.
QList<ScreenInfo> courseScreens()
{
    return {
        {"CourseMain", "Find a Golf Course", true, {}, {}},
        {"CourseResults", "Search Results", true, {}, {}},
        {"CourseDetails", "Find a Golf Course", true, screenView("views/golfcourses/CourseDetails.qml"),
         screenFactory<CourseDetails>()},
        {"CourseHandicapCalc", "Course HCP Calculator", false, screenView("views/golfcourses/CourseHandicapCalc.qml"),
         screenFactory<CourseHandicapCalc>()},
    };
}
