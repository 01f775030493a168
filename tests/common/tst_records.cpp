/*
 * Checks the records that screens hand to each other as variant maps, and the score record read
 * from a JSON answer. Most tests fill a record, turn it into a map with toVariant() and read it
 * back with fromVariant(), comparing fields and looking at what happens to those left unset. The
 * score tests go from JSON to a summary, and from a summary to the details record. The tests share
 * no state, so they can run in any order.
 */
#include "components/common/Records.h"

#include <QJsonDocument>
#include <QTest>

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    // A screen rebuilt when uncovered reads back exactly the record it was
    // pushed with; fields not chosen yet stay out of it.
    void postScoreContextTravelsWhole()
    {
        PostScoreContext chosen;
        chosen.CourseID = QStringLiteral("2104001");
        // The ampersand and the quotes would come back changed if the text were escaped on the
        // way.
        chosen.CourseName = QStringLiteral("Pine & Oak \"Old\" Course");
        chosen.PostTypeID = QStringLiteral("2");
        chosen.PostTypeName = QStringLiteral("Quick Post");
        const QVariantMap map = chosen.toVariant();
        // A QVariantMap keeps its keys sorted, so the expected list is alphabetical, whatever
        // order the fields were set in. TeeID was not set and has no key.
        QCOMPARE(map.keys(), (QStringList{"CourseID", "CourseName", "PostTypeID", "PostTypeName"}));

        const PostScoreContext back = PostScoreContext::fromVariant(map);
        QCOMPARE(back.CourseID, chosen.CourseID);
        QCOMPARE(back.CourseName, chosen.CourseName);
        QCOMPARE(back.PostTypeName, chosen.PostTypeName);
        QCOMPARE(back.TeeID, QString());
        // An invalid variant, as when no record was passed, reads as an empty record.
        QCOMPARE(PostScoreContext::fromVariant(QVariant()).CourseID, QString());
    }

    void scoreHistoryContextKeepsOnlyWhatIsSet()
    {
        ScoreHistoryContext context;
        context.IndividualID = 5001;
        context.IsGeneral = 1;
        const QVariantMap map = context.toVariant();
        QCOMPARE(map.keys(), (QStringList{"IndividualID", "IsGeneral"}));
        const ScoreHistoryContext back = ScoreHistoryContext::fromVariant(map);
        QCOMPARE(back.IndividualID.toInt(), 5001);
        QCOMPARE(back.IsGeneral.toInt(), 1);
        // The fields are variants, so one that was not set comes back invalid and can be told from
        // a 0 that was set.
        QVERIFY(!back.IsRevision.isValid());
    }

    // The result is optional because an empty handicap and no handicap are different cases: the
    // first has a value that is "", the second has no value.
    void calculatorOpenedWithOrWithoutAHandicap_data()
    {
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<bool>("hasHandicap");
        QTest::addColumn<QString>("handicap");
        QTest::newRow("index") << QVariant(CalculatorRecord{"12.4"}.toVariant()) << true << "12.4";
        QTest::newRow("plus index") << QVariant(CalculatorRecord{"+0.7"}.toVariant()) << true << "+0.7";
        QTest::newRow("empty text is a handicap given")
            << QVariant(CalculatorRecord{""}.toVariant()) << true << "";
        QTest::newRow("no record") << QVariant() << false << "";
        // A map without the handicap's key counts the same as no map.
        QTest::newRow("a record without one") << QVariant(QVariantMap{{"Other", "x"}}) << false << "";
    }
    void calculatorOpenedWithOrWithoutAHandicap()
    {
        QFETCH(QVariant, record);
        QFETCH(bool, hasHandicap);
        QFETCH(QString, handicap);
        const std::optional<CalculatorRecord> read = CalculatorRecord::fromVariant(record);
        QCOMPARE(read.has_value(), hasHandicap);
        // An empty optional must not be dereferenced; for those rows the handicap column is not
        // used.
        if (read)
            QCOMPARE(read->Handicap, handicap);
    }

    void courseDetailsRecordRoundTrip()
    {
        // The three values differ, so two fields swapped on the way would show.
        const CourseDetailsRecord record{"17", "2104001", "1"};
        const CourseDetailsRecord back = CourseDetailsRecord::fromVariant(record.toVariant());
        QCOMPARE(back.CourseID, record.CourseID);
        QCOMPARE(back.FacilityID, record.FacilityID);
        QCOMPARE(back.StatusTypeID, record.StatusTypeID);
    }

    // One score of an answer: numbers as their digits, never an exponent;
    // members that are missing or of another kind read as the empty text.
    void scoreSummaryReadsEveryMemberAsText()
    {
        // The members mix whole numbers, a fraction, numbers given as text, a null, an object and
        // an array. ScorePreviousID is left out altogether.
        const QJsonObject json = QJsonDocument::fromJson(R"({
            "ScoreID": 2104001, "ScoreGrossScore": "84", "ScoreESCScore": 83,
            "ScoreCourseName": "Pine Valley", "ScoreTeeBoxName": null,
            "ScorePlayDate": "2026-06-01", "ScoreSlope": 131, "ScoreRating": 71.4,
            "ScoreDifferential": "10.9", "ScoreIsHoleByHole": "True",
            "ScoreHolesPlayed": {"x": 1}, "ScorePlayType": ["H"]
        })").object();
        const std::optional<ScoreSummary> score = ScoreSummary::fromJson(json);
        QVERIFY(score);
        // Seven digits are the case to watch: Qt's default of six significant digits for a double
        // would give "2.104e+06".
        QCOMPARE(score->ScoreID, QStringLiteral("2104001"));
        QCOMPARE(score->ScoreESCScore, QStringLiteral("83"));
        QCOMPARE(score->ScoreSlope, QStringLiteral("131"));
        QCOMPARE(score->ScoreRating, QStringLiteral("71.4"));
        QCOMPARE(score->ScoreTeeBoxName, QString());
        QCOMPARE(score->ScoreHolesPlayed, QString());
        QCOMPARE(score->ScorePlayType, QString());
        QCOMPARE(score->ScorePreviousID, QString());
        QVERIFY(ScoreSummary::isSet(score->ScoreIsHoleByHole));
    }

    // The comparison is exact and case-sensitive, so neither "true" nor "1" sets a flag.
    void onlyTheTextTrueSetsAFlag_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("set");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("False") << "False" << false;
    }
    void onlyTheTextTrueSetsAFlag()
    {
        QFETCH(QString, flag);
        QFETCH(bool, set);
        QCOMPARE(ScoreSummary::isSet(flag), set);
    }

    // The second argument of fromSummary() becomes the text "1" or "0" in ScoreIsNew. That is not
    // the "True" that ScoreSummary::isSet() looks for, so the two kinds of flag cannot be read the
    // same way.
    void scoreDetailsRecordFromASummary()
    {
        ScoreSummary summary{};
        summary.ScoreID = QStringLiteral("77");
        summary.ScoreGrossScore = QStringLiteral("90");
        summary.ScoreGeneralPlayDate = QStringLiteral("June 1, 2026");
        const ScoreDetailsRecord posted = ScoreDetailsRecord::fromSummary(summary, true);
        QCOMPARE(posted.ScoreIsNew, QStringLiteral("1"));
        QCOMPARE(ScoreDetailsRecord::fromSummary(summary, false).ScoreIsNew, QStringLiteral("0"));

        const ScoreDetailsRecord back = ScoreDetailsRecord::fromVariant(posted.toVariant());
        QCOMPARE(back.ScoreID, QStringLiteral("77"));
        QCOMPARE(back.ScoreGrossScore, QStringLiteral("90"));
        QCOMPARE(back.ScoreIsNew, QStringLiteral("1"));
        // The summary's ScoreGeneralPlayDate does not fill this field. It stays empty, and an
        // empty field puts no key in the map.
        QCOMPARE(back.ScorePlayDateGen, QString());
        QVERIFY(!posted.toVariant().contains(QStringLiteral("ScorePlayDateGen")));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
