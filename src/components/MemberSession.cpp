#include "components/MemberSession.h"
#include "components/SettingKeys.h"

#include "components/DAO.h"
#include "components/Endpoints.h"
#include "components/JsonFields.h"

#include <QPointer>

using namespace JsonFields;

namespace {

constexpr qint64 kSuccess = 1;

// Runs a handler on behalf of its context, unless that is gone.
template <typename Handler, typename... Args>
void deliver(const QPointer<QObject> &context, const Handler &handler, Args &&...args)
{
    if (context && handler)
        handler(std::forward<Args>(args)...);
}

// Only the text "True" marks the member's home course.
bool isHomeCourse(const QJsonObject &course)
{
    const QJsonValue mark = course.value(QLatin1String("IsMyHomeCourse"));
    return mark.isString() && mark.toString() == QLatin1String("True");
}

// A course id the app can use: the digits of a whole number other than 0,
// kept as the server wrote them however long they are.
QString usableCourseID(const QJsonObject &course)
{
    const QString id = text(course, QStringLiteral("CourseID"));
    const bool digits = !id.isEmpty()
        && std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const bool zero = std::all_of(id.begin(), id.end(), [](QChar c) { return c == u'0'; });
    return digits && !zero ? id : QString();
}

} // namespace

MemberSession::MemberSession(const ServerAccess &server, QObject *parent)
    : QObject(parent), m_server(server), m_request(server, this)
{
}

void MemberSession::signIn(const QString &user, const QString &password, QObject *context,
                           SignInHandler onSignIn, DetailsHandler onDetails, CoursesHandler onCourses)
{
    const ServerCall call =
        Endpoints::signIn(m_server.clientFlag, user, password,
                          DAO().getUtilityType(SettingKeys::ClubManagementGroupID));
    // A sign-in that cannot go out at all (no network, or an address that would
    // carry the password in the clear) ends like a fault, with its own result.
    const bool sendable = m_server.network
        && isSafeServerUrl(buildServerUrl(m_server.serverBase, call.path, call.query, call.leadingAmpersand));
    const QPointer<QObject> ctx(context);
    const quint64 signOutsAtSend = m_signOuts;

    m_request.send(
        call,
        [=, this](const QString &answer) {
            if (m_signOuts != signOutsAtSend) {
                deliver(ctx, onSignIn, SignInAnswer{SignInResult::Overtaken, {}, 0, {}});
                return;
            }
            // An answer that is not JSON (a captive portal's page) is no answer.
            const auto object = parseObject(answer);
            if (!object) {
                deliver(ctx, onSignIn, SignInAnswer{SignInResult::Fault, {}, 0, {}});
                return;
            }
            const QJsonValue code = object->value(QStringLiteral("ReturnNumber"));
            if (!numberEquals(code, kSuccess)) {
                deliver(ctx, onSignIn, SignInAnswer{SignInResult::Refused, code, 0, {}});
                return;
            }
            // A success that names no member, or gives no token, signs nobody
            // in: the saved login stays as it was.
            const int id = leadingWholeNumber(object->value(QStringLiteral("IndividualID")));
            const QString token = text(*object, QStringLiteral("AuthToken"));
            if (id <= 0 || token.isEmpty()) {
                deliver(ctx, onSignIn, SignInAnswer{SignInResult::Fault, {}, 0, {}});
                return;
            }

            // The answer's writes go to disk together, each still done or
            // undone alone.
            DAO dao;
            dao.inOneCommit([&] {
                dao.setUtilityType(SettingKeys::IsTutorialOff, QStringLiteral("1"));
                dao.upd_AuthUser(id, user, password);
                dao.upd_AuthToken(id, token);
            });
            deliver(ctx, onSignIn, SignInAnswer{SignInResult::SignedIn, code, id, token});
            refreshDetails(id, ctx, onDetails);
            refreshCourses(id, ctx, onCourses);
        },
        [=] {
            deliver(ctx, onSignIn,
                    SignInAnswer{sendable ? SignInResult::Fault : SignInResult::NotSent, {}, 0, {}});
        });
}

void MemberSession::signOut()
{
    ++m_signOuts;
    DAO().del_Account();
}

void MemberSession::refreshDetails(int id, QObject *context, DetailsHandler done)
{
    const QPointer<QObject> ctx(context);
    const quint64 signOutsAtSend = m_signOuts;
    m_request.send(
        Endpoints::userDetail(QString::number(id)),
        [=, this](const QString &answer) {
            const auto object = m_signOuts == signOutsAtSend ? parseObject(answer) : std::nullopt;
            const auto first = object ? objectAt(list(*object, QStringLiteral("UserDetail")), 0) : std::nullopt;
            const auto record = first ? MemberRecord::fromJson(*first) : std::nullopt;
            if (!record) {
                deliver(ctx, done, DetailsAnswer{RefreshResult::NothingStored, {}});
                return;
            }
            DAO dao;
            dao.inOneCommit([&] {
                record->store(dao, id);
                dao.setUtilityType(SettingKeys::IsIndividualLoaded, QStringLiteral("1"));
            });
            deliver(ctx, done, DetailsAnswer{RefreshResult::Stored, *record});
        },
        [=] { deliver(ctx, done, DetailsAnswer{RefreshResult::Fault, {}}); });
}

void MemberSession::refreshCourses(int id, QObject *context, CoursesHandler done)
{
    const QPointer<QObject> ctx(context);
    const quint64 signOutsAtSend = m_signOuts;
    m_request.send(
        Endpoints::memberCourses(QString::number(id), CoursesTimeoutSeconds),
        [=, this](const QString &answer) {
            const auto object = m_signOuts == signOutsAtSend ? parseObject(answer) : std::nullopt;
            if (!object) {
                deliver(ctx, done, RefreshResult::NothingStored);
                return;
            }
            // The last home course with a usable id wins; with none, the old
            // default stays, whoever set it.
            QString homeID;
            QString homeName;
            const QJsonArray courses = list(*object, QStringLiteral("Results"));
            for (const QJsonValue &value : courses) {
                const QJsonObject course = value.toObject();
                const QString courseID = usableCourseID(course);
                if (isHomeCourse(course) && !courseID.isEmpty()) {
                    homeID = courseID;
                    homeName = text(course, QStringLiteral("CourseName"));
                }
            }
            DAO dao;
            dao.inOneCommit([&] {
                dao.del_Course();
                if (!homeID.isEmpty()) {
                    dao.setUtilityType(SettingKeys::DefaultCourseID, homeID);
                    dao.setUtilityType(SettingKeys::DefaultCourseName, homeName);
                }
            });
            deliver(ctx, done, RefreshResult::Stored);
        },
        [=] { deliver(ctx, done, RefreshResult::Fault); });
}
