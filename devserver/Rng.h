#pragma once

#include <QtGlobal>

// splitmix64 with our own arithmetic on top, so the demo association comes out
// identical on every machine and with every standard library.
class Rng
{
public:
    explicit Rng(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A whole number from lo to hi, both included. The modulo bias is far
    // below anything the demo data could show.
    int between(int lo, int hi) { return lo + int(next() % quint64(hi - lo + 1)); }

    int below(int n) { return int(next() % quint64(n)); }

    bool percent(int chance) { return below(100) < chance; }

    template<typename T, std::size_t N>
    const T &pick(const T (&items)[N]) { return items[below(int(N))]; }

private:
    quint64 m_state;
};
