#pragma once

#include "Values.h"

#include <QJsonObject>
#include <QMap>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

// The query of one request. Values are read fully decoded: the app
// percent-encodes every value, "+" included, so a "+" is a plus sign here,
// never a space.
class Request
{
public:
    explicit Request(const QUrl &url) : m_query(url) {}

    QString text(const QString &key) const
    {
        return m_query.queryItemValue(key, QUrl::FullyDecoded);
    }
    bool has(const QString &key) const { return m_query.hasQueryItem(key); }
    // An id: the whole number at the start of the value ("2104001 Smith" is 2104001).
    std::optional<qint64> id(const QString &key) const { return Values::leadingNumber(text(key)); }
    QStringList keys() const
    {
        QStringList keys;
        for (const auto &[key, value] : m_query.queryItems(QUrl::FullyDecoded))
            keys.append(key);
        return keys;
    }
    // Every key and value in the order sent, fully decoded.
    QList<QPair<QString, QString>> items() const { return m_query.queryItems(QUrl::FullyDecoded); }

private:
    QUrlQuery m_query;
};

// Every endpoint answers a JSON object.
using Handler = std::function<QJsonObject(const Request &)>;
using EndpointTable = QMap<QString, Handler>;

// An action answer that refuses: a code other than 1 and the message the app shows.
inline QJsonObject refusal(int returnNumber, const QString &description)
{
    return {{QStringLiteral("ReturnNumber"), returnNumber},
            {QStringLiteral("ReturnDescription"), description}};
}
