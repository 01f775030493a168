#pragma once

#include <QtQmlIntegration>
#include "components/common/Control.h"
#include "components/common/ScreenNames.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class DAO;
class V4;

// Looks English texts up in the language that was current when it was made,
// for a screen's label pass.
class Labels
{
public:
    // Reads the current language, the Language table and the settings named,
    // in one open.
    explicit Labels(DAO &dao, const QStringList &settings = {});
    QString operator()(const QString &english) const;
    QString language() const { return m_language; }
    // A setting read with the table (the empty text when it is not set).
    QString setting(const QString &name) const { return m_settings.value(name); }

private:
    QString m_language;
    QHash<QString, QString> m_settings;
    bool m_english = true;
    bool m_read = false;
    // Each text, in either language, to the first pair that names it.
    QHash<QString, QPair<QString, QString>> m_pairs;
};

// What every screen shares: its title, the record it was pushed with, its
// retention, the busy indicator, its own back button, and the lifecycle hooks.
// Screens derive from it and add their own controls and operations; the QML
// view only shows the controls and forwards events.
class Screen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the screen stack.")
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged FINAL)
    Q_PROPERTY(bool retained READ retained CONSTANT FINAL)
    Q_PROPERTY(QVariant record READ record CONSTANT FINAL)
    Q_PROPERTY(Control *BusySpin READ busySpin CONSTANT FINAL)
    Q_PROPERTY(Control *BackButton READ backButton CONSTANT FINAL)
    Q_PROPERTY(V4 *app READ app CONSTANT FINAL)
    Q_PROPERTY(QUrl view READ view CONSTANT FINAL)
    Q_PROPERTY(QVariantList viewMenu READ viewMenu NOTIFY viewMenuChanged FINAL)

public:
    struct Setup {
        QString name;
        QString title;
        bool retained = false;
        QVariant record;
        QUrl view; // the QML view that shows the screen
    };

    Screen(V4 &app, const Setup &setup);

    QString name() const { return m_name; }
    QString title() const { return m_title; }
    bool retained() const { return m_retained; }
    QVariant record() const { return m_record; }
    Control *busySpin() { return &m_busySpin; }
    Control *backButton() { return &m_backButton; }
    V4 *app() const { return &m_app; }
    QUrl view() const { return m_view; }

    // The entries of the screen's view menu, each {"name", "text"}; most
    // screens have none.
    virtual QVariantList viewMenu() const { return {}; }
    Q_INVOKABLE virtual void chooseMenu(const QString &name) { Q_UNUSED(name) }

    // The home screen runs its set-up when it is initialised, before its
    // content is complete; every other screen right after.
    virtual bool runsSetupOnInitialise() const { return false; }

    virtual void OnContentCreationComplete();
    virtual void OnActivateView();
    virtual void OnPageInit() {}

    void displayMenuButton();
    void SetStage();
    // The placeholder rule: "I" (focus gained) empties a field that shows its
    // placeholder; any other mode puts the placeholder back into an empty field.
    void ClearText(Control *field, const QString &placeholder, const QString &mode);

    // The screen's own back button.
    Q_INVOKABLE void goBack();

    // The translation of an English text in the current language (views give
    // it to the screen reader where no visible text names a control).
    Q_INVOKABLE QString translate(const QString &english) const;

    // Labels the screen's own back button ("Back" and ":") in the current
    // language, unless the screen's set-up labelled it with its own texts;
    // the stack calls it once the set-up has run.
    void labelBackButtonUnlessLabelled();

    // Whether the member sees this screen now: it is the top of the stack.
    bool isOnTop() const;
    // Moves the stack from this screen: pushes a screen over it, or pops it.
    // Only the screen on top does so. An answer that reaches a retained screen
    // after the member moved on (Home meanwhile) may update that screen, but
    // never pushes or pops over the one now shown; the call then returns false.
    bool pushScreen(ScreenName name, const QVariant &record = QVariant());
    bool popScreen();

    // Called when the screen is covered (not retained) or popped: every pending
    // request of the screen is dropped, so no answer reaches it any more.
    void retire();
    // The screen's own last word before it goes.
    virtual void OnRetire() {}

signals:
    void titleChanged();
    void viewMenuChanged(); // its entries were relabelled

protected:
    void setTitle(const QString &title);
    // Labels the screen's own back button "Back" and ":" with the texts of
    // the screen's label pass; labelBackButtons labels the app's as well.
    void labelBackButton(const Labels &tr);
    void labelBackButtons(const Labels &tr);

private:
    void showNavigationButtons();

    V4 &m_app;
    QString m_name;
    QString m_title;
    bool m_retained;
    QVariant m_record;
    QUrl m_view;
    Control m_busySpin;
    Control m_backButton;
    bool m_buttonsDecided = false; // displayMenuButton ran for this instance
    bool m_backLabelled = false;   // the back button has its text
};
