#pragma once

#include <QtQmlIntegration>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A spinner list of regions: each entry a name to show and the region code the
// golfer search sends. One entry is always chosen.
class RegionList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Region lists belong to their screen.")
    Q_PROPERTY(QStringList texts READ texts NOTIFY textsChanged FINAL)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged FINAL)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentIndexChanged FINAL)

public:
    struct Entry {
        QString text;
        QString value;
    };

    // The states of the United States and Washington, D.C. by name, then the
    // whole country. Indiana, the association's home, is at position 13.
    static QList<Entry> unitedStates();
    // The provinces and territories of Canada by name, then the whole country
    // at position 13.
    static QList<Entry> canada();

    RegionList(const QString &name, QList<Entry> entries, QObject *parent);

    QStringList texts() const;
    // Shows each name through the given lookup (the member's language).
    template <typename Translate>
    void translate(const Translate &tr)
    {
        for (Entry &e : m_entries)
            e.text = tr(e.text);
        emit textsChanged();
    }

    int count() const { return int(m_entries.size()); }
    int currentIndex() const { return m_currentIndex; }
    // A position outside the list chooses the first entry.
    void setCurrentIndex(int index);
    QString currentText() const { return m_entries.at(m_currentIndex).text; }
    QString value() const { return m_entries.at(m_currentIndex).value; }

signals:
    void textsChanged();
    void currentIndexChanged();

private:
    QList<Entry> m_entries;
    int m_currentIndex = 0;
};
