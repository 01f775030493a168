/*
 * Builds numbered groups of named controls and finds them again by number and name. A ControlArray
 * makes its groups once, and each group makes its own controls, so the pointers handed out stay
 * valid as long as the array does.
 */
#include "components/common/RepeatedControls.h"

#include <QDebug>

ControlGroup::ControlGroup(const QString &name, int number, const QStringList &controlNames,
                           QObject *parent)
    : QObject(parent), m_number(number)
{
    setObjectName(name + QLatin1Char('_') + QString::number(number));
    m_controls.reserve(controlNames.size());
    for (const QString &controlName : controlNames)
        m_controls.push_back(std::make_unique<Control>(controlName, this));
}

void ControlGroup::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

Control *ControlGroup::control(const QString &name) const
{
    // A plain search in creation order; if a name was given twice, the first control wins.
    for (const auto &control : m_controls) {
        if (control->objectName() == name)
            return control.get();
    }
    qWarning("%s has no control %s", qPrintable(objectName()), qPrintable(name));
    return nullptr;
}

ControlArray::ControlArray(const QString &name, int count, const QStringList &controlNames,
                           QObject *owner)
{
    m_groups.reserve(count);
    // Each group has two owners, the unique_ptr and its QObject parent. An array that is a member
    // of that parent is destroyed before the parent deletes its children, and a deleted group
    // leaves the child list, so none is deleted twice.
    for (int number = 1; number <= count; ++number)
        m_groups.push_back(std::make_unique<ControlGroup>(name, number, controlNames, owner));
}

ControlGroup *ControlArray::group(int number) const
{
    // Numbers start at 1 and the vector at 0: group 7 is at index 6, and 0 gives nullptr.
    return number >= 1 && number <= size() ? m_groups[number - 1].get() : nullptr;
}

QList<QObject *> ControlArray::objects() const
{
    QList<QObject *> list;
    list.reserve(size());
    for (const auto &group : m_groups)
        list.append(group.get());
    return list;
}
