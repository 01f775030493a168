/*
 * Runs the golfer search from the typed text to the results screen. OnPageInit fills the labels
 * and leaves one country's region list in view; SearchByName then picks the number or the name
 * request and sends it with the region code. The answer comes back later to ProcessResults, which
 * opens the results or shows the no-match text, or to SearchFault. Which region box is visible is
 * shared state, since regionValue reads the region from it.
 */
#include "views/golfers/GolferMain.h"
#include "components/SettingKeys.h"

#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "components/common/ResultList.h"
#include "V4.h"

namespace {

const QString kPlaceholder = QStringLiteral("Search by Name or Handicap Number");

// Only ASCII digits count. QChar::isDigit would also take the digits of other scripts, which the
// text comparison with "100" cannot rank.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

GolferMain::GolferMain(V4 &app, const Setup &setup)
    : Screen(app, setup),
      IndObj(app.server(), this),
      SearchRequest(app.server(), this),
      m_RegionUS(QStringLiteral("RegionUS"), RegionList::unitedStates(), this),
      m_RegionCA(QStringLiteral("RegionCA"), RegionList::canada(), this)
{
    m_ermsg.setVisible(false);
}

void GolferMain::OnPageInit()
{
    displayLabels();
    // A missing or non-numeric setting turns into 0, the first region.
    m_RegionUS.setCurrentIndex(DataObj.getUtilityType(SettingKeys::RegionIndex).toInt());
    if (DataObj.getUtilityType(SettingKeys::AppCountry) == QLatin1String("CA")) {
        GolfFunctions::HideObject(&m_USRegion);
        GolfFunctions::ShowObject(&m_CARegion);
        // The stored position stands for a different region in each list: 13 is Indiana in the
        // American list and all of Canada in this one. A position past 13 falls back to Alberta.
        m_RegionCA.setCurrentIndex(m_RegionUS.currentIndex());
    } else {
        GolfFunctions::HideObject(&m_CARegion);
    }
}

void GolferMain::displayLabels()
{
    const Labels tr(DataObj);
    const QString placeholder = tr(kPlaceholder);
    m_SearchString.setPlaceholder(placeholder);
    m_SearchString.setText(placeholder);
    m_ermsg.setText(tr(QStringLiteral("There are no matching results.")));
    m_b_search.setText(tr(QStringLiteral("Search")));
    m_l_region.setText(tr(QStringLiteral("Region")));
    m_RegionUS.translate(tr);
    m_RegionCA.translate(tr);
}

// Works on the characters and not on an integer, so a long number cannot overflow. "100", "-150"
// and "Smith 150" give false; "0101 x" gives true.
bool GolferMain::searchesByNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype start = i;
    while (i < text.size() && isAsciiDigit(text.at(i)))
        ++i;
    if (i == start || negative)
        return false; // no number, or one below zero
    QStringView digits = QStringView(text).sliced(start, i - start);
    // Leading zeros would spoil the test by length: "0099" becomes "99", and "000" keeps its last
    // zero.
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.sliced(1);
    // Three digits or more are a hundred or more; only 100 itself is not over.
    return digits.size() > 3 || (digits.size() == 3 && digits.compare(QLatin1String("100")) > 0);
}

// An association app uses the stored group, and so does a user without an IndividualID; otherwise
// the golfer's own card decides.
QString GolferMain::groupID()
{
    if (DataObj.getUtilityType(SettingKeys::IsAssociationApp) == QLatin1String("1"))
        return DataObj.getUtilityType(SettingKeys::ClubManagementGroupID);
    IndObj.fetchAuthUser();
    if (IndObj.IndividualID != 0) {
        IndObj.ClubManagementGroupID = 0; // no stored card gives 0
        IndObj.fetchIndividual(IndObj.IndividualID);
        return QString::number(IndObj.ClubManagementGroupID);
    }
    return DataObj.getUtilityType(SettingKeys::ClubManagementGroupID);
}

QString GolferMain::regionValue() const
{
    return m_USRegion.visible() ? m_RegionUS.value() : m_RegionCA.value();
}

void GolferMain::SearchByName()
{
    GolfFunctions::ShowObject(busySpin());
    GolfFunctions::HideObject(&m_ermsg);
    // Only the latest search counts: an earlier one still under way is dropped.
    SearchRequest.abortAll();

    const QString text = m_SearchString.text();
    // Only the chosen branch is evaluated, so a number search does without the lookups in groupID.
    const ServerCall call = searchesByNumber(text)
        ? Endpoints::golfersByNumber(text, regionValue())
        : Endpoints::golfersByName(groupID(), text, regionValue());
    SearchRequest.send(
        call, [this](const QString &answer) { ProcessResults(answer); }, [this] { SearchFault(); });
}

void GolferMain::ProcessResults(const QString &answer)
{
    const auto json = JsonFields::parseObject(answer);
    if (!json) {
        // An answer that is no answer at all counts as a failed request.
        SearchFault();
        return;
    }
    const QList<GolferSearchResult> results =
        rowsFromJson<GolferSearchResult>(JsonFields::list(*json, QStringLiteral("Results")));
    GolfFunctions::HideObject(busySpin());
    if (results.isEmpty())
        GolfFunctions::ShowObject(&m_ermsg);
    else
        pushScreen(ScreenNames::GolferResults, GolferSearchResult::toVariantList(results));
}

void GolferMain::SearchFault()
{
    GolfFunctions::NoConnectionAlert(&m_MainBody, busySpin());
}
