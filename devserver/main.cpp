/*
 * Starts the development server: reads the command line, registers the endpoints in one table,
 * prepares the database and then runs the event loop. Options are checked before anything is
 * opened, so a mistyped one leaves no file behind. The endpoint groups share one store, and the
 * account and score endpoints also share the sessions. The table has to be complete before the
 * fault rules are read, and the database has to be filled before the server listens.
 */
#include "AccountEndpoints.h"
#include "CourseEndpoints.h"
#include "DemoData.h"
#include "DevServer.h"
#include "FaultControl.h"
#include "GolferEndpoints.h"
#include "ResourceStrings.h"
#include "ScoreEndpoints.h"
#include "Sessions.h"
#include "Store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

namespace {

constexpr quint16 DefaultPort = 8642;
constexpr char DefaultClientFlag[] = "4217";
constexpr int DefaultSearchLimit = 100;

// Gives exit status 2 for a bad option or a file or database that cannot be used; a port that
// cannot be listened on ends with 1 instead.
int fail(const QString &message)
{
    std::fprintf(stderr, "fairlink-devserver: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("fairlink-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The development association server for the Fairlink member app. "
                       "Its first line on standard output is its address."));
    parser.addHelpOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Port on 127.0.0.1; 0 picks a free one (default %1).").arg(DefaultPort),
        QStringLiteral("N"), QString::number(DefaultPort));
    const QCommandLineOption dbOption(
        QStringLiteral("db"),
        QStringLiteral("Keep the association in this SQLite file (seeded when empty) instead of"
                       " in memory."),
        QStringLiteral("FILE"));
    const QCommandLineOption flagOption(
        QStringLiteral("client-flag"),
        QStringLiteral("The flag that sign-in and registration must send (default %1).")
            .arg(QLatin1String(DefaultClientFlag)),
        QStringLiteral("NNNN"), QLatin1String(DefaultClientFlag));
    const QCommandLineOption faultOption(
        QStringLiteral("fault"),
        QStringLiteral("Make an endpoint misbehave: PATH=MODE[:ms], MODE one of delay, fail,"
                       " drop, garbage, html, empty, lost; PATH an endpoint's path or *. Repeatable."),
        QStringLiteral("PATH=MODE[:ms]"));
    const QCommandLineOption searchLimitOption(
        QStringLiteral("search-limit"),
        QStringLiteral("The most rows a course or golfer search answers (default %1).")
            .arg(DefaultSearchLimit),
        QStringLiteral("N"), QString::number(DefaultSearchLimit));
    const QCommandLineOption queryLogOption(
        QStringLiteral("log-queries"),
        QStringLiteral("Append one JSON line per request to this file: the path and every key and"
                       " value in order, passwords and tokens masked."),
        QStringLiteral("FILE"));
    const QCommandLineOption largeOption(
        QStringLiteral("large-association"),
        QStringLiteral("Seed an association of at least N courses and N golfers, the demo one"
                       " among them; the searches then answer up to N rows unless --search-limit"
                       " says otherwise."),
        QStringLiteral("N"));
    const QCommandLineOption quietOption(
        QStringLiteral("quiet"), QStringLiteral("Do not log requests on standard error."));
    parser.addOptions({portOption, dbOption, flagOption, faultOption, searchLimitOption, largeOption,
                       queryLogOption, quietOption});
    // Handles --help and unknown options by ending the process itself, so the code below sees only
    // options declared above.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The range is checked while the number is still wide: cast to quint16, 65536 would become 0
    // and quietly ask for any free port.
    if (!portOk || port > 65535)
        return fail(QStringLiteral("--port takes a number from 0 to 65535."));
    bool limitOk = false;
    int searchLimit = parser.value(searchLimitOption).toInt(&limitOk);
    if (!limitOk || searchLimit < 1)
        return fail(QStringLiteral("--search-limit takes a whole number of at least 1."));
    // Zero means the option was not given; a typed 0 is refused below.
    int associationSize = 0;
    if (parser.isSet(largeOption)) {
        bool sizeOk = false;
        associationSize = parser.value(largeOption).toInt(&sizeOk);
        if (!sizeOk || associationSize < 1 || associationSize > DemoData::LargestAssociation)
            return fail(QStringLiteral("--large-association takes a whole number from 1 to %1.")
                            .arg(DemoData::LargestAssociation));
        // A limit given by hand wins. Otherwise the limit only grows: a size of 500 raises the
        // default 100 to 500, while a size of 40 leaves it at 100.
        if (!parser.isSet(searchLimitOption))
            searchLimit = std::max(searchLimit, associationSize);
    }
    // Stays text rather than a number, so a flag such as 0042 keeps its leading zeros.
    const QString clientFlag = parser.value(flagOption);
    if (!QRegularExpression(QStringLiteral("^\\d{4}$")).match(clientFlag).hasMatch())
        return fail(QStringLiteral("--client-flag takes four digits."));

    // Declared before the endpoints that use it, so it is destroyed after them. It is still closed
    // while they are built; they must not query it until it is opened further down.
    Store store;
    Sessions sessions;
    EndpointTable endpoints;
    ResourceStrings::addTo(endpoints);
    AccountEndpoints accounts(store, sessions, clientFlag);
    accounts.addTo(endpoints);
    GolferEndpoints golfers(store, searchLimit);
    golfers.addTo(endpoints);
    CourseEndpoints courses(store, searchLimit);
    courses.addTo(endpoints);
    ScoreEndpoints scores(store, sessions);
    scores.addTo(endpoints);

    QString error;
    // Takes the paths registered so far, which is why every addTo call comes first.
    FaultControl faults(endpoints.keys());
    // The option may be repeated; the first rule that is refused ends the start.
    for (const QString &option : parser.values(faultOption)) {
        if (!faults.set(option, &error))
            return fail(QStringLiteral("--fault %1: %2").arg(option, error));
    }

    QueryLog queryLog;
    if (parser.isSet(queryLogOption) && !queryLog.open(parser.value(queryLogOption), &error))
        return fail(QStringLiteral("cannot open the query log: %1").arg(error));

    // Without --db the value is empty, which keeps the database in memory.
    if (!store.open(parser.value(dbOption), &error))
        return fail(QStringLiteral("cannot open the database: %1").arg(error));
    // A file that already holds data is used as it stands: it is not seeded again, and
    // --large-association then changes only the search limit.
    if (!store.hasData()) {
        if (!store.createSchema(&error))
            return fail(QStringLiteral("cannot create the database: %1").arg(error));
        DemoData::seed(store, associationSize);
    }

    // A null pointer tells the server that no query log was asked for.
    DevServer server(endpoints, faults, !parser.isSet(quietOption),
                     queryLog.isOpen() ? &queryLog : nullptr);
    // Returns the port really in use, which differs from the requested one when that was 0; a
    // result of 0 means failure.
    const quint16 listening = server.listen(quint16(port));
    if (listening == 0) {
        std::fprintf(stderr, "fairlink-devserver: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    // Scripts read the address from this first line.
    std::printf("http://127.0.0.1:%u\n", unsigned(listening));
    // Standard output is usually buffered when it goes to a pipe, and exec does not return while
    // the server runs, so without the flush a waiting script might never see the address.
    std::fflush(stdout);
    return app.exec();
}
