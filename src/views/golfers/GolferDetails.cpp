/*
 * Shows one golfer's handicap card and leads on to the scoring history and the handicap
 * calculator. OnPageInit takes the golfer's id from the screen's record and requests the card, and
 * ShowCard fills it in and reveals it. The two buttons then work from what was kept: the id for
 * the history, the displayed handicap for the calculator.
 */
#include "views/golfers/GolferDetails.h"
#include "components/SettingKeys.h"

#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "V4.h"

#include <QJsonValue>

namespace {

const QString kNotAvailable = QStringLiteral("N/A");

QString orNotAvailable(const QString &text)
{
    // Keeps a missing value from leaving a blank beside its label.
    return text.isEmpty() ? kNotAvailable : text;
}

} // namespace

GolferDetails::GolferDetails(V4 &app, const Setup &setup)
    : Screen(app, setup), DetailsRequest(app.server(), this)
{
}

void GolferDetails::OnPageInit()
{
    GolfFunctions::HideObject(&m_Details);
    GolfFunctions::ShowObject(busySpin());

    // The id comes as a number or as a text of digits; as text, a whole
    // number is written out in digits.
    const QString id = JsonFields::text(QJsonValue::fromVariant(record()));
    // An empty id leaves m_userID as it was. "0" is stored but, like an empty one, sends no
    // request, so the details stay hidden.
    if (!id.isEmpty())
        m_userID = id;
    if (id.isEmpty() || id == QLatin1String("0")) {
        GolfFunctions::HideObject(busySpin()); // no golfer to ask for
    } else {
        DetailsRequest.send(
            Endpoints::userDetail(m_userID), [this](const QString &answer) { ShowCard(answer); },
            [this] { CardFault(); });
    }
    displayLabels();
}

void GolferDetails::displayLabels()
{
    const Labels tr(DataObj);
    m_b_scoring.setText(tr(QStringLiteral("View Scoring History")));
    m_b_calculate.setText(tr(QStringLiteral("Calculate Course HCP")));
    m_l_club.setText(tr(QStringLiteral("Club")));
    m_l_revdate.setText(tr(QStringLiteral("Revision Date")));
}

void GolferDetails::ShowCard(const QString &answer)
{
    const auto json = JsonFields::parseObject(answer);
    if (!json) {
        // An answer that is no answer at all counts as a failed request.
        CardFault();
        return;
    }
    const auto card = JsonFields::objectAt(JsonFields::list(*json, QStringLiteral("UserDetail")), 0);
    // A readable answer without a golfer is not a connection failure: the spinner goes, no alert
    // shows and the card stays hidden.
    if (!card) {
        GolfFunctions::HideObject(busySpin());
        return;
    }
    const QString name = JsonFields::text(*card, QStringLiteral("UserProfileName"));
    m_Name.setText(name);
    // The navigation bar keeps its one-space title for a golfer without a name.
    if (!name.isEmpty())
        setTitle(name);
    m_HandicapName.setText(JsonFields::text(*card, QStringLiteral("UserHandicapTypeName")));
    // Number, club and revision date fall back to "N/A", whereas a missing name or handicap type
    // stays blank.
    m_HandicapNumber.setText(orNotAvailable(JsonFields::text(*card, QStringLiteral("UserHandicapDisplay"))));
    m_ClubName.setText(orNotAvailable(JsonFields::text(*card, QStringLiteral("UserHandicapClubName"))));
    m_RevDate.setText(orNotAvailable(JsonFields::text(*card, QStringLiteral("UserHandicapRevisionDate"))));
    GolfFunctions::ShowObject(&m_Details);
    GolfFunctions::HideObject(busySpin());
}

void GolferDetails::CardFault()
{
    // Shared by a failed request and an unreadable answer, so the member sees the same alert for
    // both.
    GolfFunctions::NoConnectionAlert(&m_Details, busySpin());
}

void GolferDetails::ShowScoreHistory()
{
    ScoreHistoryContext context;
    context.IndividualID = m_userID;
    context.IsGeneral = 1;
    // The build's country picks the history screen: "CA" opens ScoringHistory, and any other
    // value, an empty one included, opens GolferScores. Both get the same context.
    const bool canada = DataObj.getUtilityType(SettingKeys::AppCountry) == QLatin1String("CA");
    pushScreen(canada ? ScreenNames::ScoringHistory : ScreenNames::GolferScores,
                         context.toVariant());
}

void GolferDetails::ShowHC()
{
    // The calculator receives the handicap as the text on the card, not as a parsed number.
    pushScreen(ScreenNames::CourseHandicapCalc,
                         CalculatorRecord{m_HandicapNumber.text()}.toVariant());
}
