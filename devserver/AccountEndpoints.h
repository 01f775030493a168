/*
 * Keeps references to the store and the sessions, which must therefore outlive this object and the
 * handlers it registers.
 */
#pragma once

#include "Request.h"

class Sessions;
class Store;

// Sign-in and registration.
class AccountEndpoints
{
public:
    AccountEndpoints(Store &store, Sessions &sessions, const QString &clientFlag);
    void addTo(EndpointTable &table);

private:
    QJsonObject login(const Request &request);
    QJsonObject registerAccount(const Request &request);

    Store &m_store;
    Sessions &m_sessions;
    QString m_clientFlag;
};
