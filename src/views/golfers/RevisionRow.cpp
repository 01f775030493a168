/*
 * Turns a JSON revision into a row and answers a list's roles from it; SpokenRole joins date and
 * handicap into one text.
 */
#include "views/golfers/RevisionRow.h"

#include "components/JsonFields.h"

std::optional<RevisionRow> RevisionRow::fromJson(const QJsonObject &json)
{
    auto t = [&json](const char *key) { return JsonFields::text(json, QLatin1String(key)); };
    RevisionRow row{t("HandicapID"), t("HandicapValue"), t("EffectiveOn"), t("HandicapSuffix")};
    bool ok = false;
    // The call on the left sets ok before it is read on the right. "12" is kept, while "", "abc",
    // "0" and "-3" give no row.
    if (row.HandicapID.trimmed().toLongLong(&ok) <= 0 || !ok)
        return std::nullopt;
    return row;
}

QHash<int, QByteArray> RevisionRow::roleNames()
{
    return {{EffectiveOnRole, "effectiveOn"}, {HandicapValueRole, "handicapValue"}, {SpokenRole, "spoken"}};
}

QVariant RevisionRow::data(int role) const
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
