#include "FrenchTexts.h"

#include "ResourceStrings.h"
#include "components/DAO.h"

#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace FrenchTexts {

QHash<QString, QString> all()
{
    EndpointTable table;
    ResourceStrings::addTo(table);
    const QJsonObject answer = table.first()(Request(QUrl()));
    QHash<QString, QString> french;
    for (const QJsonValue &pair : answer.value(QStringLiteral("Results")).toArray())
        french.insert(pair[QStringLiteral("English")].toString(), pair[QStringLiteral("French")].toString());
    return french;
}

// Stored as setLanguageString stores them, in one transaction: pair by pair,
// each opening and syncing the file, they take seconds, and the screenshot
// and accessibility runs load them for every screen.
void load()
{
    const QHash<QString, QString> french = all();
    const QString connection = QStringLiteral("test-french-texts");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(DAO::databaseFile());
        if (db.open() && db.transaction()) {
            QSqlQuery update(db);
            QSqlQuery insert(db);
            update.prepare(QStringLiteral("UPDATE Language SET fr = ? WHERE en = ?"));
            insert.prepare(QStringLiteral("INSERT INTO Language (en, fr) VALUES (?, ?)"));
            for (auto it = french.cbegin(); it != french.cend(); ++it) {
                update.addBindValue(it.value());
                update.addBindValue(it.key());
                if (update.exec() && update.numRowsAffected() > 0)
                    continue;
                insert.addBindValue(it.key());
                insert.addBindValue(it.value());
                insert.exec();
            }
            db.commit();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace FrenchTexts
