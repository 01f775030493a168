/*
 * Turns the scorecard answer into holes that can be drawn. fromJson reads one element and rejects
 * it without a usable hole number; cardHoles applies it to the whole list, drops repeats and
 * sorts.
 */
#include "views/scores/ScoreHoleDetail.h"

#include "components/JsonFields.h"

#include <algorithm>

std::optional<int> cardNumber(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are accepted, but an empty text or "4.5" gives nothing.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int ScoreHoleDetail::number() const
{
    return cardNumber(HoleNumber).value_or(0);
}

std::optional<ScoreHoleDetail> ScoreHoleDetail::fromJson(const QJsonObject &json)
{
    auto t = [&json](const char *key) { return JsonFields::text(json, QLatin1String(key)); };
    // The values are matched to the fields by position, so this order must follow the struct's
    // declaration.
    ScoreHoleDetail hole{t("HoleNumber"), t("Par"),      t("Gross"),    t("Putts"),
                         t("FirOpp"),     t("Fir"),      t("FirMiss"),  t("FirMissR"),
                         t("FirMissL"),   t("FirMissS"), t("FirMissLN")};
    const std::optional<int> number = cardNumber(hole.HoleNumber);
    if (!number || *number < 1 || *number > 18)
        return std::nullopt;
    // Stores the plain form, so " 07" is shown and spoken as "7".
    hole.HoleNumber = QString::number(*number);
    return hole;
}

QList<ScoreHoleDetail> cardHoles(const QJsonArray &list)
{
    QList<ScoreHoleDetail> holes;
    // Indexed directly by hole number up to 18; entry 0 is unused.
    bool seen[19] = {};
    for (const QJsonValue &value : list) {
        if (!value.isObject())
            continue;
        std::optional<ScoreHoleDetail> hole = ScoreHoleDetail::fromJson(value.toObject());
        if (!hole || seen[hole->number()])
            continue;
        seen[hole->number()] = true;
        holes.append(std::move(*hole));
    }
    std::stable_sort(holes.begin(), holes.end(), [](const ScoreHoleDetail &a, const ScoreHoleDetail &b) {
        return a.number() < b.number();
    });
    return holes;
}
