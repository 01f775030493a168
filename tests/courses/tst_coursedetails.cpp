// The course details screen against the scripted server: the request it
// sends, which course of the facility it means, the post button or the note
// by build and course status, the telephone link, and what it does with
// answers that fail or cannot be read.
#include "components/common/Records.h"
#include "views/golfcourses/CourseDetails.h"
#include "views/scores/postascore_2.h"
#include "ScreenFixture.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

const QString DetailPath = QStringLiteral("/golf-course/includes/fetch_course_detail.asp");
// The same alert is expected for a failed request and for an answer that arrives but cannot be
// read.
const QString NoConnection = QStringLiteral("No data connection.");

const QJsonObject Facility{
    {"FacilityID", 2104},
    {"FacilityName", "Cedar Ridge Golf Club"},
    {"FacilityAddress", "12 Old Mill Road"},
    {"FacilityCity", "Aspen Falls"},
    {"FacilityState", "CO"},
    {"FacilityZip", "81611"},
    {"FacilityPhone", "(555) 010-4477"},
};

// Builds the body of a server answer. An undefined value leaves its key out altogether, which lets
// a test tell a missing key from an empty list or a value of the wrong type.
QByteArray answer(const QJsonValue &facilityDetail, const QJsonValue &courses)
{
    QJsonObject o;
    if (!facilityDetail.isUndefined())
        o.insert("FacilityDetail", facilityDetail);
    if (!courses.isUndefined())
        o.insert("Courses", courses);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// The id is a JSON value and not a string, so that a course can carry it as a number or as text.
QJsonObject course(const QJsonValue &id, const QString &name)
{
    return QJsonObject{{"CourseID", id}, {"CourseName", name}};
}

// One id is a number and the other is text on purpose: both have to match the pushed id, which is
// text.
const QJsonArray TwoCourses{course(3101, "Cedar Ridge - North"), course("3102", "Cedar Ridge - South")};

// Catches what the app hands the telephone dialer.
class Dialer : public QObject
{
    Q_OBJECT

public:
    // Takes over the tel scheme for the whole process, so opening such a URL calls open() here and
    // not the platform's dialer. Qt finds the slot by its name, so renaming open() means changing
    // this string too.
    Dialer() { QDesktopServices::setUrlHandler("tel", this, "open"); }
    // The handler has to go before the object does, or a later tel URL would be sent to a
    // destroyed receiver.
    ~Dialer() override { QDesktopServices::unsetUrlHandler("tel"); }
    // Keeps every URL in order, so tests can check that exactly one call was made, or none.
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestCourseDetails : public QObject
{
    Q_OBJECT

private slots:
    void init() { fx = std::make_unique<ScreenFixture>(); }
    void cleanup() { fx.reset(); }

    void request_data();
    void request();
    void whileLoading();
    void choice_data();
    void choice();
    void nonAssociationNote_data();
    void nonAssociationNote();
    void postAScore();
    void dial_data();
    void dial();
    void noFacilityRecord();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void faults_data();
    void faults();
    void retainedUnderPosting();

private:
    // The details pushed over the home screen with the record, the answer
    // waited for (unless the server holds it).
    CourseDetails *open(const CourseDetailsRecord &record, bool wait = true);

    // Made anew for each data row by init(); noFacilityRecord() also replaces it between its
    // shapes.
    std::unique_ptr<ScreenFixture> fx;
};

// Opening the screen sends the request, so settings, translations and the scripted answer must be
// in place before this is called. It returns null when the details are not on top or the spinner
// is still showing after five seconds, and a single QVERIFY in the caller covers both.
CourseDetails *TestCourseDetails::open(const CourseDetailsRecord &record, bool wait)
{
    fx->skipFirstDisplay();
    fx->app().start();
    fx->stack()->push("CourseDetails", record.toVariant());
    auto *details = fx->top<CourseDetails>();
    // The hidden spinner is the sign that the answer has been dealt with; it is hidden after a
    // failure too, so tests of bad answers can wait the same way.
    if (details && wait && !QTest::qWaitFor([details] { return !details->busySpin()->visible(); }, 5000))
        return nullptr;
    return details;
}

void TestCourseDetails::request_data()
{
    QTest::addColumn<QString>("facilityID");
    QTest::addColumn<QString>("rawQuery");
    QTest::newRow("an id") << "2104" << "&isMobile=1&facilityID=2104";
    // Left as it is, the & would end the id at 21 and start a parameter named x, and the # would
    // cut the query off. The é is encoded as its two UTF-8 bytes, C3 and A9.
    QTest::newRow("odd characters are encoded") << "21&x=1 #+é" << "&isMobile=1&facilityID=21%26x%3D1%20%23%2B%C3%A9";
}

void TestCourseDetails::request()
{
    QFETCH(QString, facilityID);
    QFETCH(QString, rawQuery);
    fx->server().script(DetailPath, TestServer::reply(answer(QJsonArray{Facility}, QJsonArray{course(1, "A")})));
    // The record's fields are the course id, the facility id and the status, in that order.
    CourseDetails *details = open({"1", facilityID, "1"});
    QVERIFY(details);
    const auto sent = fx->server().requestsTo(DetailPath);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().rawQuery, rawQuery);
    // The raw query above checks the encoding; this checks that the server reads back the very id
    // that was pushed.
    QCOMPARE(sent.first().value("facilityID"), facilityID);
    QVERIFY(details->isInitialized());
}

void TestCourseDetails::whileLoading()
{
    fx->setSetting("DefaultLanguage", "fr");
    fx->setTranslation("Phone", "Téléphone");
    fx->setTranslation("Address", "Adresse");
    fx->setTranslation("Post a Score", "Inscrire un score");
    // The server keeps the request open, so the screen stays in its loading state; waiting for the
    // spinner in open() would just run into the timeout.
    fx->server().script(DetailPath, TestServer::hold());
    CourseDetails *details = open({"3101", "2104", "1"}, false);
    QVERIFY(details);
    QCOMPARE(details->title(), QString("Find a Golf Course"));
    QVERIFY(fx->app().NavigationHome()->visible());
    QVERIFY(details->busySpin()->visible());
    QVERIFY(!details->CourseDetailsGroup()->visible());
    QCOMPARE(details->l_phone()->text(), QString("Téléphone"));
    QCOMPARE(details->l_address()->text(), QString("Adresse"));
    QCOMPARE(details->TmpButton()->text(), QString("Inscrire un score"));
    // Status 1 does not bring the button up by itself: button and note both stay hidden until the
    // answer is in.
    QVERIFY(!details->TmpButton()->visible());
    QVERIFY(!details->g_nonassociation()->visible());
    QVERIFY(fx->server().waitForRequests(1));
}

void TestCourseDetails::choice_data()
{
    QTest::addColumn<QString>("association"); // IsAssociationApp
    QTest::addColumn<QString>("status");      // the pushed StatusTypeID
    QTest::addColumn<QString>("pushedID");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("name");     // FacilityName after the answer
    QTest::addColumn<QString>("courseID"); // the chosen course's id
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("note");
    const QByteArray two = answer(QJsonArray{Facility}, TwoCourses);
    const QByteArray one = answer(QJsonArray{Facility}, QJsonArray{course(3105, "Cedar Ridge - Links")});
    // A single course is taken even though its id is not the one pushed, and its own id, 3105,
    // replaces the pushed 999.
    QTest::newRow("only course, other id") << "1" << "1" << "999" << one << "Cedar Ridge - Links" << "3105" << true << false;
    QTest::newRow("number id matches text") << "1" << "1" << "3101" << two << "Cedar Ridge - North" << "3101" << true << false;
    QTest::newRow("text id matches text") << "1" << "1" << "3102" << two << "Cedar Ridge - South" << "3102" << true << false;
    // The zero in front does not prevent the match, and the id reported is the course's spelling,
    // 3102, not the pushed 03102.
    QTest::newRow("id with a leading zero") << "1" << "1" << "03102" << two << "Cedar Ridge - South" << "3102" << true << false;
    // With two courses and no match none is guessed: the name stays empty, the pushed id is kept,
    // and there is no button although build and status would allow one.
    QTest::newRow("no course matches") << "1" << "1" << "42" << two << "" << "42" << false << false;
    QTest::newRow("no courses") << "1" << "1" << "3101" << answer(QJsonArray{Facility}, QJsonArray{}) << "" << "3101" << false << false;
    QTest::newRow("Courses missing") << "1" << "1" << "3101" << answer(QJsonArray{Facility}, QJsonValue::Undefined) << "" << "3101" << false << false;
    // A single course record in place of the list is not accepted as a course; it counts as having
    // no courses.
    QTest::newRow("Courses not a list") << "1" << "1" << "3101" << answer(QJsonArray{Facility}, course(3101, "X")) << "" << "3101" << false << false;
    // The text element is passed over and does not spoil the rest of the list.
    QTest::newRow("a course that is not a record") << "1" << "1" << "3102" << answer(QJsonArray{Facility}, QJsonArray{"x", course("3102", "South")}) << "South" << "3102" << true << false;
    // In the association build a status other than 1, the empty one included, swaps the button for
    // the note.
    QTest::newRow("association, other status") << "1" << "2" << "3101" << two << "Cedar Ridge - North" << "3101" << false << true;
    QTest::newRow("association, empty status") << "1" << "" << "3101" << two << "Cedar Ridge - North" << "3101" << false << true;
    // With the flag at 0 the status does not matter and the button shows.
    QTest::newRow("other build, any status") << "0" << "2" << "3101" << two << "Cedar Ridge - North" << "3101" << true << false;
    // A flag that is neither 1 nor 0 gives neither button nor note, even with status 1.
    QTest::newRow("unset build flag") << "" << "1" << "3101" << two << "Cedar Ridge - North" << "3101" << false << false;
    // Four copies of the name, less the space at the end, must come through without being
    // shortened.
    const QString longName = QString("Cedar Ridge Golf and Country Club - Championship Course ").repeated(4).trimmed();
    QTest::newRow("long name whole") << "0" << "1" << "1" << answer(QJsonArray{Facility}, QJsonArray{course(1, longName)}) << longName << "1" << true << false;
}

void TestCourseDetails::choice()
{
    QFETCH(QString, association);
    QFETCH(QString, status);
    QFETCH(QString, pushedID);
    QFETCH(QByteArray, body);
    QFETCH(QString, name);
    QFETCH(QString, courseID);
    QFETCH(bool, button);
    QFETCH(bool, note);
    fx->setSetting("IsAssociationApp", association);
    fx->server().script(DetailPath, TestServer::reply(body));
    CourseDetails *details = open({pushedID, "2104", status});
    QVERIFY(details);

    QVERIFY(details->CourseDetailsGroup()->visible());
    QVERIFY(!details->busySpin()->visible());
    QCOMPARE(details->FacilityName()->text(), name);
    QCOMPARE(details->courseID(), courseID);
    QCOMPARE(details->TmpButton()->visible(), button);
    QCOMPARE(details->g_nonassociation()->visible(), note);
    // The facility shows whichever course is meant.
    QCOMPARE(details->FacilityAddress()->text(), QString("12 Old Mill Road"));
    QCOMPARE(details->FacilityCity()->text(), QString("Aspen Falls"));
    QCOMPARE(details->FacilityState()->text(), QString("CO"));
    QCOMPARE(details->FacilityZip()->text(), QString("81611"));
    QCOMPARE(details->FacilityPhone()->text(), QString("(555) 010-4477"));
    QVERIFY(details->CourseDetailsObject());
    // The facility record keeps the club's name, while the FacilityName control shows the name of
    // the chosen course.
    QCOMPARE(details->CourseDetailsObject()->value("FacilityName").toString(), QString("Cedar Ridge Golf Club"));
    QVERIFY(fx->alerts().isEmpty());

    // Without the button a tap that slips through posts nothing.
    details->click_PostAScore();
    QCOMPARE(fx->stack()->names().last(), button ? QString("postascore_2") : QString("CourseDetails"));
}

void TestCourseDetails::nonAssociationNote_data()
{
    QTest::addColumn<QString>("setting"); // TxtCourseNotAssociation
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    // An empty setting falls back to the built-in note, which is also the key its translation is
    // looked up by.
    QTest::newRow("built-in") << "" << "" << CourseDetails::NonAssociationNote;
    QTest::newRow("built-in, French") << "" << "fr" << "Parcours hors association.";
    // The build's own text replaces the built-in one and is shown as written.
    QTest::newRow("the build's own") << "Posting is for member clubs only." << "" << "Posting is for member clubs only.";
}

void TestCourseDetails::nonAssociationNote()
{
    QFETCH(QString, setting);
    QFETCH(QString, language);
    QFETCH(QString, shown);
    fx->setSetting("IsAssociationApp", "1");
    fx->setSetting("TxtCourseNotAssociation", setting);
    fx->setSetting("DefaultLanguage", language);
    fx->setTranslation(CourseDetails::NonAssociationNote, "Parcours hors association.");
    fx->server().script(DetailPath, TestServer::reply(answer(QJsonArray{Facility}, TwoCourses)));
    // Status 3 in an association build is what brings the note up.
    CourseDetails *details = open({"3101", "2104", "3"});
    QVERIFY(details);
    QVERIFY(details->g_nonassociation()->visible());
    QCOMPARE(details->l_nonassociation()->text(), shown);
    QVERIFY(!details->TmpButton()->visible());
}

void TestCourseDetails::postAScore()
{
    fx->setSetting("IsAssociationApp", "1");
    fx->server().script(DetailPath, TestServer::reply(answer(QJsonArray{Facility}, TwoCourses)));
    CourseDetails *details = open({"3102", "2104", "1"});
    QVERIFY(details);
    QVERIFY(details->TmpButton()->visible());
    details->click_PostAScore();
    details->click_PostAScore(); // a second tap lands on the covered screen
    // The second tap must not push another posting screen, so the name appears once.
    QCOMPARE(fx->stack()->names(), QStringList({"Default", "CourseDetails", "postascore_2"}));
    // The posting screen is handed the id and name of the chosen course, not those of the
    // facility.
    QCOMPARE(fx->stack()->current()->record(),
             QVariant(QVariantMap{{"CourseID", "3102"}, {"CourseName", "Cedar Ridge - South"}}));
    QVERIFY(fx->top<postascore_2>());
    QCOMPARE(fx->top<postascore_2>()->context().CourseName, QString("Cedar Ridge - South"));
}

void TestCourseDetails::dial_data()
{
    QTest::addColumn<QJsonValue>("phone");
    QTest::addColumn<QString>("address"); // as the dialer gets it
    QTest::addColumn<QString>("number");  // the number it dials
    QTest::newRow("as written") << QJsonValue("(555) 010-4477") << "tel:(555)%20010-4477" << "(555) 010-4477";
    // The # has to travel as %23; bare, it would start the URL's fragment and the extension would
    // drop out of the number.
    QTest::newRow("an extension after #") << QJsonValue("555-0100 #2") << "tel:555-0100%20%232" << "555-0100 #2";
    QTest::newRow("international") << QJsonValue("+1 555 0100") << "tel:+1%20555%200100" << "+1 555 0100";
    // A phone sent as a JSON number is shown and dialed as its plain digits.
    QTest::newRow("a number") << QJsonValue(5550100) << "tel:5550100" << "5550100";
    // An empty or missing phone still opens a tel URL, with nothing after the colon, as long as
    // there is a facility record.
    QTest::newRow("empty") << QJsonValue("") << "tel:" << "";
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "tel:" << "";
}

void TestCourseDetails::dial()
{
    QFETCH(QJsonValue, phone);
    QFETCH(QString, address);
    QFETCH(QString, number);
    Dialer dialer;
    // A copy, so changing the phone leaves the shared Facility as it was for the other tests.
    QJsonObject facility = Facility;
    if (phone.isUndefined())
        facility.remove("FacilityPhone");
    else
        facility.insert("FacilityPhone", phone);
    fx->server().script(DetailPath, TestServer::reply(answer(QJsonArray{facility}, TwoCourses)));
    CourseDetails *details = open({"3101", "2104", "1"});
    QVERIFY(details);
    QCOMPARE(details->FacilityPhone()->text(), number);
    details->call();
    QCOMPARE(dialer.urls.size(), 1);
    QCOMPARE(dialer.urls.first().scheme(), QString("tel"));
    // Decoding the path must give back the number exactly as the screen shows it.
    QCOMPARE(dialer.urls.first().path(QUrl::FullyDecoded), number);
    // A plus may be written bare or as %2B in the URL; folding both sides to + accepts either
    // form.
    QCOMPARE(dialer.urls.first().toString(QUrl::FullyEncoded).replace("%2B", "+"), address.replace("%2B", "+"));
}

void TestCourseDetails::noFacilityRecord()
{
    // In turn: no key, an empty list, the record outside a list, plain text, and a list whose
    // element is not a record.
    const QList<QJsonValue> shapes{QJsonValue::Undefined, QJsonArray{}, QJsonObject(Facility), QJsonValue("x"),
                                   QJsonArray{"not a record"}};
    for (const QJsonValue &shape : shapes) {
        // init() runs once for this whole function, so each shape needs its own fixture by hand.
        // The old one is destroyed first, so that two never exist together.
        fx.reset();
        fx = std::make_unique<ScreenFixture>();
        Dialer dialer;
        fx->server().script(DetailPath, TestServer::reply(answer(shape, TwoCourses)));
        CourseDetails *details = open({"3101", "2104", "1"});
        QVERIFY(details);
        // The answer is printed with a failure because the loop has no data row names to tell
        // which shape it was.
        QVERIFY2(!details->CourseDetailsObject(), answer(shape, {}).constData());
        QCOMPARE(details->FacilityAddress()->text(), QString());
        QCOMPARE(details->FacilityPhone()->text(), QString());
        // The course is still found from Courses, so its name, the group and the button appear
        // without a facility.
        QCOMPARE(details->FacilityName()->text(), QString("Cedar Ridge - North"));
        QVERIFY(details->CourseDetailsGroup()->visible());
        QVERIFY(details->TmpButton()->visible());
        details->call();
        // Without a facility record no URL is opened at all, unlike a record whose phone is empty.
        QVERIFY(dialer.urls.isEmpty());
    }
}

void TestCourseDetails::unreadableAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not JSON") << QByteArray("<html>Server Error</html>");
    QTest::newRow("empty") << QByteArray("");
    // This is valid JSON, but the top level has to be an object.
    QTest::newRow("a list") << QByteArray(R"([{"FacilityPhone":"1"}])");
    // The first 40 bytes end before the object closes, so parsing fails.
    QTest::newRow("cut short") << answer(QJsonArray{Facility}, TwoCourses).left(40);
}

void TestCourseDetails::unreadableAnswers()
{
    QFETCH(QByteArray, body);
    fx->server().script(DetailPath, TestServer::reply(body));
    CourseDetails *details = open({"3101", "2104", "1"});
    QVERIFY(details);
    QVERIFY(!details->busySpin()->visible());
    QVERIFY(!details->CourseDetailsGroup()->visible());
    // One alert is expected, whereas a missing or misshapen Courses inside a readable object
    // raises none.
    QCOMPARE(fx->alerts(), QStringList({NoConnection}));
}

void TestCourseDetails::faults_data()
{
    QTest::addColumn<TestServer::Answer>("reply");
    // The body is a valid object, so the status code alone must make this a failure.
    QTest::newRow("server error") << TestServer::reply("{}", 500);
    QTest::newRow("connection dropped") << TestServer::drop();
}

void TestCourseDetails::faults()
{
    QFETCH(TestServer::Answer, reply);
    fx->server().script(DetailPath, reply);
    CourseDetails *details = open({"3101", "2104", "1"});
    QVERIFY(details);
    QVERIFY(!details->CourseDetailsGroup()->visible());
    QCOMPARE(fx->alerts(), QStringList({NoConnection}));
    QCOMPARE(fx->app().alerts()->popups().first()->owner(), QString("CourseDetailsGroup"));
    // Nothing is sent again once the member has been told.
    const qsizetype sent = fx->server().requestsTo(DetailPath).size();
    QTest::qWait(50);
    QCOMPARE(fx->server().requestsTo(DetailPath).size(), sent);
    QVERIFY(fx->idle());
}

void TestCourseDetails::retainedUnderPosting()
{
    fx->setSetting("IsAssociationApp", "0");
    fx->server().script(DetailPath, TestServer::reply(answer(QJsonArray{Facility}, TwoCourses)));
    CourseDetails *details = open({"3101", "2104", "1"});
    QVERIFY(details);
    details->click_PostAScore();
    // Home, details and the posting screen.
    QCOMPARE(fx->stack()->depth(), 3);
    fx->stack()->pop();
    // The same object must come back, not an equal one, which is why pointers are compared.
    QCOMPARE(fx->top<CourseDetails>(), details);
    QCOMPARE(details->FacilityName()->text(), QString("Cedar Ridge - North"));
    QVERIFY(details->TmpButton()->visible());
    QVERIFY(!details->busySpin()->visible());
    // Gives a repeated load time to reach the server; the count of one below shows that uncovering
    // the screen sent nothing.
    QTest::qWait(50);
    QCOMPARE(fx->server().requestsTo(DetailPath).size(), 1);
}

QTEST_MAIN(TestCourseDetails)
#include "tst_coursedetails.moc"
