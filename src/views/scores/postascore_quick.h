#pragma once

#include <QtQmlIntegration>

#include "views/scores/PostingForm.h"

// The last step of posting a round as one score: the date played, the score
// adjusted for the handicap (ESC), the two switches and Post.
class postascore_quick : public PostingForm
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PostAScoreQuickScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(GrossScore)

public:
    // Both the post and the fetch of the posted score give up after this.
    static constexpr int QuickTimeoutSeconds = 10;

    postascore_quick(V4 &app, const Setup &setup);

    void OnPageInit() override;

protected:
    QString grossScore() const override { return m_GrossScore.text(); }
    bool isHoleByHole() const override { return false; }
    int requestTimeoutSeconds() const override { return QuickTimeoutSeconds; }
};
