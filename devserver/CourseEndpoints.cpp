/*
 * Answers course searches and requests for a facility, its tees and a scorecard with JSON built
 * from the store's records. addTo binds four paths to four handlers, and courseSearch passes its
 * request on to one of three helpers. Ids and numbers that are missing or unreadable lead to empty
 * arrays rather than refusals, so the reply keeps its shape. The ids link the requests: a search
 * row gives the facility and course ids, and a tee row gives the id that the scorecard is asked
 * for with.
 */
#include "CourseEndpoints.h"

#include "Handicap.h"
#include "Store.h"
#include "Values.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Used when the request has no readable radius.
constexpr double DefaultRadiusMiles = 100;
constexpr double EarthRadiusMiles = 3958.8;

// The row shared by all forms of the search; favorites and aroundPosition each add one key of
// their own to it. The status type goes out as text, the coordinates as numbers.
QJsonObject courseRow(const CourseListing &l)
{
    return {
        {QStringLiteral("CourseID"), l.course.id},
        {QStringLiteral("CourseName"), l.course.name},
        {QStringLiteral("FacilityID"), l.course.facilityId},
        {QStringLiteral("FacilityName"), l.facilityName},
        {QStringLiteral("CourseStatusTypeID"), QString::number(l.course.statusTypeId)},
        {QStringLiteral("City"), l.city},
        {QStringLiteral("State"), l.state},
        {QStringLiteral("Zip"), l.zip},
        {QStringLiteral("Latitude"), l.latitude},
        {QStringLiteral("Longitude"), l.longitude},
    };
}

// Great-circle distance by the haversine formula.
double milesBetween(double lat1, double lon1, double lat2, double lon2)
{
    const double toRadians = std::numbers::pi / 180;
    const double dLat = (lat2 - lat1) * toRadians;
    const double dLon = (lon2 - lon1) * toRadians;
    // The squared sine of half the angle between the two points, from 0 for the same point to 1
    // for opposite ones. One degree of latitude apart gives about 0.000076, which the next step
    // turns into some 69.1 miles.
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
                     + std::cos(lat1 * toRadians) * std::cos(lat2 * toRadians)
                           * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift the root just above 1 for nearly opposite points, where asin would return
    // NaN; min prevents that.
    return 2 * EarthRadiusMiles * std::asin(std::min(1.0, std::sqrt(a)));
}

std::optional<double> decimal(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

CourseEndpoints::CourseEndpoints(Store &store, int mostResults)
    : m_store(store), m_mostResults(mostResults)
{
}

void CourseEndpoints::addTo(EndpointTable &table)
{
    // Each lambda captures this, so the object must outlive the use of the table.
    table.insert(QStringLiteral("/golf-course/includes/fetch_course_search.asp"),
                 [this](const Request &r) { return courseSearch(r); });
    table.insert(QStringLiteral("/golf-course/includes/fetch_course_detail.asp"),
                 [this](const Request &r) { return courseDetail(r); });
    table.insert(QStringLiteral("/golf-course/includes/fetch_course_tees.asp"),
                 [this](const Request &r) { return tees(r); });
    table.insert(QStringLiteral("/golf-course/includes/fetch_course_scorecard.asp"),
                 [this](const Request &r) { return scorecard(r); });
}

QJsonObject CourseEndpoints::courseSearch(const Request &request)
{
    // The form of the search follows from the keys sent.
    QJsonArray results;
    // The order decides when several keys are sent: userID wins over a position, a position over
    // keywords, and keywords over name. One coordinate is enough to choose the position search,
    // which then finds nothing without the other. With none of the keys the results stay empty.
    if (request.has(QStringLiteral("userID")))
        results = favorites(request);
    else if (request.has(QStringLiteral("latitude")) || request.has(QStringLiteral("longitude")))
        results = aroundPosition(request);
    else if (request.has(QStringLiteral("keywords")))
        results = matching(request.text(QStringLiteral("keywords")), false);
    else if (request.has(QStringLiteral("name")))
        results = matching(request.text(QStringLiteral("name")), true);
    return {{QStringLiteral("Results"), results}};
}

QJsonArray CourseEndpoints::favorites(const Request &request)
{
    QJsonArray results;
    const std::optional<qint64> id = request.id(QStringLiteral("userID"));
    if (!id)
        return results;
    for (const auto &[listing, isHome] : m_store.favoriteCourses(*id)) {
        QJsonObject row = courseRow(listing);
        row.insert(QStringLiteral("IsMyHomeCourse"), Values::trueFalse(isHome));
        results.append(row);
    }
    return results;
}

QJsonArray CourseEndpoints::aroundPosition(const Request &request)
{
    QJsonArray results;
    const std::optional<double> latitude = decimal(request.text(QStringLiteral("latitude")));
    const std::optional<double> longitude = decimal(request.text(QStringLiteral("longitude")));
    // Both coordinates are needed. The limits themselves, 90 and 180 degrees either way, are
    // accepted.
    if (!latitude || !longitude || qAbs(*latitude) > 90 || qAbs(*longitude) > 180)
        return results;
    // A missing or unreadable radius becomes 100 miles. A negative one is kept and matches
    // nothing, as no distance is below zero.
    const double radius = decimal(request.text(QStringLiteral("radius")))
                              .value_or(DefaultRadiusMiles);

    // All courses within the radius are collected and sorted before the list is cut, so that the
    // limit keeps the nearest ones and not the first ones in the store.
    QList<std::pair<double, CourseListing>> near;
    for (const CourseListing &l : m_store.courses()) {
        const double miles = milesBetween(*latitude, *longitude, l.latitude, l.longitude);
        if (miles <= radius)
            near.append({miles, l});
    }
    // A stable sort leaves courses at the same distance, such as those sharing a position, in the
    // store's order.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[miles, listing] : near) {
        if (results.size() == m_mostResults)
            break;
        QJsonObject row = courseRow(listing);
        // Text with one decimal: 12.34 miles goes out as "12.3". The sort above used the unrounded
        // value.
        row.insert(QStringLiteral("Distance"), QString::number(miles, 'f', 1));
        results.append(row);
    }
    return results;
}

QJsonArray CourseEndpoints::matching(const QString &terms, bool courseNameOnly)
{
    // By name the whole term must appear in the course's name; by keyword
    // every word must appear in its name, facility, city, state or postal code.
    QJsonArray results;
    const QString term = Values::folded(terms.trimmed());
    const QStringList words = Values::foldedWords(terms);
    // An empty term is contained in every name, so without this return a blank name search would
    // list courses up to the limit.
    if (term.isEmpty())
        return results;
    for (const CourseListing &l : m_store.courses()) {
        // The scan stops at the limit, so a broad search gives the first matches in the store's
        // order, not the best ones.
        if (results.size() == m_mostResults)
            break;
        // Joining the fields lets the words match in different ones, such as one in the course's
        // name and another in its city. The space keeps the end of one field from forming a word
        // with the start of the next.
        const bool match = courseNameOnly
                               ? Values::folded(l.course.name).contains(term)
                               : Values::matchesAllWords(
                                   words, Values::folded(QStringList{l.course.name, l.facilityName,
                                                                     l.city, l.state, l.zip}
                                                             .join(QLatin1Char(' '))));
        if (match)
            results.append(courseRow(l));
    }
    return results;
}

QJsonObject CourseEndpoints::courseDetail(const Request &request)
{
    // An array although it holds one facility at most; an unknown or unreadable id leaves both
    // arrays empty.
    QJsonArray detail;
    QJsonArray courses;
    const std::optional<qint64> id = request.id(QStringLiteral("facilityID"));
    const std::optional<Facility> f = id ? m_store.facility(*id) : std::nullopt;
    if (f) {
        detail.append(QJsonObject{
            {QStringLiteral("FacilityID"), f->id},
            {QStringLiteral("FacilityName"), f->name},
            {QStringLiteral("FacilityAddress"), f->address},
            {QStringLiteral("FacilityCity"), f->city},
            {QStringLiteral("FacilityState"), f->state},
            {QStringLiteral("FacilityZip"), f->zip},
            {QStringLiteral("FacilityCountry"), f->country},
            {QStringLiteral("FacilityPhone"), f->phone},
            {QStringLiteral("FacilityLatitude"), f->latitude},
            {QStringLiteral("FacilityLongitude"), f->longitude},
        });
        // Course ids go out as texts here and as numbers in the search: the app
        // compares them by value.
        for (const Course &c : m_store.coursesOfFacility(f->id))
            courses.append(QJsonObject{
                {QStringLiteral("CourseID"), QString::number(c.id)},
                {QStringLiteral("CourseName"), c.name},
                {QStringLiteral("CourseStatusTypeID"), QString::number(c.statusTypeId)},
            });
    }
    return {{QStringLiteral("FacilityDetail"), detail}, {QStringLiteral("Courses"), courses}};
}

QJsonObject CourseEndpoints::tees(const Request &request)
{
    // genderTypeID 1 gives the men's tees, 2 the women's; an empty or missing
    // one gives both, the men's first; any other value gives none.
    QJsonArray list;
    const std::optional<qint64> course = request.id(QStringLiteral("courseID"));
    const QString gender = request.text(QStringLiteral("genderTypeID")).trimmed();
    // Left unset, it asks the store for the tees of both genders.
    std::optional<int> genderTypeId;
    // Compared as text, so "01" counts as another value and gives no tees.
    if (gender == QLatin1String("1") || gender == QLatin1String("2"))
        genderTypeId = gender.toInt();
    else if (!gender.isEmpty())
        return {{QStringLiteral("Tees"), list}};
    if (course) {
        // Ratings are held as whole tenths, 704 for 70.4, and pass through Handicap::tenths on the
        // way out; slopes and pars are plain whole numbers.
        for (const Tee &t : m_store.tees(*course, genderTypeId))
            list.append(QJsonObject{
                {QStringLiteral("TeeBoxScoreCardID"), t.id},
                {QStringLiteral("ColorName"), t.colorName},
                {QStringLiteral("GenderTypeID"), QString::number(t.genderTypeId)},
                {QStringLiteral("Yardage"), QString::number(t.yardage)},
                {QStringLiteral("Par"), t.par},
                {QStringLiteral("Rating"), Handicap::tenths(t.rating10)},
                {QStringLiteral("Slope"), t.slope},
                {QStringLiteral("Front9Par"), t.front9Par},
                {QStringLiteral("Front9Rating"), Handicap::tenths(t.front9Rating10)},
                {QStringLiteral("Front9Slope"), t.front9Slope},
                {QStringLiteral("Back9Par"), t.back9Par},
                {QStringLiteral("Back9Rating"), Handicap::tenths(t.back9Rating10)},
                {QStringLiteral("Back9Slope"), t.back9Slope},
            });
    }
    return {{QStringLiteral("Tees"), list}};
}

QJsonObject CourseEndpoints::scorecard(const Request &request)
{
    QJsonArray holes;
    // The same id that tees sends as TeeBoxScoreCardID: each tee has its own card, since the
    // yardages differ by tee.
    const std::optional<qint64> tee = request.id(QStringLiteral("scorecardID"));
    if (tee) {
        for (const Hole &h : m_store.holes(*tee))
            holes.append(QJsonObject{
                {QStringLiteral("HoleNumber"), QString::number(h.number)},
                {QStringLiteral("HolePar"), QString::number(h.par)},
                {QStringLiteral("HoleYardage"), QString::number(h.yardage)},
                {QStringLiteral("HoleHandicap"), QString::number(h.handicap)},
            });
    }
    return {{QStringLiteral("Holes"), holes}};
}
