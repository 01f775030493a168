#include "DbFile.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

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

} // namespace DbFile
