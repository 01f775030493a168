#pragma once

#include <QString>

// Accounts keep a salted hash, never the password itself.
QString passwordHash(qint64 individualId, const QString &password);
