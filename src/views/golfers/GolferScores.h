#pragma once

#include <QtQmlIntegration>

#include "components/common/Screen.h"
#include "views/scores/HistorySubject.h"

// The two ways into a golfer's handicap history: the recent scores and the
// handicap revisions.
class GolferScores : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GolferScoresScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(score_buttons)
    SCREEN_CONTROL(b_recent)
    SCREEN_CONTROL(b_revision)

public:
    GolferScores(V4 &app, const Setup &setup);

    void OnPageInit() override;
    Q_INVOKABLE void click_Recent();
    Q_INVOKABLE void click_Revision();

    const HistorySubject &subject() const { return m_subject; }

private:
    QVariantMap passedOn() const;

    HistorySubject m_subject;
};
