/*
 * Fills the member's fields from database rows through DataObj, and passes sign-in and refreshes
 * to m_session, whose answers come back through lambdas to handlers here. A handler copies the
 * answer into the fields, emits changed and then runs the caller's callback. fetchAuthUser has to
 * come before fetchAuthToken and savedPassword, which work from the IndividualID and the row it
 * leaves behind. Once dropCallbacks has been called, the answer handlers return without touching a
 * field.
 */
#include "components/Individual.h"

#include "components/JsonFields.h"
#include "components/common/Screen.h"
#include "V4.h"

#include <QTimer>

namespace {

// Refusal codes that signedInOrNot turns into a message of their own; a refusal with another code
// leaves AuthMsg as it was.
constexpr qint64 kAccountNotFound = 12123;
constexpr qint64 kWrongPassword = 12124;

} // namespace

// The QObject base is built before m_session, so sessionFor can already be given this object.
Individual::Individual(const ServerAccess &server, QObject *parent)
    : QObject(parent), m_session(sessionFor(server, parent, this))
{
}

Individual::Individual(MemberSession &session, QObject *parent) : QObject(parent), m_session(session)
{
}

MemberSession &Individual::sessionFor(const ServerAccess &server, QObject *owner, Individual *self)
{
    // The walk starts at the owner itself, so a screen passed directly as parent is found first,
    // and with nested screens the nearest one decides.
    for (QObject *o = owner; o; o = o->parent()) {
        if (const Screen *screen = qobject_cast<Screen *>(o))
            return *screen->app()->session();
    }
    return *new MemberSession(server, self);
}

void Individual::dropCallbacks()
{
    // Nothing here sets the flag back, so dropping is final for this object.
    m_callbacksDropped = true;
}

void Individual::runCallback(const Callback &callback)
{
    // Callback arguments default to an empty std::function, and calling an empty one throws, hence
    // the first test.
    if (callback && isLive())
        callback();
}

void Individual::fetchAuthUser()
{
    const QVariantMap row = DataObj.readAuthUser();
    if (row.isEmpty()) {
        AuthMsg = QString::fromLatin1(MsgNotSaved);
    } else {
        IndividualID = row.value(QStringLiteral("IndividualID")).toInt();
        UserName = row.value(QStringLiteral("UserName")).toString();
        // A password left from an earlier login must not pass for this one's; keeping the row
        // marks the new password as still unread.
        Password.clear();
        m_savedLogin = row;
    }
    emit changed();
}

QString Individual::savedPassword()
{
    // The kept row doubles as the "not read yet" mark. It is cleared after one read even if that
    // gave an empty text, so later calls return Password without going to storage again.
    if (!m_savedLogin.isEmpty()) {
        Password = DataObj.readSavedPassword(m_savedLogin);
        m_savedLogin.clear();
    }
    return Password;
}

void Individual::fetchAuthToken()
{
    // Looks up by the current IndividualID, which is 0 until a login has been loaded or a sign-in
    // has succeeded.
    const QVariantMap row = DataObj.readAuthToken(IndividualID);
    if (row.isEmpty())
        return;
    AuthToken = row.value(QStringLiteral("AuthToken")).toString();
    emit changed();
}

void Individual::fetchIndividual(int id)
{
    const QVariantMap member = DataObj.readIndividual(id);
    const QVariantMap card = DataObj.readHandicap(id);
    // An empty row turns into zeros and null texts in the record, so each half is copied only if
    // its own row was found.
    const MemberRecord record = MemberRecord::fromRows(member, card);
    if (!member.isEmpty())
        takeMember(record);
    if (!card.isEmpty())
        takeCard(record);
    emit changed();
}

void Individual::takeMember(const MemberRecord &r)
{
    NetworkID = r.NetworkID;
    FirstName = r.FirstName;
    LastName = r.LastName;
    ProfileName = r.ProfileName;
    Gender = r.Gender;
    Culture = r.Culture;
}

void Individual::takeCard(const MemberRecord &r)
{
    ClubID = r.ClubID;
    ClubName = r.ClubName;
    HandicapType = r.HandicapType;
    HandicapValue = r.HandicapValue;
    HandicapDisplay = r.HandicapDisplay;
    HandicapRevision = r.HandicapRevision;
    HandicapTrend = r.HandicapTrend;
    Association = r.Association;
    ClubManagementGroupID = r.ClubManagementGroupID;
}

void Individual::Authorize(const QString &user, const QString &password, Callback callback)
{
    // Cleared up front, so that every way out except a successful sign-in leaves it false.
    isAuth = false;
    if (user.isEmpty() && password.isEmpty()) {
        m_session.signOut();
        emit changed();
        if (callback)
            callback();
        return;
    }
    if (password.isEmpty()) {
        // The saved password is not on this device (no keystore, or its entry
        // gone): an empty one would only be refused. Nothing is sent; the
        // member signs in again on the login screen, which shows the user name.
        AuthMsg = QString::fromLatin1(MsgNotSaved);
        emit changed();
        // With this object as context the timer does not fire after its destruction, and
        // runCallback checks the dropped flag again at that later moment.
        QTimer::singleShot(0, this, [this, callback] { runCallback(callback); });
        return;
    }

    // The callback is held by two of the three handlers: signedInOrNot runs it when the sign-in
    // fails, detailsRefreshed when it succeeds. The courses handler has none and only reports a
    // fault.
    m_session.signIn(
        user, password, this,
        [this, user, password, callback](const MemberSession::SignInAnswer &answer) {
            signedInOrNot(answer, user, password, callback);
        },
        [this, callback](const MemberSession::DetailsAnswer &answer) { detailsRefreshed(answer, callback); },
        [this](MemberSession::RefreshResult result) {
            if (result == MemberSession::RefreshResult::Fault)
                noConnection();
        });
}

void Individual::signedInOrNot(const MemberSession::SignInAnswer &answer, const QString &user,
                               const QString &password, const Callback &callback)
{
    if (!isLive())
        return;
    using Result = MemberSession::SignInResult;
    switch (answer.result) {
    case Result::SignedIn:
        // The callback waits for the member's card; the courses refresh ends
        // on its own.
        isAuth = true;
        IndividualID = answer.IndividualID;
        AuthToken = answer.AuthToken;
        UserName = user;
        Password = password;
        // Without this, a later savedPassword() would overwrite the password just accepted with
        // the one of the previously loaded row.
        m_savedLogin.clear();
        emit changed();
        return;
    case Result::Refused:
        // Compared by value, so a code sent as 12123 or as "12123" matches alike.
        if (JsonFields::numberEquals(answer.code, kAccountNotFound))
            AuthMsg = QString::fromLatin1(MsgAccountNotFound);
        else if (JsonFields::numberEquals(answer.code, kWrongPassword))
            AuthMsg = QString::fromLatin1(MsgWrongPassword);
        break;
    case Result::Fault:
        AuthMsg = QString::fromLatin1(MsgNoConnection);
        break;
    case Result::NotSent:
        AuthMsg = QString::fromLatin1(MsgCannotConnect);
        break;
    // AuthMsg stays as it is, but the caller still gets its callback below.
    case Result::Overtaken:
        break;
    }
    emit changed();
    runCallback(callback);
}

void Individual::UpdateIndividual(int id, Callback callback)
{
    m_session.refreshDetails(id, this, [this, callback](const MemberSession::DetailsAnswer &answer) {
        detailsRefreshed(answer, callback);
    });
}

// Shared end of a sign-in and of UpdateIndividual. Results other than Stored and Fault change no
// field, yet the callback still runs; a Fault after a sign-in leaves isAuth true.
void Individual::detailsRefreshed(const MemberSession::DetailsAnswer &answer, const Callback &callback)
{
    if (!isLive())
        return;
    if (answer.result == MemberSession::RefreshResult::Stored) {
        takeMember(answer.record);
        takeCard(answer.record);
        emit changed();
    } else if (answer.result == MemberSession::RefreshResult::Fault) {
        noConnection();
    }
    runCallback(callback);
}

void Individual::UpdateCourses(int id, Callback callback)
{
    // No field here holds the home course, so success shows only through the callback.
    m_session.refreshCourses(id, this, [this, callback](MemberSession::RefreshResult result) {
        if (result == MemberSession::RefreshResult::Fault)
            noConnection();
        runCallback(callback);
    });
}

void Individual::noConnection()
{
    // Needs its own check because the courses handlers call it without testing isLive first.
    if (!isLive())
        return;
    AuthMsg = QString::fromLatin1(MsgNoConnection);
    emit changed();
}
