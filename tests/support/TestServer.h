#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <memory>
#include <vector>

class QHttpServerResponder;
class QTcpSocket;

// A scripted association server for tests: a real HTTP peer on 127.0.0.1 with
// a port of its own. It records every request (path and raw query, still
// percent-encoded) in the order they arrive, and answers each path from its
// script: a body with any status, after a delay, or not at all. Paths that are
// not scripted get the default answer.
class TestServer : public QObject
{
    Q_OBJECT

public:
    struct Answer {
        enum Kind {
            Reply, // status and body, after delayMs
            Hold,  // never answer: the connection stays open until the client gives up
            Drop,  // close the connection without a word, after delayMs
            Drip,  // status and body written raw, the body one byte every delayMs (see DripBodyBytes)
        };
        Kind kind = Reply;
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        QByteArray location{}; // a redirect's target
    };
    static Answer reply(const QByteArray &body, int status = 200, int delayMs = 0)
    {
        return Answer{Answer::Reply, status, body, delayMs};
    }
    static Answer redirect(const QByteArray &location, int status = 302)
    {
        return Answer{Answer::Reply, status, {}, 0, location};
    }
    static Answer hold() { return Answer{Answer::Hold, 0, {}, 0}; }
    static Answer drop(int delayMs = 0) { return Answer{Answer::Drop, 0, {}, delayMs}; }
    // How much of a dripping answer's body comes one byte at a time.
    static constexpr qsizetype DripBodyBytes = 32;
    static Answer drip(const QByteArray &body, int msPerByte = 1)
    {
        return Answer{Answer::Drip, 200, body, msPerByte};
    }

    struct Request {
        QString path;
        QString rawQuery; // exactly as it came, percent-encoding and all
        // A value as the server reads it: fully decoded.
        QString value(const QString &key) const
        {
            return QUrlQuery(rawQuery).queryItemValue(key, QUrl::FullyDecoded);
        }
        bool hasKey(const QString &key) const { return QUrlQuery(rawQuery).hasQueryItem(key); }
    };

    explicit TestServer(QObject *parent = nullptr);
    ~TestServer() override;

    bool isListening() const { return m_port != 0; }
    // "http://127.0.0.1:PORT": what the app takes as its ServerBase.
    QString base() const;

    // Every request to path gets this answer from now on.
    void script(const QString &path, const Answer &answer);
    // The answer for paths without a script; at first an empty JSON object.
    void setDefaultAnswer(const Answer &answer) { m_default = answer; }

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsTo(const QString &path) const;
    void clearRequests() { m_requests.clear(); }
    // Waits (processing events) until at least count requests have arrived.
    bool waitForRequests(qsizetype count, int timeoutMs = 5000);

signals:
    void requestArrived(const TestServer::Request &request);

private:
    class Peer;
    void handle(const Request &request, QHttpServerResponder &&responder);
    void drip(QTcpSocket *socket, const Answer &answer);

    std::unique_ptr<Peer> m_peer;
    quint16 m_port = 0;
    QHash<QString, Answer> m_script;
    Answer m_default = reply("{}");
    QList<Request> m_requests;
    std::vector<std::unique_ptr<QHttpServerResponder>> m_held;
};

// A network access manager that notes what each request was sent with (the
// address and the transfer time-out) and then sends it as usual. Tests read the
// time-out here rather than waiting for it to run out.
class RecordingNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

    struct Sent {
        QUrl url;
        int transferTimeoutMs = 0;
    };
    const QList<Sent> &sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override
    {
        m_sent.append(Sent{request.url(), request.transferTimeout()});
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    }

private:
    QList<Sent> m_sent;
};
