/*
 * Answers three golfer lookups from the store: one golfer's card, a search, and a revision
 * history. addTo binds each path to a private method, which reads the query, fetches rows and
 * wraps them in a JSON array under a named key. A missing or unknown id yields an empty array
 * rather than an error. The card and the search rows share the helpers that format the latest
 * revision, while the card also works out a trend from the posted scores.
 */
#include "GolferEndpoints.h"

#include "Handicap.h"
#include "Store.h"
#include "Values.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {


// A region narrows a search when it is a state or province code; any other
// value (empty, "0", "ALL", a number) searches every region.
bool inRegion(const Golfer &golfer, const QString &region)
{
    // Static, so the pattern is compiled once and reused for every golfer a search goes through.
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2}$"));
    if (!code.match(region).hasMatch()
        || region.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0)
        return true;
    return golfer.state.compare(region, Qt::CaseInsensitive) == 0;
}

// Takes the first revision as the latest, so the list must come newest first. A golfer with no
// revisions gets an empty string.
QString latestRevisionDate(const QList<Revision> &revisions)
{
    return revisions.isEmpty() ? QString() : Values::date(revisions.first().effectiveOn);
}

QString latestDisplay(const QList<Revision> &revisions)
{
    return revisions.isEmpty() ? QString() : Handicap::display(revisions.first().value10);
}

} // namespace

GolferEndpoints::GolferEndpoints(Store &store, int mostResults)
    : m_store(store), m_mostResults(mostResults)
{
}

// The handlers capture this, so the GolferEndpoints object must outlive the table and must not be
// moved or copied away while the table is in use.
void GolferEndpoints::addTo(EndpointTable &table)
{
    table.insert(QStringLiteral("/golfers/includes/fetch_user_detail.asp"),
                 [this](const Request &r) { return userDetail(r); });
    table.insert(QStringLiteral("/golfers/includes/fetch_user_search.asp"),
                 [this](const Request &r) { return userSearch(r); });
    table.insert(QStringLiteral("/golfers/includes/fetch_user_revision.asp"),
                 [this](const Request &r) { return revisions(r); });
}

QJsonObject GolferEndpoints::userDetail(const Request &request)
{
    QJsonArray details;
    // The id is read from the digits at the start of the value. Without a number the store is not
    // asked, and the answer is the same as for an unknown golfer.
    const std::optional<qint64> id = request.id(QStringLiteral("userID"));
    const std::optional<Golfer> golfer = id ? m_store.golfer(*id) : std::nullopt;
    if (golfer) {
        const QList<Revision> revisions = m_store.revisions(golfer->id);
        // The trend: what the index would be with every score posted until now.
        QList<Score> scores;
        for (const ScoreListing &listing : m_store.scores(golfer->id))
            scores.append(listing.score);
        QList<int> differentials;
        // The null date means no cut-off day, so today's scores count too. window returns
        // positions in scores, not scores, and keeps them newest first, which is the order
        // calculate expects.
        for (int position : Handicap::window(scores, QDate()))
            differentials.append(scores[position].differential10);
        // With fewer than five eligible scores hasIndex stays false, and the trend is sent as an
        // empty string instead of 0.0.
        const Handicap::Calculation trend = Handicap::calculate(differentials, golfer->gender);

        // UserHandicapValue keeps the arithmetic sign while UserHandicapDisplay uses the golfer's
        // notation: a value10 of -12 goes out as "-1.2" in the first and "+1.2" in the second. A
        // clubId of 0 means no club and is sent as an empty string.
        details.append(QJsonObject{
            {QStringLiteral("IndividualID"), golfer->id},
            {QStringLiteral("NetworkID"), golfer->networkId},
            {QStringLiteral("UserFirstName"), golfer->firstName},
            {QStringLiteral("UserLastName"), golfer->lastName},
            {QStringLiteral("UserProfileName"), golfer->profileName},
            {QStringLiteral("UserGender"), golfer->gender},
            {QStringLiteral("UserCulture"), golfer->culture},
            {QStringLiteral("UserHandicapClubID"),
             golfer->clubId ? QString::number(golfer->clubId) : QString()},
            {QStringLiteral("UserHandicapClubName"), golfer->clubName},
            {QStringLiteral("UserHandicapTypeName"), golfer->handicapTypeName},
            {QStringLiteral("UserHandicapValue"),
             revisions.isEmpty() ? QString() : Handicap::tenths(revisions.first().value10)},
            {QStringLiteral("UserHandicapDisplay"), latestDisplay(revisions)},
            {QStringLiteral("UserHandicapRevisionDate"), latestRevisionDate(revisions)},
            {QStringLiteral("UserHandicapTrendDisplay"),
             trend.hasIndex ? Handicap::display(trend.index10) : QString()},
            {QStringLiteral("UserHandicapAssociation"), golfer->association},
            {QStringLiteral("ClubManagementGroupID"), golfer->clubManagementGroupId},
        });
    }
    return {{QStringLiteral("UserDetail"), details}};
}

// Builds one row for both kinds of search. The revision date is under UserHandicapRevision here
// but under UserHandicapRevisionDate in the card, so the two sets of keys are not interchangeable.
QJsonObject GolferEndpoints::searchRow(const Golfer &golfer)
{
    const QList<Revision> revisions = m_store.revisions(golfer.id);
    return {
        {QStringLiteral("IndividualID"), golfer.id},
        {QStringLiteral("UserFirstName"), golfer.firstName},
        {QStringLiteral("UserLastName"), golfer.lastName},
        {QStringLiteral("UserProfileName"), golfer.profileName},
        {QStringLiteral("UserHandicapClubName"), golfer.clubName},
        {QStringLiteral("UserHandicapDisplay"), latestDisplay(revisions)},
        {QStringLiteral("UserHandicapRevision"), latestRevisionDate(revisions)},
        {QStringLiteral("UserCity"), golfer.city},
        {QStringLiteral("UserState"), golfer.state},
    };
}

QJsonObject GolferEndpoints::userSearch(const Request &request)
{
    const QString region = request.text(QStringLiteral("region"));
    QJsonArray results;
    // The presence of userID alone chooses this branch, even when its value holds no number.
    // Keywords and club group are then ignored, but the region still applies, so a known golfer
    // from another state gives no row.
    if (request.has(QStringLiteral("userID"))) {
        // By handicap number: the text may go on after the number ("2104001 Smith").
        const std::optional<qint64> id = request.id(QStringLiteral("userID"));
        const std::optional<Golfer> golfer = id ? m_store.golfer(*id) : std::nullopt;
        if (golfer && inRegion(*golfer, region))
            results.append(searchRow(*golfer));
    } else {
        const QStringList words = Values::foldedWords(request.text(QStringLiteral("keywords")));
        // A group that is missing, not a whole number, zero or negative does not narrow the
        // search.
        const std::optional<qint64> group = Values::wholeNumber(
            request.text(QStringLiteral("clubManagementGroupID")));
        for (const Golfer &golfer : m_store.golfers()) {
            // Checked before each golfer, so the loop ends as soon as the list is full. Which
            // golfers make the cut depends on the order in which the store lists them.
            if (results.size() == m_mostResults)
                break;
            if (group && *group > 0 && golfer.clubManagementGroupId != *group)
                continue;
            // Names, club and city are joined into one text, so the words are tested against all
            // the fields together. Both the words and this text are folded, so that they are
            // compared in the same form.
            const QString haystack = Values::folded(
                QStringList{golfer.firstName, golfer.lastName, golfer.profileName, golfer.clubName,
                            golfer.city}
                    .join(QLatin1Char(' ')));
            if (inRegion(golfer, region) && Values::matchesAllWords(words, haystack))
                results.append(searchRow(golfer));
        }
    }
    return {{QStringLiteral("Results"), results}};
}

// The golfer is not looked up first; the id goes straight to the revisions. HandicapValue is in
// display form here, so a plus handicap reads "+1.2", unlike UserHandicapValue in the card.
QJsonObject GolferEndpoints::revisions(const Request &request)
{
    QJsonArray list;
    const std::optional<qint64> id = request.id(QStringLiteral("userID"));
    if (id) {
        for (const Revision &r : m_store.revisions(*id))
            list.append(QJsonObject{{QStringLiteral("HandicapID"), r.handicapId},
                                    {QStringLiteral("HandicapValue"), Handicap::display(r.value10)},
                                    {QStringLiteral("EffectiveOn"), Values::date(r.effectiveOn)},
                                    // No revision of this association carries a suffix.
                                    {QStringLiteral("HandicapSuffix"), QString()}});
    }
    return {{QStringLiteral("Revisions"), list}};
}
