/*
 * Drives the app's data layer against a real SQLite file and checks the result twice over: through
 * the layer's own readers, and by reading the file apart from it. Each test gets a new TestEnv,
 * which points the DAO at a file in a temporary folder; the test then builds a DAO, usually calls
 * DefineDataStructure first, writes, and compares. The saved password takes a separate path: it
 * belongs in SecureStore, outside the file, and so has to be cleared between tests on its own.
 * Several tests put tables, rows, triggers or damage into the file before start-up, to fix what
 * start-up repairs, skips or leaves alone. Others count the transactions that reach the disk.
 */
#include "components/DAO.h"
#include "components/JsonFields.h"
#include "components/MemberRecord.h"
#include "DbFile.h"
#include "components/SecureStore.h"
#include "components/common/Screen.h"
#include "TestEnv.h"

#include <QFile>
#include <QtTest>

// The database file as it stands, read apart from the DAO under test.
class RawDb
{
public:
    explicit RawDb(const QString &file) : m_file(file) {}
    // Also used for statements that change the file, such as CREATE, INSERT and DROP; the empty
    // result is then ignored.
    QList<QVariantList> rows(const QString &sql) { return DbFile::rows(m_file, sql); }
    // The table name is pasted into the statement, so pass plain names only. value(0) falls back
    // to a default entry, so a query that gives no rows counts as 0 instead of reading past the
    // end of the list.
    int count(const QString &table) { return rows("SELECT count(*) FROM " + table).value(0).value(0).toInt(); }

private:
    // Only the path is kept, and the query runs at each call, so an object made before a DAO write
    // still sees that write, as startUpRebuildsACardOfOlderColumns relies on.
    QString m_file;
};


// QtTest runs init() and cleanup() around each test function, and around each data row of one, so
// rows never share a database file.
class TestDao : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A DAO must be built after this line, since the TestEnv constructor is what sets the
        // database file for the DAO class as a whole.
        m_env = std::make_unique<TestEnv>();
        // Keychain entries go by process, not by TestEnv, so a password saved by one test would
        // still be there in the next. Removing an entry that is not there has to succeed too:
        // delAccountRemovesEverythingSaved, for one, leaves none behind.
        QVERIFY(SecureStore::remove(DAO::SavedPasswordKey)); // each test starts with no saved password
    }
    // The old TestEnv has to go here and not in init(). Its destructor clears the DAO's database
    // file, and an assignment in init() would build the new environment first and destroy the old
    // one after it, leaving the DAO without the new path.
    void cleanup() { m_env.reset(); }

    void replaceOperationsKeepOneRow();
    void replaceHandicapKeepsOtherMembers();
    void missingTextsAreStoredAsNull();
    void memberRecordReadsBackAsRead_data();
    void memberRecordReadsBackAsRead();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void settingKeysAreCaseSensitive();
    void settingsReadTogetherAsOneByOne();
    void settingIsNeverStoredAsNull();
    void databaseIsTheMembersOwn();
    void translationsRoundTrip_data();
    void translationsRoundTrip();
    void translationSharedFrenchFindsFirstRow();
    void delAccountRemovesEverythingSaved();
    void delAccountWithNothingSaved();
    void delAccountStopsAtTheFailingStep();
    void savedPasswordReadingRule();
    void olderDatabasePasswordMovesToKeystore();
    void tokenCreatedOnIsUtc();
    void brokenFileReadsDefaults_data();
    void brokenFileReadsDefaults();
    void startUpStepThatFailsIsSkippedAlone_data();
    void startUpStepThatFailsIsSkippedAlone();
    void startUpRebuildsACardOfOlderColumns();
    void startUpWritesOnlyWhatChanged();
    void delCourseWritesOnlyWhenThereAreRows();
    void writesInOneCommit_data();
    void writesInOneCommit();

private:
    std::unique_ptr<TestEnv> m_env;
};

// Saving a login replaces whatever login was there, even another member's: after ids 7 and 8 only
// the row of 8 is left. The token and the member record are written twice under the same id and
// keep the later values. The quotes in the texts would break any statement put together by pasting
// values in.
void TestDao::replaceOperationsKeepOneRow()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.upd_AuthUser(7, "first@example.com", "one");
    dao.upd_AuthUser(8, "second@example.com", "two's \"pw\"");
    dao.upd_AuthToken(8, "tok-a");
    dao.upd_AuthToken(8, "tok-b");
    dao.upd_Individual(8, 100, "Ann", "O'Neil", "Ann O'Neil", "F", "fr_FR");
    dao.upd_Individual(8, 101, "Ann", "O'Neil", "Ann", "F", "en_US");

    RawDb raw(m_env->databaseFile());
    // The Password column stays but reads as empty text; the password itself is looked for in the
    // keystore at the end of the test.
    QCOMPARE(raw.rows("SELECT IndividualID, UserName, Password FROM AuthUser"),
             (QList<QVariantList>{{8, "second@example.com", ""}}));
    QCOMPARE(raw.rows("SELECT IndividualID, AuthToken FROM AuthToken"), (QList<QVariantList>{{8, "tok-b"}}));
    QCOMPARE(raw.rows("SELECT NetworkID, ProfileName, Culture FROM Individual"),
             (QList<QVariantList>{{101, "Ann", "en_US"}}));
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey).value_or("<none>"), QString("two's \"pw\""));
}

// Unlike the login, the card is replaced per member: the second write for member 1 turns Club A
// into Club C, while member 2 keeps Club B.
void TestDao::replaceHandicapKeepsOtherMembers()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.upd_Handicap(1, 10, "Club A", "USGA Handicap Index", "12.3", "12.3", "3/1/2026", "up", "Assoc", 142);
    dao.upd_Handicap(2, 20, "Club B", "Your Number", "5", "5", "", "", "", 7);
    dao.upd_Handicap(1, 11, "Club C", "USGA Handicap Index", "11.0", "11.0", "4/1/2026", "down", "Assoc", 142);

    RawDb raw(m_env->databaseFile());
    // Sorted, because a replaced row may come back behind the rows of other members.
    QCOMPARE(raw.rows("SELECT IndividualID, ClubName FROM Handicap ORDER BY IndividualID"),
             (QList<QVariantList>{{1, "Club C"}, {2, "Club B"}}));
}

// An invalid QVariant stands for a text that is missing, and must reach the file as NULL, not as
// empty text. Only SQL or isNull() shows the difference; a comparison as QString would not.
void TestDao::missingTextsAreStoredAsNull()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.upd_Individual(5, 0, QVariant(), "Last", QVariant(), QVariant(), QVariant());
    RawDb raw(m_env->databaseFile());
    const QVariantList row = raw.rows("SELECT FirstName, LastName, Gender FROM Individual").value(0);
    QVERIFY(row.value(0).isNull());
    QCOMPARE(row.value(1).toString(), QString("Last"));
    QVERIFY(row.value(2).isNull());
}

void TestDao::memberRecordReadsBackAsRead_data()
{
    // The first name as a user-detail answer writes it (JSON), and as the app reads it.
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("firstName");
    QTest::newRow("plain") << "\"Ann\"" << "Ann";
    QTest::newRow("quotes and non-ASCII") << "\"Ann 'L\u00e9e' \\\"A\\\"\"" << "Ann 'L\u00e9e' \"A\"";
    // The length 3 is given because the text holds a NUL, which would otherwise end it after the
    // "a".
    QTest::newRow("NUL inside") << "\"a\\u0000b\"" << QString::fromUtf16(u"a\0b", 3);
    // Half of a surrogate pair is no character, so reading the answer turns it into U+FFFD; what
    // is stored and read back is that replacement.
    QTest::newRow("lone surrogate escape") << "\"a\\ud800b\"" << "a\ufffdb";
    // The two halves join into one character: 0xD83C gives 0x3C * 0x400 = 0xF000, 0xDFCC gives
    // 0x3CC, and with 0x10000 added that is U+1F3CC.
    QTest::newRow("surrogate pair") << "\"\\ud83c\\udfcc\"" << "\U0001F3CC";
    QTest::newRow("long") << "\"" + QString(20000, QChar('x')) + "\"" << QString(20000, QChar('x'));
}

// The same JSON text goes into the first name and the club name because store() spreads a record
// over two tables, Individual and Handicap, and both have to carry it unchanged.
void TestDao::memberRecordReadsBackAsRead()
{
    QFETCH(QString, json);
    QFETCH(QString, firstName);
    const auto answer = JsonFields::parseObject("{\"NetworkID\":7,\"UserFirstName\":" + json +
                                                ",\"UserHandicapClubName\":" + json + "}");
    QVERIFY(answer);
    const auto record = MemberRecord::fromJson(*answer);
    QVERIFY(record);
    QCOMPARE(record->FirstName, firstName);

    DAO dao;
    dao.DefineDataStructure();
    // The member's id, 3, is passed in apart from the record, whose NetworkID is 7; the rows are
    // found again by the 3.
    record->store(dao, 3);
    const MemberRecord back = MemberRecord::fromRows(dao.readIndividual(3), dao.readHandicap(3));
    QCOMPARE(back.FirstName, firstName);
    QCOMPARE(back.ClubName, firstName);
    QVERIFY(back == *record);
}

void TestDao::settingsRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("quotes") << "it's \"quoted\"";
    // Must come back letter for letter: the value is data, so the quote-free SQL in it may not
    // run, nor the percent sign be taken for a placeholder.
    QTest::newRow("percent and ampersand") << "100% & more; DROP TABLE UtilityType;--";
    QTest::newRow("non-ASCII") << "Français – ß – 東京 – ⛳";
    QTest::newRow("long") << QString(100000, QChar('x'));
    QTest::newRow("empty") << "";
}

// Writes the key twice, so the test also shows that the second write replaces the first and leaves
// a single row. The key has quotes and a percent sign as well, since names need the same care as
// values.
void TestDao::settingsRoundTrip()
{
    QFETCH(QString, value);
    DAO dao;
    dao.DefineDataStructure();
    dao.setUtilityType("Key 'with' %&", "old");
    dao.setUtilityType("Key 'with' %&", value);
    QCOMPARE(dao.getUtilityType("Key 'with' %&"), value);
    RawDb raw(m_env->databaseFile());
    // The doubled quotes are SQL's way of writing one quote inside a text, so this looks for the
    // very key used above.
    QCOMPARE(raw.rows("SELECT count(*) FROM UtilityType WHERE Name = 'Key ''with'' %&'").value(0).value(0).toInt(), 1);
}

// AppVersion is written by DefineDataStructure. A name that matches no row reads as empty text,
// with no error, so a key in the wrong case goes unnoticed by the caller.
void TestDao::settingKeysAreCaseSensitive()
{
    DAO dao;
    dao.DefineDataStructure();
    QCOMPARE(dao.getUtilityType("AppVersion"), QString("0.6.4"));
    QCOMPARE(dao.getUtilityType("appversion"), QString());
    QCOMPARE(dao.getUtilityType("DefaultLanguage"), QString());
}

void TestDao::settingsReadTogetherAsOneByOne()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.setUtilityType("DefaultLanguage", "fr");
    dao.setUtilityType("Quoted", "it's \"here\"");
    // A second row under one name: the first one stored is the value.
    const QString file = m_env->databaseFile();
    // Goes past the DAO on purpose: setUtilityType replaces the row of a name and could not make a
    // second one.
    QVERIFY(DbFile::exec(file, "INSERT INTO UtilityType (Name, Value) VALUES ('AppVersion', 'later row')"));
    QVERIFY(DbFile::exec(file, "INSERT INTO Language (en, fr) VALUES ('Back', 'Retour')"));

    const QStringList names{"AppVersion", "appversion", "DefaultLanguage", "Quoted", "Never written", ""};
    const QHash<QString, QString> expected{{"AppVersion", "0.6.4"}, {"appversion", ""},
                                           {"DefaultLanguage", "fr"}, {"Quoted", "it's \"here\""},
                                           {"Never written", ""}, {"", ""}};
    // The answer has an entry for each name asked, six here, with empty text for those that have
    // no row.
    QCOMPARE(dao.getUtilityTypes(names), expected);
    for (const QString &name : names)
        QCOMPARE(dao.getUtilityType(name), expected.value(name));

    // The label table carries the same values, beside the language and the pairs.
    const DAO::LabelTable table = dao.getLabelTable(names);
    QVERIFY(table.read);
    QCOMPARE(table.language, QString("fr"));
    QCOMPARE(table.pairs, (QList<QPair<QString, QString>>{{"Back", "Retour"}}));
    for (const QString &name : names)
        QCOMPARE(table.settings.value(name), expected.value(name));
}

void TestDao::translationsRoundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("E in English") << "Back" << "en" << "Back";
    QTest::newRow("E in French") << "Back" << "fr" << "Retour";
    QTest::newRow("F in English") << "Retour" << "en" << "Back";
    QTest::newRow("F in French") << "Retour" << "fr" << "Retour";
    QTest::newRow("empty language is English") << "Back" << "" << "Back";
    // Only "en" and the empty language choose the English column; "de" gets the French text.
    QTest::newRow("other language is French") << "Back" << "de" << "Retour";
    QTest::newRow("unknown text stays") << "Golf & 'more'" << "fr" << "Golf & 'more'";
    // A pair whose French text is empty gives empty text, whereas a text without any pair, as in
    // the row before, is handed back as it came.
    QTest::newRow("empty translation") << "Empty" << "fr" << "";
    QTest::newRow("quotes both ways") << "Don't" << "fr" << "N'est « pas »";
    // The test stores the pair "Empty" and "", so a lookup of "" in the French column would find
    // it and give "Empty". Empty text must be kept out of the search.
    QTest::newRow("the empty text matches no pair") << "" << "en" << "";
}

void TestDao::translationsRoundTrip()
{
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    DAO dao;
    dao.DefineDataStructure();
    dao.setLanguageString("Back", "Arrière");
    dao.setLanguageString("Back", "Retour"); // replaces the French text
    dao.setLanguageString("Empty", "");
    dao.setLanguageString("Don't", "N'est « pas »");
    QCOMPARE(dao.getLanguageString(key, language), expected);
    // One text in the current language, and the whole table read for a
    // label pass, give the same.
    dao.setUtilityType("DefaultLanguage", language);
    QCOMPARE(dao.translate(key), expected);
    QCOMPARE(Labels(dao)(key), expected);
}

// Two English texts share "Annuler", so going back from French is ambiguous; the pair stored first
// wins, and "Undo" cannot be reached that way. All three ways of looking up must agree on it.
void TestDao::translationSharedFrenchFindsFirstRow()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.setLanguageString("Cancel", "Annuler");
    dao.setLanguageString("Undo", "Annuler");
    QCOMPARE(dao.getLanguageString("Annuler", "en"), QString("Cancel"));
    dao.setUtilityType("DefaultLanguage", "en");
    QCOMPARE(dao.translate("Annuler"), QString("Cancel"));
    QCOMPARE(Labels(dao)("Annuler"), QString("Cancel"));
}

// Deleting the account empties the four member tables and the keystore entry and sets
// IsTutorialOff back to "0", but the chosen course and language stay on the device.
void TestDao::delAccountRemovesEverythingSaved()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.upd_AuthUser(3, "m@example.com", "pw");
    dao.upd_AuthToken(3, "tok");
    dao.upd_Individual(3, 1, "A", "B", "AB", "M", "en_US");
    dao.upd_Handicap(3, 1, "Club", "USGA Handicap Index", "1", "1", "", "", "", 142);
    dao.setUtilityType("IsTutorialOff", "1");
    dao.setUtilityType("DefaultCourseID", "77");
    dao.setUtilityType("DefaultLanguage", "fr");

    dao.del_Account();

    RawDb raw(m_env->databaseFile());
    for (const char *table : {"AuthToken", "AuthUser", "Individual", "Handicap"})
        QCOMPARE(raw.count(table), 0);
    QVERIFY(!SecureStore::read(DAO::SavedPasswordKey).has_value());
    QCOMPARE(dao.getUtilityType("IsTutorialOff"), QString("0"));
    QCOMPARE(dao.getUtilityType("DefaultCourseID"), QString("77"));
    QCOMPARE(dao.getUtilityType("DefaultLanguage"), QString("fr"));
}

void TestDao::delAccountWithNothingSaved()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.del_Account();
    QCOMPARE(dao.getUtilityType("IsTutorialOff"), QString("0"));
}

// Fixes the order of del_Account: token, login and member record come before the card, the saved
// password and IsTutorialOff after it. The steps are not one transaction, so a failure keeps what
// was already deleted.
void TestDao::delAccountStopsAtTheFailingStep()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.upd_AuthUser(3, "m@example.com", "pw");
    dao.upd_AuthToken(3, "tok");
    dao.upd_Individual(3, 1, "A", "B", "AB", "M", "en_US");
    dao.setUtilityType("IsTutorialOff", "1");
    {
        RawDb raw(m_env->databaseFile());
        raw.rows("DROP TABLE Handicap"); // the card's step fails
    }
    dao.del_Account();

    RawDb raw(m_env->databaseFile());
    for (const char *table : {"AuthToken", "AuthUser", "Individual"})
        QCOMPARE(raw.count(table), 0); // the steps before it stay done
    QVERIFY(SecureStore::read(DAO::SavedPasswordKey).has_value()); // the steps after it never ran
    QCOMPARE(dao.getUtilityType("IsTutorialOff"), QString("1"));
}

void TestDao::savedPasswordReadingRule()
{
    DAO dao;
    dao.DefineDataStructure();
    // With no login saved, the row handed in is empty and so is the password.
    QCOMPARE(dao.readSavedPassword(dao.readAuthUser()), QString());
    dao.upd_AuthUser(4, "m@example.com", "s3cret&'x");
    QCOMPARE(dao.readSavedPassword(dao.readAuthUser()), QString("s3cret&'x"));

    // The password never lands in the database file.
    QFile file(m_env->databaseFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Searches the bytes of the whole file, not just the Password column, so a copy left in a part
    // that no row uses any more would be found as well.
    QVERIFY(!file.readAll().contains("s3cret"));
}

void TestDao::settingIsNeverStoredAsNull()
{
    DAO dao;
    dao.DefineDataStructure();
    dao.setUtilityType("DefaultCourseName", QString());
    dao.setUtilityType("DefaultLanguage", "fr");
    dao.setUtilityType("DefaultLanguage", QString());
    RawDb raw(m_env->databaseFile());
    // Asks SQL whether the value is NULL, since a null and an empty QString compare as equal in
    // C++ and would hide the difference.
    QCOMPARE(raw.rows("SELECT Name, Value IS NULL, Value FROM UtilityType WHERE Name IN "
                      "('DefaultCourseName', 'DefaultLanguage') ORDER BY Name"),
             (QList<QVariantList>{{"DefaultCourseName", 0, ""}, {"DefaultLanguage", 0, ""}}));
}

// No other account on the device can read the member's database.
void TestDao::databaseIsTheMembersOwn()
{
    // This folder does not exist yet, so the DAO has to make it, and the permissions checked below
    // are those the DAO gave it.
    const QString folder = m_env->dir() + "/private";
    const QString file = folder + "/MyDatabase.db";
    DAO::setDatabaseFile(file);
    {
        DAO dao;
        dao.DefineDataStructure();
        dao.upd_AuthUser(7, "member@example.com", "pw");
    }
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    // Shows that the file is there with something in it. A missing file reports no permissions at
    // all and would pass the next check.
    QVERIFY(QFileInfo(file).size() > 0);
    QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(file) & QFileDevice::ReadOwner);
    QCOMPARE(QFile::permissions(folder) & others, QFileDevice::Permissions());
    QCOMPARE(DbFile::rows(file, "SELECT UserName FROM AuthUser"),
             (QList<QVariantList>{{"member@example.com"}}));
    DAO::setDatabaseFile(m_env->databaseFile());
}

// Builds the login table as an older database has it, with the password in its column. Once the
// first read has returned, the password is in the keystore and the column is empty; the last read
// then has to find it there.
void TestDao::olderDatabasePasswordMovesToKeystore()
{
    SecureStore::remove(DAO::SavedPasswordKey);
    {
        RawDb raw(m_env->databaseFile());
        raw.rows("CREATE TABLE AuthUser (IndividualID int, UserName text, Password text)");
        raw.rows("INSERT INTO AuthUser VALUES (9, 'old@example.com', 'legacy pw')");
    }
    DAO dao;
    dao.DefineDataStructure();
    QCOMPARE(dao.readSavedPassword(dao.readAuthUser()), QString("legacy pw"));
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey).value_or(""), QString("legacy pw"));
    RawDb raw(m_env->databaseFile());
    QCOMPARE(raw.rows("SELECT UserName, Password FROM AuthUser"),
             (QList<QVariantList>{{"old@example.com", ""}}));
    QCOMPARE(dao.readSavedPassword(dao.readAuthUser()), QString("legacy pw"));
}

void TestDao::tokenCreatedOnIsUtc()
{
    DAO dao;
    dao.DefineDataStructure();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    dao.upd_AuthToken(1, "t");
    const QString createdOn = dao.readAuthToken(1).value("CreatedOn").toString();
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(createdOn).hasMatch());
    QDateTime stamp = QDateTime::fromString(createdOn, "yyyy-MM-dd HH:mm:ss");
    // fromString takes the text as local time. This only relabels the same clock reading as UTC; a
    // conversion with toUTC() would shift it by the zone's offset.
    stamp.setTimeSpec(Qt::UTC);
    // The stamp has whole seconds, hence the margins. Written at 12:00:05.9 it reads 12:00:05,
    // which lies before the moment of writing but well after the lower limit of about 12:00:03.9.
    QVERIFY(stamp >= before.addSecs(-1) && stamp <= QDateTime::currentDateTimeUtc().addSecs(1));
}

void TestDao::brokenFileReadsDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("cannot be created") << "uncreatable";
}

void TestDao::brokenFileReadsDefaults()
{
    QFETCH(QString, kind);
    QString path;
    if (kind == "garbage") {
        path = m_env->dir() + "/garbage.db";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Long enough to be read as a database page, but without the header that SQLite files
        // begin with.
        f.write(QByteArray(4096, 'z'));
    } else {
        // Its directory would have to be made where a plain file stands.
        const QString blocker = m_env->dir() + "/blocker";
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        path = blocker + "/data/MyDatabase.db";
    }
    // Both files above are closed by now, as each QFile ends with its block, so the DAO meets them
    // with their content written.
    DAO::setDatabaseFile(path);
    DAO dao;
    dao.DefineDataStructure();
    dao.loadData();
    dao.setUtilityType("DefaultLanguage", "fr");
    dao.upd_AuthUser(1, "u", "p");
    dao.inOneCommit([&] { dao.upd_AuthUser(2, "u2", "p2"); });
    // A login that could not be written must not leave its password in the keystore, neither from
    // the single write nor from the one inside inOneCommit.
    QVERIFY(!SecureStore::read(DAO::SavedPasswordKey).has_value());
    QCOMPARE(dao.getUtilityType("AppVersion"), QString());
    QCOMPARE(dao.getUtilityType("DefaultLanguage"), QString());
    QCOMPARE(dao.getUtilityTypes({"AppVersion", "DefaultLanguage"}),
             (QHash<QString, QString>{{"AppVersion", ""}, {"DefaultLanguage", ""}}));
    // The read flag is how a caller tells an unreadable file from a table that is just empty.
    QVERIFY(!dao.getLabelTable({"AppVersion"}).read);
    // In a working database an unknown text comes back as it is; with no readable database the
    // result is empty.
    QCOMPARE(dao.getLanguageString("Back", "fr"), QString());
    QCOMPARE(dao.translate("Back"), QString());
    QVERIFY(dao.readAuthUser().isEmpty());
}

void TestDao::startUpStepThatFailsIsSkippedAlone_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<int>("settings");
    // In alphabetical order, to match the ORDER BY name of the query that collects the tables
    // found.
    const QStringList all = {"AuthToken", "AuthUser", "Blocker", "Course", "Handicap", "Individual",
                             "Language", "UtilityType"};
    // An index holding a table's name: creating that table fails.
    QTest::newRow("a table cannot be created")
        << "CREATE INDEX Course ON Blocker (x)" << QStringList(all).filter(QRegularExpression("^(?!Course$)")) << 12;
    // A trigger that refuses one setting: the eleven others are written.
    QTest::newRow("a setting cannot be written")
        << "CREATE TRIGGER refuse BEFORE INSERT ON UtilityType WHEN NEW.Name = 'AppVersion' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END"
        << QStringList(all) << 11;
}

void TestDao::startUpStepThatFailsIsSkippedAlone()
{
    QFETCH(QString, obstacle);
    QFETCH(QStringList, tables);
    QFETCH(int, settings);
    const QString file = m_env->databaseFile();
    QVERIFY(DbFile::exec(file, "CREATE TABLE Blocker (x int)"));
    // Needed before the obstacle is run, because a trigger can only be created on a table that
    // exists.
    QVERIFY(DbFile::exec(file, "CREATE TABLE IF NOT EXISTS UtilityType (Name text, Value text)"));
    QVERIFY(DbFile::exec(file, obstacle));

    DAO dao;
    dao.DefineDataStructure();

    RawDb raw(file);
    QStringList found;
    for (const QVariantList &row : raw.rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        found << row.value(0).toString();
    QCOMPARE(found, tables);
    QCOMPARE(raw.count("UtilityType"), settings);
    QCOMPARE(dao.getUtilityType("IsHandicapSearch"), QString("1")); // the last setting is there
}

void TestDao::startUpRebuildsACardOfOlderColumns()
{
    // An empty card of other columns than the app's is still rebuilt.
    const QString file = m_env->databaseFile();
    QVERIFY(DbFile::exec(file, "CREATE TABLE Handicap (IndividualID int, HandicapValue text)"));
    DAO dao;
    dao.DefineDataStructure();
    RawDb raw(file);
    QCOMPARE(raw.rows("SELECT count(*) FROM pragma_table_info('Handicap')").value(0).value(0).toInt(), 10);
    dao.upd_Handicap(5, 1, "Club", "USGA Handicap Index", "9.1", "9.1", "1/1/2026", "", "", 142);
    QCOMPARE(raw.rows("SELECT ClubName, ClubManagementGroupID FROM Handicap"),
             (QList<QVariantList>{{"Club", 142}}));
}

void TestDao::startUpWritesOnlyWhatChanged()
{
    const QString file = m_env->databaseFile();
    DAO dao;
    dao.DefineDataStructure();
    dao.loadData();
    // A new file: the tables and the configuration in one transaction.
    QCOMPARE(DbFile::changeCounter(file), quint32(1));

    // A start with nothing to change writes nothing to disk.
    dao.DefineDataStructure();
    dao.loadData();
    QCOMPARE(DbFile::changeCounter(file), quint32(1));

    // The usual later start: the home screen marked its first display, the
    // member signed in. The configuration goes back in one transaction, the
    // token goes in another.
    dao.setUtilityType("IsFirstPageLoaded", "1");
    dao.setUtilityType("IsIndividualLoaded", "1");
    dao.upd_AuthToken(5, "token");
    // Read after the three writes above, so that only what the next start does is counted.
    const quint32 before = DbFile::changeCounter(file);
    dao.DefineDataStructure();
    dao.loadData();
    QCOMPARE(DbFile::changeCounter(file), before + 2);
    QCOMPARE(dao.getUtilityType("IsFirstPageLoaded"), QString("0"));
    QCOMPARE(dao.getUtilityType("IsIndividualLoaded"), QString("0"));
    QCOMPARE(RawDb(file).count("AuthToken"), 0);
}

void TestDao::delCourseWritesOnlyWhenThereAreRows()
{
    const QString file = m_env->databaseFile();
    DAO dao;
    // The tables have to exist first, so that start-up's own write is not counted below.
    dao.DefineDataStructure();
    // The usual case: nothing to delete, nothing written to disk.
    const quint32 before = DbFile::changeCounter(file);
    dao.del_Course();
    QCOMPARE(DbFile::changeCounter(file), before);
    QVERIFY(DbFile::exec(file, "INSERT INTO Course (CourseID, CourseName) VALUES (1, 'North'), (2, 'South')"));
    dao.del_Course();
    QCOMPARE(RawDb(file).count("Course"), 0);
}

void TestDao::writesInOneCommit_data()
{
    QTest::addColumn<QString>("refused"); // the table whose insert a trigger refuses; empty: none
    QTest::addColumn<QString>("user");     // AuthUser afterwards
    QTest::addColumn<QString>("password"); // the protected entry afterwards
    QTest::addColumn<QString>("club");     // the card afterwards
    QTest::newRow("every write goes in") << "" << "new@example.com" << "new pw" << "New Club";
    QTest::newRow("the card's write is undone alone") << "Handicap" << "new@example.com" << "new pw" << "Old Club";
    QTest::newRow("the login's write is undone alone, its password not stored")
        << "AuthUser" << "old@example.com" << "old pw" << "New Club";
}

void TestDao::writesInOneCommit()
{
    QFETCH(QString, refused);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, club);
    const QString file = m_env->databaseFile();
    DAO dao;
    dao.DefineDataStructure();
    dao.upd_AuthUser(1, "old@example.com", "old pw");
    dao.upd_Handicap(1, 7, "Old Club", "USGA Handicap Index", "9", "9", "", "", "", 142);
    // The trigger comes after the old login and card are stored, so it refuses only the new write.
    // That write must leave the old row in place, whatever it had already done to the row before
    // the insert failed.
    if (!refused.isEmpty())
        QVERIFY(DbFile::exec(file, "CREATE TRIGGER refuse BEFORE INSERT ON " + refused
                                       + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    const quint32 before = DbFile::changeCounter(file);
    QString passwordBeforeCommit;
    dao.inOneCommit([&] {
        dao.setUtilityType("IsTutorialOff", "1");
        dao.upd_AuthUser(1, "new@example.com", "new pw");
        dao.upd_Handicap(1, 8, "New Club", "USGA Handicap Index", "8", "8", "", "", "", 142);
        dao.upd_AuthToken(1, "tok");
        // Read as the last step inside the block, when the new login has been handed over but
        // nothing is committed yet. If the commit then failed, a password stored this early would
        // no longer fit the login in the file.
        passwordBeforeCommit = SecureStore::read(DAO::SavedPasswordKey).value_or("<none>");
    });

    // One write to disk; the password went to the keystore only after it.
    QCOMPARE(DbFile::changeCounter(file), before + 1);
    QCOMPARE(passwordBeforeCommit, QString("old pw"));
    RawDb raw(file);
    QCOMPARE(raw.rows("SELECT IndividualID, UserName FROM AuthUser"), (QList<QVariantList>{{1, user}}));
    QCOMPARE(raw.rows("SELECT ClubName FROM Handicap"), (QList<QVariantList>{{club}}));
    // Holds for all three rows: a refused write does not stop the ones after it, and the token is
    // written last.
    QCOMPARE(raw.rows("SELECT AuthToken FROM AuthToken"), (QList<QVariantList>{{"tok"}}));
    QCOMPARE(dao.getUtilityType("IsTutorialOff"), QString("1"));
    QCOMPARE(SecureStore::read(DAO::SavedPasswordKey).value_or("<none>"), password);
}

// Runs the tests with a QCoreApplication, which is enough since no window is opened. The moc file
// is included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDao)
#include "tst_dao.moc"
