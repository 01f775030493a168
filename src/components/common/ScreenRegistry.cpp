/*
 * Builds the app's table of screens on first use and looks entries up by name. The four screens
 * listed here come first, followed by the lists that each area supplies, and lookups walk the
 * table in that order.
 */
#include "components/common/ScreenRegistry.h"

#include "views/Default.h"
#include "views/xtra/Login.h"
#include "views/xtra/Register.h"
#include "views/xtra/Settings.h"

const ScreenRegistry &ScreenRegistry::app()
{
    // Titles are fixed English texts; retained screens stay alive while covered.
    static const ScreenRegistry registry([] {
        QList<ScreenInfo> screens{
            {ScreenNames::Default, "", false, screenView("views/Default.qml"), screenFactory<Default>()},
            {ScreenNames::Login, "Member Login", false, screenView("views/xtra/Login.qml"), screenFactory<Login>()},
            {ScreenNames::Settings, "Settings", false, screenView("views/xtra/Settings.qml"),
             screenFactory<Settings>()},
            {ScreenNames::Register, "Register New Account", false, screenView("views/xtra/Register.qml"),
             screenFactory<Register>()},
        };
        screens << courseScreens() << postingScreens() << scoreScreens() << golferScreens();
        return screens;
    }());
    return registry;
}

QStringList ScreenRegistry::names() const
{
    QStringList names;
    for (const ScreenInfo &info : m_screens)
        names.append(info.name);
    return names;
}

const ScreenInfo *ScreenRegistry::find(const QString &name) const
{
    // With a duplicate name the first entry wins. The result points into m_screens, so a later
    // add() may leave it dangling.
    for (const ScreenInfo &info : m_screens) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}
