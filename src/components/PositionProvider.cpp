#include "components/PositionProvider.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>
#include <QPointer>
#include <QTimer>

namespace {

const QString kRequestName = QStringLiteral("PositionFixRequest");

// One wait for a fix: its source, its time-out and its two handlers. It lives
// as a child of the request's owner and deletes itself once a handler has run.
class FixRequest : public QObject
{
public:
    FixRequest(QGeoPositionInfoSource *source, int timeoutMs, PositionProvider::FixHandler onFix,
               PositionProvider::FaultHandler onFault, QObject *owner)
        : QObject(owner), m_source(source), m_onFix(std::move(onFix)), m_onFault(std::move(onFault))
    {
        setObjectName(kRequestName);
        m_source->setParent(this);
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
                [this](const QGeoPositionInfo &info) {
                    // A sentence without a position is no fix: keep listening.
                    if (info.isValid() && info.coordinate().isValid())
                        finishWithFix(info.coordinate());
                });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
                [this](QGeoPositionInfoSource::Error error) {
                    switch (error) {
                    case QGeoPositionInfoSource::AccessError:
                        finishWithFault(PositionProvider::Fault::AccessDenied);
                        break;
                    case QGeoPositionInfoSource::ClosedError:
                        finishWithFault(PositionProvider::Fault::NoService);
                        break;
                    case QGeoPositionInfoSource::UpdateTimeoutError:
                    case QGeoPositionInfoSource::UnknownSourceError:
                        finishWithFault(PositionProvider::Fault::NoFix);
                        break;
                    case QGeoPositionInfoSource::NoError:
                        break;
                    }
                });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { finishWithFault(PositionProvider::Fault::NoFix); });
        m_timer.start(timeoutMs);
        // A replayed log may deliver its first fix while starting: start from
        // the event loop, so no handler runs before requestFix returns.
        QMetaObject::invokeMethod(
            this, [this] { if (!m_done) m_source->startUpdates(); }, Qt::QueuedConnection);
    }

private:
    // Updates stop with the first answer. The request leaves its owner before
    // the handler runs, so a handler that starts a new request (or cancels the
    // owner's) does not pull this one from under itself.
    void stop()
    {
        m_done = true;
        m_timer.stop();
        m_source->stopUpdates();
        m_source->disconnect(this);
        setParent(nullptr);
        deleteLater();
    }
    void finishWithFix(const QGeoCoordinate &coordinate)
    {
        if (m_done)
            return;
        stop();
        m_onFix(coordinate);
    }
    void finishWithFault(PositionProvider::Fault fault)
    {
        if (m_done)
            return;
        stop();
        m_onFault(fault);
    }

    QGeoPositionInfoSource *m_source;
    QTimer m_timer;
    PositionProvider::FixHandler m_onFix;
    PositionProvider::FaultHandler m_onFault;
    bool m_done = false;
};

} // namespace

PositionProvider::PositionProvider(SourceMaker maker, QObject *parent)
    : QObject(parent), m_maker(std::move(maker))
{
}

PositionProvider::SourceMaker PositionProvider::platformService()
{
    return [](QObject *parent) { return QGeoPositionInfoSource::createDefaultSource(parent); };
}

PositionProvider::SourceMaker PositionProvider::nmeaLog(const QString &fileName)
{
    return [fileName](QObject *parent) -> QGeoPositionInfoSource * {
        auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
        auto *file = new QFile(fileName, source);
        if (!file->open(QIODevice::ReadOnly)) {
            delete source;
            return nullptr;
        }
        source->setDevice(file);
        return source;
    };
}

bool PositionProvider::available() const
{
    QObject scratch;
    QGeoPositionInfoSource *source = m_maker ? m_maker(&scratch) : nullptr;
    // A service that offers no positioning method is there but switched off.
    return source && source->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

void PositionProvider::requestFix(QObject *owner, FixHandler onFix, FaultHandler onFault)
{
    QGeoPositionInfoSource *source = m_maker ? m_maker(nullptr) : nullptr;
    if (!source || source->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods) {
        delete source;
        onFault(Fault::NoService);
        return;
    }
    new FixRequest(source, m_timeoutMs, std::move(onFix), std::move(onFault), owner);
}

void PositionProvider::cancelRequests(QObject *owner)
{
    const auto requests = owner->findChildren<QObject *>(kRequestName, Qt::FindDirectChildrenOnly);
    for (QObject *request : requests)
        delete request;
}
