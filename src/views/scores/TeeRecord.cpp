/*
 * Reads a tee from JSON, serves its figures to the list by role, and can swap those figures for
 * the ones of a single nine. The roles expose only the main par, slope and rating, so forHoles()
 * has to run before the rows are shown.
 */
#include "views/scores/TeeRecord.h"

#include "components/JsonFields.h"

std::optional<TeeRecord> TeeRecord::fromJson(const QJsonObject &json)
{
    auto field = [&json](const char *key) { return JsonFields::text(json, QLatin1String(key)).trimmed(); };
    // The values are matched to the members by position. All of them are strings, so a changed
    // order would still compile and put figures in the wrong place.
    TeeRecord tee{field("TeeBoxScoreCardID"), field("ColorName"),    field("Par"),
                  field("Slope"),             field("Rating"),       field("Front9Par"),
                  field("Front9Slope"),       field("Front9Rating"), field("Back9Par"),
                  field("Back9Slope"),        field("Back9Rating")};
    // Ids are whole numbers above 0; anything else names no scorecard.
    bool ok = false;
    if (tee.TeeBoxScoreCardID.toLongLong(&ok) <= 0 || !ok)
        return std::nullopt;
    return tee;
}

QHash<int, QByteArray> TeeRecord::roleNames()
{
    return {{ColorNameRole, "colorName"},
            {ParRole, "par"},
            {SlopeRole, "slope"},
            {RatingRole, "rating"},
            {TeeIDRole, "teeID"}};
}

QVariant TeeRecord::data(int role) const
{
    switch (role) {
    case ColorNameRole:
        return ColorName;
    case ParRole:
        return Par;
    case SlopeRole:
        return Slope;
    case RatingRole:
        return Rating;
    case TeeIDRole:
        return TeeBoxScoreCardID;
    default:
        return {};
    }
}

TeeRecord TeeRecord::forHoles(const QString &holeTypeID) const
{
    // Works on a copy. With par 72 and a front nine par of 36, type "2" gives a tee whose Par is
    // 36; the full figures are then gone from the copy, though both nines' figures remain.
    TeeRecord tee = *this;
    if (holeTypeID == QLatin1String("2")) {
        tee.Par = Front9Par;
        tee.Slope = Front9Slope;
        tee.Rating = Front9Rating;
    } else if (holeTypeID == QLatin1String("3")) {
        tee.Par = Back9Par;
        tee.Slope = Back9Slope;
        tee.Rating = Back9Rating;
    }
    return tee;
}
