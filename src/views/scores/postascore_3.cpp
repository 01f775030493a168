/*
 * Requests the tees of the chosen course and gender, shows them with the figures of the holes
 * played, and opens the posting form for the tee tapped. OnPageInit() starts the request once;
 * teesAnswered() fills the list or shows a message in its place, and teeChosen() builds the
 * context for the form. What was chosen in the earlier steps comes in with the screen's record and
 * is passed on.
 */
#include "views/scores/postascore_3.h"

#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"
#include "V4.h"

postascore_3::postascore_3(V4 &app, const Setup &setup)
    : Screen(app, setup), JSONRequest(app.server(), this), m_context(PostScoreContext::fromVariant(setup.record))
{
    GolfFunctions::HideObject(&m_l_message);
    connect(&m_TeeList, &ResultList::activated, this, &postascore_3::teeChosen);
}

void postascore_3::OnPageInit()
{
    // Labels and height are set again on each page init, the tees are not requested again.
    displayLabels();
    m_TeeList.setHeightCap(GolfFunctions::GetStageHeight(this));
    if (!m_teesRequested)
        requestTees();
}

void postascore_3::displayLabels()
{
    const Labels tr(DataObj);
    m_l_step.setText(QStringLiteral("3: ") + tr(QStringLiteral("Select a Tee")));
    m_l_coursename.setText(m_context.CourseName);
    // The holes played as chosen, then the form a tap on a tee opens, in the
    // member's language (the post type's own name is not translated).
    QStringList choices;
    // An empty choice is left out, so the dot only stands between two texts.
    if (!m_context.HoleTypeName.isEmpty())
        choices << m_context.HoleTypeName;
    // This is the same test as in teeChosen(), with anything but "1" meaning quick post. The two
    // must agree, or the label would announce a form other than the one that opens.
    if (!m_context.PostTypeID.isEmpty())
        choices << tr(m_context.PostTypeID == QLatin1String("1") ? QStringLiteral("Hole by Hole")
                                                                 : QStringLiteral("Quick Post"));
    m_l_choices.setText(choices.join(QStringLiteral(" \u00b7 ")));
    m_rowCaptions = {{QStringLiteral("par"), tr(QStringLiteral("Par"))},
                     {QStringLiteral("slope"), tr(QStringLiteral("Slope"))},
                     {QStringLiteral("rating"), tr(QStringLiteral("Rating"))}};
    // The captions are a property rather than controls, so bound views read the new map only on
    // this signal.
    emit rowCaptionsChanged();
}

void postascore_3::requestTees()
{
    // Set before sending, so another page init while the answer is outstanding does not send a
    // second request.
    m_teesRequested = true;
    GolfFunctions::ShowObject(busySpin());
    JSONRequest.send(Endpoints::courseTees(m_context.CourseID, m_context.GenderTypeID),
                     [this](const QString &answer) { teesAnswered(answer); },
                     [this] { GolfFunctions::NoConnectionAlert(&m_MainBody, busySpin()); });
}

void postascore_3::teesAnswered(const QString &answer)
{
    const auto json = JsonFields::parseObject(answer);
    if (!json) {
        // An answer that cannot be read at all tells no more than no answer.
        GolfFunctions::NoConnectionAlert(&m_MainBody, busySpin());
        return;
    }
    QList<TeeRecord> tees = rowsFromJson<TeeRecord>(JsonFields::list(*json, QStringLiteral("Tees")));
    // Done before the rows reach the list, since its par, slope and rating roles read the main
    // members. For type "3", a tee with par 72 and a back nine par of 35 is shown with 35.
    for (TeeRecord &tee : tees)
        tee = tee.forHoles(m_context.HoleTypeID);
    if (!tees.isEmpty()) {
        m_TeeList.setRows(std::move(tees));
        m_TeeList.setVisible(true);
        GolfFunctions::HideObject(&m_l_message);
    } else {
        // Old rows are removed as well as hidden, so the list and the message never show together.
        m_TeeList.clear();
        m_TeeList.setVisible(false);
        m_l_message.setText(translate(QStringLiteral("There are no tees available.")));
        GolfFunctions::ShowObject(&m_l_message);
    }
    GolfFunctions::HideObject(busySpin());
}

void postascore_3::teeChosen(int row)
{
    const TeeRecord *tee = m_TeeList.at(row);
    if (!tee)
        return;
    // The gender id is not among the members copied. TeeID takes the scorecard id, with which the
    // hole by hole form then loads its card.
    PostScoreContext next;
    next.TeeID = tee->TeeBoxScoreCardID;
    next.TeeName = tee->ColorName;
    next.HoleTypeID = m_context.HoleTypeID;
    next.HoleTypeName = m_context.HoleTypeName;
    next.PostTypeID = m_context.PostTypeID;
    next.PostTypeName = m_context.PostTypeName;
    next.CourseID = m_context.CourseID;
    next.CourseName = m_context.CourseName;
    const bool holeByHole = m_context.PostTypeID == QLatin1String("1");
    pushScreen(holeByHole ? ScreenNames::postascore_hbh : ScreenNames::postascore_quick,
               next.toVariant());
}
