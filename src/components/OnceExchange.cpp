/*
 * Drives one GET over a raw socket and parses the reply by hand as a state machine. The
 * constructor arms the deadline and queues connectToServer; socket signals then lead to
 * writeRequest, readMore and connectionLost, the last two adding bytes to m_buffer for parse.
 * m_stage tells parse what the next bytes mean, so it can stop anywhere and resume when more
 * arrive. Unless the object is destroyed first, the exchange finishes in answer or fail, which
 * both call end before running a handler.
 */
#include "components/OnceExchange.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace {

// Status line and headers together stay well under this; more is no answer
// of our server.
constexpr qint64 kMaxHeadBytes = 64 * 1024;

} // namespace

OnceExchange::OnceExchange(const QUrl &url, int timeoutMs, qint64 maxBytes, AnswerHandler onAnswer,
                           FaultHandler onFault, QObject *parent)
    : QObject(parent), m_url(url), m_maxBytes(maxBytes), m_onAnswer(std::move(onAnswer)),
      m_onFault(std::move(onFault))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        // Before the request went out nothing can have reached the server.
        fail(m_written ? RequestFault::TimedOut : RequestFault::NoConnection);
    });
    m_deadline.start(timeoutMs);
    // The connection starts from the event loop, so that no handler runs
    // before the sender has returned.
    QTimer::singleShot(0, this, &OnceExchange::connectToServer);
}

void OnceExchange::connectToServer()
{
    // The deadline may have ended the exchange before this queued call ran; no socket may be
    // opened then.
    if (m_stage != Stage::Connecting)
        return;
    const QUrl &url = m_url;
    const bool secure = url.scheme() == QLatin1String("https");
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    if (secure) {
        auto *socket = new QSslSocket(this);
        m_socket = socket;
        connect(socket, &QSslSocket::encrypted, this, &OnceExchange::writeRequest);
        connect(socket, &QAbstractSocket::readyRead, this, &OnceExchange::readMore);
        // One loss can raise both signals. The first call of connectionLost always ends the
        // exchange, and end cuts the connections, so the second does nothing.
        connect(socket, &QAbstractSocket::errorOccurred, this, &OnceExchange::connectionLost);
        connect(socket, &QAbstractSocket::disconnected, this, &OnceExchange::connectionLost);
        // The peer's certificate is checked against the system's trust and
        // the host name; a failed check ends the exchange before a byte of
        // the request is written.
        socket->connectToHostEncrypted(url.host(), port);
    } else {
        auto *socket = new QTcpSocket(this);
        m_socket = socket;
        connect(socket, &QAbstractSocket::connected, this, &OnceExchange::writeRequest);
        connect(socket, &QAbstractSocket::readyRead, this, &OnceExchange::readMore);
        connect(socket, &QAbstractSocket::errorOccurred, this, &OnceExchange::connectionLost);
        connect(socket, &QAbstractSocket::disconnected, this, &OnceExchange::connectionLost);
        socket->connectToHost(url.host(), port);
    }
}

OnceExchange::~OnceExchange()
{
    m_onAnswer = nullptr;
    m_onFault = nullptr;
    // Silences and aborts the socket while the members still exist, so none of its signals reaches
    // a half-destroyed exchange when QObject deletes its children.
    end();
}

QByteArray OnceExchange::requestHead(const QUrl &url)
{
    // Leaves the encoded path and query. An address without a path can give "?a=1", which the next
    // step turns into "/?a=1".
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    // QUrl gives an IPv6 host without brackets, but the Host header needs them: "::1" with port
    // 8080 becomes "[::1]:8080".
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    // Asking the server to close lets a body with neither length nor chunks be complete when the
    // connection ends.
    return "GET " + target + " HTTP/1.1\r\n"
           "Host: " + host + "\r\n"
           "Accept: application/json, text/plain, */*\r\n"
           "Connection: close\r\n"
           "\r\n";
}

void OnceExchange::writeRequest()
{
    if (m_stage != Stage::Connecting || m_written)
        return;
    // From here on the server may have got the request, so a time-out reports TimedOut and a loss
    // NotAnswered instead of NoConnection.
    m_written = true;
    m_stage = Stage::StatusLine;
    m_socket->write(requestHead(m_url));
}

void OnceExchange::readMore()
{
    if (m_stage == Stage::Done || !m_socket)
        return;
    m_buffer += m_socket->readAll();
    parse();
}

void OnceExchange::connectionLost()
{
    if (m_stage == Stage::Done || !m_socket)
        return;
    // What the peer sent before it went is still to be read.
    m_buffer += m_socket->readAll();
    // False means the last bytes already finished the exchange, so there is nothing left to
    // report.
    if (!parse())
        return;
    // A body cut short, say 60 bytes of a declared 100, or chunks without their end, falls through
    // to the fault.
    if (m_stage == Stage::Body && m_contentLength < 0 && !m_chunked) {
        answer(); // a body without a length ends with the connection
        return;
    }
    fail(m_written ? RequestFault::NotAnswered : RequestFault::NoConnection);
}

// Takes one line off the front of m_buffer, without its line ending. An incomplete line stays
// there for the next bytes. m_headBytes is never reset, so chunk-size lines and trailers count
// against the same limit as the headers.
bool OnceExchange::readLine(QByteArray &line)
{
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0) {
        if (m_headBytes + m_buffer.size() > kMaxHeadBytes)
            fail(RequestFault::TooLarge);
        return false;
    }
    line = m_buffer.left(end);
    m_buffer.remove(0, end + 1);
    m_headBytes += end + 1;
    if (m_headBytes > kMaxHeadBytes) {
        fail(RequestFault::TooLarge);
        return false;
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

// False makes the whole answer malformed: no name before a colon, or an unusable length. A
// repeated length must agree: 10 and 10 pass, 10 and 20 do not. Other headers are ignored.
bool OnceExchange::header(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "transfer-encoding") {
        if (value.toLower().contains("chunked"))
            m_chunked = true;
    } else if (name == "content-length") {
        bool ok = false;
        const qint64 length = value.toLongLong(&ok);
        if (!ok || length < 0 || (m_contentLength >= 0 && m_contentLength != length))
            return false;
        m_contentLength = length;
    }
    return true;
}

bool OnceExchange::parse()
{
    QByteArray line;
    // A break leaves only the switch, so the loop goes on with the next stage on what is left: one
    // read may hold head and body together.
    for (;;) {
        switch (m_stage) {
        // connectionLost also gets here when no connection came about; true leaves the fault to
        // it.
        case Stage::Connecting:
        case Stage::Done:
            return m_stage != Stage::Done;
        case Stage::StatusLine: {
            if (!readLine(line))
                return m_stage != Stage::Done;
            bool ok = false;
            // In "HTTP/1.1 200 OK" the code is the three characters from offset 9, hence the
            // minimum size of 12.
            const int status = line.mid(9, 3).toInt(&ok);
            if (!line.startsWith("HTTP/1.") || line.size() < 12 || !ok) {
                fail(RequestFault::NotAnswered);
                return false;
            }
            m_status = status;
            // Framing read from an interim answer must not carry over to the real one.
            m_chunked = false;
            m_contentLength = -1;
            m_stage = Stage::Headers;
            break;
        }
        case Stage::Headers: {
            if (!readLine(line))
                return m_stage != Stage::Done;
            if (!line.isEmpty()) {
                if (!header(line)) {
                    fail(RequestFault::NotAnswered);
                    return false;
                }
                break;
            }
            if (m_status < 200) {
                m_stage = Stage::StatusLine; // an interim answer; the real one follows
                break;
            }
            if (m_status >= 300) {
                // No redirect is followed: the server is asked once.
                fail(RequestFault::BadStatus);
                return false;
            }
            // These statuses have no body, so waiting for one would only run into the deadline or
            // the close.
            if (m_status == 204 || m_status == 205) {
                answer();
                return false;
            }
            // Chunked framing takes precedence over a declared length.
            if (m_chunked) {
                m_stage = Stage::ChunkSize;
            } else if (m_contentLength > m_maxBytes) {
                fail(RequestFault::TooLarge);
                return false;
            } else if (m_contentLength == 0) {
                // Must end here: the Body stage waits for at least one byte before comparing
                // sizes.
                answer();
                return false;
            } else {
                m_stage = Stage::Body;
            }
            break;
        }
        case Stage::Body: {
            if (m_buffer.isEmpty())
                return true;
            // With 100 declared, 90 held and 30 arrived, only 10 are taken.
            const qint64 wanted = m_contentLength < 0 ? m_buffer.size()
                                                      : qMin<qint64>(m_buffer.size(), m_contentLength - m_body.size());
            m_body += m_buffer.left(wanted);
            m_buffer.remove(0, wanted);
            // Matters for a body without a length; a declared one was checked with the headers.
            if (m_body.size() > m_maxBytes) {
                fail(RequestFault::TooLarge);
                return false;
            }
            if (m_contentLength >= 0 && m_body.size() == m_contentLength) {
                answer();
                return false;
            }
            break;
        }
        case Stage::ChunkSize: {
            if (!readLine(line))
                return m_stage != Stage::Done;
            // "1A;x=y" is a chunk of 26 bytes; what follows the semicolon is ignored.
            const qsizetype extension = line.indexOf(';');
            bool ok = false;
            const QByteArray digits = (extension < 0 ? line : line.left(extension)).trimmed();
            const qint64 size = digits.toLongLong(&ok, 16);
            // Fifteen hex digits keep the size below 2^60, far from overflowing when the body size
            // is added.
            if (!ok || size < 0 || digits.size() > 15) {
                fail(RequestFault::NotAnswered);
                return false;
            }
            if (m_body.size() + size > m_maxBytes) {
                fail(RequestFault::TooLarge);
                return false;
            }
            m_chunkLeft = size;
            // Size 0 marks the last chunk.
            m_stage = size == 0 ? Stage::Trailers : Stage::ChunkData;
            break;
        }
        case Stage::ChunkData: {
            if (m_buffer.isEmpty())
                return true;
            // A chunk may arrive in pieces; m_chunkLeft carries the rest over to the next read.
            const qint64 taken = qMin<qint64>(m_buffer.size(), m_chunkLeft);
            m_body += m_buffer.left(taken);
            m_buffer.remove(0, taken);
            m_chunkLeft -= taken;
            if (m_chunkLeft == 0)
                m_stage = Stage::ChunkEnd;
            break;
        }
        case Stage::ChunkEnd: {
            if (!readLine(line))
                return m_stage != Stage::Done;
            // Only a line break may follow a chunk's data; more means sizes and data are out of
            // step.
            if (!line.isEmpty()) {
                fail(RequestFault::NotAnswered);
                return false;
            }
            m_stage = Stage::ChunkSize;
            break;
        }
        case Stage::Trailers: {
            if (!readLine(line))
                return m_stage != Stage::Done;
            // Trailer lines are dropped, but the empty line closing them is required before the
            // body is delivered.
            if (line.isEmpty()) {
                answer();
                return false;
            }
            break;
        }
        }
    }
}

void OnceExchange::fail(RequestFault fault)
{
    if (m_stage == Stage::Done)
        return;
    // The local copy keeps the handler alive even if it deletes this object while running.
    const FaultHandler onFault = std::exchange(m_onFault, nullptr);
    m_onAnswer = nullptr;
    end();
    if (onFault)
        onFault(fault); // may delete this object: nothing of it is touched after
}

void OnceExchange::answer()
{
    if (m_stage == Stage::Done)
        return;
    const AnswerHandler onAnswer = std::exchange(m_onAnswer, nullptr);
    m_onFault = nullptr;
    // Moved out for the same reason: the handler gets a body that does not depend on this object.
    const QByteArray body = std::exchange(m_body, {});
    end();
    if (onAnswer)
        onAnswer(body);
}

void OnceExchange::end()
{
    m_stage = Stage::Done;
    m_deadline.stop();
    m_buffer.clear();
    if (QTcpSocket *socket = m_socket.data()) {
        // Disconnected first because abort can emit disconnected at once, which would call
        // connectionLost. Deletion is deferred since this may run inside one of the socket's own
        // signals.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        m_socket = nullptr;
    }
}
