#pragma once

#include <QString>
#include <QVariant>

class TestServer;

// A member's scores to look at: answers for the score list, a round's card
// (every class of score in one card, with putts and fairways), and the
// revisions, and the records the score screens are pushed with to show them.
namespace ScoreSamples {

void script(TestServer &server);
// The record to push screen with; an invalid QVariant for the other screens.
QVariant recordFor(const QString &screen);

} // namespace ScoreSamples
