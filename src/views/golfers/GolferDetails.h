#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/ServerRequest.h"
#include "components/common/Screen.h"

// One golfer's handicap card as the server gives it, with the way on to the
// golfer's scores and to the course handicap calculator with the golfer's
// handicap. The title becomes the golfer's profile name once the card is in.
class GolferDetails : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GolferDetailsScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(Details)
    SCREEN_CONTROL(Name)
    SCREEN_CONTROL(HandicapName)
    SCREEN_CONTROL(HandicapNumber)
    SCREEN_CONTROL(l_club)
    SCREEN_CONTROL(ClubName)
    SCREEN_CONTROL(l_revdate)
    SCREEN_CONTROL(RevDate)
    SCREEN_CONTROL(b_scoring)
    SCREEN_CONTROL(b_calculate)
    Q_PROPERTY(QString userID READ userID CONSTANT FINAL)

public:
    GolferDetails(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void displayLabels();
    void ShowCard(const QString &answer);
    void CardFault();

    // "View Scoring History" and "Calculate Course HCP".
    Q_INVOKABLE void ShowScoreHistory();
    Q_INVOKABLE void ShowHC();

    // The golfer's member id as the screen was pushed with it; "0" without one.
    QString userID() const { return m_userID; }

private:
    DAO DataObj;
    ServerRequest DetailsRequest;
    QString m_userID = QStringLiteral("0");
};
