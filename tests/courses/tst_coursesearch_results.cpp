// The course results screen: the list as the search handed it over, its
// height on the stage, and a tap that opens the course's details, kept with
// its selection and scroll position while the details are stacked on it.
#include "components/common/Records.h"
#include "views/golfcourses/CourseResults.h"
#include "ScreenFixture.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// Makes count rows by the same fromJson() path a server answer takes. Numbering starts at 1, so
// row 0 is course 3101 at facility 301 with status "1", and row 1 is course 3102 at facility 302
// with status "2"; the tests work out their expected ids from this.
QList<CourseRow> courses(int count)
{
    QList<CourseRow> rows;
    for (int i = 1; i <= count; ++i) {
        QJsonObject course{{"CourseID", 3100 + i},
                           {"CourseName", QString("Course %1").arg(i)},
                           {"FacilityID", 300 + i},
                           {"CourseStatusTypeID", i % 2 ? "1" : "2"},
                           {"City", "Carmel"}};
        // The second course has no state, which shows how place() reads without one.
        if (i != 2)
            course.insert("State", "IN");
        // Only the third course has a distance; the others stand for a search that gives none.
        if (i == 3)
            course.insert("Distance", "7.5");
        // Dereferenced without a check, which holds because each object built here names a course
        // and a facility.
        rows << *CourseRow::fromJson(course);
    }
    return rows;
}

} // namespace

// Tests the results screen without any search: open() pushes it with made-up rows in the form
// CourseMain would hand over, and the tests then work its ResultList directly. What a tap did is
// read from the names on the stack and from the record CourseDetails was pushed with. Each test
// has a fixture of its own, so selection, scroll position and device profile don't carry over.
class TestCourseResults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsInTheServersOrder();
    void heightCappedToTheStage_data();
    void heightCappedToTheStage();
    void tapOpensThatCourse_data();
    void tapOpensThatCourse();
    void keptWithItsSelectionWhileCovered();
    void tapOnNoRowDoesNothing();
    void recordOfRowsOrOfMaps();

private:
    CourseResults *open(const QList<CourseRow> &rows);

    std::unique_ptr<ScreenFixture> fx;
};

void TestCourseResults::init()
{
    fx = std::make_unique<ScreenFixture>();
    // The tests look only at the stack and the record handed to the details screen, so the detail
    // request needs no real answer.
    fx->server().script("/golf-course/includes/fetch_course_detail.asp", TestServer::hold());
}

void TestCourseResults::cleanup()
{
    fx.reset();
}

// Device settings have to be made before this call, as it starts the app and builds the screen.
CourseResults *TestCourseResults::open(const QList<CourseRow> &rows)
{
    fx->skipFirstDisplay();
    fx->app().start();
    fx->stack()->push("CourseResults", CourseRow::toVariant(rows));
    return fx->top<CourseResults>();
}

void TestCourseResults::rowsInTheServersOrder()
{
    CourseResults *screen = open(courses(3));
    QVERIFY(screen);
    QCOMPARE(screen->title(), QString("Search Results"));
    QVERIFY(screen->retained());
    ResultList *list = screen->CourseListModel();
    // Checks the model's consistency at once and again on its signals; in this mode a violation
    // counts as a failure of the running test.
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(list->visible());
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->selectedIndex(), -1);

    const QHash<int, QByteArray> roles = list->roleNames();
    // Looks the role number up by its name. toString() also turns an invalid value into an empty
    // text, so a missing row can't be told from an empty member this way.
    auto role = [&](int row, const QByteArray &name) {
        return list->data(list->index(row), roles.key(name)).toString();
    };
    QCOMPARE(role(0, "courseName"), QString("Course 1"));
    QCOMPARE(role(0, "place"), QString("Carmel, IN"));
    QCOMPARE(role(1, "place"), QString("Carmel")); // no state: no comma
    QCOMPARE(role(0, "distance"), QString());
    QCOMPARE(role(2, "distance"), QString("7.5"));
    QCOMPARE(role(2, "courseID"), QString("3103"));
    // Row 3 is one past the end. The raw QVariant is compared here, because it must be invalid and
    // not merely empty.
    QCOMPARE(list->data(list->index(3), roles.key("courseName")), QVariant());
}

// The caps match the height in units of 1/160 inch, cut to a whole number, less 60. A stage of 760
// at density 240 is 760 * 160 / 240 = 506, which leaves 446; 800 at 320 is 400, which leaves 340.
// A stage height of 0 means none is known and the screen's own height counts: 480 at 160 leaves
// 420.
void TestCourseResults::heightCappedToTheStage_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("stageHeight");
    QTest::addColumn<int>("cap");
    QTest::newRow("320x480 at 160") << QSize(320, 480) << 160 << 0 << 420;
    QTest::newRow("480x800 at 240, stage 760") << QSize(480, 800) << 240 << 760 << 446;
    QTest::newRow("stage 800 at 320") << QSize(640, 960) << 320 << 800 << 340;
}

void TestCourseResults::heightCappedToTheStage()
{
    QFETCH(QSize, screenSize);
    QFETCH(int, density);
    QFETCH(int, stageHeight);
    QFETCH(int, cap);
    // Profile and stage height are set before open(), so the screen is built with them in place.
    fx->env().device.setProfile({screenSize, density});
    fx->env().device.setStageHeight(stageHeight);
    CourseResults *screen = open(courses(60));
    QCOMPARE(screen->CourseListModel()->heightCap(), cap);
}

void TestCourseResults::tapOpensThatCourse_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::newRow("a list of one") << 1 << 0;
    QTest::newRow("the second of three") << 3 << 1;
}

void TestCourseResults::tapOpensThatCourse()
{
    QFETCH(int, count);
    QFETCH(int, row);
    CourseResults *screen = open(courses(count));
    screen->CourseListModel()->select(row);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseResults", "CourseDetails"}));
    const CourseDetailsRecord record = CourseDetailsRecord::fromVariant(fx->stack()->current()->record());
    // courses() counts from 1 and the list from 0, so row 1 is course 3102 at facility 302, and an
    // odd row has the status "2".
    QCOMPARE(record.CourseID, QString::number(3101 + row));
    QCOMPARE(record.FacilityID, QString::number(301 + row));
    QCOMPARE(record.StatusTypeID, row % 2 ? QString("2") : QString("1"));
}

void TestCourseResults::keptWithItsSelectionWhileCovered()
{
    CourseResults *screen = open(courses(30));
    ResultList *list = screen->CourseListModel();
    // Scrolled before the tap, so that the way to the details and back has a position to lose.
    list->setContentY(640);
    list->select(12);
    QCOMPARE(fx->stack()->depth(), 3);
    fx->stack()->pop();
    // Compares pointers: the very same screen must come back, not one rebuilt from its record.
    QCOMPARE(fx->top<CourseResults>(), screen);
    QCOMPARE(list->count(), 30);
    QCOMPARE(list->selectedIndex(), 12);
    QCOMPARE(list->contentY(), 640.0);
    QVERIFY(list->visible());

    // The same row again opens a new details screen.
    list->select(12);
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseResults", "CourseDetails"}));
    // Row 12 is the thirteenth course, hence 3113.
    QCOMPARE(CourseDetailsRecord::fromVariant(fx->stack()->current()->record()).CourseID, QString("3113"));
}

void TestCourseResults::tapOnNoRowDoesNothing()
{
    CourseResults *screen = open(courses(2));
    // With two rows the valid indexes are 0 and 1, so this is the first one past the end.
    // ShowDetails() is then called directly to cover the case of no selection.
    screen->CourseListModel()->select(2);
    screen->CourseListModel()->select(-1);
    screen->ShowDetails();
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseResults"}));
    QCOMPARE(screen->CourseListModel()->selectedIndex(), -1);
}

// The search hands the rows over as they are; a record of maps of their
// members (as a test or a rebuilt screen writes one) reads as the same rows,
// one that names no course or facility left out.
void TestCourseResults::recordOfRowsOrOfMaps()
{
    const QList<CourseRow> rows = courses(3);
    QVariantList maps;
    for (const CourseRow &row : rows)
        maps << QVariantMap{{"CourseID", row.CourseID()},     {"CourseName", row.CourseName()},
                            {"FacilityID", row.FacilityID()}, {"CourseStatusTypeID", row.CourseStatusTypeID()},
                            {"City", row.City()},           {"State", row.State()},
                            {"Distance", row.Distance()}};
    // The fourth map has a name but no ids; the result must still equal the three rows.
    maps << QVariantMap{{"CourseName", "No ids"}};
    // Flattens each row to one text such as "3103|Course 3|303|1|Carmel|IN|7.5", so two lists
    // compare member by member and a mismatch is readable in the test output.
    auto members = [](const QList<CourseRow> &list) {
        QStringList out;
        for (const CourseRow &row : list)
            out << QStringList{row.CourseID(), row.CourseName(), row.FacilityID(), row.CourseStatusTypeID(),
                               row.City(),   row.State(),      row.Distance()}
                       .join('|');
        return out;
    };
    QCOMPARE(members(CourseRow::fromVariant(CourseRow::toVariant(rows))), members(rows));
    QCOMPARE(members(CourseRow::fromVariant(maps)), members(rows));
    // A record that is no list at all reads as no rows.
    QVERIFY(CourseRow::fromVariant(QVariant("not a list")).isEmpty());
}

QTEST_MAIN(TestCourseResults)
#include "tst_coursesearch_results.moc"
