#pragma once

#include "Records.h"
#include "Request.h"

class Store;

// A golfer's card (any golfer, the member included), the golfer search and
// the handicap revisions.
class GolferEndpoints
{
public:
    // A search answers at most mostResults rows.
    GolferEndpoints(Store &store, int mostResults);
    void addTo(EndpointTable &table);

private:
    QJsonObject userDetail(const Request &request);
    QJsonObject userSearch(const Request &request);
    QJsonObject revisions(const Request &request);

    QJsonObject searchRow(const Golfer &golfer);

    Store &m_store;
    int m_mostResults;
};
