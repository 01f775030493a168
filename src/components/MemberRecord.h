#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>
#include <optional>

class DAO;

// The member's record and handicap card as the app keeps them: read from the
// user-detail answer, stored in the Individual and Handicap tables, and read
// back from them. A text the server left out stays a null text, which the
// database keeps as a NULL column.
struct MemberRecord {
    // The member (the Individual table).
    int NetworkID = 0;
    QString FirstName;
    QString LastName;
    QString ProfileName;
    QString Gender;
    QString Culture;

    // The handicap card (the Handicap table).
    int ClubID = 0;
    QString ClubName;
    QString HandicapType;
    QString HandicapValue;
    QString HandicapDisplay;
    QString HandicapRevision;
    QString HandicapTrend;
    QString Association;
    int ClubManagementGroupID = 0;

    // The record of a user-detail answer (the first element of UserDetail);
    // nothing when it carries none of the members the app reads, so that an
    // answer about nobody never replaces a member that is stored.
    static std::optional<MemberRecord> fromJson(const QJsonObject &userDetail);

    // The record from the rows of the two tables (DAO::readIndividual and
    // DAO::readHandicap); an empty row leaves the defaults.
    static MemberRecord fromRows(const QVariantMap &individual, const QVariantMap &handicap);

    // Replaces the stored member and card of that id.
    void store(DAO &dao, int IndividualID) const;

    bool operator==(const MemberRecord &) const = default;
};
