/*
 * Checks an array of control groups declared by one macro on a screen object. Groups are reached
 * by a number that starts at 1, controls within a group by name, and the view gets the same groups
 * as a list property. Each test builds its own grid, so a text or visibility set in one does not
 * reach another.
 */
#include "components/common/RepeatedControls.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A grid as a screen declares it: eighteen holes of four controls.
class HoleGrid : public QObject
{
    Q_OBJECT
    SCREEN_CONTROL_ARRAY(Hole, 18, "Up", "Down", "Score", "Par")
};

} // namespace

class TestRepeatedControls : public QObject
{
    Q_OBJECT

private slots:
    void aControlIsFoundByGroupAndName_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("groupName");
        QTest::newRow("first hole") << 1 << "Up" << "Hole_1";
        QTest::newRow("hole 7's score") << 7 << "Score" << "Hole_7";
        QTest::newRow("last hole's par") << 18 << "Par" << "Hole_18";
    }
    void aControlIsFoundByGroupAndName()
    {
        QFETCH(int, number);
        QFETCH(QString, control);
        QFETCH(QString, groupName);
        HoleGrid grid;
        ControlGroup *group = grid.Hole(number);
        QVERIFY(group);
        QCOMPARE(group->objectName(), groupName);
        QCOMPARE(group->number(), number);
        Control *c = group->control(control);
        QVERIFY(c);
        QCOMPARE(c->objectName(), control);
        // Every hole has controls of its own.
        QVERIFY(c != grid.Hole(number == 1 ? 2 : 1)->control(control));
        // The same group is what a test finds by name from the screen.
        QCOMPARE(grid.findChild<ControlGroup *>(groupName), group);
    }

    // Valid numbers run from 1 to 18; on either side the accessor gives a null pointer, which a
    // caller must check before using the group.
    void groupsOutsideTheArrayAreNotThere_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
        QTest::newRow("one past the last") << 19;
    }
    void groupsOutsideTheArrayAreNotThere()
    {
        QFETCH(int, number);
        HoleGrid grid;
        QCOMPARE(grid.Hole(number), nullptr);
    }

    void aNameTheGroupDoesNotHaveIsNoControl()
    {
        HoleGrid grid;
        // The expected warning has to be announced before the call that logs it, and the test
        // fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "Hole_3 has no control Putts");
        QCOMPARE(grid.Hole(3)->control(QStringLiteral("Putts")), nullptr);
    }

    // The view repeats over the list in order, and reads each group's state.
    void theViewSeesTheGroupsInOrder()
    {
        HoleGrid grid;
        // List positions start at 0 and group numbers at 1, so position 9 holds Hole_10.
        const QList<QObject *> groups = grid.property("Hole").value<QList<QObject *>>();
        QCOMPARE(groups.size(), 18);
        for (int i = 0; i < groups.size(); ++i)
            QCOMPARE(qobject_cast<ControlGroup *>(groups.at(i))->number(), i + 1);

        ControlGroup *back = grid.Hole(10);
        // A group starts visible, so the first call changes it and the second does not: two calls,
        // one signal.
        QSignalSpy visibleChanged(back, &ControlGroup::visibleChanged);
        back->setVisible(false);
        back->setVisible(false);
        QCOMPARE(visibleChanged.size(), 1);
        QVERIFY(!back->visible());
        QVERIFY(grid.Hole(9)->visible());
    }

    void aControlsTextIsItsOwn()
    {
        HoleGrid grid;
        // The text is set through control() and read through the index operator, which must reach
        // the same control. Hole 8's Score stays empty.
        grid.Hole(7)->control(QStringLiteral("Score"))->setText(QStringLiteral("5"));
        QCOMPARE((*grid.Hole(7))[QStringLiteral("Score")]->text(), QStringLiteral("5"));
        QCOMPARE(grid.Hole(8)->control(QStringLiteral("Score"))->text(), QString());
    }
};

QTEST_GUILESS_MAIN(TestRepeatedControls)
#include "tst_repeatedcontrols.moc"
