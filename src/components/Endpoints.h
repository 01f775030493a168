#pragma once

#include "components/ServerRequest.h"

#include <QString>

// Every request the app sends to the association server, declared once: its
// path, its time-out, whether it creates something on the server (such a
// request must go out exactly once), and its query with the keys in the
// server's order. Fixed values are written here; the caller gives the rest.
struct ServerCall {
    QString path;
    Query query;
    int timeoutSeconds = 15;
    bool createsSomething = false;
    bool leadingAmpersand = false; // the query begins "?&"
};

namespace Endpoints {

// Seconds a request may take when nothing more particular is said.
constexpr int DefaultTimeoutSeconds = 15;

// The translations.
ServerCall resourceStrings();

// Sign-in and the member's own record.
ServerCall signIn(const QString &clientFlag, const QString &emailAddress, const QString &password,
                  const QString &clubManagementGroupID);
ServerCall userDetail(const QString &userID);
ServerCall registration(const QString &clientFlag, const QString &firstname, const QString &lastname,
                        const QString &gender, const QString &zip, const QString &country,
                        const QString &emailAddress, const QString &password);

// Course search, in its four forms. The member's courses as the session's
// home-course refresh asks for them may take very long to come.
ServerCall memberCourses(const QString &userID, int timeoutSeconds = DefaultTimeoutSeconds);
ServerCall coursesByKeyword(const QString &keywords, const QString &clubManagementGroupID);
ServerCall coursesByName(const QString &name, const QString &clubManagementGroupID);
// Coordinates as plain decimals (no exponent).
ServerCall coursesNear(double latitude, double longitude);
ServerCall courseDetail(const QString &facilityID);

// Posting a round.
ServerCall courseTees(const QString &courseID, const QString &genderTypeID);
ServerCall courseScorecard(const QString &scorecardID);
// The fixed flag=1&isMobile=1, then the keys the posting form gives (they
// depend on the form and the holes played); the path, time-out and
// exactly-once rule.
ServerCall scorePost(const Query &query);

// A member's scores: one score, or a list (recent, or a revision's).
ServerCall oneScore(const QString &userID, const QString &scoreID);
ServerCall scoreList(const QString &userID, const QString &isRevision, const QString &handicapID);
ServerCall scoreHoles(const QString &scoreID);

// Golfers.
ServerCall golfersByNumber(const QString &userID, const QString &region);
ServerCall golfersByName(const QString &clubManagementGroupID, const QString &keywords,
                         const QString &region);
ServerCall golferRevisions(const QString &userID);

// A number as the server reads it: digits and a point, never an exponent.
QString plainDecimal(double value);

} // namespace Endpoints
