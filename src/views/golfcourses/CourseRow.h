#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

// One course as the course search answers it, every member read leniently as
// text. The search screen reads it from the answer and hands the list to the
// results screen, which shows one row per course and opens its details.
struct CourseRow {
    QString CourseID;
    QString CourseName;
    QString FacilityID;
    QString CourseStatusTypeID; // "1": a course of the association
    QString IsMyHomeCourse;     // "True" marks the member's home course
    QString City;
    QString State;
    QString Distance; // miles from the position searched around; only that search sends it

    enum Role {
        CourseNameRole = Qt::UserRole + 1,
        PlaceRole,
        DistanceRole,
        CourseIDRole,
    };

    // A record that names no course or no facility cannot be opened, and is
    // left out.
    static std::optional<CourseRow> fromJson(const QJsonObject &json);
    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

    bool operator==(const CourseRow &) const = default;

    // "City, State", with whichever of the two is there.
    QString place() const;

    // The list as the results screen is pushed with it: the rows themselves,
    // shared rather than copied into maps (a search may find thousands).
    static QVariant toVariant(const QList<CourseRow> &rows);
    // The rows of that record, or of a list of maps of the members.
    static QList<CourseRow> fromVariant(const QVariant &record);
};
