#pragma once

#include "components/RequestFault.h"
#include "components/ServerAccess.h"

#include <QHash>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>


// One key and value of a request's query. Values are percent-encoded when the
// address is built; keys are the server's fixed names and go out as written.
struct QueryItem {
    QString key;
    QString value;
};
using Query = QList<QueryItem>;

struct ServerCall;
class OnceExchange;

// The address of a request: ServerBase, the path, then "?" and the query
// with the keys in the given order. The course detail query begins with an
// empty parameter ("?&"), which leadingAmpersand asks for.
QUrl buildServerUrl(const QString &serverBase, const QString &path, const Query &query,
                    bool leadingAmpersand = false);

// Whether a request to this address may be sent: https, or http to this machine
// only (a development server). The sign-in and registration queries carry the
// password, so nothing else is ever sent in the clear.
bool isSafeServerUrl(const QUrl &url);

// A screen's (or the member session's) request object. Each send carries its
// own answer and fault handlers; exactly one of them runs, once, on the app's
// thread, and the fault handler may be told why the request failed.
// Destroying the object, or abortAll(), drops every pending request and its
// handlers without running them.
class ServerRequest : public QObject
{
    Q_OBJECT

public:
    using AnswerHandler = std::function<void(const QString &answer)>;
    using FaultHandler = RequestFaultHandler;

    // Answers above this size are taken as a fault rather than read on.
    static constexpr qint64 MaxAnswerBytes = 16 * 1024 * 1024;

    ServerRequest(const ServerAccess &server, QObject *parent);
    ~ServerRequest() override;

    void send(const QString &path, const Query &query, int timeoutSeconds,
              AnswerHandler onAnswer, FaultHandler onFault, bool leadingAmpersand = false);

    // The same for one of the app's endpoints (components/Endpoints.h). A call
    // that creates something goes out once, on a connection of its own, and
    // is never resent; a fault after it went out (NotAnswered, TimedOut)
    // leaves open whether it went in.
    void send(const ServerCall &call, AnswerHandler onAnswer, FaultHandler onFault);

    void abortAll();
    int pendingCount() const { return int(m_pending.size() + m_once.size()); }

    const ServerAccess &server() const { return m_server; }

private:
    struct Handlers {
        AnswerHandler onAnswer;
        FaultHandler onFault;
        QPointer<QNetworkReply> reply;
        std::optional<RequestFault> abortedFor{}; // set when we end the reply ourselves
    };
    void finish(QNetworkReply *reply);
    void abortFor(QNetworkReply *reply, RequestFault fault);
    void failLater(FaultHandler onFault, RequestFault fault);
    void sendOnce(const ServerCall &call, AnswerHandler onAnswer, FaultHandler onFault);

    ServerAccess m_server;
    QHash<QNetworkReply *, Handlers> m_pending;
    QSet<OnceExchange *> m_once; // each carries its own handlers
    quint64 m_generation = 0; // raised by abortAll(), so refused sends fault no more
};
