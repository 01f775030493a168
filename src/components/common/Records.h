#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// The records screens are pushed with, each a typed struct under the names the
// screens hand each other. On the stack a record travels as a QVariantMap of
// its named fields (a screen that is rebuilt when uncovered is rebuilt from it),
// so each struct reads itself from one and writes itself into one.

// The choices of the posting flow so far; every field is text (ids too).
struct PostScoreContext {
    QString CourseID;
    QString CourseName;
    QString GenderTypeID; // "1" men, "2" women, empty otherwise
    QString PostTypeID;   // "1" hole by hole, "2" quick
    QString PostTypeName; // "Hole By Hole" or "Quick Post"
    QString HoleTypeID;   // "4" all 18, "2" front nine, "3" back nine
    QString HoleTypeName;
    QString TeeID;
    QString TeeName;

    // Only the fields that are set go into the record.
    QVariantMap toVariant() const;
    static PostScoreContext fromVariant(const QVariant &record);
};

// Whose scores the scoring history, the scores menu and the revision history show.
struct ScoreHistoryContext {
    QVariant IndividualID; // a whole number, or a text of digits
    QVariant IsGeneral;    // 0 or 1; absent when not set
    QVariant IsRevision;   // 0 or 1; absent when not set
    QVariant RevisionHandicapID;
    QVariant RevisionHandicapValue;
    QVariant RevisionEffectiveOn;

    // Only the fields that are set (not null) go into the record.
    QVariantMap toVariant() const;
    static ScoreHistoryContext fromVariant(const QVariant &record);
};

// The course handicap calculator, opened with a golfer's handicap text.
struct CalculatorRecord {
    QString Handicap;

    QVariantMap toVariant() const;
    // Nothing when the screen was pushed without a handicap.
    static std::optional<CalculatorRecord> fromVariant(const QVariant &record);
};

// Which course the course details screen shows.
struct CourseDetailsRecord {
    QString CourseID;
    QString FacilityID;
    QString StatusTypeID;

    QVariantMap toVariant() const;
    static CourseDetailsRecord fromVariant(const QVariant &record);
};

// One score as the scores request answers it; every value as text.
struct ScoreSummary {
    QString ScoreID;
    QString ScoreGrossScore;
    QString ScoreESCScore;
    QString ScoreCourseName;
    QString ScoreTeeBoxName;
    QString ScorePlayDate;
    QString ScoreGeneralPlayDate;
    QString ScoreSlope;
    QString ScoreRating;
    QString ScoreDifferential;
    QString ScorePlayType;
    QString ScoreIsHoleByHole;
    QString ScoreHolesPlayed;
    QString ScorePreviousID;
    QString ScoreIsHandicapScore;
    QString ScoreIsUsedInCalc;

    // A flag is set only when it is the text "True".
    static bool isSet(const QString &flag) { return flag == QLatin1String("True"); }

    // Every member read leniently as text (a number as its digits); a member
    // that is missing or of another kind reads as the empty text.
    static std::optional<ScoreSummary> fromJson(const QJsonObject &json);
};

// The score details screen's record: twelve fields of a ScoreSummary, whether
// the score was just posted, and the general play date of a listing.
struct ScoreDetailsRecord {
    QString ScoreID;
    QString ScoreGrossScore;
    QString ScoreESCScore;
    QString ScoreCourseName;
    QString ScoreTeeBoxName;
    QString ScorePlayDate;
    QString ScoreSlope;
    QString ScoreRating;
    QString ScoreDifferential;
    QString ScorePlayType;
    QString ScoreIsHoleByHole;
    QString ScoreHolesPlayed;
    QString ScoreIsNew;       // "1" right after a post, "0" from the scoring history
    QString ScorePlayDateGen; // set by the scoring history only

    static ScoreDetailsRecord fromSummary(const ScoreSummary &summary, bool isNew);
    QVariantMap toVariant() const;
    static ScoreDetailsRecord fromVariant(const QVariant &record);
};

// One golfer found by the golfer search: the answer's members as the server
// sent them, and the date of the last revision in its readable form. The
// search screen hands the results screen a list of them.
struct GolferSearchResult {
    QJsonObject values;

    // "Mar 15,2013"; empty without a usable revision date. Made the first time
    // it is asked for (a search may find thousands of golfers and the list
    // draws a screenful), and kept.
    QString FriendlyDate() const;

    // The member id as it came (a number or a text), for the golfer's card.
    QVariant IndividualID() const;

    bool operator==(const GolferSearchResult &other) const
    {
        return values == other.values && FriendlyDate() == other.FriendlyDate();
    }

    // Any object of the answer's Results is a golfer.
    static std::optional<GolferSearchResult> fromJson(const QJsonObject &json);

    // The server's members and FriendlyDate, in one map.
    QVariantMap toVariant() const;
    static GolferSearchResult fromVariant(const QVariant &record);
    // The list as the results screen is pushed with it: the results
    // themselves, shared rather than copied into maps (a search may find
    // thousands).
    static QVariant toVariantList(const QList<GolferSearchResult> &results);
    // The results of that record, or of a list of maps as toVariant() makes.
    static QList<GolferSearchResult> fromVariantList(const QVariant &records);

private:
    mutable std::optional<QString> m_friendlyDate;
};
