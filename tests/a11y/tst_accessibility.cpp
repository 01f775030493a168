// The app's screens as the accessibility tree shows them: what a screen
// reader announces, and what any other program on the accessibility bus can
// read.
#include "components/AlertList.h"
#include "components/DAO.h"
#include "components/SettingKeys.h"
#include "components/common/Control.h"
#include "components/common/Screen.h"
#include "components/common/SwitchControl.h"
#include "components/common/ScreenRegistry.h"
#include "FrenchTexts.h"
#include "TestEnv.h"
#include "V4.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QJsonArray>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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
    QRect rect;
};

// What a member taps or types into.
bool isInteractive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::Link:
    case QAccessible::EditableText:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

void collect(QAccessibleInterface *iface, QList<Node> &nodes, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 64)
        return;
    Node node{iface->text(QAccessible::Name), iface->text(QAccessible::Value),
              iface->text(QAccessible::Description), QString(), iface->role(), iface->state(),
              QString(), iface->rect()};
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
    void everyControlHasANameAndRoom_data();
    void everyControlHasANameAndRoom();
    void actionBarReadsInItsOrder();
    void disabledControlsReadAsDisabled_data();
    void disabledControlsReadAsDisabled();
    void pressingAButtonTapsIt_data();
    void pressingAButtonTapsIt();
    void switchesToggleFromTheScreenReader_data();
    void switchesToggleFromTheScreenReader();
    void choicesReadAsRadioButtons();
    void wheelsStepAsSpinBoxes_data();
    void wheelsStepAsSpinBoxes();
    void linksOpenFromTheScreenReader_data();
    void linksOpenFromTheScreenReader();

private:
    QList<Node> showScreen(const QString &screen, const QString &language = "en");

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

// The tree is read as while a screen reader runs: the platform's
// accessibility is on, so the controls keep their accessible state and
// changes are sent.
void TestAccessibility::initTestCase()
{
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::cleanup()
{
    m_engine.reset();
    m_env.reset();
}

QList<Node> TestAccessibility::showScreen(const QString &screen, const QString &language)
{
    m_env = std::make_unique<TestEnv>();
    V4 &app = m_env->app();
    app.init();
    {
        DAO dao;
        dao.upd_AuthUser(1001, "demo@fairlink.example", SavedPassword);
        dao.upd_Individual(1001, 7001234, "Dana", "Whitfield", "Dana Whitfield", "M", "en_US");
        dao.upd_Handicap(1001, 55, "Cedar Ridge Golf Club", "USGA Handicap Index", "12.4", "12.4",
                         "12/15/2026", "Trending down", "Corvel Golf Association", 142);
        dao.setUtilityType("IsFirstPageLoaded", "1"); // no sign-in at start
        FrenchTexts::load();
        dao.setUtilityType("DefaultLanguage", language);
    }
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath("qrc:/qt/qml");
    m_engine->setInitialProperties({{"app", QVariant::fromValue(&app)}});
    m_engine->load(QUrl("qrc:/qt/qml/Fairlink/Main.qml"));
    if (m_engine->rootObjects().isEmpty())
        return {};
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    m_window->resize(320, 480); // the smallest phone the app is drawn for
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

void TestAccessibility::everyControlHasANameAndRoom_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    const ScreenRegistry &registry = ScreenRegistry::app();
    for (const QString &name : registry.names()) {
        if (!registry.find(name)->make)
            continue; // named, not built yet
        for (const char *language : {"en", "fr"})
            QTest::newRow(qPrintable(name + " " + language)) << name << QString(language);
    }
}

// A screen reader reaches every control with its name, and a finger has room
// to tap it: 48 units each way at least.
void TestAccessibility::everyControlHasANameAndRoom()
{
    QFETCH(QString, screen);
    QFETCH(QString, language);
    const QList<Node> nodes = showScreen(screen, language);
    QVERIFY(!nodes.isEmpty());
    const QHash<QString, QString> french = FrenchTexts::all();
    QStringList faults;
    for (const Node &node : nodes) {
        if (!isInteractive(node.role) || node.state.invisible)
            continue;
        const QString name = node.name.isEmpty() ? node.description : node.name;
        const QString what = QString("%1 (%2, role %3)")
                                 .arg(node.objectName, name)
                                 .arg(int(node.role));
        if (name.trimmed().isEmpty())
            faults << what + " has no name";
        // A French member's screen reader speaks French wherever the app has it.
        const QString english = QString(name).remove(QRegularExpression("\\s*:\\s*$"));
        if (language == "fr" && french.contains(english) && french.value(english) != english)
            faults << what + " is named in English";
        if (node.rect.width() < 48 || node.rect.height() < 48)
            faults << what + QString(" is %1 x %2").arg(node.rect.width()).arg(node.rect.height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

namespace {

const Node *findNode(const QList<Node> &nodes, const QString &objectName)
{
    for (const Node &node : nodes) {
        if (node.objectName == objectName)
            return &node;
    }
    return nullptr;
}

} // namespace

// Explore-by-touch finds the action bar's buttons where they are drawn, and a
// screen reader reads the bar first, from left to right: back, title, home,
// each in its role, then the screen.
void TestAccessibility::actionBarReadsInItsOrder()
{
    const QList<Node> nodes = showScreen("Login");
    QVERIFY(!nodes.isEmpty());
    const QRect window(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
    const QList<std::tuple<const char *, QAccessible::Role, QString>> bar = {
        {"BackButton", QAccessible::Button, "Back"},
        {"ScreenTitle", QAccessible::StaticText, "Member Login"},
        {"NavigationHome", QAccessible::Button, "Home"},
    };
    int lastIndex = -1;
    int lastLeft = -1;
    for (const auto &[name, role, text] : bar) {
        const Node *node = findNode(nodes, name);
        QVERIFY2(node, name);
        QVERIFY2(!node->state.invisible, name);
        QCOMPARE(node->role, role);
        QCOMPARE(node->name, text);
        QVERIFY2(node->rect.isValid() && window.contains(node->rect), name);
        QVERIFY2(node->rect.top() - window.top() < 48, name); // in the bar, at the top
        QVERIFY2(node->rect.left() > lastLeft, name);
        const int index = int(node - nodes.constData());
        QVERIFY2(index > lastIndex, name);
        lastIndex = index;
        lastLeft = node->rect.left();
    }
    // The screen's controls come after the bar.
    for (const char *name : {"i_UserName", "b_save"}) {
        const Node *node = findNode(nodes, name);
        QVERIFY2(node, name);
        QVERIFY2(int(node - nodes.constData()) > lastIndex, name);
    }
}

namespace {

QAccessible::State stateOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->state() : QAccessible::State();
}

// What a screen reader hears: each change the app announces, as the
// platform's bridge would receive it.
class ScreenReader
{
public:
    ScreenReader()
    {
        s_heard.clear();
        m_previous = QAccessible::installUpdateHandler(&hear);
    }
    ~ScreenReader() { QAccessible::installUpdateHandler(m_previous); }
    Q_DISABLE_COPY_MOVE(ScreenReader)

    void forget() { s_heard.clear(); }
    bool heardEnabledChangeOf(QObject *object) const
    {
        for (const auto &change : std::as_const(s_heard)) {
            if (change.first == object && change.second.disabled)
                return true;
        }
        return false;
    }

private:
    static void hear(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::StateChanged)
            s_heard.append({event->object(),
                            static_cast<QAccessibleStateChangeEvent *>(event)->changedStates()});
    }

    static inline QList<QPair<QObject *, QAccessible::State>> s_heard;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

void TestAccessibility::disabledControlsReadAsDisabled_data()
{
    QTest::addColumn<bool>("fromAround"); // the part of the form around the button is disabled
    QTest::newRow("the Post button, while a round is on its way") << false;
    QTest::newRow("a button inside a disabled part of the form") << true;
}

// A screen reader tells a member that a button does nothing for now, and one
// that keeps what it read hears when that changes; the action bar's Back
// still works meanwhile.
void TestAccessibility::disabledControlsReadAsDisabled()
{
    QFETCH(bool, fromAround);
    QVERIFY(!showScreen("postascore_quick").isEmpty());
    auto *post = m_window->findChild<QQuickItem *>("b_post");
    auto *back = m_window->findChild<QQuickItem *>("BackButton");
    QVERIFY(post && back);
    Screen *screen = m_env->app().stack()->current();
    auto *postControl = screen ? screen->findChild<Control *>("b_post") : nullptr;
    QVERIFY(postControl);
    QVERIFY(postControl->enabled());
    ScreenReader reader;
    QAccessibleInterface *postIface = QAccessible::queryAccessibleInterface(post);
    QVERIFY(postIface);
    QCOMPARE(postIface->role(), QAccessible::Button);
    QCOMPARE(postIface->text(QAccessible::Name), QString("Post Score"));
    QVERIFY(!postIface->state().disabled);
    QVERIFY(postIface->state().focusable);

    auto setEnabled = [&](bool enabled) {
        if (fromAround)
            post->parentItem()->setEnabled(enabled);
        else
            postControl->setEnabled(enabled);
    };

    setEnabled(false);
    QVERIFY(!post->isEnabled());
    QVERIFY(postIface->state().disabled);
    QVERIFY(!postIface->state().focusable);
    QVERIFY(reader.heardEnabledChangeOf(post));
    QVERIFY(!stateOf(back).disabled);
    QVERIFY(!reader.heardEnabledChangeOf(back));

    reader.forget();
    setEnabled(true);
    QVERIFY(!postIface->state().disabled);
    QVERIFY(postIface->state().focusable);
    QVERIFY(reader.heardEnabledChangeOf(post));
}

namespace {

QAccessibleActionInterface *actionsOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->actionInterface() : nullptr;
}

} // namespace

void TestAccessibility::pressingAButtonTapsIt_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("an enabled button") << true;
    QTest::newRow("a disabled button") << false;
}

// A screen reader's press (a double tap with TalkBack) does what a finger's
// tap does, and nothing on a disabled button: signing in with empty fields
// ends in the alert.
void TestAccessibility::pressingAButtonTapsIt()
{
    QFETCH(bool, enabled);
    QVERIFY(!showScreen("Login").isEmpty());
    auto *save = m_window->findChild<QQuickItem *>("b_save");
    QVERIFY(save);
    Screen *screen = m_env->app().stack()->current();
    QVERIFY(screen);
    for (const char *field : {"i_UserName", "i_Password"})
        screen->findChild<Control *>(field)->setText(QString()); // the member erased them
    screen->findChild<Control *>("b_save")->setEnabled(enabled);
    QAccessibleActionInterface *actions = actionsOf(save);
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_env->app().alerts()->count(), enabled ? 1 : 0);
}

void TestAccessibility::switchesToggleFromTheScreenReader_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
}

// A posting form's switch turned from the screen reader is turned for the
// form too, not only drawn so, and reads its new state.
void TestAccessibility::switchesToggleFromTheScreenReader()
{
    QFETCH(QString, action);
    QVERIFY(!showScreen("postascore_quick").isEmpty());
    auto *toggle = m_window->findChild<QQuickItem *>("PlayedWMemberSwitch");
    QVERIFY(toggle);
    Screen *screen = m_env->app().stack()->current();
    auto *control = screen ? screen->findChild<SwitchControl *>("PlayedWMemberSwitch") : nullptr;
    QVERIFY(control);
    QVERIFY(!control->checked());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(toggle);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::CheckBox);
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);

    iface->actionInterface()->doAction(action);
    QVERIFY(control->checked());
    QVERIFY(iface->state().checked);
    iface->actionInterface()->doAction(action);
    QVERIFY(!control->checked());
    QVERIFY(!iface->state().checked);
    QVERIFY(toggle->property("checked").isValid());
    QCOMPARE(toggle->property("checked").toBool(), false);
}

// The posting mode of the settings: two radio buttons, the chosen one
// checked; choosing from the screen reader moves the check, and choosing the
// chosen one again keeps it.
void TestAccessibility::choicesReadAsRadioButtons()
{
    QVERIFY(!showScreen("Settings").isEmpty());
    auto *hbh = m_window->findChild<QQuickItem *>("l_hbhChoice");
    auto *qp = m_window->findChild<QQuickItem *>("l_qpChoice");
    QVERIFY(hbh && qp);
    for (QQuickItem *choice : {hbh, qp}) {
        QCOMPARE(QAccessible::queryAccessibleInterface(choice)->role(), QAccessible::RadioButton);
        QVERIFY(stateOf(choice).checkable);
    }
    const QString postType = SettingKeys::DefaultScorePostType;

    actionsOf(hbh)->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(DAO().getUtilityType(postType), QString("1"));
    QVERIFY(stateOf(hbh).checked);
    QVERIFY(!stateOf(qp).checked);
    actionsOf(qp)->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(DAO().getUtilityType(postType), QString("2"));
    QVERIFY(stateOf(qp).checked);
    QVERIFY(!stateOf(hbh).checked);
    actionsOf(qp)->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(DAO().getUtilityType(postType), QString("2"));
    QVERIFY(stateOf(qp).checked);
    QVERIFY(!stateOf(hbh).checked);
}

void TestAccessibility::wheelsStepAsSpinBoxes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("wheel");
    QTest::addColumn<QString>("name");
    QTest::newRow("the region list, stepped by its view") << "GolferMain" << "RegionUS" << "Region";
    QTest::newRow("the day of a posting's date") << "postascore_hbh" << "DayWheel" << "Day";
}

// A screen reader hears a wheel as a spin box with its name and the entry
// it shows, and steps it one entry at a time with its up and down.
void TestAccessibility::wheelsStepAsSpinBoxes()
{
    QFETCH(QString, screen);
    QFETCH(QString, wheel);
    QFETCH(QString, name);
    const QList<Node> nodes = showScreen(screen);
    const Node *node = findNode(nodes, wheel);
    QVERIFY(node);
    QCOMPARE(node->role, QAccessible::SpinBox);
    QCOMPARE(node->name, name);
    QQuickItem *item = nullptr;
    for (QQuickItem *candidate : m_window->findChildren<QQuickItem *>(wheel)) {
        if (candidate->inherits("QQuickTumbler"))
            item = candidate;
    }
    QVERIFY(item);
    const int count = item->property("count").toInt();
    QVERIFY(count > 1);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));

    const int start = item->property("currentIndex").toInt();
    const bool up = start == 0; // a posting's date may not go past today
    const QString shown = iface->text(QAccessible::Description);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(iface->text(QAccessible::Value), shown);
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), start);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), count - 1);
    actions->doAction(up ? QAccessibleActionInterface::increaseAction()
                         : QAccessibleActionInterface::decreaseAction());
    QCOMPARE(item->property("currentIndex").toInt(), start + (up ? 1 : -1));
    QVERIFY(iface->text(QAccessible::Description) != shown);
    QVERIFY(iface->text(QAccessible::Value) != shown);
    actions->doAction(up ? QAccessibleActionInterface::decreaseAction()
                         : QAccessibleActionInterface::increaseAction());
    QCOMPARE(item->property("currentIndex").toInt(), start);
    QCOMPARE(iface->text(QAccessible::Description), shown);
    QCOMPARE(iface->text(QAccessible::Value), shown);

    // A value set straight from the screen reader moves the wheel there.
    value->setCurrentValue(up ? start + 1 : start - 1);
    QCOMPARE(item->property("currentIndex").toInt(), up ? start + 1 : start - 1);
    value->setCurrentValue(start);
    QCOMPARE(item->property("currentIndex").toInt(), start);
}

namespace {

// Where the app sent the member's browser.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler("https", this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

void TestAccessibility::linksOpenFromTheScreenReader_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opens"); // a screen, or "web" for the association's web site
    QTest::newRow("home: powered by") << "Default" << "l_poweredby" << "web";
    QTest::newRow("settings: the member's name") << "Settings" << "l_myname" << "Login";
}

// A link a finger taps opens the same from a screen reader's press.
void TestAccessibility::linksOpenFromTheScreenReader()
{
    QFETCH(QString, screen);
    QFETCH(QString, link);
    QFETCH(QString, opens);
    const QList<Node> nodes = showScreen(screen);
    const Node *node = findNode(nodes, link);
    QVERIFY(node);
    QVERIFY(!node->state.invisible);
    QCOMPARE(node->role, QAccessible::Link);
    Browser browser;
    auto *item = m_window->findChild<QQuickItem *>(link);
    QVERIFY(item);
    QAccessibleActionInterface *actions = actionsOf(item);
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    if (opens == QLatin1String("web")) {
        QCOMPARE(browser.opened.size(), 1);
    } else {
        QVERIFY(browser.opened.isEmpty());
        QVERIFY(m_env->app().stack()->current());
        QCOMPARE(m_env->app().stack()->current()->name(), opens);
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
