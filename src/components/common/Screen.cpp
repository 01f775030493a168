#include "components/common/Screen.h"

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/ServerRequest.h"
#include "V4.h"

Labels::Labels(DAO &dao)
    : m_dao(dao), m_language(dao.getUtilityType(QStringLiteral("DefaultLanguage")))
{
}

QString Labels::operator()(const QString &english) const
{
    return m_dao.getLanguageString(english, m_language);
}

Screen::Screen(V4 &app, const Setup &setup)
    : m_app(app),
      m_name(setup.name),
      m_title(setup.title),
      m_retained(setup.retained),
      m_record(setup.record),
      m_view(setup.view),
      m_busySpin(QStringLiteral("BusySpin"), this),
      m_backButton(QStringLiteral("BackButton"), this)
{
    setObjectName(setup.name);
    m_busySpin.setVisible(false);
    m_backButton.setText(translate(QStringLiteral("Back")) + QLatin1Char(':'));
    m_backButton.setVisible(!m_title.isEmpty());
}

void Screen::OnContentCreationComplete()
{
    displayMenuButton();
}

void Screen::OnActivateView()
{
    SetStage();
    // The action bar is shared: a home screen popped off this one hid the Home
    // button, so a screen that is only activated again shows it again.
    if (m_buttonsDecided)
        showNavigationButtons();
}

void Screen::displayMenuButton()
{
    m_buttonsDecided = true;
    showNavigationButtons();
}

void Screen::showNavigationButtons()
{
    if (m_title.isEmpty()) {
        m_app.NavigationHome()->setVisible(false);
        m_app.NavigationBack()->setVisible(false);
    } else {
        m_app.NavigationHome()->setVisible(true);
    }
}

void Screen::SetStage()
{
    m_app.device()->lockOrientation();
}

void Screen::ClearText(Control *field, const QString &placeholder, const QString &mode)
{
    if (!field)
        return;
    if (mode == QLatin1String("I")) {
        if (field->text() == placeholder)
            field->setText(QString());
    } else if (field->text().isEmpty()) {
        field->setText(placeholder);
    }
}

void Screen::goBack()
{
    popScreen();
}

bool Screen::isOnTop() const
{
    return m_app.stack()->current() == this;
}

bool Screen::pushScreen(const QString &name, const QVariant &record)
{
    return isOnTop() && m_app.stack()->push(name, record);
}

bool Screen::popScreen()
{
    if (!isOnTop())
        return false;
    m_app.stack()->pop();
    return true;
}

void Screen::retire()
{
    const auto requests = findChildren<ServerRequest *>();
    for (ServerRequest *r : requests)
        r->abortAll();
    const auto sessions = findChildren<Individual *>();
    for (Individual *session : sessions)
        session->dropCallbacks();
    OnRetire();
}

void Screen::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

QString Screen::translate(const QString &english) const
{
    DAO dao;
    return Labels(dao)(english);
}

void Screen::labelBackButtons()
{
    m_backButton.setText(translate(QStringLiteral("Back")) + QLatin1Char(':'));
    m_app.labelNavigationBack();
}
