/*
 * Turns request text into numbers, dates and search words, and values back into answer text. The
 * readers test a text against a pattern before converting it, so both a wrong form and an
 * impossible value come back as an empty optional. A search has to fold its words and its haystack
 * the same way before the two are compared.
 */
#include "Values.h"

#include <QRegularExpression>

namespace Values {

std::optional<qint64> leadingNumber(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    // Digits can match and still not fit 64 bits; the result is then empty. "12abc" gives 12.
    const qint64 value = match.captured(1).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> wholeNumber(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QString date(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("M/d/yyyy")) : QString();
}

std::optional<QDate> parseDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern lets 2/30/2013 through; the calendar check below turns it away.
    const QDate date(match.captured(3).toInt(), match.captured(1).toInt(),
                     match.captured(2).toInt());
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString folded(const QString &text)
{
    // Splits É into E and a combining accent, which the loop drops before case folding leaves e.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            result.append(c);
    }
    return result.toCaseFolded();
}

QStringList foldedWords(const QString &text)
{
    return folded(text).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

bool matchesAllWords(const QStringList &foldedWords, const QString &foldedHaystack)
{
    // Without this, a blank search would match every haystack.
    if (foldedWords.isEmpty())
        return false;
    for (const QString &word : foldedWords) {
        if (!foldedHaystack.contains(word))
            return false;
    }
    return true;
}

} // namespace Values
