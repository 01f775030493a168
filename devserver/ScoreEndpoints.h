#pragma once

#include "Request.h"

class Sessions;
class Store;

// Score lists, a score's hole-by-hole card, and posting a score.
class ScoreEndpoints
{
public:
    ScoreEndpoints(Store &store, const Sessions &sessions);
    void addTo(EndpointTable &table);

private:
    QJsonObject userScores(const Request &request);
    QJsonObject scoreHoles(const Request &request);
    QJsonObject updateScore(const Request &request);

    Store &m_store;
    const Sessions &m_sessions;
};
