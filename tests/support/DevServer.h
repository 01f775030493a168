#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

// The development server as the end-to-end tests start it: a process of its
// own on a free port of 127.0.0.1, stopped with the object. Its request log
// (one line per request on standard error: the path, then the outcome) is
// kept, so a test counts what reached it; a few GETs of our own read what the
// server holds and set its faults.
class DevServer
{
public:
    using Query = QList<QPair<QString, QString>>;

    DevServer() = default;
    ~DevServer();
    DevServer(const DevServer &) = delete;
    DevServer &operator=(const DevServer &) = delete;

    // Starts it with these options besides the port; false when it does not
    // come up and say where it listens.
    bool start(const QStringList &options = {});
    // "http://127.0.0.1:PORT": what the app takes as its ServerBase.
    QString base() const { return m_base; }

    // How many requests to path it has answered so far, whatever the outcome.
    int requestsTo(const QString &path);
    int requestCount();

    // The answer to a GET of our own, as a JSON object (empty when it is none).
    QJsonObject get(const QString &path, const Query &query = {});
    QJsonArray list(const QString &path, const Query &query, const QString &member);

    // From now on path answers as mode says ("drop", "delay", ...), after ms.
    void fault(const QString &path, const QString &mode, int ms = 0);
    void resetFaults();

private:
    QProcess m_process;
    QString m_base;
    QString m_log;
    QNetworkAccessManager m_network;
};
