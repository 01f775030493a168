#pragma once

#include "components/common/Records.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <optional>

// One row of the scoring history: the score as the screen shows it (in the
// general view without its course name and with the general play date) and
// the marks the screen adds for it.
//
// A history may hold thousands of scores and the list draws a screenful, so a
// row keeps the score's object of the answer and only checks its id up front (a
// score without one could not be opened); the score is read the first time the
// row is drawn or opened, and kept.
struct ScoreRow {
    QJsonObject json;
    bool general = false;
    QStringList captions; // the row's fixed texts: date, score, differential, holes
    // The words a screen reader's text for the row is made of, in the member's
    // language, in the order of SpokenWord; the same list for every row.
    QStringList spokenWords;
    enum SpokenWord { ScoreWord, DifferentialWord, HolesWord, EditedWord, CalcWord, OOSWord };

    // The score as the row shows it and opens it.
    const ScoreSummary &score() const;
    QString EditedTag() const; // "#" when the score replaced an earlier one
    QString OOS() const;       // "redf" when the score does not count for the handicap
    QString Calc() const;      // "*" when the score is used in the current calculation
    QString UseDate() const { return score().ScorePlayDate; } // the date the row shows

    // The row as a screen reader reads it: made when a row is shown, not for
    // every row of a long history.
    QString spoken() const;

    enum Role {
        UseDateRole = Qt::UserRole + 1,
        CourseNameRole,
        GrossScoreRole,
        DifferentialRole,
        HolesPlayedRole,
        EditedTagRole,
        CalcRole,
        OOSRole,
        SpokenRole,
        DateCaptionRole,
        ScoreCaptionRole,
        DifferentialCaptionRole,
        HolesCaptionRole,
    };

    // Nothing for a score without an id (it could not be opened).
    static std::optional<ScoreRow> fromJson(const QJsonObject &json, bool general);
    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

private:
    mutable std::optional<ScoreSummary> m_score;
};
