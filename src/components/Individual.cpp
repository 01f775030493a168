#include "Individual.h"

#include "JsonFields.h"
#include "ServerRequest.h"

using namespace JsonFields;

namespace {

const QString kSignInPath = QStringLiteral("/authenticate/ajax/login.asp");
const QString kDetailsPath = QStringLiteral("/golfers/includes/fetch_user_detail.asp");
const QString kCoursesPath = QStringLiteral("/golf-course/includes/fetch_course_search.asp");

constexpr qint64 kSuccess = 1;
constexpr qint64 kAccountNotFound = 12123;
constexpr qint64 kWrongPassword = 12124;

void runOnce(const Individual::Callback &callback)
{
    if (callback)
        callback();
}

} // namespace

Individual::Individual(const ServerAccess &server, QObject *parent)
    : QObject(parent), m_server(server)
{
}

ServerRequest *Individual::newRequest()
{
    return new ServerRequest(m_server, this);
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
        DataObj.del_Account();
        emit changed();
        runOnce(callback);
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

    ServerRequest *request = newRequest();
    request->send(
        kSignInPath, query, SignInTimeoutSeconds,
        [this, request, user, password, callback](const QString &answer) {
            request->deleteLater();
            // An answer that is not a JSON object counts as a refusal with no
            // code of its own: nothing is stored and the message stays.
            const QJsonObject object = parseObject(answer).value_or(QJsonObject());
            const QJsonValue code = object.value(QStringLiteral("ReturnNumber"));
            if (!numberEquals(code, kSuccess)) {
                if (numberEquals(code, kAccountNotFound))
                    AuthMsg = QString::fromLatin1(MsgAccountNotFound);
                else if (numberEquals(code, kWrongPassword))
                    AuthMsg = QString::fromLatin1(MsgWrongPassword);
                emit changed();
                runOnce(callback);
                return;
            }

            DataObj.setUtilityType(QStringLiteral("IsTutorialOff"), QStringLiteral("1"));
            isAuth = true;
            IndividualID = leadingWholeNumber(object.value(QStringLiteral("IndividualID")));
            AuthToken = text(object, QStringLiteral("AuthToken"));
            UserName = user;
            Password = password;
            DataObj.upd_AuthUser(IndividualID, UserName, Password);
            DataObj.upd_AuthToken(IndividualID, AuthToken);
            emit changed();

            // The callback waits for the member's card; the courses refresh
            // ends on its own.
            UpdateIndividual(IndividualID, callback);
            UpdateCourses(IndividualID);
        },
        [this, request, sendable, callback] {
            request->deleteLater();
            AuthMsg = QString::fromLatin1(sendable ? MsgNoConnection : MsgCannotConnect);
            emit changed();
            runOnce(callback);
        });
}

void Individual::UpdateIndividual(int id, Callback callback)
{
    const Query query = {
        {QStringLiteral("isMobile"), QStringLiteral("1")},
        {QStringLiteral("userID"), QString::number(id)},
    };
    ServerRequest *request = newRequest();
    request->send(
        kDetailsPath, query, DetailsTimeoutSeconds,
        [this, request, id, callback](const QString &answer) {
            request->deleteLater();
            const auto object = parseObject(answer);
            const auto record =
                object ? objectAt(list(*object, QStringLiteral("UserDetail")), 0) : std::nullopt;
            if (!record) {
                // Nothing usable came: the database keeps what it held.
                runOnce(callback);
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

            NetworkID = leadingWholeNumber(r.value(QStringLiteral("NetworkID")));
            FirstName = first.toString();
            LastName = last.toString();
            ProfileName = profile.toString();
            Gender = gender.toString();
            Culture = culture.toString();
            ClubID = leadingWholeNumber(r.value(QStringLiteral("UserHandicapClubID")));
            ClubName = clubName.toString();
            HandicapType = type.toString();
            HandicapValue = value.toString();
            HandicapDisplay = display.toString();
            HandicapRevision = revision.toString();
            HandicapTrend = trend.toString();
            Association = association.toString();
            ClubManagementGroupID =
                truncatedWholeNumber(r.value(QStringLiteral("ClubManagementGroupID")));

            DataObj.upd_Individual(id, NetworkID, first, last, profile, gender, culture);
            DataObj.upd_Handicap(id, ClubID, clubName, type, value, display, revision, trend,
                                 association, ClubManagementGroupID);
            DataObj.setUtilityType(QStringLiteral("IsIndividualLoaded"), QStringLiteral("1"));
            emit changed();
            runOnce(callback);
        },
        [this, request, callback] {
            request->deleteLater();
            AuthMsg = QString::fromLatin1(MsgNoConnection);
            emit changed();
            runOnce(callback);
        });
}

void Individual::UpdateCourses(int id, Callback callback)
{
    const Query query = {
        {QStringLiteral("isMobile"), QStringLiteral("1")},
        {QStringLiteral("userID"), QString::number(id)},
    };
    ServerRequest *request = newRequest();
    request->send(
        kCoursesPath, query, CoursesTimeoutSeconds,
        [this, request, callback](const QString &answer) {
            request->deleteLater();
            const auto object = parseObject(answer);
            if (!object) {
                runOnce(callback);
                return;
            }
            DataObj.del_Course();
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
                DataObj.setUtilityType(QStringLiteral("DefaultCourseID"),
                                       text(*home, QStringLiteral("CourseID")));
                DataObj.setUtilityType(QStringLiteral("DefaultCourseName"),
                                       text(*home, QStringLiteral("CourseName")));
            }
            runOnce(callback);
        },
        [this, request, callback] {
            request->deleteLater();
            AuthMsg = QString::fromLatin1(MsgNoConnection);
            emit changed();
            runOnce(callback);
        });
}
