/*
 * Settles what a round needs before a tee is chosen: the gender id, the posting form and the holes
 * played. OnPageInit() works out the first two, and each hole button then goes through choose(),
 * which passes everything on to the next step in a new context. The posting form is decided once
 * per screen and needs a course id.
 */
#include "views/scores/postascore_2.h"
#include "components/SettingKeys.h"

#include "components/common/GolfFunctions.h"
#include "V4.h"

namespace {
const QString k18Holes = QStringLiteral("18 Holes");
const QString kFront9 = QStringLiteral("Front 9");
const QString kBack9 = QStringLiteral("Back 9");
}

postascore_2::postascore_2(V4 &app, const Setup &setup)
    : Screen(app, setup), IndObj(app.server(), this), m_context(PostScoreContext::fromVariant(setup.record))
{
    // The course and the posting form are shown once a course is known.
    GolfFunctions::HideObject(&m_g_course);
}

void postascore_2::OnPageInit()
{
    decideGender();
    // On the first run the post type is still open, so displayLabels() skips its caption and
    // decidePostType() sets it afterwards. Later calls of displayLabels() translate it afresh.
    displayLabels();
    decidePostType();
}

void postascore_2::decideGender()
{
    // Cleared first, so a run without a signed-in user, or with a gender other than "M" or "F",
    // leaves it empty instead of keeping an earlier value.
    m_genderTypeID.clear();
    IndObj.fetchAuthUser();
    if (IndObj.IndividualID <= 0)
        return;
    IndObj.fetchIndividual(IndObj.IndividualID);
    if (IndObj.Gender == QLatin1String("M"))
        m_genderTypeID = QStringLiteral("1");
    else if (IndObj.Gender == QLatin1String("F"))
        m_genderTypeID = QStringLiteral("2");
}

void postascore_2::displayLabels()
{
    const Labels tr(DataObj);
    m_b_18holes.setText(tr(k18Holes));
    m_b_front9.setText(tr(kFront9));
    m_b_back9.setText(tr(kBack9));
    m_l_step.setText(QStringLiteral("2: ") + tr(QStringLiteral("Select Holes Played")));
    m_l_coursename.setText(m_context.CourseName);
    if (m_postTypeDecided)
        m_l_posttype.setText(QStringLiteral("2: ") + tr(m_postTypeCaption));
}

// The form used last is the default of the next round. An association build
// posts quick scores until hole by hole has been chosen; any other build the
// other way round.
void postascore_2::decidePostType()
{
    // Without a course the flag stays false and the group hidden, so a later call can still
    // decide.
    if (m_postTypeDecided || m_context.CourseID.isEmpty())
        return;
    m_postTypeDecided = true;
    GolfFunctions::ShowObject(&m_g_course);
    const QString D = DataObj.getUtilityType(SettingKeys::DefaultScorePostType);
    const QString G = DataObj.getUtilityType(SettingKeys::ClubManagementGroupID);
    // A value of "1" or "2" gives the same form in both cases. They differ only when D is
    // something else: group "142" then gets quick post, other groups hole by hole.
    const bool holeByHole = G == QLatin1String("142") ? D == QLatin1String("1") : D != QLatin1String("2");
    if (holeByHole) {
        m_postTypeID = QStringLiteral("1");
        // The name travels on untranslated, while the caption is a translation key. They differ in
        // the case of "by", so one cannot stand in for the other.
        m_postTypeName = QStringLiteral("Hole By Hole");
        m_postTypeCaption = QStringLiteral("Hole by Hole");
    } else {
        m_postTypeID = QStringLiteral("2");
        m_postTypeName = QStringLiteral("Quick Post");
        m_postTypeCaption = QStringLiteral("Quick Post");
    }
    m_l_posttype.setText(QStringLiteral("2: ") + translate(m_postTypeCaption));
}

void postascore_2::click_18Holes()
{
    // TeeRecord::forHoles() swaps figures only for "2" and "3", so 4 keeps the tee's own par,
    // slope and rating.
    choose(4, k18Holes);
}

void postascore_2::click_Front9()
{
    choose(2, kFront9);
}

void postascore_2::click_Back9()
{
    choose(3, kBack9);
}

void postascore_2::choose(int holeType, const QString &key)
{
    // Starts from an empty context, so a member not copied here does not reach the next screen.
    PostScoreContext next;
    next.CourseID = m_context.CourseID;
    next.CourseName = m_context.CourseName;
    next.GenderTypeID = m_genderTypeID;
    next.PostTypeID = m_postTypeID;
    next.PostTypeName = m_postTypeName;
    next.HoleTypeID = QString::number(holeType);
    next.HoleTypeName = translate(key);
    pushScreen(ScreenNames::postascore_3, next.toVariant());
}
