// The settings screen: the highlighted choices and their immediate writes,
// relabelling in French, the language switch of the build, the member entry.
#include "views/Default.h"
#include "views/xtra/Login.h"
#include "ScreenFixture.h"
#include "views/xtra/Settings.h"

#include <QtTest>

// Each test gets a fixture of its own: init builds it, cleanup ends it, and openSettings picks the
// way the screen is reached. The checks look at the labels and at the stored settings together, so
// a choice that is only shown, or only written, fails. Qt Test runs init and cleanup around every
// data row, not just around every slot, so a value stored for one row is gone before the next.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening();
    void languageHighlight_data();
    void languageHighlight();
    void postTypeHighlight_data();
    void postTypeHighlight();
    void choicesAreWrittenAtOnce();
    void frenchRelabelsAtOnce();
    void languageChoiceSwitch_data();
    void languageChoiceSwitch();
    void memberEntry_data();
    void memberEntry();

private:
    // The home screen (drawn from the database), then its Settings entry; or,
    // where the home screen's own write-back of the language would hide the
    // screen's, the settings screen alone.
    Settings *openSettings(bool fromHome = true);
    // The stored rows of a setting: a value written back shows as a row even
    // when it is empty.
    QVariant storedRow(const QString &key);

    std::unique_ptr<ScreenFixture> fx;
};

void TestSettings::init()
{
    fx = std::make_unique<ScreenFixture>();
}

void TestSettings::cleanup()
{
    // Ended here and not left to init: an assignment there would build the new fixture first and
    // destroy the old one after it, so two would be alive at once.
    fx.reset();
}

Settings *TestSettings::openSettings(bool fromHome)
{
    // This route never calls start(), so there is no home screen below Settings and tests that go
    // back must not use it.
    if (!fromHome) {
        fx->stack()->push("Settings");
        return fx->top<Settings>();
    }
    fx->skipFirstDisplay();
    fx->app().start();
    // The order is fixed: start() puts the home screen on the stack, and only then can
    // top<Default>() find it for the click.
    fx->top<Default>()->click_Settings();
    return fx->top<Settings>();
}

QVariant TestSettings::storedRow(const QString &key)
{
    // The key goes into the SQL text without escaping, so it must not contain a single quote. The
    // QVariant is handed on unconverted, because toString() would make a missing value look like
    // an empty one.
    return fx->dbValue(QString("SELECT Value FROM UtilityType WHERE Name = '%1'").arg(key));
}

void TestSettings::opening()
{
    Settings *settings = openSettings();
    QVERIFY(settings);
    QCOMPARE(settings->title(), QString("Settings"));
    QVERIFY(!settings->busySpin()->visible());
    QCOMPARE(settings->l_pagetitle()->text(), QString("Settings"));
    // The colon is added after the lookup and is not part of the text that is translated: the
    // French test stores "User Name" and reads back "Nom d'utilisateur:".
    QCOMPARE(settings->l_username()->text(), QString("User Name:"));
    QCOMPARE(settings->l_language()->text(), QString("Choose a Language:"));
    QCOMPARE(settings->l_scoreposttype()->text(), QString("Score Posting:"));
    QCOMPARE(settings->l_hbh()->text(), QString("Hole By Hole"));
    QCOMPARE(settings->l_qp()->text(), QString("Quick Post"));
    QCOMPARE(settings->backButton()->text(), QString("Back:"));
    QVERIFY(settings->backButton()->visible());
    QVERIFY(fx->app().NavigationHome()->visible());

    settings->goBack();
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));
    // Gives the event loop 50 ms, since a request started by either screen would reach the server
    // only while events are processed. Without the wait the empty list would prove little.
    QTest::qWait(50);
    QVERIFY(fx->server().requests().isEmpty());
}

void TestSettings::languageHighlight_data()
{
    QTest::addColumn<QString>("stored"); // null: never chosen
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // With no stored language English is highlighted, unlike the posting type, where neither
    // choice is.
    QTest::newRow("never chosen") << QString() << "orangef" << "blackf";
    QTest::newRow("English") << "en" << "orangef" << "blackf";
    QTest::newRow("French") << "fr" << "blackf" << "orangef";
}

void TestSettings::languageHighlight()
{
    QFETCH(QString, stored);
    QFETCH(QString, english);
    QFETCH(QString, french);
    // Tests for null, not for empty: the null row writes nothing at all before the screen opens.
    if (!stored.isNull())
        fx->setSetting("DefaultLanguage", stored);
    Settings *settings = openSettings(false);
    QCOMPARE(settings->l_en()->styleName(), english);
    QCOMPARE(settings->l_fr()->styleName(), french);
    // Written back unchanged, the empty value included.
    QCOMPARE(storedRow("DefaultLanguage"), QVariant(stored.isNull() ? QString("") : stored));
}

void TestSettings::postTypeHighlight_data()
{
    QTest::addColumn<QString>("stored"); // null: never chosen
    QTest::addColumn<bool>("holeByHole");
    QTest::addColumn<bool>("quickPost");
    // Nothing is preselected here, so both flags are false although the screen offers two choices.
    QTest::newRow("never chosen") << QString() << false << false;
    QTest::newRow("hole by hole") << "1" << true << false;
    QTest::newRow("quick post") << "2" << false << true;
}

void TestSettings::postTypeHighlight()
{
    QFETCH(QString, stored);
    QFETCH(bool, holeByHole);
    QFETCH(bool, quickPost);
    if (!stored.isNull())
        fx->setSetting("DefaultScorePostType", stored);
    Settings *settings = openSettings(false);
    // Compared as a yes or no, because the row without a stored value only requires that the style
    // is not "orangef"; its exact name is left open.
    QCOMPARE(settings->l_hbh()->styleName() == "orangef", holeByHole);
    QCOMPARE(settings->l_qp()->styleName() == "orangef", quickPost);
    if (holeByHole || quickPost) {
        // The other one of the pair is marked as not chosen.
        QCOMPARE((holeByHole ? settings->l_qp() : settings->l_hbh())->styleName(), QString("blackf"));
    }
    // For the row that was never chosen, opening the screen is enough to create the setting with
    // an empty value.
    QCOMPARE(storedRow("DefaultScorePostType"), QVariant(stored.isNull() ? QString("") : stored));
}

void TestSettings::choicesAreWrittenAtOnce()
{
    Settings *settings = openSettings();

    // Both values are clicked in turn on one open screen, so each label is seen to gain the
    // highlight and the first also to lose it, without a reopening.
    settings->click_ChangePostType("1");
    QCOMPARE(fx->setting("DefaultScorePostType"), QString("1"));
    QCOMPARE(settings->l_hbh()->styleName(), QString("orangef"));
    QCOMPARE(settings->l_qp()->styleName(), QString("blackf"));

    settings->click_ChangePostType("2");
    QCOMPARE(fx->setting("DefaultScorePostType"), QString("2"));
    QCOMPARE(settings->l_hbh()->styleName(), QString("blackf"));
    QCOMPARE(settings->l_qp()->styleName(), QString("orangef"));

    settings->click_ChangeLanguage("fr");
    QCOMPARE(fx->setting("DefaultLanguage"), QString("fr"));
    QCOMPARE(settings->l_fr()->styleName(), QString("orangef"));
    QCOMPARE(settings->l_en()->styleName(), QString("blackf"));

    // Going back to English leaves "en" and "2" as the last choices, which are the ones expected
    // after the screen is reopened.
    settings->click_ChangeLanguage("en");
    QCOMPARE(fx->setting("DefaultLanguage"), QString("en"));
    QCOMPARE(settings->l_en()->styleName(), QString("orangef"));
    QCOMPARE(settings->l_fr()->styleName(), QString("blackf"));

    // The choices outlive the screen.
    settings->goBack();
    // The earlier pointer is not used after goBack; the screen is fetched from the stack again.
    fx->top<Default>()->click_Settings();
    Settings *again = fx->top<Settings>();
    QCOMPARE(again->l_qp()->styleName(), QString("orangef"));
    QCOMPARE(again->l_en()->styleName(), QString("orangef"));
}

void TestSettings::frenchRelabelsAtOnce()
{
    // The keys are the bare English texts, without the colon some labels show.
    const QList<QPair<QString, QString>> pairs = {
        {"Settings", "Paramètres"},           {"User Name", "Nom d'utilisateur"},
        {"Choose a Language", "Choisissez une langue"}, {"Score Posting", "Inscription des scores"},
        {"Hole By Hole", "Trou par trou"},    {"Quick Post", "Inscription rapide"},
        {"Member Login", "Connexion membre"}, {"Back", "Retour"},
    };
    for (const auto &p : pairs)
        fx->setTranslation(p.first, p.second);
    Settings *settings = openSettings();
    // The translations are already stored at this point, but the language is not yet French, so
    // the English text still has to appear.
    QCOMPARE(settings->b_login()->text(), QString("Member Login"));

    settings->click_ChangeLanguage("fr");
    QCOMPARE(settings->l_pagetitle()->text(), QString("Paramètres"));
    QCOMPARE(settings->l_username()->text(), QString("Nom d'utilisateur:"));
    QCOMPARE(settings->l_language()->text(), QString("Choisissez une langue:"));
    QCOMPARE(settings->l_scoreposttype()->text(), QString("Inscription des scores:"));
    QCOMPARE(settings->l_hbh()->text(), QString("Trou par trou"));
    QCOMPARE(settings->l_qp()->text(), QString("Inscription rapide"));
    QCOMPARE(settings->b_login()->text(), QString("Connexion membre"));
    QCOMPARE(settings->backButton()->text(), QString("Retour:"));
    // This button belongs to the app and not to the screen, so the language click has to reach
    // beyond the screen's own labels.
    QCOMPARE(fx->app().NavigationBack()->text(), QString("Retour:"));
    QCOMPARE(settings->title(), QString("Settings")); // titles are not translated

    // The home screen built on the way back speaks French too.
    settings->goBack();
    QCOMPARE(fx->top<Default>()->l_settings()->text(), QString("Paramètres"));
}

void TestSettings::languageChoiceSwitch_data()
{
    QTest::addColumn<QString>("languageOn");
    QTest::newRow("language choice off") << "0";
    QTest::newRow("language choice on") << "1";
}

void TestSettings::languageChoiceSwitch()
{
    QFETCH(QString, languageOn);
    // Stored before the app is started, so that the home screen and the settings screen are both
    // built with it.
    fx->setSetting("IsLanguageOn", languageOn);
    Settings *settings = openSettings();
    QCOMPARE(settings->g_language()->visible(), languageOn == "1");
    // The posting choice and the member entry are there either way.
    QVERIFY(settings->l_scoreposttype()->visible());
    QVERIFY(settings->l_hbh()->visible());
    QVERIFY(settings->l_qp()->visible());
    QVERIFY(settings->b_login()->visible());
}

void TestSettings::memberEntry_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("no saved login") << false;
    QTest::newRow("saved login") << true;
}

void TestSettings::memberEntry()
{
    QFETCH(bool, saved);
    // The login has to be saved before the screens are built, as the tests never ask an open
    // screen to reload it.
    if (saved)
        fx->saveMember();
    Settings *settings = openSettings();
    // Exactly one of the two is visible: the member's name with a saved login, the login entry
    // without.
    QCOMPARE(settings->l_myname()->visible(), saved);
    QCOMPARE(settings->b_login()->visible(), !saved);
    // "0" is the ID the screen reports when there is no saved member.
    QCOMPARE(settings->individualID(), saved ? QString("4711") : QString("0"));
    if (saved)
        QCOMPARE(settings->l_myname()->text(), ScreenFixture::MemberUser);
    else
        QCOMPARE(settings->b_login()->text(), QString("Member Login"));

    // Either entry opens the login screen, with the saved login filled in.
    settings->click_Login();
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Settings", "Login"}));
    Login *login = fx->top<Login>();
    // Without a saved login the fields are not empty: they hold their prompts as ordinary text, so
    // code reading them must expect "Enter User Name" and "Password".
    QCOMPARE(login->i_UserName()->text(), saved ? ScreenFixture::MemberUser : QString("Enter User Name"));
    QCOMPARE(login->i_Password()->text(), saved ? ScreenFixture::MemberPassword : QString("Password"));
}

// Runs on a QCoreApplication, so no display is needed. The .moc include that follows is required
// because a Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
