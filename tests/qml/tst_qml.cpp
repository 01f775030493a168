// Runs the QML test cases of this directory over the real main window and
// views. Each case opens a fresh application object on a temporary database,
// talking to a scripted server on 127.0.0.1; the case scripts the answers and
// reads back what reached the server.
#include "components/DAO.h"
#include "TestEnv.h"
#include "TestServer.h"
#include "V4.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>
#include <memory>

Q_IMPORT_QML_PLUGIN(FairlinkPlugin)

// What the QML cases see as "harness" (AppTestCase hands it on).
class Harness : public QObject
{
    Q_OBJECT

public:
    void setEngine(QQmlEngine *engine)
    {
        close();
        m_engine = engine;
    }

    // A fresh database, start-up run, the given settings written over the
    // build configuration, and the main window over it. No screen yet.
    Q_INVOKABLE QObject *open(const QVariantMap &settings = {})
    {
        close();
        m_server = std::make_unique<TestServer>();
        m_env = std::make_unique<TestEnv>(m_server->base());
        V4 &app = m_env->app();
        {
            DAO dao;
            for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
                dao.setUtilityType(it.key(), it.value().toString());
        }
        QQmlEngine::setObjectOwnership(&app, QQmlEngine::CppOwnership);

        QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Fairlink/Main.qml")));
        QObject *root = component.createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&app)}});
        m_window.reset(qobject_cast<QQuickWindow *>(root));
        if (!m_window) {
            qWarning("The main window did not load: %s", qPrintable(component.errorString()));
            delete root;
            return nullptr;
        }
        QQmlEngine::setObjectOwnership(m_window.get(), QQmlEngine::CppOwnership);
        // As main does: the hardware Back key goes to the application object.
        m_window->installEventFilter(&app);
        const Device &device = m_env->device;
        const double f = device.densityFactor();
        m_window->resize(int(device.fullScreenSize().width() / f), int(device.fullScreenSize().height() / f));
        m_window->show();
        m_window->requestActivate();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            qWarning("The main window did not become active.");
        return m_window.get();
    }

    // The first screen, as the app makes it once start-up is done.
    Q_INVOKABLE void start()
    {
        if (m_env)
            m_env->app().start();
    }

    Q_INVOKABLE V4 *app() { return m_env ? &m_env->app() : nullptr; }

    Q_INVOKABLE void close()
    {
        for (const QString &scheme : std::as_const(m_caughtSchemes))
            QDesktopServices::unsetUrlHandler(scheme);
        m_caughtSchemes.clear();
        m_caughtUrls.clear();
        m_window.reset();
        m_env.reset();
        m_server.reset();
    }

    // Every request to path is answered with body from now on.
    Q_INVOKABLE void script(const QString &path, const QString &body, int status = 200)
    {
        if (m_server)
            m_server->script(path, TestServer::reply(body.toUtf8(), status));
    }

    // The requests that reached path, oldest first, each as its query read
    // the way the server reads it (fully decoded).
    Q_INVOKABLE QVariantList requests(const QString &path) const
    {
        QVariantList out;
        if (!m_server)
            return out;
        for (const TestServer::Request &r : m_server->requestsTo(path)) {
            QVariantMap query;
            for (const auto &item : QUrlQuery(r.rawQuery).queryItems(QUrl::FullyEncoded))
                query.insert(item.first, r.value(item.first));
            out.append(query);
        }
        return out;
    }

    Q_INVOKABLE QString setting(const QString &name) const { return DAO().getUtilityType(name); }

    // A pair of the translation table, as the server's refresh stores it.
    Q_INVOKABLE void setTranslation(const QString &english, const QString &french)
    {
        DAO().setLanguageString(english, french);
    }

    // A member saved on the device, with a token from a sign-in earlier in
    // this run when one is given.
    Q_INVOKABLE void saveMember(int id, const QString &user, const QString &password,
                                const QString &token = QString())
    {
        DAO dao;
        dao.upd_AuthUser(id, user, password);
        if (!token.isEmpty())
            dao.upd_AuthToken(id, token);
    }

    // Addresses of this scheme ("tel", "https") that the app opens are kept
    // here from now on instead of being handed to the platform.
    Q_INVOKABLE void catchUrls(const QString &scheme)
    {
        QDesktopServices::setUrlHandler(scheme, this, "urlOpened");
        m_caughtSchemes << scheme;
    }
    Q_INVOKABLE QStringList caughtUrls() const { return m_caughtUrls; }

public slots:
    void urlOpened(const QUrl &url) { m_caughtUrls << url.toString(QUrl::FullyEncoded); }

private:
    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_caughtSchemes;
    QStringList m_caughtUrls;
};

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { QQuickStyle::setStyle(QStringLiteral("Basic")); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The app's QML module is linked in statically.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_harness.setEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testHarness"), &m_harness);
    }
    void cleanupTestCase() { m_harness.close(); }

private:
    Harness m_harness;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_qml, Setup)
#include "tst_qml.moc"
