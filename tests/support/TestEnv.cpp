/*
 * Points the DAO's database file and the keystore's service name at places of this test's own,
 * then builds the application on the first app() call. Both settings are static, so two
 * environments alive at once would share the later one's database.
 */
#include "TestEnv.h"

#include "components/DAO.h"
#include "components/common/ScreenRegistry.h"
#include "components/SecureStore.h"

#include <QCoreApplication>

#include <QStandardPaths>

TestEnv::TestEnv(const QString &serverBase) : m_serverBase(serverBase)
{
    QStandardPaths::setTestModeEnabled(true);
    DAO::setDatabaseFile(databaseFile());
    // Test programs run side by side: each keeps its keychain entries apart.
    SecureStore::setServiceName(QStringLiteral("Fairlink-test-%1").arg(QCoreApplication::applicationPid()));
}

TestEnv::~TestEnv()
{
    // The application goes first, while the DAO still has its database file.
    m_app.reset();
    DAO::setDatabaseFile(QString());
}

QString TestEnv::databaseFile() const
{
    return m_dir.filePath(QStringLiteral("MyDatabase.db"));
}

V4 &TestEnv::app()
{
    // Later calls return the same object, so init() runs once per environment.
    if (!m_app) {
        m_app = std::make_unique<V4>(server(), device, ScreenRegistry::app());
        m_app->init();
    }
    return *m_app;
}
