#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QtQmlIntegration>
#include <optional>
#include <utility>

// A screen's list of records (courses, golfers, tees, scores, revisions) as the
// member sees it: the rows, whether the list is shown, the height it may take
// (GetStageHeight), the selected row and where it was scrolled to. A retained
// screen keeps all of it while covered, so the member comes back to the same
// place. The QML view binds a ListView to it; a tap goes back through select().
class ResultList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Result lists belong to their screen.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(int heightCap READ heightCap WRITE setHeightCap NOTIFY heightCapChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged FINAL)
    Q_PROPERTY(double contentY READ contentY WRITE setContentY NOTIFY contentYChanged FINAL)

public:
    ResultList(const QString &name, QObject *parent);

    int count() const { return rowCount(); }
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    // Layout units; 0 leaves the list its natural height.
    int heightCap() const { return m_heightCap; }
    void setHeightCap(int units);
    // -1 when no row is selected.
    int selectedIndex() const { return m_selectedIndex; }
    double contentY() const { return m_contentY; }
    void setContentY(double y);

    // A tap on a row: selects it and tells the screen (activated). A row that
    // is not there selects nothing and tells nobody.
    Q_INVOKABLE void select(int row);
    void clearSelection();

signals:
    void countChanged();
    void visibleChanged();
    void heightCapChanged();
    void selectedIndexChanged();
    void contentYChanged();
    void activated(int row);

protected:
    // Called by RecordList around a change of its rows.
    void rowsReplaced();

private:
    bool m_visible = true;
    int m_heightCap = 0;
    int m_selectedIndex = -1;
    double m_contentY = 0;
};

// The rows of one kind of record. Row is a plain struct with
//   static std::optional<Row> fromJson(const QJsonObject &)   (nothing: skip it)
//   static QHash<int, QByteArray> roleNames()
//   QVariant data(int role) const
// read once from the answer; the view reads the roles by name.
template <typename Row>
class RecordList : public ResultList
{
public:
    using ResultList::ResultList;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return m_rows.at(index.row()).data(role);
    }
    QHash<int, QByteArray> roleNames() const override { return Row::roleNames(); }

    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        rowsReplaced();
    }
    void clear() { setRows({}); }
    const QList<Row> &rows() const { return m_rows; }
    // The row at index, or nothing.
    const Row *at(int index) const
    {
        return index >= 0 && index < m_rows.size() ? &m_rows.at(index) : nullptr;
    }
    const Row *selected() const { return at(selectedIndex()); }

private:
    QList<Row> m_rows;
};

// The rows of a list member of an answer, in order; an element that is not an
// object, or that Row::fromJson turns down, is left out.
template <typename Row>
QList<Row> rowsFromJson(const QJsonArray &list)
{
    QList<Row> rows;
    rows.reserve(list.size());
    for (const QJsonValue &value : list) {
        if (!value.isObject())
            continue;
        if (std::optional<Row> row = Row::fromJson(value.toObject()))
            rows.append(std::move(*row));
    }
    return rows;
}

// Declares a screen's result list under its own name: a QML property, an
// accessor and the list itself, owned by the screen.
#define SCREEN_RESULT_LIST(Row, name)                                                              \
    Q_PROPERTY(ResultList *name READ name##Model CONSTANT FINAL)                                   \
public:                                                                                            \
    ResultList *name##Model() { return &m_##name; }                                                \
    RecordList<Row> &name() { return m_##name; }                                                   \
                                                                                                   \
private:                                                                                           \
    RecordList<Row> m_##name{QStringLiteral(#name), this};
