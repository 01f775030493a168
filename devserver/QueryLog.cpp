/*
 * Appends each request to a file as one line of JSON, with the values of secret keys replaced.
 * open must succeed first; until then write does nothing, so a server without a log can call it
 * all the same.
 */
#include "QueryLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Ignores case, so "AUTHTOKEN" is masked as well. A new secret parameter must be added here, or
// its value is logged in full.
bool isSecret(const QString &key)
{
    return key.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("authToken"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("token"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool QueryLog::open(const QString &fileName, QString *error)
{
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = m_file.errorString();
        return false;
    }
    return true;
}

void QueryLog::write(const QString &path, const Request &request)
{
    if (!m_file.isOpen())
        return;
    // An array of pairs, because a JSON object would lose the order sent and merge repeated keys.
    QJsonArray query;
    for (const auto &[key, value] : request.items()) {
        query.append(QJsonObject{{QStringLiteral("Key"), key},
                                 {QStringLiteral("Value"),
                                  isSecret(key) ? QString::fromLatin1(Masked) : value}});
    }
    const QJsonObject line{{QStringLiteral("Path"), path}, {QStringLiteral("Query"), query}};
    // Compact JSON holds no line breaks, so one request stays one line. The flush lets a reader
    // outside the process see it at once.
    m_file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    m_file.flush();
}
