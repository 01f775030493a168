#pragma once

// What the tests of the two posting forms share: a saved member on the
// scripted server, the context the tee selection opens a form with, the
// answers of the post and of the posted score, and a look at what the form
// opened next.
#include "components/DAO.h"
#include "components/common/Records.h"
#include "ScreenFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace PostingForms {

inline const QString PostPath = QStringLiteral("/golf-handicap/includes/update_score.asp");
inline const QString ScoresPath = QStringLiteral("/golfers/includes/fetch_user_scores.asp");
inline const QString ScorecardPath = QStringLiteral("/golf-course/includes/fetch_course_scorecard.asp");
inline const QString StoredToken = QStringLiteral("tok stored+&=");

inline const QString MsgMayBePosted =
    QStringLiteral("Your score may have been posted. Check your scoring history before you post it again.");
inline const QString MsgPostedNotShown = QStringLiteral(
    "Your score was posted, but it cannot be shown right now. You will find it in your scoring history.");

// The choices the tee selection hands on: a course, a tee, the holes played.
inline PostScoreContext context(const QString &holeTypeID, const QString &postTypeID)
{
    PostScoreContext c;
    c.CourseID = QStringLiteral("3101");
    c.CourseName = QStringLiteral("Cedar Ridge - North");
    c.PostTypeID = postTypeID;
    c.PostTypeName = postTypeID == QLatin1String("1") ? QStringLiteral("Hole By Hole") : QStringLiteral("Quick Post");
    c.HoleTypeID = holeTypeID;
    c.HoleTypeName = holeTypeID == QLatin1String("4")   ? QStringLiteral("18 Holes")
                     : holeTypeID == QLatin1String("2") ? QStringLiteral("Front 9")
                                                         : QStringLiteral("Back 9");
    c.TeeID = QStringLiteral("5512");
    c.TeeName = QStringLiteral("Blue");
    return c;
}

// A saved member, with or without a token from a sign-in earlier in this run.
inline void saveMember(ScreenFixture &fx, bool withToken)
{
    fx.saveMember();
    if (withToken)
        DAO().upd_AuthToken(ScreenFixture::MemberID, StoredToken);
    fx.skipFirstDisplay();
}

inline QByteArray recorded(const QByteArray &id = "9001")
{
    return R"({"ReturnNumber":1,"ReturnID":)" + id + R"(,"ReturnDescription":"The score was posted."})";
}

inline QByteArray postedScore(const QString &holeByHole = QStringLiteral("False"))
{
    const QJsonObject score{
        {"ScoreID", 9001},
        {"ScoreGrossScore", "87"},
        {"ScoreESCScore", "86"},
        {"ScoreCourseName", "Cedar Ridge - North"},
        {"ScoreTeeBoxName", "Blue"},
        {"ScorePlayDate", "12/20/2026"},
        {"ScoreSlope", 131},
        {"ScoreRating", "71.8"},
        {"ScoreDifferential", "12.1"},
        {"ScorePlayType", "Home"},
        {"ScoreIsHoleByHole", holeByHole},
        {"ScoreHolesPlayed", "18"},
    };
    return QJsonDocument(QJsonObject{{"Scores", QJsonArray{score}}}).toJson(QJsonDocument::Compact);
}

// The keys of a query in the order they were sent.
inline QStringList keysOf(const TestServer::Request &request)
{
    QStringList keys;
    for (const QString &pair : request.rawQuery.split(QLatin1Char('&')))
        keys << pair.section(QLatin1Char('='), 0, 0);
    return keys;
}

// The record the form asked the stack to open as name: the screen itself
// where this build has it, else the push the build turned down.
inline QVariantMap opened(ScreenFixture &fx, const QString &name)
{
    if (!fx.stack()->names().isEmpty() && fx.stack()->names().constLast() == name)
        return fx.stack()->current()->record().toMap();
    for (auto it = fx.refused().crbegin(); it != fx.refused().crend(); ++it)
        if (it->name == name)
            return it->record.toMap();
    return {};
}

} // namespace PostingForms
