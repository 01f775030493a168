/*
 * Reads one handicap revision from JSON and serves its values to a list by role, with date and
 * handicap joined for SpokenRole.
 */
#include "views/golfers/RevisionRecord.h"

#include "components/JsonFields.h"

std::optional<RevisionRecord> RevisionRecord::fromJson(const QJsonObject &json)
{
    auto t = [&json](const char *key) { return JsonFields::text(json, QLatin1String(key)); };
    RevisionRecord row{t("HandicapID"), t("HandicapValue"), t("EffectiveOn"), t("HandicapSuffix")};
    bool ok = false;
    // The conversion gives 0 for text that is no number or is too large, so such ids are dropped
    // along with 0 and negative ones. " 12 " passes and is kept with its blanks.
    if (row.HandicapID.trimmed().toLongLong(&ok) <= 0 || !ok)
        return std::nullopt;
    return row;
}

QHash<int, QByteArray> RevisionRecord::roleNames()
{
    return {{EffectiveOnRole, "effectiveOn"}, {HandicapValueRole, "handicapValue"}, {SpokenRole, "spoken"}};
}

QVariant RevisionRecord::data(int role) const
{
    switch (role) {
    case EffectiveOnRole:
        return EffectiveOn;
    case HandicapValueRole:
        return HandicapValue;
    case SpokenRole:
        return EffectiveOn + QStringLiteral(", ") + HandicapValue;
    default:
        return {};
    }
}
