/*
 * Turns the argument list into a Result that says whether to run, print text or refuse. A table
 * pairs each option's declaration with a function that checks its value and stores it. parse()
 * walks that table twice, first to register the options and then to apply those that were given.
 * The first problem found ends the parse with its message.
 */
#include "components/CommandLine.h"

#include "components/ServerRequest.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QCoreApplication>
#include <functional>
#include <vector>

namespace {

// One option: how it is given and shown in the help, and what it sets. An
// option's value that cannot be taken gives the message to refuse it with.
struct Entry {
    QCommandLineOption option;
    // An empty return means the value was accepted; other text is the refusal shown to the user.
    std::function<QString(const QString &value, CommandLine::Options &options)> apply;
};

QString takeServerBase(const QString &value, CommandLine::Options &options)
{
    // Strict mode leaves a malformed address invalid instead of repairing it.
    const QUrl url(value, QUrl::StrictMode);
    const bool plain = url.path().isEmpty() || url.path() == QLatin1String("/");
    if (!isSafeServerUrl(url) || !plain || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return QStringLiteral("refusing --server-base '%1': give an https:// address, or http:// to "
                              "127.0.0.1, ::1 or localhost, with no path")
            .arg(value);
    // The address may end in a single slash, which is dropped here, so both spellings are stored
    // as the same text.
    options.serverBase = url.toString(QUrl::RemovePath | QUrl::StripTrailingSlash);
    return {};
}

QString takeDevice(const QString &value, CommandLine::Options &options)
{
    // The parsed profile is copied only when there is one, so a refused value leaves the default
    // in place. 480x800@240 is the form expected.
    const auto profile = Device::parseProfile(value);
    if (!profile)
        return QStringLiteral("unknown --device value '%1'; expected WIDTHxHEIGHT@DENSITY, for example "
                              "480x800@240")
            .arg(value);
    options.profile = *profile;
    return {};
}

const std::vector<Entry> &entries()
{
    // Built on the first call and shared by both loops in parse(). Its order is also the order in
    // which options are applied.
    static const std::vector<Entry> table{
        {QCommandLineOption(QStringLiteral("server-base"),
                            QStringLiteral("Association server to use instead of the built-in one: an "
                                           "https:// address, or http:// to 127.0.0.1, ::1 or localhost."),
                            QStringLiteral("URL")),
         takeServerBase},
        {QCommandLineOption(QStringLiteral("device"),
                            QStringLiteral("Phone profile to show the app as, WIDTHxHEIGHT@DENSITY "
                                           "(default 320x480@160)."),
                            QStringLiteral("profile")),
         takeDevice},
        {QCommandLineOption(QStringLiteral("self-test"),
                            QStringLiteral("Start the app, draw the first screen, then quit with status 0.")),
         [](const QString &, CommandLine::Options &o) { o.selfTest = true; return QString(); }},
        {QCommandLineOption(QStringLiteral("quit-when-started"),
                            QStringLiteral("Benchmarks: run the start sequence (translations, the saved "
                                           "member's sign-in and details), quit once the home screen "
                                           "drawn from it is on screen: status 0 with the member signed "
                                           "in, 1 without.")),
         [](const QString &, CommandLine::Options &o) { o.quitWhenStarted = true; return QString(); }},
        {QCommandLineOption(QStringLiteral("offer-registration"),
                            QStringLiteral("Development: behave as a build outside an association, which "
                                           "offers registration (the build itself stays an association "
                                           "build).")),
         [](const QString &, CommandLine::Options &o) { o.offerRegistration = true; return QString(); }},
        {QCommandLineOption(QStringLiteral("canadian"),
                            QStringLiteral("Development: behave as a Canadian association build (AppCountry "
                                           "\"CA\"); the build itself keeps its own country.")),
         [](const QString &, CommandLine::Options &o) { o.canadian = true; return QString(); }},
        {QCommandLineOption(QStringLiteral("nmea-log"),
                            QStringLiteral("Development: replay this recorded NMEA log as the device's "
                                           "position."),
                            QStringLiteral("FILE")),
         [](const QString &value, CommandLine::Options &o) {
             // The file is checked now, so a wrong path is refused before the app starts. A
             // relative path is resolved against the current folder and stored as absolute, so a
             // later change of folder does not affect it.
             const QFileInfo log(value);
             if (!log.isFile() || !log.isReadable())
                 return QStringLiteral("cannot read the NMEA log '%1'").arg(value);
             o.nmeaLog = log.absoluteFilePath();
             return QString();
         }},
    };
    return table;
}

} // namespace

CommandLine::Result CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The golf association member app."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const Entry &entry : entries())
        parser.addOption(entry.option);

    Result result;
    // A failure is only noted here, because help and version are answered even when other
    // arguments are wrong.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.action = Action::ShowText;
        // Read before the application object exists, the help names the
        // program itself.
        result.text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 arguments.value(0, QStringLiteral("fairlink")));
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::ShowText;
        result.text = QCoreApplication::applicationName() + QLatin1Char(' ')
                      + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    // Returns a copy of the result, including the options applied before the problem was met.
    auto refuse = [&result](const QString &message) {
        result.action = Action::Refuse;
        result.exitCode = RefusedStatus;
        result.text = QStringLiteral("fairlink: %1\n").arg(message);
        return result;
    };
    // A failure with no unknown names ends the parse before any option is applied. Unknown names
    // are held back until the known options have been read.
    if (!parsed && parser.unknownOptionNames().isEmpty())
        return refuse(parser.errorText()); // an option without its value
    // Runs in table order, not in the order typed: with a bad --nmea-log followed by a bad
    // --device, the device is the one reported.
    for (const Entry &entry : entries()) {
        const QString name = entry.option.names().constFirst();
        if (!parser.isSet(name))
            continue;
        // A flag has no value name and gets an empty text, which its function ignores. When an
        // option is repeated, the last value counts.
        const QString value = entry.option.valueName().isEmpty() ? QString() : parser.value(name);
        const QString problem = entry.apply(value, result.options);
        if (!problem.isEmpty())
            return refuse(problem);
    }
    // By now the known options are filled in, so a caller that accepts the unknown ones still has
    // them. For example, --self-test with an unknown --foo gives Refuse and status 2, with
    // selfTest true and foo listed. A bad value among the known options returns earlier and leaves
    // this list empty.
    if (!parsed) {
        result.unknownOptions = parser.unknownOptionNames();
        return refuse(parser.errorText());
    }
    // The app takes options only, so a stray word is refused, and only the first one is named.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    return result;
}
