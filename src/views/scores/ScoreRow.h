#pragma once

#include "components/common/Records.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <optional>

// One row of the scoring history: the score as the screen shows it (in the
// general view without its course name and with the general play date) and
// the marks the screen adds for it.
struct ScoreRow {
    ScoreSummary score;
    QString EditedTag; // "#" when the score replaced an earlier one
    QString OOS;       // "redf" when the score does not count for the handicap
    QString Calc;      // "*" when the score is used in the current calculation
    QString UseDate;   // the date the row shows
    QStringList captions; // the row's fixed texts: date, score, differential, holes
    // The words a screen reader's text for the row is made of, in the member's
    // language, in the order of SpokenWord; the same list for every row.
    QStringList spokenWords;
    enum SpokenWord { ScoreWord, DifferentialWord, HolesWord, EditedWord, CalcWord, OOSWord };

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
    static std::optional<ScoreRow> make(ScoreSummary score, bool general);
    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
};
