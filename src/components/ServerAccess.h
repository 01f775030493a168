#pragma once

#include <QString>

class QNetworkAccessManager;

// What every request needs to reach the association server: the app's one
// network access manager and the build's server settings.
struct ServerAccess {
    QNetworkAccessManager *network = nullptr;
    QString serverBase; // scheme and host, no trailing slash
    QString clientFlag; // the four-digit flag of the sign-in and registration calls
};
