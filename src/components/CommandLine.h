#pragma once

#include "components/Device.h"

#include <QString>
#include <QStringList>

// The app's command line, read by one QCommandLineParser. Every option is
// declared once, in CommandLine.cpp's table, with its help text and what it
// sets in Options; adding one is an entry there and a member here.
class CommandLine
{
public:
    // What the options ask of this run.
    struct Options {
        QString serverBase; // empty: the build's own server
        Device::Profile profile = Device::defaultProfile();
        bool selfTest = false;
        bool quitWhenStarted = false; // benchmarks: quit once the start sequence has ended
        bool offerRegistration = false; // development: a build outside an association
        bool canadian = false;          // development: a Canadian association build
        QString nmeaLog;                // development: a recorded NMEA log as the position (absolute path)
    };

    enum class Action {
        Run,         // start the app with the options
        ShowText,    // print text on standard output and end with status 0 (help, version)
        Refuse,      // print text on standard error and end with exitCode
    };

    struct Result {
        Action action = Action::Run;
        Options options;
        QString text;
        int exitCode = 0;
        // Options this parser does not know; the platform may still take them.
        QStringList unknownOptions;
    };

    // A command line with the program's name first.
    static Result parse(const QStringList &arguments);

    // The status of a refused command line.
    static constexpr int RefusedStatus = 2;
};
