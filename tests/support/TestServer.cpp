#include "TestServer.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

// QHttpServer's router wants a route per path; the test server answers every
// path from its script, so it takes the requests one level lower.
class TestServer::Peer : public QAbstractHttpServer
{
public:
    explicit Peer(TestServer &owner) : m_owner(owner) {}

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        const QUrl url = request.url();
        m_owner.handle(Request{url.path(), url.query(QUrl::FullyEncoded)},
                       makeResponder(request, socket));
        return true;
    }
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    TestServer &m_owner;
};

TestServer::TestServer(QObject *parent) : QObject(parent), m_peer(std::make_unique<Peer>(*this))
{
    m_port = m_peer->listen(QHostAddress::LocalHost, 0);
}

TestServer::~TestServer()
{
    // The connections go before the held responders that point at them.
    m_peer.reset();
    m_held.clear();
}

QString TestServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void TestServer::script(const QString &path, const Answer &answer)
{
    m_script.insert(path, answer);
}

QList<TestServer::Request> TestServer::requestsTo(const QString &path) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.path == path)
            out.append(r);
    return out;
}

bool TestServer::waitForRequests(qsizetype count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

void TestServer::handle(const Request &request, QHttpServerResponder &&responder)
{
    m_requests.append(request);
    const Answer answer = m_script.value(request.path, m_default);
    emit requestArrived(request);

    if (answer.kind == Answer::Hold) {
        m_held.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
        return;
    }

    if (answer.kind == Answer::Drip) {
        drip(responder.socket(), answer);
        m_held.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
        return;
    }

    // The socket may be gone by the time a late answer is due (the client gave
    // up): the responder must not write to it then.
    QPointer<QTcpSocket> socket = responder.socket();
    auto shared = std::make_shared<QHttpServerResponder>(std::move(responder));
    auto deliver = [socket, shared, answer] {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return;
        if (answer.kind == Answer::Drop) {
            socket->abort();
            return;
        }
        const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
        if (answer.location.isEmpty())
            shared->write(answer.body, {{"Content-Type", "application/json; charset=utf-8"}}, status);
        else
            shared->write(answer.body, {{"Content-Type", "application/json; charset=utf-8"},
                                        {"Location", answer.location}}, status);
    };
    // Even an immediate answer goes out from the event loop, never from inside
    // the server's own read handler (a drop there would pull the socket away
    // under it).
    QTimer::singleShot(answer.delayMs, this, deliver);
}

void TestServer::drip(QTcpSocket *socket, const Answer &answer)
{
    // The head goes out whole, then the first bytes of the body one byte per
    // tick, so the client reads them in as many pieces; the rest follows in
    // one piece (a tick costs milliseconds, and answers run to kilobytes).
    const QByteArray raw = "HTTP/1.1 " + QByteArray::number(answer.status) +
                           " OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " +
                           QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
    const qsizetype head = raw.size() - answer.body.size();
    const qsizetype dripped = head + DripBodyBytes;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, raw, sent, head, dripped] {
        if (*sent >= raw.size() || socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        const qsizetype piece = *sent == 0 ? head : *sent < dripped ? 1 : raw.size() - *sent;
        socket->write(raw.mid(*sent, piece));
        *sent += piece;
        socket->flush();
    });
    timer->start(answer.delayMs);
}
