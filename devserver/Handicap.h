#pragma once

#include "Records.h"

#include <QList>
#include <QString>

// The association's handicap arithmetic, in tenths so that it is exact.
namespace Handicap {

// A handicap uses the best differentials of this many most recent scores.
constexpr int Window = 20;

// A score counts for the handicap when it is a handicap score over 18 holes.
bool isEligible(const Score &score);

// The scores a handicap is worked out from: the Window most recent eligible
// scores played before the given day (any day when it is null), as positions
// in the newest-first list given.
QList<int> window(const QList<Score> &newestFirst, const QDate &before);

// The rating and slope a round is scored on: the tee's nine-hole figures for a
// nine-hole round.
int ratingFor(const Tee &tee, int holesPlayedId);
int slopeFor(const Tee &tee, int holesPlayedId);

// (adjusted gross - rating) x 113 / slope, to the nearest tenth, halves away from zero.
int differential10(int adjustedGross, int rating10, int slope);

struct Calculation
{
    bool hasIndex = false;
    int index10 = 0;
    QList<int> usedPositions; // positions in the list given, best first
};

// From the differentials of the eligible scores, most recent first (only the
// first Window count). Fewer than five scores give no handicap.
Calculation calculate(const QList<int> &differentials10, const QString &gender);

// 71.3, -1.2
QString tenths(int value10);

// A handicap as members read it: a plus handicap (below scratch) shows as "+1.2".
QString display(int index10);

} // namespace Handicap
