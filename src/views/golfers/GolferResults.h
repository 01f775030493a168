#pragma once

#include <QtQmlIntegration>

#include "components/common/ResultList.h"
#include "components/common/Screen.h"
#include "views/golfers/GolferRow.h"

// The golfers a search found, in the server's order; a tap opens the chosen
// golfer's card. Kept while covered, so Back finds the list as it was left.
class GolferResults : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GolferResultsScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(s_container)
    // The list is called ResultList like its type, so it is declared by hand:
    // no member of this class may take the type's name.
    Q_PROPERTY(ResultList *ResultList READ resultListModel CONSTANT FINAL)

public:
    GolferResults(V4 &app, const Setup &setup);

    void OnPageInit() override;
    // A tap on the list: the selected golfer's card.
    void ShowDetails();

    ResultList *resultListModel() { return &m_ResultList; }
    RecordList<GolferRow> &results() { return m_ResultList; }

private:
    RecordList<GolferRow> m_ResultList{QStringLiteral("ResultList"), this};
};
