#pragma once

#include <QVariant>
#include <optional>

// Whose scores a history screen shows, read once from the ScoreHistoryContext
// it was pushed with: the golfer id (0 when the context's id is missing,
// empty or not a whole number), the general flag (0 when missing, 1 when the
// screen came without any context) and whether a revision's scores are wanted.
struct HistorySubject {
    qint64 golferId = 0;
    int general = 1;
    int revision = 0;

    static HistorySubject fromRecord(const QVariant &record);
};
