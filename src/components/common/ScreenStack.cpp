#include "components/common/ScreenStack.h"

#include "components/common/GolfFunctions.h"
#include "components/common/ScreenRegistry.h"

ScreenStack::ScreenStack(V4 &app, const ScreenRegistry &registry, QObject *parent)
    : QObject(parent), m_app(app), m_registry(registry)
{
}

ScreenStack::~ScreenStack()
{
    for (Entry &e : m_entries)
        delete e.screen.data();
}

Screen *ScreenStack::build(Entry entry)
{
    const ScreenInfo *info = m_registry.find(entry.name);
    Screen *screen = info->make(m_app, Screen::Setup{info->name, info->title, info->retained, entry.record, info->view});
    if (screen->runsSetupOnInitialise())
        screen->OnPageInit();
    screen->OnContentCreationComplete();
    if (!screen->runsSetupOnInitialise())
        screen->OnPageInit();
    // A set-up that read its texts labelled the back button with them.
    screen->labelBackButtonUnlessLabelled();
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
    place(m_entries.size() - 1, true);
    return true;
}

void ScreenStack::pop()
{
    // The bottom entry stays, so there is always a screen to return to.
    if (m_entries.size() <= 1)
        return;
    discard(m_entries.last());
    m_entries.removeLast();
    place(m_entries.size() - 1, false);
}

void ScreenStack::place(qsizetype index, bool forward)
{
    if (!m_entries.at(index).screen) {
        // Built by position: a set-up that pushes or pops on its own must not
        // file this screen under another entry.
        Screen *screen = build(m_entries.at(index));
        // The set-up popped this entry while it was being built, so no entry is left to own the
        // screen.
        if (index >= m_entries.size()) {
            screen->retire();
            screen->deleteLater();
            return;
        }
        m_entries[index].screen = screen;
    }
    // If the set-up of entry 1 pushed another screen, the size is now 3 and 1 is not the last
    // index. The nested place() has already announced the new top, so this one emits nothing.
    if (index != m_entries.size() - 1) {
        cover(m_entries[index]); // the set-up went on to another screen
        return;
    }
    emit currentChanged(forward);
    m_entries.at(index).screen->OnActivateView();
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
