#pragma once

#include <QtQmlIntegration>

#include "components/common/RepeatedControls.h"
#include "views/scores/PostingForm.h"

// The last step of posting a round hole by hole: the tee's scorecard, one row
// per hole played with the score preset to par, steps up and down, the
// running total, and the post with every hole's score, par and distance.
class postascore_hbh : public PostingForm
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PostAScoreHbhScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    // Summary is what a screen reader says of the row: "Hole 7, par 4, score 5".
    SCREEN_CONTROL_ARRAY(HBH_HoleGroup, 18, "Hole", "Dist", "Score", "Par", "Up", "Down", "Summary")
    SCREEN_CONTROL(TotalGroup)
    SCREEN_CONTROL(l_total)
    SCREEN_CONTROL(TScore)
    SCREEN_CONTROL(TDist)
    SCREEN_CONTROL(l_scorecard)
    Q_PROPERTY(bool rowsBuilt READ rowsBuilt NOTIFY rowsBuiltChanged FINAL)
    // The hole rows in order, for the view's repeater.
    Q_PROPERTY(QVariantList holeRows READ holeRows CONSTANT FINAL)

public:
    static constexpr int HoleCount = 18;
    static constexpr const char *MsgScorecardUnusable =
        "The scorecard of this tee cannot be used for posting hole by hole.";

    postascore_hbh(V4 &app, const Setup &setup);

    void OnPageInit() override;

    // Fetches the tee's scorecard and builds the rows.
    void loadHBH();
    // Up (+1), Down (-1), or back to par (0) for hole number hole.
    Q_INVOKABLE void updateHoleScore(int hole, int step);

    bool rowsBuilt() const { return m_rowsBuilt; }
    QVariantList holeRows() const;
    // Whether hole number hole (1 to 18) is played in this round.
    bool isPlayed(int hole) const;

signals:
    void rowsBuiltChanged();

protected:
    QString grossScore() const override { return m_TScore.text(); }
    bool isHoleByHole() const override { return true; }
    Query holeItems() const override;
    bool hasRound() const override { return m_rowsBuilt; }
    int requestTimeoutSeconds() const override { return Endpoints::DefaultTimeoutSeconds; }

private:
    void scorecardLoaded(const QString &answer);
    void refuseScorecard();
    void updateTotal();
    void describe(ControlGroup *group);

    bool m_scorecardRequested = false;
    bool m_rowsBuilt = false;
};
