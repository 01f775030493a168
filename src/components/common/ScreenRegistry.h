#pragma once

#include "components/common/Screen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// The screens the navigator knows: name, title, retention, the QML view and how
// to build the C++ screen. A screen without a factory is named but not built yet.
struct ScreenInfo {
    QString name;
    QString title;
    bool retained = false;
    QUrl view;
    std::function<Screen *(V4 &, const Screen::Setup &)> make;
};

// How a registry entry builds its screen, and where its view is.
template <typename T>
std::function<Screen *(V4 &, const Screen::Setup &)> screenFactory()
{
    return [](V4 &app, const Screen::Setup &setup) -> Screen * { return new T(app, setup); };
}
inline QUrl screenView(const char *path)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Fairlink/") + QLatin1String(path));
}

// Each area of the app lists its own screens.
QList<ScreenInfo> courseScreens();
QList<ScreenInfo> postingScreens();
QList<ScreenInfo> scoreScreens();
QList<ScreenInfo> golferScreens();

class ScreenRegistry
{
public:
    ScreenRegistry() = default;
    explicit ScreenRegistry(QList<ScreenInfo> screens) : m_screens(std::move(screens)) {}

    // The app's own table of screens.
    static const ScreenRegistry &app();

    const ScreenInfo *find(const QString &name) const;
    // Every screen named, in the table's order.
    QStringList names() const;
    void add(const ScreenInfo &info) { m_screens.append(info); }

private:
    QList<ScreenInfo> m_screens;
};
