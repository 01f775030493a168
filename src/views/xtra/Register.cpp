/*
 * Checks the registration fields, sends them to the server and, once the account is accepted,
 * signs in with the same credentials. CreateAccount starts the request, registered reads the
 * answer, and RegisterResult follows the sign-in, opening the home screen or showing the sign-in's
 * message. The Register button's enabled flag is the state they share: it goes off when the data
 * is sent and comes back on when the server refuses it.
 */
#include "views/xtra/Register.h"

#include "components/common/GolfFunctions.h"
#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "V4.h"

namespace {
// Put into the password field as real text, not only as a hint, so CreateAccount compares against
// it to tell an untouched field from a filled one. It is not translated, which keeps that
// comparison the same in both languages.
const QString kRegisterPasswordPlaceholder = QStringLiteral("Password");
}

Register::Register(V4 &app, const Setup &setup)
    : Screen(app, setup), IndObj(app.server(), this), JSONRequest(app.server(), this)
{
    m_i_Password.setPlaceholder(kRegisterPasswordPlaceholder);
    m_i_Password.setText(kRegisterPasswordPlaceholder);
}

void Register::OnPageInit()
{
    displayLabels();
}

void Register::displayLabels()
{
    const Labels tr(DataObj);
    const QString colon = QStringLiteral(":");
    m_l_pagetitle.setText(tr(QStringLiteral("New Member Registration")));
    m_l_firstname.setText(tr(QStringLiteral("First Name")) + colon);
    m_l_lastname.setText(tr(QStringLiteral("Last Name")) + colon);
    m_l_postalcode.setText(tr(QStringLiteral("Postal Code")) + colon);
    m_l_emailaddress.setText(tr(QStringLiteral("Email Address")) + colon);
    m_l_password.setText(tr(QStringLiteral("Password")) + colon);
    m_b_register.setText(tr(QStringLiteral("Register")));
    m_b_cancel.setText(tr(QStringLiteral("Cancel")));
}

void Register::CreateAccount()
{
    if (!m_b_register.enabled())
        return; // a registration is under way, or has been made

    const QString first = m_i_FirstName.text();
    const QString last = m_i_LastName.text();
    const QString zip = m_i_Zip.text();
    const QString email = m_i_Email.text();
    const QString password = m_i_Password.text();

    // Lengths count characters, not UTF-16 units.
    auto length = [](const QString &text) { return text.toUcs4().size(); };

    // Only the first check that fails is reported.
    QString problem;
    if (length(first) < 3 || length(last) < 3)
        problem = QStringLiteral("A first and last name is required.");
    else if (length(zip) < 5)
        problem = QStringLiteral("A valid postal code is required.");
    else if (email.isEmpty())
        problem = QStringLiteral("An email is required.");
    else if (password.isEmpty() || password == kRegisterPasswordPlaceholder)
        problem = QStringLiteral("A password is required.");
    if (!problem.isEmpty()) {
        GolfFunctions::ShowAlert(&m_MainBody, problem);
        return;
    }

    GolfFunctions::ShowObject(busySpin());
    // The check at the top of CreateAccount reads this flag, so a second tap while the request
    // runs cannot ask for a second account.
    m_b_register.setEnabled(false);
    // The country is derived from the length of the postal code: "90210" has 5 characters and
    // gives US, "K1A 0B1" has 7 and gives CA. Shorter codes were turned away above.
    const QString country = length(zip) > 5 ? QStringLiteral("CA") : QStringLiteral("US");
    JSONRequest.send(Endpoints::registration(app()->server().clientFlag, first, last, QStringLiteral("M"),
                                             zip, country, email, password),
                     [this, email, password](const QString &answer) { registered(answer, email, password); },
                     [this] { GolfFunctions::NoConnectionAlert(&m_MainBody, busySpin()); });
}

// Signs in with the account that was sent, whatever the fields hold by now:
// they stay editable while the registration is under way.
void Register::registered(const QString &answer, const QString &email, const QString &password)
{
    const auto json = JsonFields::parseObject(answer);
    if (!json) {
        // An answer that is no answer at all counts as a failed request.
        GolfFunctions::NoConnectionAlert(&m_MainBody, busySpin());
        return;
    }
    GolfFunctions::HideObject(busySpin());
    if (JsonFields::numberEquals(json->value(QStringLiteral("ReturnNumber")), 1)) {
        // The button stays disabled on this path, because the account now exists even if the
        // sign-in that follows fails.
        IndObj.Authorize(email, password, [this] { RegisterResult(); });
    } else {
        GolfFunctions::ShowAlert(&m_MainBody, JsonFields::text(json->value(QStringLiteral("ReturnDescription"))));
        // A refusal leaves the fields as they are, so the member can correct them and send again.
        m_b_register.setEnabled(true);
    }
}

void Register::RegisterResult()
{
    GolfFunctions::HideObject(busySpin());
    if (IndObj.isAuth)
        pushScreen(ScreenNames::Default, app()->DataReq());
    else
        GolfFunctions::ShowAlert(&m_MainBody, IndObj.AuthMsg);
}

void Register::click_Cancel()
{
    app()->stack()->pop();
}
