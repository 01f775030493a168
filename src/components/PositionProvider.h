#pragma once

#include <QGeoCoordinate>
#include <QObject>
#include <QString>
#include <functional>

class QGeoPositionInfoSource;

// The device's position, one fix at a time. Each request makes its own source
// (the platform's location service, or a recorded NMEA log replayed from its
// start), listens until the first fix with coordinates, then stops listening.
// A request belongs to an owner object: when the owner goes, the request goes
// with it and none of its handlers runs.
class PositionProvider : public QObject
{
    Q_OBJECT

public:
    // Why no position came.
    enum class Fault {
        NoService,    // no location service on this device, or it is switched off
        AccessDenied, // the member (or the platform) refused access to the position
        NoFix,        // the service gave no usable position in time
    };
    Q_ENUM(Fault)

    using SourceMaker = std::function<QGeoPositionInfoSource *(QObject *parent)>;
    using FixHandler = std::function<void(const QGeoCoordinate &)>;
    using FaultHandler = std::function<void(Fault)>;

    // How long a request waits for its first fix unless told otherwise.
    static constexpr int DefaultTimeoutMs = 30000;

    explicit PositionProvider(SourceMaker maker, QObject *parent = nullptr);

    // The platform's own location service.
    static SourceMaker platformService();
    // A recorded NMEA log replayed as the device's position, from the start of
    // the file at every request, at the pace of its time stamps.
    static SourceMaker nmeaLog(const QString &fileName);

    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // Whether a location service is there and switched on.
    bool available() const;

    // Waits for the device's position. Exactly one handler runs, once: the fix,
    // or the fault. With no service at all the fault handler runs before this
    // returns; otherwise later, on the app's thread.
    void requestFix(QObject *owner, FixHandler onFix, FaultHandler onFault);
    // Drops the owner's requests under way; none of their handlers runs.
    static void cancelRequests(QObject *owner);

private:
    SourceMaker m_maker;
    int m_timeoutMs = DefaultTimeoutMs;
};
