#pragma once

#include "components/common/Screen.h"
#include "components/common/ScreenStack.h"
#include "TestEnv.h"
#include "TestServer.h"
#include "V4.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

// Common ground of the screen tests: a scripted server on 127.0.0.1, an
// application object over a fresh database pointed at it, and the few things
// every screen test needs to set up or read back (a saved member, settings,
// the open alerts, the pushes this build refuses).
class ScreenFixture
{
public:
    // The member that saveMember() stores; the server's answers give the same
    // id, but a different name and number, so a test can tell the stored
    // record from a fresh one.
    static constexpr int MemberID = 4711;
    static inline const QString MemberUser = QStringLiteral("ann@example.com");
    static inline const QString MemberPassword = QStringLiteral("pw & 1");

    static inline const QString SignInPath = QStringLiteral("/authenticate/ajax/login.asp");
    static inline const QString DetailsPath = QStringLiteral("/golfers/includes/fetch_user_detail.asp");
    static inline const QString CoursesPath = QStringLiteral("/golf-course/includes/fetch_course_search.asp");
    static inline const QString RegisterPath = QStringLiteral("/authenticate/ajax/register.asp");
    static inline const QString ResourceStringsPath =
        QStringLiteral("/golfers/includes/fetch_resourcestrings.asp");

    // A successful sign-in answer for MemberID.
    static QByteArray signedIn();
    // A user-detail answer: the member's fresh record and USGA card, with the
    // given members replaced (a null value leaves the member out).
    static QByteArray details(const QJsonObject &changes = {});

    enum class Server { Reachable, Unreachable };
    // Unreachable points the app at a port of this machine where nothing
    // listens, so every request fails to connect.
    explicit ScreenFixture(Server server = Server::Reachable);
    ~ScreenFixture();
    ScreenFixture(const ScreenFixture &) = delete;
    ScreenFixture &operator=(const ScreenFixture &) = delete;

    TestServer &server() { return *m_server; }
    TestEnv &env() { return *m_env; }
    // Started up (database prepared, build configuration written), no screen yet.
    V4 &app() { return m_env->app(); }
    ScreenStack *stack() { return app().stack(); }

    QString setting(const QString &key);
    void setSetting(const QString &key, const QString &value);
    void setTranslation(const QString &en, const QString &fr);

    // A member saved on the device from an earlier run: login, password and
    // record, no token and no card (every start empties those).
    void saveMember(bool tutorialOff = true);
    // Scripts a reachable server that signs the member in and sends the card.
    void scriptSignIn(const QByteArray &detailsAnswer = details());
    // Makes the home screen the next build draws from the database alone, as
    // every home screen after the first of a run does.
    void skipFirstDisplay() { setSetting(QStringLiteral("IsFirstPageLoaded"), QStringLiteral("1")); }

    template <typename T>
    T *top()
    {
        return qobject_cast<T *>(stack()->current());
    }

    // The messages of the open alerts, oldest first.
    QStringList alerts();

    // The pushes the build refused because the screen is not built yet.
    struct Refused {
        QString name;
        QVariant record;
    };
    const QList<Refused> &refused() const { return m_refused; }
    // The warning such a push prints, expected by the test.
    static void expectRefusal(const QString &name);

    // Whether no screen on the stack has a request under way.
    bool idle();
    // Runs the deletions that discarded screens are waiting for.
    static void flushDeletes();

    // A value read from the database file directly, apart from any DAO.
    QVariant dbValue(const QString &sql);

private:
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<TestEnv> m_env;
    QList<Refused> m_refused;
};

Q_DECLARE_METATYPE(TestServer::Answer)
