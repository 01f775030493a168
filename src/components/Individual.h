#pragma once

#include "components/DAO.h"
#include "components/MemberSession.h"
#include "components/ServerAccess.h"

#include <QObject>
#include <QString>
#include <functional>

// The member session as a screen sees it: the fields of the saved login, the
// token, the member record and the handicap card, loaded from the database,
// and the sign-in and refreshes, which the app's MemberSession runs.
//
// Every screen that needs the member makes its own Individual, as a child of
// the screen, and fills it from the database; nothing is shared in memory. A
// screen that goes away takes the callbacks of its Individual with it, but not
// the session's work: a sign-in under way still stores the login, the token,
// the card and the home course.
class Individual : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuth MEMBER isAuth NOTIFY changed FINAL)
    Q_PROPERTY(QString AuthMsg MEMBER AuthMsg NOTIFY changed FINAL)
    Q_PROPERTY(QString AuthToken MEMBER AuthToken NOTIFY changed FINAL)
    Q_PROPERTY(int IndividualID MEMBER IndividualID NOTIFY changed FINAL)
    Q_PROPERTY(int NetworkID MEMBER NetworkID NOTIFY changed FINAL)
    Q_PROPERTY(QString UserName MEMBER UserName NOTIFY changed FINAL)
    Q_PROPERTY(QString FirstName MEMBER FirstName NOTIFY changed FINAL)
    Q_PROPERTY(QString LastName MEMBER LastName NOTIFY changed FINAL)
    Q_PROPERTY(QString ProfileName MEMBER ProfileName NOTIFY changed FINAL)
    Q_PROPERTY(QString Gender MEMBER Gender NOTIFY changed FINAL)
    Q_PROPERTY(QString Culture MEMBER Culture NOTIFY changed FINAL)
    Q_PROPERTY(int ClubID MEMBER ClubID NOTIFY changed FINAL)
    Q_PROPERTY(int ClubManagementGroupID MEMBER ClubManagementGroupID NOTIFY changed FINAL)
    Q_PROPERTY(QString ClubName MEMBER ClubName NOTIFY changed FINAL)
    Q_PROPERTY(QString HandicapType MEMBER HandicapType NOTIFY changed FINAL)
    Q_PROPERTY(QString HandicapValue MEMBER HandicapValue NOTIFY changed FINAL)
    Q_PROPERTY(QString HandicapDisplay MEMBER HandicapDisplay NOTIFY changed FINAL)
    Q_PROPERTY(QString HandicapRevision MEMBER HandicapRevision NOTIFY changed FINAL)
    Q_PROPERTY(QString HandicapTrend MEMBER HandicapTrend NOTIFY changed FINAL)
    Q_PROPERTY(QString Association MEMBER Association NOTIFY changed FINAL)

public:
    using Callback = std::function<void()>;

    // Speaks through the app's session, found through the screen that owns it
    // (parent or further up). Outside any screen the object runs a session of
    // its own over the given server.
    Individual(const ServerAccess &server, QObject *parent);
    // Speaks through the given session.
    Individual(MemberSession &session, QObject *parent);

    // The saved login into IndividualID and UserName; with none saved the
    // fields stay and AuthMsg says so. The password stays in protected storage
    // until savedPassword() asks for it: reading it may load the keystore's
    // libraries and wait for the platform's service, which a screen that only
    // needs the member's id should not pay for.
    void fetchAuthUser();
    // The saved login's password, read from protected storage the first time
    // it is asked for after fetchAuthUser (into Password); empty when none is
    // on this device.
    QString savedPassword();
    // The stored token of IndividualID into AuthToken, when there is one.
    void fetchAuthToken();
    // The member record and handicap card of that id; a missing row leaves its
    // fields as they were.
    void fetchIndividual(int IndividualID);

    // Signs in, or with two empty texts removes the saved account. The callback
    // runs once when done: after the member details refresh on success, right
    // away on a refusal or a fault, before returning for the sign-out. A user
    // name with no password (a saved login whose password is not on this
    // device) is not sent: it ends as a failed sign-in, "Credentials have not
    // been saved.", after the call has returned.
    void Authorize(const QString &user, const QString &password, Callback callback = {});
    // Refreshes the member record and card from the server.
    void UpdateIndividual(int IndividualID, Callback callback = {});
    // Refreshes the home course (DefaultCourseID, DefaultCourseName) from the
    // member's courses.
    void UpdateCourses(int IndividualID, Callback callback = {});

    bool isAuth = false;
    QString AuthMsg;
    QString AuthToken;
    int IndividualID = 0;
    int NetworkID = 0;
    QString UserName;
    QString Password; // kept off the property list: no view has any business with it
    QString FirstName;
    QString LastName;
    QString ProfileName;
    QString Gender;
    QString Culture;
    int ClubID = 0;
    int ClubManagementGroupID = 0;
    QString ClubName;
    QString HandicapType;
    QString HandicapValue;
    QString HandicapDisplay;
    QString HandicapRevision;
    QString HandicapTrend;
    QString Association;

    static constexpr const char *MsgNotSaved = "Credentials have not been saved.";
    static constexpr const char *MsgAccountNotFound = "The member account was not found.";
    static constexpr const char *MsgWrongPassword = "The password you entered is not correct.";
    static constexpr const char *MsgNoConnection = "There is no data connection.";
    static constexpr const char *MsgCannotConnect = "Unable to establish internet connection.";

    // The screen that owns this session is going: the requests under way still
    // store what they bring, but no callback runs and no field changes any more.
    void dropCallbacks();

signals:
    void changed();

private:
    static MemberSession &sessionFor(const ServerAccess &server, QObject *owner, Individual *self);
    bool isLive() const { return !m_callbacksDropped; }
    void runCallback(const Callback &callback);
    void noConnection();
    void signedInOrNot(const MemberSession::SignInAnswer &answer, const QString &user,
                       const QString &password, const Callback &callback);
    void detailsRefreshed(const MemberSession::DetailsAnswer &answer, const Callback &callback);
    void takeMember(const MemberRecord &record);
    void takeCard(const MemberRecord &record);

    MemberSession &m_session;
    DAO DataObj;
    QVariantMap m_savedLogin; // the AuthUser row whose password is not read yet
    bool m_callbacksDropped = false;
};
