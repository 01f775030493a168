#pragma once

#include <QHash>
#include <QString>
#include <optional>

// Sign-in tokens. Every token handed out stays valid while the server runs,
// so a member signed in on two screens can post from either.
class Sessions
{
public:
    QString open(qint64 individualId);
    std::optional<qint64> individual(const QString &token) const;

private:
    QHash<QString, qint64> m_tokens;
};
