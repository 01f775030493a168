#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/common/Screen.h"
#include "components/ServerRequest.h"

// Creates a new member account on the server, then signs the new member in
// and shows the home screen. Offered only outside association builds.
class Register : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RegisterScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(MainBody)
    SCREEN_CONTROL(l_pagetitle)
    SCREEN_CONTROL(l_firstname)
    SCREEN_CONTROL(i_FirstName)
    SCREEN_CONTROL(l_lastname)
    SCREEN_CONTROL(i_LastName)
    SCREEN_CONTROL(l_postalcode)
    SCREEN_CONTROL(i_Zip)
    SCREEN_CONTROL(l_emailaddress)
    SCREEN_CONTROL(i_Email)
    SCREEN_CONTROL(l_password)
    SCREEN_CONTROL(i_Password)
    SCREEN_CONTROL(b_register)
    SCREEN_CONTROL(b_cancel)

public:
    Register(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void displayLabels();

    Q_INVOKABLE void CreateAccount();
    Q_INVOKABLE void click_Cancel();
    void RegisterResult();

private:
    void registered(const QString &answer, const QString &email, const QString &password);

    DAO DataObj;
    Individual IndObj;
    ServerRequest JSONRequest;
};
