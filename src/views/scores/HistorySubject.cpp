/*
 * Reduces the loosely typed context of a history screen to plain integers, accepting each value as
 * a number or as text.
 */
#include "views/scores/HistorySubject.h"

#include "components/common/Records.h"

#include <QVariantMap>
#include <cmath>

namespace {

// A whole number handed over as a number or as a text of digits.
std::optional<qint64> wholeNumber(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        // Up to 9e15 a double still holds every whole number exactly, and the cast to qint64
        // cannot overflow. 12.0 gives 12; 12.5 and NaN give nothing.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9e15)
            return std::nullopt;
        return qint64(d);
    }
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

HistorySubject HistorySubject::fromRecord(const QVariant &record)
{
    HistorySubject subject;
    // Without a record the defaults stay, so general is 1 here, although a context lacking the
    // flag gives 0.
    if (!record.isValid() || record.isNull())
        return subject;
    const ScoreHistoryContext context = ScoreHistoryContext::fromVariant(record);
    const std::optional<qint64> id = wholeNumber(context.IndividualID);
    subject.golferId = id && *id > 0 ? *id : 0;
    // An empty optional never equals 1, so an unreadable flag counts as 0, as does a 2.
    subject.general = wholeNumber(context.IsGeneral) == 1 ? 1 : 0;
    subject.revision = wholeNumber(context.IsRevision) == 1 ? 1 : 0;
    return subject;
}
