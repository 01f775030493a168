#pragma once

#include "components/Endpoints.h"
#include "components/ServerRequest.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class V4;

// A round on its way to the server. It belongs to the application rather than
// to the form that sent it: leaving the form while the round is under way
// neither cancels it nor throws its answer away. While the form lives, the
// form hears the outcome; once it is gone, the member is told over whatever
// screen is showing.
class ScorePost : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Recorded,          // the server recorded the round and named its id
        RecordedWithoutId, // recorded, but the answer names no score to show
        Refused,           // the server turned the round down; nothing was recorded
        Unknown,           // the round went out and no usable answer came back
        NotSent,           // the round never reached the server
    };
    struct Result {
        Outcome outcome = Outcome::Unknown;
        QString scoreID;     // Recorded only
        QString description; // Refused: the server's own words
    };
    using Handler = std::function<void(const Result &)>;

    static constexpr const char *MsgPosted = "Your score was posted.";
    static constexpr const char *MsgNotPosted = "Your score was not posted.";
    static constexpr const char *MsgMayBePosted =
        "Your score may have been posted. Check your scoring history before you post it again.";

    // Sends the post once. The handler runs once, on the form, if the form is
    // still there when the outcome is known.
    static QPointer<ScorePost> send(V4 &app, const ServerCall &call, QObject *form, Handler handler);
    // The form is going: the outcome goes to the member instead.
    void detach() { m_form = nullptr; }

    // What a post answer says.
    static Result read(const QString &answer);

private:
    ScorePost(V4 &app, QObject *form, Handler handler);
    void finish(const Result &result);

    V4 &m_app;
    QPointer<QObject> m_form;
    Handler m_handler;
    ServerRequest m_request;
};
