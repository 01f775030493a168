#pragma once

#include "FaultControl.h"
#include "QueryLog.h"
#include "Request.h"

#include <QHttpServer>

// The HTTP side: every endpoint under its path, the faults put in front of
// them, and the control endpoints under /__devserver/.
class DevServer
{
public:
    // queryLog, when given, gets every request to an endpoint.
    DevServer(const EndpointTable &endpoints, FaultControl &faults, bool logRequests,
              QueryLog *queryLog = nullptr);

    // Listens on 127.0.0.1 only; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 listen(quint16 port);

private:
    void serveEndpoint(const QString &path, const QHttpServerRequest &request,
                       QHttpServerResponder &&responder);
    void act(const QString &path, FaultControl::Mode mode, const Request &request,
             QHttpServerResponder &responder);
    void answer(const QString &path, const Request &request, QHttpServerResponder &responder);
    struct ControlAnswer
    {
        QJsonObject body;
        QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    };
    using ControlHandler = ControlAnswer (DevServer::*)(const Request &);

    void serveControl(const QString &path, ControlHandler handler,
                      const QHttpServerRequest &request, QHttpServerResponder &&responder);
    ControlAnswer setFault(const Request &request);
    ControlAnswer resetFaults(const Request &request);
    ControlAnswer echo(const Request &request);
    void log(const QString &path, const QByteArray &outcome) const;

    QHttpServer m_server;
    EndpointTable m_endpoints;
    FaultControl &m_faults;
    bool m_logRequests;
    QueryLog *m_queryLog;
};
