/*
 * Signs a member in or clears the saved login, both through the same Individual object, which
 * reports back by callback. On opening, the saved user is fetched and fills the fields before the
 * labels are drawn. Submitting or clearing then starts an Authorize call, and its result method
 * chooses between the home screen, an alert or going back. The id kept by updateView, "0" when
 * there is no saved user, also decides the second button's label and where clearing leads.
 */
#include "views/xtra/Login.h"
#include "components/SettingKeys.h"

#include "components/common/GolfFunctions.h"
#include "V4.h"

namespace {
const QString kPasswordPlaceholder = QStringLiteral("Password");
}

Login::Login(V4 &app, const Setup &setup) : Screen(app, setup), IndObj(app.server(), this)
{
    // The hint is also the field's text, so SubmitLogin has to compare against it to tell an
    // untouched field from a typed password.
    m_i_Password.setPlaceholder(kPasswordPlaceholder);
    m_i_Password.setText(kPasswordPlaceholder);
}

void Login::OnPageInit()
{
    GolfFunctions::ShowObject(busySpin());
    if (DataObj.getUtilityType(SettingKeys::IsAssociationApp) == QLatin1String("1"))
        GolfFunctions::HideObject(&m_g_register);
    m_donotknow.setText(DataObj.getUtilityType(SettingKeys::LoginHelp));
    IndObj.fetchAuthUser();
    // Kept in a member because SubmitLogin must recognise the translated hint. It is set before
    // updateView, which replaces it with the saved user name if there is one.
    m_userNamePlaceholder = translate(QStringLiteral("Enter User Name"));
    m_i_UserName.setPlaceholder(m_userNamePlaceholder);
    m_i_UserName.setText(m_userNamePlaceholder);
    updateView();
    displayLabels();
}

void Login::updateView()
{
    GolfFunctions::HideObject(busySpin());
    if (IndObj.IndividualID != 0) {
        m_i_UserName.setText(IndObj.UserName);
        // A saved login whose password is not on this device leaves the
        // password field to the member.
        const QString password = IndObj.savedPassword();
        if (!password.isEmpty())
            m_i_Password.setText(password);
        m_individualID = QString::number(IndObj.IndividualID);
    } else {
        m_individualID = QStringLiteral("0");
    }
}

void Login::displayLabels()
{
    const Labels tr(DataObj);
    m_l_pagetitle.setText(tr(QStringLiteral("Member Login")));
    m_b_save.setText(tr(QStringLiteral("Save")));
    m_b_reset.setText(m_individualID == QLatin1String("0") ? tr(QStringLiteral("Cancel"))
                                                           : tr(QStringLiteral("Reset")));
    // The label's current text is the lookup key, so OnPageInit sets it before calling this.
    m_donotknow.setText(tr(m_donotknow.text()));
    m_b_noaccount.setText(tr(QStringLiteral("No Fairlink Account? Register Here.")));
}

void Login::SubmitLogin(const QString &userName, const QString &password)
{
    if (m_signingIn)
        return; // one sign-in at a time: the first one's answer decides
    GolfFunctions::ShowObject(busySpin());
    const bool acceptable = !userName.isEmpty() && userName != m_userNamePlaceholder
        && !password.isEmpty() && password != kPasswordPlaceholder;
    if (!acceptable) {
        GolfFunctions::HideObject(busySpin());
        GolfFunctions::ShowAlert(this, QStringLiteral("Please enter a valid User Name and Password."));
        return;
    }
    // Set before Authorize, so that the flag is already up whenever SettingsResult runs and lowers
    // it.
    setSigningIn(true);
    IndObj.Authorize(userName, password, [this] { SettingsResult(); });
}

void Login::setSigningIn(bool signingIn)
{
    m_signingIn = signingIn;
    m_b_save.setEnabled(!signingIn);
    m_b_reset.setEnabled(!signingIn);
}

void Login::SettingsResult()
{
    // Released on success and refusal alike, so a refused member can try again.
    setSigningIn(false);
    GolfFunctions::HideObject(busySpin());
    if (IndObj.isAuth)
        pushScreen(ScreenNames::Default, app()->DataReq());
    else
        GolfFunctions::ShowAlert(this, IndObj.AuthMsg);
}

void Login::ClearLogin()
{
    if (m_signingIn)
        return;
    GolfFunctions::ShowObject(busySpin());
    IndObj.Authorize(QString(), QString(), [this] { ClearResult(); });
}

void Login::ClearResult()
{
    GolfFunctions::HideObject(busySpin());
    // The id still dates from updateView, as clearing does not refresh it: "0" means the button
    // read Cancel and goes back, while 1001, say, means Reset and leads home.
    if (m_individualID == QLatin1String("0"))
        app()->stack()->pop();
    else
        pushScreen(ScreenNames::Default, app()->DataReq());
}

void Login::click_NoAccount()
{
    pushScreen(ScreenNames::Register);
}
