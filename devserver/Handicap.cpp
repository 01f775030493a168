/*
 * Works out a handicap index in whole tenths and turns such figures into text. window picks the
 * scores that count, their differentials (each made by differential10 from a rating and slope) go
 * to calculate, and tenths or display formats the result. The functions share no state. Positions,
 * not copies, are passed back, so a caller must keep the list it gave in the same order.
 */
#include "Handicap.h"

#include <algorithm>
#include <numeric>

namespace Handicap {

bool isEligible(const Score &score)
{
    return score.handicapScore && score.holesPlayedId == EighteenHoles;
}

QList<int> window(const QList<Score> &newestFirst, const QDate &before)
{
    QList<int> positions;
    for (int i = 0; i < newestFirst.size() && positions.size() < Window; ++i) {
        const Score &score = newestFirst[i];
        // The comparison is strict: a score played on the cut-off day itself is left out.
        if (isEligible(score) && (before.isNull() || score.playDate < before))
            positions.append(i);
    }
    return positions;
}

int ratingFor(const Tee &tee, int holesPlayedId)
{
    // Any id other than the two nines falls through to the 18-hole figure; slopeFor does the same.
    return holesPlayedId == FrontNine  ? tee.front9Rating10
           : holesPlayedId == BackNine ? tee.back9Rating10
                                       : tee.rating10;
}

int slopeFor(const Tee &tee, int holesPlayedId)
{
    return holesPlayedId == FrontNine  ? tee.front9Slope
           : holesPlayedId == BackNine ? tee.back9Slope
                                       : tee.slope;
}

int differential10(int adjustedGross, int rating10, int slope)
{
    const qint64 numerator = qint64(10 * adjustedGross - rating10) * 113;
    // Adding half the slope before dividing rounds to nearest, and doubling both sides avoids a
    // fraction. For 85 on 71.3 and slope 120: (850 - 713) x 113 = 15481, then (30962 + 120) / 240
    // = 129, or 12.9. The slope must be above zero.
    const qint64 magnitude = (2 * qAbs(numerator) + slope) / (2 * qint64(slope));
    return int(numerator < 0 ? -magnitude : magnitude);
}

// How many of the best differentials count, by the number of scores.
static int countingScores(int scores)
{
    // Needs at least 5 scores: 5 or 6 give 1, 7 gives 2, 16 gives 6, 17 gives 7 and 20 gives 10.
    return scores <= 16 ? (scores - 3) / 2 : scores - 10;
}

Calculation calculate(const QList<int> &differentials10, const QString &gender)
{
    Calculation result;
    const int scores = int(std::min<qsizetype>(differentials10.size(), Window));
    if (scores < 5)
        return result;

    QList<int> order(scores);
    std::iota(order.begin(), order.end(), 0);
    // Sorts positions rather than values so the caller can tell which scores were used. The stable
    // sort lets the more recent of two equal differentials win.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return differentials10[a] < differentials10[b];
    });
    const int used = countingScores(scores);
    order.resize(used);

    qint64 sum = 0;
    for (int position : order)
        sum += differentials10[position];

    // Average of the best, times 0.96, with the digits after the tenths dropped.
    const int maximum = gender == QLatin1String("F") ? 404 : 364;
    result.hasIndex = true;
    // Multiplies before dividing, so only the final digits are lost: ten differentials adding up
    // to 1255 give 120480 / 1000 = 120, or 12.0. Any gender other than "F" gets the lower maximum.
    result.index10 = std::min(int(sum * 96 / (qint64(used) * 100)), maximum);
    result.usedPositions = order;
    return result;
}

QString tenths(int value10)
{
    // The sign is written separately because -5 / 10 is 0 and would lose it; -5 must read "-0.5".
    const int magnitude = qAbs(value10);
    return QStringLiteral("%1%2.%3")
        .arg(value10 < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10)
        .arg(magnitude % 10);
}

QString display(int index10)
{
    return index10 < 0 ? QLatin1Char('+') + tenths(-index10) : tenths(index10);
}

} // namespace Handicap
