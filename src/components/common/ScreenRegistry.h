#pragma once

#include "Screen.h"

#include <QList>
#include <QString>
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

class ScreenRegistry
{
public:
    ScreenRegistry() = default;
    explicit ScreenRegistry(QList<ScreenInfo> screens) : m_screens(std::move(screens)) {}

    // The app's own table of screens.
    static const ScreenRegistry &app();

    const ScreenInfo *find(const QString &name) const;
    void add(const ScreenInfo &info) { m_screens.append(info); }

private:
    QList<ScreenInfo> m_screens;
};
