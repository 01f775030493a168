#include "views/golfcourses/CourseRow.h"

#include "components/JsonFields.h"

#include <QVariantMap>

namespace {

// Ids are whole numbers above 0; anything else names nothing.
bool isId(const QString &text)
{
    bool ok = false;
    return text.trimmed().toLongLong(&ok) > 0 && ok;
}

QString member(const QJsonObject &json, const char *key)
{
    return JsonFields::text(json, QLatin1String(key)).trimmed();
}

} // namespace

std::optional<CourseRow> CourseRow::fromJson(const QJsonObject &json)
{
    CourseRow row;
    row.CourseID = member(json, "CourseID");
    row.FacilityID = member(json, "FacilityID");
    if (!isId(row.CourseID) || !isId(row.FacilityID))
        return std::nullopt;
    row.json = json;
    return row;
}

const CourseRow::Members &CourseRow::members() const
{
    // The facility's name and the coordinates are never read: nothing shows them.
    if (!m_members)
        m_members = Members{member(json, "CourseName"), member(json, "CourseStatusTypeID"),
                            member(json, "IsMyHomeCourse"), member(json, "City"),
                            member(json, "State"),      member(json, "Distance")};
    return *m_members;
}

QHash<int, QByteArray> CourseRow::roleNames()
{
    return {{CourseNameRole, "courseName"},
            {PlaceRole, "place"},
            {DistanceRole, "distance"},
            {CourseIDRole, "courseID"}};
}

QVariant CourseRow::data(int role) const
{
    switch (role) {
    case CourseNameRole:
        return CourseName();
    case PlaceRole:
        return place();
    case DistanceRole:
        return Distance();
    case CourseIDRole:
        return CourseID;
    default:
        return {};
    }
}

QString CourseRow::place() const
{
    const Members &m = members();
    if (m.City.isEmpty() || m.State.isEmpty())
        return m.City + m.State;
    return m.City + QStringLiteral(", ") + m.State;
}

QVariant CourseRow::toVariant(const QList<CourseRow> &rows)
{
    return QVariant::fromValue(rows);
}

QList<CourseRow> CourseRow::fromVariant(const QVariant &record)
{
    if (record.metaType() == QMetaType::fromType<QList<CourseRow>>())
        return record.value<QList<CourseRow>>();
    QList<CourseRow> rows;
    const QVariantList list = record.toList();
    rows.reserve(list.size());
    for (const QVariant &item : list) {
        if (std::optional<CourseRow> row = fromJson(QJsonObject::fromVariantMap(item.toMap())))
            rows.append(std::move(*row));
    }
    return rows;
}
