/*
 * Builds the rows of the scoring history from score records and serves them to the list by role.
 * make() rejects unusable scores and fixes the marks and the date; whoever calls it must then fill
 * captions and spokenWords, which data() and spoken() read by position.
 */
#include "views/scores/ScoreRow.h"

std::optional<ScoreRow> ScoreRow::make(ScoreSummary score, bool general)
{
    bool ok = false;
    // toLongLong() gives 0 for text that is no number or does not fit, so "", "abc", "0" and "-5"
    // are all refused while " 12 " passes.
    if (score.ScoreID.trimmed().toLongLong(&ok) <= 0 || !ok)
        return std::nullopt;
    ScoreRow row;
    row.EditedTag = score.ScorePreviousID.isEmpty() ? QString() : QStringLiteral("#");
    row.OOS = ScoreSummary::isSet(score.ScoreIsHandicapScore) ? QString() : QStringLiteral("redf");
    row.Calc = ScoreSummary::isSet(score.ScoreIsUsedInCalc) ? QStringLiteral("*") : QString();
    // This must come before UseDate is taken from the play date. The record itself is changed, so
    // code that later opens the score from this row sees the general date too.
    if (general) {
        score.ScorePlayDate = score.ScoreGeneralPlayDate;
        score.ScoreCourseName.clear();
    }
    row.UseDate = score.ScorePlayDate;
    row.score = std::move(score);
    return row;
}

QHash<int, QByteArray> ScoreRow::roleNames()
{
    return {{UseDateRole, "useDate"},
            {CourseNameRole, "courseName"},
            {GrossScoreRole, "grossScore"},
            {DifferentialRole, "differential"},
            {HolesPlayedRole, "holesPlayed"},
            {EditedTagRole, "editedTag"},
            {CalcRole, "calc"},
            {OOSRole, "oos"},
            {SpokenRole, "spoken"},
            {DateCaptionRole, "dateCaption"},
            {ScoreCaptionRole, "scoreCaption"},
            {DifferentialCaptionRole, "differentialCaption"},
            {HolesCaptionRole, "holesCaption"}};
}

QVariant ScoreRow::data(int role) const
{
    switch (role) {
    case UseDateRole:
        return UseDate;
    case CourseNameRole:
        return score.ScoreCourseName;
    case GrossScoreRole:
        return score.ScoreGrossScore;
    case DifferentialRole:
        return score.ScoreDifferential;
    case HolesPlayedRole:
        return score.ScoreHolesPlayed;
    case EditedTagRole:
        return EditedTag;
    case CalcRole:
        return Calc;
    case OOSRole:
        return OOS;
    case SpokenRole:
        return spoken();
    case DateCaptionRole:
    case ScoreCaptionRole:
    case DifferentialCaptionRole:
    case HolesCaptionRole:
        // The four caption roles must stay consecutive and in the order of captions:
        // DifferentialCaptionRole minus DateCaptionRole is 2, the third caption. value() gives an
        // empty string when the list was not filled.
        return captions.value(role - DateCaptionRole);
    default:
        return {};
    }
}

QString ScoreRow::spoken() const
{
    QStringList parts{UseDate};
    // Left out when empty, as in the general view, so that no blank part stands between two
    // commas.
    if (!score.ScoreCourseName.isEmpty())
        parts << score.ScoreCourseName;
    // The plus signs bind before the stream operator, so each line adds one part, such as "score
    // 85".
    parts << spokenWords.value(ScoreWord) + QLatin1Char(' ') + score.ScoreGrossScore
          << spokenWords.value(DifferentialWord) + QLatin1Char(' ') + score.ScoreDifferential
          << spokenWords.value(HolesWord) + QLatin1Char(' ') + score.ScoreHolesPlayed;
    if (!EditedTag.isEmpty())
        parts << spokenWords.value(EditedWord);
    if (!Calc.isEmpty())
        parts << spokenWords.value(CalcWord);
    if (!OOS.isEmpty())
        parts << spokenWords.value(OOSWord);
    return parts.join(QStringLiteral(", "));
}
