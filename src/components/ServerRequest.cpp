#include "components/ServerRequest.h"

#include "components/Endpoints.h"
#include "components/OnceExchange.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

QUrl buildServerUrl(const QString &serverBase, const QString &path, const Query &query,
                    bool leadingAmpersand)
{
    QByteArray q;
    for (const QueryItem &item : query) {
        if (!q.isEmpty() || leadingAmpersand)
            q += '&';
        q += item.key.toUtf8() + '=' + QUrl::toPercentEncoding(item.value);
    }
    QUrl url(serverBase + path);
    if (!query.isEmpty() || leadingAmpersand)
        url.setQuery(QString::fromLatin1(q), QUrl::StrictMode);
    return url;
}

bool isSafeServerUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

ServerRequest::ServerRequest(const ServerAccess &server, QObject *parent)
    : QObject(parent), m_server(server)
{
}

ServerRequest::~ServerRequest()
{
    abortAll();
}

void ServerRequest::send(const ServerCall &call, AnswerHandler onAnswer, FaultHandler onFault)
{
    if (call.createsSomething) {
        sendOnce(call, std::move(onAnswer), std::move(onFault));
        return;
    }
    send(call.path, call.query, call.timeoutSeconds, std::move(onAnswer), std::move(onFault),
         call.leadingAmpersand);
}

void ServerRequest::send(const QString &path, const Query &query, int timeoutSeconds,
                         AnswerHandler onAnswer, FaultHandler onFault, bool leadingAmpersand)
{
    const QUrl url = buildServerUrl(m_server.serverBase, path, query, leadingAmpersand);
    if (!isSafeServerUrl(url)) {
        failLater(std::move(onFault), RequestFault::Refused);
        return;
    }
    if (!m_server.network) {
        failLater(std::move(onFault), RequestFault::NoConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutSeconds * 1000);
    // A redirect is followed only to an address we would have sent to ourselves:
    // never from https to http, never to plain http off this machine.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = m_server.network->get(request);
    m_pending.insert(reply, Handlers{std::move(onAnswer), std::move(onFault), reply});
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    connect(reply, &QNetworkReply::redirected, this, [this, reply, url](const QUrl &target) {
        const bool downgrade = url.scheme() == QLatin1String("https") && target.scheme() != QLatin1String("https");
        if (isSafeServerUrl(target) && !downgrade)
            emit reply->redirectAllowed();
        else
            abortFor(reply, RequestFault::Refused);
    });
    // The transfer time-out counts from the last byte; the request also gives
    // up once its whole time is spent, however slowly the answer trickles in.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, reply] { abortFor(reply, RequestFault::TimedOut); });
    deadline->start(timeoutSeconds * 1000);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        if (received > MaxAnswerBytes)
            abortFor(reply, RequestFault::TooLarge);
    });
}

void ServerRequest::abortFor(QNetworkReply *reply, RequestFault fault)
{
    const auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    it->abortedFor = fault;
    reply->abort();
}

namespace {

RequestFault faultOf(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() >= 400)
        return RequestFault::BadStatus;
    if (status.isValid() && status.toInt() >= 300)
        return RequestFault::Refused; // a redirect to where the app does not send
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError: // the transfer time-out
    case QNetworkReply::TimeoutError:
        return RequestFault::TimedOut;
    case QNetworkReply::RemoteHostClosedError:
        return RequestFault::NotAnswered;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return RequestFault::Refused;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return RequestFault::NoConnection;
    default:
        // A broken answer: the request went out and nothing readable came.
        return RequestFault::NotAnswered;
    }
}

} // namespace

void ServerRequest::sendOnce(const ServerCall &call, AnswerHandler onAnswer, FaultHandler onFault)
{
    const QUrl url = buildServerUrl(m_server.serverBase, call.path, call.query, call.leadingAmpersand);
    if (!isSafeServerUrl(url)) {
        failLater(std::move(onFault), RequestFault::Refused);
        return;
    }
    if (!m_server.network) {
        failLater(std::move(onFault), RequestFault::NoConnection);
        return;
    }
    // The exchange is told which of its handlers to run; it is taken off the
    // list first, so abortAll() and the destructor never see a finished one.
    auto exchange = std::make_shared<OnceExchange *>(nullptr);
    auto done = [this, exchange] {
        m_once.remove(*exchange);
        (*exchange)->deleteLater();
    };
    *exchange = new OnceExchange(
        url, call.timeoutSeconds * 1000, MaxAnswerBytes,
        [done, onAnswer = std::move(onAnswer)](const QByteArray &body) {
            done();
            if (onAnswer)
                onAnswer(QString::fromUtf8(body));
        },
        [done, onFault = std::move(onFault)](RequestFault fault) {
            done();
            onFault(fault);
        },
        this);
    m_once.insert(*exchange);
}

void ServerRequest::finish(QNetworkReply *reply)
{
    const auto it = m_pending.find(reply);
    if (it == m_pending.end())
        return;
    const Handlers handlers = std::move(*it);
    m_pending.erase(it);
    reply->disconnect(this);
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        handlers.onFault(handlers.abortedFor.value_or(faultOf(*reply)));
        return;
    }
    // The whole answer can arrive before any progress is reported, so the
    // size is checked here as well.
    const QByteArray body = reply->read(MaxAnswerBytes + 1);
    if (body.size() > MaxAnswerBytes) {
        handlers.onFault(RequestFault::TooLarge);
        return;
    }
    const QString answer = QString::fromUtf8(body);
    if (handlers.onAnswer)
        handlers.onAnswer(answer);
}

void ServerRequest::failLater(FaultHandler onFault, RequestFault fault)
{
    // The fault of a request that cannot go out arrives like any other fault:
    // after send() has returned, and never once the object is gone.
    QTimer::singleShot(0, this, [this, generation = m_generation, onFault = std::move(onFault), fault] {
        if (generation == m_generation)
            onFault(fault);
    });
}

void ServerRequest::abortAll()
{
    ++m_generation;
    const auto pending = std::exchange(m_pending, {});
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        QNetworkReply *reply = it->reply.data();
        if (!reply)
            continue; // the network manager went first and took its replies along
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // An exchange under way is dropped with its handlers; what was written is
    // not taken back, but nothing is sent again.
    const auto once = std::exchange(m_once, {});
    for (OnceExchange *exchange : once)
        delete exchange;
}
