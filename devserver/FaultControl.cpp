/*
 * Keeps at most one fault per endpoint path, with "*" as a fallback key, and tells a caller which
 * fault applies to a path. The one-string set splits its text and hands the parts to the
 * three-part set, which checks everything before it touches the map, so refused input leaves
 * earlier faults as they were. faultFor and describe read that same map; carrying out the delay or
 * failure is left to whoever asks.
 */
#include "FaultControl.h"

#include <QJsonObject>
#include <algorithm>
#include <iterator>

namespace {

struct ModeName
{
    FaultControl::Mode mode;
    const char *name;
};

// The one table used both to parse a mode and to print it. A new Mode needs a row here, or set
// refuses its name and describe shows it as an empty string.
constexpr ModeName ModeNames[] = {
    {FaultControl::Mode::Delay, "delay"},     {FaultControl::Mode::Fail, "fail"},
    {FaultControl::Mode::Drop, "drop"},       {FaultControl::Mode::Garbage, "garbage"},
    {FaultControl::Mode::Html, "html"},       {FaultControl::Mode::Empty, "empty"},
    {FaultControl::Mode::Lost, "lost"},
};

constexpr int LongestDelayMs = 600000;

QString modeName(FaultControl::Mode mode)
{
    for (const ModeName &m : ModeNames) {
        if (m.mode == mode)
            return QLatin1String(m.name);
    }
    return QString();
}

} // namespace

bool FaultControl::set(const QString &path, const QString &mode, const QString &delayMs,
                       QString *error)
{
    if (path != QLatin1String(AllPaths) && !m_paths.contains(path)) {
        *error = QStringLiteral("'%1' is not an endpoint; give an endpoint's path or *.").arg(path);
        return false;
    }
    // Clearing comes before the delay is looked at, so any delay given with "none" is ignored.
    // Removing a path's own entry still leaves it under the "*" fault, if there is one.
    if (mode == QLatin1String("none")) {
        m_faults.remove(path);
        return true;
    }
    Fault fault;
    const auto known = std::find_if(std::begin(ModeNames), std::end(ModeNames),
                                    [&](const ModeName &m) {
                                        return mode == QLatin1String(m.name);
                                    });
    if (known == std::end(ModeNames)) {
        *error = QStringLiteral("Unknown mode '%1': use delay, fail, drop, garbage, html, empty,"
                                " lost or none.").arg(mode);
        return false;
    }
    fault.mode = known->mode;
    if (!delayMs.isEmpty()) {
        bool ok = false;
        fault.delayMs = delayMs.toInt(&ok);
        if (!ok || fault.delayMs < 0 || fault.delayMs > LongestDelayMs) {
            *error = QStringLiteral("The delay must be a whole number of milliseconds"
                                    " from 0 to %1.").arg(LongestDelayMs);
            return false;
        }
    }
    // Zero is also the value when no delay was given. It is fine for the other modes, which then
    // act at once, but a delay of nothing would be no fault.
    if (fault.mode == Mode::Delay && fault.delayMs == 0) {
        *error = QStringLiteral("The delay mode needs a time in milliseconds.");
        return false;
    }
    m_faults.insert(path, fault);
    return true;
}

bool FaultControl::set(const QString &option, QString *error)
{
    // Splits at the last "=", so a path may itself contain one. A position of 0 means an empty
    // path and -1 means no "=", and both are refused.
    const qsizetype equals = option.lastIndexOf(QLatin1Char('='));
    if (equals <= 0) {
        *error = QStringLiteral("A fault is written PATH=MODE[:ms], got '%1'.").arg(option);
        return false;
    }
    const QString action = option.mid(equals + 1);
    const qsizetype colon = action.indexOf(QLatin1Char(':'));
    const QString delayMs = colon < 0 ? QString() : action.mid(colon + 1);
    // With no colon, left(-1) returns the whole action: "/a=fail" gives mode "fail" and no delay,
    // while "/a=delay:500" gives "delay" and "500".
    return set(option.left(equals), action.left(colon), delayMs, error);
}

void FaultControl::reset()
{
    m_faults.clear();
}

std::optional<FaultControl::Fault> FaultControl::faultFor(const QString &path) const
{
    auto it = m_faults.constFind(path);
    if (it == m_faults.constEnd())
        it = m_faults.constFind(QLatin1String(AllPaths));
    if (it == m_faults.constEnd())
        return std::nullopt;
    return *it;
}

QJsonArray FaultControl::describe() const
{
    QJsonArray list;
    for (auto it = m_faults.constBegin(); it != m_faults.constEnd(); ++it)
        list.append(QJsonObject{{QStringLiteral("Path"), it.key()},
                                {QStringLiteral("Mode"), modeName(it->mode)},
                                {QStringLiteral("Ms"), it->delayMs}});
    return list;
}
