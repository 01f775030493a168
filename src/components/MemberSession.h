#pragma once

#include "components/MemberRecord.h"
#include "components/ServerAccess.h"
#include "components/ServerRequest.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <functional>

// The member session of the whole app: the sign-in, the refreshes of the
// member's details and home course, and the sign-out. It lives as long as the
// app, owns the requests under way and keeps no member data: what it learns
// goes into the database, which stays the only state the screens share.
//
// Every call names a context (the screen's session object). Its handlers run
// for that context only while it lives: a screen that goes drops its
// callbacks, never the work, so a sign-in under way still stores the login,
// the token, the card and the home course. Every handler given runs exactly
// once, always after the call has returned.
class MemberSession : public QObject
{
    Q_OBJECT

public:
    // Seconds the courses answer may take: it can be slow to come for a
    // member with many courses.
    static constexpr int CoursesTimeoutSeconds = 3000;

    enum class SignInResult {
        SignedIn,  // the login and the token are stored; the refreshes are under way
        Refused,   // the server said no; code holds its ReturnNumber
        Fault,     // no usable answer: no connection, a time-out, an answer that is not
                   // JSON, or a success that names no member or no token
        NotSent,   // the request could not go out at all
        Overtaken, // the member signed out while it was under way; nothing stored
    };
    struct SignInAnswer {
        SignInResult result = SignInResult::Fault;
        QJsonValue code;     // the ReturnNumber of a refusal
        int IndividualID = 0; // of a sign-in
        QString AuthToken;    // of a sign-in
    };

    enum class RefreshResult {
        Stored,        // the answer is in the database
        NothingStored, // the answer held nothing usable; the database keeps what it held
        Fault,         // no answer; the database keeps what it held
    };
    struct DetailsAnswer {
        RefreshResult result = RefreshResult::Fault;
        MemberRecord record; // what was stored
    };

    using SignInHandler = std::function<void(const SignInAnswer &)>;
    using DetailsHandler = std::function<void(const DetailsAnswer &)>;
    using CoursesHandler = std::function<void(RefreshResult)>;

    explicit MemberSession(const ServerAccess &server, QObject *parent = nullptr);

    // Signs in with the two texts. On success the login and the token are
    // stored, then the member's details and courses are refreshed; onDetails
    // and onCourses get the ends of those refreshes, which never run after a
    // failed sign-in.
    void signIn(const QString &user, const QString &password, QObject *context,
                SignInHandler onSignIn, DetailsHandler onDetails = {}, CoursesHandler onCourses = {});
    // Removes the saved account at once; every answer still under way is
    // overtaken and stores nothing.
    void signOut();
    // The member record and card of that id, from the server into the database.
    void refreshDetails(int IndividualID, QObject *context, DetailsHandler done);
    // The home course (DefaultCourseID, DefaultCourseName) from the member's courses.
    void refreshCourses(int IndividualID, QObject *context, CoursesHandler done);

    const ServerAccess &server() const { return m_server; }
    // Requests under way.
    int pendingCount() const { return m_request.pendingCount(); }

private:
    ServerAccess m_server;
    ServerRequest m_request;
    // Sign-outs so far in this run: an answer sent for before the latest one
    // was overtaken by it and stores nothing.
    quint64 m_signOuts = 0;
};
