#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <optional>

// Lenient readers for the server's answers. The server sends a value as a JSON
// number one day and as a text the next, leaves members out, and sometimes
// answers with something that is not JSON at all; every reader here gives a
// defined value for all of that, so no handler has a case it cannot handle.
namespace JsonFields {

// The answer text as one JSON object; nothing when it is not JSON or not an object.
std::optional<QJsonObject> parseObject(const QString &answer);

// A value as text: a text as it is (a digit string too long for any integer
// type included), except that a lone surrogate escape ("\ud800") reads as
// U+FFFD; a number as its decimal text, never in exponent form (12 gives "12",
// 12.5 gives "12.5", 2104000 gives "2104000"); true and false as "True" and
// "False", the way the server writes them as texts; anything else (null,
// missing, a list, an object) as the empty text. Every number of an answer
// that the app keeps or shows as text goes through here.
QString text(const QJsonValue &value);
QString text(const QJsonObject &record, const QString &key);
// The same for a fixed member name, looked up without making a QString of it
// (a long list reads every member of thousands of rows).
QString text(const QJsonObject &record, QLatin1StringView key);

// The same, but a value that is missing or null gives a null QVariant, so that
// it is stored as a NULL column rather than as an empty text.
QVariant textOrNull(const QJsonValue &value);
QVariant textOrNull(const QJsonObject &record, const QString &key);

// The whole number at the start of the value: the leading digits of a text
// (after blanks and an optional sign; "12ab" gives 12), the integer part of a
// number (12.7 gives 12); 0 when there is none or it does not fit an int.
int leadingWholeNumber(const QJsonValue &value);

// The value's numeric value cut to a whole number (12.9 gives 12, "142" gives
// 142); 0 when the value is not numeric as a whole ("12ab", "", null) or does
// not fit an int.
int truncatedWholeNumber(const QJsonValue &value);

// Whether the value names a record: read as text (as text() reads it) and
// trimmed, a whole number above 0. A number is judged without writing it out.
bool isId(const QJsonValue &value);

// Whether the value equals the number, compared by value: 1 and "1" both equal 1.
bool numberEquals(const QJsonValue &value, qint64 number);

// A list member: the list, or an empty list when the member is missing, null,
// or not a list (a number, a text, an object).
QJsonArray list(const QJsonObject &record, const QString &key);

// The list's element at index as an object; nothing when there is no such
// element or it is not an object.
std::optional<QJsonObject> objectAt(const QJsonArray &list, qsizetype index);

} // namespace JsonFields
