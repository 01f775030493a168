#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// One hole of a posted round's card, as the scorecard request answers it.
// Numbers arrive as decimal texts (a JSON number is read as its digits);
// flags are "1" when set.
struct ScoreHoleDetail {
    QString HoleNumber;
    QString Par;
    QString Gross;
    QString Putts;
    QString FirOpp;
    QString Fir;
    QString FirMiss;
    QString FirMissR;
    QString FirMissL;
    QString FirMissS;
    QString FirMissLN;

    // The hole's number, 1 to 18.
    int number() const;

    // Nothing for an element without a hole number from 1 to 18.
    static std::optional<ScoreHoleDetail> fromJson(const QJsonObject &json);
};

// A number of the card ("4", " 4"); nothing for a text that is not a whole number.
std::optional<int> cardNumber(const QString &text);

// The holes of a card that can be drawn: each numbered hole once (the first
// time it comes), in hole order, so a card sent out of order, with a hole
// twice or with more than eighteen entries still draws as a card.
QList<ScoreHoleDetail> cardHoles(const QJsonArray &list);
