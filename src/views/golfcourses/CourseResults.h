#pragma once

#include <QtQmlIntegration>

#include "components/common/ResultList.h"
#include "components/common/Screen.h"
#include "views/golfcourses/CourseRow.h"

// The courses a search found, one row each in the server's order; a tap opens
// the course's details. Retained: coming back shows the same list, scrolled
// where it was, the tapped row still selected.
class CourseResults : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseResultsScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_RESULT_LIST(CourseRow, CourseList)

public:
    CourseResults(V4 &app, const Setup &setup);

    void OnPageInit() override;
    // Opens the details of the selected course; nothing when none is selected.
    Q_INVOKABLE void ShowDetails();

    bool isInitialized = false;
};
