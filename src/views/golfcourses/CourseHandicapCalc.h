#pragma once

#include <QtQmlIntegration>

#include "components/HandiCapCalc.h"
#include "components/common/Screen.h"

// The course handicap calculator, opened from the home screen with nothing or
// from a golfer's details with the golfer's handicap as shown there.
class CourseHandicapCalc : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseHandicapCalcScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(hcp)
    Q_PROPERTY(HandiCapCalc *HCComponent READ HCComponent CONSTANT FINAL)

public:
    CourseHandicapCalc(V4 &app, const Setup &setup);

    void OnContentCreationComplete() override;

    HandiCapCalc *HCComponent() { return &m_HCComponent; }

private:
    HandiCapCalc m_HCComponent{this};
};
