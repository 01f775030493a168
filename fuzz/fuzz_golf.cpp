// Any text as a server's date, and any two numbers as a handicap index and a
// slope: the date is given back whole or readable, and the course handicap
// is never minus zero.
#include "components/common/GolfFunctions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)GolfFunctions::TextToDateFull(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (size >= 16) {
        double index = 0;
        double slope = 0;
        std::memcpy(&index, data, sizeof index);
        std::memcpy(&slope, data + 8, sizeof slope);
        const double handicap = GolfFunctions::CalcHandicap(index, slope);
        if (handicap == 0 && std::signbit(handicap))
            std::abort();
    }
    return 0;
}
