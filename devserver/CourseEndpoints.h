#pragma once

#include "Records.h"
#include "Request.h"

class Store;

// Course search in its four forms, the facility with its courses, the tees
// and the scorecards.
class CourseEndpoints
{
public:
    // A search answers at most mostResults rows.
    CourseEndpoints(Store &store, int mostResults);
    void addTo(EndpointTable &table);

private:
    QJsonObject courseSearch(const Request &request);
    QJsonObject courseDetail(const Request &request);
    QJsonObject tees(const Request &request);
    QJsonObject scorecard(const Request &request);

    QJsonArray favorites(const Request &request);
    QJsonArray aroundPosition(const Request &request);
    QJsonArray matching(const QString &terms, bool courseNameOnly);

    Store &m_store;
    int m_mostResults;
};
