/*
 * Holds a switch's state, signalling only when the value really changes.
 */
#include "components/common/SwitchControl.h"

void SwitchControl::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}
