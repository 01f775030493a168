#pragma once

#include <QJsonArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// What an endpoint is told to do instead of answering normally, for the
// app's reliability tests.
class FaultControl
{
public:
    enum class Mode {
        Delay,   // answer normally, late
        Fail,    // HTTP 500
        Drop,    // close the connection without an answer
        Garbage, // a body that is not JSON
        Html,    // an HTML page, as a captive portal would send
        Empty,   // the empty object {}
        Lost,    // do the work (an account or a round made), then close with no answer
    };

    struct Fault
    {
        Mode mode = Mode::Delay;
        int delayMs = 0; // how long to wait before acting, for every mode
    };

    // Every endpoint at once; a fault set on a path wins over it.
    static constexpr char AllPaths[] = "*";

    explicit FaultControl(const QStringList &endpointPaths) : m_paths(endpointPaths) {}

    // mode "none" clears the path. Returns false with a reason for bad input.
    bool set(const QString &path, const QString &mode, const QString &delayMs, QString *error);
    // The command-line form PATH=MODE[:ms].
    bool set(const QString &option, QString *error);
    void reset();

    std::optional<Fault> faultFor(const QString &path) const;
    QJsonArray describe() const;

private:
    QStringList m_paths;
    QMap<QString, Fault> m_faults;
};
