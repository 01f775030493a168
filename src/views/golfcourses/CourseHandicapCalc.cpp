#include "views/golfcourses/CourseHandicapCalc.h"

#include "components/common/Records.h"

CourseHandicapCalc::CourseHandicapCalc(V4 &app, const Setup &setup) : Screen(app, setup)
{
    // The handicap handed over is kept, not shown: the field shows it.
    if (const auto handed = CalculatorRecord::fromVariant(setup.record))
        m_hcp.setText(handed->Handicap);
    m_hcp.setVisible(false);
}

void CourseHandicapCalc::OnContentCreationComplete()
{
    Screen::OnContentCreationComplete();
    m_HCComponent.init(m_hcp.text());
}
