/*
 * Owns the open pop-ups and presents them as model rows. open() appends one and listens for its
 * closed signal, which leads to remove(), as closeAll() does.
 */
#include "components/AlertList.h"

AlertList::AlertList(QObject *parent) : QAbstractListModel(parent) {}

void AlertList::open(MyPopUp *popup)
{
    popup->setParent(this);
    connect(popup, &MyPopUp::closed, this, [this, popup] { remove(popup); });
    // The new row's number is the count before the append: with two alerts open, row 2.
    beginInsertRows(QModelIndex(), count(), count());
    m_popups.append(popup);
    endInsertRows();
    emit countChanged();
}

void AlertList::remove(MyPopUp *popup)
{
    // A pop-up no longer listed is ignored, so a repeated closed signal does no harm.
    const int row = int(m_popups.indexOf(popup));
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_popups.removeAt(row);
    endRemoveRows();
    // Deletion is deferred because this may run inside the pop-up's own closed signal.
    popup->deleteLater();
    emit countChanged();
}

void AlertList::closeAll()
{
    while (!m_popups.isEmpty())
        remove(m_popups.first());
}

int AlertList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant AlertList::data(const QModelIndex &index, int role) const
{
    if (role != PopupRole || !index.isValid() || index.row() >= count())
        return {};
    return QVariant::fromValue<QObject *>(m_popups.at(index.row()));
}

QHash<int, QByteArray> AlertList::roleNames() const
{
    return {{PopupRole, "popup"}};
}
