// The app's screens as the accessibility tree shows them: what a screen
// reader announces, and what any other program on the accessibility bus can
// read.
#include "components/DAO.h"
#include "TestEnv.h"
#include "V4.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

const QString SavedPassword = QStringLiteral("s3cret-Fairway!");

struct Node {
    QString name;
    QString value;
    QString description;
    QString text; // through the text interface
    QAccessible::Role role;
    QAccessible::State state;
    QString objectName;
};

void collect(QAccessibleInterface *iface, QList<Node> &nodes, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 64)
        return;
    Node node{iface->text(QAccessible::Name), iface->text(QAccessible::Value),
              iface->text(QAccessible::Description), QString(), iface->role(), iface->state(),
              QString()};
    if (QAccessibleTextInterface *text = iface->textInterface())
        node.text = text->text(0, text->characterCount());
    if (QObject *object = iface->object())
        node.objectName = object->objectName();
    nodes.append(node);
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), nodes, depth + 1);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void passwordIsNeverExposed_data();
    void passwordIsNeverExposed();

private:
    QList<Node> showScreen(const QString &screen);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

void TestAccessibility::initTestCase()
{
    QAccessible::setActive(true);
}

void TestAccessibility::cleanup()
{
    m_engine.reset();
    m_env.reset();
}

QList<Node> TestAccessibility::showScreen(const QString &screen)
{
    m_env = std::make_unique<TestEnv>();
    V4 &app = m_env->app();
    app.init();
    {
        DAO dao;
        dao.upd_AuthUser(1001, "demo@fairlink.example", SavedPassword);
        dao.setUtilityType("IsFirstPageLoaded", "1"); // no sign-in at start
    }
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    m_engine->setInitialProperties({{"app", QVariant::fromValue(&app)}});
    m_engine->load(QUrl("qrc:/qt/qml/Fairlink/Main.qml"));
    if (m_engine->rootObjects().isEmpty())
        return {};
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    if (app.stack()->depth() == 0)
        app.start();
    if (screen != QLatin1String("Default"))
        app.stack()->push(screen);
    if (!QTest::qWaitForWindowExposed(m_window))
        return {};
    QTest::qWait(50);
    QList<Node> nodes;
    collect(QAccessible::queryAccessibleInterface(m_window), nodes);
    return nodes;
}

void TestAccessibility::passwordIsNeverExposed_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("typing"); // the member types a new password
    QTest::newRow("login with the saved password") << "Login" << false;
    QTest::newRow("login while typing") << "Login" << true;
    QTest::newRow("registration while typing") << "Register" << true;
}

void TestAccessibility::passwordIsNeverExposed()
{
    QFETCH(QString, screen);
    QFETCH(bool, typing);
    QList<Node> nodes = showScreen(screen);
    QVERIFY(!nodes.isEmpty());
    QString secret = SavedPassword;
    if (typing) {
        auto *field = m_window->findChild<QQuickItem *>("i_Password");
        QVERIFY(field);
        field->forceActiveFocus();
        for (char c : QByteArray("typed&Pw9"))
            QTest::keyClick(m_window, c);
        secret = "typed&Pw9";
        nodes.clear();
        collect(QAccessible::queryAccessibleInterface(m_window), nodes);
    }
    // A screen reader still finds the field and announces it by name.
    bool found = false;
    for (const Node &node : nodes) {
        for (const QString &shown : {node.name, node.value, node.description, node.text})
            QVERIFY2(!shown.contains(secret.left(6)),
                     qPrintable(QString("%1 exposes the password").arg(node.objectName)));
        if (node.state.passwordEdit) {
            found = true;
            // Qt Quick keeps a password field's name to itself; the
            // description says it.
            QCOMPARE(node.name.isEmpty() ? node.description : node.name, QString("Password"));
            QCOMPARE(node.role, QAccessible::EditableText);
        }
    }
    QVERIFY2(found, "no password field in the accessibility tree");
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
