/*
 * Gets the texts by calling the resource string endpoint as a plain function, with no process or
 * socket between. all() turns its "Results" pairs into a hash, and load() passes them to the DAO,
 * so the database file must be set before load().
 */
#include "FrenchTexts.h"

#include "ResourceStrings.h"
#include "components/DAO.h"

#include <QJsonArray>

namespace FrenchTexts {

QHash<QString, QString> all()
{
    EndpointTable table;
    ResourceStrings::addTo(table);
    // The table holds just what addTo() put there, so first() is its endpoint.
    const QJsonObject answer = table.first()(Request(QUrl()));
    QHash<QString, QString> french;
    for (const QJsonValue &pair : answer.value(QStringLiteral("Results")).toArray())
        french.insert(pair[QStringLiteral("English")].toString(), pair[QStringLiteral("French")].toString());
    return french;
}

// All in one commit: the screenshot and accessibility runs load them for
// every screen.
void load()
{
    const QHash<QString, QString> french = all();
    QList<QPair<QString, QString>> pairs;
    for (auto it = french.cbegin(); it != french.cend(); ++it)
        pairs.append({it.key(), it.value()});
    DAO().setLanguageStrings(pairs);
}

} // namespace FrenchTexts
