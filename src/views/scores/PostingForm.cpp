/*
 * Carries a round from the form to the server and on to its details screen. openForm loads the
 * user and starts a sign-in if no token is stored; Step5 then posts, signing in again first when
 * needed. posted sorts the outcome, and a recorded round goes through fetchScoreDetails and
 * scoreFetched to the next screen. m_state steers all of this: setState drives the spinner and
 * Post, and Post is open in Ready only, so that a round which may already be recorded is not sent
 * twice.
 */
#include "views/scores/PostingForm.h"
#include "components/SettingKeys.h"

#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"
#include "V4.h"

namespace {

const QString kYes = QStringLiteral("1");
const QString kNo = QStringLiteral("0");
const QString kEighteenHoles = QStringLiteral("4");

// Read with fromLatin1, so the text must keep to Latin-1 characters.
const char *const kPostedNotShown =
    "Your score was posted, but it cannot be shown right now. You will find it in your scoring history.";
const char *const kSignInFirst = "Please sign in again before you post a score.";

} // namespace

PostingForm::PostingForm(V4 &app, const Setup &setup)
    : Screen(app, setup),
      IndObj(app.server(), this),
      JSONRequest(app.server(), this),
      m_context(PostScoreContext::fromVariant(setup.record))
{
    // One reading of the clock serves the limit and the default, so the default date lies within
    // the range.
    const QDate today = QDate::currentDate();
    m_minimumDate = GenerateMinDate(today);
    m_maximumDate = today;
    m_datePlayed = today;
    GolfFunctions::HideObject(&m_l_outcome);
    GolfFunctions::HideObject(&m_b_history);
}

// The range opens on 1 February of the year before: any day in 2025 gives 1 February 2024.
QDate PostingForm::GenerateMinDate(const QDate &today)
{
    return QDate(today.year() - 1, 2, 1);
}

// Month first and without leading zeros: 1 February 2024 becomes "2/1/2024".
QString PostingForm::postDate(const QDate &date)
{
    return QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year());
}

// The 31 covers a year or month that QDate rejects, such as year 0, and keeps the upper bound
// valid for qBound.
int PostingForm::daysInMonth(int year, int month)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : 31;
}

// Picking parts one at a time can give a day the month lacks: 31 with February 2023 becomes the
// 28th. A year QDate rejects still gives an invalid date, which the other overload ignores.
void PostingForm::setDatePlayed(int year, int month, int day)
{
    month = qBound(1, month, 12);
    setDatePlayed(QDate(year, month, qBound(1, day, daysInMonth(year, month))));
}

void PostingForm::setDatePlayed(const QDate &date)
{
    if (!date.isValid())
        return;
    // No round is played before the earliest date offered, nor after today.
    const QDate bounded = qBound(m_minimumDate, date, m_maximumDate);
    if (bounded == m_datePlayed)
        return;
    m_datePlayed = bounded;
    emit datePlayedChanged();
}

// The user must be fetched first, as both the token lookup and the sign-in depend on it. Without a
// user no sign-in starts, and Step5 answers the tap with an alert.
void PostingForm::openForm(const QString &defaultScorePostType)
{
    IndObj.fetchAuthUser();
    // The next round defaults to the style of this one, posted or not.
    DataObj.setUtilityType(SettingKeys::DefaultScorePostType, defaultScorePostType);

    if (IndObj.IndividualID != 0) {
        IndObj.fetchAuthToken();
        if (IndObj.AuthToken.isEmpty()) {
            // A round sent now would carry no token: Post waits for the sign-in.
            m_openingSignIn = true;
            // The flag is raised before this call and lowered in the callback, whether or not a
            // token came; Step5 deals with a token that is still missing.
            IndObj.Authorize(IndObj.UserName, IndObj.savedPassword(), [this] {
                m_openingSignIn = false;
                updatePost();
            });
        }
    }

    if (m_context.HoleTypeID != kEighteenHoles) {
        // The switch is turned off as well as hidden, so no tournament mark is left behind for a
        // round of another length.
        m_TournamentSwitch.setChecked(false);
        GolfFunctions::HideObject(&m_g_Tournament);
    }

    m_l_coursename.setText(m_context.CourseName);
    QStringList tee;
    // Empty parts are left out so that the separator stands only between two names.
    for (const QString &part : {m_context.TeeName, m_context.HoleTypeName})
        if (!part.isEmpty())
            tee << part;
    m_l_teename.setText(tee.join(QStringLiteral(" \u00b7 ")));
    updatePost();
}

void PostingForm::displayLabels()
{
    const Labels tr(DataObj);
    m_l_dateplayed.setText(tr(QStringLiteral("Date Played")));
    m_l_playedwith.setText(tr(QStringLiteral("Played with Member")));
    m_l_tournament.setText(tr(QStringLiteral("Tournament Score")));
    m_b_post.setText(tr(QStringLiteral("Post Score")));
    m_b_history.setText(tr(QStringLiteral("My Recent Scores")));
}

// Set the state through here and not directly, or the spinner and the Post button fall out of step
// with it.
void PostingForm::setState(State state)
{
    m_state = state;
    if (state == State::Ready || state == State::Stalled)
        GolfFunctions::HideObject(busySpin());
    else
        GolfFunctions::ShowObject(busySpin());
    updatePost();
}

// Has to run again whenever one of its three conditions changes. The state and the opening sign-in
// do so here; a change in what hasRound reports needs its own call.
void PostingForm::updatePost()
{
    m_b_post.setEnabled(m_state == State::Ready && !m_openingSignIn && hasRound());
}

void PostingForm::Step5()
{
    // setState has already turned Post off when a second tap arrives, so that tap ends here.
    if (!m_b_post.enabled())
        return; // one tap, one round
    if (!IndObj.AuthToken.isEmpty()) {
        setState(State::Posting);
        sendPost();
        return;
    }
    if (IndObj.IndividualID == 0) {
        GolfFunctions::ShowAlert(&m_MainBody, QString::fromLatin1(Individual::MsgNotSaved));
        return;
    }
    // The sign-in on opening brought no token: sign in again, then post.
    setState(State::SigningIn);
    IndObj.Authorize(IndObj.UserName, IndObj.savedPassword(), [this] {
        if (!IndObj.AuthToken.isEmpty()) {
            setState(State::Posting);
            sendPost();
            return;
        }
        // Back to Ready first, which hides the spinner and opens Post for another try. The
        // sign-in's own message takes precedence over the general one.
        setState(State::Ready);
        GolfFunctions::ShowAlert(&m_MainBody,
                                 IndObj.AuthMsg.isEmpty() ? QString::fromLatin1(kSignInFirst) : IndObj.AuthMsg);
    });
}

void PostingForm::sendPost()
{
    // A hidden switch does not count, whatever its position.
    const bool tournament = m_g_Tournament.visible() && m_TournamentSwitch.checked();
    Query query{
        {QStringLiteral("authToken"), IndObj.AuthToken},
        {QStringLiteral("scoreID"), m_ScoreID},
        {QStringLiteral("scorePlayDate"), postDate(m_datePlayed)},
        {QStringLiteral("scoreCourseID"), m_context.CourseID},
        {QStringLiteral("scoreTeeBoxScoreCardID"), m_context.TeeID},
        {QStringLiteral("scoreHolesPlayedID"), m_context.HoleTypeID},
        {QStringLiteral("scoreGross"), grossScore()},
        {QStringLiteral("scoreIsHoleByHole"), isHoleByHole() ? kYes : kNo},
        {QStringLiteral("scoreIsHandicapScore"), kYes},
        {QStringLiteral("scorePlayedWithClubMember"), m_PlayedWMemberSwitch.checked() ? kYes : kNo},
        {QStringLiteral("scorePlayTypeID"), tournament ? QStringLiteral("1") : QStringLiteral("2")},
    };
    // The hole items follow the fixed fields, and the whole query must be complete before the call
    // is built from it.
    query += holeItems();
    ServerCall call = Endpoints::scorePost(query);
    call.timeoutSeconds = requestTimeoutSeconds();
    // The handle is kept so that OnRetire can detach the request if the member leaves before the
    // outcome is in.
    m_post = ScorePost::send(*app(), call, this, [this](const ScorePost::Result &result) { posted(result); });
}

// Only a refusal returns the form to Ready, since it alone shows that the server turned the round
// down. The other outcomes lead to the details or to Stalled, where Post stays off.
void PostingForm::posted(const ScorePost::Result &result)
{
    switch (result.outcome) {
    case ScorePost::Outcome::Recorded:
        // sendPost sends this id as scoreID, so it is kept on the form and not just passed on.
        m_ScoreID = result.scoreID;
        fetchScoreDetails(IndObj.IndividualID, result.scoreID);
        return;
    case ScorePost::Outcome::RecordedWithoutId:
        recordedNotShown();
        return;
    case ScorePost::Outcome::Refused:
        // Nothing was recorded: the member may correct the form and post again.
        setState(State::Ready);
        GolfFunctions::ShowAlert(&m_MainBody, result.description.isEmpty()
                                                  ? QString::fromLatin1(ScorePost::MsgNotPosted)
                                                  : result.description);
        return;
    case ScorePost::Outcome::NotSent:
        setState(State::Stalled);
        GolfFunctions::NoConnectionAlert(&m_MainBody, busySpin());
        return;
    case ScorePost::Outcome::Unknown:
        stall(QString::fromLatin1(ScorePost::MsgMayBePosted));
        return;
    }
}

// The golfer's id comes in by value, so the sign-in started below cannot change it while the
// request is being built. A failure here concerns the display only; the round is already recorded.
void PostingForm::fetchScoreDetails(int IndividualID, const QString &scoreID)
{
    setState(State::FetchingScore);
    // Renews the token and refreshes the card; nothing waits for it.
    IndObj.Authorize(IndObj.UserName, IndObj.savedPassword());
    ServerCall call = Endpoints::oneScore(QString::number(IndividualID), scoreID);
    call.timeoutSeconds = requestTimeoutSeconds();
    JSONRequest.send(
        call, [this](const QString &answer) { scoreFetched(answer); }, [this] { recordedNotShown(); });
}

// An unreadable answer, an empty Scores list and a score without an id all end alike: the member
// is told that the round is posted but cannot be shown.
void PostingForm::scoreFetched(const QString &answer)
{
    const auto json = JsonFields::parseObject(answer);
    const auto first = json ? JsonFields::objectAt(JsonFields::list(*json, QStringLiteral("Scores")), 0)
                            : std::nullopt;
    const auto summary = first ? ScoreSummary::fromJson(*first) : std::nullopt;
    if (!summary || summary->ScoreID.isEmpty()) {
        recordedNotShown();
        return;
    }
    setState(State::ShowingScore);
    // setState shows the spinner in ShowingScore, as in every state but Ready and Stalled, so it
    // is hidden by hand before the next screen opens.
    GolfFunctions::HideObject(busySpin());
    if (!pushScreen(ScreenNames::ScoreDetails, ScoreDetailsRecord::fromSummary(*summary, true).toVariant()))
        stall(QString::fromLatin1(ScorePost::MsgPosted));
}

void PostingForm::recordedNotShown()
{
    stall(QString::fromLatin1(kPostedNotShown));
}

// The end of the road for this form: the spinner goes, Post stays off, and the history button
// appears as the way to check what was recorded.
void PostingForm::stall(const QString &message)
{
    setState(State::Stalled);
    // The outcome stays on the form after the alert is closed.
    m_l_outcome.setText(translate(message));
    GolfFunctions::ShowObject(&m_l_outcome);
    GolfFunctions::ShowObject(&m_b_history);
    GolfFunctions::ShowAlert(&m_MainBody, message);
}

void PostingForm::click_History()
{
    ScoreHistoryContext history;
    // Zero for both flags asks for the member's own recent scores, not for a revision's.
    history.IndividualID = IndObj.IndividualID;
    history.IsGeneral = 0;
    history.IsRevision = 0;
    pushScreen(ScreenNames::ScoringHistory, history.toVariant());
}

// Once the state is ShowingScore no message is needed, as the details screen or the outcome text
// has told the member.
void PostingForm::OnRetire()
{
    // A round under way goes on without the form; its outcome goes to the member.
    if (m_post)
        m_post->detach();
    // Leaving while the details of a recorded round are on their way: the
    // member still learns that the round went in.
    if (m_state == State::FetchingScore)
        GolfFunctions::ShowAlert(this, QString::fromLatin1(ScorePost::MsgPosted));
}
