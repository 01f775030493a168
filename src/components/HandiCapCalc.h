#pragma once

#include "components/common/Control.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

// The course handicap calculator: a slope chosen from 55 to 155, a handicap
// index typed into a field, and the course handicap worked out from the two on
// every change. It lives on the device alone and sends nothing.
class HandiCapCalc : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The calculator belongs to its screen.")
    SCREEN_CONTROL(l_selectacourse)
    SCREEN_CONTROL(SlopeSpinner)
    SCREEN_CONTROL(HandicapSpinner)
    SCREEN_CONTROL(l_coursehandicap)
    SCREEN_CONTROL(CalculatedHandicap)
    Q_PROPERTY(QVariantList slopes READ slopes CONSTANT FINAL)
    Q_PROPERTY(int slopeIndex READ slopeIndex NOTIFY slopeChanged FINAL)

public:
    static constexpr int LowestSlope = 55;
    static constexpr int HighestSlope = 155;
    static constexpr int StartSlope = 113;

    explicit HandiCapCalc(QObject *parent);

    // Sets the component up with the handicap handed over (empty: none) and
    // works the result out once.
    void init(const QString &handicap);
    // Works the result out from the field and the chosen slope; three digits
    // typed without a point get one before the last digit.
    Q_INVOKABLE void ReCalc();

    // What the member does, forwarded by the view: edits the field (each
    // change recalculates), releases a key in it, or turns the slope spinner.
    Q_INVOKABLE void editHandicap(const QString &text);
    Q_INVOKABLE void keyReleased() { ReCalc(); }
    Q_INVOKABLE void chooseSlope(int index);

    QVariantList slopes() const;
    int slopeIndex() const { return m_slopeIndex; }
    int slope() const { return LowestSlope + m_slopeIndex; }

    // The field's placeholder, in the member's language.
    QString hcp;

signals:
    void slopeChanged();

private:
    void setSlopeIndex(int index);

    int m_slopeIndex = StartSlope - LowestSlope;
    QString m_notAvailable = QStringLiteral("N/A");
};
