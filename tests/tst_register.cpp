// The registration screen against the scripted server: the checks of the
// form, the request it sends, and what follows each kind of answer.
#include "views/Default.h"
#include "views/xtra/Register.h"
#include "ScreenFixture.h"

#include <QtTest>

namespace {

// The rows of checks_data() that break several rules fix the order of these messages: names before
// the postal code, and the postal code before e-mail and password.
const QString kNames = "A first and last name is required.";
const QString kPostalCode = "A valid postal code is required.";
const QString kEmail = "An email is required.";
const QString kPassword = "A password is required.";

// A ReturnNumber of 1 is what counts as created; notCreated_data() uses 0 and "7" for refusals.
const QByteArray kCreated = R"({"ReturnNumber":1,"ReturnDescription":"Account created."})";

// The defaults pass every check, with names of 3 letters and a postal code of 5, so a test changes
// just the field it is about. Changing a default here affects the rows that rely on it.
struct Form {
    QString first = "Ann";
    QString last = "Lee";
    QString zip = "12345";
    QString email = "ann@example.com";
    QString password = "secret"; // null: the field keeps its placeholder
};

// Puts the form into the screen's fields without submitting it; the tests call CreateAccount()
// themselves.
void fill(Register *screen, const Form &form)
{
    screen->i_FirstName()->setText(form.first);
    screen->i_LastName()->setText(form.last);
    screen->i_Zip()->setText(form.zip);
    screen->i_Email()->setText(form.email);
    // Null leaves the field untouched with its placeholder, whereas an empty password is not null
    // and does replace it. No focusOut() follows, so the field still has the focus when
    // CreateAccount() runs.
    if (!form.password.isNull()) {
        screen->i_Password()->focusIn();
        screen->i_Password()->setText(form.password);
    }
}

} // namespace

// Lets a Form travel in a QVariant, which the data columns and QFETCH need. The macro has to stand
// at global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Form)

class TestRegister : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening();
    void checks_data();
    void checks();
    void country_data();
    void country();
    void requestReachesServerUnchanged();
    void createdAccountSignsInAndShowsHome_data();
    void createdAccountSignsInAndShowsHome();
    void notCreated_data();
    void notCreated();
    void signInUsesTheAccountSent();
    void createdAccountWhoseSignInFails_data();
    void createdAccountWhoseSignInFails();

private:
    // The home screen of a build that offers registration, then its New
    // Member entry.
    Register *openRegister();

    // Made anew for each row by init(); the screens fetched through it are valid for that row at
    // most.
    std::unique_ptr<ScreenFixture> fx;
};

void TestRegister::init()
{
    fx = std::make_unique<ScreenFixture>();
    // With this setting at "0" the home screen offers registration. It has to be set before
    // openRegister() starts the application, which depends on that entry being visible.
    fx->setSetting("IsAssociationApp", "0");
}

void TestRegister::cleanup()
{
    fx.reset();
}

// Anything the server should answer is scripted before CreateAccount() is called; most tests do so
// even before opening the screen here.
Register *TestRegister::openRegister()
{
    fx->skipFirstDisplay();
    fx->app().start();
    Default *home = fx->top<Default>();
    // QVERIFY returns without a value on failure, so it cannot be used in a helper that returns a
    // pointer.
    Q_ASSERT(home && home->v_createnewaccount()->visible());
    home->click_CreateNewAccount();
    return fx->top<Register>();
}

void TestRegister::opening()
{
    Register *screen = openRegister();
    QVERIFY(screen);
    QCOMPARE(screen->title(), QString("Register New Account"));
    QCOMPARE(screen->l_pagetitle()->text(), QString("New Member Registration"));
    QCOMPARE(screen->l_firstname()->text(), QString("First Name:"));
    QCOMPARE(screen->l_lastname()->text(), QString("Last Name:"));
    QCOMPARE(screen->l_postalcode()->text(), QString("Postal Code:"));
    QCOMPARE(screen->l_emailaddress()->text(), QString("Email Address:"));
    QCOMPARE(screen->l_password()->text(), QString("Password:"));
    // The placeholder is the field's actual text, which is why the screen has to tell it from a
    // real password.
    QCOMPARE(screen->i_Password()->text(), QString("Password"));
    QCOMPARE(screen->b_register()->text(), QString("Register"));
    QVERIFY(screen->b_register()->enabled());
    QCOMPARE(screen->b_cancel()->text(), QString("Cancel"));
    QVERIFY(!screen->busySpin()->visible());

    // Cancel takes effect at once and removes the screen, leaving the home screen that was beneath
    // it.
    screen->click_Cancel();
    QCOMPARE(fx->stack()->names(), QStringList({"Default"}));
}

void TestRegister::checks_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("message"); // empty: every check passes

    // Applies one change to a fresh default Form and returns the result, so that a row names only
    // what it does differently.
    auto with = [](auto change) {
        Form f;
        change(f);
        return f;
    };
    // Two characters are too few for either name; the default Form, with "Ann" and "Lee", shows
    // that three are enough.
    QTest::newRow("first name of 2") << with([](Form &f) { f.first = "Jo"; }) << kNames;
    QTest::newRow("last name of 2") << with([](Form &f) { f.last = "Li"; }) << kNames;
    QTest::newRow("names of 3 pass") << Form() << "";
    // Each of these characters takes two UTF-16 units, so the QString has a size of 4 although it
    // holds 2 characters. The row is refused, so the check has to count characters; size() would
    // let it pass.
    QTest::newRow("two characters beyond 16 bits each")
        << with([](Form &f) { f.first = QString::fromUtf8("\U0001F3CC\U0001F3CC"); }) << kNames;
    // Three characters but four bytes in UTF-8, so counting must not go by bytes in the other
    // direction. The escape takes exactly four hex digits, and "lo" follows as plain letters.
    QTest::newRow("accented names of 3 pass") << with([](Form &f) { f.first = QString::fromUtf8("\u00c9lo"); }) << "";
    // One short of the minimum: the default "12345" passes.
    QTest::newRow("postal code of 4") << with([](Form &f) { f.zip = "1234"; }) << kPostalCode;
    QTest::newRow("empty e-mail") << with([](Form &f) { f.email = ""; }) << kEmail;
    // The e-mail is checked for being empty and not for its form.
    QTest::newRow("any e-mail that is not empty") << with([](Form &f) { f.email = "not an address"; }) << "";
    QTest::newRow("password left as its placeholder") << with([](Form &f) { f.password = QString(); })
                                                      << kPassword;
    // Typing the word itself gives the same text as an untouched field, and is refused in the same
    // way.
    QTest::newRow("password typed as Password") << with([](Form &f) { f.password = "Password"; }) << kPassword;
    QTest::newRow("password empty") << with([](Form &f) { f.password = ""; }) << kPassword;
    // All four checks would fail here, and yet a single message is expected.
    QTest::newRow("only the first failing check")
        << with([](Form &f) {
               f.first = "Al";
               f.zip = "1";
               f.email = "";
               f.password = QString();
           })
        << kNames;
    // The names are valid, so the first check passes and the second one is the first to fail.
    QTest::newRow("postal code before e-mail and password") << with([](Form &f) {
        f.zip = "";
        f.email = "";
        f.password = "";
    }) << kPostalCode;
}

void TestRegister::checks()
{
    QFETCH(Form, form);
    QFETCH(QString, message);
    // No answer body is scripted: the passing rows look at the busy state and at the request, not
    // at what comes after.
    fx->server().script(ScreenFixture::RegisterPath, TestServer::hold());
    Register *screen = openRegister();
    fill(screen, form);
    // Read from the field because form.password may be null, in which case the placeholder is what
    // has to remain.
    const QString passwordShown = screen->i_Password()->text();

    // The checks run inside this call, so an alert or the busy state can be tested directly
    // afterwards.
    screen->CreateAccount();
    if (message.isEmpty()) {
        // Under way: busy, and Register cannot be pressed again.
        QVERIFY(fx->alerts().isEmpty());
        QVERIFY(screen->busySpin()->visible());
        QVERIFY(!screen->b_register()->enabled());
        // The request reaches the server only when events are processed, and first() below needs a
        // list that is not empty.
        QVERIFY(fx->server().waitForRequests(1));
        QCOMPARE(fx->server().requests().first().path, ScreenFixture::RegisterPath);
        // What follows applies to refused forms only.
        return;
    }
    QCOMPARE(fx->alerts(), QStringList({message}));
    QVERIFY(!screen->busySpin()->visible());
    // Register stays usable, as nothing was sent and the member is expected to correct the form
    // and try again.
    QVERIFY(screen->b_register()->enabled());
    // The typed texts stay for the member to correct.
    QCOMPARE(screen->i_FirstName()->text(), form.first);
    QCOMPARE(screen->i_Zip()->text(), form.zip);
    QCOMPARE(screen->i_Email()->text(), form.email);
    QCOMPARE(screen->i_Password()->text(), passwordShown);
    // Gives a request that was wrongly started time to arrive before the list is checked.
    QTest::qWait(50);
    QVERIFY(fx->server().requests().isEmpty());
}

// The country is not asked for; it follows from the length of the postal code. "90210" has 5
// characters and gives US, "K1A0B1" has 6 and gives CA, and with its space it has 7 and also gives
// CA.
void TestRegister::country_data()
{
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("country");
    QTest::newRow("5 characters") << "90210" << "US";
    QTest::newRow("6 characters") << "K1A0B1" << "CA";
    QTest::newRow("7 characters") << "K1A 0B1" << "CA";
}

void TestRegister::country()
{
    QFETCH(QString, zip);
    QFETCH(QString, country);
    fx->server().script(ScreenFixture::RegisterPath, TestServer::hold());
    Register *screen = openRegister();
    Form form;
    form.zip = zip;
    fill(screen, form);
    screen->CreateAccount();
    QVERIFY(fx->server().waitForRequests(1));
    const auto sent = fx->server().requests().first();
    // The postal code is sent as typed: the space in "K1A 0B1" is counted and is not removed.
    QCOMPARE(sent.value("zip"), zip);
    QCOMPARE(sent.value("country"), country);
}

void TestRegister::requestReachesServerUnchanged()
{
    fx->server().script(ScreenFixture::RegisterPath, TestServer::hold());
    Register *screen = openRegister();
    Form form;
    // The values are full of characters that carry meaning in a query. Left unescaped, "&" would
    // end a value and start a new key, "+" would be read as a space, and "#" would end the query.
    // The accented letter also tests the text encoding.
    form.first = "Zoë & Jo";
    form.last = "O'Neil+Smith";
    form.zip = "K1A 0B1";
    form.email = "ann+golf@example.com";
    form.password = "p&ss=w#rd \"q\" ?/;";
    fill(screen, form);
    screen->CreateAccount();
    QVERIFY(fx->server().waitForRequests(1));
    const auto sent = fx->server().requests().first();
    QCOMPARE(sent.path, ScreenFixture::RegisterPath);

    // The keys are taken from the query before decoding, so an "&" left bare in a value would show
    // up as an extra key. The part before the first "=" is the key.
    QStringList keys;
    for (const QString &pair : sent.rawQuery.split('&'))
        keys << pair.section('=', 0, 0);
    // The comparison covers the order of the keys as well as their names.
    QCOMPARE(keys, QStringList({"flag", "isMobile", "firstname", "lastname", "gender", "zip", "country",
                                "emailAddress", "password"}));
    QCOMPARE(sent.value("flag"), QString("4217"));
    QCOMPARE(sent.value("isMobile"), QString("1"));
    QCOMPARE(sent.value("firstname"), form.first);
    QCOMPARE(sent.value("lastname"), form.last);
    // The form has no field for this value; like flag and isMobile, it is supplied by the screen.
    QCOMPARE(sent.value("gender"), QString("M"));
    QCOMPARE(sent.value("zip"), form.zip);
    QCOMPARE(sent.value("country"), QString("CA"));
    QCOMPARE(sent.value("emailAddress"), form.email);
    QCOMPARE(sent.value("password"), form.password);
}

void TestRegister::createdAccountSignsInAndShowsHome_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("ReturnNumber as a number") << kCreated;
    // This answer has no ReturnDescription either, so a created account must not depend on one.
    QTest::newRow("ReturnNumber as a text") << QByteArray(R"({"ReturnNumber":"1"})");
}

void TestRegister::createdAccountSignsInAndShowsHome()
{
    QFETCH(QByteArray, answer);
    // Two answers are needed, because a created account leads straight to a sign-in without
    // another press by the member.
    fx->server().script(ScreenFixture::RegisterPath, TestServer::reply(answer));
    fx->scriptSignIn();
    // Registration may be destroyed once the new home screen is up, and the handler below must not
    // touch it then.
    QPointer<Register> screen = openRegister();
    Form form;
    form.email = "new+member@example.com";
    form.password = "pa ss&word";
    fill(screen, form);
    // Only the handler can clear this, so a stack that never changes fails the test too. The busy
    // sign has to be off before the screen is left.
    bool busyWhenLeft = true;
    connect(fx->stack(), &ScreenStack::currentChanged, this, [&] {
        if (screen)
            busyWhenLeft = screen->busySpin()->visible();
    });

    screen->CreateAccount();
    // The login screen does not appear in between: the sign-in runs from the registration screen.
    QTRY_COMPARE(fx->stack()->names(), QStringList({"Default", "Register", "Default"}));
    QVERIFY(!busyWhenLeft);
    QVERIFY(fx->alerts().isEmpty());

    // The new account's e-mail address and password signed in.
    const auto signIns = fx->server().requestsTo(ScreenFixture::SignInPath);
    QCOMPARE(signIns.size(), 1);
    // The "+" in the address and the space and "&" in the password have to survive a second
    // request, not just the registration.
    QCOMPARE(signIns.first().value("emailAddress"), form.email);
    QCOMPARE(signIns.first().value("password"), form.password);
    QCOMPARE(fx->dbValue("SELECT UserName FROM AuthUser").toString(), form.email);

    Default *home = fx->top<Default>();
    QCOMPARE(home->record(), QVariant(QVariantMap{{"ReInit", "1"}}));
    QVERIFY(home->UserForm()->visible());
    QCOMPARE(home->DisplayName()->text(), QString("Ann O'Neil"));
    QCOMPARE(home->CHIndex()->text(), QString("12.3"));
}

void TestRegister::signInUsesTheAccountSent()
{
    fx->server().script(ScreenFixture::RegisterPath, TestServer::reply(kCreated));
    fx->scriptSignIn();
    Register *screen = openRegister();
    fill(screen, Form());
    screen->CreateAccount();
    // The fields stay editable while the registration is under way; the
    // answer cannot come before control returns to the event loop.
    screen->i_Email()->setText("typo@example.com");
    // If the sign-in read the fields again, it would send these texts; it has to use what
    // CreateAccount() sent.
    screen->i_Password()->setText("changed");
    QTRY_COMPARE(fx->stack()->names(), QStringList({"Default", "Register", "Default"}));
    const auto signIns = fx->server().requestsTo(ScreenFixture::SignInPath);
    QCOMPARE(signIns.size(), 1);
    QCOMPARE(signIns.first().value("emailAddress"), Form().email);
    QCOMPARE(signIns.first().value("password"), Form().password);
    QCOMPARE(fx->dbValue("SELECT UserName FROM AuthUser").toString(), Form().email);
}

void TestRegister::notCreated_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<QString>("message");
    // A refusal leaves Register enabled, so the member can correct the form. Without a usable
    // answer the account may or may not exist, so the button stays disabled.
    QTest::addColumn<bool>("registerAgain"); // b_register enabled afterwards
    QTest::newRow("refused")
        << TestServer::reply(R"({"ReturnNumber":0,"ReturnDescription":"This e-mail address is already in use."})")
        << "This e-mail address is already in use." << true;
    // Any other code than 1 shown here is a refusal, and the member sees the server's own
    // description.
    QTest::newRow("refused, code as a text")
        << TestServer::reply(R"({"ReturnNumber":"7","ReturnDescription":"Postal code unknown."})")
        << "Postal code unknown." << true;
    // This wording differs from the sign-in's "There is no data connection.", so the text tells
    // which of the two requests failed.
    QTest::newRow("server error") << TestServer::reply("{}", 500) << "No data connection." << false;
    QTest::newRow("connection dropped") << TestServer::drop() << "No data connection." << false;
    // An answer that cannot be read is treated like no answer, not like a refusal.
    QTest::newRow("answer not JSON") << TestServer::reply("<html>Service Unavailable</html>")
                                     << "No data connection." << false;
}

void TestRegister::notCreated()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(QString, message);
    QFETCH(bool, registerAgain);
    fx->server().script(ScreenFixture::RegisterPath, answer);
    Register *screen = openRegister();
    fill(screen, Form());

    screen->CreateAccount();
    // Tested before any event is processed, so the answer cannot have switched it off yet.
    QVERIFY(screen->busySpin()->visible());
    // Waits for the alert, which marks the end of the attempt; the state of the controls is
    // meaningful only after it.
    QTRY_COMPARE(fx->alerts().size(), 1);
    QCOMPARE(fx->alerts().first(), message);
    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(screen->b_register()->enabled(), registerAgain);
    // The same screen object is still on top, with the e-mail address kept.
    QCOMPARE(fx->top<Register>(), screen);
    QCOMPARE(screen->i_Email()->text(), Form().email);
    QVERIFY(fx->server().requestsTo(ScreenFixture::SignInPath).isEmpty());
    // Whatever became of it, the registration went out once: a connection
    // closed before the answer never sends it again.
    QCOMPARE(fx->server().requestsTo(ScreenFixture::RegisterPath).size(), 1);
}

void TestRegister::createdAccountWhoseSignInFails_data()
{
    QTest::addColumn<TestServer::Answer>("signIn");
    QTest::addColumn<QString>("message");
    // The registration succeeds in both rows; these answers belong to the sign-in that follows,
    // and so do the messages.
    QTest::newRow("sign-in refused") << TestServer::reply(R"({"ReturnNumber":12124})")
                                     << "The password you entered is not correct.";
    QTest::newRow("sign-in fails") << TestServer::reply("", 502) << "There is no data connection.";
}

void TestRegister::createdAccountWhoseSignInFails()
{
    QFETCH(TestServer::Answer, signIn);
    QFETCH(QString, message);
    fx->server().script(ScreenFixture::RegisterPath, TestServer::reply(kCreated));
    // Both scripts are set before the screen opens, as the second request follows the first
    // without a pause for the test to step in.
    fx->server().script(ScreenFixture::SignInPath, signIn);
    Register *screen = openRegister();
    fill(screen, Form());

    screen->CreateAccount();
    // One alert for the whole chain: the successful registration raises none of its own.
    QTRY_COMPARE(fx->alerts().size(), 1);
    QCOMPARE(fx->alerts().first(), message);
    QVERIFY(!screen->busySpin()->visible());
    QVERIFY(!screen->b_register()->enabled()); // the account exists: no second registration
    // The member stays on the registration screen, and is not moved on to the login or home
    // screen.
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "Register"}));
    // A failed sign-in is not tried again by itself.
    QCOMPARE(fx->server().requestsTo(ScreenFixture::SignInPath).size(), 1);
}

// No display is needed to run this. The .moc include supplies the meta-object code for the class
// defined in this source file.
QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
