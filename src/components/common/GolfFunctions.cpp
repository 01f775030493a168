/*
 * Static helpers for screens that keep no state of their own. The alert and the stage height both
 * start from some object, climb its parents to the Screen that holds it, and reach the device and
 * the alert list through that screen's app. An object with no Screen above it gets no alert and a
 * height of 0. The rest work on their arguments alone.
 */
#include "components/common/GolfFunctions.h"

#include "components/AlertList.h"
#include "components/common/Control.h"
#include "components/DAO.h"
#include "components/Device.h"
#include "components/MyPopUp.h"
#include "components/common/Screen.h"
#include "V4.h"

#include <cmath>

namespace {

// The screen a control (or a list, or a group) belongs to, however deep.
Screen *owningScreen(QObject *owner)
{
    // The search begins with owner itself, so a screen passed directly is its own answer; a null
    // owner skips the loop and gives nullptr.
    for (QObject *o = owner; o; o = o->parent()) {
        if (auto *screen = qobject_cast<Screen *>(o))
            return screen;
    }
    return nullptr;
}

} // namespace

MyPopUp *GolfFunctions::ShowAlert(QObject *owner, const QString &message)
{
    Screen *screen = owningScreen(owner);
    if (!screen)
        return nullptr;

    QString text, title;
    {
        // One Labels serves both lookups, so the label table is read once; the DAO is gone before
        // the popup is built.
        DAO dao;
        const Labels tr(dao);
        text = tr(message);
        title = tr(QStringLiteral("Ah Snap!"));
    }

    auto *popup = new MyPopUp;
    popup->init(text, title);
    popup->setOwner(owner->objectName());

    const Device &device = *screen->app()->device();
    const double f = device.densityFactor();
    const int m = int(50 * f);
    const int w = int(std::floor(device.fullScreenSize().width() / f));
    const int h = int(std::floor(device.fullScreenSize().height() / f));
    popup->place(int(std::floor(m / 2.0)), w - m, h);

    screen->app()->alerts()->open(popup);
    return popup;
}

void GolfFunctions::NoConnectionAlert(QObject *owner, Control *busy)
{
    ShowAlert(owner, QStringLiteral("No data connection."));
    // Runs even when no alert could be opened, so the busy indicator never stays up for that
    // reason; busy may be null.
    HideObject(busy);
}

void GolfFunctions::MarkChoice(Control &chosen, Control &other)
{
    chosen.setStyleName(QStringLiteral("orangef"));
    other.setStyleName(QStringLiteral("blackf"));
}

void GolfFunctions::ShowObject(Control *control)
{
    if (control)
        control->setVisible(true);
}

void GolfFunctions::HideObject(Control *control)
{
    if (control)
        control->setVisible(false);
}

int GolfFunctions::GetStageHeight(QObject *container)
{
    Screen *screen = owningScreen(container);
    if (!screen)
        return 0;
    const Device &device = *screen->app()->device();
    // A stage height of 1136 with a density factor of 2 gives 568 - 60 = 508.
    return int(std::floor(device.stageHeight() / device.densityFactor())) - 60;
}

QString GolfFunctions::TextToDateFull(const QString &text)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (text.size() <= 4)
        return QString();
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3 || parts.at(1).isEmpty() || parts.at(2).isEmpty())
        return text;
    // The month is the leading digits of the first part ("03x" is March);
    // read by hand, as a long list of golfers reads thousands of dates.
    const QString &first = parts.at(0);
    // A first part with no leading digit, or with too many for an int, reads as 0 and fails the
    // range check below, so the text comes back unchanged.
    qsizetype digits = 0;
    while (digits < first.size() && first.at(digits) >= QLatin1Char('0') && first.at(digits) <= QLatin1Char('9'))
        ++digits;
    const int month = QStringView(first).first(digits).toInt();
    if (month < 1 || month > 12)
        return text;
    // "03/15/2013" gives month 3, so months[2] and "Mar 15,2013". Day and year are copied as they
    // stand, checked only for not being empty.
    return QLatin1String(months[month - 1]) + QLatin1Char(' ') + parts.at(1) + QLatin1Char(',')
        + parts.at(2);
}

double GolfFunctions::CalcHandicap(double index, double slope)
{
    // An index of 12.4 on a slope of 130 gives about 14.27, which rounds to 14; a value of -2.5
    // rounds up to -2.
    const double value = index * (slope / 113.0);
    const double rounded = std::floor(value + 0.5);
    return rounded == 0.0 ? 0.0 : rounded;
}
