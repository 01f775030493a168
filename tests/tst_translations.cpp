// The translation refresh from the server and the lookups it feeds.
#include "components/DAO.h"
#include "DbFile.h"
#include "TestEnv.h"
#include "TestServer.h"

#include <QtTest>

// Lets an Answer travel in a QVariant, which addColumn and QFETCH need. It has to stand outside
// any namespace. Pairs needs no such line, as Qt handles a QList of a known type by itself.
Q_DECLARE_METATYPE(TestServer::Answer)

namespace {

const QString kPath = "/golfers/includes/fetch_resourcestrings.asp";

using Pairs = QList<QStringList>;

} // namespace

// The tests follow one path: script an answer, call fetchResourceStrings, let the event loop run
// until the callback comes, then compare the Language table or a lookup. The callback is the
// signal that the pairs are stored, so nothing is read before it.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refresh_data();
    void refresh();
    void lookupsAfterRefresh_data();
    void lookupsAfterRefresh();
    void refreshDroppedWithItsScreen();
    void refreshIsOneCommit();
    void pairThatCannotBeStoredIsSkipped();

private:
    // Carries a bare pointer to m_nam, which therefore has to outlive any request made with it.
    ServerAccess access() { return ServerAccess{m_nam.get(), m_server->base(), "4217"}; }
    Pairs storedPairs();

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<TestServer> m_server;
    // Records what is sent, so a test can show that no request was made at all.
    std::unique_ptr<RecordingNetworkAccessManager> m_nam;
    // A plain QObject in the role of the asking screen. Destroying it drops the refresh, callback
    // and storing included.
    std::unique_ptr<QObject> m_screen;
};

void TestTranslations::init()
{
    m_env = std::make_unique<TestEnv>();
    DAO dao;
    // The tables have to exist before the first pair can be stored.
    dao.DefineDataStructure();
    dao.setLanguageString("Keep", "Garder"); // stored earlier in the run
    m_server = std::make_unique<TestServer>();
    // A failed check in init keeps the test itself from running, so a server that is not listening
    // is reported here and not as a timeout later.
    QVERIFY(m_server->isListening());
    m_nam = std::make_unique<RecordingNetworkAccessManager>();
    m_screen = std::make_unique<QObject>();
}

void TestTranslations::cleanup()
{
    // Released in reverse order of creation: first the receiver of a late answer, then the manager
    // with its replies, then the server, and last the environment with the database.
    m_screen.reset();
    m_nam.reset();
    m_server.reset();
    m_env.reset();
}

Pairs TestTranslations::storedPairs()
{
    Pairs out;
    // Sorted by rowid, so the comparison also shows that a pair stored again keeps its place in
    // the table.
    for (const QVariantList &row : DbFile::rows(m_env->databaseFile(), "SELECT en, fr FROM Language ORDER BY rowid"))
        out << QStringList{row.value(0).toString(), row.value(1).toString()};
    return out;
}

void TestTranslations::refresh_data()
{
    QTest::addColumn<QString>("languageOn"); // the IsLanguageOn setting; null: not set
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<Pairs>("pairs"); // the Language table afterwards

    const Pairs before = {{"Keep", "Garder"}};
    // "Back" comes twice, first as "Retour" and last as "Précédent", with "Home" between them. The
    // later text must win, yet "Back" stays ahead of "Home".
    const auto good = TestServer::reply("{\"Results\":["
                                        "{\"English\":\"Back\",\"French\":\"Retour\"},"
                                        "{\"English\":\"Home\",\"French\":\"Accueil\"},"
                                        "{\"English\":\"Back\",\"French\":\"Pr\u00e9c\u00e9dent\"}]}");

    // The rows that must not ask still script a good answer, so a request made by mistake would
    // also show up as stored pairs.
    QTest::newRow("off in this build") << "0" << good << false << before;
    QTest::newRow("setting missing") << QString() << good << false << before;
    QTest::newRow("anything but 1 is off") << "true" << good << false << before;
    QTest::newRow("on, pairs: the last duplicate wins")
        << "1" << good << true << Pairs{{"Keep", "Garder"}, {"Back", "Pr\u00e9c\u00e9dent"}, {"Home", "Accueil"}};
    // Two of the eight elements are kept. The English text must be a string that is not empty,
    // which drops "Orphelin", "Vide" and "Objet". The French text must be present, which drops
    // "Lonely", but may be empty, which keeps "Score".
    QTest::newRow("on, elements without a pair are skipped")
        << "1"
        << TestServer::reply("{\"Results\":[{\"English\":\"Back\",\"French\":\"Retour\"},{\"French\":\"Orphelin\"},"
                             "7,null,{\"English\":\"Lonely\"},{\"English\":\"\",\"French\":\"Vide\"},"
                             "{\"English\":{\"x\":1},\"French\":\"Objet\"},{\"English\":\"Score\",\"French\":\"\"}]}")
        << true << Pairs{{"Keep", "Garder"}, {"Back", "Retour"}, {"Score", ""}};
    // A lone surrogate escape cannot be kept in the database as it came: it
    // is stored as U+FFFD, and the character after it is kept.
    QTest::newRow("on, a lone surrogate escape")
        << "1" << TestServer::reply("{\"Results\":[{\"English\":\"a\\ud800\",\"French\":\"x\\udc00y\"}]}")
        << true << Pairs{{"Keep", "Garder"}, {"a\ufffd", "x\ufffdy"}};
    // From here on the refresh fails or brings nothing usable. The stored pairs must stay as they
    // were, and the callback must still come once.
    QTest::newRow("on, server error") << "1" << TestServer::reply(QByteArray(), 500) << true << before;
    QTest::newRow("on, dropped connection") << "1" << TestServer::drop() << true << before;
    QTest::newRow("on, not JSON") << "1" << TestServer::reply("<html>maintenance</html>") << true << before;
    QTest::newRow("on, JSON but not an object")
        << "1" << TestServer::reply("[{\"English\":\"Back\",\"French\":\"Retour\"}]") << true << before;
    QTest::newRow("on, no Results") << "1" << TestServer::reply("{\"Pairs\":[]}") << true << before;
    // The object holds a valid pair, but only a list is read, so it must not be stored.
    QTest::newRow("on, Results not a list")
        << "1" << TestServer::reply("{\"Results\":{\"English\":\"Back\",\"French\":\"Retour\"}}") << true
        << before;
}

void TestTranslations::refresh()
{
    QFETCH(QString, languageOn);
    QFETCH(TestServer::Answer, answer);
    QFETCH(bool, asks);
    QFETCH(Pairs, pairs);

    DAO dao;
    if (!languageOn.isNull())
        dao.setUtilityType("IsLanguageOn", languageOn);
    m_server->script(kPath, answer);

    int callbacks = 0;
    dao.fetchResourceStrings(access(), m_screen.get(), [&] { ++callbacks; });
    if (asks) {
        // With a request under way the callback must not run inside the call itself; QTRY_COMPARE
        // then runs the event loop until it has come.
        QCOMPARE(callbacks, 0);
        QTRY_COMPARE(callbacks, 1);
    } else {
        QCOMPARE(callbacks, 1); // at once
    }
    // Counted before the second fetch below, which sends a request of its own.
    QCOMPARE(m_nam->sent().size(), asks ? 1 : 0);

    // One more round trip: a second callback would have come by now.
    QObject probe;
    bool done = false;
    // Switched on for all rows, since otherwise the second fetch would return at once in the "off"
    // rows and prove nothing. Its answer "{}" has no Results, so the table still shows what the
    // first fetch left.
    dao.setUtilityType("IsLanguageOn", "1");
    m_server->script(kPath, TestServer::reply("{}"));
    dao.fetchResourceStrings(access(), &probe, [&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(callbacks, 1);
    QCOMPARE(storedPairs(), pairs);
}

void TestTranslations::lookupsAfterRefresh_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English text in English") << "Back" << "en" << "Back";
    QTest::newRow("English text in French") << "Back" << "fr" << "Retour";
    // The lookup works in both directions: a French text is found too and gives its English
    // partner.
    QTest::newRow("French text in English") << "Retour" << "en" << "Back";
    QTest::newRow("French text in French") << "Retour" << "fr" << "Retour";
    QTest::newRow("nothing chosen means English") << "Back" << "" << "Back";
    QTest::newRow("any other language means French") << "Back" << "de" << "Retour";
    // A text without a pair comes back unchanged in either language.
    QTest::newRow("unknown text in English") << "No data connection." << "en" << "No data connection.";
    QTest::newRow("unknown text in French") << "No data connection." << "fr" << "No data connection.";
    // An apostrophe and double quotes must survive both the JSON and the database.
    QTest::newRow("text with quotes") << "Don't \"stop\"" << "fr" << "N'arr\u00eatez \"pas\"";
}

void TestTranslations::lookupsAfterRefresh()
{
    QFETCH(QString, key);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    DAO dao;
    dao.setUtilityType("IsLanguageOn", "1");
    m_server->script(kPath, TestServer::reply("{\"Results\":[{\"English\":\"Back\",\"French\":\"Retour\"},"
                                              "{\"English\":\"Don't \\\"stop\\\"\","
                                              "\"French\":\"N'arr\u00eatez \\\"pas\\\"\"}]}"));
    bool done = false;
    dao.fetchResourceStrings(access(), m_screen.get(), [&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(dao.getLanguageString(key, language), expected);
}

void TestTranslations::refreshDroppedWithItsScreen()
{
    DAO dao;
    dao.setUtilityType("IsLanguageOn", "1");
    m_server->script(kPath, TestServer::reply("{\"Results\":[{\"English\":\"Back\",\"French\":\"Retour\"}]}",
                                              200, 150));
    int callbacks = 0;
    dao.fetchResourceStrings(access(), m_screen.get(), [&] { ++callbacks; });
    // The request has to be at the server before the screen goes, so that the refresh is dropped
    // while its answer is under way and not before it was sent.
    QVERIFY(m_server->waitForRequests(1));
    m_screen.reset();
    m_server->script(kPath, TestServer::reply("{\"Results\":[{\"English\":\"Home\",\"French\":\"Accueil\"}]}",
                                              200, 150));

    // A later refresh with the same delay: once it is back, the first answer
    // would have been handled too.
    QObject other;
    bool done = false;
    dao.fetchResourceStrings(access(), &other, [&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(callbacks, 0);
    // Only the later refresh stored its pair.
    QCOMPARE(storedPairs(), (Pairs{{"Keep", "Garder"}, {"Home", "Accueil"}}));
}

// A real table has hundreds of pairs: they reach the disk in one commit,
// with the later duplicate of a text winning as before.
void TestTranslations::refreshIsOneCommit()
{
    DAO dao;
    dao.setUtilityType("IsLanguageOn", "1");
    QStringList elements;
    Pairs expected = {{"Keep", "Garder"}};
    for (int i = 0; i < 300; ++i) {
        elements << QString("{\"English\":\"Text %1\",\"French\":\"Texte %1\"}").arg(i);
        expected << QStringList{QString("Text %1").arg(i), QString("Texte %1").arg(i)};
    }
    // "Keep" is already stored, so this element changes the first row instead of adding one: 301
    // elements leave 301 rows, 300 of them new.
    elements << "{\"English\":\"Keep\",\"French\":\"Conserver\"}";
    expected[0][1] = "Conserver";
    m_server->script(kPath, TestServer::reply(("{\"Results\":[" + elements.join(',') + "]}").toUtf8()));

    // SQLite raises this counter in the file header when a transaction changes the file. It is
    // read after setUtilityType, which writes too and would otherwise be counted.
    const quint32 before = DbFile::changeCounter(m_env->databaseFile());
    bool done = false;
    dao.fetchResourceStrings(access(), m_screen.get(), [&] { done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(DbFile::changeCounter(m_env->databaseFile()), before + 1);
    QCOMPARE(storedPairs(), expected);
}

// A pair the file refuses is left out alone, as it would be stored on its own.
void TestTranslations::pairThatCannotBeStoredIsSkipped()
{
    // ABORT undoes just the refused statement and leaves an open transaction usable, so the other
    // pairs can still be committed. "Home" stands between two good pairs: "Keep" after it shows
    // that the refresh goes on.
    QVERIFY(DbFile::exec(m_env->databaseFile(),
                         "CREATE TRIGGER refuse BEFORE INSERT ON Language WHEN NEW.en = 'Home' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    DAO dao;
    dao.setUtilityType("IsLanguageOn", "1");
    m_server->script(kPath, TestServer::reply("{\"Results\":[{\"English\":\"Back\",\"French\":\"Retour\"},"
                                              "{\"English\":\"Home\",\"French\":\"Accueil\"},"
                                              "{\"English\":\"Keep\",\"French\":\"Conserver\"}]}"));
    bool done = false;
    dao.fetchResourceStrings(access(), m_screen.get(), [&] { done = true; });
    QTRY_VERIFY(done);
    // "Keep" is updated in its old first place, "Back" is added behind it, and "Home" is missing.
    QCOMPARE(storedPairs(), (Pairs{{"Keep", "Conserver"}, {"Back", "Retour"}}));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
