// The login screen against the scripted server: what it shows on opening,
// the check of the typed credentials, sign-in and its refusals, sign-out.
#include "views/Default.h"
#include "views/xtra/Login.h"
#include "views/xtra/Register.h"
#include "ScreenFixture.h"
#include "components/DAO.h"
#include "components/SecureStore.h"

#include <QtTest>

namespace {

// validation() compares the whole alert list with this one text, so a second alert fails a row
// just as a changed wording does.
const QString kInvalid = "Please enter a valid User Name and Password.";
// Used twice on purpose: as the translation given for "Enter User Name", and as the text then
// expected in the field, so the two cannot drift apart.
const QString kFrenchUserPlaceholder = "Entrez votre nom d'utilisateur";

// Types into a field as the member would: focus in, the text, focus out.
void type(Control *field, const QString &text)
{
    // What the field shows after focusOut() need not be the typed text, so validation() reads it
    // back instead of assuming it.
    field->focusIn();
    field->setText(text);
    field->focusOut();
}

// Save, with the two fields as they stand (what the view passes).
void pressSave(Login *login)
{
    // An untouched field hands over its placeholder: straight after opening with no saved login
    // and no language set, SubmitLogin() gets "Enter User Name" and "Password", and has to refuse
    // them as if nothing had been typed.
    login->SubmitLogin(login->i_UserName()->text(), login->i_Password()->text());
}

} // namespace

// Each test sets up saved login, settings and scripted answers on the fixture first, then opens
// the screen through openLogin() and drives it by direct method calls. Results are read from four
// places: the screen's controls, the alerts, the screen stack with the database, and the requests
// the server received. Functions ending in _data supply the rows for the test of the same name.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void registrationLink_data();
    void registrationLink();
    void validation_data();
    void validation();
    void signInShowsNewHomeScreen();
    void refusal_data();
    void refusal();
    void signOutRemovesSavedAccount();
    void cancelWithoutSavedLoginGoesBack();
    void savedLoginWithoutPassword();
    void oneSignInAtATime();
    void signOutOvertakesSignIn();

private:
    // The home screen (drawn from the database), then its Member Login entry.
    Login *openLogin();

    // Lives for one test row. Screens are reached through it as plain pointers, so none of them
    // may be kept for the next row.
    std::unique_ptr<ScreenFixture> fx;
};

void TestLogin::init()
{
    // Qt Test calls this before each data row, not just before each test function, so a saved
    // member or a script from one row is not carried into the next by this object.
    fx = std::make_unique<ScreenFixture>();
}

void TestLogin::cleanup()
{
    // Also runs after a failed check has left the test early. Releasing here means the old fixture
    // is gone before init() builds the next; assigning over it would construct the new one first.
    fx.reset();
}

Login *TestLogin::openLogin()
{
    // Settings, translations and a saved member have to be in place before this helper is called,
    // since start() already builds the home screen from them.
    fx->skipFirstDisplay();
    fx->app().start();
    // The login screen goes on top of the home screen, which is why the tests below expect the
    // stack to read Default, Login.
    fx->top<Default>()->click_MemberSignIn();
    return fx->top<Login>();
}

void TestLogin::opening_data()
{
    // The values of a row must follow the order and types of these columns. Qt Test stores a
    // string literal as a QString, so plain literals fit the QString columns.
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("individualID");
    // The two literals join into one text, so the space that ends the first piece is needed. The
    // apostrophe is the typographic one and has to match the setting exactly.
    const QString help = "If you don’t know your Username / Password, please contact your Club or the Corvel "
                         "office at 555-010-4477";
    // Without a saved login the second button reads Cancel and the ID is "0"; with one it reads
    // Reset and the ID is "4711". The caption follows what ClearLogin() will do: go back, or sign
    // out.
    QTest::newRow("no saved login") << false << "" << "Enter User Name" << "Password" << "Cancel" << "Save"
                                    << help << "0";
    QTest::newRow("saved login fills both fields")
        << true << "" << ScreenFixture::MemberUser << ScreenFixture::MemberPassword << "Reset" << "Save" << help
        << "4711";
    QTest::newRow("no saved login, French") << false << "fr" << kFrenchUserPlaceholder << "Password" << "Annuler"
                                            << "Enregistrer" << "Aide en français" << "0";
    // The member's own user name and password are data and stay as saved; the language changes
    // only the two buttons and the help text.
    QTest::newRow("saved login, French") << true << "fr" << ScreenFixture::MemberUser
                                         << ScreenFixture::MemberPassword << "Réinitialiser" << "Enregistrer"
                                         << "Aide en français" << "4711";
}

void TestLogin::opening()
{
    QFETCH(bool, saved);
    QFETCH(QString, language);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, reset);
    QFETCH(QString, save);
    QFETCH(QString, help);
    QFETCH(QString, individualID);

    if (saved)
        fx->saveMember();
    fx->setSetting("DefaultLanguage", language);
    // The translations are registered in the rows without a language too. Those rows expect the
    // English texts, which shows that a translation is not used until a language is set.
    fx->setTranslation("Enter User Name", kFrenchUserPlaceholder);
    fx->setTranslation("Cancel", "Annuler");
    fx->setTranslation("Reset", "Réinitialiser");
    fx->setTranslation("Save", "Enregistrer");
    // The key is the full help text, read from the setting so that it need not be repeated here.
    fx->setTranslation(fx->setting("LoginHelp"), "Aide en français");
    Login *login = openLogin();
    // Checked before the first use, because the pointer is dereferenced from here on.
    QVERIFY(login);

    QVERIFY(!login->busySpin()->visible());
    QCOMPARE(login->title(), QString("Member Login"));
    QVERIFY(fx->app().NavigationHome()->visible());
    QVERIFY(login->backButton()->visible());
    QCOMPARE(login->i_UserName()->text(), user);
    QCOMPARE(login->i_Password()->text(), password);
    QCOMPARE(login->b_reset()->text(), reset);
    QCOMPARE(login->b_save()->text(), save);
    QCOMPARE(login->donotknow()->text(), help);
    QCOMPARE(login->individualID(), individualID);
    QCOMPARE(login->i_Password()->placeholder(), QString("Password")); // never translated
    // Opening the screen, with or without a saved login, neither complains about the fields nor
    // has contacted the server by now.
    QVERIFY(fx->alerts().isEmpty());
    QVERIFY(fx->server().requests().isEmpty());
}

void TestLogin::registrationLink_data()
{
    QTest::addColumn<QString>("association");
    QTest::addColumn<bool>("shown");
    QTest::newRow("association build") << "1" << false;
    QTest::newRow("other build") << "0" << true;
}

void TestLogin::registrationLink()
{
    QFETCH(QString, association);
    QFETCH(bool, shown);
    fx->setSetting("IsAssociationApp", association);
    Login *login = openLogin();
    // The whole group is hidden or shown, while the caption inside it is set in both cases; hence
    // the text check below runs for both rows.
    QCOMPARE(login->g_register()->visible(), shown);
    QCOMPARE(login->b_noaccount()->text(), QString("No Fairlink Account? Register Here."));
    // A member cannot press a hidden link, so the association row is complete here.
    if (!shown)
        return;
    login->click_NoAccount();
    // Registration is put above the login screen and does not replace it.
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Login", "Register"}));
    QVERIFY(fx->top<Register>());
}

void TestLogin::validation_data()
{
    // Null and empty differ in these columns: null skips type() altogether, so the field never
    // gets the focus, while empty goes through focus in, an empty text and focus out.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("user");     // typed; null: the field is left as it opened
    QTest::addColumn<QString>("password"); // the same
    QTest::newRow("untouched fields") << "" << QString() << QString();
    QTest::newRow("only the user name") << "" << "ann@example.com" << QString();
    QTest::newRow("only the password") << "" << QString() << "secret";
    // A password equal to the placeholder is refused even though it was typed.
    QTest::newRow("password typed as its placeholder") << "" << "ann@example.com" << "Password";
    // The literal "" becomes an empty QString that is not null, so validation() does type it over
    // the field.
    QTest::newRow("user name emptied again") << "" << "" << "secret";
    // Here the field holds the French text, so comparing with "Enter User Name" alone would let
    // the placeholder through as a user name.
    QTest::newRow("French placeholder left in the user name") << "fr" << QString() << "secret";
}

void TestLogin::validation()
{
    QFETCH(QString, language);
    QFETCH(QString, user);
    QFETCH(QString, password);
    fx->setSetting("DefaultLanguage", language);
    fx->setTranslation("Enter User Name", kFrenchUserPlaceholder);
    Login *login = openLogin();
    // Makes sure the French row really starts from the French placeholder; otherwise it would
    // repeat the English case unnoticed.
    if (language == "fr")
        QCOMPARE(login->i_UserName()->text(), kFrenchUserPlaceholder);
    if (!user.isNull())
        type(login->i_UserName(), user);
    if (!password.isNull())
        type(login->i_Password(), password);
    // Taken after typing and before Save, so the comparison further down shows that the refusal
    // left both fields as they were.
    const QString userShown = login->i_UserName()->text();
    const QString passwordShown = login->i_Password()->text();

    pressSave(login);
    // No event loop has run since Save, so the refusal has to happen inside SubmitLogin() itself,
    // with the busy sign already off on return.
    QVERIFY(!login->busySpin()->visible());
    QCOMPARE(fx->alerts(), QStringList({kInvalid}));
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Login"}));
    QCOMPARE(login->i_UserName()->text(), userShown);
    QCOMPARE(login->i_Password()->text(), passwordShown);
    // A request goes out only once events are processed. Without this wait the empty list below
    // would prove nothing.
    QTest::qWait(50);
    QVERIFY(fx->server().requests().isEmpty());
}

void TestLogin::signInShowsNewHomeScreen()
{
    fx->scriptSignIn();
    // The pointer turns null when the screen is destroyed, which the handler below relies on,
    // since the stack may still change after that.
    QPointer<Login> login = openLogin();
    // The space here and the + & = # of the password have a meaning of their own in an encoded
    // query. Sent unescaped, "+" would arrive as a space and "&" would cut the password short.
    type(login->i_UserName(), "new member@example.com");
    type(login->i_Password(), "s3cret+&=#");
    // Starts as true so that the test fails if the stack never changes while the login screen
    // exists.
    bool busyWhenLeft = true;
    connect(fx->stack(), &ScreenStack::currentChanged, this, [&] {
        if (login)
            busyWhenLeft = login->busySpin()->visible();
    });

    pressSave(login);
    QVERIFY(login->busySpin()->visible());
    // The answer arrives through the event loop, so this polls. A new home screen is put on top;
    // the stack does not return to the first one, which was drawn before the sign-in.
    QTRY_COMPARE(fx->stack()->names(), QStringList({"Default", "Login", "Default"}));
    QVERIFY(!busyWhenLeft);
    QVERIFY(fx->alerts().isEmpty());

    const auto signIns = fx->server().requestsTo(ScreenFixture::SignInPath);
    // The count comes first because first() needs a list that is not empty.
    QCOMPARE(signIns.size(), 1);
    QCOMPARE(signIns.first().value("emailAddress"), QString("new member@example.com"));
    QCOMPARE(signIns.first().value("password"), QString("s3cret+&=#"));

    Default *home = fx->top<Default>();
    // The new home screen is opened with this record; signing out expects the same one.
    QCOMPARE(home->record(), QVariant(QVariantMap{{"ReInit", "1"}}));
    QVERIFY(!home->busySpin()->visible());
    QVERIFY(home->UserForm()->visible());
    QCOMPARE(home->DisplayName()->text(), QString("Ann O'Neil"));
    QCOMPARE(home->CHIndex()->text(), QString("12.3"));
    QVERIFY(!home->g_FirstTime()->visible());

    // Back from there: the login screen, built again, shows the new saved login.
    fx->app().__NavigationBack_click();
    Login *again = fx->top<Login>();
    QVERIFY(again);
    QCOMPARE(again->i_UserName()->text(), QString("new member@example.com"));
    QCOMPARE(again->i_Password()->text(), QString("s3cret+&=#"));
    // Reset in place of Cancel shows that the screen now finds a saved login.
    QCOMPARE(again->b_reset()->text(), QString("Reset"));
}

void TestLogin::refusal_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<QString>("message");
    // The code arrives as a number here and as a text in the next row; both forms have to be
    // understood.
    QTest::newRow("account not found")
        << false << TestServer::reply(R"({"ReturnNumber":12123})") << "The member account was not found.";
    QTest::newRow("wrong password")
        << true << TestServer::reply(R"({"ReturnNumber":"12124"})") << "The password you entered is not correct.";
    // Another code leaves the session's message as it was.
    QTest::newRow("other code, no saved login")
        << false << TestServer::reply(R"({"ReturnNumber":7})") << "Credentials have not been saved.";
    // An alert is still raised, with an empty text: refusal() waits for one alert and compares its
    // text with "".
    QTest::newRow("other code, saved login") << true << TestServer::reply(R"({"ReturnNumber":7})") << "";
    // The body is valid JSON, so it is the status 500 that makes this a connection failure and not
    // a refusal.
    QTest::newRow("server error") << false << TestServer::reply("{}", 500) << "There is no data connection.";
    QTest::newRow("connection dropped") << true << TestServer::drop() << "There is no data connection.";
}

void TestLogin::refusal()
{
    QFETCH(bool, saved);
    QFETCH(TestServer::Answer, answer);
    QFETCH(QString, message);
    if (saved)
        fx->saveMember();
    // Only the sign-in itself is scripted, as a refused one must not go on to the member's details
    // or courses.
    fx->server().script(ScreenFixture::SignInPath, answer);
    Login *login = openLogin();
    // Cancel or Reset, depending on the row. It is noted now because a failed attempt must not
    // change it.
    const QString reset = login->b_reset()->text();
    // In the rows with a saved login these replace the texts filled in. They differ from the saved
    // password, so overwriting it would show below.
    type(login->i_UserName(), "ann@example.com");
    type(login->i_Password(), "wrong one");

    pressSave(login);
    QVERIFY(login->busySpin()->visible());
    QTRY_COMPARE(fx->alerts().size(), 1);
    QCOMPARE(fx->alerts().first(), message);
    QVERIFY(!login->busySpin()->visible());
    // Compares the object, not just its type: the same screen stays, and has not been built again.
    QCOMPARE(fx->top<Login>(), login);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Login"}));
    QCOMPARE(login->i_UserName()->text(), QString("ann@example.com"));
    QCOMPARE(login->i_Password()->text(), QString("wrong one"));
    QCOMPARE(login->b_reset()->text(), reset);

    // Nothing stored changed: the earlier login, or none.
    QCOMPARE(fx->dbValue("SELECT count(*) FROM AuthUser").toInt(), saved ? 1 : 0);
    QCOMPARE(fx->dbValue("SELECT count(*) FROM AuthToken").toInt(), 0);
    if (saved)
        QCOMPARE(SecureStore::read(DAO::SavedPasswordKey).value_or("<none>"), ScreenFixture::MemberPassword);
    QVERIFY(fx->server().requestsTo(ScreenFixture::DetailsPath).isEmpty());
    QVERIFY(fx->server().requestsTo(ScreenFixture::CoursesPath).isEmpty());
}

void TestLogin::signOutRemovesSavedAccount()
{
    fx->saveMember();
    // Gives the member handicap data before signing out, so that the check for an empty Handicap
    // table has something to be about.
    DAO().upd_Handicap(ScreenFixture::MemberID, 88, "Pine Valley GC", "USGA Handicap Index", "12.3", "12.3",
                       "3/1/2026", "Down 0.4", "CGA", 142);
    Login *login = openLogin();
    // ClearLogin() signs out only in this state; with Cancel on the button it goes back, as the
    // next test shows.
    QCOMPARE(login->b_reset()->text(), QString("Reset"));

    login->ClearLogin();
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Login", "Default"}));
    // A table name cannot be bound as a query value, so it is put into the SQL text from this
    // fixed list. QVERIFY2 names the table that still has rows.
    for (const char *table : {"AuthUser", "AuthToken", "Individual", "Handicap"})
        QVERIFY2(fx->dbValue(QString("SELECT count(*) FROM %1").arg(table)).toInt() == 0, table);
    // The entry has to be gone, not merely empty.
    QVERIFY(!SecureStore::read(DAO::SavedPasswordKey).has_value());
    QCOMPARE(fx->setting("IsTutorialOff"), QString("0"));

    // The signed-out home screen: no card, no posting, the welcome panel back.
    Default *home = fx->top<Default>();
    QCOMPARE(home->record(), QVariant(QVariantMap{{"ReInit", "1"}}));
    QVERIFY(!home->busySpin()->visible());
    QVERIFY(!home->UserForm()->visible());
    QVERIFY(!home->l_postascore()->visible());
    QVERIFY(home->g_FirstTime()->visible());
    // Signing out is local: time passes for the new home screen to send something, and it must
    // not.
    QTest::qWait(50);
    QVERIFY(fx->server().requests().isEmpty());
}

void TestLogin::cancelWithoutSavedLoginGoesBack()
{
    QPointer<Login> login = openLogin();
    QCOMPARE(login->b_reset()->text(), QString("Cancel"));
    // The same call as in the sign-out test, but with nothing saved it removes this screen and
    // adds no new home screen.
    login->ClearLogin();
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));
    // Carries out pending deletions now, so that the pointer can show that the removed screen was
    // really destroyed.
    ScreenFixture::flushDeletes();
    QVERIFY(login.isNull());
    QVERIFY(fx->top<Default>());
    QVERIFY(!fx->top<Default>()->UserForm()->visible());
    QVERIFY(fx->alerts().isEmpty());
    QTest::qWait(50);
    QVERIFY(fx->server().requests().isEmpty());
}

void TestLogin::savedLoginWithoutPassword()
{
    // The password of the saved login is not on this device: the member finds
    // the user name filled in and types the password.
    fx->saveMember();
    // If the removal failed, the screen would open with both fields filled and the test would
    // examine a different case.
    QVERIFY(SecureStore::remove(DAO::SavedPasswordKey));
    Login *login = openLogin();
    QCOMPARE(login->i_UserName()->text(), ScreenFixture::MemberUser);
    QCOMPARE(login->i_Password()->text(), QString("Password"));
    // The ID and the Reset caption depend on the saved account, not on whether its password is
    // present.
    QCOMPARE(login->individualID(), QString("4711"));
    QCOMPARE(login->b_reset()->text(), QString("Reset"));
    login->SubmitLogin(login->i_UserName()->text(), login->i_Password()->text());
    QCOMPARE(fx->alerts(), QStringList{"Please enter a valid User Name and Password."});
    QTest::qWait(20);
    QVERIFY(fx->server().requests().isEmpty());
}

void TestLogin::oneSignInAtATime()
{
    fx->scriptSignIn();
    fx->server().script(ScreenFixture::SignInPath, TestServer::reply(ScreenFixture::signedIn(), 200, 200));
    QPointer<Login> login = openLogin();
    type(login->i_UserName(), ScreenFixture::MemberUser);
    type(login->i_Password(), ScreenFixture::MemberPassword);
    pressSave(login);
    // Events are not processed between Save and the QTRY_COMPARE below, so the first sign-in is
    // still under way for both calls that follow.
    QVERIFY(!login->b_save()->enabled());
    QVERIFY(!login->b_reset()->enabled());
    // These calls bypass the disabled buttons, so the two methods themselves have to ignore them.
    pressSave(login);     // a second tap, or Enter in the password field
    login->ClearLogin(); // or Cancel meanwhile
    // Had ClearLogin() taken effect, the login screen would have left the stack.
    QTRY_COMPARE(fx->stack()->names(), QStringList({"Default", "Login", "Default"}));
    QCOMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).size(), 1);
    QVERIFY(fx->alerts().isEmpty());
    QCOMPARE(fx->dbValue("SELECT UserName FROM AuthUser").toString(), ScreenFixture::MemberUser);
}

void TestLogin::signOutOvertakesSignIn()
{
    // A sign-in still under way when the member signs out from another screen
    // stores nothing when its answer comes.
    fx->scriptSignIn();
    fx->server().script(ScreenFixture::SignInPath, TestServer::reply(ScreenFixture::signedIn(), 200, 200));
    Login *login = openLogin();
    type(login->i_UserName(), ScreenFixture::MemberUser);
    type(login->i_Password(), ScreenFixture::MemberPassword);
    pressSave(login);
    // A second object on the same session, as another screen would have; authorizing it with null
    // texts is the sign-out.
    Individual other(*fx->app().session(), nullptr);
    other.Authorize(QString(), QString());
    QTRY_VERIFY(!login->busySpin()->visible());
    // Checked before the tables are counted, since rows could still be written while work is
    // outstanding.
    QVERIFY(fx->idle());
    for (const char *table : {"AuthUser", "AuthToken", "Individual", "Handicap"})
        QVERIFY2(fx->dbValue(QString("SELECT count(*) FROM %1").arg(table)).toInt() == 0, table);
    // The late answer ends the attempt at its first step: no details are requested and no home
    // screen opens.
    QCOMPARE(fx->server().requestsTo(ScreenFixture::DetailsPath).size(), 0);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Login"}));
}

// Runs on a core application, without a display. The .moc file is included because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
