#pragma once

#include <QDate>
#include <QString>
#include <optional>

// How values are read from queries and written into answers.
namespace Values {

// The whole number at the start of a text: white space, an optional sign, digits.
std::optional<qint64> leadingNumber(const QString &text);

// A text that is a whole number and nothing else.
std::optional<qint64> wholeNumber(const QString &text);

// Month/day/year without leading zeros: 3/7/2013.
QString date(const QDate &date);
std::optional<QDate> parseDate(const QString &text);

QString trueFalse(bool value);

// Case and accents folded away, so that "erables" finds "Érables".
QString folded(const QString &text);

// Every word of the search text appears in the haystack (both folded).
bool matchesAllWords(const QStringList &foldedWords, const QString &foldedHaystack);
QStringList foldedWords(const QString &text);

} // namespace Values
