#pragma once

#include "Records.h"

#include <QHash>
#include <QSqlQuery>
#include <optional>
#include <utility>

// The association's database: SQLite, in memory or in a file, every value a
// bound parameter. Searching and arithmetic live with the endpoints.
class Store
{
public:
    Store();
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // An empty file name keeps the database in memory.
    bool open(const QString &file, QString *error);
    bool hasData();
    bool createSchema(QString *error);
    bool transaction();
    bool commit();

    void addFacility(const Facility &facility);
    // The layout: the course's holes at full length, which every tee scales.
    void addCourse(const Course &course, const QList<Hole> &layout);
    void addTee(const Tee &tee);
    void addGolfer(const Golfer &golfer);
    void addAccount(const Account &account);
    void addFavorite(qint64 individualId, qint64 courseId, bool isHome);
    // Returns the new score's id.
    qint64 addScore(const Score &score, const QList<HoleScore> &holes);
    // A replaced score stays in the database for its successor to point at,
    // and leaves every list.
    void markReplaced(qint64 scoreId);
    void addRevision(const Revision &revision);

    std::optional<Account> account(const QString &email);
    qint64 nextIndividualId();
    std::optional<Golfer> golfer(qint64 id);
    QList<Golfer> golfers();
    QList<Revision> revisions(qint64 individualId); // newest first
    std::optional<Revision> revision(qint64 handicapId);

    QList<CourseListing> courses();
    QList<std::pair<CourseListing, bool>> favoriteCourses(qint64 individualId); // with "is home"
    std::optional<Facility> facility(qint64 id);
    QList<Course> coursesOfFacility(qint64 facilityId);
    std::optional<Course> course(qint64 id);
    QList<Tee> tees(qint64 courseId, std::optional<int> genderTypeId);
    std::optional<Tee> tee(qint64 id);
    QList<Hole> holes(qint64 teeId);

    QList<ScoreListing> scores(qint64 individualId); // newest first, replaced ones left out
    QList<HoleScore> holeScores(qint64 scoreId);

private:
    QSqlQuery &statement(const char *sql);
    bool run(QSqlQuery &query);

    QString m_connection;
    QHash<QByteArray, QSqlQuery> m_statements;
};
