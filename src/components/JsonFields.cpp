#include "components/JsonFields.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// A double as a whole number, cut toward zero; nothing when it is not finite
// or does not fit an int.
std::optional<int> cutToInt(double d)
{
    if (!std::isfinite(d))
        return std::nullopt;
    const double t = std::trunc(d);
    if (t < double(std::numeric_limits<int>::min()) || t > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(t);
}

std::optional<int> fitInt(qint64 n)
{
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(n);
}

// A JSON number holds either an exact integer or a double; keep integers exact.
std::optional<int> numberToInt(const QJsonValue &value)
{
    const QVariant v = value.toVariant();
    if (v.typeId() == QMetaType::LongLong)
        return fitInt(v.toLongLong());
    return cutToInt(value.toDouble());
}

// The text with each lone surrogate (which a JSON escape such as "\ud800" can
// carry, but which is no character) as U+FFFD, the way invalid UTF-8 in an
// answer reads. The database keeps its texts as UTF-8 and cannot hold a lone
// surrogate: it would read back with the next character swallowed.
QString wholeCharacters(QString text)
{
    if (text.isValidUtf16())
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

namespace JsonFields {

std::optional<QJsonObject> parseObject(const QString &answer)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(answer.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

QString text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return wholeCharacters(value.toString());
    case QJsonValue::Double: {
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            return QString::number(v.toLongLong());
        // Digits and a point, never an exponent: an id of 2104000 or a number
        // too large for any integer type reads as the digits the server wrote
        // (as far as a double holds them), "2104000", not "2.104e+06".
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return {};
    }
}

QString text(const QJsonObject &record, const QString &key)
{
    return text(record.value(key));
}

QString text(const QJsonObject &record, QLatin1StringView key)
{
    // This Qt finds a UTF-16 key among an object's members about a third
    // faster than a Latin-1 one, so a member name of usual length is widened
    // on the stack first.
    constexpr qsizetype Room = 64;
    if (key.size() > Room)
        return text(record.value(key));
    char16_t wide[Room];
    for (qsizetype i = 0; i < key.size(); ++i)
        wide[i] = char16_t(uchar(key.data()[i]));
    return text(record.value(QStringView(wide, key.size())));
}

QVariant textOrNull(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return QVariant(QMetaType::fromType<QString>());
    return text(value);
}

QVariant textOrNull(const QJsonObject &record, const QString &key)
{
    return textOrNull(record.value(key));
}

int leadingWholeNumber(const QJsonValue &value)
{
    if (value.isDouble())
        return numberToInt(value).value_or(0);
    if (!value.isString())
        return 0;
    const QString s = value.toString();
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        ++i;
    const qsizetype digits = i;
    while (i < s.size() && s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9'))
        ++i;
    if (i == digits)
        return 0;
    bool ok = false;
    const qint64 n = s.mid(start, i - start).toLongLong(&ok);
    return ok ? fitInt(n).value_or(0) : 0;
}

int truncatedWholeNumber(const QJsonValue &value)
{
    if (value.isDouble())
        return numberToInt(value).value_or(0);
    if (!value.isString())
        return 0;
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    return ok ? cutToInt(d).value_or(0) : 0;
}

bool isId(const QJsonValue &value)
{
    // A number's text is its digits exactly when it is whole and fits a
    // qint64, which is when toInteger can give it.
    if (value.isDouble())
        return value.toInteger(0) > 0;
    if (!value.isString())
        return false;
    bool ok = false;
    return text(value).trimmed().toLongLong(&ok) > 0 && ok;
}

bool numberEquals(const QJsonValue &value, qint64 number)
{
    if (value.isDouble()) {
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            return v.toLongLong() == number;
        return value.toDouble() == double(number);
    }
    if (value.isString()) {
        const QString s = value.toString().trimmed();
        bool ok = false;
        const qint64 n = s.toLongLong(&ok);
        if (ok)
            return n == number;
        const double d = s.toDouble(&ok);
        return ok && d == double(number);
    }
    return false;
}

QJsonArray list(const QJsonObject &record, const QString &key)
{
    const QJsonValue v = record.value(key);
    return v.isArray() ? v.toArray() : QJsonArray();
}

std::optional<QJsonObject> objectAt(const QJsonArray &list, qsizetype index)
{
    if (index < 0 || index >= list.size() || !list.at(index).isObject())
        return std::nullopt;
    return list.at(index).toObject();
}

} // namespace JsonFields
