/*
 * Keeps the state behind a screen's controls: each setter ignores an equal value, otherwise stores
 * it before signalling, so bound views read the new one. Focus events go up the parent chain to
 * the owning screen.
 */
#include "components/common/Control.h"

#include "components/common/Screen.h"

Control::Control(const QString &name, QObject *parent, const QString &text)
    : QObject(parent), m_text(text)
{
    // The name property is CONSTANT and has no change signal, so it must be set here.
    setObjectName(name);
}

void Control::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void Control::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void Control::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void Control::setStyleName(const QString &styleName)
{
    if (styleName == m_styleName)
        return;
    m_styleName = styleName;
    emit styleNameChanged();
}

void Control::setPlaceholder(const QString &placeholder)
{
    if (placeholder == m_placeholder)
        return;
    m_placeholder = placeholder;
    emit placeholderChanged();
    // showsPlaceholder notifies through textChanged: with text "Name", a placeholder going from
    // empty to "Name" turns it true though the text stays.
    emit textChanged();
}

Screen *Control::screen() const
{
    // A control sits on its screen, or in one of the screen's control groups.
    for (QObject *o = parent(); o; o = o->parent()) {
        if (auto *s = qobject_cast<Screen *>(o))
            return s;
    }
    // With no Screen among the ancestors, focus events do nothing.
    return nullptr;
}

void Control::focusIn()
{
    if (Screen *s = screen())
        s->ClearText(this, m_placeholder, QStringLiteral("I"));
}

void Control::focusOut()
{
    if (Screen *s = screen())
        s->ClearText(this, m_placeholder, QStringLiteral("O"));
}
