/*
 * Serves a table of endpoints over HTTP and can spoil their answers on request. A request for an
 * endpoint passes the method check, the query log and the fault lookup, and then gets either its
 * real answer or the fault's, at once or after a delay. The control paths change the shared
 * FaultControl, so a fault set by one request applies to later ones. They skip the query log and
 * the faults themselves, so a reset gets through whatever is set. FaultControl and the query log
 * are held by reference and pointer and must outlive the server.
 */
#include "DevServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

using Status = QHttpServerResponder::StatusCode;

// Finishes the response, so a request's path through the code may reach it only once.
void writeJson(QHttpServerResponder &responder, const QJsonObject &object,
               Status status = Status::Ok)
{
    responder.write(QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json",
                    status);
}

QJsonObject error(const QString &text)
{
    return {{QStringLiteral("Error"), text}};
}

// Anything else is refused with 405, HEAD included.
bool isGet(const QHttpServerRequest &request)
{
    return request.method() == QHttpServerRequest::Method::Get;
}

// Fails to parse at its very first character, yet goes out with status 200, so a client that looks
// at the status alone takes it for a good answer.
const QByteArray GarbageBody = QByteArrayLiteral("x7#!<<not json>> {\"Results\": [");
const QByteArray HtmlBody = QByteArrayLiteral(
    "<!DOCTYPE html><html><head><title>Sign in to the network</title></head>"
    "<body><h1>Welcome</h1><p>Please accept the terms of use to continue.</p></body></html>");

} // namespace

DevServer::DevServer(const EndpointTable &endpoints, FaultControl &faults, bool logRequests,
                     QueryLog *queryLog)
    : m_endpoints(endpoints), m_faults(faults), m_logRequests(logRequests), m_queryLog(queryLog)
{
    // Walks the server's own copy of the table, so endpoints added to the caller's table later get
    // no route.
    for (auto it = m_endpoints.constBegin(); it != m_endpoints.constEnd(); ++it) {
        const QString path = it.key();
        // Route patterns are read as regular expressions; unescaped, a dot in a path would match
        // any character. The path is captured by value because the handler runs long after this
        // loop variable is gone.
        m_server.route(QRegularExpression::escape(path),
                       [this, path](const QHttpServerRequest &request,
                                    QHttpServerResponder &&responder) {
                           serveEndpoint(path, request, std::move(responder));
                       });
    }
    // A further control endpoint takes one row here and a method with the ControlHandler
    // signature.
    const std::pair<const char *, ControlHandler> controls[] = {
        {"fault", &DevServer::setFault},
        {"reset", &DevServer::resetFaults},
        {"echo", &DevServer::echo},
    };
    for (const auto &[name, handler] : controls) {
        const QString path = QStringLiteral("/__devserver/") + QLatin1String(name);
        // The init-capture makes an ordinary copy of handler, since C++17 doesn't let a lambda
        // capture a structured binding directly.
        m_server.route(QRegularExpression::escape(path),
                       [this, path, handler = handler](const QHttpServerRequest &request,
                                                       QHttpServerResponder &&responder) {
                           serveControl(path, handler, request, std::move(responder));
                       });
    }
    m_server.setMissingHandler([this](const QHttpServerRequest &request,
                                      QHttpServerResponder &&responder) {
        writeJson(responder, error(QStringLiteral("No such endpoint.")), Status::NotFound);
        log(request.url().path(), "404");
    });
}

// m_server is private, so with port 0 the return value is the caller's only word of the port
// picked.
quint16 DevServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void DevServer::serveEndpoint(const QString &path, const QHttpServerRequest &request,
                              QHttpServerResponder &&responder)
{
    if (!isGet(request)) {
        writeJson(responder, error(QStringLiteral("Only GET is served.")),
                  Status::MethodNotAllowed);
        log(path, "405");
        return;
    }
    const Request query(request.url());
    // Logged before the fault is looked up, so dropped and failed requests are recorded too; those
    // refused with 405 are not.
    if (m_queryLog)
        m_queryLog->write(path, query);
    const std::optional<FaultControl::Fault> fault = m_faults.faultFor(path);
    if (!fault) {
        answer(path, query, responder);
        return;
    }
    // A delay can go with any mode: Fail with 2000 ms sends its 500 after two seconds.
    if (fault->delayMs == 0) {
        act(path, fault->mode, query, responder);
        return;
    }
    // Waiting must not hold up other answers: the responder waits in a timer
    // tied to its connection, which cancels it if the client goes away.
    auto waiting = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTcpSocket *socket = waiting->socket();
    const FaultControl::Mode mode = fault->mode;
    // Path, query and mode are captured as copies, so changing or resetting the fault meanwhile
    // doesn't alter a request already waiting. The shared pointer keeps the move-only responder
    // alive until the timer fires. The state check covers a socket that still exists but is no
    // longer connected.
    QTimer::singleShot(fault->delayMs, socket, [this, waiting, socket, path, query, mode] {
        if (socket->state() == QAbstractSocket::ConnectedState)
            act(path, mode, query, *waiting);
    });
}

// Runs either straight from serveEndpoint or later from its timer; any delay is over by now.
void DevServer::act(const QString &path, FaultControl::Mode mode, const Request &request,
                    QHttpServerResponder &responder)
{
    switch (mode) {
    case FaultControl::Mode::Delay:
        answer(path, request, responder);
        return;
    case FaultControl::Mode::Fail:
        writeJson(responder, error(QStringLiteral("Internal server error.")),
                  Status::InternalServerError);
        log(path, "500 (fail)");
        return;
    // The endpoint is not run, so the store stays as it was; compare Lost.
    case FaultControl::Mode::Drop:
        // Closed once the request's handling has returned, with nothing written.
        QTimer::singleShot(0, responder.socket(), &QAbstractSocket::abort);
        log(path, "dropped");
        return;
    case FaultControl::Mode::Garbage:
        responder.write(GarbageBody, "text/plain");
        log(path, "200 (garbage)");
        return;
    case FaultControl::Mode::Html:
        responder.write(HtmlBody, "text/html; charset=utf-8");
        log(path, "200 (html)");
        return;
    // Valid JSON without a single key: parsing succeeds, and only a check for the expected fields
    // notices.
    case FaultControl::Mode::Empty:
        writeJson(responder, QJsonObject());
        log(path, "200 (empty)");
        return;
    // Whatever the endpoint changed stays changed, so a client that sends the request again makes
    // it run a second time.
    case FaultControl::Mode::Lost:
        // The endpoint does its work; its answer never leaves.
        m_endpoints.value(path)(request);
        QTimer::singleShot(0, responder.socket(), &QAbstractSocket::abort);
        log(path, "done, answer lost");
        return;
    }
}

// The path comes from a route made out of the same table, so the lookup finds its entry; value()
// would give a default-made one for an unknown key.
void DevServer::answer(const QString &path, const Request &request, QHttpServerResponder &responder)
{
    writeJson(responder, m_endpoints.value(path)(request));
    log(path, "200");
}

void DevServer::serveControl(const QString &path, ControlHandler handler,
                             const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    if (!isGet(request)) {
        writeJson(responder, error(QStringLiteral("Only GET is served.")),
                  Status::MethodNotAllowed);
        log(path, "405");
        return;
    }
    const ControlAnswer answer = (this->*handler)(Request(request.url()));
    writeJson(responder, answer.body, answer.status);
    log(path, QByteArray::number(int(answer.status)));
}

// The path given must be spelled like the endpoint's key, since serveEndpoint looks faults up by
// that. All three values go on as text; if set() refuses them, its reason becomes the body of a
// 400.
DevServer::ControlAnswer DevServer::setFault(const Request &request)
{
    QString reason;
    if (!m_faults.set(request.text(QStringLiteral("path")), request.text(QStringLiteral("mode")),
                      request.text(QStringLiteral("ms")), &reason))
        return {error(reason), Status::BadRequest};
    return {{{QStringLiteral("ReturnNumber"), 1}, {QStringLiteral("Faults"), m_faults.describe()}}};
}

// The unused parameter keeps the signature that ControlHandler requires.
DevServer::ControlAnswer DevServer::resetFaults(const Request &)
{
    m_faults.reset();
    return {{{QStringLiteral("ReturnNumber"), 1}, {QStringLiteral("Faults"), m_faults.describe()}}};
}

// Each key in order with the value an endpoint reads for it, for checking
// what reaches the server.
DevServer::ControlAnswer DevServer::echo(const Request &request)
{
    // An array, because QJsonObject sorts its keys: for b=1&a=2 an object would list a first and
    // lose the order sent.
    QJsonArray items;
    for (const QString &key : request.keys())
        items.append(QJsonObject{{QStringLiteral("Key"), key},
                                 {QStringLiteral("Value"), request.text(key)}});
    return {{{QStringLiteral("Query"), items}}};
}

void DevServer::log(const QString &path, const QByteArray &outcome) const
{
    // The path only: queries carry passwords and tokens.
    if (m_logRequests) {
        // The path is passed as an argument, not as the format, so a percent sign in an unknown
        // path prints as it is.
        std::fprintf(stderr, "%s %s\n", qPrintable(path), outcome.constData());
        std::fflush(stderr);
    }
}
