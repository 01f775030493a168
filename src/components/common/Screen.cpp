/*
 * Implements the behaviour screens share and the text lookup they label themselves with. The
 * screen stack constructs a screen, runs its content and set-up hooks, then labels its back button
 * if the set-up did not, and only then activates it. Activation can come again for a retained
 * screen, so it repeats the orientation lock and the shared button state. Moves go back through
 * the stack, which retires a screen before scheduling its deletion.
 */
#include "components/common/Screen.h"
#include "components/SettingKeys.h"

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/ServerRequest.h"
#include "V4.h"

Labels::Labels(DAO &dao, const QStringList &settings)
{
    const DAO::LabelTable table = dao.getLabelTable(settings);
    m_language = table.language;
    m_settings = table.settings;
    m_english = m_language.isEmpty() || m_language == QLatin1String("en");
    m_read = table.read;
    // The first pair in the table's order wins, as a lookup of one text does.
    for (const auto &pair : table.pairs) {
        // Both texts become keys, so a lookup may start from either language: with the pair
        // Back/Retour, "Retour" gives "Back" when the language is English.
        for (const QString &text : {pair.first, pair.second}) {
            if (!text.isEmpty() && !m_pairs.contains(text))
                m_pairs.insert(text, pair);
        }
    }
}

QString Labels::operator()(const QString &english) const
{
    // The empty text would match any pair stored without a French text.
    if (english.isEmpty())
        return english;
    // An unread table blanks the label, whereas a text merely absent from a table that was read
    // comes back unchanged.
    if (!m_read)
        return QString();
    const auto it = m_pairs.constFind(english);
    if (it == m_pairs.constEnd())
        return english;
    return m_english ? it->first : it->second;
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
    // Decided once, from the title given at construction; a later setTitle does not change it.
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
        // The shared back button is left as it stands here; only an untitled screen hides it.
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
    // Also false during the screen's own set-up, because the stack files the screen in its entry
    // only after building it.
    return m_app.stack()->current() == this;
}

bool Screen::pushScreen(ScreenName name, const QVariant &record)
{
    // After a successful push, a screen that is not retained has already been retired and awaits
    // deletion.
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
    // The search covers all descendants, so a request must be parented beneath the screen to be
    // aborted here.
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
    return DAO().translate(english);
}

void Screen::labelBackButtonUnlessLabelled()
{
    if (m_backLabelled)
        return;
    m_backButton.setText(translate(QStringLiteral("Back")) + QLatin1Char(':'));
    m_backLabelled = true;
}

void Screen::labelBackButton(const Labels &tr)
{
    m_backButton.setText(tr(QStringLiteral("Back")) + QLatin1Char(':'));
    m_backLabelled = true;
}

void Screen::labelBackButtons(const Labels &tr)
{
    labelBackButton(tr);
    m_app.labelNavigationBack(tr);
}
