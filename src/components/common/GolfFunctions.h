#pragma once

#include <QString>

class Control;
class MyPopUp;
class QObject;

// Small helpers every screen uses: alerts, showing and hiding controls, the
// height left for result lists, server dates and the course handicap rule.
class GolfFunctions
{
public:
    // Opens a non-modal alert titled "Ah Snap!" over owner (a screen or one of
    // its controls), both texts in the current language.
    static MyPopUp *ShowAlert(QObject *owner, const QString &message);
    // The alert for a failed request; the busy indicator is hidden.
    static void NoConnectionAlert(QObject *owner, Control *busy);

    // One option of a pair (the language, the posting style) is shown chosen
    // in "orangef", the other in "blackf".
    static void MarkChoice(Control &chosen, Control &other);

    static void ShowObject(Control *control);
    static void HideObject(Control *control);

    // The height, in layout units, that a result list on owner's screen may take.
    static int GetStageHeight(QObject *container);

    // A server date "month/day/year" as "Mar 15,2013". A missing or short text
    // (4 characters or fewer) gives the empty text; a text that is not
    // month/day/year with a month from 1 to 12 is given back as it came.
    static QString TextToDateFull(const QString &text);

    // The course handicap: index × (slope ÷ 113), rounded half up (the floor of
    // the value plus 0.5), never minus zero.
    static double CalcHandicap(double index, double slope);
};
