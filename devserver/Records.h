#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Plain rows of the association's database. Ratings and differentials are kept
// in tenths (713 is 71.3) so that every figure is exact whole-number arithmetic.

struct Facility
{
    qint64 id = 0;
    QString name;
    QString address;
    QString city;
    QString state;   // state or province code
    QString zip;     // ZIP or postal code
    QString country; // "US" or "CA"
    QString phone;
    double latitude = 0;
    double longitude = 0;
};

struct Course
{
    qint64 id = 0;
    qint64 facilityId = 0;
    QString name;
    int statusTypeId = 1; // 1: a course of the association
};

// A course as the searches list it: the course with its facility's place.
struct CourseListing
{
    Course course;
    QString facilityName;
    QString city;
    QString state;
    QString zip;
    double latitude = 0;
    double longitude = 0;
};

struct Tee
{
    qint64 id = 0; // the tee's scorecard id
    qint64 courseId = 0;
    int genderTypeId = 1; // 1 men, 2 women
    QString colorName;
    int scale = 100; // every hole at this percent of the course's full length
    int yardage = 0;
    int par = 0;
    int rating10 = 0;
    int slope = 0;
    int front9Par = 0;
    int front9Rating10 = 0;
    int front9Slope = 0;
    int back9Par = 0;
    int back9Rating10 = 0;
    int back9Slope = 0;
};

// A hole of a tee's scorecard; a course's layout holds its holes at full length.
struct Hole
{
    int number = 0;
    int par = 0;
    int yardage = 0;
    int handicap = 0; // stroke index
};

struct Golfer
{
    qint64 id = 0;
    QString networkId;
    QString firstName;
    QString lastName;
    QString profileName;
    QString gender; // "M" or "F"
    QString culture;
    QString city;
    QString state;
    QString zip;
    QString country;
    qint64 clubId = 0;
    QString clubName;
    int clubManagementGroupId = 0;
    QString association;
    QString handicapTypeName;
};

struct Account
{
    qint64 individualId = 0;
    QString email;
    QString passwordHash;
};

// Holes played, as the posting form sends them.
enum HolesPlayed { FrontNine = 2, BackNine = 3, EighteenHoles = 4 };

// Kind of play: 1 a tournament, 2 a casual round.
enum PlayType { Tournament = 1, Casual = 2 };

struct Score
{
    qint64 id = 0;
    qint64 individualId = 0;
    qint64 courseId = 0;
    qint64 teeId = 0;
    QDate playDate;
    int holesPlayedId = EighteenHoles;
    int gross = 0;
    int esc = 0;
    int rating10 = 0; // the rating and slope the round was scored on:
    int slope = 0;    // the nine-hole figures for a nine-hole round
    int differential10 = 0;
    int playTypeId = Casual;
    bool holeByHole = false;
    bool handicapScore = true;
    bool playedWithMember = false;
    qint64 previousId = 0; // the score this one replaced; 0 for none
};

// A score as the lists show it: with its course, tee and facility.
struct ScoreListing
{
    Score score;
    QString courseName;
    QString teeName;
    qint64 facilityId = 0;
};

// Where the tee shot went, on a hole whose fairway was tracked.
enum class Fairway { NotTracked, Hit, Missed, MissedLeft, MissedRight, Short, Long };

struct HoleScore
{
    int number = 0;
    int par = 0;
    int gross = 0;
    int putts = 0; // 0 when not recorded
    int yardage = 0;
    Fairway fairway = Fairway::NotTracked;
};

struct Revision
{
    qint64 handicapId = 0;
    qint64 individualId = 0;
    QDate effectiveOn;
    int value10 = 0;
};
