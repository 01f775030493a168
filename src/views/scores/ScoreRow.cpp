/*
 * Turns one score object of a history answer into the values, marks and spoken text of a list row.
 * fromJson() only checks the id and stores the object; the first call that needs a value goes
 * through score(), which parses the object and keeps the result. The marks, the roles and the
 * spoken text all read that kept summary, so they agree with each other.
 */
#include "views/scores/ScoreRow.h"

#include "components/JsonFields.h"

std::optional<ScoreRow> ScoreRow::fromJson(const QJsonObject &json, bool general)
{
    if (!JsonFields::isId(json.value(u"ScoreID")))
        return std::nullopt;
    ScoreRow row;
    row.json = json;
    row.general = general;
    return row;
}

const ScoreSummary &ScoreRow::score() const
{
    if (!m_score) {
        // The dereference relies on the id check in fromJson(); a row built another way has not
        // had it.
        ScoreSummary score = *ScoreSummary::fromJson(json);
        if (general) {
            // This changes the row's own summary, so the spoken text and the details opened from
            // the row also get the general date and no course name.
            score.ScorePlayDate = score.ScoreGeneralPlayDate;
            score.ScoreCourseName.clear();
        }
        // From here on, changes to json or general no longer reach the row, so both must be set
        // before the first call.
        m_score = std::move(score);
    }
    return *m_score;
}

QString ScoreRow::EditedTag() const
{
    return score().ScorePreviousID.isEmpty() ? QString() : QStringLiteral("#");
}

QString ScoreRow::OOS() const
{
    return ScoreSummary::isSet(score().ScoreIsHandicapScore) ? QString() : QStringLiteral("redf");
}

QString ScoreRow::Calc() const
{
    return ScoreSummary::isSet(score().ScoreIsUsedInCalc) ? QStringLiteral("*") : QString();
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
        return UseDate();
    case CourseNameRole:
        return score().ScoreCourseName;
    case GrossScoreRole:
        return score().ScoreGrossScore;
    case DifferentialRole:
        return score().ScoreDifferential;
    case HolesPlayedRole:
        return score().ScoreHolesPlayed;
    case EditedTagRole:
        return EditedTag();
    case CalcRole:
        return Calc();
    case OOSRole:
        return OOS();
    case SpokenRole:
        return spoken();
    case DateCaptionRole:
    case ScoreCaptionRole:
    case DifferentialCaptionRole:
    case HolesCaptionRole:
        // The caption roles are consecutive and in the order of captions: DifferentialCaptionRole
        // gives index 2, the differential caption. A row without captions yields an empty text.
        return captions.value(role - DateCaptionRole);
    default:
        return {};
    }
}

QString ScoreRow::spoken() const
{
    const ScoreSummary &s = score();
    // Empty parts and unset marks are left out, so no stray commas are read. With English words, a
    // gross score of 85 gives "score 85" between the course and the differential.
    QStringList parts{s.ScorePlayDate};
    if (!s.ScoreCourseName.isEmpty())
        parts << s.ScoreCourseName;
    parts << spokenWords.value(ScoreWord) + QLatin1Char(' ') + s.ScoreGrossScore
          << spokenWords.value(DifferentialWord) + QLatin1Char(' ') + s.ScoreDifferential
          << spokenWords.value(HolesWord) + QLatin1Char(' ') + s.ScoreHolesPlayed;
    if (!EditedTag().isEmpty())
        parts << spokenWords.value(EditedWord);
    if (!Calc().isEmpty())
        parts << spokenWords.value(CalcWord);
    if (!OOS().isEmpty())
        parts << spokenWords.value(OOSWord);
    return parts.join(QStringLiteral(", "));
}
