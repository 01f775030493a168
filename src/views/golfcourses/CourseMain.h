#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/ServerRequest.h"
#include "components/common/Screen.h"
#include "views/golfcourses/CourseRow.h"

// Finds golf courses by name, by keyword, around the device's position, or
// among the member's own courses, and shows what it found on the results
// screen. Only the latest search counts: starting one drops the one before.
class CourseMain : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseMainScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(MainBody)
    SCREEN_CONTROL(b_searchbyname)
    SCREEN_CONTROL(NameContainer)
    SCREEN_CONTROL(i_name)
    SCREEN_CONTROL(b_namesearch)
    SCREEN_CONTROL(b_nameclose)
    SCREEN_CONTROL(b_searchbykeyword)
    SCREEN_CONTROL(KeywordContainer)
    SCREEN_CONTROL(i_keyword)
    SCREEN_CONTROL(b_keywordsearch)
    SCREEN_CONTROL(b_keywordclose)
    SCREEN_CONTROL(b_searchbygps)
    SCREEN_CONTROL(b_favorites)
    SCREEN_CONTROL(ermsg)
    SCREEN_CONTROL(l_error)
    Q_PROPERTY(bool isGeo READ isGeo NOTIFY isGeoChanged FINAL)

public:
    // The two forms of searchKeyword.
    static constexpr int ByKeyword = 1;
    static constexpr int ByName = 2;

    CourseMain(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void OnRetire() override;
    void displayLabels();

    Q_INVOKABLE void showName();
    Q_INVOKABLE void hideName();
    Q_INVOKABLE void showKeyword();
    Q_INVOKABLE void hideKeyword();
    Q_INVOKABLE void searchKeyword(int form);
    Q_INVOKABLE void GetGPSLocation();
    void SetLatLongFromGPS(double latitude, double longitude);
    void updateLocation();
    Q_INVOKABLE void GetFavorites();

    bool isGeo() const { return m_isGeo; }
    double CurrentLatitude = 0;
    double CurrentLongitude = 0;
    bool isInitialized = false;

signals:
    void isGeoChanged();

private:
    enum class Search { Listed, Favorites };
    // Drops whatever search is under way, a position awaited included.
    void dropSearch();
    void setGeo(bool geo);
    void search(const ServerCall &call, Search kind);
    void answered(const QString &answer, Search kind);

    DAO DataObj;
    Individual IndObj;
    ServerRequest CourseListRequest;
    int m_individualID = 0;
    QString m_namePlaceholder;
    QString m_keywordPlaceholder;
    bool m_isGeo = false;
};
