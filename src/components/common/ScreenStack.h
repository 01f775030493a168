#pragma once

#include <QtQmlIntegration>
#include "components/common/Screen.h"

#include <QList>
#include <QObject>
#include <QPointer>

class ScreenRegistry;
class V4;

// The truth about navigation. Push builds a screen from its name and record;
// covering a screen that is not retained discards it, and uncovering it
// builds it afresh from the same record (its set-up runs again), while a
// retained screen stays alive and is only activated again.
class ScreenStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen stack belongs to the application object.")
    Q_PROPERTY(Screen *current READ current NOTIFY currentChanged FINAL)
    Q_PROPERTY(int depth READ depth NOTIFY currentChanged FINAL)

public:
    ScreenStack(V4 &app, const ScreenRegistry &registry, QObject *parent = nullptr);
    ~ScreenStack() override;

    // False, with the member told so, when the screen is not available.
    Q_INVOKABLE bool push(const QString &name, const QVariant &record = QVariant());
    Q_INVOKABLE void pop();

    Screen *current() const;
    int depth() const { return int(m_entries.size()); }
    QStringList names() const;
    // The live screen at a position (0 is the bottom); null while discarded.
    Screen *screenAt(int index) const;

signals:
    // The visible screen changed; forward is true for a push.
    void currentChanged(bool forward);
    // A screen the member asked for that this build does not have yet, with
    // the record it would have been pushed with.
    void unavailable(const QString &name, const QVariant &record);

private:
    struct Entry {
        QString name;
        QVariant record;
        QPointer<Screen> screen;
    };
    Screen *build(Entry entry); // a copy: the list may grow while it builds
    void place(qsizetype index, bool forward);
    void cover(Entry &entry);
    void discard(Entry &entry);

    V4 &m_app;
    const ScreenRegistry &m_registry;
    QList<Entry> m_entries;
};
