/*
 * Fills the list once, on page init, from the golfers in the record the screen was opened with,
 * and on a tap opens the details screen for the selected one.
 */
#include "views/golfers/GolferResults.h"

#include "components/common/GolfFunctions.h"
#include "V4.h"

GolferResults::GolferResults(V4 &app, const Setup &setup) : Screen(app, setup)
{
    connect(&m_ResultList, &ResultList::activated, this, [this] { ShowDetails(); });
}

void GolferResults::OnPageInit()
{
    m_ResultList.setHeightCap(GolfFunctions::GetStageHeight(&m_s_container));
    const QList<GolferSearchResult> golfers = GolferSearchResult::fromVariantList(record());
    QList<GolferRow> rows;
    rows.reserve(golfers.size());
    for (const GolferSearchResult &golfer : golfers)
        rows.append(GolferRow{golfer});
    m_ResultList.setRows(std::move(rows));
}

void GolferResults::ShowDetails()
{
    // With no row selected this is null and the tap opens nothing.
    const GolferRow *row = m_ResultList.selected();
    if (!row)
        return;
    // The card takes the id itself, as the server sent it.
    pushScreen(ScreenNames::GolferDetails, row->golfer.IndividualID());
}
