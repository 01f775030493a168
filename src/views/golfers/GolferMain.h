#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/ServerRequest.h"
#include "components/common/Screen.h"
#include "views/golfers/RegionList.h"

// Looking golfers up by name or by handicap number within a region. Any user
// may search, signed in or not; the matches open on the results screen.
class GolferMain : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GolferMainScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(MainBody)
    SCREEN_CONTROL(SearchString)
    SCREEN_CONTROL(b_search)
    SCREEN_CONTROL(l_region)
    SCREEN_CONTROL(USRegion)
    SCREEN_CONTROL(CARegion)
    SCREEN_CONTROL(ermsg)
    Q_PROPERTY(RegionList *RegionUS READ RegionUS CONSTANT FINAL)
    Q_PROPERTY(RegionList *RegionCA READ RegionCA CONSTANT FINAL)

public:
    GolferMain(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void displayLabels();

    // The button and the enter key: a search with the box's text as it stands.
    Q_INVOKABLE void SearchByName();
    void ProcessResults(const QString &answer);
    void SearchFault();

    RegionList *RegionUS() { return &m_RegionUS; }
    RegionList *RegionCA() { return &m_RegionCA; }

    // Whether a search text goes out as a handicap number: its leading whole
    // number (blanks skipped, an optional sign, then digits) is over 100. The
    // digits may run past any integer type; the number is still over 100.
    static bool searchesByNumber(const QString &text);

private:
    QString groupID();
    QString regionValue() const;

    DAO DataObj;
    Individual IndObj;
    ServerRequest SearchRequest;
    RegionList m_RegionUS;
    RegionList m_RegionCA;
};
