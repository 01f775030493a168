#pragma once

#include <QHash>
#include <QString>

// The French texts of the app as the development server hands them out, for
// tests that show the screens in French without a server.
namespace FrenchTexts {

// Every French text by its English one.
QHash<QString, QString> all();
// Stores them all in the app's translation table.
void load();

}
