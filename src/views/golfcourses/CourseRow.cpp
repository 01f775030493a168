/*
 * Turns course objects of a search answer into rows and supplies their texts to a list by role.
 * fromJson checks the two ids and keeps the object; the first getter called then reads the texts
 * through members(). toVariant and fromVariant carry the list from one screen to another.
 */
#include "views/golfcourses/CourseRow.h"

#include "components/JsonFields.h"

#include <QVariantMap>

namespace {

// Trimming makes a value of blanks empty, which place() relies on to leave out its comma.
QString member(const QJsonObject &json, const char *key)
{
    return JsonFields::text(json, QLatin1String(key)).trimmed();
}

} // namespace

std::optional<CourseRow> CourseRow::fromJson(const QJsonObject &json)
{
    if (!JsonFields::isId(json.value(u"CourseID")) || !JsonFields::isId(json.value(u"FacilityID")))
        return std::nullopt;
    CourseRow row;
    row.json = json;
    return row;
}

const CourseRow::Members &CourseRow::members() const
{
    // The facility's name and the coordinates are never read: nothing shows them.
    if (!m_members)
        m_members = Members{member(json, "CourseID"),       member(json, "FacilityID"),
                            member(json, "CourseName"),     member(json, "CourseStatusTypeID"),
                            member(json, "IsMyHomeCourse"), member(json, "City"),
                            member(json, "State"),          member(json, "Distance")};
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
        return CourseID();
    default:
        return {};
    }
}

QString CourseRow::place() const
{
    const Members &m = members();
    // With one part missing the sum is just the other: "Austin" and "" give "Austin", and two
    // empty parts give "".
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
    // Rows stored by toVariant come back as they are, without a second check of their ids.
    if (record.metaType() == QMetaType::fromType<QList<CourseRow>>())
        return record.value<QList<CourseRow>>();
    QList<CourseRow> rows;
    const QVariantList list = record.toList();
    rows.reserve(list.size());
    for (const QVariant &item : list) {
        // Maps do pass through fromJson, so an item without both ids is skipped. A record that is
        // no list gives no rows.
        if (std::optional<CourseRow> row = fromJson(QJsonObject::fromVariantMap(item.toMap())))
            rows.append(std::move(*row));
    }
    return rows;
}
