/*
 * Holds the view state of a list, while the rows themselves live in the RecordList subclass.
 * Setters signal only real changes, which keeps two-way QML bindings from echoing.
 */
#include "components/common/ResultList.h"

ResultList::ResultList(const QString &name, QObject *parent) : QAbstractListModel(parent)
{
    setObjectName(name);
    // The count is announced only through a model reset, which is how setRows changes rows.
    connect(this, &QAbstractItemModel::modelReset, this, &ResultList::countChanged);
}

void ResultList::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void ResultList::setHeightCap(int units)
{
    if (m_heightCap == units)
        return;
    m_heightCap = units;
    emit heightCapChanged();
}

void ResultList::setContentY(double y)
{
    if (m_contentY == y)
        return;
    m_contentY = y;
    emit contentYChanged();
}

void ResultList::select(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Tapping the selected row again changes no index but still emits activated below, so the row
    // can be opened twice in a row.
    if (m_selectedIndex != row) {
        m_selectedIndex = row;
        emit selectedIndexChanged();
    }
    emit activated(row);
}

void ResultList::clearSelection()
{
    if (m_selectedIndex == -1)
        return;
    m_selectedIndex = -1;
    emit selectedIndexChanged();
}

void ResultList::rowsReplaced()
{
    // New rows: nothing is selected and the list starts from its top.
    clearSelection();
    setContentY(0);
}
