/*
 * Turns courses from the server's JSON, or from a list of maps, into rows and serves them to the
 * list by role. Both ways in walk the same table of member names, and both drop a row without a
 * usable course and facility id.
 */
#include "views/golfcourses/CourseRow.h"

#include "components/JsonFields.h"

#include <QVariantMap>

namespace {

// Ids are whole numbers above 0; anything else names nothing.
bool isId(const QString &text)
{
    // Surrounding spaces are allowed: " 42 " passes, while "0", "-3", "12a" and an empty text do
    // not.
    bool ok = false;
    return text.trimmed().toLongLong(&ok) > 0 && ok;
}

// The members the results and the details need; the answer's others (the
// facility's name, the coordinates) are left unread, as a long list reads
// every member it keeps of thousands of rows.
const char *const kFields[] = {"CourseID", "CourseName", "FacilityID", "CourseStatusTypeID",
                               "IsMyHomeCourse", "City", "State", "Distance"};

QString *fieldOf(CourseRow &row, int index)
{
    // The order must match kFields entry for entry: index 2 reads "FacilityID" into
    // row.FacilityID. A new member goes into both lists at the same place, and the index must stay
    // below kFieldCount.
    QString *fields[] = {&row.CourseID, &row.CourseName, &row.FacilityID, &row.CourseStatusTypeID,
                         &row.IsMyHomeCourse, &row.City, &row.State, &row.Distance};
    return fields[index];
}

constexpr int kFieldCount = int(std::size(kFields));

} // namespace

std::optional<CourseRow> CourseRow::fromJson(const QJsonObject &json)
{
    CourseRow row;
    for (int i = 0; i < kFieldCount; ++i)
        *fieldOf(row, i) = JsonFields::text(json, QLatin1String(kFields[i])).trimmed();
    if (!isId(row.CourseID) || !isId(row.FacilityID))
        return std::nullopt;
    return row;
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
        return CourseName;
    case PlaceRole:
        return place();
    case DistanceRole:
        return Distance;
    case CourseIDRole:
        return CourseID;
    default:
        return {};
    }
}

QString CourseRow::place() const
{
    // At most one of the two is filled here, so joining them adds no stray comma: "Ottawa" and ""
    // give "Ottawa", while "Ottawa" and "ON" give "Ottawa, ON" below.
    if (City.isEmpty() || State.isEmpty())
        return City + State;
    return City + QStringLiteral(", ") + State;
}

QVariant CourseRow::toVariant(const QList<CourseRow> &rows)
{
    return QVariant::fromValue(rows);
}

QList<CourseRow> CourseRow::fromVariant(const QVariant &record)
{
    // Rows packed by toVariant come back as they are, without a second look at their ids.
    if (record.metaType() == QMetaType::fromType<QList<CourseRow>>())
        return record.value<QList<CourseRow>>();
    QList<CourseRow> rows;
    // A variant that holds no list gives an empty one, and so no rows.
    const QVariantList list = record.toList();
    rows.reserve(list.size());
    for (const QVariant &item : list) {
        const QVariantMap map = item.toMap();
        CourseRow row;
        for (int i = 0; i < kFieldCount; ++i)
            *fieldOf(row, i) = map.value(QLatin1String(kFields[i])).toString();
        if (isId(row.CourseID) && isId(row.FacilityID))
            rows.append(row);
    }
    return rows;
}
