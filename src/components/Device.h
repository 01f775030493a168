#pragma once

#include <QtQmlIntegration>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <optional>

class PositionProvider;
class QScreen;

// The facts the app needs about the device it runs on. On a phone they come
// from the platform; on the desktop from a phone profile (--device), and tests
// set them directly.
class Device : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The device is made by main.")
    Q_PROPERTY(int densityClass READ densityClass NOTIFY changed FINAL)
    Q_PROPERTY(QSize fullScreenSize READ fullScreenSize NOTIFY changed FINAL)
    Q_PROPERTY(int stageHeight READ stageHeight NOTIFY changed FINAL)
    Q_PROPERTY(double densityFactor READ densityFactor NOTIFY changed FINAL)
    Q_PROPERTY(bool orientationLocked READ orientationLocked NOTIFY changed FINAL)

public:
    struct Profile {
        QSize fullScreenSize; // pixels
        int densityClass = 160;
    };

    // "WIDTHxHEIGHT@DENSITY", for example "480x800@240"; nothing when malformed.
    static std::optional<Profile> parseProfile(const QString &text);
    // The phone the desktop build pretends to be unless told otherwise.
    static Profile defaultProfile() { return {QSize(320, 480), 160}; }
    // What a phone or tablet's own screen says: its pixel size and density
    // class (160 for each device pixel per layout unit).
    static Profile profileOf(const QScreen &screen);

    explicit Device(QObject *parent = nullptr);

    void setProfile(const Profile &profile);
    void setStageHeight(int pixels);
    // The device's position comes from here; none means no location service.
    void setPositionProvider(PositionProvider *provider);

    int densityClass() const { return m_profile.densityClass; }
    QSize fullScreenSize() const { return m_profile.fullScreenSize; }
    // The height of the app's stage in pixels: the full screen unless set.
    int stageHeight() const { return m_stageHeight > 0 ? m_stageHeight : m_profile.fullScreenSize.height(); }
    // Layout units are given for density 160; 240 scales them by 1.5 and
    // 320 by 2. Every other class is taken unscaled.
    static double densityFactorOf(int densityClass);
    double densityFactor() const { return densityFactorOf(m_profile.densityClass); }
    PositionProvider *positionProvider() const { return m_positionProvider; }
    // Whether the platform offers a location service that is switched on.
    bool hasLocationService() const;

    // Keeps the device's default (portrait) orientation, rotation off.
    void lockOrientation();
    bool orientationLocked() const { return m_orientationLocked; }

    // Opens a web or "tel:" address with the platform's handler.
    bool openUrl(const QUrl &url);

signals:
    void changed();

private:
    Profile m_profile = defaultProfile();
    int m_stageHeight = 0;
    PositionProvider *m_positionProvider = nullptr;
    bool m_orientationLocked = false;
};
