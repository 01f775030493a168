#include "components/HandiCapCalc.h"

#include "components/DAO.h"
#include "components/common/GolfFunctions.h"
#include "components/common/Screen.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace {

// The field read as a decimal number: an optional sign, digits with an
// optional point and fraction, an optional exponent, spaces around it
// ignored; the empty text reads as 0. Anything else is no number.
std::optional<double> readIndex(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    // A number too large for a double is no handicap either.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The whole number the text starts with: an optional sign and the digits
// after it ("154" gives 154, "+12" gives 12, "0.5" gives 0).
qint64 leadingWholeNumber(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral(R"(^\s*([+-]?[0-9]+))"));
    const QRegularExpressionMatch m = leading.match(text);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

} // namespace

HandiCapCalc::HandiCapCalc(QObject *parent) : QObject(parent)
{
    m_SlopeSpinner.setText(QString::number(slope()));
}

void HandiCapCalc::init(const QString &handicap)
{
    {
        DAO dao;
        const Labels tr(dao);
        hcp = tr(QStringLiteral("Enter Your Handicap"));
        m_l_selectacourse.setText(tr(QStringLiteral("Select a Course Slope")));
        m_l_coursehandicap.setText(tr(QStringLiteral("Course Handicap")));
        m_notAvailable = tr(QStringLiteral("N/A"));
    }
    setSlopeIndex(StartSlope - LowestSlope);
    m_HandicapSpinner.setPlaceholder(hcp);
    m_HandicapSpinner.setText(handicap.isEmpty() ? hcp : handicap);
    ReCalc();
}

void HandiCapCalc::ReCalc()
{
    const QString typed = m_HandicapSpinner.text();
    const std::optional<double> index = readIndex(typed);
    if (!index || *index == 0.0) {
        m_CalculatedHandicap.setText(m_notAvailable);
        return;
    }

    // "154" is 15.4 typed without its point, and so is "+12" for +1.2.
    QString field = typed;
    if (field.size() == 3 && !field.contains(QLatin1Char('.'))
        && (leadingWholeNumber(field) > 99 || field.contains(QLatin1Char('+')))) {
        field = field.left(2) + QLatin1Char('.') + field.mid(2);
        m_HandicapSpinner.setText(field);
    }
    const std::optional<double> value = readIndex(field);
    if (!value) {
        m_CalculatedHandicap.setText(m_notAvailable);
        return;
    }

    // A plus handicap is worked out from its size and shown with its "+".
    const QString sign = field.contains(QLatin1Char('+')) ? QStringLiteral("+") : QString();
    const double courseHandicap = GolfFunctions::CalcHandicap(*value, double(slope()));
    if (!std::isfinite(courseHandicap)) {
        m_CalculatedHandicap.setText(m_notAvailable);
        return;
    }
    m_CalculatedHandicap.setText(sign + QString::number(courseHandicap, 'f', 0));
}

void HandiCapCalc::editHandicap(const QString &text)
{
    m_HandicapSpinner.setText(text);
    ReCalc();
}

void HandiCapCalc::chooseSlope(int index)
{
    setSlopeIndex(index);
    ReCalc();
}

void HandiCapCalc::setSlopeIndex(int index)
{
    index = qBound(0, index, HighestSlope - LowestSlope);
    if (index == m_slopeIndex)
        return;
    m_slopeIndex = index;
    m_SlopeSpinner.setText(QString::number(slope()));
    emit slopeChanged();
}

QVariantList HandiCapCalc::slopes() const
{
    QVariantList out;
    for (int s = LowestSlope; s <= HighestSlope; ++s)
        out.append(s);
    return out;
}
