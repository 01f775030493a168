#pragma once

#include "components/DAO.h"
#include "components/ServerAccess.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class ServerRequest;

// The member session: signs the member in, keeps the login and the token on
// the device, refreshes the member's record, handicap card and home course
// from the server, and loads them back from the database.
//
// Every screen that needs the member makes its own Individual, as a child of
// the screen, and fills it from the database; nothing is shared in memory.
// Each call sends its own request. A screen that goes away takes the callbacks
// of its session with it, but not the session's work: a sign-in under way
// still stores the login, the token, the card and the home course.
class Individual : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuth MEMBER isAuth NOTIFY changed)
    Q_PROPERTY(QString AuthMsg MEMBER AuthMsg NOTIFY changed)
    Q_PROPERTY(QString AuthToken MEMBER AuthToken NOTIFY changed)
    Q_PROPERTY(int IndividualID MEMBER IndividualID NOTIFY changed)
    Q_PROPERTY(int NetworkID MEMBER NetworkID NOTIFY changed)
    Q_PROPERTY(QString UserName MEMBER UserName NOTIFY changed)
    Q_PROPERTY(QString FirstName MEMBER FirstName NOTIFY changed)
    Q_PROPERTY(QString LastName MEMBER LastName NOTIFY changed)
    Q_PROPERTY(QString ProfileName MEMBER ProfileName NOTIFY changed)
    Q_PROPERTY(QString Gender MEMBER Gender NOTIFY changed)
    Q_PROPERTY(QString Culture MEMBER Culture NOTIFY changed)
    Q_PROPERTY(int ClubID MEMBER ClubID NOTIFY changed)
    Q_PROPERTY(int ClubManagementGroupID MEMBER ClubManagementGroupID NOTIFY changed)
    Q_PROPERTY(QString ClubName MEMBER ClubName NOTIFY changed)
    Q_PROPERTY(QString HandicapType MEMBER HandicapType NOTIFY changed)
    Q_PROPERTY(QString HandicapValue MEMBER HandicapValue NOTIFY changed)
    Q_PROPERTY(QString HandicapDisplay MEMBER HandicapDisplay NOTIFY changed)
    Q_PROPERTY(QString HandicapRevision MEMBER HandicapRevision NOTIFY changed)
    Q_PROPERTY(QString HandicapTrend MEMBER HandicapTrend NOTIFY changed)
    Q_PROPERTY(QString Association MEMBER Association NOTIFY changed)

public:
    using Callback = std::function<void()>;

    // Seconds each request may take before it counts as failed. The courses
    // answer can be slow to come for a member with many courses.
    static constexpr int SignInTimeoutSeconds = 8;
    static constexpr int DetailsTimeoutSeconds = 8;
    static constexpr int CoursesTimeoutSeconds = 3000;

    Individual(const ServerAccess &server, QObject *parent);

    // The saved login into IndividualID, UserName and Password; with none saved
    // the fields stay and AuthMsg says so.
    void fetchAuthUser();
    // The stored token of IndividualID into AuthToken, when there is one.
    void fetchAuthToken();
    // The member record and handicap card of that id; a missing row leaves its
    // fields as they were.
    void fetchIndividual(int IndividualID);

    // Signs in, or with two empty texts removes the saved account. The callback
    // runs once when done: after the member details refresh on success, right
    // away on a refusal or a fault, before returning for the sign-out.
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
    static bool isLive(const QPointer<Individual> &self);
    static void runOnce(const QPointer<Individual> &self, const Callback &callback);
    static void noConnection(const QPointer<Individual> &self);
    static void refreshDetails(const ServerAccess &server, const QPointer<Individual> &self, int id,
                               Callback callback);
    static void refreshCourses(const ServerAccess &server, const QPointer<Individual> &self, int id,
                               Callback callback);

    ServerAccess m_server;
    DAO DataObj;
    bool m_callbacksDropped = false;
};
