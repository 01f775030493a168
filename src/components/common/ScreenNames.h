/*
 * Turns one list of screen names into typed constants and an array holding them. FAIRLINK_SCREENS
 * is expanded twice inside ScreenNames, first to define a constant for each entry and then to
 * collect those constants into an array, so one new line in the list updates both. The implicit
 * conversion to QString lets the same constant serve as the key that ScreenRegistry and
 * ScreenStack work with.
 */
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <array>

// Every screen of the app by name, each written once. A screen is pushed by one
// of these constants, so a misspelt name does not compile.
#define FAIRLINK_SCREENS(X)                                                                        \
    X(Default)                                                                                     \
    X(Login)                                                                                       \
    X(Settings)                                                                                    \
    X(Register)                                                                                    \
    X(CourseMain)                                                                                  \
    X(CourseResults)                                                                               \
    X(CourseDetails)                                                                               \
    X(CourseHandicapCalc)                                                                          \
    X(postascore_2)                                                                                \
    X(postascore_3)                                                                                \
    X(postascore_quick)                                                                            \
    X(postascore_hbh)                                                                              \
    X(ScoreDetails)                                                                                \
    X(GolferScores)                                                                                \
    X(ScoringHistory)                                                                              \
    X(GolferRevision)                                                                              \
    X(GolferMain)                                                                                  \
    X(GolferResults)                                                                               \
    X(GolferDetails)

// A screen's name; only the constants below make one.
class ScreenName
{
public:
    constexpr QLatin1StringView text() const { return m_text; }
    // Being implicit, this lets a constant go straight into ScreenInfo::name or ScreenStack::push.
    // Each conversion makes a new QString.
    operator QString() const { return QString(m_text); }
    friend bool operator==(ScreenName a, ScreenName b) { return a.m_text == b.m_text; }

private:
    friend struct ScreenNames;
    // Keeps a view and copies nothing, so the characters must outlive the object. The string
    // literals used below do.
    explicit constexpr ScreenName(QLatin1StringView text) : m_text(text) {}
    QLatin1StringView m_text;
};

struct ScreenNames {
// The text comes from the identifier itself: X(Login) defines ScreenNames::Login holding "Login".
// Renaming an entry therefore also changes the string that lookups compare.
#define FAIRLINK_SCREEN_NAME(name) static constexpr ScreenName name{QLatin1StringView(#name)};
    // The constants must be defined before the array below, whose initialiser names them.
    FAIRLINK_SCREENS(FAIRLINK_SCREEN_NAME)
#undef FAIRLINK_SCREEN_NAME

#define FAIRLINK_SCREEN_ENTRY(name) name,
    static constexpr std::array all{FAIRLINK_SCREENS(FAIRLINK_SCREEN_ENTRY)};
#undef FAIRLINK_SCREEN_ENTRY
};
