/*
 * Runs the server program as a child process and talks to it through its output pipes and over
 * HTTP. start() takes the base address from standard output, and get() puts it before every path,
 * so start() has to succeed first. Standard error gathers in m_log, from which the requests are
 * counted; list(), fault() and resetFaults() all go through get().
 */
#include "DevServer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

DevServer::~DevServer()
{
    // The process is stopped while m_log still exists: the standard error handler appends to it,
    // and as a member declared later it is destroyed before m_process.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool DevServer::start(const QStringList &options)
{
    m_process.setProgram(QStringLiteral(FAIRLINK_DEVSERVER_PROGRAM));
    m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + options);
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_log += QString::fromUtf8(m_process.readAllStandardError()); });
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return false;
    // The first line on standard output is the address it listens on.
    while (!m_process.canReadLine()) {
        // The 20 seconds hold for each wait, not for the whole start: output without a line end
        // leads to another wait.
        if (!m_process.waitForReadyRead(20000))
            return false;
    }
    m_base = QString::fromUtf8(m_process.readLine()).trimmed();
    return m_base.startsWith(QLatin1String("http://127.0.0.1:"));
}

int DevServer::requestsTo(const QString &path)
{
    // m_log grows only when the process's signals are delivered, so pending events run before the
    // count.
    QCoreApplication::processEvents();
    int count = 0;
    // The space ends the path: asking for "/a" counts "/a 200" but not "/ab 200".
    for (const QString &line : m_log.split(QLatin1Char('\n')))
        count += line.startsWith(path + QLatin1Char(' ')) ? 1 : 0;
    return count;
}

int DevServer::requestCount()
{
    QCoreApplication::processEvents();
    return int(m_log.count(QLatin1Char('\n')));
}

QJsonObject DevServer::get(const QString &path, const Query &query)
{
    QUrl url(m_base + path);
    QUrlQuery q;
    q.setQueryItems(query);
    url.setQuery(q);
    QNetworkReply *reply = m_network.get(QNetworkRequest(url));
    // The wait runs the event loop, which the reply needs to make progress. A timeout only warns;
    // an empty or cut-off body then fails to parse and gives an empty object.
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
        qWarning("no answer from %s", qPrintable(path));
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return answer;
}

QJsonArray DevServer::list(const QString &path, const Query &query, const QString &member)
{
    return get(path, query).value(member).toArray();
}

void DevServer::fault(const QString &path, const QString &mode, int ms)
{
    Query query{{QStringLiteral("path"), path}, {QStringLiteral("mode"), mode}};
    if (ms > 0)
        query.append({QStringLiteral("ms"), QString::number(ms)});
    get(QStringLiteral("/__devserver/fault"), query);
}

void DevServer::resetFaults()
{
    get(QStringLiteral("/__devserver/reset"));
}
