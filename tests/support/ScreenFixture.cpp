/*
 * Joins a TestServer and a TestEnv into one running application for a screen test. The constructor
 * clears the saved password, starts the application and begins to record refused pushes. Settings
 * and the saved member are written through the DAO, while dbValue() reads the file over a separate
 * connection, so a test can check what was really stored.
 */
#include "ScreenFixture.h"

#include "DbFile.h"

#include "components/AlertList.h"
#include "components/DAO.h"
#include "components/SecureStore.h"
#include "components/ServerRequest.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QHostAddress>
#include <QTcpServer>
#include <QTest>

QByteArray ScreenFixture::signedIn()
{
    return QByteArray(R"({"ReturnNumber":1,"IndividualID":)") + QByteArray::number(MemberID)
        + R"(,"AuthToken":"tok-123"})";
}

QByteArray ScreenFixture::details(const QJsonObject &changes)
{
    QJsonObject record{
        {"NetworkID", "1234567"},
        {"UserFirstName", "Ann"},
        {"UserLastName", "O'Neil"},
        {"UserProfileName", "Ann O."},
        {"UserGender", "F"},
        {"UserCulture", "en_US"},
        {"UserHandicapClubID", "88"},
        {"UserHandicapClubName", "Pine Valley GC"},
        {"UserHandicapTypeName", "USGA Handicap Index"},
        {"UserHandicapValue", "12.3"},
        {"UserHandicapDisplay", "12.3"},
        {"UserHandicapRevisionDate", "3/1/2026"},
        {"UserHandicapTrendDisplay", "Down 0.4"},
        {"UserHandicapAssociation", "CGA"},
        {"ClubManagementGroupID", 142},
    };
    // A key the record lacks is added, so changes can extend the answer as well as alter it.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            record.remove(it.key());
        else
            record.insert(it.key(), it.value());
    }
    return QJsonDocument(QJsonObject{{"UserDetail", QJsonArray{record}}}).toJson(QJsonDocument::Compact);
}

namespace {

// Listening on port 0 makes the system pick a free port. The number is read before close(), after
// which serverPort() returns 0.
QString closedPortBase()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

} // namespace

// The address of m_server goes into m_env, so m_server must stay declared first. With Unreachable
// the server still runs and can be scripted, but the application is given another port.
ScreenFixture::ScreenFixture(Server server)
    : m_server(std::make_unique<TestServer>()),
      m_env(std::make_unique<TestEnv>(server == Server::Reachable ? m_server->base() : closedPortBase()))
{
    // The keystore outlives the per-test database: no password of an earlier
    // test may show up in this one.
    SecureStore::remove(QString::fromLatin1(DAO::SavedPasswordKey));
    // This first app() call creates and initializes the application, so the password has to be
    // removed before it. The stack is also the context object, which ends the connection when the
    // stack goes.
    QObject::connect(app().stack(), &ScreenStack::unavailable, app().stack(),
                     [this](const QString &name, const QVariant &record) {
                         m_refused.append(Refused{name, record});
                     });
}

ScreenFixture::~ScreenFixture()
{
    // Discarded screens are deleted while the application is still there. The second flush takes
    // the deletions that its teardown posts, and the server goes last, so the application never
    // outlives it.
    flushDeletes();
    m_env.reset();
    flushDeletes();
    m_server.reset();
}

QString ScreenFixture::setting(const QString &key)
{
    return DAO().getUtilityType(key);
}

void ScreenFixture::setSetting(const QString &key, const QString &value)
{
    DAO().setUtilityType(key, value);
}

void ScreenFixture::setTranslation(const QString &en, const QString &fr)
{
    DAO().setLanguageString(en, fr);
}

void ScreenFixture::saveMember(bool tutorialOff)
{
    DAO dao;
    dao.upd_AuthUser(MemberID, MemberUser, MemberPassword);
    dao.upd_Individual(MemberID, 7654321, QStringLiteral("Annie"), QStringLiteral("Stored"),
                       QStringLiteral("Annie S."), QStringLiteral("F"), QStringLiteral("en_US"));
    dao.setUtilityType(QStringLiteral("IsTutorialOff"), tutorialOff ? QStringLiteral("1") : QStringLiteral("0"));
}

// Covers three requests: sign-in, the member's details and a course search that finds nothing. A
// later script() call for one of these paths replaces its answer.
void ScreenFixture::scriptSignIn(const QByteArray &detailsAnswer)
{
    m_server->script(SignInPath, TestServer::reply(signedIn()));
    m_server->script(DetailsPath, TestServer::reply(detailsAnswer));
    m_server->script(CoursesPath, TestServer::reply(R"({"Results":[]})"));
}

QStringList ScreenFixture::alerts()
{
    QStringList out;
    for (const MyPopUp *popup : app().alerts()->popups())
        out << popup->ErrorMesg();
    return out;
}

void ScreenFixture::expectRefusal(const QString &name)
{
    // Must be called before the push. The text has to match exactly, and Qt Test fails the test if
    // the warning never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("The screen %1 is not available in this build yet.").arg(name)));
}

// Session requests count too, not just those of the screens. findChildren() searches the whole
// object tree, so a request owned by a nested child of a screen is found as well.
bool ScreenFixture::idle()
{
    if (app().session()->pendingCount() > 0)
        return false;
    for (int i = 0; i < stack()->depth(); ++i) {
        Screen *screen = stack()->screenAt(i);
        if (!screen)
            continue;
        const auto requests = screen->findChildren<ServerRequest *>();
        for (const ServerRequest *r : requests)
            if (r->pendingCount() > 0)
                return false;
    }
    return true;
}

void ScreenFixture::flushDeletes()
{
    // deleteLater() normally waits for control to return to the event loop. Sending the events by
    // hand, with a null receiver for every object of this thread, deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QVariant ScreenFixture::dbValue(const QString &sql)
{
    // First column of the first row. value(0) gives a default for a missing index, so no row or a
    // failed statement yields an invalid QVariant.
    return DbFile::rows(m_env->databaseFile(), sql).value(0).value(0);
}
