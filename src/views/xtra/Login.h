#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/common/Screen.h"

// Where a member signs in with the association account, or signs out and
// removes the saved login from the device.
class Login : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(l_pagetitle)
    SCREEN_CONTROL(i_UserName)
    SCREEN_CONTROL(i_Password)
    SCREEN_CONTROL(b_save)
    SCREEN_CONTROL(b_reset)
    SCREEN_CONTROL(donotknow)
    SCREEN_CONTROL(g_register)
    SCREEN_CONTROL(b_noaccount)
    Q_PROPERTY(QString individualID READ individualID CONSTANT FINAL)

public:
    Login(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void updateView();
    void displayLabels();

    Q_INVOKABLE void SubmitLogin(const QString &userName, const QString &password);
    Q_INVOKABLE void ClearLogin();
    Q_INVOKABLE void click_NoAccount();
    void SettingsResult();
    void ClearResult();

    QString individualID() const { return m_individualID; }

private:
    void setSigningIn(bool signingIn);

    DAO DataObj;
    Individual IndObj;
    QString m_userNamePlaceholder;
    QString m_individualID = QStringLiteral("0");
    bool m_signingIn = false; // Save and Reset wait while a sign-in is under way
};
