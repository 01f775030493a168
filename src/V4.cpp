/*
 * Turns the action bar's clicks and the Back key into pushes and pops on one screen stack. init()
 * fills the database that translate() is asked for labels, so it comes before start(). Quitting
 * only emits a signal; nothing here ends the process.
 */
#include "V4.h"

#include "components/AccessibleStates.h"

#include <QKeyEvent>

V4::V4(const ServerAccess &server, Device &device, const ScreenRegistry &registry, QObject *parent)
    : QObject(parent),
      m_server(server),
      m_session(server, this),
      m_device(device),
      m_navigationBack(QStringLiteral("NavigationBack"), this),
      m_navigationHome(QStringLiteral("NavigationHome"), this),
      m_stack(*this, registry)
{
    AccessibleStates::install();
}

void V4::init()
{
    DataObj.DefineDataStructure();
    DataObj.loadData();
    m_dataReq = {{QStringLiteral("ReInit"), QStringLiteral("1")}};
    labelNavigationBack();
}

void V4::start()
{
    m_stack.push(ScreenNames::Default);
}

void V4::labelNavigationBack()
{
    m_navigationBack.setText(DataObj.translate(QStringLiteral("Back")) + QLatin1Char(':'));
}

void V4::labelNavigationBack(const Labels &tr)
{
    m_navigationBack.setText(tr(QStringLiteral("Back")) + QLatin1Char(':'));
}

void V4::__NavigationBack_click()
{
    m_stack.pop();
}

void V4::__NavigationHome_click()
{
    // Carries ReInit = 1, set in init(), which the first push in start() does without.
    m_stack.push(ScreenNames::Default, m_dataReq);
}

void V4::hardwareBack()
{
    if (m_stack.depth() > 1)
        m_stack.pop();
    else
        quit();
}

void V4::quit()
{
    emit quitRequested();
}

bool V4::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Back) {
        // One keystroke brings a press and a release; acting on the release alone goes back one
        // screen, not two.
        if (event->type() == QEvent::KeyRelease)
            hardwareBack();
        // The press is swallowed too, so the watched object never handles Back itself.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
