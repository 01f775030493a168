/*
 * Holds the screen, density and location facts other code reads, and tells listeners about updates
 * through the single changed signal. A profile is built from text by parseProfile or from a real
 * screen by profileOf, then takes effect once it is passed to setProfile.
 */
#include "components/Device.h"

#include "components/PositionProvider.h"

#include <QDesktopServices>
#include <QScreen>
#include <QRegularExpression>

std::optional<Device::Profile> Device::parseProfile(const QString &text)
{
    // The digit limits keep toInt from overflowing, and a leading zero or a single digit is
    // refused, so "9x800@240" gives nothing.
    static const QRegularExpression re(QStringLiteral("^([1-9][0-9]{1,4})x([1-9][0-9]{1,4})@([1-9][0-9]{1,3})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return Profile{QSize(m.captured(1).toInt(), m.captured(2).toInt()), m.captured(3).toInt()};
}

Device::Profile Device::profileOf(const QScreen &screen)
{
    const qreal ratio = screen.devicePixelRatio();
    // Qt reports the size in layout units, so 360x640 at ratio 2 becomes 720x1280 pixels with
    // density 320.
    return Profile{(QSizeF(screen.size()) * ratio).toSize(), qRound(160 * ratio)};
}

Device::Device(QObject *parent) : QObject(parent) {}

void Device::setProfile(const Profile &profile)
{
    m_profile = profile;
    emit changed();
}

void Device::setStageHeight(int pixels)
{
    // Zero or less makes stageHeight() fall back to the full screen height.
    m_stageHeight = pixels;
    emit changed();
}

void Device::setPositionProvider(PositionProvider *provider)
{
    // Ownership stays with the caller, so the provider must outlive its use here; null is
    // accepted.
    m_positionProvider = provider;
    emit changed();
}

bool Device::hasLocationService() const
{
    return m_positionProvider && m_positionProvider->available();
}

double Device::densityFactorOf(int densityClass)
{
    switch (densityClass) {
    case 240:
        return 1.5;
    case 320:
        return 2.0;
    default:
        return 1.0;
    }
}

void Device::lockOrientation()
{
    // The app keeps the device's default (portrait) orientation: phone builds
    // pin it in their package settings, and the desktop window is fixed at the
    // phone's portrait size.
    if (!m_orientationLocked) {
        m_orientationLocked = true;
        emit changed();
    }
}

bool Device::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
