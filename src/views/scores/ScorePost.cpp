/*
 * Sends one round and turns the server's answer, or the request's failure, into a single outcome.
 * send() makes an object owned by the application and starts its request; both callbacks end in
 * finish(), which hands the result to the form's handler or, with the form gone, shows an alert on
 * the current screen. The object then deletes itself, which is why callers get a QPointer.
 */
#include "views/scores/ScorePost.h"

#include "components/common/GolfFunctions.h"
#include "components/JsonFields.h"
#include "V4.h"

#include <QRegularExpression>

ScorePost::ScorePost(V4 &app, QObject *form, Handler handler)
    : QObject(&app), m_app(app), m_form(form), m_handler(std::move(handler)),
      m_request(app.server(), this)
{
}

QPointer<ScorePost> ScorePost::send(V4 &app, const ServerCall &call, QObject *form, Handler handler)
{
    auto *post = new ScorePost(app, form, std::move(handler));
    post->m_request.send(
        call, [post](const QString &answer) { post->finish(read(answer)); },
        [post](RequestFault fault) {
            // A round that never reached the server is certainly not in.
            post->finish(Result{mayHaveGoneIn(fault) ? Outcome::Unknown : Outcome::NotSent, {}, {}});
        });
    return post;
}

ScorePost::Result ScorePost::read(const QString &answer)
{
    const auto json = JsonFields::parseObject(answer);
    // An unreadable answer gives an undefined value here, so it takes the same path as a readable
    // answer without the field.
    const QJsonValue code = json ? json->value(QStringLiteral("ReturnNumber")) : QJsonValue();
    // An answer that carries no result code says nothing about the round.
    if (JsonFields::text(code).isEmpty())
        return {Outcome::Unknown, {}, {}};
    if (!JsonFields::numberEquals(code, 1))
        return {Outcome::Refused, {}, JsonFields::text(*json, QStringLiteral("ReturnDescription"))};

    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]+$"));
    const QString id = JsonFields::text(*json, QStringLiteral("ReturnID"));
    // toULongLong() also gives 0 for digits too long to fit, so "0", "000" and an overflowing id
    // all end here. The round is in by then, so this must not read as a refusal.
    if (!wholeNumber.match(id).hasMatch() || id.toULongLong() == 0)
        return {Outcome::RecordedWithoutId, {}, {}};
    return {Outcome::Recorded, id, {}};
}

void ScorePost::finish(const Result &result)
{
    // Deletion waits for the event loop, so the members stay usable for the rest of this method.
    deleteLater();
    if (m_form) {
        if (m_handler)
            m_handler(result);
        return;
    }
    // The member left the form before the answer came.
    Screen *showing = m_app.stack()->current();
    if (!showing)
        return;
    switch (result.outcome) {
    case Outcome::Recorded:
    case Outcome::RecordedWithoutId:
        GolfFunctions::ShowAlert(showing, QString::fromLatin1(MsgPosted));
        break;
    case Outcome::Refused:
    case Outcome::NotSent:
        GolfFunctions::ShowAlert(showing, QString::fromLatin1(MsgNotPosted));
        break;
    case Outcome::Unknown:
        GolfFunctions::ShowAlert(showing, QString::fromLatin1(MsgMayBePosted));
        break;
    }
}
