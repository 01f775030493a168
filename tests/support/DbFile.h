#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The database file read and written directly, apart from the DAO a test is
// checking. Values are bound, as in the app.
namespace DbFile {

// Every row of the statement's answer; none when it fails.
QList<QVariantList> rows(const QString &file, const QString &sql, const QVariantList &values = {});
// Runs one statement; false when it fails.
bool exec(const QString &file, const QString &sql, const QVariantList &values = {});
// The file's change counter: the engine adds one at every transaction that
// reaches the disk. 0 when the file cannot be read.
quint32 changeCounter(const QString &file);

}
