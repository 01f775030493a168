#include "components/DAO.h"
#include "components/SettingKeys.h"
#include "components/common/Screen.h"
#include "components/common/ScreenNames.h"
#include "components/common/ScreenRegistry.h"
#include "DbFile.h"
#include "TestEnv.h"

#include <QtTest>

// The names screens are pushed by, and the one-pass label lookup.
class TestNames : public QObject
{
    Q_OBJECT

private slots:
    void everyScreenNameIsBuilt_data();
    void everyScreenNameIsBuilt();
    void everyRegisteredScreenHasAName();
    void labelsLookUp_data();
    void labelsLookUp();
    void labelsReadTheTableOncePerPass();
    void labelsOnABrokenFile();
};

void TestNames::everyScreenNameIsBuilt_data()
{
    QTest::addColumn<QString>("name");
    for (const ScreenName &name : ScreenNames::all)
        QTest::newRow(name.text().data()) << QString(name);
}

// A screen pushed by name anywhere is one of the constants: each must be in
// the app's registry with a view and a way to build it.
void TestNames::everyScreenNameIsBuilt()
{
    QFETCH(QString, name);
    const ScreenInfo *info = ScreenRegistry::app().find(name);
    QVERIFY2(info, qPrintable(name + " is not registered"));
    QVERIFY2(info->make, qPrintable(name + " has no factory"));
    QVERIFY2(info->view.isValid(), qPrintable(name + " has no view"));
}

void TestNames::everyRegisteredScreenHasAName()
{
    QStringList constants;
    for (const ScreenName &name : ScreenNames::all)
        constants << name;
    const QStringList registered = ScreenRegistry::app().names();
    for (const QString &name : registered)
        QVERIFY2(constants.contains(name), qPrintable(name + " has no constant to push it by"));
    QCOMPARE(QSet<QString>(registered.begin(), registered.end()).size(), registered.size());
}

void TestNames::labelsLookUp_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English text in French") << "fr" << "Back" << "Retour";
    QTest::newRow("French text in English") << "en" << "Retour" << "Back";
    QTest::newRow("no language is English") << "" << "Retour" << "Back";
    QTest::newRow("unknown text stays") << "fr" << "Golf & 'more'" << "Golf & 'more'";
    QTest::newRow("empty translation") << "fr" << "Empty" << "";
    QTest::newRow("shared French finds the first pair") << "en" << "Annuler" << "Cancel";
    QTest::newRow("a French text that is another's English") << "en" << "Point" << "Point";
    QTest::newRow("the empty text matches no pair") << "fr" << "" << "";
}

// One pass gives what a lookup of each text on its own gives.
void TestNames::labelsLookUp()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TestEnv env;
    DAO dao;
    dao.DefineDataStructure();
    dao.setUtilityType(SettingKeys::DefaultLanguage, language);
    dao.setLanguageString("Back", "Retour");
    dao.setLanguageString("Empty", "");
    dao.setLanguageString("Cancel", "Annuler");
    dao.setLanguageString("Undo", "Annuler");
    dao.setLanguageString("Point", "Pointe");
    dao.setLanguageString("Dot", "Point");

    const Labels tr(dao);
    QCOMPARE(tr.language(), language);
    QCOMPARE(tr(text), expected);
    QCOMPARE(dao.getLanguageString(text, language), expected);
}

// The language and the table are read when the pass starts; its lookups do not
// go back to the file.
void TestNames::labelsReadTheTableOncePerPass()
{
    TestEnv env;
    DAO dao;
    dao.DefineDataStructure();
    dao.setUtilityType(SettingKeys::DefaultLanguage, "fr");
    dao.setLanguageString("Back", "Retour");

    const Labels tr(dao);
    QVERIFY(DbFile::exec(env.databaseFile(), "DELETE FROM Language"));
    QVERIFY(DbFile::exec(env.databaseFile(), "UPDATE UtilityType SET Value = 'en' WHERE Name = 'DefaultLanguage'"));
    QCOMPARE(tr("Back"), QString("Retour"));
    QCOMPARE(Labels(dao)("Back"), QString("Back"));
}

// A file that cannot be read gives the empty text, as a single lookup does.
void TestNames::labelsOnABrokenFile()
{
    TestEnv env;
    QFile file(env.databaseFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a database, only some text that is long enough to be read");
    file.close();
    DAO dao;
    const Labels tr(dao);
    QCOMPARE(tr("Back"), QString());
    QCOMPARE(dao.getLanguageString("Back", "fr"), QString());
}

QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
