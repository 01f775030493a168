/*
 * Describes the server requests as plain values: a path, its query items and, where the default
 * does not suit, a time limit in seconds. Nothing is sent from here; each function only assembles
 * a ServerCall for its caller to use. Searches of the same kind share one path and differ just in
 * the items they carry, so the item names decide what is being asked. Coordinates go through
 * plainDecimal first, so that they are written as ordinary decimals.
 */
#include "components/Endpoints.h"

namespace {

// Built during static initialisation, like the shared paths below, so these functions must not be
// called from another file's static initialisers.
const QString kOne = QStringLiteral("1");

// The key is read as Latin-1, and the value is passed on unchanged: no escaping or trimming
// happens here, and an empty value still produces an item.
QueryItem item(const char *key, const QString &value)
{
    return QueryItem{QLatin1String(key), value};
}

} // namespace

namespace Endpoints {

// Takes no query items; the empty braces hold their place so that the 8-second limit lands in the
// right field.
ServerCall resourceStrings()
{
    return {QStringLiteral("/golfers/includes/fetch_resourcestrings.asp"), {}, 8};
}

// The caller chooses the "flag" value here and in registration, whereas scorePost fixes it at "1".
ServerCall signIn(const QString &clientFlag, const QString &emailAddress, const QString &password,
                  const QString &clubManagementGroupID)
{
    return {QStringLiteral("/authenticate/ajax/login.asp"),
            {item("flag", clientFlag), item("isMobile", kOne), item("emailAddress", emailAddress),
             item("password", password), item("clubManagementGroupID", clubManagementGroupID)},
            8};
}

ServerCall userDetail(const QString &userID)
{
    return {QStringLiteral("/golfers/includes/fetch_user_detail.asp"),
            {item("isMobile", kOne), item("userID", userID)},
            8};
}

ServerCall registration(const QString &clientFlag, const QString &firstname, const QString &lastname,
                        const QString &gender, const QString &zip, const QString &country,
                        const QString &emailAddress, const QString &password)
{
    // The fields are filled by position, so the default time limit has to be written out to reach
    // the flag after it. courseDetail spells out its earlier fields for the same reason.
    return {QStringLiteral("/authenticate/ajax/register.asp"),
            {item("flag", clientFlag), item("isMobile", kOne), item("firstname", firstname),
             item("lastname", lastname), item("gender", gender), item("zip", zip),
             item("country", country), item("emailAddress", emailAddress),
             item("password", password)},
            DefaultTimeoutSeconds,
            true};
}

static const QString kCourseSearch = QStringLiteral("/golf-course/includes/fetch_course_search.asp");

// The only course search that lets its caller choose the time limit; the other three leave it at
// the default.
ServerCall memberCourses(const QString &userID, int timeoutSeconds)
{
    return {kCourseSearch, {item("isMobile", kOne), item("userID", userID)}, timeoutSeconds};
}

ServerCall coursesByKeyword(const QString &keywords, const QString &clubManagementGroupID)
{
    return {kCourseSearch,
            {item("isMobile", kOne), item("keywords", keywords),
             item("clubManagementGroupID", clubManagementGroupID)}};
}

// Differs from coursesByKeyword in one item, "name" in place of "keywords"; the path and the group
// filter are the same.
ServerCall coursesByName(const QString &name, const QString &clubManagementGroupID)
{
    return {kCourseSearch,
            {item("isMobile", kOne), item("name", name),
             item("clubManagementGroupID", clubManagementGroupID)}};
}

ServerCall coursesNear(double latitude, double longitude)
{
    // The radius is fixed at 100, and unlike the other course searches this one sends no
    // "isMobile" item.
    return {kCourseSearch,
            {item("radius", QStringLiteral("100")), item("latitude", plainDecimal(latitude)),
             item("longitude", plainDecimal(longitude))}};
}

ServerCall courseDetail(const QString &facilityID)
{
    return {QStringLiteral("/golf-course/includes/fetch_course_detail.asp"),
            {item("isMobile", kOne), item("facilityID", facilityID)},
            DefaultTimeoutSeconds,
            false,
            true};
}

ServerCall courseTees(const QString &courseID, const QString &genderTypeID)
{
    return {QStringLiteral("/golf-course/includes/fetch_course_tees.asp"),
            {item("courseID", courseID), item("genderTypeID", genderTypeID)}};
}

ServerCall courseScorecard(const QString &scorecardID)
{
    return {QStringLiteral("/golf-course/includes/fetch_course_scorecard.asp"),
            {item("scorecardID", scorecardID)}};
}

ServerCall scorePost(const Query &query)
{
    // The two fixed items are put in front of the caller's, so query needs to hold only the
    // score's own items.
    return {QStringLiteral("/golf-handicap/includes/update_score.asp"),
            Query{item("flag", kOne), item("isMobile", kOne)} + query, 10, true};
}

static const QString kUserScores = QStringLiteral("/golfers/includes/fetch_user_scores.asp");

// Uses the same path as scoreList; the "scoreID" item is what narrows the request to a single
// score.
ServerCall oneScore(const QString &userID, const QString &scoreID)
{
    return {kUserScores, {item("userID", userID), item("scoreID", scoreID)}, 10};
}

ServerCall scoreList(const QString &userID, const QString &isRevision, const QString &handicapID)
{
    // "HandicapID" starts with a capital, unlike the other keys here, so keep the spelling when
    // editing.
    return {kUserScores,
            {item("userID", userID), item("isRevision", isRevision), item("HandicapID", handicapID)}};
}

ServerCall scoreHoles(const QString &scoreID)
{
    return {QStringLiteral("/golf-handicap/includes/fetch_score_hbh.asp"), {item("scoreID", scoreID)}};
}

static const QString kUserSearch = QStringLiteral("/golfers/includes/fetch_user_search.asp");

// The number searched for travels as "userID", while golfersByName sends "keywords" and a club
// group instead.
ServerCall golfersByNumber(const QString &userID, const QString &region)
{
    return {kUserSearch, {item("isMobile", kOne), item("userID", userID), item("region", region)}};
}

ServerCall golfersByName(const QString &clubManagementGroupID, const QString &keywords,
                         const QString &region)
{
    return {kUserSearch,
            {item("isMobile", kOne), item("clubManagementGroupID", clubManagementGroupID),
             item("keywords", keywords), item("region", region)}};
}

ServerCall golferRevisions(const QString &userID)
{
    return {QStringLiteral("/golfers/includes/fetch_user_revision.asp"),
            {item("isMobile", kOne), item("userID", userID)}};
}

QString plainDecimal(double value)
{
    // Enough places for a position to the centimetre; no exponent, no
    // trailing zeros.
    QString text = QString::number(value, 'f', 7);
    // Zeros may be trimmed only after a decimal point; without this check, text such as "100"
    // would shrink to "1".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        // Has to follow the loop: 12 is "12.0000000", then "12.", and only now "12".
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative such as -0.00000001 rounds to "-0.0000000" and is trimmed to "-0", so the
    // sign is dropped here.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace Endpoints
