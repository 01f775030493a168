// Any text as a server's date, as a handicap index typed into the
// calculator, and any two numbers as a handicap index and a slope: the date
// is given back whole or readable, the calculator shows a whole number (with
// the "+" of a plus handicap) or "N/A", and the course handicap is never
// minus zero.
#include "components/HandiCapCalc.h"
#include "components/common/GolfFunctions.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString date = GolfFunctions::TextToDateFull(text);
    if (!date.isEmpty() && date != text) {
        // "3/15/2013" reads "Mar 15,2013": the month's name, then the day and the year as sent.
        const QStringList parts = text.split(QLatin1Char('/'));
        static const QRegularExpression month(QStringLiteral("^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "));
        require(parts.size() == 3 && month.match(date).hasMatch() &&
                date.mid(4) == parts.at(1) + QLatin1Char(',') + parts.at(2));
    }

    // The calculator as the member types into it, on the slope the first byte picks.
    static HandiCapCalc calc(nullptr);
    calc.chooseSlope(size > 0 ? data[0] % 101 : 0);
    calc.editHandicap(text);
    static const QRegularExpression shown(QStringLiteral("^\\+?-?[0-9]+$"));
    const QString result = calc.CalculatedHandicap()->text();
    require(result == QLatin1String("N/A") || shown.match(result).hasMatch());

    if (size >= 16) {
        double index = 0;
        double slope = 0;
        std::memcpy(&index, data, sizeof index);
        std::memcpy(&slope, data + 8, sizeof slope);
        const double handicap = GolfFunctions::CalcHandicap(index, slope);
        require(!(handicap == 0 && std::signbit(handicap)));
    }
    return 0;
}
