#include "ScreenRegistry.h"

#include "Default.h"
#include "Login.h"
#include "Register.h"
#include "Settings.h"

namespace {

template <typename T>
std::function<Screen *(V4 &, const Screen::Setup &)> factory()
{
    return [](V4 &app, const Screen::Setup &setup) -> Screen * { return new T(app, setup); };
}

QUrl view(const char *path)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Fairlink/") + QLatin1String(path));
}

} // namespace

const ScreenRegistry &ScreenRegistry::app()
{
    // Titles are fixed English texts; retained screens stay alive while covered.
    static const ScreenRegistry registry({
        {"Default", "", false, view("views/Default.qml"), factory<Default>()},
        {"Login", "Member Login", false, view("views/xtra/Login.qml"), factory<Login>()},
        {"Settings", "Settings", false, view("views/xtra/Settings.qml"), factory<Settings>()},
        {"Register", "Register New Account", false, view("views/xtra/Register.qml"), factory<Register>()},
        {"CourseMain", "Find a Golf Course", true, {}, {}},
        {"CourseResults", "Search Results", true, {}, {}},
        {"CourseDetails", "Find a Golf Course", true, {}, {}},
        {"CourseHandicapCalc", "Course HCP Calculator", false, {}, {}},
        {"postascore_2", "Post a Score", false, {}, {}},
        {"postascore_3", "Post a Score", false, {}, {}},
        {"ScoreDetails", "Score Detail", true, {}, {}},
        {"postascore_quick", "Post a Score", false, {}, {}},
        {"postascore_hbh", "Post a Score", false, {}, {}},
        {"GolferMain", "Handicap Lookup", true, {}, {}},
        {"GolferResults", "Search Results", true, {}, {}},
        {"GolferDetails", " ", true, {}, {}},
        {"GolferScores", "Handicap Lookup", true, {}, {}},
        {"ScoringHistory", "Scoring History", true, {}, {}},
        {"GolferRevision", "Revision History", true, {}, {}},
    });
    return registry;
}

const ScreenInfo *ScreenRegistry::find(const QString &name) const
{
    for (const ScreenInfo &info : m_screens) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}
