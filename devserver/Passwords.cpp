/*
 * Hashes a password with SHA-256 together with its account id, so equal passwords on two accounts
 * give different hex strings.
 */
#include "Passwords.h"

#include <QCryptographicHash>

QString passwordHash(qint64 individualId, const QString &password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The prefix, id, separator and UTF-8 password must keep this order, or stored hashes stop
    // matching.
    hash.addData(QByteArrayLiteral("fairlink-devserver:"));
    hash.addData(QByteArray::number(individualId));
    hash.addData(QByteArrayLiteral(":"));
    hash.addData(password.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}
