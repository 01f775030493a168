// Long result lists: an answer of thousands of rows, from its bytes to the
// drawn list of the real screen, then flicked from top to bottom; against the
// same bytes read by QJsonDocument and shown in a bare ListView over a string
// model. Prints the times, their ratio, every frame's cost during the flick,
// how many row items were made, and the peak memory.
//
//   bench_lists [--rows N] [--runs R] [--step PX] [--kind courses|golfers|scores]
//               [--memory] [--no-flick]
//
// Run it with QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software (bench/lists
// does), on a quiet machine.
#include "components/DAO.h"
#include "components/Device.h"
#include "components/JsonFields.h"
#include "components/ServerAccess.h"
#include "components/common/Records.h"
#include "components/common/ResultList.h"
#include "components/common/ScreenRegistry.h"
#include "components/common/ScreenStack.h"
#include "V4.h"
#include "views/golfcourses/CourseRow.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

// Refers to the plugin class of the statically linked Fairlink module, so that the linker keeps it
// and its types are registered. AppSide loads Main.qml out of that module.
Q_IMPORT_QML_PLUGIN(FairlinkPlugin)

namespace {

// Both sides take this size, so their lists fill the same viewport. With rows 56 px tall, 640 px
// hold eleven whole rows and part of a twelfth.
constexpr QSize WindowSize(360, 640);
// The local server's route and the bare side's request share this path. The app's scoring history
// has to ask for the same one, or its list stays empty and show() gives up.
const QString ScoresPath = QStringLiteral("/golfers/includes/fetch_user_scores.asp");

// Answers as the association server writes them ---------------------------------------------

class Words
{
public:
    // A fixed seed repeats the same draws, so the app and the bare list read the same rows and two
    // runs of the benchmark can be compared.
    explicit Words(unsigned seed) : m_rng(seed) {}
    // The array's length is deduced from the argument, so a table can grow without a change here.
    // A longer table does change the rows that the seeds produce.
    template <std::size_t N>
    QString pick(const char *const (&items)[N])
    {
        return QString::fromUtf8(items[m_rng() % N]);
    }
    // Both ends are included: between(1, 10) adds a remainder of 0 to 9 to 1. The remainder is
    // made an int before low is added, so a negative low works. high must not be below low; at low
    // - 1 the divisor would be zero.
    int between(int low, int high) { return low + int(m_rng() % unsigned(high - low + 1)); }

private:
    std::mt19937 m_rng;
};

const char *const NameParts[] = {"Cedar", "Pine", "Eagle", "Willow", "Heron", "Aspen", "Stone", "Maple",
                                 "Fox", "Lakeview", "Prairie", "Granite", "Birch", "Bakers"};
const char *const NameKinds[] = {"Ridge Golf Club", "Hollow Country Club", "Run Golf Course",
                                 "Creek Golf Links", "Valley Golf Club", "Point Golf Resort"};
const char *const CourseLabels[] = {"", "", "", " (North)", " (South)", " (Championship)", " (Executive)"};
const char *const Cities[][2] = {{"Carmel", "IN"},  {"Aspen Falls", "CO"},   {"Trois-Rivières", "QC"},
                                 {"Bend", "OR"},    {"Saint-Jérôme", "QC"},  {"Madison", "WI"},
                                 {"Kelowna", "BC"}, {"Chattanooga", "TN"},   {"Santa Fe", "NM"}};
const char *const FirstNames[] = {"Daniel", "Émilie", "Morgan", "Dana", "Aiden", "Chloé", "Priya", "Marcus",
                                  "Hélène", "Tom", "Grace", "Luis"};
const char *const LastNames[] = {"Fairbanks", "Tremblay-Lévesque", "Reyes", "Whitfield", "O'Connor", "Nguyen",
                                 "Gagnon", "Patel", "Schneider", "Okafor", "Bouchard", "Kowalski"};

// Compact form leaves out indentation and line breaks, so the answer size that main prints counts
// data and not padding.
QByteArray compact(const QJsonObject &answer)
{
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// A course search by position: every member the search answers, with the distance.
QByteArray courseAnswer(int rows)
{
    // The generator starts anew in each call, so courseAnswer(1) is the first row of
    // courseAnswer(5000). The one-row timing in main therefore shows a row that the long list has
    // too.
    Words w(11);
    QJsonArray results;
    for (int i = 0; i < rows; ++i) {
        // One index serves both City and State further down; two separate draws would pair a city
        // with another one's state.
        const int city = w.between(0, int(std::size(Cities)) - 1);
        const QString facility = w.pick(NameParts) + QLatin1Char(' ') + w.pick(NameKinds);
        // Ids are numbers while Zip, Distance and the status are texts, so the reader meets both
        // forms. Two rows share a FacilityID: rows 0 and 1 get 1001, rows 2 and 3 get 1002.
        // Distance rises with the row: row 5 gives "0.1" and row 100 gives "2.0".
        results.append(QJsonObject{{"CourseID", 20001 + i},
                                   {"CourseName", facility + w.pick(CourseLabels)},
                                   {"FacilityID", 1001 + i / 2},
                                   {"FacilityName", facility},
                                   {"CourseStatusTypeID", QString::number(w.between(1, 10) == 1 ? 2 : 1)},
                                   {"City", QString::fromUtf8(Cities[city][0])},
                                   {"State", QString::fromUtf8(Cities[city][1])},
                                   {"Zip", QString::number(w.between(10000, 99999))},
                                   {"Latitude", 39.0 + w.between(0, 9999) / 1000.0},
                                   {"Longitude", -86.0 - w.between(0, 9999) / 1000.0},
                                   {"IsMyHomeCourse", "False"},
                                   {"Distance", QString::number(i * 0.02, 'f', 1)}});
    }
    return compact({{"Results", results}});
}

QByteArray golferAnswer(int rows)
{
    Words w(12);
    QJsonArray results;
    for (int i = 0; i < rows; ++i) {
        const QString first = w.pick(FirstNames);
        const QString last = w.pick(LastNames);
        const int city = w.between(0, int(std::size(Cities)) - 1);
        // The handicap is drawn in tenths, from -20 to 400. A negative draw is written with a plus
        // sign: -15 becomes "+1.5", while 123 becomes "12.3".
        const int tenths = w.between(-20, 400);
        const QString display = tenths < 0 ? QStringLiteral("+%1").arg(-tenths / 10.0, 0, 'f', 1)
                                           : QString::number(tenths / 10.0, 'f', 1);
        // Rows 5, 42, 79 and so on, 37 apart, show "NH" in place of a number. Their handicap has
        // been drawn all the same, so these rows do not shift the draws that follow.
        results.append(QJsonObject{
            {"IndividualID", 2104001 + i},
            {"UserFirstName", first},
            {"UserLastName", last},
            {"UserProfileName", first + QLatin1Char(' ') + last},
            {"UserHandicapClubName", w.pick(NameParts) + QLatin1Char(' ') + w.pick(NameKinds)},
            {"UserHandicapDisplay", i % 37 == 5 ? QStringLiteral("NH") : display},
            {"UserHandicapRevision", QStringLiteral("%1/%2/2026").arg(w.between(1, 12)).arg(w.between(1, 28))},
            {"UserCity", QString::fromUtf8(Cities[city][0])},
            {"UserState", QString::fromUtf8(Cities[city][1])}});
    }
    return compact({{"Results", results}});
}

QByteArray scoreAnswer(int rows)
{
    Words w(13);
    QJsonArray scores;
    for (int i = 0; i < rows; ++i) {
        const int gross = w.between(72, 104);
        // 150 rows make a year: rows 0 to 149 fall in 2026, and row 1999, the last of the default
        // answer, in 2026 - 13 = 2013.
        const int year = 2026 - i / 150;
        // Twelve rows share a month, counted down from December. Row 30 gives 12 - 2 = 10, so its
        // general play date reads "10/2026".
        const int month = 12 - (i / 12) % 12;
        // A draw used as a condition picks the second value only when it is 0: "Away" comes about
        // once in five rows, "9" holes once in nine. ScoreIsUsedInCalc is "True" for the ten odd
        // rows below 20. Most numbers are written as texts.
        scores.append(QJsonObject{
            {"ScoreID", QString::number(900000 - i)},
            {"ScoreGrossScore", QString::number(gross)},
            {"ScoreESCScore", QString::number(gross - w.between(0, 3))},
            {"ScoreCourseName", w.pick(NameParts) + QLatin1Char(' ') + w.pick(NameKinds)},
            {"ScoreTeeBoxName", "Blue"},
            {"ScorePlayDate", QStringLiteral("%1/%2/%3").arg(month).arg(w.between(1, 28)).arg(year)},
            {"ScoreGeneralPlayDate", QStringLiteral("%1/%2").arg(month).arg(year)},
            {"ScoreSlope", QString::number(w.between(113, 145))},
            {"ScoreRating", QString::number(w.between(690, 752) / 10.0, 'f', 1)},
            {"ScoreDifferential", QString::number(w.between(20, 300) / 10.0, 'f', 1)},
            {"ScorePlayType", w.between(0, 4) ? "Home" : "Away"},
            {"ScoreIsHoleByHole", w.between(0, 3) ? "False" : "True"},
            {"ScoreHolesPlayed", w.between(0, 8) ? "18" : "9"},
            {"ScorePreviousID", w.between(0, 19) ? "" : QString::number(800000 - i)},
            {"ScoreIsHandicapScore", w.between(0, 14) ? "True" : "False"},
            {"ScoreIsUsedInCalc", i < 20 && i % 2 ? "True" : "False"}});
    }
    // The list is named "Scores" here and "Results" in the other two answers; plainTexts copes
    // with both because it does not look at the name.
    return compact({{"Scores", scores}});
}

// The text a plain string model shows for each row: the row's first member.
QStringList plainTexts(const QByteArray &bytes)
{
    const QJsonObject answer = QJsonDocument::fromJson(bytes).object();
    // Takes the answer's first member whatever it is called. The answer has to have one, since
    // begin() of an empty object has no value to read.
    const QJsonArray list = answer.begin().value().toArray();
    QStringList texts;
    texts.reserve(list.size());
    for (const QJsonValue &row : list) {
        const QJsonObject object = row.toObject();
        // A row carries just one of these three members, depending on the kind of answer. The two
        // that are missing read as empty texts, so joining all three yields the one name.
        texts.append(object.value(QLatin1String("CourseName")).toString()
                     + object.value(QLatin1String("UserProfileName")).toString()
                     + object.value(QLatin1String("ScoreCourseName")).toString());
    }
    return texts;
}

// Frames -------------------------------------------------------------------------------------

double msSince(const QElapsedTimer &timer)
{
    // Nanoseconds are divided as a double, which keeps the fractions of a millisecond that single
    // frames are measured in.
    return double(timer.nsecsElapsed()) / 1e6;
}

// Runs the event loop until a frame of the window has been shown after which
// drawn() holds; false after ten seconds.
bool waitForFrame(QQuickWindow *window, const std::function<bool()> &drawn)
{
    QEventLoop loop;
    bool done = false;
    // With the loop as context the lambda runs in this thread, even where the scene is rendered in
    // another one and the signal comes from there.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        // Further frames may arrive between quit() and the return of exec(); the flag keeps
        // drawn() from being asked again once it has held.
        if (!done && drawn()) {
            done = true;
            loop.quit();
        }
    });
    // The loop is the timer's context, so a wait that ends early takes its timeout with it and
    // nothing fires at a loop that is gone.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Asks for a frame even if nothing in the scene has changed. Without it a window that is
    // already up to date might not swap, and the wait would last the full ten seconds.
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    return done;
}

// The row items a list shows now: its content item's children that are
// visible delegates (a reused item waiting in the pool is hidden).
QList<QQuickItem *> shownRows(QQuickItem *list)
{
    QList<QQuickItem *> rows;
    auto *content = list->property("contentItem").value<QQuickItem *>();
    if (!content)
        return rows;
    // The content item can hold other children as well, such as a highlight. Only delegates have
    // an index property here, so an invalid value sorts the others out.
    for (QQuickItem *child : content->childItems()) {
        if (child->isVisible() && child->property("index").isValid())
            rows.append(child);
    }
    return rows;
}

bool showsRows(QQuickItem *list, int count)
{
    // The list may be null while its screen is still being made. The count alone is not enough, as
    // a model can be full before a row exists. An empty list does not pass, not even for a count
    // of 0, so callers need at least one row.
    return list && list->property("count").toInt() == count && !shownRows(list).isEmpty();
}

// Counts every row item a list makes while it is watched: the distinct items
// seen under its content item, an item taken down and another made in its
// place counting twice.
class ItemCensus : public QObject
{
public:
    // Has to be called after each frame: an item made and destroyed between two looks is not seen.
    // Unlike shownRows it counts hidden items too, so a pooled row that comes back is still the
    // same item.
    void look(QQuickItem *list)
    {
        auto *content = list->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *child : content->childItems()) {
            if (!child->property("index").isValid() || m_alive.contains(child))
                continue;
            m_alive.insert(child);
            ++m_made;
            // Forgetting a destroyed item matters for the count as well: a new item may be
            // allocated at the same address, and it would pass for a known one if the old pointer
            // were still in the set.
            connect(child, &QObject::destroyed, this, [this, child] { m_alive.remove(child); });
        }
    }
    int made() const { return m_made; }
    // Items that still exist, with those waiting hidden in the reuse pool among them, so the
    // figure can exceed the rows in view.
    int alive() const { return int(m_alive.size()); }

private:
    QSet<QObject *> m_alive;
    int m_made = 0;
};

struct FrameFigures {
    QList<double> costs; // each frame's work, ms
    int made = 0;        // row items made during the flick, and before it
    int alive = 0;
    double seconds = 0;
};

// The work of one frame: its start (the window's update request) to its
// swap, plus the moving of the list that asked for it.
class FrameClock : public QObject
{
public:
    explicit FrameClock(QQuickWindow *window) : m_window(window)
    {
        // The filter sees the update request before the window handles it, so the clock starts
        // ahead of the frame's polish, sync and drawing.
        window->installEventFilter(this);
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            // A swap whose start was not seen is passed over, as there is no time to measure it
            // from.
            if (m_started) {
                m_last = msSince(m_frame);
                m_started = false;
                m_swapped = true;
            }
        });
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A second request that comes before the swap does not restart the clock; the frame is
        // timed from the first one.
        if (watched == m_window && event->type() == QEvent::UpdateRequest && !m_started) {
            m_frame.start();
            m_started = true;
        }
        // The event must go on to the window. Returning true would swallow the update request, and
        // the frame it asks for would not be drawn.
        return false;
    }
    // Runs until the next frame is shown; its cost, or -1 when none came.
    double nextFrame()
    {
        // Cleared before waiting, so that a swap from before this call does not count as the next
        // frame. The event filter and the swap handler run inside processEvents() below and set
        // the flag.
        m_swapped = false;
        QElapsedTimer timeout;
        timeout.start();
        while (!m_swapped && timeout.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return m_swapped ? m_last : -1;
    }

private:
    QQuickWindow *m_window;
    QElapsedTimer m_frame;
    bool m_started = false;
    bool m_swapped = false;
    double m_last = 0;
};

// Moves the list from its top to its bottom by step pixels a frame, as a
// fast flick does, and times every frame.
FrameFigures flick(QQuickWindow *window, QQuickItem *list, double step)
{
    FrameFigures figures;
    // The clock and the census live only as long as this flick; the clock's end also takes its
    // event filter off the window.
    FrameClock clock(window);
    ItemCensus census;
    // The rows present before the first move are counted here, so the final figure covers them as
    // well as those made on the way.
    census.look(list);
    QElapsedTimer whole;
    whole.start();
    for (;;) {
        // A list that fits into the window is at its end at once and yields no costs, which is why
        // the functions that read the costs accept an empty list. Otherwise 5000 rows of 56 px are
        // 280,000 px; less the 640 px in view, steps of 120 px take 2328 frames.
        if (list->property("atYEnd").toBool())
            break;
        QElapsedTimer move;
        move.start();
        // Setting contentY can make or refill rows at once, before any frame begins. FrameClock
        // does not see that work, so it is timed apart and added to the frame's cost.
        list->setProperty("contentY", list->property("contentY").toDouble() + step);
        const double moving = msSince(move);
        window->update();
        const double frame = clock.nextFrame();
        if (frame < 0) {
            std::fprintf(stderr, "bench_lists: a frame did not come\n");
            break;
        }
        figures.costs.append(moving + frame);
        census.look(list);
    }
    figures.seconds = msSince(whole) / 1000;
    figures.made = census.made();
    figures.alive = census.alive();
    return figures;
}

double median(QList<double> values)
{
    // The list is a copy, so sorting leaves the caller's order alone. Seven values give the
    // fourth; with an even number the upper of the two middle ones is taken, the third of four.
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // For 2328 frames and p = 0.99 the index is 2304, from 2304.72 cut down. The cap keeps p = 1
    // inside the list. With 100 values or fewer, p99 is simply the worst one.
    return values.at(std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size()))));
}

long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line holds the tag, blanks, a number and the unit kB. Six characters of tag are cut,
        // and the first word of the rest is the number. It is the peak of the whole process so
        // far, so with several kinds a later figure includes the earlier ones. Without this file
        // the result is -1.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Answers the scores request with the answer it is given, from its own thread.
class ScoreServer
{
public:
    // From here on, what is invoked on m_context runs in the server's thread, once start() has set
    // that going.
    ScoreServer() { m_context.moveToThread(&m_thread); }
    ~ScoreServer()
    {
        // The server is deleted in the thread it was made in, and only then is the thread stopped.
        // The call blocks until the thread has handled it, so start() must have run before; with
        // no event loop on the other side it would wait forever.
        QMetaObject::invokeMethod(&m_context, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // The server's address.
    QString start()
    {
        m_thread.start();
        quint16 port = 0;
        // Blocking keeps the local port alive while the lambda writes to it, and it is filled in
        // when the address is put together.
        QMetaObject::invokeMethod(
            &m_context,
            [this, &port] {
                // Made inside the lambda so that the server, and the connections it accepts,
                // belong to the server's thread.
                m_server = new QHttpServer;
                m_server->route(ScoresPath, [this] {
                    // Requests are answered in the server's thread while main swaps answers from
                    // its own; the lock keeps the two from touching m_answer at once.
                    QMutexLocker lock(&m_mutex);
                    return QHttpServerResponse(QByteArrayLiteral("application/json"), m_answer);
                });
                // No port is named, so the system picks a free one and benchmarks can run side by
                // side.
                port = m_server->listen(QHostAddress::LocalHost);
            },
            Qt::BlockingQueuedConnection);
        return QStringLiteral("http://127.0.0.1:%1").arg(port);
    }
    void setAnswer(const QByteArray &answer)
    {
        QMutexLocker lock(&m_mutex);
        m_answer = answer;
    }

private:
    QThread m_thread;
    // Does no work itself: it is the object living in m_thread that calls are addressed to.
    QObject m_context;
    QHttpServer *m_server = nullptr;
    QMutex m_mutex;
    QByteArray m_answer;
};

// The two sides ------------------------------------------------------------------------------

// The app: its main window over the application object, the list's screen
// pushed the way the search screen pushes it (or, for scores, fetching its
// answer from the server as it does).
class AppSide
{
public:
    AppSide(const QString &serverBase)
    {
        // Comes first, so that init() and the settings below work on a new file in the scratch
        // directory and not on one left by an earlier run.
        DAO::setDatabaseFile(m_dir.filePath(QStringLiteral("MyDatabase.db")));
        m_device.setProfile({WindowSize, 160});
        m_app = std::make_unique<V4>(ServerAccess{&m_network, serverBase, QStringLiteral("4217")}, m_device,
                                     ScreenRegistry::app());
        m_app->init();
        DAO dao;
        dao.setUtilityType(QStringLiteral("DefaultLanguage"), QStringLiteral("en"));
        dao.setUtilityType(QStringLiteral("IsFirstPageLoaded"), QStringLiteral("1"));
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The root object gets app while it is being created, so its bindings find the object in
        // place; the properties have to be set before load().
        m_engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(m_app.get())}});
        m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Fairlink/Main.qml")));
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
        // A failed load leaves no root object, value(0) is then null, and so is the window.
        if (!m_window)
            qFatal("bench_lists: the main window did not load");
        m_window->resize(WindowSize);
        // The first screen is started and drawn here, outside the timed part, so its cost does not
        // end up in the first show().
        m_app->start();
        if (!waitForFrame(m_window, [this] { return m_app->stack()->current() != nullptr; }))
            qFatal("bench_lists: the home screen was not drawn");
    }
    ~AppSide() { DAO::setDatabaseFile(QString()); }

    QQuickWindow *window() const { return m_window; }

    // The list view of the screen on top.
    QQuickItem *list(const QString &kind) const
    {
        const QString name = kind == QLatin1String("courses") ? QStringLiteral("CourseList")
                                                              : QStringLiteral("ResultList");
        // Looked up anew at each call, so no pointer outlives a screen that back() has popped. The
        // result is null until the screen and its list exist.
        QQuickItem *view = m_window->findChild<QQuickItem *>(QStringLiteral("ScreenStackView"));
        return view ? view->findChild<QQuickItem *>(name) : nullptr;
    }

    // The parts of the last show(), ms from its start: the answer read, its
    // rows read, the screen pushed with them, the list drawn.
    struct Stages {
        double read = 0, rows = 0, pushed = 0, drawn = 0;
    };
    const Stages &stages() const { return m_stages; }

    // From the answer's bytes (in hand, or on the server for scores) to the
    // drawn list; ms.
    double show(const QString &kind, const QByteArray &bytes, int rows)
    {
        // Scores set neither read nor rows; without the reset they would keep the values of the
        // kind shown before.
        m_stages = {};
        QElapsedTimer timer;
        timer.start();
        // What the search screens do with their answer.
        if (kind == QLatin1String("courses")) {
            const auto json = JsonFields::parseObject(QString::fromUtf8(bytes));
            // The figures are running times from one start, not lengths. With read 12, rows 20 and
            // pushed 45, main reports 12, 8 and 25 ms.
            m_stages.read = msSince(timer);
            const QList<CourseRow> found =
                rowsFromJson<CourseRow>(JsonFields::list(*json, QStringLiteral("Results")));
            m_stages.rows = msSince(timer);
            m_app->stack()->push(ScreenNames::CourseResults, CourseRow::toVariant(found));
        } else if (kind == QLatin1String("golfers")) {
            const auto json = JsonFields::parseObject(QString::fromUtf8(bytes));
            m_stages.read = msSince(timer);
            const QList<GolferSearchResult> found =
                rowsFromJson<GolferSearchResult>(JsonFields::list(*json, QStringLiteral("Results")));
            m_stages.rows = msSince(timer);
            m_app->stack()->push(ScreenNames::GolferResults, GolferSearchResult::toVariantList(found));
        } else {
            // The scoring history asks the server and reads the answer itself.
            m_app->stack()->push(ScreenNames::ScoringHistory,
                                 QVariantMap{{QStringLiteral("IndividualID"), 2104001},
                                             {QStringLiteral("IsGeneral"), 0}});
        }
        m_stages.pushed = msSince(timer);
        // rows must be the number in the answer, as the wait ends only when the list's count
        // equals it. For scores the answer comes from the server, so setAnswer() has to be called
        // before show(); bytes is not used then.
        if (!waitForFrame(m_window, [&] { return showsRows(list(kind), rows); }))
            qFatal("bench_lists: the app's list was not drawn");
        m_stages.drawn = msSince(timer);
        return m_stages.drawn;
    }

    void back()
    {
        m_app->stack()->pop();
        waitForFrame(m_window, [] { return true; });
        // Deletes what deleteLater() has left pending, so that taking down one screen does not
        // fall into the time of the next showing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Members are destroyed from the last to the first: the engine and its window go before the
    // app object they are bound to, that goes before the network and the device it was given, and
    // the directory with the database goes last.
    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
    Device m_device;
    std::unique_ptr<V4> m_app;
    QQmlApplicationEngine m_engine;
    // Owned by the engine as its root object; it is not deleted here.
    QQuickWindow *m_window = nullptr;
    Stages m_stages;
};

// The yardstick: a window with nothing but a ListView over a string model,
// its rows plain texts as tall as the app's.
class BareSide
{
public:
    explicit BareSide(QNetworkAccessManager &network, const QString &serverBase)
        : m_network(network), m_serverBase(serverBase)
    {
        m_window.resize(WindowSize);
        m_window.setColor(Qt::white);
        m_window.show();
        // Compiled once in the constructor, so the timed part only creates the list. The delegate
        // reads display, the role under which QStringListModel gives its texts, and reuseItems
        // lets rows that leave the view be filled again.
        m_component.setData(R"(
import QtQuick
ListView {
    property real rowHeight: 56
    clip: true
    reuseItems: true
    delegate: Text {
        required property string display
        required property int index
        width: ListView.view.width
        height: ListView.view.rowHeight
        text: display
        verticalAlignment: Text.AlignVCenter
    }
})",
                            QUrl());
        if (!m_component.isReady())
            qFatal("bench_lists: %s", qPrintable(m_component.errorString()));
        // Draws the empty window once, so that setting it up is not charged to the first list.
        waitForFrame(&m_window, [] { return true; });
    }

    QQuickWindow *window() { return &m_window; }
    QQuickItem *list() const { return m_list; }

    double show(const QString &kind, const QByteArray &bytes, int rows, double rowHeight)
    {
        QElapsedTimer timer;
        timer.start();
        QStringList texts;
        if (kind == QLatin1String("scores")) {
            // The same answer fetched from the same server, as the app's screen does.
            QNetworkReply *reply = m_network.get(QNetworkRequest(QUrl(m_serverBase + ScoresPath)));
            // The reply finishes only when events are processed, so connecting before exec() is
            // early enough to catch it. The fetch counts in the time, as it does for the app.
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            loop.exec();
            texts = plainTexts(reply->readAll());
            reply->deleteLater();
        } else {
            texts = plainTexts(bytes);
        }
        // The model is full before the list exists, so the list is built once for all rows and not
        // updated after the fact.
        m_model.setStringList(texts);
        // Model and sizes are given at creation, so the first layout already has the right height
        // and rows. The caller owns the new item; back() deletes it.
        m_list = qobject_cast<QQuickItem *>(m_component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(&m_model)},
             {QStringLiteral("rowHeight"), rowHeight},
             {QStringLiteral("width"), m_window.width()},
             {QStringLiteral("height"), m_window.height()}}));
        // An item made from a component has no place in a scene yet; it is drawn only once it
        // hangs under the window's content item.
        m_list->setParentItem(m_window.contentItem());
        if (!waitForFrame(&m_window, [&] { return showsRows(m_list, rows); }))
            qFatal("bench_lists: the bare list was not drawn");
        return msSince(timer);
    }

    void back()
    {
        // The list goes before the model is emptied, so that clearing the texts does not make it
        // take its rows down one change at a time.
        delete m_list;
        m_list = nullptr;
        m_model.setStringList({});
        waitForFrame(&m_window, [] { return true; });
    }

private:
    QNetworkAccessManager &m_network;
    QString m_serverBase;
    QQuickWindow m_window;
    QQmlEngine m_engine;
    // Built on m_engine and therefore declared after it: the engine exists first and outlives the
    // component.
    QQmlComponent m_component{&m_engine};
    QStringListModel m_model;
    QQuickItem *m_list = nullptr;
};

void printFrames(const char *side, const FrameFigures &f, int rows)
{
    // max_element on an empty list gives end(), which must not be read, hence the 0 for a flick
    // without frames.
    const double worst = f.costs.isEmpty() ? 0 : *std::max_element(f.costs.begin(), f.costs.end());
    // A frame of exactly 16 ms is not counted as over, which agrees with the flick goal in main
    // that accepts up to 16.0.
    const qsizetype over = std::count_if(f.costs.begin(), f.costs.end(), [](double c) { return c > 16.0; });
    std::printf("  flick, %s: %lld frames in %.1f s; per frame median %.2f ms, p99 %.2f ms, worst %.2f ms;"
                " %lld over 16 ms; %d row items made for %d rows (%d alive at the bottom)\n",
                side, qlonglong(f.costs.size()), f.seconds, median(f.costs), percentile(f.costs, 0.99), worst,
                qlonglong(over), f.made, rows, f.alive);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // Has to come before any QML that uses Quick Controls is loaded, since the style cannot be
    // changed afterwards.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption rowsOption(QStringLiteral("rows"), QStringLiteral("Rows of each answer (default: 5000 courses, 5000 golfers, 2000 scores)."), QStringLiteral("N"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Timed runs of each side (default 7)."), QStringLiteral("R"), QStringLiteral("7"));
    const QCommandLineOption stepOption(QStringLiteral("step"), QStringLiteral("Pixels the flick moves a frame (default 120: 7,200 px/s at 60 Hz, a hard fling)."), QStringLiteral("PX"), QStringLiteral("120"));
    const QCommandLineOption kindOption(QStringLiteral("kind"), QStringLiteral("courses, golfers or scores (default: all three)."), QStringLiteral("KIND"));
    const QCommandLineOption memoryOption(QStringLiteral("memory"), QStringLiteral("Show the app's list once, flick it and print the peak memory only."));
    const QCommandLineOption noFlickOption(QStringLiteral("no-flick"), QStringLiteral("Leave out the flick."));
    parser.addOptions({rowsOption, runsOption, stepOption, kindOption, memoryOption, noFlickOption});
    parser.process(application);

    QStringList kinds{QStringLiteral("courses"), QStringLiteral("golfers"), QStringLiteral("scores")};
    if (parser.isSet(kindOption))
        kinds = {parser.value(kindOption)};
    // Text that is not a number reads as 0 and is raised to one run.
    const int runs = std::max(1, parser.value(runsOption).toInt());
    // At least one pixel: with a step of 0 the list would not move, and the flick's loop would not
    // reach the end.
    const double step = std::max(1.0, parser.value(stepOption).toDouble());

    // The server the scoring history asks for its scores, on a thread of its
    // own as a real server is a machine of its own: its writing of the answer
    // does not hold up the window.
    ScoreServer server;
    const QString base = server.start();

    AppSide app(base);
    QNetworkAccessManager network;
    BareSide bare(network, base);

    for (const QString &kind : kinds) {
        const int rows = parser.isSet(rowsOption) ? parser.value(rowsOption).toInt()
                         : kind == QLatin1String("scores") ? 2000 : 5000;
        const QByteArray bytes = kind == QLatin1String("courses") ? courseAnswer(rows)
                                 : kind == QLatin1String("golfers") ? golferAnswer(rows)
                                                                    : scoreAnswer(rows);
        // Set before any show() of this kind, because the scoring history and the bare list fetch
        // their scores while being shown.
        server.setAnswer(kind == QLatin1String("scores") ? bytes : QByteArray());

        // Only the app's list is shown and flicked in this mode, so the bare list's rows do not
        // add to the peak. The window of the bare side is open all the same.
        if (parser.isSet(memoryOption)) {
            app.show(kind, bytes, rows);
            const FrameFigures f = flick(app.window(), app.list(kind), step);
            std::printf("%s %d rows: peak %ld KiB, %d row items made, %d alive\n", qPrintable(kind), rows, peakKiB(),
                        f.made, f.alive);
            app.back();
            continue;
        }

        std::printf("%s: %d rows, %.0f KiB answer\n", qPrintable(kind), rows, bytes.size() / 1024.0);
        // A first showing of each side loads and compiles what it needs; then
        // the sides take turns.
        const double appFirst = app.show(kind, bytes, rows);
        // Read while the list is still up, as back() takes the row away. The bare list gets the
        // same height, so both show as many rows and scroll the same distance.
        const double rowHeight = shownRows(app.list(kind)).value(0)->height();
        app.back();
        const double bareFirst = bare.show(kind, bytes, rows, rowHeight);
        bare.back();
        QList<double> appTimes, bareTimes, read, rowsRead, pushed;
        // Taking turns spreads a slow spell of the machine over both sides, where two separate
        // series could charge it to one of them.
        for (int run = 0; run < runs; ++run) {
            appTimes.append(app.show(kind, bytes, rows));
            read.append(app.stages().read);
            rowsRead.append(app.stages().rows - app.stages().read);
            // Pushing begins once the rows are read. For scores both earlier figures are 0, so
            // this is the time from the start.
            pushed.append(app.stages().pushed - std::max(app.stages().rows, app.stages().read));
            app.back();
            bareTimes.append(bare.show(kind, bytes, rows, rowHeight));
            bare.back();
        }
        // Medians keep a single disturbed run from deciding the ratio. With 30 ms against 20 ms it
        // is 1.50, which still meets the goal.
        const double a = median(appTimes), b = median(bareTimes);
        std::printf("  bytes to drawn list: app %.1f ms, bare %.1f ms (medians of %d; first %.1f and %.1f ms);"
                    " ratio %.2fx, goal at most 1.50x: %s\n",
                    a, b, runs, appFirst, bareFirst, a / b, a / b <= 1.5 ? "met" : "MISSED");
        // Scores are left out because the app's screen reads that answer itself, so show() has no
        // times for its parts.
        if (kind != QLatin1String("scores"))
            std::printf("  app, medians: answer read %.1f ms, rows read %.1f ms, screen pushed %.1f ms,"
                        " the rest to the drawn frame\n",
                        median(read), median(rowsRead), median(pushed));

        // The same with an answer of one row: what showing the screen costs
        // whatever the list's length, and what the rows cost above it.
        const QByteArray one = kind == QLatin1String("courses") ? courseAnswer(1)
                               : kind == QLatin1String("golfers") ? golferAnswer(1)
                                                                  : scoreAnswer(1);
        server.setAnswer(kind == QLatin1String("scores") ? one : QByteArray());
        QList<double> appOne, bareOne;
        for (int run = 0; run < runs; ++run) {
            appOne.append(app.show(kind, one, 1));
            app.back();
            bareOne.append(bare.show(kind, one, 1, rowHeight));
            bare.back();
        }
        // Puts the long answer back; the flick below shows the full list again and waits for all
        // its rows.
        server.setAnswer(kind == QLatin1String("scores") ? bytes : QByteArray());
        // Subtracting the one-row time removes the fixed cost of showing a screen. If the app
        // takes 60 ms and 20 ms, and the bare list 30 ms and 10 ms, the rows cost 40 against 20
        // ms, a ratio of 2.00.
        const double a1 = median(appOne), b1 = median(bareOne);
        std::printf("  one row: app %.1f ms, bare %.1f ms; so the %d rows cost the app %.1f ms more,"
                    " the bare list %.1f ms more: %.2fx\n",
                    a1, b1, rows, a - a1, b - b1, (a - a1) / (b - b1));

        if (!parser.isSet(noFlickOption)) {
            // Shown afresh for the flick, so the list starts at its top and none of the flick
            // falls into the times above.
            app.show(kind, bytes, rows);
            const FrameFigures af = flick(app.window(), app.list(kind), step);
            printFrames("app", af, rows);
            const double worst = af.costs.isEmpty() ? 0 : *std::max_element(af.costs.begin(), af.costs.end());
            std::printf("  flick goal, every frame within 16 ms: %s\n", worst <= 16.0 ? "met" : "MISSED");
            app.back();
            // The bare list moves by the same step over rows of the same height, so its frame
            // figures can be set beside the app's. It is given no goal of its own.
            bare.show(kind, bytes, rows, rowHeight);
            printFrames("bare", flick(bare.window(), bare.list(), step), rows);
            bare.back();
        }
    }
    return 0;
}
