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
//
// A search may find thousands of courses and the list draws a screenful, so a
// row keeps the course's object of the answer and only checks its ids up front
// (a course without them is left out); its members are read the first time
// they are asked for, when the row is drawn or opened, and kept.
struct CourseRow {
    QJsonObject json;

    QString CourseID() const { return members().CourseID; }
    QString FacilityID() const { return members().FacilityID; }
    QString CourseName() const { return members().CourseName; }
    QString CourseStatusTypeID() const { return members().CourseStatusTypeID; } // "1": the association's
    QString IsMyHomeCourse() const { return members().IsMyHomeCourse; } // "True" marks the home course
    QString City() const { return members().City; }
    QString State() const { return members().State; }
    // Miles from the position searched around; only that search sends it.
    QString Distance() const { return members().Distance; }
    // "City, State", with whichever of the two is there.
    QString place() const;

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

    // The same course: the same members in the answer.
    bool operator==(const CourseRow &other) const { return json == other.json; }

    // The list as the results screen is pushed with it: the rows themselves,
    // shared rather than copied into maps (a search may find thousands).
    static QVariant toVariant(const QList<CourseRow> &rows);
    // The rows of that record, or of a list of maps of the members.
    static QList<CourseRow> fromVariant(const QVariant &record);

private:
    struct Members {
        QString CourseID;
        QString FacilityID;
        QString CourseName;
        QString CourseStatusTypeID;
        QString IsMyHomeCourse;
        QString City;
        QString State;
        QString Distance;
    };
    const Members &members() const;
    mutable std::optional<Members> m_members;
};
