// Requests that create something go out once, on a connection of their own:
// against raw peers on 127.0.0.1 that answer, stall, close or misbehave, and
// against the scripted test server.
#include "components/Endpoints.h"
#include "components/OnceExchange.h"
#include "components/ServerRequest.h"
#include "TestEnv.h"
#include "TestServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// A peer that takes every connection, keeps what arrives on it, and once a
// whole request head is in, hands the connection to its script.
class RawPeer : public QObject
{
public:
    using Script = std::function<void(QTcpSocket *socket)>;

    // Port 0 lets the system choose a free port, which base() and secureBase() read back. An empty
    // script is allowed: the peer then only records what it receives and leaves the connection
    // open.
    explicit RawPeer(Script script) : m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the loop
            // takes them until none is left. The slot below keeps the connection's index rather
            // than a reference into m_received, as a later append may move the list's elements.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                const int index = int(m_received.size());
                m_received.append(QByteArray());
                m_sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] {
                    // The blank line that ends a request head may arrive in a later read than the
                    // first bytes. Comparing before and after the append runs the script once for
                    // each connection: neither on half a head nor again when more bytes follow.
                    const bool wasWhole = m_received[index].contains("\r\n\r\n");
                    m_received[index] += socket->readAll();
                    if (!wasWhole && m_received[index].contains("\r\n\r\n") && m_script)
                        m_script(socket);
                });
            }
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QString secureBase() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort()); }
    // What came on each connection, in order.
    const QList<QByteArray> &received() const { return m_received; }
    const QList<QPointer<QTcpSocket>> &sockets() const { return m_sockets; }
    // Counts across all connections, so a request that is sent again shows up whether it reuses a
    // connection or opens a new one.
    int requestCount() const
    {
        int n = 0;
        for (const QByteArray &bytes : m_received)
            n += int(bytes.count("GET "));
        return n;
    }

private:
    QTcpServer m_server;
    Script m_script;
    QList<QByteArray> m_received;
    QList<QPointer<QTcpSocket>> m_sockets;
};

// Counters rather than flags, so that a handler called twice, or both handlers called for one
// request, gives a handled() other than 1. The reason means something only once faults is above
// zero.
struct Outcome {
    int answers = 0;
    int faults = 0;
    QString answer;
    RequestFault reason{};
    int handled() const { return answers + faults; }
};

// A call marked as creating something. Its password holds an ampersand and a space, which have to
// be percent-encoded to stay inside one query value.
ServerCall creating(const QString &path = QStringLiteral("/authenticate/ajax/register.asp"), int timeoutSeconds = 5)
{
    ServerCall call{path, {{"flag", "4217"}, {"password", "a&b c"}}, timeoutSeconds, true};
    return call;
}

// Writes the bytes a few at a time, one event-loop turn apart, so the answer
// arrives cut at every kind of place.
void writeInPieces(QTcpSocket *socket, const QByteArray &bytes, bool thenClose)
{
    // The timer is the socket's child, so the writing stops if the socket goes away. The offset is
    // shared because the slot still needs it long after this function has returned.
    auto *timer = new QTimer(socket);
    auto offset = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, bytes, offset, thenClose] {
        // mid() stops at the end of the data, so the last piece may be shorter: 7 bytes go out as
        // 3, 3 and 1, and the offset ends at 9. The CR LF CR LF after a head can be split the same
        // way.
        socket->write(bytes.mid(*offset, 3));
        *offset += 3;
        if (*offset >= bytes.size()) {
            // Closing waits for the last piece. disconnectFromHost() still sends what is buffered
            // before it ends the connection.
            timer->stop();
            if (thenClose)
                socket->disconnectFromHost();
        }
    });
    timer->start(0);
}

} // namespace

// Lets QTest carry the enum in a data column, as answers_data() does. The macro has to stand at
// global scope, after the type is known.
Q_DECLARE_METATYPE(RequestFault)

class TestOnceRequest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so no row sees the network manager of the
    // one before.
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }

    void closedWithoutAnswerIsSentOnce_data();
    void closedWithoutAnswerIsSentOnce();
    void answers_data();
    void answers();
    void largeAnswerUnderTheCap();
    void answerOverTheCap();
    void slowAnswerEndsAtTheTimeOut();
    void nothingListening();
    void httpsNeverSpeaksInTheClear();
    void requestOnTheWire();
    void scriptedServerAnswers();
    void droppedWithItsRequestObject();

private:
    ServerAccess access(const QString &base)
    {
        return ServerAccess{&m_env->network, base, QStringLiteral("4217")};
    }
    // Both handlers hold the Outcome by reference, so it has to be alive whenever one of them can
    // still run.
    void send(ServerRequest &request, const ServerCall &call, Outcome &o)
    {
        request.send(
            call, [&o](const QString &a) { ++o.answers; o.answer = a; },
            [&o](RequestFault reason) { ++o.faults; o.reason = reason; });
    }
    // Gives a late second handler call, or a resent request, time to show.
    static void settle(int ms = 50) { QTest::qWait(ms); }

    std::unique_ptr<TestEnv> m_env;
};

void TestOnceRequest::closedWithoutAnswerIsSentOnce_data()
{
    QTest::addColumn<bool>("createsSomething");
    QTest::addColumn<int>("requests");
    // A request that only reads may be resent by Qt's HTTP layer; one that
    // creates something never is.
    QTest::newRow("creates something") << true << 1;
    // Two is the first sending plus one resend after the peer has closed without a word.
    QTest::newRow("only reads") << false << 2;
}

void TestOnceRequest::closedWithoutAnswerIsSentOnce()
{
    QFETCH(bool, createsSomething);
    QFETCH(int, requests);
    // The script runs once the whole head is in, so the peer has the complete request when it
    // closes without a byte of answer.
    RawPeer peer([](QTcpSocket *socket) { socket->disconnectFromHost(); });
    ServerRequest request(access(peer.base()), nullptr);
    ServerCall call = creating();
    call.createsSomething = createsSomething;
    Outcome o;
    send(request, call, o);
    QTRY_COMPARE(o.handled(), 1);
    settle(300);
    QCOMPARE(o.faults, 1);
    QCOMPARE(o.answers, 0);
    QCOMPARE(peer.requestCount(), requests);
    // The reason is pinned only for the creating request. For the reading one it is enough that a
    // single fault comes out after the resend.
    if (createsSomething) {
        QCOMPARE(o.reason, RequestFault::NotAnswered);
        // The peer had the full request before it closed, so the caller has to reckon with it
        // having been carried out.
        QVERIFY(mayHaveGoneIn(o.reason));
    }
    QCOMPARE(request.pendingCount(), 0);
}

void TestOnceRequest::answers_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("close"); // the peer closes once it has written
    QTest::addColumn<QString>("answer"); // null: a fault
    QTest::addColumn<RequestFault>("reason");

    // 18 bytes long, which is the Content-Length the rows below declare for it.
    const QString body = R"({"ReturnNumber":1})";
    const RequestFault none{};
    QTest::newRow("content length")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 18\r\n\r\n"
                      R"({"ReturnNumber":1})")
        << false << body << none;
    // Only the 18 declared bytes count, and the 7 bytes of "garbage" behind them are left out. The
    // lower-case header name must be recognised as well.
    QTest::newRow("content length, more bytes after")
        << QByteArray("HTTP/1.1 200 OK\r\ncontent-length: 18\r\n\r\n" R"({"ReturnNumber":1}garbage)")
        << false << body << none;
    // Chunk sizes are hexadecimal: 7 bytes, then B for 11, make up the 18 of the body. The
    // extension after the semicolon and the trailer after the zero chunk are not part of it.
    QTest::newRow("chunked, with an extension and a trailer")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "7;name=x\r\n{\"Retur\r\nB\r\nnNumber\":1}\r\n0\r\nX-Trailer: 1\r\n\r\n")
        << false << body << none;
    // With neither a length nor chunks, the end of the connection is what ends the body, so the
    // peer has to close here.
    QTest::newRow("until the connection closes")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\n" R"({"ReturnNumber":1})") << true << body << none;
    QTest::newRow("bare line ends")
        << QByteArray("HTTP/1.1 200 OK\nContent-Length: 18\n\n" R"({"ReturnNumber":1})") << false << body << none;
    // The 100 answer is passed over, and the 200 behind it is the one that counts.
    QTest::newRow("an interim answer first")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 18\r\n\r\n"
                      R"({"ReturnNumber":1})")
        << false << body << none;
    QTest::newRow("empty body") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n") << false
                                << QString("") << none;
    QTest::newRow("server error") << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 2\r\n\r\n{}")
                                  << false << QString() << RequestFault::BadStatus;
    // The target would be on the same peer, so a followed redirect would also raise the request
    // count that answers() checks.
    QTest::newRow("redirect not followed")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n") << false
        << QString() << RequestFault::BadStatus;
    // Five of 100 declared bytes arrive before the close. A partial body must come out as a fault
    // and not as a short answer.
    QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"Ret") << true
                               << QString() << RequestFault::NotAnswered;
    // The size 12 is hexadecimal for 18 bytes, of which three arrive.
    QTest::newRow("chunks cut short") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n12\r\n{\"R")
                                      << true << QString() << RequestFault::NotAnswered;
    QTest::newRow("not HTTP") << QByteArray("<html>Welcome to the hotel network</html>") << true << QString()
                              << RequestFault::NotAnswered;
    // The peer leaves the connection open, so the fault has to come from reading the size itself;
    // waiting would end in TimedOut instead.
    QTest::newRow("bad chunk size") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n")
                                    << false << QString() << RequestFault::NotAnswered;
    // The two bytes sent would fit the first length, but lengths that contradict each other void
    // the whole answer.
    QTest::newRow("two lengths") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}")
                                 << false << QString() << RequestFault::NotAnswered;
    // The declared length alone is enough for the fault: one byte of body arrives and the
    // connection stays open.
    QTest::newRow("declared too large")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 999999999999\r\n\r\n{") << false << QString()
        << RequestFault::TooLarge;
    QTest::newRow("chunk too large")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFF\r\n{") << false << QString()
        << RequestFault::TooLarge;
    // 71,680 bytes of one header line that never ends. The head has a limit of its own, so it is
    // given up without waiting for a blank line.
    QTest::newRow("endless header")
        << QByteArray("HTTP/1.1 200 OK\r\nX-Pad: " + QByteArray(70 * 1024, 'x')) << false << QString()
        << RequestFault::TooLarge;
}

void TestOnceRequest::answers()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, close);
    QFETCH(QString, answer);
    QFETCH(RequestFault, reason);

    // Each row runs twice against a fresh peer, with the response in one write and then in
    // three-byte pieces. Where the bytes are cut must make no difference to the outcome.
    for (const bool inPieces : {false, true}) {
        RawPeer peer([&](QTcpSocket *socket) {
            if (inPieces) {
                writeInPieces(socket, response, close);
            } else {
                socket->write(response);
                if (close)
                    socket->disconnectFromHost();
            }
        });
        ServerRequest request(access(peer.base()), nullptr);
        Outcome o;
        send(request, creating(), o);
        // In pieces, the endless header can take up to some 23,900 timer turns, which the longer
        // limit leaves room for.
        QTRY_COMPARE_WITH_TIMEOUT(o.handled(), 1, 10000);
        settle();
        // Compared again after the pause, because the wait above ends at the first handler call
        // and would miss a second.
        QCOMPARE(o.handled(), 1);
        QCOMPARE(peer.requestCount(), 1);
        // An answer without any bytes is empty but not null, so the "empty body" row belongs to
        // the other branch.
        if (answer.isNull()) {
            QCOMPARE(o.faults, 1);
            QCOMPARE(o.reason, reason);
        } else {
            QCOMPARE(o.answers, 1);
            QCOMPARE(o.answer, answer);
        }
    }
}

void TestOnceRequest::largeAnswerUnderTheCap()
{
    // Several megabytes in many chunks come through whole.
    QByteArray body;
    QByteArray response = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 400; ++i) {
        // 400 chunks of 10,000 bytes (2710 in hexadecimal) make 4,000,000 bytes. Neighbouring
        // chunks differ in their letter, so a lost or swapped chunk shows in the comparison.
        const QByteArray chunk(10000, char('a' + i % 26));
        body += chunk;
        response += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    response += "0\r\n\r\n";
    RawPeer peer([&](QTcpSocket *socket) { socket->write(response); });
    ServerRequest request(access(peer.base()), nullptr);
    Outcome o;
    send(request, creating(), o);
    QTRY_COMPARE_WITH_TIMEOUT(o.handled(), 1, 10000);
    QCOMPARE(o.answers, 1);
    QCOMPARE(o.answer.size(), body.size());
    QVERIFY(o.answer == QString::fromLatin1(body));
}

void TestOnceRequest::answerOverTheCap()
{
    // No length given: the body runs on past the cap and is cut off there.
    RawPeer peer([](QTcpSocket *socket) {
        socket->write("HTTP/1.1 200 OK\r\n\r\n");
        // The close that follows would make this a complete answer if there were no cap, so only
        // the size can cause the fault.
        socket->write(QByteArray(ServerRequest::MaxAnswerBytes + 1024, 'x'));
        socket->disconnectFromHost();
    });
    ServerRequest request(access(peer.base()), nullptr);
    Outcome o;
    send(request, creating(), o);
    QTRY_COMPARE_WITH_TIMEOUT(o.handled(), 1, 20000);
    QCOMPARE(o.faults, 1);
    QCOMPARE(o.reason, RequestFault::TooLarge);
}

void TestOnceRequest::slowAnswerEndsAtTheTimeOut()
{
    // The peer reads the request and keeps the connection open, now and then
    // sending a byte of an answer that never completes.
    QTimer drip;
    // Becomes null when the socket is destroyed, so a late tick of the timer writes nothing. It is
    // declared before the peer, whose script refers to it.
    QPointer<QTcpSocket> client;
    RawPeer peer([&](QTcpSocket *socket) {
        client = socket;
        // One byte and then a space every 200 ms come nowhere near 1000 within the one-second
        // limit. A time-out that started afresh with each arriving byte would not run out here, so
        // the test shows that the limit covers the whole exchange.
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{");
        drip.start(200);
    });
    connect(&drip, &QTimer::timeout, this, [&] {
        if (client)
            client->write(" ");
    });
    ServerRequest request(access(peer.base()), nullptr);
    Outcome o;
    QElapsedTimer clock;
    clock.start();
    send(request, creating("/golf-handicap/includes/update_score.asp", 1), o);
    QTRY_COMPARE_WITH_TIMEOUT(o.handled(), 1, 10000);
    // The bound lies a little under the one-second limit to leave room for timer inaccuracy.
    QVERIFY(clock.elapsed() >= 900);
    QCOMPARE(o.faults, 1);
    QCOMPARE(o.reason, RequestFault::TimedOut);
    QVERIFY(mayHaveGoneIn(o.reason));
    drip.stop();
    settle();
    QCOMPARE(o.handled(), 1);
    QCOMPARE(peer.requestCount(), 1);
}

void TestOnceRequest::nothingListening()
{
    // Listening for a moment finds a port that was free. Once the probe is closed, a connection to
    // that port is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    ServerRequest request(access(base), nullptr);
    Outcome o;
    send(request, creating(), o);
    QCOMPARE(o.handled(), 0); // never before send() has returned
    QTRY_COMPARE(o.handled(), 1);
    QCOMPARE(o.reason, RequestFault::NoConnection);
    // Nothing was sent, so the caller may treat the request as not carried out.
    QVERIFY(!mayHaveGoneIn(o.reason));
}

void TestOnceRequest::httpsNeverSpeaksInTheClear()
{
    // A peer that is no TLS server: the handshake fails and not a byte of
    // the request (its password above all) is written.
    RawPeer peer(nullptr);
    ServerRequest request(access(peer.secureBase()), nullptr);
    Outcome o;
    send(request, creating(), o);
    // The peer has no script and stays silent, so the first bytes to arrive are the client's
    // opening of the handshake.
    QTRY_VERIFY(!peer.received().isEmpty() && !peer.received().first().isEmpty());
    // A TLS client speaks first; once it has, a peer that answers nonsense
    // ends the handshake.
    for (QTcpSocket *socket : peer.sockets()) {
        socket->write("HTTP/1.1 400 Bad Request\r\n\r\n");
        socket->disconnectFromHost();
    }
    QTRY_COMPARE_WITH_TIMEOUT(o.handled(), 1, 10000);
    QCOMPARE(o.faults, 1);
    // The TCP connection did open, but the request was never written, so the fault is NoConnection
    // and not NotAnswered.
    QCOMPARE(o.reason, RequestFault::NoConnection);
    for (const QByteArray &bytes : peer.received()) {
        QVERIFY(!bytes.contains("GET"));
        QVERIFY(!bytes.contains("password"));
    }
}

void TestOnceRequest::requestOnTheWire()
{
    RawPeer peer([](QTcpSocket *socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    });
    ServerRequest request(access(peer.base()), nullptr);
    ServerCall call = creating("/golf-handicap/includes/update_score.asp");
    // Each value holds characters with a meaning in a query. Unencoded, the ampersand would end
    // the score and start another item, and many servers would read the plus sign as a space.
    call.query = {{"authToken", "t+k/n="}, {"score", "Zoë & 85"}};
    // Puts an ampersand straight after the question mark, as the expected request line shows.
    call.leadingAmpersand = true;
    Outcome o;
    send(request, call, o);
    QTRY_COMPARE(o.answers, 1);
    const QByteArray port = QByteArray::number(QUrl(peer.base()).port());
    QCOMPARE(peer.received().size(), 1);
    // Compares the whole head byte for byte, so the order of the headers and the encoding (%20 for
    // a space, UTF-8 bytes for ë) are fixed too.
    QCOMPARE(peer.received().first(),
             "GET /golf-handicap/includes/update_score.asp?&authToken=t%2Bk%2Fn%3D&score=Zo%C3%AB%20%26%2085"
             " HTTP/1.1\r\nHost: 127.0.0.1:"
                 + port + "\r\nAccept: application/json, text/plain, */*\r\nConnection: close\r\n\r\n");

    // An IPv6 host is named in brackets; a path with nothing after it is "/".
    QVERIFY(OnceExchange::requestHead(QUrl("http://[::1]:8080")).startsWith("GET / HTTP/1.1\r\nHost: [::1]:8080\r\n"));
}

void TestOnceRequest::scriptedServerAnswers()
{
    // A real HTTP server reads the request as sent and its answer comes back.
    TestServer server;
    server.script("/authenticate/ajax/register.asp", TestServer::reply(R"({"ReturnNumber":1})"));
    ServerRequest request(access(server.base()), nullptr);
    Outcome o;
    send(request,
         Endpoints::registration("4217", "Zoë", "O'Neil", "F", "K1A 0B1", "CA", "zoe+golf@example.com", "p&w=1 #"),
         o);
    QTRY_COMPARE(o.handled(), 1);
    QCOMPARE(o.answer, QString(R"({"ReturnNumber":1})"));
    QCOMPARE(server.requests().size(), 1);
    const TestServer::Request got = server.requests().first();
    QCOMPARE(got.value("firstname"), QString("Zoë"));
    // QUrlQuery reads both a bare plus sign and %2B as a plus, so the encoding itself is checked
    // in requestOnTheWire().
    QCOMPARE(got.value("emailAddress"), QString("zoe+golf@example.com"));
    QCOMPARE(got.value("password"), QString("p&w=1 #"));
}

void TestOnceRequest::droppedWithItsRequestObject()
{
    RawPeer peer([](QTcpSocket *) {}); // reads, never answers
    // Declared outside the block so that it outlives the request object, and a late handler call
    // would still be counted.
    Outcome o;
    {
        ServerRequest request(access(peer.base()), nullptr);
        send(request, creating(), o);
        // Waits until the peer has the request, so that abortAll() meets an exchange under way and
        // not one still connecting.
        QTRY_COMPARE(peer.requestCount(), 1);
        QCOMPARE(request.pendingCount(), 1);
        request.abortAll();
        QCOMPARE(request.pendingCount(), 0);
        // The object stays usable after abortAll(). This second request is left pending to be
        // ended by the destructor.
        send(request, creating(), o);
        QTRY_COMPARE(peer.requestCount(), 2);
    } // the request object goes with the second one under way
    settle();
    // Neither way of dropping a request calls a handler, not even the fault handler.
    QCOMPARE(o.handled(), 0);
    QCOMPARE(peer.requestCount(), 2);
}

QTEST_GUILESS_MAIN(TestOnceRequest)
#include "tst_oncerequest.moc"
