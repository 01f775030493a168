/*
 * Answers requests for a golfer's scores and for a score's hole card, and takes in new posts and
 * corrections. addTo puts the handlers into the endpoint table; each reads its keys from the
 * request, works on the shared Store and returns a JSON object. The reading side lists scores
 * newest first and uses positions in that list to mark the ones a handicap calculation used. The
 * posting side finds the member by session token and writes to the Store only when every check has
 * passed.
 */
#include "ScoreEndpoints.h"

#include "Handicap.h"
#include "Sessions.h"
#include "Store.h"
#include "Values.h"

#include <QJsonArray>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The codes updateScore refuses with. Some cover more than one check: BadDate also stands for a
// date too far ahead, BadSwitch for the play type, and BadHoles for a sum that misses the gross
// score.
enum ReturnCode {
    NotAScorePost = 13001,
    SessionExpired = 13002,
    BadDate = 13003,
    UnknownCourse = 13004,
    UnknownTee = 13005,
    BadHolesPlayed = 13006,
    BadGross = 13007,
    BadSwitch = 13008,
    BadHoles = 13009,
    UnknownScore = 13010,
};

// Caps only the plain list of userScores; lookups by scoreID and by revision do not use it.
constexpr int RecentScores = Handicap::Window;

QString holesPlayedText(int holesPlayedId)
{
    switch (holesPlayedId) {
    case FrontNine:
        return QStringLiteral("Front 9");
    case BackNine:
        return QStringLiteral("Back 9");
    default:
        return QStringLiteral("18");
    }
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The positions, in a newest-first list, of the scores a calculation used.
QSet<int> usedPositions(const QList<Score> &newestFirst, const QList<int> &window,
                        const QString &gender)
{
    // calculate sees only the differentials of the window, in window order, so position 0 here is
    // the first entry of window, not necessarily the newest score.
    QList<int> differentials;
    for (int position : window)
        differentials.append(newestFirst[position].differential10);
    QSet<int> used;
    // The answer counts within the window and is mapped back to the full list: with window {0, 2,
    // 5}, a used position 1 becomes list position 2.
    for (int inWindow : Handicap::calculate(differentials, gender).usedPositions)
        used.insert(window[inWindow]);
    return used;
}

// One of the on/off keys of a post: "0" or "1".
std::optional<bool> switchValue(const Request &request, const QString &key)
{
    // No value means that neither 0 nor 1 was sent, which lets updateScore refuse the post instead
    // of reading a bad key as off.
    const QString value = request.text(key);
    if (value == QLatin1String("1"))
        return true;
    if (value == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// A score as the lists and the one-score answer show it.
QJsonObject summary(const ScoreListing &l, const Golfer &golfer, bool usedInCalc)
{
    const Score &s = l.score;
    // Tournament wins over place: a tournament round at the golfer's own club is shown as
    // Tournament, not Home.
    const QString playType = s.playTypeId == Tournament    ? QStringLiteral("Tournament")
                             : l.facilityId == golfer.clubId ? QStringLiteral("Home")
                                                             : QStringLiteral("Away");
    return {
        {QStringLiteral("ScoreID"), QString::number(s.id)},
        {QStringLiteral("ScoreGrossScore"), QString::number(s.gross)},
        {QStringLiteral("ScoreESCScore"), QString::number(s.esc)},
        {QStringLiteral("ScoreCourseName"), l.courseName},
        {QStringLiteral("ScoreTeeBoxName"), l.teeName},
        {QStringLiteral("ScorePlayDate"), Values::date(s.playDate)},
        {QStringLiteral("ScoreGeneralPlayDate"), s.playDate.toString(QStringLiteral("M/yyyy"))},
        {QStringLiteral("ScoreSlope"), QString::number(s.slope)},
        {QStringLiteral("ScoreRating"), Handicap::tenths(s.rating10)},
        {QStringLiteral("ScoreDifferential"), Handicap::tenths(s.differential10)},
        {QStringLiteral("ScorePlayType"), playType},
        {QStringLiteral("ScoreIsHoleByHole"), Values::trueFalse(s.holeByHole)},
        {QStringLiteral("ScoreHolesPlayed"), holesPlayedText(s.holesPlayedId)},
        {QStringLiteral("ScorePreviousID"),
         s.previousId ? QString::number(s.previousId) : QString()},
        {QStringLiteral("ScoreIsHandicapScore"), Values::trueFalse(s.handicapScore)},
        {QStringLiteral("ScoreIsUsedInCalc"), Values::trueFalse(usedInCalc)},
    };
}

// Maps the posted scoreHolesPlayedID to the id kept with the score. Any other text gives no value,
// which the caller refuses.
std::optional<int> holesPlayed(const QString &value)
{
    if (value == QLatin1String("4"))
        return EighteenHoles;
    if (value == QLatin1String("2"))
        return FrontNine;
    if (value == QLatin1String("3"))
        return BackNine;
    return std::nullopt;
}

// The hole keys of a post: score, par and distance for exactly the holes
// played of a hole-by-hole post, none on a quick post. Returns what is wrong.
std::optional<QString> readHoles(const Request &request, int holesPlayedId, bool holeByHole,
                                 QList<HoleScore> *holes)
{
    const int firstHole = holesPlayedId == BackNine ? 10 : 1;
    const int lastHole = holesPlayedId == FrontNine ? 9 : 18;
    // The loop visits all 18 holes whatever was played, so that a key for an unplayed hole, or any
    // hole key on a quick post, is refused instead of silently dropped.
    for (int n = 1; n <= 18; ++n) {
        const QString scoreKey = QStringLiteral("score_%1").arg(n);
        const QString parKey = QStringLiteral("par_%1").arg(n);
        const QString distanceKey = QStringLiteral("dist_%1").arg(n);
        const bool any = request.has(scoreKey) || request.has(parKey) || request.has(distanceKey);
        if (!holeByHole && any)
            return QStringLiteral("Hole scores come only with a hole-by-hole post.");
        if (!holeByHole)
            continue;
        if (n < firstHole || n > lastHole) {
            if (any)
                return QStringLiteral("Hole %1 was not played.").arg(n);
            continue;
        }
        const std::optional<qint64> score = Values::wholeNumber(request.text(scoreKey));
        const std::optional<qint64> par = Values::wholeNumber(request.text(parKey));
        const std::optional<qint64> distance = Values::wholeNumber(request.text(distanceKey));
        if (!score || !par || !distance)
            return QStringLiteral("Hole %1 needs a score, a par and a distance.").arg(n);
        if (*score < 1 || *score > 20)
            return QStringLiteral("Hole %1: a score of %2 cannot be right.").arg(n).arg(*score);
        if (*par < 3 || *par > 6 || *distance < 0 || *distance > 999)
            return QStringLiteral("Hole %1: the par or the distance is not valid.").arg(n);
        HoleScore hole;
        // Putts and fairway are not read from a post and keep the defaults of HoleScore.
        hole.number = n;
        hole.gross = int(*score);
        hole.par = int(*par);
        hole.yardage = int(*distance);
        // Holes are appended as they pass, so after a later failure the list is incomplete; the
        // caller uses it only when no text came back.
        holes->append(hole);
    }
    return std::nullopt;
}

} // namespace

ScoreEndpoints::ScoreEndpoints(Store &store, const Sessions &sessions)
    : m_store(store), m_sessions(sessions)
{
}

// The handlers capture this, so the object, and the Store and Sessions it refers to, must stay
// alive as long as the table can call them.
void ScoreEndpoints::addTo(EndpointTable &table)
{
    table.insert(QStringLiteral("/golfers/includes/fetch_user_scores.asp"),
                 [this](const Request &r) { return userScores(r); });
    table.insert(QStringLiteral("/golf-handicap/includes/fetch_score_hbh.asp"),
                 [this](const Request &r) { return scoreHoles(r); });
    table.insert(QStringLiteral("/golf-handicap/includes/update_score.asp"),
                 [this](const Request &r) { return updateScore(r); });
}

// Lists one score by scoreID, the window behind a revision, or the recent scores. An unknown
// golfer, score or revision gives an empty Scores array, not an error.
QJsonObject ScoreEndpoints::userScores(const Request &request)
{
    QJsonArray scores;
    const std::optional<qint64> id = request.id(QStringLiteral("userID"));
    const std::optional<Golfer> golfer = id ? m_store.golfer(*id) : std::nullopt;
    if (!golfer)
        return {{QStringLiteral("Scores"), scores}};

    const QList<ScoreListing> listings = m_store.scores(golfer->id);
    // Filled in the order of listings, so one position names the same score in both; the branches
    // below rely on that when they look up usedNow.
    QList<Score> newestFirst;
    for (const ScoreListing &l : listings)
        newestFirst.append(l.score);
    const QSet<int> usedNow = usedPositions(newestFirst, Handicap::window(newestFirst, QDate()),
                                            golfer->gender);

    // A scoreID key takes precedence over isRevision. The search runs over the whole list, so
    // older scores are found too, but not replaced ones, which Store::scores leaves out.
    if (request.has(QStringLiteral("scoreID"))) {
        // One score, as the posting forms fetch the score just posted; an
        // empty id names no score.
        const std::optional<qint64> wanted = request.id(QStringLiteral("scoreID"));
        for (int i = 0; wanted && i < listings.size(); ++i) {
            if (listings[i].score.id == *wanted)
                scores.append(summary(listings[i], *golfer, usedNow.contains(i)));
        }
    } else if (request.text(QStringLiteral("isRevision")) == QLatin1String("1")) {
        // The scores behind one revision: those its handicap was worked out from.
        const std::optional<qint64> handicapId = request.id(QStringLiteral("HandicapID"));
        const std::optional<Revision> revision = handicapId ? m_store.revision(*handicapId)
                                                            : std::nullopt;
        // Another golfer's revision gives an empty list, since its window would be worked out from
        // the wrong scores.
        if (revision && revision->individualId == golfer->id) {
            // A revision stores its date and value but not its scores, so the window is rebuilt
            // from the list as it stands now.
            const QList<int> window = Handicap::window(newestFirst, revision->effectiveOn);
            const QSet<int> used = usedPositions(newestFirst, window, golfer->gender);
            for (int position : window)
                scores.append(summary(listings[position], *golfer, used.contains(position)));
        }
    } else {
        for (int i = 0; i < listings.size() && i < RecentScores; ++i)
            scores.append(summary(listings[i], *golfer, usedNow.contains(i)));
    }
    return {{QStringLiteral("Scores"), scores}};
}

// Sends the numbers as text. A score without hole rows, such as a quick post, gives an empty
// ScoreHBH array, and so does an id that cannot be read.
QJsonObject ScoreEndpoints::scoreHoles(const Request &request)
{
    QJsonArray holes;
    const std::optional<qint64> id = request.id(QStringLiteral("scoreID"));
    if (id) {
        // The fairway value is spread over seven flags: MissedLeft sets FirOpp, FirMiss and
        // FirMissL to 1 and the rest to 0, while NotTracked leaves all seven at 0.
        for (const HoleScore &h : m_store.holeScores(*id))
            holes.append(QJsonObject{
                {QStringLiteral("HoleNumber"), QString::number(h.number)},
                {QStringLiteral("Par"), QString::number(h.par)},
                {QStringLiteral("Gross"), QString::number(h.gross)},
                {QStringLiteral("Putts"), QString::number(h.putts)},
                {QStringLiteral("HoleYardage"), QString::number(h.yardage)},
                {QStringLiteral("FirOpp"), flag(h.fairway != Fairway::NotTracked)},
                {QStringLiteral("Fir"), flag(h.fairway == Fairway::Hit)},
                {QStringLiteral("FirMiss"), flag(h.fairway != Fairway::NotTracked
                                                 && h.fairway != Fairway::Hit)},
                {QStringLiteral("FirMissR"), flag(h.fairway == Fairway::MissedRight)},
                {QStringLiteral("FirMissL"), flag(h.fairway == Fairway::MissedLeft)},
                {QStringLiteral("FirMissS"), flag(h.fairway == Fairway::Short)},
                {QStringLiteral("FirMissLN"), flag(h.fairway == Fairway::Long)},
            });
    }
    return {{QStringLiteral("ScoreHBH"), holes}};
}

// Answers with the first check that fails, so a post with several mistakes reports one at a time.
// The order matters: the tee check needs the course, and the gross range and the hole keys need
// the holes played.
QJsonObject ScoreEndpoints::updateScore(const Request &request)
{
    if (request.text(QStringLiteral("flag")) != QLatin1String("1"))
        return refusal(NotAScorePost, QStringLiteral("This request is not a score post."));
    const std::optional<qint64> member = m_sessions.individual(
        request.text(QStringLiteral("authToken")));
    if (!member)
        return refusal(SessionExpired,
                       QStringLiteral("Your session has expired. Please sign in again."));

    // A score id of a listed score of the member posts its correction.
    qint64 replaces = 0;
    const QString scoreId = request.text(QStringLiteral("scoreID"));
    if (!scoreId.isEmpty() && scoreId != QLatin1String("0")) {
        const std::optional<qint64> id = Values::wholeNumber(scoreId);
        const QList<ScoreListing> listed = m_store.scores(*member);
        // Only the member's own scores that have not been replaced are listed. Once score 7 has
        // been corrected by score 9, a further correction has to name 9; naming 7 again is
        // refused.
        if (!id || std::none_of(listed.begin(), listed.end(),
                                [&](const ScoreListing &l) { return l.score.id == *id; }))
            return refusal(UnknownScore, QStringLiteral("The score to correct was not found."));
        replaces = *id;
    }

    const std::optional<QDate> date = Values::parseDate(
        request.text(QStringLiteral("scorePlayDate")));
    if (!date)
        return refusal(BadDate, QStringLiteral("The date played is not valid."));
    // Tomorrow by the server's clock still passes, which leaves room for a player whose local date
    // is already one day ahead.
    if (*date > QDate::currentDate().addDays(1))
        return refusal(BadDate, QStringLiteral("The date played cannot be in the future."));

    const std::optional<qint64> courseId = Values::wholeNumber(
        request.text(QStringLiteral("scoreCourseID")));
    const std::optional<Course> course = courseId ? m_store.course(*courseId) : std::nullopt;
    if (!course)
        return refusal(UnknownCourse, QStringLiteral("The course was not found."));
    const std::optional<qint64> teeId = Values::wholeNumber(
        request.text(QStringLiteral("scoreTeeBoxScoreCardID")));
    const std::optional<Tee> tee = teeId ? m_store.tee(*teeId) : std::nullopt;
    // The tee must belong to the posted course, since rating and slope are taken from the tee
    // while the lists look up the course by its own id.
    if (!tee || tee->courseId != course->id)
        return refusal(UnknownTee, QStringLiteral("The tee was not found on this course."));

    const std::optional<int> holesPlayedId = holesPlayed(
        request.text(QStringLiteral("scoreHolesPlayedID")));
    if (!holesPlayedId)
        return refusal(BadHolesPlayed, QStringLiteral("The holes played must be 4 (18 holes),"
                                                      " 2 (front nine) or 3 (back nine)."));
    const int holeCount = *holesPlayedId == EighteenHoles ? 18 : 9;

    // One to three digits keep signs out and hold the number to 999, so toInt cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,3}$"));
    const QString grossText = request.text(QStringLiteral("scoreGross"));
    if (!digits.match(grossText).hasMatch())
        return refusal(BadGross, QStringLiteral("The score must be a whole number."));
    const int gross = grossText.toInt();
    // From one to fifteen strokes a hole on average: 18 to 270 for a full round, 9 to 135 for nine
    // holes.
    if (gross < holeCount || gross > 15 * holeCount)
        return refusal(BadGross, QStringLiteral("A score of %1 over %2 holes cannot be right.")
                                     .arg(gross)
                                     .arg(holeCount));

    const std::optional<bool> holeByHole = switchValue(request,
                                                       QStringLiteral("scoreIsHoleByHole"));
    const std::optional<bool> handicapScore = switchValue(request,
                                                          QStringLiteral("scoreIsHandicapScore"));
    const std::optional<bool> withMember = switchValue(request,
                                                       QStringLiteral("scorePlayedWithClubMember"));
    if (!holeByHole || !handicapScore || !withMember)
        return refusal(BadSwitch, QStringLiteral("scoreIsHoleByHole, scoreIsHandicapScore and"
                                                 " scorePlayedWithClubMember must be 0 or 1."));
    const QString playType = request.text(QStringLiteral("scorePlayTypeID"));
    if (playType != QLatin1String("1") && playType != QLatin1String("2"))
        return refusal(BadSwitch, QStringLiteral("scorePlayTypeID must be 1 or 2."));

    QList<HoleScore> holes;
    if (const std::optional<QString> wrong = readHoles(request, *holesPlayedId, *holeByHole,
                                                       &holes))
        return refusal(BadHoles, *wrong);
    int holeTotal = 0;
    for (const HoleScore &hole : holes)
        holeTotal += hole.gross;
    // A quick post has no holes and a total of 0, so the sum is compared only for a hole-by-hole
    // post: nine holes of 5 make 45 and need a gross of 45.
    if (*holeByHole && holeTotal != gross)
        return refusal(BadHoles,
                       QStringLiteral("The hole scores add up to %1, not to the score %2.")
                           .arg(holeTotal)
                           .arg(gross));

    // The score arrives already adjusted: it is both the gross and the ESC score.
    Score s;
    s.individualId = *member;
    s.courseId = course->id;
    s.teeId = tee->id;
    s.playDate = *date;
    s.holesPlayedId = *holesPlayedId;
    s.gross = gross;
    s.esc = gross;
    // Rating and slope are copied into the score, so a later change of the tee leaves posted
    // scores as they were. The differential below reads both, so they are set first.
    s.rating10 = Handicap::ratingFor(*tee, s.holesPlayedId);
    s.slope = Handicap::slopeFor(*tee, s.holesPlayedId);
    s.differential10 = Handicap::differential10(s.esc, s.rating10, s.slope);
    s.playTypeId = playType == QLatin1String("1") ? Tournament : Casual;
    s.holeByHole = *holeByHole;
    s.handicapScore = *handicapScore;
    s.playedWithMember = *withMember;
    s.previousId = replaces;
    const qint64 id = m_store.addScore(s, holes);
    // The corrected score's row stays, but Store::scores leaves it out from now on, so it no
    // longer counts in lists or handicap windows.
    if (replaces)
        m_store.markReplaced(replaces);
    // The app compares the code by value; here it goes out as a text.
    return {{QStringLiteral("ReturnNumber"), QStringLiteral("1")},
            {QStringLiteral("ReturnID"), id},
            {QStringLiteral("ReturnDescription"), QStringLiteral("The score was posted.")}};
}
