#include "components/Individual.h"

#include "components/JsonFields.h"
#include "components/ServerRequest.h"

#include <QPointer>

using namespace JsonFields;

namespace {

const QString kSignInPath = QStringLiteral("/authenticate/ajax/login.asp");
const QString kDetailsPath = QStringLiteral("/golfers/includes/fetch_user_detail.asp");
const QString kCoursesPath = QStringLiteral("/golf-course/includes/fetch_course_search.asp");

constexpr qint64 kSuccess = 1;
constexpr qint64 kAccountNotFound = 12123;
constexpr qint64 kWrongPassword = 12124;

// The session's requests belong to the network manager, which lasts as long as
// the app: a sign-in's refreshes finish and store what they bring even when the
// screen that started them is gone. Only the callbacks go with the screen.
ServerRequest *sessionRequest(const ServerAccess &server)
{
    return new ServerRequest(server, server.network);
}

// Sign-outs so far in this run. An answer that comes after a sign-out was
// overtaken by it: the member removed the account meanwhile, so it stores nothing.
quint64 signOuts = 0;

// The member details and the member's courses are both asked for by member id.
Query memberQuery(int id)
{
    return {{QStringLiteral("isMobile"), QStringLiteral("1")}, {QStringLiteral("userID"), QString::number(id)}};
}

} // namespace

Individual::Individual(const ServerAccess &server, QObject *parent)
    : QObject(parent), m_server(server)
{
}

void Individual::dropCallbacks()
{
    m_callbacksDropped = true;
}

bool Individual::isLive(const QPointer<Individual> &self)
{
    return self && !self->m_callbacksDropped;
}

void Individual::runOnce(const QPointer<Individual> &self, const Callback &callback)
{
    if (callback && isLive(self))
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
        Password = DataObj.readSavedPassword(row);
    }
    emit changed();
}

void Individual::fetchAuthToken()
{
    const QVariantMap row = DataObj.readAuthToken(IndividualID);
    if (row.isEmpty())
        return;
    AuthToken = row.value(QStringLiteral("AuthToken")).toString();
    emit changed();
}

void Individual::fetchIndividual(int id)
{
    const QVariantMap member = DataObj.readIndividual(id);
    if (!member.isEmpty()) {
        NetworkID = member.value(QStringLiteral("NetworkID")).toInt();
        FirstName = member.value(QStringLiteral("FirstName")).toString();
        LastName = member.value(QStringLiteral("LastName")).toString();
        ProfileName = member.value(QStringLiteral("ProfileName")).toString();
        Gender = member.value(QStringLiteral("Gender")).toString();
        Culture = member.value(QStringLiteral("Culture")).toString();
    }
    const QVariantMap card = DataObj.readHandicap(id);
    if (!card.isEmpty()) {
        ClubID = card.value(QStringLiteral("ClubID")).toInt();
        ClubName = card.value(QStringLiteral("ClubName")).toString();
        HandicapType = card.value(QStringLiteral("HandicapType")).toString();
        HandicapValue = card.value(QStringLiteral("HandicapValue")).toString();
        HandicapDisplay = card.value(QStringLiteral("HandicapDisplay")).toString();
        HandicapRevision = card.value(QStringLiteral("HandicapRevision")).toString();
        HandicapTrend = card.value(QStringLiteral("HandicapTrend")).toString();
        Association = card.value(QStringLiteral("Association")).toString();
        ClubManagementGroupID = card.value(QStringLiteral("ClubManagementGroupID")).toInt();
    }
    emit changed();
}

void Individual::Authorize(const QString &user, const QString &password, Callback callback)
{
    isAuth = false;
    if (user.isEmpty() && password.isEmpty()) {
        ++signOuts;
        DataObj.del_Account();
        emit changed();
        if (callback)
            callback();
        return;
    }

    const Query query = {
        {QStringLiteral("flag"), m_server.clientFlag},
        {QStringLiteral("isMobile"), QStringLiteral("1")},
        {QStringLiteral("emailAddress"), user},
        {QStringLiteral("password"), password},
        {QStringLiteral("clubManagementGroupID"),
         DataObj.getUtilityType(QStringLiteral("ClubManagementGroupID"))},
    };

    // A sign-in that cannot go out at all (no network, or an address that would
    // carry the password in the clear) still ends like any other failure: the
    // callback runs once, after this call has returned, so the caller's busy
    // indicator goes off; only the message differs.
    const bool sendable =
        m_server.network && isSafeServerUrl(buildServerUrl(m_server.serverBase, kSignInPath, query));

    ServerRequest *request = sessionRequest(m_server);
    const QPointer<Individual> self(this);
    const ServerAccess server = m_server;
    const quint64 signOutsAtSend = signOuts;
    request->send(
        kSignInPath, query, SignInTimeoutSeconds,
        [self, server, request, user, password, callback, signOutsAtSend](const QString &answer) {
            request->deleteLater();
            if (signOuts != signOutsAtSend) {
                // Signed out while this was under way: store nothing.
                runOnce(self, callback);
                return;
            }
            // An answer that is not a JSON object counts as a refusal with no
            // code of its own: nothing is stored and the message stays.
            const QJsonObject object = parseObject(answer).value_or(QJsonObject());
            const QJsonValue code = object.value(QStringLiteral("ReturnNumber"));
            if (!numberEquals(code, kSuccess)) {
                if (isLive(self)) {
                    if (numberEquals(code, kAccountNotFound))
                        self->AuthMsg = QString::fromLatin1(MsgAccountNotFound);
                    else if (numberEquals(code, kWrongPassword))
                        self->AuthMsg = QString::fromLatin1(MsgWrongPassword);
                    emit self->changed();
                }
                runOnce(self, callback);
                return;
            }

            const int id = leadingWholeNumber(object.value(QStringLiteral("IndividualID")));
            const QString token = text(object, QStringLiteral("AuthToken"));
            DAO dao;
            dao.setUtilityType(QStringLiteral("IsTutorialOff"), QStringLiteral("1"));
            dao.upd_AuthUser(id, user, password);
            dao.upd_AuthToken(id, token);
            if (isLive(self)) {
                self->isAuth = true;
                self->IndividualID = id;
                self->AuthToken = token;
                self->UserName = user;
                self->Password = password;
                emit self->changed();
            }

            // The callback waits for the member's card; the courses refresh
            // ends on its own.
            refreshDetails(server, self, id, callback);
            refreshCourses(server, self, id, {});
        },
        [self, request, sendable, callback] {
            request->deleteLater();
            if (isLive(self)) {
                self->AuthMsg = QString::fromLatin1(sendable ? MsgNoConnection : MsgCannotConnect);
                emit self->changed();
            }
            runOnce(self, callback);
        });
}

void Individual::UpdateIndividual(int id, Callback callback)
{
    refreshDetails(m_server, this, id, std::move(callback));
}

void Individual::UpdateCourses(int id, Callback callback)
{
    refreshCourses(m_server, this, id, std::move(callback));
}

void Individual::refreshDetails(const ServerAccess &server, const QPointer<Individual> &self, int id,
                                Callback callback)
{
    const Query query = memberQuery(id);
    ServerRequest *request = sessionRequest(server);
    const quint64 signOutsAtSend = signOuts;
    request->send(
        kDetailsPath, query, DetailsTimeoutSeconds,
        [self, request, id, callback, signOutsAtSend](const QString &answer) {
            request->deleteLater();
            const auto object = signOuts == signOutsAtSend ? parseObject(answer) : std::nullopt;
            const auto record =
                object ? objectAt(list(*object, QStringLiteral("UserDetail")), 0) : std::nullopt;
            if (!record) {
                // Nothing usable came: the database keeps what it held.
                runOnce(self, callback);
                return;
            }
            const QJsonObject &r = *record;

            // Texts the server left out go to the database as NULL columns.
            const QVariant first = textOrNull(r, QStringLiteral("UserFirstName"));
            const QVariant last = textOrNull(r, QStringLiteral("UserLastName"));
            const QVariant profile = textOrNull(r, QStringLiteral("UserProfileName"));
            const QVariant gender = textOrNull(r, QStringLiteral("UserGender"));
            const QVariant culture = textOrNull(r, QStringLiteral("UserCulture"));
            const QVariant clubName = textOrNull(r, QStringLiteral("UserHandicapClubName"));
            const QVariant type = textOrNull(r, QStringLiteral("UserHandicapTypeName"));
            const QVariant value = textOrNull(r, QStringLiteral("UserHandicapValue"));
            const QVariant display = textOrNull(r, QStringLiteral("UserHandicapDisplay"));
            const QVariant revision = textOrNull(r, QStringLiteral("UserHandicapRevisionDate"));
            const QVariant trend = textOrNull(r, QStringLiteral("UserHandicapTrendDisplay"));
            const QVariant association = textOrNull(r, QStringLiteral("UserHandicapAssociation"));

            const int networkID = leadingWholeNumber(r.value(QStringLiteral("NetworkID")));
            const int clubID = leadingWholeNumber(r.value(QStringLiteral("UserHandicapClubID")));
            const int groupID = truncatedWholeNumber(r.value(QStringLiteral("ClubManagementGroupID")));

            DAO dao;
            dao.upd_Individual(id, networkID, first, last, profile, gender, culture);
            dao.upd_Handicap(id, clubID, clubName, type, value, display, revision, trend, association,
                             groupID);
            dao.setUtilityType(QStringLiteral("IsIndividualLoaded"), QStringLiteral("1"));

            if (isLive(self)) {
                self->NetworkID = networkID;
                self->FirstName = first.toString();
                self->LastName = last.toString();
                self->ProfileName = profile.toString();
                self->Gender = gender.toString();
                self->Culture = culture.toString();
                self->ClubID = clubID;
                self->ClubName = clubName.toString();
                self->HandicapType = type.toString();
                self->HandicapValue = value.toString();
                self->HandicapDisplay = display.toString();
                self->HandicapRevision = revision.toString();
                self->HandicapTrend = trend.toString();
                self->Association = association.toString();
                self->ClubManagementGroupID = groupID;
                emit self->changed();
            }
            runOnce(self, callback);
        },
        [self, request, callback] {
            request->deleteLater();
            noConnection(self);
            runOnce(self, callback);
        });
}

void Individual::refreshCourses(const ServerAccess &server, const QPointer<Individual> &self, int id,
                                Callback callback)
{
    const Query query = memberQuery(id);
    ServerRequest *request = sessionRequest(server);
    const quint64 signOutsAtSend = signOuts;
    request->send(
        kCoursesPath, query, CoursesTimeoutSeconds,
        [self, request, callback, signOutsAtSend](const QString &answer) {
            request->deleteLater();
            const auto object = signOuts == signOutsAtSend ? parseObject(answer) : std::nullopt;
            if (!object) {
                runOnce(self, callback);
                return;
            }
            DAO dao;
            dao.del_Course();
            // The last course marked as the home course wins; with none marked
            // the old default stays, whoever set it.
            std::optional<QJsonObject> home;
            const QJsonArray courses = list(*object, QStringLiteral("Results"));
            for (const QJsonValue &course : courses) {
                const QJsonObject c = course.toObject();
                if (text(c, QStringLiteral("IsMyHomeCourse")) == QLatin1String("True"))
                    home = c;
            }
            if (home) {
                dao.setUtilityType(QStringLiteral("DefaultCourseID"), text(*home, QStringLiteral("CourseID")));
                dao.setUtilityType(QStringLiteral("DefaultCourseName"),
                                   text(*home, QStringLiteral("CourseName")));
            }
            runOnce(self, callback);
        },
        [self, request, callback] {
            request->deleteLater();
            noConnection(self);
            runOnce(self, callback);
        });
}

void Individual::noConnection(const QPointer<Individual> &self)
{
    if (isLive(self)) {
        self->AuthMsg = QString::fromLatin1(MsgNoConnection);
        emit self->changed();
    }
}
