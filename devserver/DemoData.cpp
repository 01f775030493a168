/*
 * Fills a store with a made-up golf association: facilities, courses and tees, then golfers with
 * scores and the handicap revisions that follow from them. seed runs one Builder inside a
 * transaction. Facilities come first because golfers need a home and courses to play; each golfer
 * is stored before the scores, and the revisions are worked out last from those scores. One
 * generator with a fixed seed supplies all random values, so adding, removing or moving a draw
 * changes what is generated after it. Builder keeps the courses in memory and refers to them by
 * their position in a list.
 */
#include "DemoData.h"

#include "DemoVocabulary.h"
#include "Handicap.h"
#include "Passwords.h"
#include "Rng.h"
#include "Store.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace DemoData {

namespace {

using namespace DemoVocabulary;

constexpr quint64 Seed = 0x2024F41A11E5EEDULL;
// Size of the base association, demo members included. A smaller size passed to seed still gives
// this many golfers.
constexpr int GolferCount = 320;
constexpr qint64 FirstFacilityId = 1001;
constexpr qint64 FirstCourseId = 20001;
constexpr qint64 FirstTeeId = 300001;
constexpr qint64 FirstIndividualId = 2104001;
constexpr qint64 FirstHandicapId = 700001;
constexpr int MenTees = 1;
constexpr int WomenTees = 2;

// A set of tees that a course may have, as a shortened form of its full-length layout.
struct TeeKind
{
    const char *name;
    int genderTypeId;
    int scale;  // percent of the course's full length
    int chance; // percent of courses that have it
};

// The order matters: for each gender the longer tees come first, and makeRound gives strong
// players the first one. The chances of 100 for Blue, White and Red guarantee that a course has
// tees for both genders, which makeRound relies on. The two Gold entries differ by gender.
constexpr TeeKind TeeKinds[] = {
    {"Black", MenTees, 100, 45}, {"Blue", MenTees, 94, 100}, {"White", MenTees, 87, 100},
    {"Gold", MenTees, 80, 35},   {"Gold", WomenTees, 80, 25}, {"Red", WomenTees, 73, 100},
};

// A golfer with a fixed name and account. The city must be spelled as in Places, because
// makeDemoMembers searches that table without an end check. skill10 is in tenths, so 124 means
// 12.4.
struct DemoMember
{
    const char *email;
    const char *firstName;
    const char *lastName;
    const char *gender;
    const char *city;
    const char *handicapTypeName;
    int skill10;
};

constexpr DemoMember DemoMembers[] = {
    {MemberEmail, "Daniel", "Fairbanks", "M", "Indianapolis", "USGA Handicap Index", 124},
    {CanadaEmail, "Émilie", "Tremblay", "F", "Montréal", "Golf Canada Official Handicap Factor",
     186},
    {YourNumberEmail, "Morgan", "Reyes", "M", "Chicago", "Your Number", 87},
};

// What kind of round to make.
struct Traits
{
    int holesPlayedId = EighteenHoles;
    bool holeByHole = false;
    // Putts and fairways take effect only together with holeByHole, since playHoles fills them in.
    bool putts = false;
    bool fairways = false;
    bool handicap = true;
    // Makes makeHistory store an earlier version of the round first and mark it as replaced.
    bool edited = false;
    bool tournament = false;
};

// The demo member's newest rounds show every kind of score the app draws.
const Traits DemoMemberRounds[] = {
    {EighteenHoles, true, true, true, true, false, false},
    {EighteenHoles, false, false, false, false, false, false},
    {EighteenHoles, false, false, false, true, true, false},
    {FrontNine, true, true, false, true, false, false},
    {EighteenHoles, false, false, false, true, false, true},
    {BackNine, true, false, true, true, false, false},
};

// A course as kept in memory for making rounds. tees and holes run in parallel: holes[i] is the
// card of tees[i], so both must grow together.
struct GeneratedCourse
{
    Course course;
    QList<Tee> tees;
    QList<QList<Hole>> holes; // one card per tee
};

// A golfer with what is needed to make rounds. place is an index into Places, and skill10 is the
// level in tenths around which makeRound draws results; neither is stored with the golfer.
struct Person
{
    Golfer golfer;
    int place = 0;
    qint64 homeFacilityId = 0;
    int skill10 = 0;
};

// holes stays empty for a round posted as a total only.
struct Round
{
    Score score;
    QList<HoleScore> holes;
};

// Twenty letters, the number that postalCode draws from; a change in length needs a change there
// too.
const char PostalLetters[] = "ABCEGHJKLMNPRSTVWXYZ";

// Writes each record to the store as it is made and keeps what later steps need: facilities for
// club names, courses for rounds, and names to avoid repeats.
class Builder
{
public:
    explicit Builder(Store &store) : m_store(store), m_rng(Seed) {}

    void run(int size)
    {
        makeFacilities();
        // Needs the courses of each place, so it cannot run before makeFacilities. The demo
        // members take the first ids, and the loop below starts right after them.
        makeDemoMembers();
        for (qint64 id = FirstIndividualId + std::size(DemoMembers);
             id < FirstIndividualId + GolferCount; ++id)
            makeGolfer(id);
        // A larger association grows after the demo one, which stays as it is:
        // more facilities at the same places, then more golfers.
        while (m_courses.size() < size)
            makeFacilities();
        // With a size of 1000 this adds 680 golfers, ids 2104321 to 2105000, to the 320 already
        // made. With a size of 320 or less it adds none.
        for (qint64 id = FirstIndividualId + GolferCount; id < FirstIndividualId + size; ++id)
            makeGolfer(id);
    }

private:
    template<typename T, std::size_t N>
    QString pick(const T (&items)[N])
    {
        return QString::fromUtf8(m_rng.pick(items));
    }

    // Places and courses

    void makeFacilities()
    {
        // When run calls this again for a larger association, the size is unchanged and the lists
        // keep their entries, so new facilities join the old ones.
        m_facilitiesOfPlace.resize(std::size(Places));
        m_coursesOfPlace.resize(std::size(Places));
        for (int place = 0; place < int(std::size(Places)); ++place) {
            // The weight plus half of it, rounded up: a weight of 3 gives 3 + 2 = 5 facilities.
            const int count = Places[place].weight + (Places[place].weight + 1) / 2;
            for (int i = 0; i < count; ++i)
                makeFacility(place);
        }
    }

    void makeFacility(int place)
    {
        const Place &p = Places[place];
        Facility f;
        // The count of facilities so far serves as the running number, so the id must be set
        // before the insert below.
        f.id = FirstFacilityId + m_facilities.size();
        f.name = uniqueFacilityName(p);
        f.city = QString::fromUtf8(p.city);
        f.state = QString::fromLatin1(p.state);
        f.country = QString::fromLatin1(p.country);
        const int number = m_rng.between(100, 9899);
        if (p.french)
            f.address = QStringLiteral("%1, %2").arg(number).arg(pick(StreetsFrench));
        else if (f.country == QLatin1String("CA"))
            f.address = QStringLiteral("%1 %2").arg(number).arg(pick(StreetsCanada));
        else
            f.address = QStringLiteral("%1 %2").arg(number).arg(pick(StreetsUS));
        f.zip = postalCode(p);
        // Numbers from 555-0100 to 555-0199 are set aside for fictional use. The draw is padded to
        // two digits, so 7 becomes "07".
        f.phone = QStringLiteral("%1-555-01%2")
                      .arg(QLatin1String(p.areaCode))
                      .arg(m_rng.below(100), 2, 10, QLatin1Char('0'));
        // Moves the facility up to 0.18 degrees north or south of the place, about 12 miles.
        // Working in whole ten-thousandths keeps the coordinates at four decimals.
        f.latitude = (qRound(p.latitude * 10000) + m_rng.between(-1800, 1800)) / 10000.0;
        f.longitude = (qRound(p.longitude * 10000) + m_rng.between(-2200, 2200)) / 10000.0;
        m_store.addFacility(f);
        m_facilitiesOfPlace[place].append(f.id);
        m_facilities.insert(f.id, f);

        // One course in 65 of 100 cases, two in 28 and three in 7.
        const int roll = m_rng.below(100);
        const int courses = roll < 65 ? 1 : roll < 93 ? 2 : 3;
        // Drawn once per facility, so that all its courses take their labels from the same set. A
        // single course ignores the label and bears the facility's name.
        const int labelSet = m_rng.below(100);
        for (int i = 0; i < courses; ++i) {
            const char *label =
                p.french       ? FrenchCourseLabels[labelSet % std::size(FrenchCourseLabels)][i]
                : courses == 2 ? CourseLabelPairs[labelSet % std::size(CourseLabelPairs)][i]
                               : CourseLabelTriples[labelSet % std::size(CourseLabelTriples)][i];
            makeCourse(f, place,
                       courses == 1 ? f.name
                                    : QStringLiteral("%1 (%2)").arg(f.name,
                                                                    QString::fromUtf8(label)));
        }
    }

    // Draws names until one is free, then reserves it. tries grows with each failure, and as it
    // becomes part of a taken name after 50 tries, the loop cannot go on repeating the same names
    // for ever.
    QString uniqueFacilityName(const Place &p)
    {
        const QString city = QString::fromUtf8(p.city);
        for (int tries = 1;; ++tries) {
            QString name;
            // Outside French places, 12 in 100 names use a founder, 6 the city, 10 the "Links"
            // form and 72 the plain form. The city form has a single name per city, so a second
            // such roll there has to try again.
            const int roll = m_rng.below(100);
            if (p.french)
                name = QStringLiteral("Club de golf %1").arg(pick(FrenchClubNames));
            else if (roll < 12)
                name = QStringLiteral("%1's %2 %3")
                           .arg(pick(Founders), pick(NameSecondParts), pick(Kinds));
            else if (roll < 18)
                name = QStringLiteral("%1 Municipal Golf Course").arg(city);
            else if (roll < 28)
                name = QStringLiteral("The Links at %1 %2")
                           .arg(pick(NameFirstParts), pick(NameSecondParts));
            else
                name = QStringLiteral("%1 %2 %3")
                           .arg(pick(NameFirstParts), pick(NameSecondParts), pick(Kinds));
            if (m_names.contains(name) && p.french)
                name = QStringLiteral("%1 de %2").arg(name, city);
            // A large association runs out of names at a place: number them.
            if (m_names.contains(name) && tries > 50)
                name = QStringLiteral("%1 %2").arg(name).arg(tries);
            // The set covers all places, so a name is unique in the whole association and not just
            // in its city.
            if (!m_names.contains(name)) {
                m_names.insert(name);
                return name;
            }
        }
    }

    QString postalCode(const Place &p)
    {
        // The two drawn digits complete a five-digit code, so the prefix must hold three: 462 and
        // a draw of 7 give 46207. A Canadian prefix holds the first letter and digit, and the rest
        // follows as letter, space, digit, letter, digit.
        if (QLatin1String(p.country) == QLatin1String("US"))
            return QStringLiteral("%1%2").arg(QLatin1String(p.postalPrefix))
                .arg(m_rng.below(100), 2, 10, QLatin1Char('0'));
        auto letter = [this] { return QLatin1Char(PostalLetters[m_rng.below(20)]); };
        return QStringLiteral("%1%2 %3%4%5")
            .arg(QLatin1String(p.postalPrefix))
            .arg(letter())
            .arg(m_rng.below(10))
            .arg(letter())
            .arg(m_rng.below(10));
    }

    // The pars of one nine adding up to its par of 35, 36 or 37.
    QList<int> ninePars(int par)
    {
        // The rest of the nine are par fours. Par 35 is 2 threes, 1 five and 6 fours (6 + 5 + 24),
        // par 36 has 2, 2 and 5 (6 + 10 + 20), and par 37 has 1, 2 and 6 (3 + 10 + 24).
        const int threes = par == 37 ? 1 : 2;
        const int fives = par == 35 ? 1 : 2;
        QList<int> pars;
        pars.fill(4, 9 - threes - fives);
        pars.append(QList<int>(threes, 3));
        pars.append(QList<int>(fives, 5));
        // A Fisher-Yates shuffle. The draw includes i itself, so a par may stay where it is and
        // all orders are possible.
        for (int i = int(pars.size()) - 1; i > 0; --i)
            std::swap(pars[i], pars[m_rng.below(i + 1)]);
        return pars;
    }

    int ninePar()
    {
        // Par 36 in 60 of 100 cases, 35 in 25 and 37 in 15.
        const int roll = m_rng.below(100);
        return roll < 60 ? 36 : roll < 85 ? 35 : 37;
    }

    void makeCourse(const Facility &f, int place, const QString &name)
    {
        GeneratedCourse g;
        g.course.id = FirstCourseId + m_courses.size();
        g.course.facilityId = f.id;
        g.course.name = name;
        // Nine in ten US courses get status 1, and Canadian ones get 2. The draw is made for US
        // courses only, as && stops before it otherwise. makeDemoMembers prefers status 1 for a
        // home course.
        g.course.statusTypeId = f.country == QLatin1String("US") && m_rng.percent(90) ? 1 : 2;

        // The full-length layout; every tee plays the same holes at its own length.
        const QList<int> pars = ninePars(ninePar()) + ninePars(ninePar());
        // The ranges do not overlap, so a par five is longer than any par four, and a par four
        // longer than any par three.
        QList<int> lengths;
        for (int par : pars)
            lengths.append(par == 3   ? m_rng.between(145, 230)
                           : par == 4 ? m_rng.between(335, 465)
                                      : m_rng.between(495, 590));
        // Worked out from the full lengths and copied to the tees with the layout, so a hole has
        // the same index from each tee.
        const QList<int> strokeIndex = strokeIndexes(lengths);
        QList<Hole> layout;
        for (int i = 0; i < 18; ++i)
            layout.append({i + 1, pars[i], lengths[i], strokeIndex[i]});
        m_store.addCourse(g.course, layout);

        for (const TeeKind &kind : TeeKinds) {
            if (!m_rng.percent(kind.chance))
                continue;
            QList<Hole> holes = layout;
            // Whole-number division drops the fraction: 401 yards at 73 percent become 292.
            for (Hole &h : holes)
                h.yardage = h.yardage * kind.scale / 100;
            g.tees.append(makeTee(g.course.id, kind, holes));
            g.holes.append(holes);
            m_store.addTee(g.tees.last());
        }
        // The size before the append is the position the new course is about to take, so both
        // index lists must be updated first.
        m_coursesOfPlace[place].append(int(m_courses.size()));
        m_coursesOfFacility[f.id].append(int(m_courses.size()));
        m_courses.append(g);
    }

    // Odd indexes on the front nine, even ones on the back, longest holes hardest.
    static QList<int> strokeIndexes(const QList<int> &lengths)
    {
        QList<int> result(18);
        for (int nine = 0; nine < 2; ++nine) {
            QList<int> holes{0, 1, 2, 3, 4, 5, 6, 7, 8};
            for (int &h : holes)
                h += 9 * nine;
            // Longest first; holes of equal length keep their order, so the lower number counts as
            // harder.
            std::stable_sort(holes.begin(), holes.end(),
                             [&](int a, int b) { return lengths[a] > lengths[b]; });
            // The front nine gets 1, 3, 5 up to 17 and the back nine 2, 4, 6 up to 18, so each
            // index from 1 to 18 occurs once.
            for (int rank = 0; rank < 9; ++rank)
                result[holes[rank]] = 2 * rank + 1 + nine;
        }
        return result;
    }

    // Sums the card into yardage and pars, then derives ratings and slopes from the length.
    // Ratings are whole tenths throughout, which keeps the arithmetic in integers.
    Tee makeTee(qint64 courseId, const TeeKind &kind, const QList<Hole> &holes)
    {
        Tee t;
        t.id = m_nextTeeId++;
        t.courseId = courseId;
        t.genderTypeId = kind.genderTypeId;
        t.colorName = QString::fromLatin1(kind.name);
        t.scale = kind.scale;
        int frontYards = 0;
        for (const Hole &h : holes) {
            t.yardage += h.yardage;
            (h.number <= 9 ? t.front9Par : t.back9Par) += h.par;
            if (h.number <= 9)
                frontYards += h.yardage;
        }
        t.par = t.front9Par + t.back9Par;
        const bool men = kind.genderTypeId == MenTees;
        // The rating grows with length. For men, 6500 yards give 409 + 295 = 704, or 70.4; for
        // women, 5400 yards give 401 + 300 = 701. Up to six tenths either way are then added.
        t.rating10 = (men ? 409 + t.yardage * 10 / 220 : 401 + t.yardage * 10 / 180)
                     + m_rng.between(-6, 6);
        // A harder rating brings a higher slope: a men's rating of 704 gives 118 + 2 = 120, plus 0
        // to 14.
        t.slope = std::clamp((men ? 118 + (t.rating10 - 700) * 6 / 10
                                  : 116 + (t.rating10 - 690) * 6 / 10)
                                 + m_rng.between(0, 14),
                             90, 155);
        // The front nine takes its share of the rating by yards, and the back nine the remainder,
        // so rounding cannot make the halves differ from the whole. With 3200 of 6500 yards, 704
        // splits into 346 and 358.
        t.front9Rating10 = t.rating10 * frontYards / t.yardage;
        t.back9Rating10 = t.rating10 - t.front9Rating10;
        // 55 and 155 are the lowest and highest slope in the USGA rating system.
        t.front9Slope = std::clamp(t.slope + m_rng.between(-5, 5), 55, 155);
        t.back9Slope = std::clamp(t.slope + m_rng.between(-5, 5), 55, 155);
        return t;
    }

    // Golfers

    void makeDemoMembers()
    {
        qint64 id = FirstIndividualId;
        for (const DemoMember &m : DemoMembers) {
            const QString city = QString::fromUtf8(m.city);
            int place = 0;
            // Relies on the city being in the table; there is no other end to the search.
            while (QString::fromUtf8(Places[place].city) != city)
                ++place;
            // The home course: the place's first course of the association, if any.
            const QList<int> &candidates = m_coursesOfPlace[place];
            // The fallback when no course here has status 1. It needs at least one course at the
            // place.
            int home = candidates.first();
            for (int c : candidates) {
                if (m_courses[c].course.statusTypeId == 1) {
                    home = c;
                    break;
                }
            }
            // makePerson sets the defaults for the place; the lines below replace the name, the
            // handicap type, the skill and, at a French place, the culture. This must be finished
            // before addGolfer stores the golfer.
            Person person = makePerson(id, place, m_courses[home].course.facilityId,
                                       QString::fromLatin1(m.gender));
            person.golfer.firstName = QString::fromUtf8(m.firstName);
            person.golfer.lastName = QString::fromUtf8(m.lastName);
            person.golfer.profileName = person.golfer.firstName + QLatin1Char(' ')
                                        + person.golfer.lastName;
            person.golfer.handicapTypeName = QString::fromUtf8(m.handicapTypeName);
            if (Places[place].french)
                person.golfer.culture = QStringLiteral("fr-CA");
            person.skill10 = m.skill10;
            m_store.addGolfer(person.golfer);
            m_store.addAccount({id, QString::fromLatin1(m.email),
                                passwordHash(id, QString::fromLatin1(Password))});

            // Two courses of the same place and one elsewhere, with the home
            // course among them.
            QList<int> favorites;
            for (int c : candidates) {
                if (c != home && favorites.size() < 2)
                    favorites.append(c);
            }
            // Puts the home course second if there is another one before it, so the list does not
            // simply begin with it: a and b become a, home, b. With no others it stands first.
            favorites.insert(std::min<qsizetype>(1, favorites.size()), home);
            // The next place in the table, wrapping from the last to the first.
            const int elsewhere = (place + 1) % int(std::size(Places));
            favorites.append(m_coursesOfPlace[elsewhere].first());
            for (int c : favorites)
                m_store.addFavorite(id, m_courses[c].course.id, c == home);

            // Of these 32 rounds the newest take their traits from DemoMemberRounds and the others
            // draw them.
            makeHistory(person, 32, true);
            ++id;
        }
    }

    void makeGolfer(qint64 id)
    {
        const bool canada = m_rng.percent(25);
        // Adds up the weights of the chosen country only, as the range for the draw below.
        int total = 0;
        for (const Place &p : Places) {
            if ((QLatin1String(p.country) == QLatin1String("CA")) == canada)
                total += p.weight;
        }
        // A weighted draw: each place of the country takes its weight off the roll until the roll
        // falls inside one. With weights 3, 1 and 2, a roll of 4 drops to 1, then to 0, and lands
        // on the third. Starting below the total, it cannot run past the table.
        int roll = m_rng.below(total);
        int place = 0;
        for (;; ++place) {
            const Place &p = Places[place];
            if ((QLatin1String(p.country) == QLatin1String("CA")) != canada)
                continue;
            if (roll < p.weight)
                break;
            roll -= p.weight;
        }
        const QList<qint64> &facilities = m_facilitiesOfPlace[place];
        const qint64 home = facilities[m_rng.below(int(facilities.size()))];
        Person person = makePerson(id, place, home,
                                   m_rng.percent(75) ? QStringLiteral("M") : QStringLiteral("F"));
        const bool male = person.golfer.gender == QLatin1String("M");
        // French names and culture go to 80 in 100 golfers at French places and to 3 in 100
        // elsewhere.
        const bool french = Places[place].french ? m_rng.percent(80) : m_rng.percent(3);
        if (french) {
            person.golfer.firstName = male ? pick(FrenchFirstNamesMale)
                                           : pick(FrenchFirstNamesFemale);
            person.golfer.lastName = pick(FrenchLastNames);
            person.golfer.culture = QStringLiteral("fr-CA");
        } else {
            person.golfer.firstName = male ? pick(FirstNamesMale) : pick(FirstNamesFemale);
            person.golfer.lastName = pick(LastNames);
        }
        person.golfer.profileName = person.golfer.firstName + QLatin1Char(' ')
                                    + person.golfer.lastName;
        // The mean of two draws, so middling skills are more common than extremes: from -1.0 to
        // 30.0 for men, and 4.0 higher for women.
        person.skill10 = (m_rng.between(0, 300) + m_rng.between(-20, 300)) / 2 + (male ? 0 : 40);
        m_store.addGolfer(person.golfer);
        // Eight in 100 golfers get four rounds at most, perhaps none, so that short histories
        // occur too; the others get 8 to 40.
        makeHistory(person, m_rng.percent(8) ? m_rng.between(0, 4) : m_rng.between(8, 40), false);
    }

    Person makePerson(qint64 id, int place, qint64 homeFacilityId, const QString &gender)
    {
        const Place &p = Places[place];
        const bool canada = QLatin1String(p.country) == QLatin1String("CA");
        Person person;
        person.place = place;
        person.homeFacilityId = homeFacilityId;
        Golfer &g = person.golfer;
        g.id = id;
        // Steps of 7 with a random 0 to 6 on top keep the numbers unique and rising with the id:
        // the third golfer gets one from 8100014 to 8100020.
        g.networkId = QString::number(8100000 + (id - FirstIndividualId) * 7 + m_rng.below(7));
        g.gender = gender;
        // English by default; the callers change it for French speakers.
        g.culture = canada ? QStringLiteral("en-CA") : QStringLiteral("en-US");
        g.city = QString::fromUtf8(p.city);
        g.state = QString::fromLatin1(p.state);
        g.zip = postalCode(p);
        g.country = QString::fromLatin1(p.country);
        g.clubId = homeFacilityId;
        // Looked up in memory, so the home facility must have been made already; otherwise the
        // name would be empty.
        g.clubName = m_facilities.value(homeFacilityId).name;
        g.clubManagementGroupId = canada ? CanadaGroupId : AssociationGroupId;
        g.association = QString::fromUtf8(canada ? CanadaAssociationName : AssociationName);
        g.handicapTypeName = canada ? QStringLiteral("Golf Canada Official Handicap Factor")
                                    : QStringLiteral("USGA Handicap Index");
        return person;
    }

    // Scores and revisions

    Traits randomTraits()
    {
        Traits t;
        const int roll = m_rng.below(100);
        // Eighteen holes in 85 of 100 rounds, the front nine in 8 and the back nine in 7.
        t.holesPlayedId = roll < 85 ? EighteenHoles : roll < 93 ? FrontNine : BackNine;
        t.holeByHole = m_rng.percent(25);
        // Without hole scores there is nothing to attach putts or fairways to, so these draws are
        // skipped.
        t.putts = t.holeByHole && m_rng.percent(60);
        t.fairways = t.holeByHole && m_rng.percent(50);
        t.handicap = m_rng.percent(93);
        t.edited = m_rng.percent(5);
        // Tournament rounds are always full rounds.
        t.tournament = t.holesPlayedId == EighteenHoles && m_rng.percent(10);
        return t;
    }

    void makeHistory(const Person &person, int rounds, bool demo)
    {
        QList<QDate> dates;
        // The rounds fall between April and October of 2024 or 2025. Stopping at day 28 makes each
        // date valid in whatever month is drawn.
        for (int i = 0; i < rounds; ++i)
            dates.append(QDate(m_rng.percent(45) ? 2024 : 2025, m_rng.between(4, 10),
                               m_rng.between(1, 28)));
        std::sort(dates.begin(), dates.end());

        // Inserted oldest first, so ids grow with the play date as lists order them.
        QList<Score> newestFirst;
        for (int i = 0; i < rounds; ++i) {
            // 0 for the newest round, which is also its index in DemoMemberRounds.
            const int age = rounds - 1 - i;
            const bool forced = demo && age < int(std::size(DemoMemberRounds));
            const Traits traits = forced ? DemoMemberRounds[age] : randomTraits();
            Round round = makeRound(person, dates[i], traits);
            if (traits.edited) {
                // The round as first posted, one stroke worse on its first hole.
                Round first = round;
                // Both totals and the first hole go up together, so the hole scores still add up
                // to the gross score. The differential is then worked out anew, because it depends
                // on the adjusted score.
                first.score.gross += 1;
                first.score.esc += 1;
                if (!first.holes.isEmpty())
                    ++first.holes.first().gross;
                first.score.differential10 = Handicap::differential10(
                    first.score.esc, first.score.rating10, first.score.slope);
                // Stored before the corrected round, which needs its id as previousId. It is left
                // out of newestFirst, so the revisions count the round once.
                const qint64 firstId = m_store.addScore(first.score, first.holes);
                m_store.markReplaced(firstId);
                round.score.previousId = firstId;
            }
            round.score.id = m_store.addScore(round.score, round.holes);
            // Prepending turns the oldest-first order of storing into the newest-first order that
            // makeRevisions works with.
            newestFirst.prepend(round.score);
        }
        makeRevisions(person, newestFirst);
    }

    // 65 in 100 rounds are played at the home facility, 20 at the golfer's own place and 15 at a
    // place drawn from the whole country. The reference points into m_courses, so no course may be
    // added while it is in use.
    const GeneratedCourse &chooseCourse(const Person &person)
    {
        const int roll = m_rng.below(100);
        if (roll < 65) {
            const QList<int> &home = m_coursesOfFacility[person.homeFacilityId];
            return m_courses[home[m_rng.below(int(home.size()))]];
        }
        int place = person.place;
        if (roll >= 85) {
            const QLatin1String country(Places[person.place].country);
            // Redraws until the country matches. The golfer's own place qualifies too, so a match
            // always exists.
            do
                place = m_rng.below(int(std::size(Places)));
            while (QLatin1String(Places[place].country) != country);
        }
        const QList<int> &courses = m_coursesOfPlace[place];
        return m_courses[courses[m_rng.below(int(courses.size()))]];
    }

    Round makeRound(const Person &person, const QDate &date, const Traits &traits)
    {
        const int gender = person.golfer.gender == QLatin1String("F") ? WomenTees : MenTees;
        const GeneratedCourse *course = &chooseCourse(person);
        // Every course has tees for men and for women (Blue, White and Red always).
        QList<int> tees;
        for (int i = 0; i < course->tees.size(); ++i) {
            if (course->tees[i].genderTypeId == gender)
                tees.append(i);
        }
        // A skill below 6.0 plays the first tee for the gender, the longest the course has; others
        // draw one.
        const int teeIndex = person.skill10 < 60 ? tees.first()
                                                 : tees[m_rng.below(int(tees.size()))];
        const Tee &tee = course->tees[teeIndex];

        Round round;
        Score &s = round.score;
        s.individualId = person.golfer.id;
        s.courseId = course->course.id;
        s.teeId = tee.id;
        s.playDate = date;
        s.holesPlayedId = traits.holesPlayedId;
        s.rating10 = Handicap::ratingFor(tee, traits.holesPlayedId);
        s.slope = Handicap::slopeFor(tee, traits.holesPlayedId);
        // The differential to aim for lies from 1.5 below the skill to 9.5 above it, so rounds are
        // mostly worse than the skill. Below, a rating of 70.4, a slope of 120 and a target of
        // 10.0 give (79552 + 12000 + 565) / 1130 = 81; the 565 is half the divisor and rounds to
        // the nearest stroke.
        int target10 = person.skill10 + m_rng.between(-15, 95);
        if (traits.holesPlayedId != EighteenHoles)
            target10 /= 2;
        // The adjusted score that gives this differential: rating + d x slope / 113.
        const int target = int((qint64(s.rating10) * 113 + qint64(target10) * s.slope + 565)
                               / 1130);

        // With hole scores, the gross score is their sum and the adjusted score follows from the
        // caps. Without them the target is the adjusted score itself, and in 30 of 100 rounds the
        // gross score is one to three strokes higher.
        if (traits.holeByHole) {
            round.holes = playHoles(course->holes[teeIndex], traits, target);
            for (const HoleScore &h : round.holes)
                s.gross += h.gross;
            // The skill is turned into a course handicap by slope / 113 and rounded: 124 at a
            // slope of 120 gives 131 tenths, so 13.
            s.esc = adjustedScore(round.holes, (person.skill10 * tee.slope / 113 + 5) / 10);
        } else {
            s.esc = target;
            s.gross = target + (m_rng.percent(30) ? m_rng.between(1, 3) : 0);
        }
        // Taken from the final adjusted score and not from the target, as rounding and the caps
        // can move it.
        s.differential10 = Handicap::differential10(s.esc, s.rating10, s.slope);
        s.playTypeId = traits.tournament ? Tournament : Casual;
        s.holeByHole = traits.holeByHole;
        s.handicapScore = traits.handicap;
        s.playedWithMember = m_rng.percent(60);
        return round;
    }

    // Makes hole scores that add up to target: the holes played start at par, and single strokes
    // are added to or taken from random holes until the sum fits. Putts and fairways come last,
    // since putts depend on the final score of the hole.
    QList<HoleScore> playHoles(const QList<Hole> &card, const Traits &traits, int target)
    {
        const int first = traits.holesPlayedId == BackNine ? 10 : 1;
        const int last = traits.holesPlayedId == FrontNine ? 9 : 18;
        QList<HoleScore> holes;
        int strokes = 0;
        for (const Hole &h : card) {
            if (h.number < first || h.number > last)
                continue;
            HoleScore s;
            s.number = h.number;
            s.par = h.par;
            s.gross = h.par;
            s.yardage = h.yardage;
            holes.append(s);
            strokes += h.par;
        }
        const int count = int(holes.size());
        for (; strokes < target; ++strokes)
            ++holes[m_rng.below(count)].gross;
        // No hole goes below 2, so the loop needs a target of at least two strokes per hole to
        // end.
        while (strokes > target) {
            HoleScore &h = holes[m_rng.below(count)];
            if (h.gross > 2) {
                --h.gross;
                --strokes;
            }
        }
        // A birdie here and there, paid back elsewhere.
        for (int swaps = m_rng.between(0, 3); swaps > 0; --swaps) {
            HoleScore &better = holes[m_rng.below(count)];
            // One stroke moves from this hole to a random one, possibly the same, so the total
            // stays at target. The check keeps the floor of 2.
            if (better.gross > 2) {
                --better.gross;
                ++holes[m_rng.below(count)].gross;
            }
        }
        for (HoleScore &h : holes) {
            if (traits.putts) {
                const int roll = m_rng.below(100);
                // One putt in 18 of 100 holes, two in 64 and three in 18, but at least one stroke
                // is left for reaching the green: a gross score of 2 allows one putt.
                h.putts = std::min(roll < 18 ? 1 : roll < 82 ? 2 : 3, h.gross - 1);
            }
            // Par threes have no fairway to hit from the tee, so theirs stays unset.
            if (traits.fairways && h.par >= 4) {
                const int roll = m_rng.below(100);
                h.fairway = roll < 55   ? Fairway::Hit
                            : roll < 73 ? Fairway::MissedLeft
                            : roll < 90 ? Fairway::MissedRight
                            : roll < 95 ? Fairway::Short
                            : roll < 98 ? Fairway::Long
                                        : Fairway::Missed;
            }
        }
        return holes;
    }

    // Equitable Stroke Control: the most a hole may count, by course handicap.
    static int adjustedScore(const QList<HoleScore> &holes, int courseHandicap)
    {
        int total = 0;
        for (const HoleScore &h : holes) {
            // A 9 on a par four counts as 6 with a course handicap of 8, as 7 with 13 and as 8
            // with 25.
            const int cap = courseHandicap <= 9    ? h.par + 2
                            : courseHandicap <= 19 ? 7
                            : courseHandicap <= 29 ? 8
                            : courseHandicap <= 39 ? 9
                                                   : 10;
            total += std::min(h.gross, cap);
        }
        return total;
    }

    // Revised on the 1st and the 15th of each month from May to October 2025.
    void makeRevisions(const Person &person, const QList<Score> &newestFirst)
    {
        for (int month = 5; month <= 10; ++month) {
            for (int day : {1, 15}) {
                const QDate effectiveOn(2025, month, day);
                // Positions in newestFirst of the rounds that count on this date; they are valid
                // for this list only, so its order must not change in between.
                const QList<int> window = Handicap::window(newestFirst, effectiveOn);
                QList<int> differentials;
                for (int position : window)
                    differentials.append(newestFirst[position].differential10);
                const Handicap::Calculation calc = Handicap::calculate(differentials,
                                                                       person.golfer.gender);
                // A date without an index gets no revision and uses up no id, so the ids run on
                // without gaps.
                if (calc.hasIndex)
                    m_store.addRevision({m_nextHandicapId++, person.golfer.id, effectiveOn,
                                         calc.index10});
            }
        }
    }

    Store &m_store;
    Rng m_rng;
    QHash<qint64, Facility> m_facilities;
    // Outer index: position in Places. The values are facility ids.
    QList<QList<qint64>> m_facilitiesOfPlace;
    // Only appended to, since the two members below hold positions in it; removing or reordering
    // courses would break them.
    QList<GeneratedCourse> m_courses;
    QList<QList<int>> m_coursesOfPlace;
    QHash<qint64, QList<int>> m_coursesOfFacility;
    QSet<QString> m_names;
    qint64 m_nextTeeId = FirstTeeId;
    qint64 m_nextHandicapId = FirstHandicapId;
};

} // namespace

// All records go in under one transaction, so the many inserts share a single commit. The ids
// start from fixed numbers, so the store must not already hold records under them.
void seed(Store &store, int size)
{
    store.transaction();
    Builder(store).run(size);
    store.commit();
}

} // namespace DemoData
