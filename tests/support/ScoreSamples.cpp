/*
 * Scripts fixed answers for the score list, the hole-by-hole card and the handicap revisions on a
 * TestServer, and builds the records that open the matching screens. Score 7001 ties the two
 * halves together: it heads the scripted list, and recordFor() describes the same round for the
 * details screen.
 */
#include "ScoreSamples.h"

#include "TestServer.h"
#include "components/common/Records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Gross fills the ESC score too. The general play date is the month of date with a fixed year,
// "10/4/2026" giving "10/2026", so the dates passed in should lie in 2026.
QJsonObject score(const char *id, const char *gross, const char *course, const char *date, const char *previous,
                  const char *handicap, const char *used, const char *holeByHole)
{
    return {{"ScoreID", id},           {"ScoreGrossScore", gross},     {"ScoreESCScore", gross},
            {"ScoreCourseName", course}, {"ScoreTeeBoxName", "Blue"},  {"ScorePlayDate", date},
            {"ScoreGeneralPlayDate", QString(date).section('/', 0, 0) + "/2026"},
            {"ScoreSlope", "131"},     {"ScoreRating", "71.8"},        {"ScoreDifferential", "9.4"},
            {"ScorePlayType", "Home"}, {"ScoreIsHoleByHole", holeByHole}, {"ScoreHolesPlayed", "18"},
            {"ScorePreviousID", previous}, {"ScoreIsHandicapScore", handicap}, {"ScoreIsUsedInCalc", used}};
}

} // namespace

namespace ScoreSamples {

void script(TestServer &server)
{
    // Newest first, with the flags mixed: 6971 is no handicap score, and 6950 is one that is not
    // used in the calculation. 6990 names 6950 as its previous score, so that id has to stay in
    // the list.
    QJsonArray scores{score("7001", "81", "Cedar Ridge - North", "10/4/2026", "", "True", "True", "True"),
                      score("6990", "88", "Baker's Run Golf Club", "9/27/2026", "6950", "True", "True", "False"),
                      score("6971", "93", "Pine Hollow", "9/13/2026", "", "False", "False", "False"),
                      score("6950", "85", "Cedar Ridge - North", "9/1/2026", "", "True", "False", "True")};
    server.script("/golfers/includes/fetch_user_scores.asp", TestServer::reply(json({{"Scores", scores}})));

    // Pars and strokes that give every class: three under to three over.
    const int pars[18] = {5, 4, 4, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 4, 5};
    // The first seven holes climb one class at a time: 2 on a par 5 is three under, 2 on a par 4
    // two under, and so on to 6 on the par 3 seventh, three over. The other holes are par or one
    // over.
    const int gross[18] = {2, 2, 3, 4, 5, 6, 6, 5, 4, 5, 3, 4, 6, 5, 4, 4, 5, 5};
    const int putts[18] = {0, 0, 1, 2, 2, 3, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2};
    // Names the one flag that is "1" on each hole. The par 3 holes have an empty name, which
    // matches none, so all six flags stay "0" there.
    const char *fairways[18] = {"Fir", "Fir", "FirMissR", "Fir", "FirMissL", "FirMiss", "", "Fir", "FirMissS",
                                "Fir", "", "FirMissLN", "Fir", "Fir", "", "Fir", "FirMissR", "Fir"};
    QJsonArray holes;
    for (int i = 0; i < 18; ++i) {
        QJsonObject hole{{"HoleNumber", QString::number(i + 1)}, {"Par", QString::number(pars[i])},
                         {"Gross", QString::number(gross[i])},   {"Putts", QString::number(putts[i])},
                         {"FirOpp", "1"}};
        // qstrcmp() compares the text; == on two char pointers would compare addresses.
        for (const char *flag : {"Fir", "FirMiss", "FirMissR", "FirMissL", "FirMissS", "FirMissLN"})
            hole.insert(flag, qstrcmp(flag, fairways[i]) == 0 ? "1" : "0");
        holes.append(hole);
    }
    // Answers are chosen by path alone, so whichever score is asked for gets this card.
    server.script("/golf-handicap/includes/fetch_score_hbh.asp", TestServer::reply(json({{"ScoreHBH", holes}})));

    QJsonArray revisions;
    // Pairs with dates by index, newest first, while the ids count down from 8810 to 8807. The
    // values are strings, which keeps the plus sign of "+0.6".
    const char *values[] = {"9.8", "10.1", "10.4", "+0.6"};
    const char *dates[] = {"12/15/2026", "12/1/2026", "11/15/2026", "11/1/2026"};
    for (int i = 0; i < 4; ++i)
        revisions.append(QJsonObject{{"HandicapID", 8810 - i}, {"HandicapValue", values[i]},
                                     {"EffectiveOn", dates[i]}, {"HandicapSuffix", ""}});
    server.script("/golfers/includes/fetch_user_revision.asp", TestServer::reply(json({{"Revisions", revisions}})));
}

QVariant recordFor(const QString &screen)
{
    if (screen == "ScoreDetails") {
        // The braces value-initialize the summary, so a plain member not set below starts at zero
        // rather than at a random value.
        ScoreSummary s{};
        s.ScoreID = "7001";
        s.ScoreGrossScore = "81";
        s.ScoreESCScore = "81";
        s.ScoreCourseName = "Cedar Ridge - North";
        s.ScoreTeeBoxName = "Blue";
        s.ScorePlayDate = "10/4/2026";
        s.ScoreSlope = "131";
        s.ScoreRating = "71.8";
        s.ScoreDifferential = "8.0";
        s.ScorePlayType = "Home";
        s.ScoreIsHoleByHole = "True";
        s.ScoreHolesPlayed = "18";
        return ScoreDetailsRecord::fromSummary(s, true).toVariant();
    }
    // These three screens share one record. Its id need not match anything in the scripted
    // answers, which do not look at the query.
    if (screen == "ScoringHistory" || screen == "GolferScores" || screen == "GolferRevision")
        return QVariantMap{{"IndividualID", 1001}, {"IsGeneral", 0}};
    return {};
}

} // namespace ScoreSamples
