/*
 * Hands out random sign-in tokens and finds the individual each one was opened for, keeping them
 * in memory only.
 */
#include "Sessions.h"

#include <QRandomGenerator>

QString Sessions::open(qint64 individualId)
{
    QString token;
    do {
        QRandomGenerator *random = QRandomGenerator::system();
        // Each 64-bit number is padded to 16 hex digits, so a token has 32 characters.
        token = QStringLiteral("%1%2")
                    .arg(random->generate64(), 16, 16, QLatin1Char('0'))
                    .arg(random->generate64(), 16, 16, QLatin1Char('0'))
                    .toUpper();
    } while (m_tokens.contains(token));
    m_tokens.insert(token, individualId);
    return token;
}

std::optional<qint64> Sessions::individual(const QString &token) const
{
    const auto it = m_tokens.constFind(token);
    if (it == m_tokens.constEnd())
        return std::nullopt;
    return *it;
}
