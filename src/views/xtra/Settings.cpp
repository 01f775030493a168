/*
 * Shows the stored preferences and who is signed in, and saves each choice as soon as it is
 * tapped. updateView loads the stored values through the same click handlers a tap uses, so
 * marking, saving and relabelling happen in one place. Each handler ends in displayLabels, which
 * sets the captions again.
 */
#include "views/xtra/Settings.h"
#include "components/SettingKeys.h"

#include "components/common/GolfFunctions.h"
#include "V4.h"

Settings::Settings(V4 &app, const Setup &setup) : Screen(app, setup), IndObj(app.server(), this)
{
    // Each language is named in its own words.
    m_l_en.setText(QStringLiteral("English"));
    m_l_fr.setText(QString::fromUtf8("Fran\u00e7ais"));
}

void Settings::OnPageInit()
{
    updateView();
}

void Settings::updateView()
{
    GolfFunctions::ShowObject(busySpin());
    IndObj.fetchAuthUser();
    GolfFunctions::HideObject(busySpin());
    if (DataObj.getUtilityType(SettingKeys::IsLanguageOn) == QLatin1String("0"))
        GolfFunctions::HideObject(&m_g_language);
    click_ChangeLanguage(DataObj.getUtilityType(SettingKeys::DefaultLanguage));
    click_ChangePostType(DataObj.getUtilityType(SettingKeys::DefaultScorePostType));
    // An id of 0 means nobody is signed in; the name and the login button take turns, so one is
    // hidden whenever the other is shown.
    if (IndObj.IndividualID != 0) {
        m_l_myname.setText(IndObj.UserName);
        GolfFunctions::ShowObject(&m_l_myname);
        GolfFunctions::HideObject(&m_b_login);
        m_individualID = QString::number(IndObj.IndividualID);
    } else {
        GolfFunctions::ShowObject(&m_b_login);
        GolfFunctions::HideObject(&m_l_myname);
        m_individualID = QStringLiteral("0");
    }
    // The handlers above already relabelled, but with the previous m_individualID; the login
    // caption depends on the new one.
    displayLabels();
}

void Settings::displayLabels()
{
    const Labels tr(DataObj);
    const QString colon = QStringLiteral(":");
    m_l_pagetitle.setText(tr(QStringLiteral("Settings")));
    m_l_username.setText(tr(QStringLiteral("User Name")) + colon);
    if (m_individualID == QLatin1String("0"))
        m_b_login.setText(tr(QStringLiteral("Member Login")));
    m_l_language.setText(tr(QStringLiteral("Choose a Language")) + colon);
    m_l_scoreposttype.setText(tr(QStringLiteral("Score Posting")) + colon);
    m_l_hbh.setText(tr(QStringLiteral("Hole By Hole")));
    m_l_qp.setText(tr(QStringLiteral("Quick Post")));
    labelBackButtons(tr);
}

void Settings::click_ChangeLanguage(const QString &value)
{
    // Any value other than "fr", an empty one included, marks English, yet it is stored unchanged.
    const bool french = value == QLatin1String("fr");
    GolfFunctions::MarkChoice(french ? m_l_fr : m_l_en, french ? m_l_en : m_l_fr);
    // Saved before displayLabels, which builds its Labels anew from DataObj and so picks up the
    // new language.
    DataObj.setUtilityType(SettingKeys::DefaultLanguage, value);
    displayLabels();
}

void Settings::click_ChangePostType(const QString &value)
{
    // "1" is hole by hole and "2" is quick post; another value leaves both marks as they were but
    // is still stored.
    if (value == QLatin1String("1"))
        GolfFunctions::MarkChoice(m_l_hbh, m_l_qp);
    else if (value == QLatin1String("2"))
        GolfFunctions::MarkChoice(m_l_qp, m_l_hbh);
    DataObj.setUtilityType(SettingKeys::DefaultScorePostType, value);
    displayLabels();
}

void Settings::click_Login()
{
    pushScreen(ScreenNames::Login);
}
