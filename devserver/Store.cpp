/*
 * Stores the golf data in SQLite through Qt SQL and hands it out as plain structs. open has to
 * come first, and createSchema makes the tables of a new database before anything is added. Record
 * reads and writes take a prepared statement from a cache keyed by its SQL text, bind values by
 * position, run it and copy out the rows, so the column order in the SQL must match the numbers in
 * the read functions. A statement that fails there is logged, and readers then return an empty
 * result.
 */
#include "Store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>
#include <initializer_list>

namespace {

// Inserts without a column list, such as the one for Tee, rely on the column order given here.
// Dates are kept as ISO text, and columns ending in 10 hold whole tenths. No foreign keys are
// declared, so SQLite does not check that a score's course or tee exists.
const char *const Schema[] = {
    "CREATE TABLE Facility (FacilityID INTEGER PRIMARY KEY, Name TEXT, Address TEXT, City TEXT,"
    " State TEXT, Zip TEXT, Country TEXT, Phone TEXT, Latitude REAL, Longitude REAL)",
    "CREATE TABLE Course (CourseID INTEGER PRIMARY KEY, FacilityID INTEGER, Name TEXT,"
    " StatusTypeID INTEGER)",
    "CREATE INDEX CourseByFacility ON Course (FacilityID)",
    "CREATE TABLE CourseHole (CourseID INTEGER, HoleNumber INTEGER, Par INTEGER, Length INTEGER,"
    " Handicap INTEGER, PRIMARY KEY (CourseID, HoleNumber))",
    "CREATE TABLE Tee (TeeID INTEGER PRIMARY KEY, CourseID INTEGER, GenderTypeID INTEGER,"
    " ColorName TEXT, Scale INTEGER, Yardage INTEGER, Par INTEGER, Rating10 INTEGER, Slope INTEGER,"
    " Front9Par INTEGER, Front9Rating10 INTEGER, Front9Slope INTEGER,"
    " Back9Par INTEGER, Back9Rating10 INTEGER, Back9Slope INTEGER)",
    "CREATE INDEX TeeByCourse ON Tee (CourseID)",
    "CREATE TABLE Golfer (IndividualID INTEGER PRIMARY KEY, NetworkID TEXT, FirstName TEXT,"
    " LastName TEXT, ProfileName TEXT, Gender TEXT, Culture TEXT, City TEXT, State TEXT, Zip TEXT,"
    " Country TEXT, ClubID INTEGER, ClubName TEXT, ClubManagementGroupID INTEGER,"
    " Association TEXT, HandicapTypeName TEXT)",
    "CREATE TABLE Account (IndividualID INTEGER PRIMARY KEY, Email TEXT UNIQUE COLLATE NOCASE,"
    " PasswordHash TEXT)",
    "CREATE TABLE Favorite (IndividualID INTEGER, CourseID INTEGER, IsHome INTEGER,"
    " SortOrder INTEGER PRIMARY KEY)",
    "CREATE TABLE Score (ScoreID INTEGER PRIMARY KEY, IndividualID INTEGER, CourseID INTEGER,"
    " TeeID INTEGER, PlayDate TEXT, HolesPlayedID INTEGER, Gross INTEGER, ESC INTEGER,"
    " Rating10 INTEGER, Slope INTEGER, Differential10 INTEGER, PlayTypeID INTEGER,"
    " IsHoleByHole INTEGER, IsHandicapScore INTEGER, PlayedWithMember INTEGER,"
    " PreviousID INTEGER, IsReplaced INTEGER DEFAULT 0)",
    "CREATE INDEX ScoreByGolfer ON Score (IndividualID, PlayDate)",
    "CREATE TABLE HoleScore (ScoreID INTEGER, HoleNumber INTEGER, Par INTEGER, Gross INTEGER,"
    " Putts INTEGER, Yardage INTEGER, Fairway INTEGER, PRIMARY KEY (ScoreID, HoleNumber))",
    "CREATE TABLE Revision (HandicapID INTEGER PRIMARY KEY, IndividualID INTEGER,"
    " EffectiveOn TEXT, Value10 INTEGER)",
    "CREATE INDEX RevisionByGolfer ON Revision (IndividualID, EffectiveOn)",
};

// Positions count the question marks from 0, so the values must come in the order of the SQL.
void bind(QSqlQuery &query, std::initializer_list<QVariant> values)
{
    int position = 0;
    for (const QVariant &value : values)
        query.bindValue(position++, value);
}

// Year first and padded with zeros, so sorting the text in ORDER BY sorts by date; the read
// functions parse the same format back.
QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// readGolfer picks these columns by number, so a change of order here has to be made there too.
const char GolferColumns[] =
    "SELECT IndividualID, NetworkID, FirstName, LastName, ProfileName, Gender, Culture, City,"
    " State, Zip, Country, ClubID, ClubName, ClubManagementGroupID, Association,"
    " HandicapTypeName FROM Golfer";

Golfer readGolfer(const QSqlQuery &q)
{
    Golfer g;
    g.id = q.value(0).toLongLong();
    g.networkId = q.value(1).toString();
    g.firstName = q.value(2).toString();
    g.lastName = q.value(3).toString();
    g.profileName = q.value(4).toString();
    g.gender = q.value(5).toString();
    g.culture = q.value(6).toString();
    g.city = q.value(7).toString();
    g.state = q.value(8).toString();
    g.zip = q.value(9).toString();
    g.country = q.value(10).toString();
    g.clubId = q.value(11).toLongLong();
    g.clubName = q.value(12).toString();
    g.clubManagementGroupId = q.value(13).toInt();
    g.association = q.value(14).toString();
    g.handicapTypeName = q.value(15).toString();
    return g;
}

// Stops before FROM so that favoriteCourses can add a column of its own before CourseTables
// follows.
const char CourseColumns[] =
    "SELECT c.CourseID, c.FacilityID, c.Name, c.StatusTypeID, f.Name, f.City, f.State, f.Zip,"
    " f.Latitude, f.Longitude";
const char CourseTables[] = " FROM Course c JOIN Facility f ON f.FacilityID = c.FacilityID";

// Uses columns 0 to 9 and leaves 10 free for the extra column of favoriteCourses.
CourseListing readCourseListing(const QSqlQuery &q)
{
    CourseListing l;
    l.course.id = q.value(0).toLongLong();
    l.course.facilityId = q.value(1).toLongLong();
    l.course.name = q.value(2).toString();
    l.course.statusTypeId = q.value(3).toInt();
    l.facilityName = q.value(4).toString();
    l.city = q.value(5).toString();
    l.state = q.value(6).toString();
    l.zip = q.value(7).toString();
    l.latitude = q.value(8).toDouble();
    l.longitude = q.value(9).toDouble();
    return l;
}

// The order is also that of the Tee table, so the same numbering holds for readTee and for the
// insert in addTee.
const char TeeColumns[] =
    "SELECT TeeID, CourseID, GenderTypeID, ColorName, Scale, Yardage, Par, Rating10, Slope,"
    " Front9Par, Front9Rating10, Front9Slope, Back9Par, Back9Rating10, Back9Slope FROM Tee";

Tee readTee(const QSqlQuery &q)
{
    Tee t;
    t.id = q.value(0).toLongLong();
    t.courseId = q.value(1).toLongLong();
    t.genderTypeId = q.value(2).toInt();
    t.colorName = q.value(3).toString();
    t.scale = q.value(4).toInt();
    t.yardage = q.value(5).toInt();
    t.par = q.value(6).toInt();
    t.rating10 = q.value(7).toInt();
    t.slope = q.value(8).toInt();
    t.front9Par = q.value(9).toInt();
    t.front9Rating10 = q.value(10).toInt();
    t.front9Slope = q.value(11).toInt();
    t.back9Par = q.value(12).toInt();
    t.back9Rating10 = q.value(13).toInt();
    t.back9Slope = q.value(14).toInt();
    return t;
}

// Course and tee names come from inner joins, so a score whose course or tee has no row is not
// listed at all.
const char ScoreColumns[] =
    "SELECT s.ScoreID, s.IndividualID, s.CourseID, s.TeeID, s.PlayDate, s.HolesPlayedID, s.Gross,"
    " s.ESC, s.Rating10, s.Slope, s.Differential10, s.PlayTypeID, s.IsHoleByHole,"
    " s.IsHandicapScore, s.PlayedWithMember, s.PreviousID, c.Name, t.ColorName, c.FacilityID"
    " FROM Score s JOIN Course c ON c.CourseID = s.CourseID JOIN Tee t ON t.TeeID = s.TeeID";

// Columns 0 to 15 belong to the score, 16 to 18 to the joined course and tee. IsReplaced is not
// read, since the query in scores already filters on it.
ScoreListing readScoreListing(const QSqlQuery &q)
{
    ScoreListing l;
    Score &s = l.score;
    s.id = q.value(0).toLongLong();
    s.individualId = q.value(1).toLongLong();
    s.courseId = q.value(2).toLongLong();
    s.teeId = q.value(3).toLongLong();
    s.playDate = QDate::fromString(q.value(4).toString(), Qt::ISODate);
    s.holesPlayedId = q.value(5).toInt();
    s.gross = q.value(6).toInt();
    s.esc = q.value(7).toInt();
    s.rating10 = q.value(8).toInt();
    s.slope = q.value(9).toInt();
    s.differential10 = q.value(10).toInt();
    s.playTypeId = q.value(11).toInt();
    s.holeByHole = q.value(12).toBool();
    s.handicapScore = q.value(13).toBool();
    s.playedWithMember = q.value(14).toBool();
    s.previousId = q.value(15).toLongLong();
    l.courseName = q.value(16).toString();
    l.teeName = q.value(17).toString();
    l.facilityId = q.value(18).toLongLong();
    return l;
}

Revision readRevision(const QSqlQuery &q)
{
    Revision r;
    r.handicapId = q.value(0).toLongLong();
    r.individualId = q.value(1).toLongLong();
    r.effectiveOn = QDate::fromString(q.value(2).toString(), Qt::ISODate);
    r.value10 = q.value(3).toInt();
    return r;
}

const char RevisionColumns[] =
    "SELECT HandicapID, IndividualID, EffectiveOn, Value10 FROM Revision";

} // namespace

// Qt keeps connections by name for the whole process; the object's own address, in hex, gives each
// living Store a separate name.
Store::Store()
    : m_connection(QStringLiteral("devserver-store-%1").arg(quintptr(this), 0, 16))
{
}

Store::~Store()
{
    // Prepared queries hold on to the connection and have to go before it is removed; otherwise Qt
    // warns that it is still in use.
    m_statements.clear();
    {
        // The inner block destroys this handle before removeDatabase runs, and false keeps Qt from
        // opening the connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// An empty file name gives a database in memory, which is gone once the connection closes. On
// failure *error is written, so the pointer must not be null.
bool Store::open(const QString &file, QString *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(file.isEmpty() ? QStringLiteral(":memory:") : file);
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}

// Also false when the Facility table does not exist yet, because exec then fails, so it can be
// asked before createSchema.
bool Store::hasData()
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    return query.exec(QStringLiteral("SELECT 1 FROM Facility LIMIT 1")) && query.next();
}

// Plain CREATE statements fail on a table that already exists, so this is for an empty database.
// It stops at the first failure, and outside a transaction the tables made before that stay.
bool Store::createSchema(QString *error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    for (const char *sql : Schema) {
        if (!query.exec(QString::fromLatin1(sql))) {
            *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

// Without a transaction SQLite commits each statement on its own; between this call and commit,
// the writes of many add calls form one unit.
bool Store::transaction()
{
    return QSqlDatabase::database(m_connection).transaction();
}

bool Store::commit()
{
    return QSqlDatabase::database(m_connection).commit();
}

// Prepares each SQL text once and returns the cached query for it. The reference points into
// m_statements, and the same text gives the same query, so callers finish with one statement
// before asking for the next.
QSqlQuery &Store::statement(const char *sql)
{
    const QByteArray key(sql);
    auto it = m_statements.find(key);
    if (it == m_statements.end()) {
        QSqlQuery query(QSqlDatabase::database(m_connection));
        // Rows are only walked with next(), so earlier ones need not be kept. This has to be set
        // before the query runs.
        query.setForwardOnly(true);
        if (!query.prepare(QString::fromLatin1(sql)))
            qWarning("devserver: cannot prepare a statement: %s",
                     qPrintable(query.lastError().text()));
        it = m_statements.insert(key, query);
    }
    return *it;
}

// False makes readers return an empty list or no value. The void add methods ignore it, so a
// failed insert there shows only in the log.
bool Store::run(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qWarning("devserver: a statement failed: %s", qPrintable(query.lastError().text()));
    return false;
}

void Store::addFacility(const Facility &f)
{
    QSqlQuery &q = statement("INSERT INTO Facility VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bind(q, {f.id, f.name, f.address, f.city, f.state, f.zip, f.country, f.phone, f.latitude,
             f.longitude});
    run(q);
}

// The layout holds the full lengths that all tees of the course share; Store::holes scales them
// for each tee.
void Store::addCourse(const Course &c, const QList<Hole> &layout)
{
    QSqlQuery &q = statement("INSERT INTO Course VALUES (?, ?, ?, ?)");
    bind(q, {c.id, c.facilityId, c.name, c.statusTypeId});
    run(q);
    QSqlQuery &h = statement("INSERT INTO CourseHole VALUES (?, ?, ?, ?, ?)");
    for (const Hole &hole : layout) {
        bind(h, {c.id, hole.number, hole.par, hole.yardage, hole.handicap});
        run(h);
    }
}

void Store::addTee(const Tee &t)
{
    QSqlQuery &q = statement(
        "INSERT INTO Tee VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bind(q, {t.id, t.courseId, t.genderTypeId, t.colorName, t.scale, t.yardage, t.par, t.rating10,
             t.slope, t.front9Par, t.front9Rating10, t.front9Slope, t.back9Par, t.back9Rating10,
             t.back9Slope});
    run(q);
}

void Store::addGolfer(const Golfer &g)
{
    QSqlQuery &q = statement(
        "INSERT INTO Golfer VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bind(q, {g.id, g.networkId, g.firstName, g.lastName, g.profileName, g.gender, g.culture,
             g.city, g.state, g.zip, g.country, g.clubId, g.clubName, g.clubManagementGroupId,
             g.association, g.handicapTypeName});
    run(q);
}

// Email is unique without regard to ASCII case, so a second account that differs only in capitals
// is not stored and just logs a warning.
void Store::addAccount(const Account &a)
{
    QSqlQuery &q = statement("INSERT INTO Account VALUES (?, ?, ?)");
    bind(q, {a.individualId, a.email, a.passwordHash});
    run(q);
}

// SortOrder is left out: as the INTEGER PRIMARY KEY it gets one more than the largest so far, so
// favorites sort in the order they were added.
void Store::addFavorite(qint64 individualId, qint64 courseId, bool isHome)
{
    QSqlQuery &q = statement(
        "INSERT INTO Favorite (IndividualID, CourseID, IsHome) VALUES (?, ?, ?)");
    bind(q, {individualId, courseId, isHome});
    run(q);
}

// Returns the id SQLite gave the new row, or 0 when that insert failed; s.id is not read.
// IsReplaced is left to its default of 0, so the new score is listed at once.
qint64 Store::addScore(const Score &s, const QList<HoleScore> &holes)
{
    QSqlQuery &q = statement(
        "INSERT INTO Score (IndividualID, CourseID, TeeID, PlayDate, HolesPlayedID, Gross, ESC,"
        " Rating10, Slope, Differential10, PlayTypeID, IsHoleByHole, IsHandicapScore,"
        " PlayedWithMember, PreviousID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    bind(q, {s.individualId, s.courseId, s.teeId, isoDate(s.playDate), s.holesPlayedId, s.gross,
             s.esc, s.rating10, s.slope, s.differential10, s.playTypeId, s.holeByHole,
             s.handicapScore, s.playedWithMember, s.previousId});
    if (!run(q))
        return 0;
    // Read before the next statement() call, while q is still the query just run; each hole row
    // needs it.
    const qint64 id = q.lastInsertId().toLongLong();
    QSqlQuery &h = statement("INSERT INTO HoleScore VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const HoleScore &hole : holes) {
        bind(h, {id, hole.number, hole.par, hole.gross, hole.putts, hole.yardage,
                 int(hole.fairway)});
        run(h);
    }
    return id;
}

// The row and its hole scores are kept, and scores() passes over it. An id without a row changes
// nothing and is no failure.
void Store::markReplaced(qint64 scoreId)
{
    QSqlQuery &q = statement("UPDATE Score SET IsReplaced = 1 WHERE ScoreID = ?");
    bind(q, {scoreId});
    run(q);
}

void Store::addRevision(const Revision &r)
{
    QSqlQuery &q = statement("INSERT INTO Revision VALUES (?, ?, ?, ?)");
    bind(q, {r.handicapId, r.individualId, isoDate(r.effectiveOn), r.value10});
    run(q);
}

// The NOCASE column makes this match ignore the case of ASCII letters.
std::optional<Account> Store::account(const QString &email)
{
    QSqlQuery &q = statement(
        "SELECT IndividualID, Email, PasswordHash FROM Account WHERE Email = ?");
    bind(q, {email});
    if (!run(q) || !q.next())
        return std::nullopt;
    return Account{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

// MAX over an empty table gives one row with NULL, which reads as 0, so the first id is 1; with
// 500 as the highest it is 501. The id is not reserved: a second call before the golfer is added
// returns the same one. 0 means the query failed.
qint64 Store::nextIndividualId()
{
    QSqlQuery &q = statement("SELECT MAX(IndividualID) FROM Golfer");
    if (!run(q) || !q.next())
        return 0;
    return q.value(0).toLongLong() + 1;
}

std::optional<Golfer> Store::golfer(qint64 id)
{
    static const QByteArray sql = QByteArray(GolferColumns) + " WHERE IndividualID = ?";
    QSqlQuery &q = statement(sql.constData());
    bind(q, {id});
    if (!run(q) || !q.next())
        return std::nullopt;
    return readGolfer(q);
}

QList<Golfer> Store::golfers()
{
    static const QByteArray sql = QByteArray(GolferColumns) + " ORDER BY LastName, FirstName,"
                                                              " IndividualID";
    QSqlQuery &q = statement(sql.constData());
    QList<Golfer> result;
    if (run(q)) {
        while (q.next())
            result.append(readGolfer(q));
    }
    return result;
}

QList<Revision> Store::revisions(qint64 individualId)
{
    static const QByteArray sql = QByteArray(RevisionColumns)
                                  + " WHERE IndividualID = ? ORDER BY EffectiveOn DESC";
    QSqlQuery &q = statement(sql.constData());
    bind(q, {individualId});
    QList<Revision> result;
    if (run(q)) {
        while (q.next())
            result.append(readRevision(q));
    }
    return result;
}

std::optional<Revision> Store::revision(qint64 handicapId)
{
    static const QByteArray sql = QByteArray(RevisionColumns) + " WHERE HandicapID = ?";
    QSqlQuery &q = statement(sql.constData());
    bind(q, {handicapId});
    if (!run(q) || !q.next())
        return std::nullopt;
    return readRevision(q);
}

QList<CourseListing> Store::courses()
{
    static const QByteArray sql = QByteArray(CourseColumns) + CourseTables
                                  + " ORDER BY c.Name, c.CourseID";
    QSqlQuery &q = statement(sql.constData());
    QList<CourseListing> result;
    if (run(q)) {
        while (q.next())
            result.append(readCourseListing(q));
    }
    return result;
}

QList<std::pair<CourseListing, bool>> Store::favoriteCourses(qint64 individualId)
{
    // IsHome lands after the ten columns of CourseColumns, at position 10; adding a column there
    // would move it.
    static const QByteArray sql =
        QByteArray(CourseColumns) + ", fav.IsHome" + CourseTables
        + " JOIN Favorite fav ON fav.CourseID = c.CourseID WHERE fav.IndividualID = ?"
          " ORDER BY fav.SortOrder";
    QSqlQuery &q = statement(sql.constData());
    bind(q, {individualId});
    QList<std::pair<CourseListing, bool>> result;
    if (run(q)) {
        while (q.next())
            result.append({readCourseListing(q), q.value(10).toBool()});
    }
    return result;
}

std::optional<Facility> Store::facility(qint64 id)
{
    QSqlQuery &q = statement(
        "SELECT FacilityID, Name, Address, City, State, Zip, Country, Phone, Latitude, Longitude"
        " FROM Facility WHERE FacilityID = ?");
    bind(q, {id});
    if (!run(q) || !q.next())
        return std::nullopt;
    return Facility{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                    q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                    q.value(6).toString(), q.value(7).toString(), q.value(8).toDouble(),
                    q.value(9).toDouble()};
}

QList<Course> Store::coursesOfFacility(qint64 facilityId)
{
    QSqlQuery &q = statement(
        "SELECT CourseID, FacilityID, Name, StatusTypeID FROM Course WHERE FacilityID = ?"
        " ORDER BY CourseID");
    bind(q, {facilityId});
    QList<Course> result;
    if (run(q)) {
        while (q.next())
            result.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(),
                           q.value(3).toInt()});
    }
    return result;
}

std::optional<Course> Store::course(qint64 id)
{
    QSqlQuery &q = statement(
        "SELECT CourseID, FacilityID, Name, StatusTypeID FROM Course WHERE CourseID = ?");
    bind(q, {id});
    if (!run(q) || !q.next())
        return std::nullopt;
    return Course{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(),
                  q.value(3).toInt()};
}

// Without a gender the list holds all tees of the course, ordered by GenderTypeID first; with one,
// only the tees of that gender.
QList<Tee> Store::tees(qint64 courseId, std::optional<int> genderTypeId)
{
    static const QByteArray all = QByteArray(TeeColumns)
                                  + " WHERE CourseID = ? ORDER BY GenderTypeID, TeeID";
    static const QByteArray one = QByteArray(TeeColumns)
                                  + " WHERE CourseID = ? AND GenderTypeID = ? ORDER BY TeeID";
    // The two texts have a different number of question marks, so the same test has to choose the
    // statement and the values to bind.
    QSqlQuery &q = statement(genderTypeId ? one.constData() : all.constData());
    if (genderTypeId)
        bind(q, {courseId, *genderTypeId});
    else
        bind(q, {courseId});
    QList<Tee> result;
    if (run(q)) {
        while (q.next())
            result.append(readTee(q));
    }
    return result;
}

std::optional<Tee> Store::tee(qint64 id)
{
    static const QByteArray sql = QByteArray(TeeColumns) + " WHERE TeeID = ?";
    QSqlQuery &q = statement(sql.constData());
    bind(q, {id});
    if (!run(q) || !q.next())
        return std::nullopt;
    return readTee(q);
}

// The length is multiplied before the whole-number division, which cuts off the remainder: 405 at
// a scale of 90 gives 36450 / 100 = 364. Par and handicap come from the course unchanged, and an
// unknown tee gives an empty list.
QList<Hole> Store::holes(qint64 teeId)
{
    // A tee plays the course's holes at its own share of their full length.
    QSqlQuery &q = statement(
        "SELECT h.HoleNumber, h.Par, h.Length * t.Scale / 100, h.Handicap FROM Tee t"
        " JOIN CourseHole h ON h.CourseID = t.CourseID WHERE t.TeeID = ? ORDER BY h.HoleNumber");
    bind(q, {teeId});
    QList<Hole> result;
    if (run(q)) {
        while (q.next())
            result.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                           q.value(3).toInt()});
    }
    return result;
}

// The handicap windows and list positions in ScoreEndpoints build on this newest-first order.
// ScoreID settles rounds of the same day, the higher id first.
QList<ScoreListing> Store::scores(qint64 individualId)
{
    static const QByteArray sql =
        QByteArray(ScoreColumns)
        + " WHERE s.IndividualID = ? AND s.IsReplaced = 0 ORDER BY s.PlayDate DESC, s.ScoreID DESC";
    QSqlQuery &q = statement(sql.constData());
    bind(q, {individualId});
    QList<ScoreListing> result;
    if (run(q)) {
        while (q.next())
            result.append(readScoreListing(q));
    }
    return result;
}

QList<HoleScore> Store::holeScores(qint64 scoreId)
{
    QSqlQuery &q = statement(
        "SELECT HoleNumber, Par, Gross, Putts, Yardage, Fairway FROM HoleScore WHERE ScoreID = ?"
        " ORDER BY HoleNumber");
    bind(q, {scoreId});
    QList<HoleScore> result;
    if (run(q)) {
        while (q.next()) {
            HoleScore h;
            h.number = q.value(0).toInt();
            h.par = q.value(1).toInt();
            h.gross = q.value(2).toInt();
            h.putts = q.value(3).toInt();
            h.yardage = q.value(4).toInt();
            // addScore stores the fairway as its number, so renumbering the enum would change the
            // meaning of rows already in a database file.
            h.fairway = Fairway(q.value(5).toInt());
            result.append(h);
        }
    }
    return result;
}
