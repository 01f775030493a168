#include "components/AccessibleStates.h"

#include <QtGui/qtguiglobal.h>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0) && QT_CONFIG(accessibility)

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Qt Quick's own item interface, with the enabled state it leaves out: a
// disabled item is neither enabled nor focusable, and a change of enabled
// (the item's own, or an ancestor's) is announced, so a screen reader that
// keeps what it read earlier hears of it. A button does what a tap does
// when the screen reader presses it (Qt Quick's own press does nothing for
// a button, and its toggle sets a switch's look without telling the view).
// A tumbler reads as the spin box it is and steps with increase and decrease,
// and a label the member can press reads as a link (Qt Quick gives a
// tumbler no role, reads every label as plain text, and ignores the role a
// view declares on either).
class StatefulQuickItem : public QAccessibleQuickItem
{
public:
    explicit StatefulQuickItem(QQuickItem *item)
        : QAccessibleQuickItem(item),
          m_enabledWatch(QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
              QAccessible::State changed;
              changed.disabled = true;
              changed.focusable = true;
              QAccessibleStateChangeEvent event(item, changed);
              QAccessible::updateAccessibility(&event);
          }))
    {
    }

    ~StatefulQuickItem() override { QObject::disconnect(m_enabledWatch); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (item() && !item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }

    QAccessible::Role role() const override
    {
        const QAccessible::Role role = QAccessibleQuickItem::role();
        if (isTumbler() && (role == QAccessible::Client || role == QAccessible::NoRole))
            return QAccessible::SpinBox;
        if (role == QAccessible::StaticText && item() && item()->inherits("QQuickLabel") && pressable())
            return QAccessible::Link;
        return role;
    }

    using QAccessibleQuickItem::text;

    // A wheel's value is the entry it shows, and its position in the list.
    QString text(QAccessible::Text textType) const override
    {
        if (textType == QAccessible::Value && isTumbler()) {
            if (auto *current = object()->property("currentItem").value<QQuickItem *>())
                return current->property("text").toString();
        }
        return QAccessibleQuickItem::text(textType);
    }

    QVariant currentValue() const override
    {
        return isTumbler() ? object()->property("currentIndex") : QAccessibleQuickItem::currentValue();
    }

    void setCurrentValue(const QVariant &value) override
    {
        if (isTumbler())
            turn(value.toInt() - object()->property("currentIndex").toInt());
        else
            QAccessibleQuickItem::setCurrentValue(value);
    }

    QVariant minimumValue() const override
    {
        return isTumbler() ? QVariant(0) : QAccessibleQuickItem::minimumValue();
    }

    QVariant maximumValue() const override
    {
        return isTumbler() ? QVariant(object()->property("count").toInt() - 1)
                           : QAccessibleQuickItem::maximumValue();
    }

    QVariant minimumStepSize() const override
    {
        return isTumbler() ? QVariant(1) : QAccessibleQuickItem::minimumStepSize();
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleQuickItem::actionNames();
        if (isTumbler()) {
            for (const QString &step : {QAccessibleActionInterface::increaseAction(),
                                        QAccessibleActionInterface::decreaseAction()}) {
                if (!names.contains(step))
                    names << step;
            }
        }
        return names;
    }

    void doAction(const QString &actionName) override
    {
        const bool press = actionName == QAccessibleActionInterface::pressAction()
                           || actionName == QAccessibleActionInterface::toggleAction();
        const bool step = actionName == QAccessibleActionInterface::increaseAction()
                          || actionName == QAccessibleActionInterface::decreaseAction();
        if (!((isButton() && press) || (isTumbler() && step))) {
            QAccessibleQuickItem::doAction(actionName);
            return;
        }
        // A view that handles the action itself keeps it.
        if (QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item());
            attached && attached->doAction(actionName))
            return;
        if (!item()->isEnabled())
            return;
        if (press)
            tap();
        else
            turn(actionName == QAccessibleActionInterface::increaseAction() ? 1 : -1);
    }

private:
    bool isButton() const { return item() && item()->inherits("QQuickAbstractButton"); }
    bool isTumbler() const { return item() && item()->inherits("QQuickTumbler"); }

    // The view answers a screen reader's press on it.
    bool pressable() const
    {
        QStringList actions;
        if (QQuickAccessibleAttached *attached = QQuickAccessibleAttached::attachedProperties(item()))
            attached->availableActions(&actions);
        return actions.contains(QAccessibleActionInterface::pressAction());
    }

    // One entry on, as a flick of one row does; the ends stay the ends
    // unless the wheel wraps.
    void turn(int by)
    {
        const int count = object()->property("count").toInt();
        if (count <= 0)
            return;
        const int index = object()->property("currentIndex").toInt();
        const int next = object()->property("wrap").toBool() ? ((index + by) % count + count) % count
                                                             : qBound(0, index + by, count - 1);
        if (next != index)
            object()->setProperty("currentIndex", next);
    }

    // What a finger's tap ends in: a checkable button changes (a checked one
    // of an exclusive set stays checked) and says it was toggled, then clicked.
    // The view's handlers may take the button down on the way.
    void tap()
    {
        QPointer<QObject> button = object();
        const bool checked = button->property("checked").toBool();
        if (button->property("checkable").toBool()
            && !(checked && button->property("autoExclusive").toBool())) {
            QMetaObject::invokeMethod(button, "toggle");
            if (button && button->property("checked").toBool() != checked)
                QMetaObject::invokeMethod(button, "toggled");
        }
        if (button)
            QMetaObject::invokeMethod(button, "clicked");
    }

    QMetaObject::Connection m_enabledWatch;
};

// Asked before Qt Quick's own factory (the later one is asked first), for the
// same items: those Qt Quick makes an interface for. Items with an interface
// of their own class (pages, pop-ups) are left to Qt.
QAccessibleInterface *statefulItems(const QString &className, QObject *object)
{
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new StatefulQuickItem(item);
}

} // namespace

void AccessibleStates::install()
{
    // QAccessible keeps a factory once, however often it is installed.
    QAccessible::installFactory(&statefulItems);
}

#else

void AccessibleStates::install()
{
}

#endif
