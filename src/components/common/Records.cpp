/*
 * Turns the records that screens hand each other into maps of named fields and back, and builds
 * score and golfer records from the server's JSON. Each pair of toVariant() and fromVariant() has
 * to use the same key texts, since a key that differs on one side reads back as empty without an
 * error. Some records leave unset fields out and others write them even when empty. A golfer also
 * keeps its readable revision date once made, and a list of golfers travels as it is, without
 * becoming maps.
 */
#include "components/common/Records.h"

#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"

namespace {

// Writes the text fields that are not empty.
void putText(QVariantMap &map, const char *key, const QString &value)
{
    // A key left out reads back through textOf() as the empty text, so nothing is lost by skipping
    // it.
    if (!value.isEmpty())
        map.insert(QLatin1String(key), value);
}

void putValue(QVariantMap &map, const char *key, const QVariant &value)
{
    // A 0 is neither invalid nor null, so an IsGeneral of 0 is still written and stays distinct
    // from one that was not set.
    if (value.isValid() && !value.isNull())
        map.insert(QLatin1String(key), value);
}

QString textOf(const QVariantMap &map, const char *key)
{
    // A missing key gives an invalid value, which turns into the empty text; a number turns into
    // its digits.
    return map.value(QLatin1String(key)).toString();
}

QVariant valueOf(const QVariantMap &map, const char *key)
{
    // The value keeps the type it was stored with; a missing key gives an invalid one, which
    // putValue() would leave out again.
    return map.value(QLatin1String(key));
}

} // namespace

QVariantMap PostScoreContext::toVariant() const
{
    QVariantMap map;
    putText(map, "CourseID", CourseID);
    putText(map, "CourseName", CourseName);
    putText(map, "GenderTypeID", GenderTypeID);
    putText(map, "PostTypeID", PostTypeID);
    putText(map, "PostTypeName", PostTypeName);
    putText(map, "HoleTypeID", HoleTypeID);
    putText(map, "HoleTypeName", HoleTypeName);
    putText(map, "TeeID", TeeID);
    putText(map, "TeeName", TeeName);
    return map;
}

PostScoreContext PostScoreContext::fromVariant(const QVariant &record)
{
    const QVariantMap map = record.toMap();
    // Filled by position, so the order must follow the struct's declaration. The fields are all
    // texts, and two swapped ones would still compile.
    return {textOf(map, "CourseID"),   textOf(map, "CourseName"),   textOf(map, "GenderTypeID"),
            textOf(map, "PostTypeID"), textOf(map, "PostTypeName"), textOf(map, "HoleTypeID"),
            textOf(map, "HoleTypeName"), textOf(map, "TeeID"),      textOf(map, "TeeName")};
}

QVariantMap ScoreHistoryContext::toVariant() const
{
    QVariantMap map;
    putValue(map, "IndividualID", IndividualID);
    putValue(map, "IsGeneral", IsGeneral);
    putValue(map, "IsRevision", IsRevision);
    putValue(map, "RevisionHandicapID", RevisionHandicapID);
    putValue(map, "RevisionHandicapValue", RevisionHandicapValue);
    putValue(map, "RevisionEffectiveOn", RevisionEffectiveOn);
    return map;
}

ScoreHistoryContext ScoreHistoryContext::fromVariant(const QVariant &record)
{
    const QVariantMap map = record.toMap();
    return {valueOf(map, "IndividualID"),       valueOf(map, "IsGeneral"),
            valueOf(map, "IsRevision"),         valueOf(map, "RevisionHandicapID"),
            valueOf(map, "RevisionHandicapValue"), valueOf(map, "RevisionEffectiveOn")};
}

QVariantMap CalculatorRecord::toVariant() const
{
    // Written even when empty, because fromVariant() goes by the key's presence: an empty handicap
    // comes back as a record, a missing key as nothing.
    return {{QStringLiteral("Handicap"), Handicap}};
}

std::optional<CalculatorRecord> CalculatorRecord::fromVariant(const QVariant &record)
{
    const QVariantMap map = record.toMap();
    if (!map.contains(QStringLiteral("Handicap")))
        return std::nullopt;
    return CalculatorRecord{textOf(map, "Handicap")};
}

QVariantMap CourseDetailsRecord::toVariant() const
{
    return {{QStringLiteral("CourseID"), CourseID},
            {QStringLiteral("FacilityID"), FacilityID},
            {QStringLiteral("StatusTypeID"), StatusTypeID}};
}

CourseDetailsRecord CourseDetailsRecord::fromVariant(const QVariant &record)
{
    const QVariantMap map = record.toMap();
    return {textOf(map, "CourseID"), textOf(map, "FacilityID"), textOf(map, "StatusTypeID")};
}

std::optional<ScoreSummary> ScoreSummary::fromJson(const QJsonObject &json)
{
    auto t = [&json](const char *key) { return JsonFields::text(json, QLatin1String(key)); };
    // Filled by position in the order ScoreSummary declares its members. The result always holds a
    // value, even for an object with none of these members.
    return ScoreSummary{t("ScoreID"),           t("ScoreGrossScore"),   t("ScoreESCScore"),
                        t("ScoreCourseName"),   t("ScoreTeeBoxName"),   t("ScorePlayDate"),
                        t("ScoreGeneralPlayDate"), t("ScoreSlope"),     t("ScoreRating"),
                        t("ScoreDifferential"), t("ScorePlayType"),     t("ScoreIsHoleByHole"),
                        t("ScoreHolesPlayed"),  t("ScorePreviousID"),   t("ScoreIsHandicapScore"),
                        t("ScoreIsUsedInCalc")};
}

ScoreDetailsRecord ScoreDetailsRecord::fromSummary(const ScoreSummary &s, bool isNew)
{
    // ScoreGeneralPlayDate and the last three members of the summary are not carried over, so the
    // positions differ from ScoreSummary's. The closing empty text is ScorePlayDateGen, left for
    // the caller to set.
    return {s.ScoreID,       s.ScoreGrossScore, s.ScoreESCScore,     s.ScoreCourseName,
            s.ScoreTeeBoxName, s.ScorePlayDate, s.ScoreSlope,        s.ScoreRating,
            s.ScoreDifferential, s.ScorePlayType, s.ScoreIsHoleByHole, s.ScoreHolesPlayed,
            isNew ? QStringLiteral("1") : QStringLiteral("0"), QString()};
}

QVariantMap ScoreDetailsRecord::toVariant() const
{
    QVariantMap map{{QStringLiteral("ScoreID"), ScoreID},
                    {QStringLiteral("ScoreGrossScore"), ScoreGrossScore},
                    {QStringLiteral("ScoreESCScore"), ScoreESCScore},
                    {QStringLiteral("ScoreCourseName"), ScoreCourseName},
                    {QStringLiteral("ScoreTeeBoxName"), ScoreTeeBoxName},
                    {QStringLiteral("ScorePlayDate"), ScorePlayDate},
                    {QStringLiteral("ScoreSlope"), ScoreSlope},
                    {QStringLiteral("ScoreRating"), ScoreRating},
                    {QStringLiteral("ScoreDifferential"), ScoreDifferential},
                    {QStringLiteral("ScorePlayType"), ScorePlayType},
                    {QStringLiteral("ScoreIsHoleByHole"), ScoreIsHoleByHole},
                    {QStringLiteral("ScoreHolesPlayed"), ScoreHolesPlayed},
                    {QStringLiteral("ScoreIsNew"), ScoreIsNew}};
    // The one field left out when empty; the thirteen above are in the map whatever they hold.
    putText(map, "ScorePlayDateGen", ScorePlayDateGen);
    return map;
}

ScoreDetailsRecord ScoreDetailsRecord::fromVariant(const QVariant &record)
{
    const QVariantMap m = record.toMap();
    return {textOf(m, "ScoreID"),          textOf(m, "ScoreGrossScore"), textOf(m, "ScoreESCScore"),
            textOf(m, "ScoreCourseName"),  textOf(m, "ScoreTeeBoxName"), textOf(m, "ScorePlayDate"),
            textOf(m, "ScoreSlope"),       textOf(m, "ScoreRating"),     textOf(m, "ScoreDifferential"),
            textOf(m, "ScorePlayType"),    textOf(m, "ScoreIsHoleByHole"),
            textOf(m, "ScoreHolesPlayed"), textOf(m, "ScoreIsNew"),      textOf(m, "ScorePlayDateGen")};
}

QVariant GolferSearchResult::IndividualID() const
{
    return values.value(QStringLiteral("IndividualID")).toVariant();
}

QString GolferSearchResult::FriendlyDate() const
{
    // The date is made from values at the first call, "3/15/2013" giving "Mar 15,2013", and an
    // empty result is kept too. A later change to values does not renew it.
    if (!m_friendlyDate)
        m_friendlyDate = GolfFunctions::TextToDateFull(JsonFields::text(values, QLatin1String("UserHandicapRevision")));
    return *m_friendlyDate;
}

std::optional<GolferSearchResult> GolferSearchResult::fromJson(const QJsonObject &json)
{
    GolferSearchResult golfer;
    golfer.values = json;
    return golfer;
}

QVariantMap GolferSearchResult::toVariant() const
{
    QVariantMap map = values.toVariantMap();
    // Inserted after the server's members, so it replaces one of the same name.
    map.insert(QStringLiteral("FriendlyDate"), FriendlyDate());
    return map;
}

GolferSearchResult GolferSearchResult::fromVariant(const QVariant &record)
{
    QVariantMap map = record.toMap();
    GolferSearchResult golfer;
    // Taken out of the map so that values holds the server's members alone and compares equal to
    // the original's. The date counts as made from here on: a map without FriendlyDate gives an
    // empty one, not one worked out from UserHandicapRevision.
    golfer.m_friendlyDate = map.take(QStringLiteral("FriendlyDate")).toString();
    golfer.values = QJsonObject::fromVariantMap(map);
    return golfer;
}

QVariant GolferSearchResult::toVariantList(const QList<GolferSearchResult> &results)
{
    return QVariant::fromValue(results);
}

QList<GolferSearchResult> GolferSearchResult::fromVariantList(const QVariant &records)
{
    // Only a value holding exactly this list type takes the short way, and its golfers keep the
    // dates they have already made.
    if (records.metaType() == QMetaType::fromType<QList<GolferSearchResult>>())
        return records.value<QList<GolferSearchResult>>();
    QList<GolferSearchResult> out;
    // A value that cannot be read as a list gives an empty one, and so no golfers.
    const QVariantList list = records.toList();
    out.reserve(list.size());
    for (const QVariant &r : list)
        out.append(fromVariant(r));
    return out;
}
