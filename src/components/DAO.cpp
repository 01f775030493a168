#include "components/DAO.h"
#include "components/SettingKeys.h"

#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/SecureStore.h"
#include "components/ServerRequest.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <utility>

namespace {

QString &databaseFileOverride()
{
    static QString path;
    return path;
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("DAO-%1").arg(counter.fetchAndAddRelaxed(1));
}

// The build configuration, written at every start in this order.
const QList<QPair<QString, QString>> &buildConfiguration()
{
    static const QList<QPair<QString, QString>> settings = {
        {SettingKeys::IsFirstPageLoaded, QStringLiteral("0")},
        {SettingKeys::IsIndividualLoaded, QStringLiteral("0")},
        {SettingKeys::AppVersion, QStringLiteral("0.6.4")},
        {SettingKeys::ClubManagementGroupID, QStringLiteral("142")},
        {SettingKeys::WelcomeTitle, QStringLiteral("Welcome to the Corvel Golf.")},
        {QStringLiteral("WelcomeText"),
         QStringLiteral("Use your existing Corvel account by entering your username and password.")},
        {QStringLiteral("LoginHelp"),
         QStringLiteral("If you don\u2019t know your Username / Password, please contact your Club or "
                        "the Corvel office at 555-010-4477")},
        {SettingKeys::RegionIndex, QStringLiteral("13")},
        {SettingKeys::IsLanguageOn, QStringLiteral("0")},
        {SettingKeys::AppCountry, QStringLiteral("US")},
        {SettingKeys::IsAssociationApp, QStringLiteral("1")},
        {SettingKeys::IsHandicapSearch, QStringLiteral("1")},
    };
    return settings;
}

const char *const kCreateIndividual =
    "CREATE TABLE IF NOT EXISTS Individual (IndividualID int, NetworkID int, FirstName text, "
    "LastName text, ProfileName text, Gender text, Culture text)";
const char *const kCreateAuthUser =
    "CREATE TABLE IF NOT EXISTS AuthUser (IndividualID int, UserName text, Password text)";
const char *const kCreateAuthToken =
    "CREATE TABLE IF NOT EXISTS AuthToken (IndividualID int, AuthToken text, CreatedOn text)";
const char *const kCreateHandicap =
    "CREATE TABLE Handicap (IndividualID int, ClubID int, ClubName text, HandicapType text, "
    "HandicapValue text, HandicapDisplay text, HandicapRevision text, HandicapTrend text, "
    "Association text, ClubManagementGroupID int)";
const char *const kCreateCourse =
    "CREATE TABLE IF NOT EXISTS Course (CourseID int, CourseName text, NumHoles int, City text, "
    "State text, Zip text, Country text, Phone text)";
const char *const kCreateUtilityType =
    "CREATE TABLE IF NOT EXISTS UtilityType (Name text, Value text)";
const char *const kCreateLanguage = "CREATE TABLE IF NOT EXISTS Language (en text, fr text)";

// A text that the server left out is stored as a null column.
QVariant textOrNull(const QVariant &v)
{
    return v.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(v.toString());
}

// The member's database is theirs alone: its folder and the file are made
// readable by their owner only (SQLite gives its journal the file's mode). An
// empty file is a new database to SQLite.
void createPrivately(const QString &file)
{
    const QFileInfo info(file);
    if (info.exists())
        return;
    const QString folder = info.absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
    QFile(file).open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Runs one statement with its values bound; false when it fails.
bool run(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec();
}

// Whether the query finds a row.
bool found(QSqlDatabase &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec() && q.next();
}

// One step of a larger transaction under a savepoint of its own: a step that
// fails is undone alone, what the other steps wrote stays.
bool step(QSqlDatabase &db, const std::function<bool()> &work)
{
    if (!run(db, QStringLiteral("SAVEPOINT step")))
        return false;
    if (work())
        return run(db, QStringLiteral("RELEASE step"));
    run(db, QStringLiteral("ROLLBACK TO step"));
    run(db, QStringLiteral("RELEASE step"));
    return false;
}

// Empties a table, writing nothing when it is empty already: clearing a
// table's pages is a write (and a commit to disk) even when no row goes.
bool emptyTable(QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" LIMIT 1")))
        return false;
    const bool hasRows = q.next();
    q.finish();
    return !hasRows || run(db, QStringLiteral("DELETE FROM ") + table);
}

// Writes one setting: updated where its name is stored, added otherwise. A
// value the same as the stored one writes nothing to disk.
bool writeSetting(QSqlDatabase &db, const QString &name, const QString &text)
{
    // A setting is never stored as NULL: a value not given is the empty text.
    const QString value = text.isNull() ? QStringLiteral("") : text;
    if (found(db, QStringLiteral("SELECT Name FROM UtilityType WHERE Name = ?"), {name}))
        return run(db, QStringLiteral("UPDATE UtilityType SET Value = ? WHERE Name = ?"), {value, name});
    return run(db, QStringLiteral("INSERT INTO UtilityType (Name, Value) VALUES (?, ?)"), {name, value});
}

// Replaces the French text of an English one, or adds the pair.
bool storeLanguagePair(QSqlDatabase &db, const QString &en, const QString &fr)
{
    if (found(db, QStringLiteral("SELECT en FROM Language WHERE en = ?"), {en}))
        return run(db, QStringLiteral("UPDATE Language SET fr = ? WHERE en = ?"), {fr, en});
    return run(db, QStringLiteral("INSERT INTO Language (en, fr) VALUES (?, ?)"), {en, fr});
}

const char *const kSelectSetting = "SELECT Value FROM UtilityType WHERE Name = ? ORDER BY rowid LIMIT 1";

// Reads each named setting into values, the empty text where it has no row or
// the read fails.
void readSettings(QSqlDatabase &db, const QStringList &names, QHash<QString, QString> &values)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool ready = db.isOpen() && q.prepare(QString::fromLatin1(kSelectSetting));
    for (const QString &name : names) {
        QString value;
        if (ready) {
            q.bindValue(0, name);
            if (q.exec() && q.next())
                value = q.value(0).toString();
            q.finish();
        }
        values.insert(name, value);
    }
}

// The text of the first pair, in table order, that has key in either
// language, in the language given; key itself when no pair has it, the empty
// text when the table cannot be read. key is not empty.
QString lookUpText(QSqlDatabase &db, const QString &key, const QString &language)
{
    const bool english = language.isEmpty() || language == QLatin1String("en");
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db.isOpen()
        || !q.prepare(QStringLiteral("SELECT en, fr FROM Language WHERE en = ? OR fr = ? ORDER BY rowid LIMIT 1")))
        return QString();
    q.addBindValue(key);
    q.addBindValue(key);
    if (!q.exec())
        return QString();
    return q.next() ? q.value(english ? 0 : 1).toString() : key;
}

} // namespace

DAO::DAO() : Connect(nextConnectionName())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connect);
    db.setDatabaseName(databaseFile());
}

DAO::~DAO()
{
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(Connect);
}

QString DAO::defaultDatabaseFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("MyDatabase.db"));
}

QString DAO::databaseFile()
{
    const QString &o = databaseFileOverride();
    return o.isEmpty() ? defaultDatabaseFile() : o;
}

void DAO::setDatabaseFile(const QString &path)
{
    databaseFileOverride() = path;
}

void DAO::OpenDB()
{
    QSqlDatabase db = QSqlDatabase::database(Connect, false);
    if (db.isOpen())
        return;
    createPrivately(db.databaseName());
    // A file that is not a database opens without complaint; its statements
    // then fail, and every operation gives its default.
    db.open();
}

void DAO::CloseDB()
{
    // Inside inOneCommit the file stays open until the commit.
    if (m_inOneCommit)
        return;
    QSqlDatabase db = QSqlDatabase::database(Connect, false);
    db.close();
}

bool DAO::transact(const std::function<bool(QSqlDatabase &)> &work)
{
    if (m_inOneCommit) {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        return step(db, [&db, &work] { return work(db); });
    }
    OpenDB();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        // Deleted rows (an older database kept the password in the clear) are
        // overwritten, not left in free pages. The setting lasts as long as
        // the connection is open, and only writes need it.
        ok = db.isOpen() && run(db, QStringLiteral("PRAGMA secure_delete = ON")) && db.transaction();
        if (ok)
            ok = work(db) ? db.commit() : (db.rollback(), false);
    }
    CloseDB();
    return ok;
}

void DAO::inOneCommit(const std::function<void()> &operations)
{
    if (m_inOneCommit) {
        operations(); // part of the commit under way
        return;
    }
    OpenDB();
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        m_inOneCommit =
            db.isOpen() && run(db, QStringLiteral("PRAGMA secure_delete = ON")) && db.transaction();
    }
    if (!m_inOneCommit) {
        CloseDB();
        operations();
        return;
    }
    operations();
    bool committed = false;
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        committed = db.commit();
        if (!committed)
            db.rollback();
    }
    m_inOneCommit = false;
    CloseDB();
    const QList<std::function<void()>> pending = std::exchange(m_afterCommit, {});
    if (committed) {
        for (const auto &work : pending)
            work();
    }
}

void DAO::afterCommit(const std::function<void()> &work)
{
    if (m_inOneCommit)
        m_afterCommit.append(work);
    else
        work();
}

bool DAO::execAll(const QList<QPair<QString, QVariantList>> &statements)
{
    return transact([&statements](QSqlDatabase &db) {
        for (const auto &[sql, values] : statements) {
            if (!run(db, sql, values))
                return false;
        }
        return true;
    });
}

QVariantMap DAO::readRow(const QString &sql, const QVariantList &values)
{
    QVariantMap row;
    OpenDB();
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        QSqlQuery q(db);
        if (db.isOpen() && q.prepare(sql)) {
            for (const QVariant &v : values)
                q.addBindValue(v);
            if (q.exec() && q.next()) {
                const QSqlRecord r = q.record();
                for (int i = 0; i < r.count(); ++i)
                    row.insert(r.fieldName(i), r.value(i));
            }
        }
    }
    CloseDB();
    return row;
}

void DAO::DefineDataStructure()
{
    // One operation: the file opened once, the tables and the configuration
    // in one transaction, so a start commits to disk at most once here. Each
    // statement and each setting is a step of its own: one that fails is
    // undone alone and the next one runs.
    transact([](QSqlDatabase &db) {
        const auto statement = [&db](const QString &sql) { step(db, [&] { return run(db, sql); }); };
        statement(kCreateIndividual);
        statement(kCreateAuthUser);
        statement(kCreateAuthToken);
        // The card is rebuilt at every start. A table that is empty and
        // already has the card's columns is what rebuilding it would give,
        // and is left as it is.
        const bool fresh = found(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                                    "AND name = 'Handicap' AND sql = ?"),
                                 {QString::fromLatin1(kCreateHandicap)})
            && !found(db, QStringLiteral("SELECT 1 FROM Handicap LIMIT 1"));
        if (!fresh) {
            statement(QStringLiteral("DROP TABLE IF EXISTS Handicap"));
            statement(kCreateHandicap);
        }
        statement(kCreateCourse);
        statement(kCreateUtilityType);
        statement(kCreateLanguage);
        step(db, [&db] { return emptyTable(db, QStringLiteral("Language")); });
        for (const auto &[name, value] : buildConfiguration())
            step(db, [&db, &name = name, &value = value] { return writeSetting(db, name, value); });
        return true;
    });
}

void DAO::loadData()
{
    transact([](QSqlDatabase &db) { return emptyTable(db, QStringLiteral("AuthToken")); });
}

void DAO::upd_Individual(int IndividualID, int NetworkID, const QVariant &FirstName,
                         const QVariant &LastName, const QVariant &ProfileName,
                         const QVariant &Gender, const QVariant &Culture)
{
    execAll({{QStringLiteral("DELETE FROM Individual"), {}},
             {QStringLiteral("INSERT INTO Individual (IndividualID, NetworkID, FirstName, LastName, "
                             "ProfileName, Gender, Culture) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {IndividualID, NetworkID, textOrNull(FirstName), textOrNull(LastName),
               textOrNull(ProfileName), textOrNull(Gender), textOrNull(Culture)}}});
}

void DAO::upd_AuthUser(int IndividualID, const QString &UserName, const QString &Password)
{
    // The password column stays empty: the password itself goes to protected storage.
    const bool saved = execAll(
        {{QStringLiteral("DELETE FROM AuthUser"), {}},
         {QStringLiteral("INSERT INTO AuthUser (IndividualID, UserName, Password) VALUES (?, ?, ?)"),
          {IndividualID, UserName, QString(QLatin1String(""))}}});
    if (saved)
        afterCommit([Password] { SecureStore::write(QString::fromLatin1(SavedPasswordKey), Password); });
}

void DAO::upd_AuthToken(int IndividualID, const QString &AuthToken)
{
    const QString now =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    execAll({{QStringLiteral("DELETE FROM AuthToken"), {}},
             {QStringLiteral("INSERT INTO AuthToken (IndividualID, AuthToken, CreatedOn) VALUES (?, ?, ?)"),
              {IndividualID, AuthToken, now}}});
}

void DAO::upd_Handicap(int IndividualID, int ClubID, const QVariant &ClubName,
                       const QVariant &HandicapType, const QVariant &HandicapValue,
                       const QVariant &HandicapDisplay, const QVariant &HandicapRevision,
                       const QVariant &HandicapTrend, const QVariant &Association,
                       int ClubManagementGroupID)
{
    execAll({{QStringLiteral("DELETE FROM Handicap WHERE IndividualID = ?"), {IndividualID}},
             {QStringLiteral("INSERT INTO Handicap (IndividualID, ClubID, ClubName, HandicapType, "
                             "HandicapValue, HandicapDisplay, HandicapRevision, HandicapTrend, "
                             "Association, ClubManagementGroupID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {IndividualID, ClubID, textOrNull(ClubName), textOrNull(HandicapType),
               textOrNull(HandicapValue), textOrNull(HandicapDisplay), textOrNull(HandicapRevision),
               textOrNull(HandicapTrend), textOrNull(Association), ClubManagementGroupID}}});
}

void DAO::del_Course()
{
    // Nothing fills the table, so every courses refresh finds it empty.
    transact([](QSqlDatabase &db) { return emptyTable(db, QStringLiteral("Course")); });
}

void DAO::del_Account()
{
    // Step by step, in this order; a step that fails ends the operation and
    // the steps before it stay done.
    for (const char *table : {"AuthToken", "AuthUser", "Individual", "Handicap"}) {
        if (!execAll({{QStringLiteral("DELETE FROM ") + QLatin1String(table), {}}}))
            return;
    }
    if (!SecureStore::remove(QString::fromLatin1(SavedPasswordKey)))
        return;
    setUtilityType(SettingKeys::IsTutorialOff, QStringLiteral("0"));
}

QString DAO::getUtilityType(const QString &name)
{
    const QVariantMap row = readRow(QString::fromLatin1(kSelectSetting), {name});
    return row.value(QStringLiteral("Value")).toString();
}

QHash<QString, QString> DAO::getUtilityTypes(const QStringList &names)
{
    QHash<QString, QString> values;
    OpenDB();
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        readSettings(db, names, values);
    }
    CloseDB();
    return values;
}

void DAO::setUtilityType(const QString &name, const QString &text)
{
    transact([&name, &text](QSqlDatabase &db) { return writeSetting(db, name, text); });
}

QString DAO::getLanguageString(const QString &key, const QString &language)
{
    // The empty text would match any pair stored without a French text.
    if (key.isEmpty())
        return key;
    OpenDB();
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        result = lookUpText(db, key, language);
    }
    CloseDB();
    return result;
}

QString DAO::translate(const QString &english)
{
    if (english.isEmpty())
        return english;
    OpenDB();
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        QHash<QString, QString> settings;
        readSettings(db, {SettingKeys::DefaultLanguage}, settings);
        result = lookUpText(db, english, settings.value(SettingKeys::DefaultLanguage));
    }
    CloseDB();
    return result;
}

DAO::LabelTable DAO::getLabelTable(const QStringList &settings)
{
    LabelTable table;
    OpenDB();
    {
        QSqlDatabase db = QSqlDatabase::database(Connect, false);
        const QString language = SettingKeys::DefaultLanguage;
        readSettings(db, QStringList{language} + settings, table.settings);
        table.language = table.settings.value(language);
        QSqlQuery pairs(db);
        pairs.setForwardOnly(true);
        if (db.isOpen() && pairs.exec(QStringLiteral("SELECT en, fr FROM Language ORDER BY rowid"))) {
            table.read = true;
            while (pairs.next())
                table.pairs.append({pairs.value(0).toString(), pairs.value(1).toString()});
        }
    }
    CloseDB();
    return table;
}

void DAO::setLanguageString(const QString &en, const QString &fr)
{
    transact([&en, &fr](QSqlDatabase &db) { return storeLanguagePair(db, en, fr); });
}

bool DAO::setLanguageStrings(const QList<QPair<QString, QString>> &pairs)
{
    // A pair that cannot be stored is skipped alone, as one stored on its own
    // would be; the rest still go in.
    return transact([&pairs](QSqlDatabase &db) {
        for (const auto &pair : pairs)
            step(db, [&db, &pair] { return storeLanguagePair(db, pair.first, pair.second); });
        return true;
    });
}

void DAO::fetchResourceStrings(const ServerAccess &server, QObject *context,
                               std::function<void()> callback)
{
    if (getUtilityType(SettingKeys::IsLanguageOn) != QLatin1String("1")) {
        if (callback)
            callback();
        return;
    }
    auto *request = new ServerRequest(server, context);
    // The handlers write through a DAO of their own: this one may be gone by
    // the time the answer arrives, the request lives as long as its context.
    request->send(
        Endpoints::resourceStrings(),
        [request, callback](const QString &answer) {
            if (const auto object = JsonFields::parseObject(answer)) {
                QList<QPair<QString, QString>> pairs;
                const QJsonArray elements = JsonFields::list(*object, QStringLiteral("Results"));
                for (const QJsonValue &element : elements) {
                    // A pair needs both texts; an element without them is skipped.
                    const QJsonObject pair = element.toObject();
                    const QString en = JsonFields::text(pair, QStringLiteral("English"));
                    const QJsonValue fr = pair.value(QStringLiteral("French"));
                    if (en.isEmpty() || !(fr.isString() || fr.isDouble()))
                        continue;
                    pairs.append({en, JsonFields::text(fr)});
                }
                // The whole table in one commit: a few hundred pairs are one
                // write to disk, and a refresh cut short leaves the earlier
                // translations as they were.
                if (!pairs.isEmpty())
                    DAO().setLanguageStrings(pairs);
            }
            request->deleteLater();
            if (callback)
                callback();
        },
        [request, callback] {
            request->deleteLater();
            if (callback)
                callback();
        });
}

QVariantMap DAO::readAuthUser()
{
    return readRow(QStringLiteral("SELECT IndividualID, UserName, Password FROM AuthUser "
                                  "ORDER BY rowid LIMIT 1"),
                   {});
}

QString DAO::readSavedPassword(const QVariantMap &authUser)
{
    const QString key = QString::fromLatin1(SavedPasswordKey);
    if (const auto stored = SecureStore::read(key))
        return *stored;
    const QString legacy = authUser.value(QStringLiteral("Password")).toString();
    if (legacy.isEmpty())
        return {};
    // An older database still holds the password in the clear: move it into
    // protected storage and blank the column, once it is safely there.
    if (SecureStore::write(key, legacy))
        execAll({{QStringLiteral("UPDATE AuthUser SET Password = ?"), {QString(QLatin1String(""))}}});
    return legacy;
}

void DAO::readSavedPasswordAhead()
{
    if (!readAuthUser().isEmpty())
        SecureStore::readAhead(QString::fromLatin1(SavedPasswordKey));
}

QVariantMap DAO::readAuthToken(int IndividualID)
{
    return readRow(QStringLiteral("SELECT IndividualID, AuthToken, CreatedOn FROM AuthToken "
                                  "WHERE IndividualID = ? ORDER BY rowid LIMIT 1"),
                   {IndividualID});
}

QVariantMap DAO::readIndividual(int IndividualID)
{
    return readRow(QStringLiteral("SELECT * FROM Individual WHERE IndividualID = ? ORDER BY rowid LIMIT 1"),
                   {IndividualID});
}

QVariantMap DAO::readHandicap(int IndividualID)
{
    return readRow(QStringLiteral("SELECT * FROM Handicap WHERE IndividualID = ? ORDER BY rowid LIMIT 1"),
                   {IndividualID});
}
