#pragma once

#include <QHash>
#include <QtQmlIntegration>

#include "components/ServerRequest.h"
#include "components/common/Records.h"
#include "components/common/RepeatedControls.h"
#include "components/common/Screen.h"
#include "views/scores/ScoreHoleDetail.h"

// One posted score: its summary from the record the screen was opened with
// and, for a round posted hole by hole, its scorecard fetched once per
// opening and drawn as a grid whose score cells are marked by the result
// against par.
class ScoreDetails : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScoreDetailsScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(Details)
    SCREEN_CONTROL(l_newscore)
    SCREEN_CONTROL(l_coursename)
    SCREEN_CONTROL(ScoreCourseName)
    SCREEN_CONTROL(l_teebox)
    SCREEN_CONTROL(ScoreTeeBoxName)
    SCREEN_CONTROL(l_playdate)
    SCREEN_CONTROL(ScorePlayDate)
    SCREEN_CONTROL(l_holesplayed)
    SCREEN_CONTROL(ScoreHolesPlayed)
    SCREEN_CONTROL(l_grossscore)
    SCREEN_CONTROL(ScoreGrossScore)
    SCREEN_CONTROL(l_escscore)
    SCREEN_CONTROL(ScoreESCScore)
    SCREEN_CONTROL(l_rating)
    SCREEN_CONTROL(ScoreRating)
    SCREEN_CONTROL(l_slope)
    SCREEN_CONTROL(ScoreSlope)
    SCREEN_CONTROL(l_differential)
    SCREEN_CONTROL(ScoreDifferential)
    SCREEN_CONTROL(l_playtype)
    SCREEN_CONTROL(ScorePlayType)
    SCREEN_CONTROL(no_hbh)
    SCREEN_CONTROL(s_hbh)
    SCREEN_CONTROL(R_Holes)
    SCREEN_CONTROL(R_Par)
    SCREEN_CONTROL(R_Gross)
    SCREEN_CONTROL(R_Putts)
    SCREEN_CONTROL(R_Gir)
    SCREEN_CONTROL(R_Fir)
    // A column per hole, and the three total columns: OUT (holes 1 to 9),
    // IN (holes 10 to 18) and TOT (the round, when it has both nines).
    SCREEN_CONTROL_ARRAY(Holes, 18, "Hole", "Par", "Gross", "Putts", "Gir", "Fir", "Spoken")
    SCREEN_CONTROL_ARRAY(Totals, 3, "Hole", "Par", "Gross", "Putts", "Gir", "Fir", "Spoken")
    // Every column in the order the card shows them.
    Q_PROPERTY(QVariantList Columns READ columnList CONSTANT FINAL)

public:
    ScoreDetails(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void displayLabels();

    QList<QObject *> Columns() const;
    QVariantList columnList() const;
    const ScoreDetailsRecord &detailsRecord() const { return m_record; }

private:
    // What a column adds up to.
    struct Sums {
        int par = 0;
        int gross = 0;
        int putts = 0;
        int greens = 0;
        int fairways = 0;
        Sums &operator+=(const Sums &o);
    };
    // What one hole gave the card: its figures, and whether it recorded
    // putts and fairway results.
    struct DrawnHole {
        Sums sums;
        bool putts = false;
        bool fairways = false;
    };
    // The words a screen reader reads out for the card, each looked up once
    // however many cells use it.
    class SpokenWords
    {
    public:
        explicit SpokenWords(DAO &dao);
        QString operator()(const char *english) const;
        // "hole 7", "par 4".
        QString with(const char *english, const QString &value) const;

    private:
        Labels m_labels;
        mutable QHash<QString, QString> m_words;
    };

    void showSummary();
    void loadScorecard();
    void scorecardAnswer(const QString &answer);
    void drawScorecard(const QList<ScoreHoleDetail> &holes);
    DrawnHole drawHole(const ScoreHoleDetail &hole, const SpokenWords &words);
    void drawTotal(int which, const char *caption, const char *words, const Sums &sums,
                   const SpokenWords &tr);
    void showOptionalRows();

    ScoreDetailsRecord m_record;
    ServerRequest SearchRequest;
};
