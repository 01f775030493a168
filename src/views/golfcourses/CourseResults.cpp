/*
 * Takes the found courses from the record it was pushed with and opens the details of the tapped
 * one. The list's activated signal leads to ShowDetails, which hands on three ids only.
 */
#include "views/golfcourses/CourseResults.h"

#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "V4.h"

CourseResults::CourseResults(V4 &app, const Setup &setup) : Screen(app, setup)
{
    m_CourseList.setRows(CourseRow::fromVariant(setup.record));
    // Hidden until OnPageInit has capped its height.
    m_CourseList.setVisible(false);
    connect(&m_CourseList, &ResultList::activated, this, [this] { ShowDetails(); });
}

void CourseResults::OnPageInit()
{
    // A long list scrolls inside the screen rather than stretching it.
    m_CourseList.setHeightCap(GolfFunctions::GetStageHeight(this));
    m_CourseList.setVisible(true);
    isInitialized = true;
}

void CourseResults::ShowDetails()
{
    // Null when nothing is selected, so it is checked before use.
    const CourseRow *row = m_CourseList.selected();
    if (!row)
        return;
    CourseDetailsRecord record;
    record.CourseID = row->CourseID();
    record.FacilityID = row->FacilityID();
    record.StatusTypeID = row->CourseStatusTypeID();
    pushScreen(ScreenNames::CourseDetails, record.toVariant());
}
