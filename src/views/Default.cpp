/*
 * Draws the home screen from stored settings and the saved member, and turns its taps into pushes
 * of other screens. OnPageInit hides the body behind the spinner and then reaches updateView by
 * one of two ways: at once, or, on the first display of a run, after the translations have come
 * and init_callback1 has signed the member in. updateView fills the captions and the member's
 * card, uncovers the body and reports the end of the start sequence. IndObj.IndividualID steers
 * all of this, with 0 standing for no saved member.
 */
#include "views/Default.h"
#include "components/SettingKeys.h"

#include "AppConfig.h"
#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "V4.h"

namespace {

// What a card value shows when the server sent none.
QString orNA(const QString &value)
{
    // A null string counts as empty too, so both give "N/A".
    return value.isEmpty() ? QStringLiteral("N/A") : value;
}

} // namespace

Default::Default(V4 &app, const Setup &setup) : Screen(app, setup), IndObj(app.server(), this)
{
    // Layout captions; the post and search entries are also their own
    // translation keys until a home course relabels them.
    m_l_postascore.setText(QStringLiteral("Post a Score"));
    m_l_golfcoursesearch.setText(QStringLiteral("Course Search"));
    // This caption stays for a handicap type that applyHandicapType has no name for.
    m_l_handicaptype.setText(QStringLiteral("Handicap:"));
    m_l_networkid.setText(QStringLiteral("Network ID:"));
    // The card stays out of sight until updateView finds a saved member and has filled it.
    m_UserForm.setVisible(false);
    // Each language is named in its own words.
    m_l_en.setText(QStringLiteral("English"));
    m_l_fr.setText(QString::fromUtf8("Fran\u00e7ais"));
}

void Default::OnPageInit()
{
    GolfFunctions::ShowObject(busySpin());
    GolfFunctions::HideObject(&m_MainBody);
    // The settings of the set-up in one read: nothing between these reads
    // writes a setting.
    const QHash<QString, QString> settings = DataObj.getUtilityTypes(
        {SettingKeys::IsAssociationApp, SettingKeys::IsHandicapSearch, SettingKeys::IsLanguageOn,
         SettingKeys::IsTutorialOff, SettingKeys::IsFirstPageLoaded});
    // Each of these tests asks for one exact text. A setting missing from the hash reads as an
    // empty string, so it leaves its part of the screen visible.
    if (settings.value(SettingKeys::IsAssociationApp) == QLatin1String("1"))
        GolfFunctions::HideObject(&m_v_createnewaccount);
    if (settings.value(SettingKeys::IsHandicapSearch) == QLatin1String("0"))
        GolfFunctions::HideObject(&m_g_HandicapSearch);
    if (settings.value(SettingKeys::IsLanguageOn) == QLatin1String("0"))
        GolfFunctions::HideObject(&m_g_language);
    // Has to run before the branches below, since init_callback1 and updateView both decide by
    // IndObj.IndividualID whether there is a member.
    IndObj.fetchAuthUser();
    // Here a missing setting counts the other way: all but an exact "1" turns the tutorial on.
    if (settings.value(SettingKeys::IsTutorialOff) != QLatin1String("1"))
        m_isTutorialOn = true;
    if (settings.value(SettingKeys::IsFirstPageLoaded) != QLatin1String("1")) {
        // Written before the fetch goes out, so the wait itself already counts as the first
        // display; OnRetire takes it back if the screen is left during that wait.
        DataObj.setUtilityType(SettingKeys::IsFirstPageLoaded, QStringLiteral("1"));
        // The two flags end at different points: the pending one when the translations are in, the
        // other only when updateView has drawn the screen and sent its signal.
        m_startSequencePending = true;
        m_runsStartSequence = true;
        DataObj.fetchResourceStrings(app()->server(), this, [this] { init_callback1(); });
    } else {
        updateView();
    }
}

void Default::init_callback1()
{
    // From here on the sign-in finishes on its own, even if this screen goes.
    m_startSequencePending = false;
    // Both branches end in updateView. Without it the spinner would stay and the body would remain
    // hidden.
    if (IndObj.IndividualID != 0)
        IndObj.Authorize(IndObj.UserName, IndObj.savedPassword(), [this] { updateView(); });
    else
        updateView();
}

void Default::OnRetire()
{
    // Left while the translations were still coming (the member went on at
    // once): the next home screen runs the start sequence, so the run still
    // signs the member in.
    if (m_startSequencePending)
        DataObj.setUtilityType(SettingKeys::IsFirstPageLoaded, QStringLiteral("0"));
}

// Order matters here: captions are chosen first, then translated by the language step, and the
// handicap captions come last because a label pass would overwrite one of them.
void Default::updateView()
{
    displayLabels();
    m_g_FirstTime.setVisible(m_isTutorialOn);

    // The redraw's settings in one read; the label pass above writes none.
    const QHash<QString, QString> settings =
        DataObj.getUtilityTypes({SettingKeys::DefaultCourseID, SettingKeys::DefaultCourseName,
                                 SettingKeys::IsAssociationApp, SettingKeys::DefaultLanguage});
    // The test is on the id, not on isAuth: the card depends on a member being saved, while the
    // outcome of the sign-in only goes out with startSequenceEnded.
    const bool memberSaved = IndObj.IndividualID != 0;
    if (memberSaved) {
        GolfFunctions::ShowObject(&m_l_postascore);
        // Kept in the object because click_PostScoreMyCourse needs both later; without a member
        // they are left as they were, empty on a new screen.
        DefaultCourseID = settings.value(SettingKeys::DefaultCourseID);
        DefaultCourseName = settings.value(SettingKeys::DefaultCourseName);
        // Both conditions are needed: an association app without a default course keeps the plain
        // "Post a Score" and "Course Search".
        if (!DefaultCourseID.isEmpty()
            && settings.value(SettingKeys::IsAssociationApp) == QLatin1String("1")) {
            m_l_postascore.setText(QStringLiteral("Post a Home Score"));
            m_l_golfcoursesearch.setText(QStringLiteral("Course Search / Post Away Score"));
        }
    } else {
        GolfFunctions::HideObject(&m_l_postascore);
    }

    // Stores the language just read, marks it, and runs displayLabels a second time. That second
    // pass is what translates the two captions set above.
    click_ChangeLanguage(settings.value(SettingKeys::DefaultLanguage));

    if (memberSaved) {
        // Comes before the card is filled, as the lines below read the fields of IndObj straight
        // away.
        IndObj.fetchIndividual(IndObj.IndividualID);
        m_IndividualID.setText(QString::number(IndObj.IndividualID));
        m_DisplayName.setText(IndObj.FirstName + QLatin1Char(' ') + IndObj.LastName);
        m_ClubName.setText(orNA(IndObj.ClubName));
        m_Association.setText(orNA(IndObj.Association));
        m_CHIndex.setText(orNA(IndObj.HandicapDisplay));
        m_RevDate.setText(orNA(IndObj.HandicapRevision));
        // Numbers skip orNA, so a network id of 0 shows as "0" and not as "N/A".
        m_NetworkID.setText(QString::number(IndObj.NetworkID));
        applyHandicapType(IndObj.HandicapType);
        // Left without orNA: an empty trend shows as blank.
        m_Trend.setText(IndObj.HandicapTrend);
        GolfFunctions::ShowObject(&m_UserForm);
    }

    GolfFunctions::HideObject(busySpin());
    GolfFunctions::ShowObject(&m_MainBody);
    if (m_runsStartSequence) {
        // Cleared before the signal goes out, so a further updateView, even one called from a
        // receiver, does not report the end twice.
        m_runsStartSequence = false;
        emit app()->startSequenceEnded(IndObj.isAuth);
    }
}

// Fits captions and rows to the handicap type by exact text. It hides rows but never shows them
// again, so a later call with another type would not bring them back.
void Default::applyHandicapType(const QString &type)
{
    // These captions are fixed texts, not translated.
    if (type == QLatin1String("USGA Handicap Index")) {
        m_l_handicaptype.setText(QStringLiteral("Handicap Index:"));
        return;
    }
    // Every type but the USGA one gets here, an empty or unknown one included, and loses the
    // revision and trend rows. "Golf Canada Official Handicap Factor", for example, leaves a card
    // with "Handicap Factor:" and neither of those rows.
    for (Control *row : {&m_g_revision, &m_s_revision, &m_g_trend, &m_s_trend})
        GolfFunctions::HideObject(row);
    if (type == QLatin1String("Golf Canada Official Handicap Factor")) {
        m_l_handicaptype.setText(QStringLiteral("Handicap Factor:"));
    } else if (type == QLatin1String("Your Number")) {
        m_l_handicaptype.setText(QStringLiteral("Your Number:"));
        GolfFunctions::HideObject(&m_g_Association);
        m_l_networkid.setText(QStringLiteral("Number ID:"));
        // Replaces the text displayLabels gave this caption, which is why updateView calls this
        // method after its label passes.
        m_l_coursehandicapcalculator.setText(QStringLiteral("Your Number Calculator"));
    }
}

void Default::displayLabels()
{
    // The language, the translations and the pass's settings in one read.
    const Labels tr(DataObj, {SettingKeys::WelcomeTitle, SettingKeys::WelcomeText, SettingKeys::AppVersion});
    const QString colon = QStringLiteral(":");

    // Two steps: the setting holds the title's text, and that text is then the key for its
    // translation.
    m_l_welcometitle.setText(tr(tr.setting(SettingKeys::WelcomeTitle)));
    m_l_welcometext.setText(tr(tr.setting(SettingKeys::WelcomeText)));
    m_l_language.setText(tr(QStringLiteral("Choose a Language")) + colon);
    m_l_history.setText(tr(QStringLiteral("History")));
    m_l_revisiondate.setText(tr(QStringLiteral("Revision Date")) + colon);
    m_l_trend.setText(tr(QStringLiteral("Trend")) + colon);
    m_l_clubname.setText(tr(QStringLiteral("Club Name")) + colon);
    m_l_individualid.setText(tr(QStringLiteral("Member ID")) + colon);
    m_l_association.setText(tr(QStringLiteral("Association")) + colon);
    m_l_handicaplookup.setText(tr(QStringLiteral("Handicap Lookup")));
    m_l_coursehandicapcalculator.setText(tr(QStringLiteral("Course Handicap Calculator")));
    m_l_settings.setText(tr(QStringLiteral("Settings")));
    m_l_membersignin.setText(tr(QStringLiteral("Member Login")));
    m_l_createnewaccount.setText(tr(QStringLiteral("New Member")));
    // The key is whatever the caption shows at this moment, so a new caption must be set before
    // the pass that is to translate it.
    m_l_postascore.setText(tr(m_l_postascore.text()));
    m_l_golfcoursesearch.setText(tr(m_l_golfcoursesearch.text()));
    labelBackButtons(tr);
    // Stored before the signal, so that a view asking for viewMenu in answer to it gets the new
    // entries.
    m_viewMenu = menuEntries(tr);
    emit viewMenuChanged();
    m_l_poweredby.setText(QStringLiteral("Fairlink | v") + tr.setting(SettingKeys::AppVersion));
}

void Default::click_ChangeLanguage(const QString &value)
{
    // Anything but "fr", an empty value included, marks English, yet the value is stored as it was
    // given.
    const bool french = value == QLatin1String("fr");
    GolfFunctions::MarkChoice(french ? m_l_fr : m_l_en, french ? m_l_en : m_l_fr);
    // Must come before displayLabels, which reads the language from the settings again.
    DataObj.setUtilityType(SettingKeys::DefaultLanguage, value);
    displayLabels();
}

void Default::click_ViewScores(int IsRevision)
{
    ScoreHistoryContext context;
    context.IsRevision = IsRevision;
    context.IsGeneral = 0;
    context.IndividualID = IndObj.IndividualID;
    // For "CA" the revision choice is dropped: click_ViewScores(1) opens ScoringHistory with
    // IsRevision 0, while for any other country it opens GolferScores with 1.
    if (DataObj.getUtilityType(SettingKeys::AppCountry) == QLatin1String("CA")) {
        context.IsRevision = 0;
        pushScreen(ScreenNames::ScoringHistory, context.toVariant());
    } else {
        pushScreen(ScreenNames::GolferScores, context.toVariant());
    }
}

void Default::click_PostScoreMyCourse()
{
    if (!DefaultCourseID.isEmpty()) {
        PostScoreContext context;
        context.CourseID = DefaultCourseID;
        context.CourseName = DefaultCourseName;
        pushScreen(ScreenNames::postascore_2, context.toVariant());
    } else {
        // The number tells CourseMain which entry opened it: 1 from here, 0 from
        // click_GolfCourseSearch.
        pushScreen(ScreenNames::CourseMain, 1);
    }
}

void Default::click_MemberSignIn()
{
    pushScreen(ScreenNames::Login);
}

void Default::click_CreateNewAccount()
{
    pushScreen(ScreenNames::Register);
}

void Default::click_GolfCourseSearch()
{
    pushScreen(ScreenNames::CourseMain, 0);
}

void Default::click_HandicapLookup()
{
    pushScreen(ScreenNames::GolferMain);
}

void Default::click_CourseHandicapCalculator()
{
    pushScreen(ScreenNames::CourseHandicapCalc);
}

void Default::click_Settings()
{
    pushScreen(ScreenNames::Settings);
}

// Also reached through chooseMenu, for the web site entry of the view menu.
void Default::click_PoweredBy()
{
    app()->device()->openUrl(QUrl(QString::fromLatin1(AppConfig::WebSiteAddress)));
}

QVariantList Default::viewMenu() const
{
    // Labelled by the last label pass; read afresh if asked for before one.
    if (m_viewMenu.isEmpty()) {
        // The result is not kept: m_viewMenu is filled by displayLabels alone, so each call before
        // the first pass reads again.
        DAO dao;
        return menuEntries(Labels(dao));
    }
    return m_viewMenu;
}

QVariantList Default::menuEntries(const Labels &tr)
{
    // The name is a fixed key that chooseMenu compares, and only the text is translated. A new
    // entry needs its name in both places.
    auto entry = [&](const char *name, const char *text) {
        return QVariantMap{{QStringLiteral("name"), QLatin1String(name)},
                           {QStringLiteral("text"), tr(QLatin1String(text))}};
    };
    return {entry("MenuSettings", "Settings"), entry("MenuWebSite", "Visit Our Web Site"),
            entry("MenuQuit", "Quit")};
}

// A name that matches no entry does nothing.
void Default::chooseMenu(const QString &name)
{
    if (name == QLatin1String("MenuSettings"))
        click_Settings();
    else if (name == QLatin1String("MenuWebSite"))
        click_PoweredBy();
    else if (name == QLatin1String("MenuQuit"))
        app()->quit();
}
