#pragma once

#include "Screen.h"

// The home screen: the first screen of the app and its main menu.
class Default : public Screen
{
    Q_OBJECT

public:
    Default(V4 &app, const Setup &setup);

    bool runsSetupOnInitialise() const override { return true; }
};
