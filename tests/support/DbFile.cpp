/*
 * Each statement gets its own short-lived SQLite connection under a fixed name: withQuery() opens
 * it, binds the values, runs the statement and passes the query to a callback before closing.
 * rows() collects the result in that callback and exec() passes an empty one. changeCounter() uses
 * no SQL and reads the bytes of the file itself.
 */
#include "DbFile.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

namespace {

const QString kConnection = QStringLiteral("test-db-file");

template <typename Work>
bool withQuery(const QString &file, const QString &sql, const QVariantList &values, Work work)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.prepare(sql);
            for (const QVariant &v : values)
                q.addBindValue(v);
            ok = ok && q.exec();
            if (ok)
                work(q);
        }
        db.close();
    }
    // db and q died with the inner block. removeDatabase() must come after that, since Qt warns
    // that the connection is still in use while a handle to it exists.
    QSqlDatabase::removeDatabase(kConnection);
    return ok;
}

} // namespace

namespace DbFile {

QList<QVariantList> rows(const QString &file, const QString &sql, const QVariantList &values)
{
    QList<QVariantList> out;
    withQuery(file, sql, values, [&](QSqlQuery &q) {
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            out << row;
        }
    });
    return out;
}

bool exec(const QString &file, const QString &sql, const QVariantList &values)
{
    return withQuery(file, sql, values, [](QSqlQuery &) {});
}

quint32 changeCounter(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The counter is the big-endian number in bytes 24 to 27, so 28 bytes are the least that hold
    // it; an empty or shorter file gives 0.
    const QByteArray header = f.read(28);
    return header.size() < 28 ? 0 : qFromBigEndian<quint32>(header.constData() + 24);
}

} // namespace DbFile
