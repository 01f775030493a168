/*
 * Answers the list's role lookups for one golfer: three values are read by field name on each
 * call, and the date comes from the golfer itself.
 */
#include "views/golfers/GolferRow.h"

#include "components/JsonFields.h"

QHash<int, QByteArray> GolferRow::roleNames()
{
    // A role named here also needs a case in data(), or it yields an empty value.
    return {{UserProfileNameRole, "userProfileName"},
            {UserHandicapClubNameRole, "userHandicapClubName"},
            {UserHandicapDisplayRole, "userHandicapDisplay"},
            {FriendlyDateRole, "friendlyDate"}};
}

QVariant GolferRow::data(int role) const
{
    switch (role) {
    case UserProfileNameRole:
        return JsonFields::text(golfer.values, QStringLiteral("UserProfileName"));
    case UserHandicapClubNameRole:
        return JsonFields::text(golfer.values, QStringLiteral("UserHandicapClubName"));
    case UserHandicapDisplayRole:
        return JsonFields::text(golfer.values, QStringLiteral("UserHandicapDisplay"));
    case FriendlyDateRole:
        return golfer.FriendlyDate();
    default:
        return {};
    }
}
