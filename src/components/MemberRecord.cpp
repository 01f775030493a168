/*
 * Turns a user-detail answer or a pair of database rows into one MemberRecord, and writes a record
 * back as those two rows. The server's member names are mapped to the shorter column names on the
 * way, "UserFirstName" to "FirstName" for instance. Texts that were missing stay null from reading
 * to storing, while missing numbers become 0.
 */
#include "components/MemberRecord.h"

#include "components/DAO.h"
#include "components/JsonFields.h"

#include <algorithm>

using namespace JsonFields;

namespace {

// Every member of the user-detail record that the app reads.
const char *const kUserDetailMembers[] = {
    "NetworkID",           "UserFirstName",          "UserLastName",
    "UserProfileName",     "UserGender",             "UserCulture",
    "UserHandicapClubID",  "UserHandicapClubName",   "UserHandicapTypeName",
    "UserHandicapValue",   "UserHandicapDisplay",    "UserHandicapRevisionDate",
    "UserHandicapTrendDisplay", "UserHandicapAssociation", "ClubManagementGroupID",
};

// A text member, or a null text when the server left it out or sent null.
QString textOf(const QJsonObject &record, const char *key)
{
    // A null QVariant gives a null QString here, which is what lets nullable() recognise the
    // missing member when the record is stored.
    return textOrNull(record, QLatin1String(key)).toString();
}

QString column(const QVariantMap &row, const char *name)
{
    // A column that is not in the row gives a null text, so an empty row is allowed.
    return row.value(QLatin1String(name)).toString();
}

int wholeColumn(const QVariantMap &row, const char *name)
{
    // An absent or NULL column reads as 0, as does a text that is no whole number.
    return row.value(QLatin1String(name)).toInt();
}

// A null text goes to the database as a NULL column, not as an empty text.
QVariant nullable(const QString &text)
{
    // Tests isNull rather than isEmpty: a text that is empty but not null is stored as an empty
    // text.
    return text.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

} // namespace

std::optional<MemberRecord> MemberRecord::fromJson(const QJsonObject &r)
{
    // Presence counts, not content: {"UserGender": null} still makes a record, while {} or an
    // object with only other members gives nothing. This keeps such an answer from becoming a
    // blank record.
    const bool aboutSomeone = std::any_of(std::begin(kUserDetailMembers), std::end(kUserDetailMembers),
                                          [&r](const char *key) { return r.contains(QLatin1String(key)); });
    if (!aboutSomeone)
        return std::nullopt;

    MemberRecord m;
    m.NetworkID = leadingWholeNumber(r.value(QLatin1String("NetworkID")));
    m.FirstName = textOf(r, "UserFirstName");
    m.LastName = textOf(r, "UserLastName");
    m.ProfileName = textOf(r, "UserProfileName");
    m.Gender = textOf(r, "UserGender");
    m.Culture = textOf(r, "UserCulture");
    m.ClubID = leadingWholeNumber(r.value(QLatin1String("UserHandicapClubID")));
    m.ClubName = textOf(r, "UserHandicapClubName");
    m.HandicapType = textOf(r, "UserHandicapTypeName");
    m.HandicapValue = textOf(r, "UserHandicapValue");
    m.HandicapDisplay = textOf(r, "UserHandicapDisplay");
    m.HandicapRevision = textOf(r, "UserHandicapRevisionDate");
    m.HandicapTrend = textOf(r, "UserHandicapTrendDisplay");
    m.Association = textOf(r, "UserHandicapAssociation");
    // Read by a different rule from the two ids above: "12ab" gives 0 here but 12 there, and "1e3"
    // gives 1000 here but 1 there.
    m.ClubManagementGroupID = truncatedWholeNumber(r.value(QLatin1String("ClubManagementGroupID")));
    return m;
}

// The two rows are independent; an empty one leaves its half at zeros and null texts. The record
// does not tell which row was missing, so a caller that cares must check the rows, as
// Individual::fetchIndividual does.
MemberRecord MemberRecord::fromRows(const QVariantMap &individual, const QVariantMap &handicap)
{
    MemberRecord m;
    m.NetworkID = wholeColumn(individual, "NetworkID");
    m.FirstName = column(individual, "FirstName");
    m.LastName = column(individual, "LastName");
    m.ProfileName = column(individual, "ProfileName");
    m.Gender = column(individual, "Gender");
    m.Culture = column(individual, "Culture");
    m.ClubID = wholeColumn(handicap, "ClubID");
    m.ClubName = column(handicap, "ClubName");
    m.HandicapType = column(handicap, "HandicapType");
    m.HandicapValue = column(handicap, "HandicapValue");
    m.HandicapDisplay = column(handicap, "HandicapDisplay");
    m.HandicapRevision = column(handicap, "HandicapRevision");
    m.HandicapTrend = column(handicap, "HandicapTrend");
    m.Association = column(handicap, "Association");
    m.ClubManagementGroupID = wholeColumn(handicap, "ClubManagementGroupID");
    return m;
}

void MemberRecord::store(DAO &dao, int IndividualID) const
{
    // The id comes from the caller, and both writes use the same one so that the member row and
    // the card belong together. The whole numbers go in as they are, so a missing one is stored as
    // 0 and not as NULL.
    dao.upd_Individual(IndividualID, NetworkID, nullable(FirstName), nullable(LastName),
                       nullable(ProfileName), nullable(Gender), nullable(Culture));
    dao.upd_Handicap(IndividualID, ClubID, nullable(ClubName), nullable(HandicapType),
                     nullable(HandicapValue), nullable(HandicapDisplay), nullable(HandicapRevision),
                     nullable(HandicapTrend), nullable(Association), ClubManagementGroupID);
}
