/*
 * Starts the application on a test database and then reads the file directly, so that tables and
 * rows are checked as they were stored. The first call of env.app() does the start-up work on the
 * database, while start() on the app shows the first screen. Data meant to come from an earlier
 * run must therefore be written through a DAO before env.app() is called, and data meant for the
 * running app after it.
 */
#include "components/DAO.h"
#include "DbFile.h"
#include "TestEnv.h"
#include "V4.h"

#include <QtTest>

namespace {

// Each column as "name type" (the engine reports declared types in capitals).
QStringList columns(const QString &file, const QString &table)
{
    QStringList out;
    for (const QVariantList &row : DbFile::rows(file, "PRAGMA table_info(" + table + ")"))
        out << row.value(1).toString() + " " + row.value(2).toString().toLower();
    return out;
}

} // namespace

// There is no init or cleanup: every test holds its TestEnv as a local, which is also destroyed
// when a failed check returns early.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesTablesAndConfiguration();
    void secondStartKeepsLoginAndResetsTheRest();
    void backLabel();
    void firstScreenIsHomeWithoutNavigationButtons();
};

void TestStartup::firstStartCreatesTablesAndConfiguration()
{
    TestEnv env;
    // Makes sure this really is a first start; with a file left over, the test would check a later
    // one.
    QVERIFY(!QFile::exists(env.databaseFile()));
    env.app();

    const QString db = env.databaseFile();
    // The rowid order is the order of creation. The query does not filter by type, so an added
    // index or view would fail here as well as an added table.
    QCOMPARE(DbFile::rows(db, "SELECT name FROM sqlite_master ORDER BY rowid"),
             (QList<QVariantList>{{"Individual"}, {"AuthUser"}, {"AuthToken"}, {"Handicap"},
                                  {"Course"}, {"UtilityType"}, {"Language"}}));
    QCOMPARE(columns(db, "Individual"),
             QStringList({"IndividualID int", "NetworkID int", "FirstName text", "LastName text",
                          "ProfileName text", "Gender text", "Culture text"}));
    QCOMPARE(columns(db, "AuthUser"), QStringList({"IndividualID int", "UserName text", "Password text"}));
    QCOMPARE(columns(db, "AuthToken"), QStringList({"IndividualID int", "AuthToken text", "CreatedOn text"}));
    QCOMPARE(columns(db, "Handicap"),
             QStringList({"IndividualID int", "ClubID int", "ClubName text", "HandicapType text",
                          "HandicapValue text", "HandicapDisplay text", "HandicapRevision text",
                          "HandicapTrend text", "Association text", "ClubManagementGroupID int"}));
    QCOMPARE(columns(db, "Course"),
             QStringList({"CourseID int", "CourseName text", "NumHoles int", "City text", "State text",
                          "Zip text", "Country text", "Phone text"}));
    QCOMPARE(columns(db, "UtilityType"), QStringList({"Name text", "Value text"}));
    QCOMPARE(columns(db, "Language"), QStringList({"en text", "fr text"}));

    // The order of the rows counts too. DefaultLanguage and DefaultScorePostType are absent: a
    // first start leaves the user's choices unset.
    const QList<QVariantList> expected = {
        {"IsFirstPageLoaded", "0"},
        {"IsIndividualLoaded", "0"},
        {"AppVersion", "0.6.4"},
        {"ClubManagementGroupID", "142"},
        {"WelcomeTitle", "Welcome to the Corvel Golf."},
        {"WelcomeText", "Use your existing Corvel account by entering your username and password."},
        {"LoginHelp", QString::fromUtf8("If you don\u2019t know your Username / Password, please contact "
                                        "your Club or the Corvel office at 555-010-4477")},
        {"RegionIndex", "13"},
        {"IsLanguageOn", "0"},
        {"AppCountry", "US"},
        {"IsAssociationApp", "1"},
        {"IsHandicapSearch", "1"},
    };
    QCOMPARE(DbFile::rows(db, "SELECT Name, Value FROM UtilityType ORDER BY rowid"), expected);
    for (const char *table : {"Individual", "AuthUser", "AuthToken", "Handicap", "Course", "Language"})
        QCOMPARE(DbFile::rows(db, QString("SELECT count(*) FROM ") + table).value(0).value(0).toInt(), 0);
}

void TestStartup::secondStartKeepsLoginAndResetsTheRest()
{
    TestEnv env;
    {
        // Plays the earlier run. The DAO is confined to this block, so it is gone before the app
        // starts on the same file.
        DAO dao;
        dao.DefineDataStructure();
        dao.upd_AuthUser(12, "member@example.com", "pw");
        dao.upd_AuthToken(12, "token");
        dao.upd_Individual(12, 5, "Pat", "Lee", "Pat Lee", "M", "en_US");
        dao.upd_Handicap(12, 1, "Club", "USGA Handicap Index", "9.1", "9.1", "1/1/2026", "", "", 142);
        dao.setLanguageString("Back", "Retour");
        // The first two values differ from the start-up ones, "0" and "US", so that a reset shows.
        // The other two are not part of the start-up configuration and have to survive.
        dao.setUtilityType("IsFirstPageLoaded", "1");
        dao.setUtilityType("AppCountry", "CA");
        dao.setUtilityType("DefaultLanguage", "fr");
        dao.setUtilityType("DefaultCourseID", "44");
    }
    env.app();

    const QString db = env.databaseFile();
    QCOMPARE(DbFile::rows(db, "SELECT IndividualID, UserName FROM AuthUser"),
             (QList<QVariantList>{{12, "member@example.com"}}));
    QCOMPARE(DbFile::rows(db, "SELECT IndividualID, FirstName FROM Individual"), (QList<QVariantList>{{12, "Pat"}}));
    // Unlike the login and the member's name, these tables are emptied by the start and have to be
    // filled again.
    for (const char *table : {"Handicap", "AuthToken", "Language"})
        QCOMPARE(DbFile::rows(db, QString("SELECT count(*) FROM ") + table).value(0).value(0).toInt(), 0);
    DAO dao;
    QCOMPARE(dao.getUtilityType("IsFirstPageLoaded"), QString("0"));
    QCOMPARE(dao.getUtilityType("AppCountry"), QString("US"));
    QCOMPARE(dao.getUtilityType("DefaultLanguage"), QString("fr"));
    QCOMPARE(dao.getUtilityType("DefaultCourseID"), QString("44"));
    // The 12 start-up settings plus DefaultLanguage and DefaultCourseID make 14. A reset that
    // added rows instead of replacing the old values would give more.
    QCOMPARE(DbFile::rows(db, "SELECT count(*) FROM UtilityType").value(0).value(0).toInt(), 14);
}

void TestStartup::backLabel()
{
    TestEnv env;
    QCOMPARE(env.app().NavigationBack()->text(), QString("Back:"));
    DAO dao;
    // Written after the app has started, because the start-up empties the Language table and would
    // take the pair with it.
    dao.setUtilityType("DefaultLanguage", "fr");
    dao.setLanguageString("Back", "Retour");
    env.app().labelNavigationBack();
    QCOMPARE(env.app().NavigationBack()->text(), QString("Retour:"));
}

void TestStartup::firstScreenIsHomeWithoutNavigationButtons()
{
    TestEnv env;
    V4 &app = env.app();
    app.start();
    QCOMPARE(app.stack()->names(), QStringList({"Default"}));
    // Qt treats null and empty strings as equal, so either passes.
    QCOMPARE(app.stack()->current()->title(), QString());
    QVERIFY(!app.NavigationHome()->visible());
    // With nothing below the home screen there is nowhere to go back to, so both the app's button
    // and the screen's own are hidden.
    QVERIFY(!app.NavigationBack()->visible());
    QVERIFY(!app.stack()->current()->backButton()->visible());
    QVERIFY(app.device()->orientationLocked());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
