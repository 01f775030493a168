/*
 * Checks a list model that holds typed records, and the selection, scroll position and signals
 * that go with it. JSON text is parsed and passed through the record's own filter, set on the
 * list, then read back through the model interface as a view would read it. Each test builds its
 * own list, so no selection or scroll position carries over. The signal spies are attached after
 * the setup steps, so they count only what the step under test emits.
 */
#include "components/common/ResultList.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {

// A row as small as a list can hold: a name, and rows without one are left out.
struct NameRow {
    QString name;

    // Starting above Qt::UserRole keeps this role apart from Qt's built-in ones such as
    // Qt::DisplayRole.
    enum Role { NameRole = Qt::UserRole + 1 };

    // An empty optional is how a record turns an element down. A missing key and a value that is
    // not a string both read as an empty string, so {"Other":"x"} is dropped the same way as
    // {"Name":""}.
    static std::optional<NameRow> fromJson(const QJsonObject &json)
    {
        const QString name = json.value(QLatin1String("Name")).toString();
        if (name.isEmpty())
            return std::nullopt;
        return NameRow{name};
    }
    static QHash<int, QByteArray> roleNames() { return {{NameRole, "name"}}; }
    QVariant data(int role) const { return role == NameRole ? QVariant(name) : QVariant(); }
};

QList<NameRow> rowsOf(const char *json)
{
    // Text that does not parse gives an empty array here, so a mistyped literal shows up as
    // missing rows and not as a parse error.
    return rowsFromJson<NameRow>(QJsonDocument::fromJson(json).array());
}

QStringList namesIn(const RecordList<NameRow> &list)
{
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names << list.data(list.index(row), NameRow::NameRole).toString();
    return names;
}

} // namespace

class TestResultList : public QObject
{
    Q_OBJECT

private slots:
    void rowsFromAnAnswer_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("in order") << QByteArray(R"([{"Name":"Pine"},{"Name":"Oak"}])")
                                  << QStringList{"Pine", "Oak"};
        QTest::newRow("empty") << QByteArray("[]") << QStringList{};
        // Five of the six elements are not objects, so Elm alone is left and becomes row 0.
        QTest::newRow("elements not objects left out")
            << QByteArray(R"([1,"x",null,[],{"Name":"Elm"},true])") << QStringList{"Elm"};
        QTest::newRow("rows the record turns down left out")
            << QByteArray(R"([{"Name":""},{"Other":"x"},{"Name":"Ash"}])") << QStringList{"Ash"};
    }
    void rowsFromAnAnswer()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, names);
        RecordList<NameRow> list(QStringLiteral("ResultList"), nullptr);
        // The tester has to be attached before setRows() so that it watches the model change; an
        // inconsistent signal or index then fails the test.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.setRows(rowsOf(json.constData()));
        QCOMPARE(namesIn(list), names);
        QCOMPARE(list.count(), names.size());
        QCOMPARE(list.roleNames().value(NameRow::NameRole), QByteArray("name"));
    }

    void aTapSelectsAndTellsTheScreen()
    {
        RecordList<NameRow> list(QStringLiteral("ResultList"), nullptr);
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.setRows(rowsOf(R"([{"Name":"Pine"},{"Name":"Oak"}])"));
        QSignalSpy activated(&list, &ResultList::activated);
        QSignalSpy selectionChanged(&list, &ResultList::selectedIndexChanged);

        list.select(1);
        QCOMPARE(list.selectedIndex(), 1);
        QCOMPARE(list.selected()->name, QStringLiteral("Oak"));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toInt(), 1);

        // A second tap on the same row opens it again but changes nothing else.
        list.select(1);
        QCOMPARE(activated.size(), 2);
        // The first tap moved the selection from -1 to 1; the second found it at 1 already, so
        // there was no change to report.
        QCOMPARE(selectionChanged.size(), 1);
    }

    void aRowThatIsNotThereSelectsNothing_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("negative") << -1;
        // Two rows have the indexes 0 and 1, which makes 2 the first bad one.
        QTest::newRow("one past the end") << 2;
        QTest::newRow("far past the end") << 5000;
    }
    void aRowThatIsNotThereSelectsNothing()
    {
        QFETCH(int, row);
        RecordList<NameRow> list(QStringLiteral("ResultList"), nullptr);
        list.setRows(rowsOf(R"([{"Name":"Pine"},{"Name":"Oak"}])"));
        // Row 0 is selected first so that a bad row that is ignored can be told from one that
        // clears the selection to -1.
        list.select(0);
        QSignalSpy activated(&list, &ResultList::activated);
        list.select(row);
        QCOMPARE(activated.size(), 0);
        QCOMPARE(list.selectedIndex(), 0);
        QCOMPARE(list.at(row), nullptr);
    }

    // New rows start from the top with nothing selected; the shown state and
    // the height cap are the screen's and stay.
    void newRowsStartAtTheTop()
    {
        RecordList<NameRow> list(QStringLiteral("ResultList"), nullptr);
        list.setRows(rowsOf(R"([{"Name":"Pine"},{"Name":"Oak"}])"));
        list.setVisible(false);
        list.setHeightCap(300);
        list.select(1);
        list.setContentY(120);
        // Attached after the first fill, so the single signal expected below belongs to the change
        // from two rows to one.
        QSignalSpy countChanged(&list, &ResultList::countChanged);

        list.setRows(rowsOf(R"([{"Name":"Elm"}])"));
        QCOMPARE(countChanged.size(), 1);
        QCOMPARE(list.selectedIndex(), -1);
        QCOMPARE(list.selected(), nullptr);
        QCOMPARE(list.contentY(), 0.0);
        QCOMPARE(list.visible(), false);
        QCOMPARE(list.heightCap(), 300);

        list.clear();
        QCOMPARE(list.count(), 0);
    }

    // What a retained screen keeps while covered: the same object holds its
    // selection and scroll position until the rows change.
    void selectionAndScrollStayWithoutNewRows()
    {
        RecordList<NameRow> list(QStringLiteral("ResultList"), nullptr);
        list.setRows(rowsOf(R"([{"Name":"Pine"},{"Name":"Oak"},{"Name":"Elm"}])"));
        list.select(2);
        // The half shows that the position is not cut to a whole number, and 480.5 is exact in
        // binary, so it compares equal.
        list.setContentY(480.5);
        list.setVisible(true);
        QCOMPARE(list.selectedIndex(), 2);
        QCOMPARE(list.contentY(), 480.5);
        list.clearSelection();
        QCOMPARE(list.selectedIndex(), -1);
        QCOMPARE(list.contentY(), 480.5);
    }

    void dataOutsideTheRowsIsEmpty()
    {
        RecordList<NameRow> list(QStringLiteral("ResultList"), nullptr);
        list.setRows(rowsOf(R"([{"Name":"Pine"}])"));
        // NameRow answers NameRole alone, so another role on a valid row gives an invalid
        // QVariant.
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
        // A flat list must report no children under a valid index, or a view would take it for a
        // tree.
        QCOMPARE(list.rowCount(list.index(0)), 0);
    }
};

QTEST_GUILESS_MAIN(TestResultList)
#include "tst_resultlist.moc"
