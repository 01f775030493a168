/*
 * Runs the course searches and passes what they find to the results screen. A search by name,
 * keyword or favourites goes straight to search(), while one by position first waits for a fix and
 * then joins the same path. Every answer ends in answered(), which pushes the results or tells the
 * member that there are none. One request object and the m_isGeo flag hold what is under way, and
 * dropSearch clears both before something new starts.
 */
#include "views/golfcourses/CourseMain.h"
#include "components/SettingKeys.h"

#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/PositionProvider.h"
#include "components/common/GolfFunctions.h"
#include "components/common/ResultList.h"
#include "V4.h"

namespace {
const QString kGpsNotEnabled = QStringLiteral("GPS is not enabled.");
}

CourseMain::CourseMain(V4 &app, const Setup &setup)
    : Screen(app, setup), IndObj(app.server(), this), CourseListRequest(app.server(), this)
{
    // Both search forms and the "no matching courses" message stay out of sight until a tap or an
    // empty answer calls for them.
    GolfFunctions::HideObject(&m_NameContainer);
    GolfFunctions::HideObject(&m_KeywordContainer);
    GolfFunctions::HideObject(&m_ermsg);
}

void CourseMain::OnPageInit()
{
    // The login is read once: signing in or out meanwhile leaves this
    // instance's favourites as they were.
    IndObj.fetchAuthUser();
    m_individualID = IndObj.IndividualID;
    displayLabels();
    // An id of 0 or less means no login, so there are no favourites to offer; GetFavorites checks
    // the same id again for itself.
    if (m_individualID <= 0)
        GolfFunctions::HideObject(&m_b_favorites);
    isInitialized = true;
}

void CourseMain::displayLabels()
{
    const Labels tr(DataObj);
    m_b_searchbyname.setText(tr(QStringLiteral("Search By Course Name")));
    m_b_searchbykeyword.setText(tr(QStringLiteral("Search By Keyword")));
    m_b_searchbygps.setText(tr(QStringLiteral("Search By GPS")));
    m_b_favorites.setText(tr(QStringLiteral("My Favorite Courses")));
    m_l_error.setText(tr(QStringLiteral("There are no matching courses.")));
    const QString search = tr(QStringLiteral("Search"));
    const QString close = tr(QStringLiteral("Close"));
    m_b_namesearch.setText(search);
    m_b_keywordsearch.setText(search);
    m_b_nameclose.setText(close);
    m_b_keywordclose.setText(close);

    m_namePlaceholder = tr(QStringLiteral("Enter Course Name"));
    m_keywordPlaceholder = tr(QStringLiteral("Enter a Keyword"));
    // The same translated text is set as placeholder and as content, so the field opens with the
    // hint as its actual text.
    m_i_name.setPlaceholder(m_namePlaceholder);
    m_i_name.setText(m_namePlaceholder);
    m_i_keyword.setPlaceholder(m_keywordPlaceholder);
    m_i_keyword.setText(m_keywordPlaceholder);
}

void CourseMain::OnRetire()
{
    // Withdraws the wait for a position as the screen retires. With the flag down as well,
    // updateLocation would ignore a fix that still came through.
    PositionProvider::cancelRequests(this);
    setGeo(false);
}

void CourseMain::showName()
{
    // The two forms exclude each other: opening one closes the other, here and in showKeyword.
    GolfFunctions::ShowObject(&m_NameContainer);
    GolfFunctions::HideObject(&m_KeywordContainer);
}

void CourseMain::hideName()
{
    GolfFunctions::HideObject(&m_NameContainer);
}

void CourseMain::showKeyword()
{
    GolfFunctions::ShowObject(&m_KeywordContainer);
    GolfFunctions::HideObject(&m_NameContainer);
}

void CourseMain::hideKeyword()
{
    GolfFunctions::HideObject(&m_KeywordContainer);
}

void CourseMain::setGeo(bool geo)
{
    // The signal goes out only on a real change, and after the new value is stored, so a binding
    // that reads isGeo at once gets the new state.
    if (m_isGeo == geo)
        return;
    m_isGeo = geo;
    emit isGeoChanged();
}

void CourseMain::dropSearch()
{
    // The spinner is not touched here: search() shows it right afterwards, and callers that may
    // stop without a request hide it themselves.
    CourseListRequest.abortAll();
    PositionProvider::cancelRequests(this);
    setGeo(false);
    // A new search starts without the last one's verdict.
    GolfFunctions::HideObject(&m_ermsg);
}

void CourseMain::searchKeyword(int form)
{
    // An unknown form is turned away before anything is dropped, so a search already running
    // carries on.
    if (form != ByKeyword && form != ByName)
        return;
    // No check of the term: a field left untouched sends its placeholder.
    const QString group = DataObj.getUtilityType(SettingKeys::ClubManagementGroupID);
    // Form 1 sends the keyword field and form 2 the name field, both with the same club management
    // group.
    search(form == ByKeyword ? Endpoints::coursesByKeyword(m_i_keyword.text(), group)
                             : Endpoints::coursesByName(m_i_name.text(), group),
           Search::Listed);
}

void CourseMain::GetGPSLocation()
{
    if (m_isGeo)
        return; // a position is awaited already: its first fix searches once
    // Checked before dropSearch, so a device that cannot give a position leaves the running search
    // alone.
    PositionProvider *provider = app()->device()->positionProvider();
    if (!provider || !app()->device()->hasLocationService()) {
        GolfFunctions::ShowAlert(&m_MainBody, kGpsNotEnabled);
        return;
    }
    // The order matters: dropSearch lowers the flag, so it has to come before setGeo(true). It may
    // also have aborted a request whose spinner was still turning, hence the hiding. The flag is
    // up before the fix is asked for, because updateLocation ignores a fix nobody waits for.
    dropSearch();
    GolfFunctions::HideObject(busySpin());
    setGeo(true);
    provider->requestFix(
        this,
        [this](const QGeoCoordinate &fix) { SetLatLongFromGPS(fix.latitude(), fix.longitude()); },
        [this](PositionProvider::Fault) {
            // Refused, switched off or silent: the member is told, nothing waits on.
            setGeo(false);
            GolfFunctions::HideObject(busySpin());
            GolfFunctions::ShowAlert(&m_MainBody, kGpsNotEnabled);
        });
}

void CourseMain::SetLatLongFromGPS(double latitude, double longitude)
{
    CurrentLatitude = latitude;
    CurrentLongitude = longitude;
    updateLocation();
}

void CourseMain::updateLocation()
{
    if (!m_isGeo)
        return;
    // Lowered before the search starts, so a second fix finds nothing waiting and cannot send a
    // second request.
    setGeo(false);
    search(Endpoints::coursesNear(CurrentLatitude, CurrentLongitude), Search::Listed);
}

void CourseMain::GetFavorites()
{
    // Runs before the login check, so whatever search was under way ends even when the member is
    // only told to set up the login.
    dropSearch();
    if (m_individualID <= 0) {
        GolfFunctions::HideObject(busySpin());
        GolfFunctions::ShowAlert(&m_MainBody, QStringLiteral("You have not set up your login settings."));
        return;
    }
    search(Endpoints::memberCourses(QString::number(m_individualID)), Search::Favorites);
}

void CourseMain::search(const ServerCall &call, Search kind)
{
    dropSearch();
    GolfFunctions::ShowObject(busySpin());
    // The kind travels with the request by value, so its answer is judged by the search that sent
    // it.
    CourseListRequest.send(
        call, [this, kind](const QString &answer) { answered(answer, kind); },
        [this] { GolfFunctions::NoConnectionAlert(&m_MainBody, busySpin()); });
}

void CourseMain::answered(const QString &answer, Search kind)
{
    const auto json = JsonFields::parseObject(answer);
    if (!json) {
        // An answer that is no answer at all counts as a failed request.
        GolfFunctions::NoConnectionAlert(&m_MainBody, busySpin());
        return;
    }
    GolfFunctions::HideObject(busySpin());
    const QList<CourseRow> rows = rowsFromJson<CourseRow>(JsonFields::list(*json, QStringLiteral("Results")));
    if (rows.isEmpty()) {
        // The inline message speaks of matching courses, which fits a search with a term or a
        // position; an empty list of favourites gets an alert instead.
        if (kind == Search::Favorites)
            GolfFunctions::ShowAlert(&m_MainBody, QStringLiteral("There were no courses found."));
        else
            GolfFunctions::ShowObject(&m_ermsg);
        return;
    }
    // Covered meanwhile (the member went Home, say): the screen now on top stays.
    pushScreen(ScreenNames::CourseResults, CourseRow::toVariant(rows));
}
