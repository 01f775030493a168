#include "components/AccessibleStates.h"

#include <QtGui/qtguiglobal.h>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0) && QT_CONFIG(accessibility)

#include <QAccessible>
#include <QQuickItem>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Qt Quick's own item interface, with the enabled state it leaves out: a
// disabled item is neither enabled nor focusable, and a change of enabled
// (the item's own, or an ancestor's) is announced, so a screen reader that
// keeps what it read earlier hears of it.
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

private:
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
