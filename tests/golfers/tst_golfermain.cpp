// The golfer search against the scripted server: what it shows on opening,
// the two forms of the request (the leading-number rule), the group and the
// region each carries, and how every kind of answer ends.
#include "components/DAO.h"
#include "components/common/Records.h"
#include "views/Default.h"
#include "views/golfers/GolferMain.h"
#include "views/golfers/GolferResults.h"
#include "ScreenFixture.h"

#include <QtTest>

namespace {

const QString kSearchPath = QStringLiteral("/golfers/includes/fetch_user_search.asp");
const QString kPlaceholder = QStringLiteral("Search by Name or Handicap Number");
const QString kFrenchPlaceholder = QStringLiteral("Rechercher par nom ou numéro de handicap");
const QString kNoMatch = QStringLiteral("There are no matching results.");
const QByteArray kOneGolfer =
    R"({"Results":[{"IndividualID":2104001,"UserProfileName":"Daniel Fairbanks",)"
    R"("UserHandicapClubName":"Baker\u0027s Run Golf Club","UserHandicapDisplay":"12.6",)"
    R"("UserHandicapRevision":"10/15/2025"}]})";

// Goes through the focus changes a user would cause. focusIn() clears the placeholder, and
// focusOut() puts it back only if the box was left empty, so the typed text stays.
void type(Control *field, const QString &text)
{
    field->focusIn();
    field->setText(text);
    field->focusOut();
}

} // namespace

// Each test scripts the server's answer, opens the search from the home screen with openSearch()
// and sends requests with search() or, where the time before the answer matters, with
// SearchByName() directly. The outcome is read from the last request the server received, the
// names on the stack, the message on the screen and the alerts. Unless a test scripts something
// else, the answer is an empty list, so a search ends in the message and pushes nothing. Settings
// the screen reads while opening have to be made before openSearch().
class TestGolferMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening_data();
    void opening();
    void leadingNumber_data();
    void leadingNumber();
    void requestForm_data();
    void requestForm();
    void placeholderIsSearchedAsTyped();
    void searchTextSentExactly_data();
    void searchTextSentExactly();
    void group_data();
    void group();
    void region_data();
    void region();
    void answers_data();
    void answers();
    void resultsHandedOver();
    void newSearchHidesMessage();
    void onlyLatestSearchCounts();
    void faultThenSuccessPushesOnce();
    void coveredScreenNeverMovesStack();
    void backFromResultsShowsSearchAsLeft();

private:
    GolferMain *openSearch();
    // Presses Search and waits until the answer has been handled.
    void search(GolferMain *screen);
    TestServer::Request lastSearch();

    std::unique_ptr<ScreenFixture> fx;
};

void TestGolferMain::init()
{
    // Comparing with a QByteArray compares the text, not the addresses. fx stays null for this
    // test, so its body must not use it.
    if (QTest::currentTestFunction() == QByteArray("leadingNumber"))
        return; // the rule alone: no server, no app
    fx = std::make_unique<ScreenFixture>();
    // The default for all tests; scripting the same path again replaces it for later requests.
    fx->server().script(kSearchPath, TestServer::reply(R"({"Results":[]})"));
}

void TestGolferMain::cleanup()
{
    fx.reset();
}

// Takes the way a user would, by the lookup button on the home screen.
GolferMain *TestGolferMain::openSearch()
{
    fx->skipFirstDisplay();
    fx->app().start();
    fx->top<Default>()->click_HandicapLookup();
    return fx->top<GolferMain>();
}

// A failed check in here ends only this helper: the test is marked as failed, but the calling
// function goes on.
void TestGolferMain::search(GolferMain *screen)
{
    const qsizetype before = fx->server().requestsTo(kSearchPath).size();
    screen->SearchByName();
    // The total is read after SearchByName(), so a request that is already in by then isn't seen
    // as new and the wait runs out. The comparison with before accepts that case.
    QVERIFY(fx->server().waitForRequests(fx->server().requests().size() + 1)
            || fx->server().requestsTo(kSearchPath).size() > before);
    QTRY_VERIFY(fx->idle());
    QVERIFY(!screen->busySpin()->visible());
}

TestServer::Request TestGolferMain::lastSearch()
{
    const QList<TestServer::Request> sent = fx->server().requestsTo(kSearchPath);
    // With nothing sent, an empty request comes back, so the caller's comparison fails instead of
    // reading past the end of the list.
    return sent.isEmpty() ? TestServer::Request{} : sent.last();
}

void TestGolferMain::opening_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("wholeCountry");
    QTest::newRow("English") << "en" << kPlaceholder << "Search" << kNoMatch << "Region"
                             << "All of the United States";
    QTest::newRow("French") << "fr" << kFrenchPlaceholder << "Rechercher" << "Aucun résultat." << "Région"
                            << "Tous les États-Unis";
}

void TestGolferMain::opening()
{
    QFETCH(QString, language);
    QFETCH(QString, placeholder);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, region);
    QFETCH(QString, wholeCountry);
    fx->setSetting("DefaultLanguage", language);
    // The translations are stored in both runs, so the English one also shows that they stay
    // unused there.
    fx->setTranslation("Region", "Région");
    fx->setTranslation("All of the United States", "Tous les États-Unis");
    fx->setTranslation(kPlaceholder, kFrenchPlaceholder);
    fx->setTranslation("Search", "Rechercher");
    fx->setTranslation(kNoMatch, "Aucun résultat.");

    GolferMain *screen = openSearch();
    QVERIFY(screen);
    // No translation is stored for the title, so both languages expect the same text.
    QCOMPARE(screen->title(), QString("Handicap Lookup"));
    QVERIFY(screen->retained());
    QVERIFY(fx->app().NavigationHome()->visible());
    QVERIFY(screen->backButton()->visible());
    QCOMPARE(screen->SearchString()->text(), placeholder);
    QCOMPARE(screen->SearchString()->placeholder(), placeholder);
    QCOMPARE(screen->b_search()->text(), button);
    // The message already has its text while still hidden; a search only has to show it.
    QCOMPARE(screen->ermsg()->text(), message);
    QVERIFY(!screen->ermsg()->visible());
    QVERIFY(!screen->busySpin()->visible());
    QVERIFY(screen->USRegion()->visible());
    QVERIFY(!screen->CARegion()->visible());
    // The index counts from 0 in alphabetical order: Alabama is 0, Illinois 12 and Indiana 13. The
    // entry for the whole country comes after the states.
    QCOMPARE(screen->RegionUS()->currentIndex(), 13);
    QCOMPARE(screen->RegionUS()->currentText(), QString("Indiana"));
    QCOMPARE(screen->l_region()->text(), region);
    QCOMPARE(screen->RegionUS()->texts().last(), wholeCountry);
    // Opening the screen must not search by itself.
    QVERIFY(fx->server().requests().isEmpty());

    // The placeholder rule of the box.
    screen->SearchString()->focusIn();
    QCOMPARE(screen->SearchString()->text(), QString());
    screen->SearchString()->focusOut();
    QCOMPARE(screen->SearchString()->text(), placeholder);
}

// The rule these rows pin down: skip leading blanks, take one optional sign, read ASCII digits up
// to the first other character, and search by number if the value is over 100. "2104001 Smith"
// reads as 2104001 and goes by number; "Smith 2104001" has no digits in front and goes by
// keywords.
void TestGolferMain::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byNumber");
    QTest::newRow("101") << "101" << true;
    QTest::newRow("100") << "100" << false;
    QTest::newRow("99") << "99" << false;
    QTest::newRow("a number and a name") << "2104001 Smith" << true;
    QTest::newRow("a name and a number") << "Smith 2104001" << false;
    QTest::newRow("blanks before the number") << "  \t2104001" << true;
    QTest::newRow("plus sign") << "+101" << true;
    QTest::newRow("minus sign") << "-2104001" << false;
    // The sign must touch the digits; with a blank between them no number is read.
    QTest::newRow("sign apart from the digits") << "+ 2104001" << false;
    // The value counts, not the number of digits: this is 101, and the next row is 100.
    QTest::newRow("leading zeros, over 100") << "000101" << true;
    QTest::newRow("leading zeros, 100") << "000100" << false;
    QTest::newRow("zero") << "0" << false;
    // Reading stops at the point, which leaves 100, and that is not over 100.
    QTest::newRow("digits then a point") << "100.5" << false;
    // Wrapped into 32 bits this would become -434816481 and go by keywords, so an overflow must
    // still count as over 100.
    QTest::newRow("too long for an int") << "21040019999" << true;
    // Thirty digits don't fit 64 bits either, so a wider integer type alone would not do.
    QTest::newRow("too long for any integer") << "123456789012345678901234567890" << true;
    // Reading stops at the blank, which leaves 1.
    QTest::newRow("a blank inside the number") << "1 01" << false;
    // These are the Arabic-Indic digits for 101. A Unicode digit test such as QChar::isDigit()
    // would accept them; the rule takes only 0 to 9.
    QTest::newRow("digits of another script") << "\u0661\u0660\u0661" << false;
    QTest::newRow("letters") << "Fairbanks" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGolferMain::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, byNumber);
    QCOMPARE(GolferMain::searchesByNumber(text), byNumber);
}

// The raw query is compared, which fixes the order of the parameters and the encoding as well. A
// search by number sends the whole text as userID, not just the digits, and has neither group nor
// keywords; a blank goes out as %20.
void TestGolferMain::requestForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rawQuery");
    QTest::newRow("by number, the whole text")
        << "2104001 Smith" << "isMobile=1&userID=2104001%20Smith&region=IN";
    QTest::newRow("by number, too long for an int")
        << "21040019999" << "isMobile=1&userID=21040019999&region=IN";
    QTest::newRow("by keywords") << "100" << "isMobile=1&clubManagementGroupID=142&keywords=100&region=IN";
    QTest::newRow("empty box") << "" << "isMobile=1&clubManagementGroupID=142&keywords=&region=IN";
}

void TestGolferMain::requestForm()
{
    QFETCH(QString, text);
    QFETCH(QString, rawQuery);
    GolferMain *screen = openSearch();
    // The focus is left in the box on purpose: focusOut() would fill an empty box with the
    // placeholder again, and the empty row could not be tested.
    screen->SearchString()->focusIn();
    screen->SearchString()->setText(text); // the enter key, with the focus still in the box
    search(screen);

    const TestServer::Request sent = lastSearch();
    QCOMPARE(sent.path, kSearchPath);
    QCOMPARE(sent.rawQuery, rawQuery);
}

void TestGolferMain::placeholderIsSearchedAsTyped()
{
    fx->setSetting("DefaultLanguage", "fr");
    fx->setTranslation(kPlaceholder, kFrenchPlaceholder);
    GolferMain *screen = openSearch();
    // The box was never touched, so it still holds the placeholder, and that text goes out as the
    // keywords. It begins with a letter, which rules out the search by number.
    search(screen);
    QCOMPARE(lastSearch().value("keywords"), kFrenchPlaceholder);
    QVERIFY(screen->ermsg()->visible());
}

void TestGolferMain::searchTextSentExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("name with quotes, ampersand and plus")
        << "O'Neil & \"Sons\" + Co = 100% #1" << "keywords";
    // The emoji is several code points joined into one sign, all of which must survive the
    // encoding.
    QTest::newRow("accents and emoji") << "Émilie Tremblay-Lévesque 🏌️‍♀️" << "keywords";
    // The same demand on the other form of the request, where the text travels as userID.
    QTest::newRow("number and symbols") << "2104001 & O'Neil+" << "userID";
}

void TestGolferMain::searchTextSentExactly()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    GolferMain *screen = openSearch();
    type(screen->SearchString(), text);
    search(screen);
    const TestServer::Request sent = lastSearch();
    QCOMPARE(sent.value(key), text);
    // Unencoded, a plus can be read as a blank and a # would cut the query off as the start of a
    // fragment.
    QVERIFY2(!sent.rawQuery.contains('+') && !sent.rawQuery.contains('#'), qPrintable(sent.rawQuery));
}

// An association build always sends 142. Another build sends the group on the saved member's
// handicap card, here 311, or 0 if the member has no card; with nobody saved it falls back to 142.
void TestGolferMain::group_data()
{
    QTest::addColumn<QString>("association");
    QTest::addColumn<bool>("member");
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("group");
    QTest::newRow("association build, member with a card") << "1" << true << true << "142";
    QTest::newRow("association build, nobody saved") << "1" << false << false << "142";
    QTest::newRow("other build, member with a card") << "0" << true << true << "311";
    QTest::newRow("other build, member without a card") << "0" << true << false << "0";
    QTest::newRow("other build, nobody saved") << "0" << false << false << "142";
}

void TestGolferMain::group()
{
    QFETCH(QString, association);
    QFETCH(bool, member);
    QFETCH(bool, card);
    QFETCH(QString, group);
    if (member)
        fx->saveMember();
    // The last argument, 311, is the group the card belongs to and the one expected back in the
    // request.
    if (card)
        DAO().upd_Handicap(ScreenFixture::MemberID, 88, "Pine Valley GC", "USGA Handicap Index", "12.3",
                           "12.3", "3/1/2026", "", "CGA", 311);
    GolferMain *screen = openSearch();
    // Set after the screen has opened, so the rows only pass if the setting is read when the
    // search goes out, not when the screen is built.
    fx->setSetting("IsAssociationApp", association);

    type(screen->SearchString(), "Smith");
    search(screen);
    QCOMPARE(lastSearch().value("clubManagementGroupID"), group);

    // The search by number carries no group at all.
    type(screen->SearchString(), "2104001");
    search(screen);
    QVERIFY(!lastSearch().hasKey("clubManagementGroupID"));
}

// RegionIndex is a bare position whose meaning depends on the country's list: 13 is Indiana in one
// and the whole of Canada in the other. The whole country is the last entry of either list and is
// sent as ALL.
void TestGolferMain::region_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("regionIndex");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sent");
    QTest::newRow("US build") << "US" << "13" << "Indiana" << "IN";
    QTest::newRow("US build, the whole country") << "US" << "51" << "All of the United States" << "ALL";
    QTest::newRow("Canadian build") << "CA" << "13" << "All of Canada" << "ALL";
    QTest::newRow("Canadian build, Ontario") << "CA" << "8" << "Ontario" << "ON";
    // A position beyond the end falls back to the first entry, and so does one that can't be read
    // as a number.
    QTest::newRow("position past the list") << "CA" << "40" << "Alberta" << "AB";
    QTest::newRow("position that is no number") << "US" << "x" << "Alabama" << "AL";
}

void TestGolferMain::region()
{
    QFETCH(QString, country);
    QFETCH(QString, regionIndex);
    QFETCH(QString, shown);
    QFETCH(QString, sent);
    // Both settings come before openSearch(), as the screen picks its list and position while
    // opening.
    fx->setSetting("AppCountry", country);
    fx->setSetting("RegionIndex", regionIndex);
    GolferMain *screen = openSearch();
    const bool canada = country == "CA";
    QCOMPARE(screen->USRegion()->visible(), !canada);
    QCOMPARE(screen->CARegion()->visible(), canada);
    RegionList *regions = canada ? screen->RegionCA() : screen->RegionUS();
    QCOMPARE(regions->currentText(), shown);

    type(screen->SearchString(), "Smith");
    search(screen);
    QCOMPARE(lastSearch().value("region"), sent);

    // The member's own choice goes out next time, in either form.
    regions->setCurrentIndex(1);
    type(screen->SearchString(), "2104001");
    search(screen);
    QCOMPARE(lastSearch().value("region"), canada ? QString("BC") : QString("AK"));
}

// A search ends in one of three ways. At least one object in Results pushes the results screen, a
// JSON object without any shows the message, and an answer that fails or isn't a JSON object
// raises the alert. No row expects two of them at once.
void TestGolferMain::answers_data()
{
    QTest::addColumn<TestServer::Answer>("answer");
    QTest::addColumn<int>("rows"); // pushed with this many; 0: nothing pushed
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("alert");
    QTest::newRow("one golfer") << TestServer::reply(kOneGolfer) << 1 << false << false;
    QTest::newRow("empty list") << TestServer::reply(R"({"Results":[]})") << 0 << true << false;
    QTest::newRow("no Results") << TestServer::reply(R"({"ReturnNumber":1})") << 0 << true << false;
    QTest::newRow("Results a text") << TestServer::reply(R"({"Results":"none"})") << 0 << true << false;
    QTest::newRow("Results an object")
        << TestServer::reply(R"({"Results":{"IndividualID":1}})") << 0 << true << false;
    // Elements that are no objects are passed over, and with none left the list counts as empty.
    QTest::newRow("no element an object") << TestServer::reply(R"({"Results":[1,"x",null,[]]})") << 0 << true
                                          << false;
    // The 1 is dropped while both objects stay, even the one without members, which makes 2 rows.
    QTest::newRow("objects among others")
        << TestServer::reply(R"({"Results":[1,{"IndividualID":"7"},{}]})") << 2 << false << false;
    QTest::newRow("not JSON") << TestServer::reply("<html>Server Error</html>") << 0 << false << true;
    QTest::newRow("empty answer") << TestServer::reply("") << 0 << false << true;
    QTest::newRow("a JSON list") << TestServer::reply(R"([{"IndividualID":1}])") << 0 << false << true;
    // The body is a valid result; the status 500 alone must make it a failure.
    QTest::newRow("server error") << TestServer::reply(kOneGolfer, 500) << 0 << false << true;
    QTest::newRow("connection dropped") << TestServer::drop() << 0 << false << true;
}

void TestGolferMain::answers()
{
    QFETCH(TestServer::Answer, answer);
    QFETCH(int, rows);
    QFETCH(bool, message);
    QFETCH(bool, alert);
    fx->server().script(kSearchPath, answer);
    GolferMain *screen = openSearch();
    type(screen->SearchString(), "Fairbanks");
    search(screen);

    QVERIFY(!screen->busySpin()->visible());
    QCOMPARE(screen->ermsg()->visible(), message);
    QCOMPARE(fx->alerts(), alert ? QStringList({"No data connection."}) : QStringList());
    // Whatever the answer, the typed text stays in the box for another try.
    QCOMPARE(screen->SearchString()->text(), QString("Fairbanks"));
    if (rows == 0) {
        QCOMPARE(fx->stack()->names(), QStringList({"Default", "GolferMain"}));
        return;
    }
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "GolferMain", "GolferResults"}));
    QCOMPARE(fx->top<GolferResults>()->results().count(), rows);
}

void TestGolferMain::resultsHandedOver()
{
    // The three golfers mix the forms a member can take: ids as number and as text, a handicap as
    // text and as number, a full date, a cut-off one and one that is a plain number.
    fx->server().script(kSearchPath, TestServer::reply(R"({"Results":[
        {"IndividualID":2104001,"UserProfileName":"Daniel Fairbanks","UserHandicapDisplay":"+0.7",
         "UserHandicapClubName":"Baker\u0027s Run","UserHandicapRevision":"03/05/2013","UserCity":"Indianapolis"},
        {"IndividualID":"2104002","UserProfileName":"Émilie Tremblay","UserHandicapDisplay":"NH",
         "UserHandicapRevision":"1/1"},
        {"IndividualID":2104003,"UserHandicapDisplay":12.5,"UserHandicapRevision":20251015}
    ],"Extra":true})"));
    GolferMain *screen = openSearch();
    search(screen);

    GolferResults *results = fx->top<GolferResults>();
    QVERIFY(results);
    const QList<GolferSearchResult> record = GolferSearchResult::fromVariantList(results->record());
    QCOMPARE(record.size(), 3);
    // Every member arrives unchanged, the id as a number or a text as it came.
    const QVariantMap first = record.at(0).toVariant();
    // A whole JSON number becomes a 64-bit integer in the variant, so the check also shows that
    // the id was not turned into a double or a text on the way.
    QCOMPARE(first.value("IndividualID").typeId(), QMetaType::LongLong);
    QCOMPARE(first.value("IndividualID").toLongLong(), 2104001);
    QCOMPARE(first.value("UserCity"), QVariant("Indianapolis"));
    // Built from 03/05/2013, month first, with the day's leading zero kept and no blank after the
    // comma.
    QCOMPARE(first.value("FriendlyDate"), QVariant("Mar 05,2013"));
    QCOMPARE(record.at(1).IndividualID(), QVariant("2104002"));
    QCOMPARE(record.at(1).FriendlyDate(), QString("")); // too short to be a date

    // A record of maps, as toVariant() writes each result, reads back the same.
    const GolferSearchResult third = GolferSearchResult::fromVariant(record.at(2).toVariant());
    QCOMPARE(third.values.value("UserHandicapDisplay").toDouble(), 12.5);
    QCOMPARE(third.FriendlyDate(), QString("20251015")); // no month/day/year: given back as it came
}

void TestGolferMain::newSearchHidesMessage()
{
    GolferMain *screen = openSearch();
    search(screen);
    QVERIFY(screen->ermsg()->visible());

    fx->server().script(kSearchPath, TestServer::reply(R"({"Results":[]})", 200, 300));
    // Not by search(), which returns only when the answer has been handled; the state in between
    // is what is checked here. The answer is held back 300 ms.
    screen->SearchByName();
    QVERIFY(!screen->ermsg()->visible());
    QVERIFY(screen->busySpin()->visible());
    QTRY_VERIFY(!screen->busySpin()->visible());
    // The second empty answer has to bring the message back after the new search hid it.
    QVERIFY(screen->ermsg()->visible());
}

void TestGolferMain::onlyLatestSearchCounts()
{
    // Two golfers here against one in the later answer, with other ids, so the count and the id
    // tell which answer was shown.
    const QByteArray older =
        R"({"Results":[{"IndividualID":1,"UserProfileName":"Older"},{"IndividualID":2}]})";
    const QByteArray latest = R"({"Results":[{"IndividualID":3,"UserProfileName":"Latest"}]})";
    fx->server().script(kSearchPath, TestServer::reply(older, 200, 300));
    GolferMain *screen = openSearch();
    type(screen->SearchString(), "Old");
    screen->SearchByName();
    // The first request must have reached the server before the script changes, or it would be
    // given the second answer without the delay.
    QVERIFY(fx->server().waitForRequests(1));

    fx->server().script(kSearchPath, TestServer::reply(latest));
    type(screen->SearchString(), "Latest");
    screen->SearchByName();
    // Depth 3 means the results screen has been pushed on the home screen and the search.
    QTRY_COMPARE(fx->stack()->depth(), 3);
    // 400 ms outlast the 300 ms delay of the first answer, so a late second push would show in the
    // stack below.
    QTest::qWait(400); // the older answer would have come by now

    QCOMPARE(fx->stack()->names(), QStringList({"Default", "GolferMain", "GolferResults"}));
    GolferResults *results = fx->top<GolferResults>();
    QCOMPARE(results->results().count(), 1);
    QCOMPARE(results->results().at(0)->golfer.IndividualID().toInt(), 3);
    QVERIFY(!screen->busySpin()->visible());
}

void TestGolferMain::faultThenSuccessPushesOnce()
{
    fx->server().script(kSearchPath, TestServer::drop());
    GolferMain *screen = openSearch();
    search(screen);
    QCOMPARE(fx->alerts(), QStringList({"No data connection."}));
    // A lost connection is not the same as no match, so only the alert appears.
    QVERIFY(!screen->ermsg()->visible());

    fx->server().script(kSearchPath, TestServer::reply(kOneGolfer));
    search(screen);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "GolferMain", "GolferResults"}));
    // The alerts add up over the test; still one means the second search raised none.
    QCOMPARE(fx->alerts().size(), 1);
}

void TestGolferMain::coveredScreenNeverMovesStack()
{
    // The 200 ms delay leaves time to go home while the request is under way. The answer holds a
    // golfer, so it would push the results screen if the search were still on top.
    fx->server().script(kSearchPath, TestServer::reply(kOneGolfer, 200, 200));
    GolferMain *screen = openSearch();
    screen->SearchByName();
    QVERIFY(fx->server().waitForRequests(1));
    // Going home puts a new Default on the stack instead of popping, so the search stays alive
    // underneath and still gets its answer.
    fx->app().__NavigationHome_click();
    QTRY_VERIFY(fx->idle());
    // The busy sign must end even though the answer may not move the stack, or it would still be
    // showing on the way back.
    QTRY_VERIFY(!screen->busySpin()->visible());
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "GolferMain", "Default"}));

    fx->stack()->pop();
    QCOMPARE(fx->top<GolferMain>(), screen);
    QVERIFY(!screen->busySpin()->visible());
}

void TestGolferMain::backFromResultsShowsSearchAsLeft()
{
    fx->server().script(kSearchPath, TestServer::reply(kOneGolfer));
    GolferMain *screen = openSearch();
    // Illinois instead of the default Indiana, so a screen rebuilt on the way back would give
    // itself away.
    screen->RegionUS()->setCurrentIndex(12);
    type(screen->SearchString(), "Fairbanks");
    search(screen);
    QVERIFY(fx->top<GolferResults>());

    fx->top<GolferResults>()->goBack();
    QCOMPARE(fx->top<GolferMain>(), screen);
    QCOMPARE(screen->SearchString()->text(), QString("Fairbanks"));
    QCOMPARE(screen->RegionUS()->currentText(), QString("Illinois"));
    QVERIFY(!screen->ermsg()->visible());
    QVERIFY(!screen->busySpin()->visible());
    // Still the one request: coming back shows the screen as it was and doesn't search again.
    QCOMPARE(fx->server().requestsTo(kSearchPath).size(), 1);
}

QTEST_MAIN(TestGolferMain)
#include "tst_golfermain.moc"
