#pragma once

#include <QLatin1StringView>

// The names of the app's settings (the UtilityType table), each written once.
namespace SettingKeys {
// The build configuration, written at every start.
inline constexpr QLatin1StringView IsFirstPageLoaded{"IsFirstPageLoaded"};
inline constexpr QLatin1StringView IsIndividualLoaded{"IsIndividualLoaded"};
inline constexpr QLatin1StringView AppVersion{"AppVersion"};
inline constexpr QLatin1StringView ClubManagementGroupID{"ClubManagementGroupID"};
inline constexpr QLatin1StringView WelcomeTitle{"WelcomeTitle"};
inline constexpr QLatin1StringView WelcomeText{"WelcomeText"};
inline constexpr QLatin1StringView LoginHelp{"LoginHelp"};
inline constexpr QLatin1StringView RegionIndex{"RegionIndex"};
inline constexpr QLatin1StringView IsLanguageOn{"IsLanguageOn"};
inline constexpr QLatin1StringView AppCountry{"AppCountry"};
inline constexpr QLatin1StringView IsAssociationApp{"IsAssociationApp"};
inline constexpr QLatin1StringView IsHandicapSearch{"IsHandicapSearch"};

// What the member chose or the app learnt.
inline constexpr QLatin1StringView DefaultLanguage{"DefaultLanguage"};
inline constexpr QLatin1StringView DefaultScorePostType{"DefaultScorePostType"};
inline constexpr QLatin1StringView DefaultCourseID{"DefaultCourseID"};
inline constexpr QLatin1StringView DefaultCourseName{"DefaultCourseName"};
inline constexpr QLatin1StringView IsTutorialOff{"IsTutorialOff"};
inline constexpr QLatin1StringView TxtCourseNotAssociation{"TxtCourseNotAssociation"};
} // namespace SettingKeys
