#pragma once

#include <QtQmlIntegration>
#include "components/AlertList.h"
#include "components/common/Control.h"
#include "components/DAO.h"
#include "components/MemberSession.h"
#include "components/Device.h"
#include "components/common/ScreenStack.h"
#include "components/ServerAccess.h"

#include <QObject>
#include <QVariantMap>

class Labels;
class ScreenRegistry;

// The application object: the start-up sequence, the action bar's two buttons
// and the stack of screens under it.
class V4 : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application object is made by main.")
    Q_PROPERTY(Control *NavigationBack READ NavigationBack CONSTANT FINAL)
    Q_PROPERTY(Control *NavigationHome READ NavigationHome CONSTANT FINAL)
    Q_PROPERTY(ScreenStack *stack READ stack CONSTANT FINAL)
    Q_PROPERTY(AlertList *alerts READ alerts CONSTANT FINAL)
    Q_PROPERTY(Device *device READ device CONSTANT FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    // The action bar's two icons, each offered in 16, 32 and 48 pixels.
    Q_PROPERTY(QString homeIcon READ homeIcon CONSTANT FINAL)
    Q_PROPERTY(QString gearIcon READ gearIcon CONSTANT FINAL)

public:
    V4(const ServerAccess &server, Device &device, const ScreenRegistry &registry,
       QObject *parent = nullptr);

    // Prepares the database before any screen exists: tables, build
    // configuration, no token; labels the Back button.
    void init();
    // Creates the first screen, the home screen.
    void start();

    Q_INVOKABLE void __NavigationBack_click();
    Q_INVOKABLE void __NavigationHome_click();
    // The hardware Back key: back to the previous screen, or out of the app
    // from the bottom one.
    Q_INVOKABLE void hardwareBack();
    Q_INVOKABLE void quit();

    Control *NavigationBack() { return &m_navigationBack; }
    Control *NavigationHome() { return &m_navigationHome; }
    ScreenStack *stack() { return &m_stack; }
    AlertList *alerts() { return &m_alerts; }
    Device *device() { return &m_device; }
    const ServerAccess &server() const { return m_server; }
    // The member session of the whole run: the screens' Individual objects
    // speak through it.
    MemberSession *session() { return &m_session; }
    QString title() const { return QStringLiteral("Fairlink"); }
    QString homeIcon() const { return QStringLiteral("home"); }
    QString gearIcon() const { return QStringLiteral("gear"); }
    const QVariantMap &DataReq() const { return m_dataReq; }

    // Labels the Back button in the current language: "Back" and ":"; from
    // a screen's own label pass, with the texts that pass read.
    void labelNavigationBack();
    void labelNavigationBack(const Labels &tr);

signals:
    void quitRequested();
    // The run's start sequence (translations, the saved member's sign-in and
    // details) has ended and the first home screen is drawn from what it
    // brought; signedIn says whether the member was signed in.
    void startSequenceEnded(bool signedIn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ServerAccess m_server;
    MemberSession m_session;
    Device &m_device;
    DAO DataObj;
    QVariantMap m_dataReq;
    Control m_navigationBack;
    Control m_navigationHome;
    AlertList m_alerts;
    ScreenStack m_stack;
};
