// The golfer results: the rows as the search handed them over, the list's
// height, and a tap that opens the chosen golfer's card with the id as sent.
#include "components/common/GolfFunctions.h"
#include "components/common/Records.h"
#include "views/Default.h"
#include "views/golfers/GolferDetails.h"
#include "views/golfers/GolferResults.h"
#include "ScreenFixture.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QtTest>

namespace {

const QString kDetailsPath = QStringLiteral("/golfers/includes/fetch_user_detail.asp");

// The search's hand-over for these answer rows.
QVariant handOver(const QByteArray &results)
{
    QList<GolferSearchResult> golfers;
    // The result of fromJson() is dereferenced at once, so the rows passed in must be objects it
    // accepts.
    for (const QJsonValue &v : QJsonDocument::fromJson(results).array())
        golfers.append(*GolferSearchResult::fromJson(v.toObject()));
    // The same form of record that the search test reads back with fromVariantList().
    return GolferSearchResult::toVariantList(golfers);
}

// The tests address these by position: 0 has its id as a number, 1 as a text, 2 has none. Row 2
// also lacks the club and the date and gives its handicap as a number.
const QByteArray kThree = R"([
    {"IndividualID":2104001,"UserProfileName":"Daniel Fairbanks","UserHandicapClubName":"Baker\u0027s Run",
     "UserHandicapDisplay":"+0.7","UserHandicapRevision":"10/15/2025"},
    {"IndividualID":"2104002","UserProfileName":"Émilie Tremblay","UserHandicapClubName":"La Pinède",
     "UserHandicapDisplay":"NH","UserHandicapRevision":""},
    {"UserProfileName":"No Id","UserHandicapDisplay":12.5}
])";

// Looks the role up by the name the view uses. For an unknown name key() gives 0, which is
// Qt::DisplayRole, so a misspelt name does not fail here by itself.
QString role(const QAbstractItemModel &model, int row, const QByteArray &name)
{
    return model.data(model.index(row, 0), model.roleNames().key(name)).toString();
}

} // namespace

class TestGolferResults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsAsHandedOver();
    void heightCapIsStageHeight();
    void tapOpensCardWithIdAsSent_data();
    void tapOpensCardWithIdAsSent();
    void oneGolferOpensNothingByItself();
    void tapOnNoRowOpensNothing();
    void backFromCardKeepsSelectionAndScroll();

private:
    GolferResults *open(const QVariant &record);

    std::unique_ptr<ScreenFixture> fx;
};

void TestGolferResults::init()
{
    fx = std::make_unique<ScreenFixture>();
    // Answers the request that an opened card makes. Tests where no card may open check that no
    // request was sent.
    fx->server().script(kDetailsPath, TestServer::reply(ScreenFixture::details()));
}

void TestGolferResults::cleanup()
{
    fx.reset();
}

// Pushes the results straight onto the start screen, without a search, so the stack names below
// have no "GolferMain".
GolferResults *TestGolferResults::open(const QVariant &record)
{
    fx->skipFirstDisplay();
    fx->app().start();
    fx->stack()->push("GolferResults", record);
    return fx->top<GolferResults>();
}

void TestGolferResults::rowsAsHandedOver()
{
    GolferResults *screen = open(handOver(kThree));
    QVERIFY(screen);
    QCOMPARE(screen->title(), QString("Search Results"));
    QVERIFY(screen->retained());
    QVERIFY(fx->app().NavigationHome()->visible());
    ResultList &list = *screen->resultListModel();
    // Watches the model for as long as this function runs and reports a broken model rule as a
    // test failure.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(list.count(), 3);
    QVERIFY(list.visible());
    // -1 stands for no selection: nothing is chosen until a row is tapped.
    QCOMPARE(list.selectedIndex(), -1);
    QCOMPARE(role(list, 0, "userProfileName"), QString("Daniel Fairbanks"));
    QCOMPARE(role(list, 0, "userHandicapClubName"), QString("Baker's Run"));
    QCOMPARE(role(list, 0, "userHandicapDisplay"), QString("+0.7"));
    QCOMPARE(role(list, 0, "friendlyDate"), QString("Oct 15,2025"));
    QCOMPARE(role(list, 1, "userHandicapDisplay"), QString("NH"));
    // An empty revision date gives an empty text, not a made-up date.
    QCOMPARE(role(list, 1, "friendlyDate"), QString());
    // Sent as the number 12.5, shown as the same text; the missing club in this row becomes an
    // empty text.
    QCOMPARE(role(list, 2, "userHandicapDisplay"), QString("12.5"));
    QCOMPARE(role(list, 2, "userHandicapClubName"), QString());
    QVERIFY(fx->server().requests().isEmpty());
}

void TestGolferResults::heightCapIsStageHeight()
{
    GolferResults *screen = open(handOver(kThree));
    // Checked on its own because the comparison below would also pass if both heights were 0.
    QVERIFY(screen->resultListModel()->heightCap() > 0);
    QCOMPARE(screen->resultListModel()->heightCap(), GolfFunctions::GetStageHeight(screen->s_container()));
}

void TestGolferResults::tapOpensCardWithIdAsSent_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<QString>("userID"); // sent with the card request; null: none sent
    // The card gets the id in the type it arrived in, while the request carries the same digits in
    // either case.
    QTest::newRow("id as a number") << 0 << QVariant(qlonglong(2104001)) << "2104001";
    QTest::newRow("id as a text") << 1 << QVariant("2104002") << "2104002";
    // QString() is null, which the test tells apart with isNull(); an empty literal would send it
    // down the other branch.
    QTest::newRow("no id") << 2 << QVariant() << QString();
}

void TestGolferResults::tapOpensCardWithIdAsSent()
{
    QFETCH(int, row);
    QFETCH(QVariant, record);
    QFETCH(QString, userID);
    GolferResults *screen = open(handOver(kThree));
    screen->resultListModel()->select(row);

    QCOMPARE(fx->stack()->names(), QStringList({"Default", "GolferResults", "GolferDetails"}));
    GolferDetails *details = fx->top<GolferDetails>();
    // The card's record is the bare id, not the whole golfer; without an id it is an invalid
    // QVariant.
    QCOMPARE(details->record(), record);
    if (userID.isNull()) {
        // Gives a wrongly sent request time to arrive; an immediate check could pass too early.
        QTest::qWait(50);
        QVERIFY(fx->server().requestsTo(kDetailsPath).isEmpty());
        return;
    }
    QVERIFY(fx->server().waitForRequests(1));
    QCOMPARE(fx->server().requestsTo(kDetailsPath).first().rawQuery, "isMobile=1&userID=" + userID);
}

void TestGolferResults::oneGolferOpensNothingByItself()
{
    GolferResults *screen = open(handOver(R"([{"IndividualID":7,"UserProfileName":"Only One"}])"));
    QCOMPARE(screen->resultListModel()->count(), 1);
    // A single result gets no shortcut to its card. The wait leaves time for one that would open
    // late.
    QTest::qWait(50);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "GolferResults"}));
    QVERIFY(fx->server().requests().isEmpty());
}

void TestGolferResults::tapOnNoRowOpensNothing()
{
    GolferResults *screen = open(handOver(kThree));
    screen->resultListModel()->select(-1);
    // One past the last row, as the rows are 0 to 2; the call before it tries the position in
    // front of the first. Neither may open a card or change the selection.
    screen->resultListModel()->select(3);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "GolferResults"}));
    QCOMPARE(screen->resultListModel()->selectedIndex(), -1);
}

void TestGolferResults::backFromCardKeepsSelectionAndScroll()
{
    GolferResults *screen = open(handOver(kThree));
    screen->resultListModel()->setContentY(37);
    screen->resultListModel()->select(1);
    QVERIFY(fx->top<GolferDetails>());
    QVERIFY(fx->server().waitForRequests(1));
    // Lets the card's answer be handled before going back, so no request is still under way when
    // the card is left.
    QTRY_VERIFY(fx->idle());

    fx->top<GolferDetails>()->goBack();
    ScreenFixture::flushDeletes();
    // The results screen is the same object, which is how the selection, scroll position and rows
    // can still be there.
    QCOMPARE(fx->top<GolferResults>(), screen);
    QCOMPARE(screen->resultListModel()->selectedIndex(), 1);
    QCOMPARE(screen->resultListModel()->contentY(), 37.0);
    QCOMPARE(screen->resultListModel()->count(), 3);

    // The same golfer again, afresh.
    screen->resultListModel()->select(1);
    // Row 1 was already selected, so a tap on the selected row must open the card too.
    QCOMPARE(fx->top<GolferDetails>()->record(), QVariant("2104002"));
    // Two requests in total: the second card fetches its details again instead of reusing the
    // first answer.
    QVERIFY(fx->server().waitForRequests(2));
}

QTEST_MAIN(TestGolferResults)
#include "tst_golferresults.moc"
