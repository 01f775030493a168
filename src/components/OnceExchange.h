#pragma once

#include "components/RequestFault.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>

class QTcpSocket;

// One HTTP/1.1 GET on a connection of its own, for a request that creates
// something on the server. It is written once and never sent again, whatever
// happens to the connection: Qt's HTTP layer resends a request by itself when
// the peer closes before answering, which would create a second account or a
// second round. https goes over TLS with the system's trust and the peer's
// name checked; plain http is only ever given a loopback address.
//
// Exactly one of the two handlers runs, once, from the event loop; destroying
// the object first drops both.
class OnceExchange : public QObject
{
    Q_OBJECT

public:
    using AnswerHandler = std::function<void(const QByteArray &body)>;
    using FaultHandler = std::function<void(RequestFault)>;

    // Starts at once. The whole exchange, connection included, ends after
    // timeoutMs; an answer body above maxBytes ends it as too large.
    OnceExchange(const QUrl &url, int timeoutMs, qint64 maxBytes, AnswerHandler onAnswer,
                 FaultHandler onFault, QObject *parent);
    ~OnceExchange() override;

    // The request as it goes on the wire (request line and headers).
    static QByteArray requestHead(const QUrl &url);

private:
    enum class Stage { Connecting, StatusLine, Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };

    void connectToServer();
    void writeRequest();
    void readMore();
    void connectionLost();
    // Works through what has arrived; false once the exchange has ended.
    bool parse();
    bool readLine(QByteArray &line);
    bool header(const QByteArray &line);
    void fail(RequestFault fault);
    void answer();
    void end();

    QUrl m_url;
    qint64 m_maxBytes;
    AnswerHandler m_onAnswer;
    FaultHandler m_onFault;
    QPointer<QTcpSocket> m_socket;
    QTimer m_deadline;

    bool m_written = false;    // the request has been handed to the connection
    Stage m_stage = Stage::Connecting;
    QByteArray m_buffer;       // arrived, not yet parsed
    qint64 m_headBytes = 0;    // status line and headers so far
    int m_status = 0;
    bool m_chunked = false;
    qint64 m_contentLength = -1; // -1: the body runs until the connection closes
    qint64 m_chunkLeft = 0;
    QByteArray m_body;
};
