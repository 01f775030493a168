#pragma once

#include "components/common/Control.h"

#include <QtQmlIntegration>

// A toggle switch of a screen: a control that is on or off.
class SwitchControl : public Control
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Switches belong to their screen.")
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY checkedChanged FINAL)

public:
    using Control::Control;

    bool checked() const { return m_checked; }
    void setChecked(bool checked);

signals:
    void checkedChanged();

private:
    bool m_checked = false;
};

// Declares one switch of a screen under its own name, as SCREEN_CONTROL does.
#define SCREEN_SWITCH(name)                                                                        \
    Q_PROPERTY(SwitchControl *name READ name CONSTANT FINAL)                                       \
public:                                                                                            \
    SwitchControl *name() { return &m_##name; }                                                    \
                                                                                                   \
private:                                                                                           \
    SwitchControl m_##name{QStringLiteral(#name), this};
