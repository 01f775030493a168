#pragma once

#include <QtQmlIntegration>
#include "components/MyPopUp.h"

#include <QAbstractListModel>
#include <QList>

// The alerts open right now, oldest first. Several may be open at once; each
// stays until the member closes it. The main window shows one pop-up per row.
class AlertList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The alert list belongs to the application object.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    enum Roles { PopupRole = Qt::UserRole + 1 };

    explicit AlertList(QObject *parent = nullptr);

    // Takes the pop-up and keeps it until it is closed.
    void open(MyPopUp *popup);
    int count() const { return int(m_popups.size()); }
    MyPopUp *at(int index) const { return m_popups.value(index); }
    QList<MyPopUp *> popups() const { return m_popups; }
    Q_INVOKABLE void closeAll();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void remove(MyPopUp *popup);

    QList<MyPopUp *> m_popups;
};
