#include "FrenchTexts.h"

#include "ResourceStrings.h"
#include "components/DAO.h"

#include <QJsonArray>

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

void load()
{
    DAO dao;
    const QHash<QString, QString> french = all();
    for (auto it = french.cbegin(); it != french.cend(); ++it)
        dao.setLanguageString(it.key(), it.value());
}

} // namespace FrenchTexts
