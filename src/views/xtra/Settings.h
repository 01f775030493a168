#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/common/Screen.h"

// The member's local preferences: the language of the texts and the default
// posting style; also who is signed in, with the way to the login screen.
class Settings : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(l_pagetitle)
    SCREEN_CONTROL(l_username)
    SCREEN_CONTROL(l_myname)
    SCREEN_CONTROL(b_login)
    SCREEN_CONTROL(g_language)
    SCREEN_CONTROL(l_language)
    SCREEN_CONTROL(l_en)
    SCREEN_CONTROL(l_fr)
    SCREEN_CONTROL(l_scoreposttype)
    SCREEN_CONTROL(l_hbh)
    SCREEN_CONTROL(l_qp)
    Q_PROPERTY(QString individualID READ individualID CONSTANT FINAL)

public:
    Settings(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void updateView();
    void displayLabels();

    Q_INVOKABLE void click_ChangeLanguage(const QString &value);
    Q_INVOKABLE void click_ChangePostType(const QString &value);
    Q_INVOKABLE void click_Login();

    QString individualID() const { return m_individualID; }

private:
    DAO DataObj;
    Individual IndObj;
    QString m_individualID = QStringLiteral("0");
};
