#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/common/Screen.h"

// The home screen: the first screen of the app and its main menu. Its first
// display in a run refreshes the translations and signs the saved member in
// again; every later home screen draws from the database alone.
class Default : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DefaultScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(MainBody)
    SCREEN_CONTROL(g_FirstTime)
    SCREEN_CONTROL(l_welcometitle)
    SCREEN_CONTROL(l_welcometext)
    SCREEN_CONTROL(g_language)
    SCREEN_CONTROL(l_language)
    SCREEN_CONTROL(l_en)
    SCREEN_CONTROL(l_fr)
    SCREEN_CONTROL(v_membersignin)
    SCREEN_CONTROL(l_membersignin)
    SCREEN_CONTROL(v_createnewaccount)
    SCREEN_CONTROL(l_createnewaccount)
    SCREEN_CONTROL(UserForm)
    SCREEN_CONTROL(DisplayName)
    SCREEN_CONTROL(l_individualid)
    SCREEN_CONTROL(IndividualID)
    SCREEN_CONTROL(NetworkID)
    SCREEN_CONTROL(l_networkid)
    SCREEN_CONTROL(ClubName)
    SCREEN_CONTROL(l_clubname)
    SCREEN_CONTROL(g_Association)
    SCREEN_CONTROL(l_association)
    SCREEN_CONTROL(Association)
    SCREEN_CONTROL(l_handicaptype)
    SCREEN_CONTROL(CHIndex)
    SCREEN_CONTROL(g_revision)
    SCREEN_CONTROL(s_revision)
    SCREEN_CONTROL(l_revisiondate)
    SCREEN_CONTROL(RevDate)
    SCREEN_CONTROL(g_trend)
    SCREEN_CONTROL(s_trend)
    SCREEN_CONTROL(l_trend)
    SCREEN_CONTROL(Trend)
    SCREEN_CONTROL(l_history)
    SCREEN_CONTROL(l_postascore)
    SCREEN_CONTROL(l_golfcoursesearch)
    SCREEN_CONTROL(g_HandicapSearch)
    SCREEN_CONTROL(l_handicaplookup)
    SCREEN_CONTROL(l_coursehandicapcalculator)
    SCREEN_CONTROL(l_settings)
    SCREEN_CONTROL(l_poweredby)
    Q_PROPERTY(bool isTutorialOn READ isTutorialOn CONSTANT FINAL)

public:
    Default(V4 &app, const Setup &setup);

    bool runsSetupOnInitialise() const override { return true; }
    void OnPageInit() override;
    void init_callback1();
    void updateView();
    void displayLabels();
    void OnRetire() override;

    // Invokable, so the view calls it by name with the chosen language as text; renaming it or
    // changing its argument means changing the QML too.
    Q_INVOKABLE void click_ChangeLanguage(const QString &value);
    Q_INVOKABLE void click_ViewScores(int IsRevision);
    Q_INVOKABLE void click_PostScoreMyCourse();
    Q_INVOKABLE void click_MemberSignIn();
    Q_INVOKABLE void click_CreateNewAccount();
    Q_INVOKABLE void click_GolfCourseSearch();
    Q_INVOKABLE void click_HandicapLookup();
    Q_INVOKABLE void click_CourseHandicapCalculator();
    Q_INVOKABLE void click_Settings();
    Q_INVOKABLE void click_PoweredBy();

    QVariantList viewMenu() const override;
    void chooseMenu(const QString &name) override;

    // The property built on this is CONSTANT and has no change signal, so a QML binding does not
    // follow a later change: the value has to be settled before the view first reads it.
    bool isTutorialOn() const { return m_isTutorialOn; }
    // Hands out a reference into this screen, valid only as long as the screen lives; a caller
    // that needs the member longer has to copy it.
    const Individual &member() const { return IndObj; }

private:
    void applyHandicapType(const QString &type);
    static QVariantList menuEntries(const Labels &tr);

    DAO DataObj;
    Individual IndObj;
    bool m_isTutorialOn = false;
    bool m_startSequencePending = false; // waiting for this run's translations
    bool m_runsStartSequence = false;    // this screen runs the run's start sequence
    QString DefaultCourseID;
    QString DefaultCourseName;
    QVariantList m_viewMenu; // the view menu's entries as the last label pass named them
};
