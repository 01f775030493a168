#include "ScreenStack.h"

#include "GolfFunctions.h"
#include "ScreenRegistry.h"

ScreenStack::ScreenStack(V4 &app, const ScreenRegistry &registry, QObject *parent)
    : QObject(parent), m_app(app), m_registry(registry)
{
}

ScreenStack::~ScreenStack()
{
    for (Entry &e : m_entries)
        delete e.screen.data();
}

Screen *ScreenStack::build(const Entry &entry)
{
    const ScreenInfo *info = m_registry.find(entry.name);
    Screen *screen = info->make(m_app, Screen::Setup{info->name, info->title, info->retained, entry.record, info->view});
    if (screen->runsSetupOnInitialise())
        screen->OnPageInit();
    screen->OnContentCreationComplete();
    if (!screen->runsSetupOnInitialise())
        screen->OnPageInit();
    return screen;
}

bool ScreenStack::push(const QString &name, const QVariant &record)
{
    const ScreenInfo *info = m_registry.find(name);
    if (!info || !info->make) {
        qWarning("The screen %s is not available in this build yet.", qPrintable(name));
        if (Screen *top = current())
            GolfFunctions::ShowAlert(top, QStringLiteral("This screen is not available yet."));
        emit unavailable(name, record);
        return false;
    }
    if (!m_entries.isEmpty())
        cover(m_entries.last());
    m_entries.append(Entry{name, record, nullptr});
    Screen *screen = build(m_entries.last());
    m_entries.last().screen = screen;
    emit currentChanged(true);
    screen->OnActivateView();
    return true;
}

void ScreenStack::pop()
{
    if (m_entries.size() <= 1)
        return;
    discard(m_entries.last());
    m_entries.removeLast();
    Entry &top = m_entries.last();
    if (!top.screen)
        top.screen = build(top);
    emit currentChanged(false);
    top.screen->OnActivateView();
}

void ScreenStack::cover(Entry &entry)
{
    if (entry.screen && !entry.screen->retained())
        discard(entry);
}

void ScreenStack::discard(Entry &entry)
{
    if (Screen *s = entry.screen.data()) {
        s->retire();
        // Deleted once control returns to the event loop: the screen may be
        // the one whose handler is pushing or popping right now.
        s->deleteLater();
        entry.screen = nullptr;
    }
}

Screen *ScreenStack::current() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.last().screen.data();
}

QStringList ScreenStack::names() const
{
    QStringList out;
    for (const Entry &e : m_entries)
        out << e.name;
    return out;
}

Screen *ScreenStack::screenAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).screen.data() : nullptr;
}
