/*
 * Asks the server for one facility and fills the screen from the answer. OnPageInit sends the
 * request, detailsAnswer writes the address and telephone, chooseCourse finds the wanted course in
 * the facility's list, and offerCourse names it and decides between the posting button and the
 * note. The record handed over by the results screen drives both the request and the choice.
 * Posting a score opens only after a course has been chosen, and dialling only after a facility
 * has arrived.
 */
#include "views/golfcourses/CourseDetails.h"
#include "components/SettingKeys.h"

#include "components/DAO.h"
#include "components/Endpoints.h"
#include "components/JsonFields.h"
#include "components/common/GolfFunctions.h"
#include "V4.h"

#include <QUrl>

namespace {

// Ids compared by value: the number 123, the text "123" and "0123" are equal.
bool sameId(const QJsonValue &id, const QString &wanted)
{
    const QString text = JsonFields::text(id);
    if (text == wanted)
        return true;
    bool ok1 = false, ok2 = false;
    const double a = text.trimmed().toDouble(&ok1);
    const double b = wanted.trimmed().toDouble(&ok2);
    return ok1 && ok2 && a == b;
}

} // namespace

CourseDetails::CourseDetails(V4 &app, const Setup &setup)
    : Screen(app, setup),
      m_record(CourseDetailsRecord::fromVariant(setup.record)),
      CourseDetailsReuest(app.server(), this)
{
    // Button and note both start hidden, and offerCourse shows at most one of them once the course
    // is known.
    m_TmpButton.setVisible(false);
    m_g_nonassociation.setVisible(false);
}

void CourseDetails::OnPageInit()
{
    // A repeated call must not send again or hide a card already filled. The flag is set before
    // the request goes out, so a failed request does not reopen this path either.
    if (m_isInitialized)
        return;
    GolfFunctions::HideObject(&m_CourseDetailsGroup);
    displayLabels();
    GolfFunctions::ShowObject(busySpin());

    // The id from the record stands in until offerCourse replaces it with the one the server sent.
    m_courseID = m_record.CourseID;
    // Read before the request is sent, because offerCourse compares this text when the answer
    // comes.
    m_isAssociationApp = DAO().getUtilityType(SettingKeys::IsAssociationApp);

    m_isInitialized = true;
    CourseDetailsReuest.send(
        Endpoints::courseDetail(m_record.FacilityID), [this](const QString &answer) { detailsAnswer(answer); },
        [this] { GolfFunctions::NoConnectionAlert(&m_CourseDetailsGroup, busySpin()); });
}

void CourseDetails::displayLabels()
{
    DAO dao;
    const Labels tr(dao);
    m_l_phone.setText(tr(QStringLiteral("Phone")));
    m_l_address.setText(tr(QStringLiteral("Address")));
    m_TmpButton.setText(tr(QStringLiteral("Post a Score")));
    // The build's own note wins when there is one; either text then goes through the translations.
    const QString note = dao.getUtilityType(SettingKeys::TxtCourseNotAssociation);
    m_l_nonassociation.setText(tr(note.isEmpty() ? NonAssociationNote : note));
}

void CourseDetails::detailsAnswer(const QString &answer)
{
    const std::optional<QJsonObject> json = JsonFields::parseObject(answer);
    if (!json) {
        // What came back cannot be read: the member is told as for a failed
        // request, and the screen stays empty.
        GolfFunctions::NoConnectionAlert(&m_CourseDetailsGroup, busySpin());
        return;
    }

    // Only the first entry counts. Without one the address fields are left alone and call() does
    // nothing, yet the courses below are still looked through.
    m_CourseDetailsObject = JsonFields::objectAt(JsonFields::list(*json, QStringLiteral("FacilityDetail")), 0);
    if (m_CourseDetailsObject) {
        const QJsonObject &f = *m_CourseDetailsObject;
        m_FacilityAddress.setText(JsonFields::text(f, QStringLiteral("FacilityAddress")));
        m_FacilityCity.setText(JsonFields::text(f, QStringLiteral("FacilityCity")));
        m_FacilityState.setText(JsonFields::text(f, QStringLiteral("FacilityState")));
        m_FacilityZip.setText(JsonFields::text(f, QStringLiteral("FacilityZip")));
        m_FacilityPhone.setText(JsonFields::text(f, QStringLiteral("FacilityPhone")));
    }

    // Done while the group is still hidden, so the name and the button or note appear together
    // with the address.
    chooseCourse(JsonFields::list(*json, QStringLiteral("Courses")));

    GolfFunctions::ShowObject(&m_CourseDetailsGroup);
    GolfFunctions::HideObject(busySpin());
}

void CourseDetails::chooseCourse(const QJsonArray &courses)
{
    if (courses.size() == 1) {
        // The facility's only course is the one meant, whatever id came with it.
        if (const auto course = JsonFields::objectAt(courses, 0))
            offerCourse(JsonFields::text(*course, QStringLiteral("CourseID")),
                        JsonFields::text(*course, QStringLiteral("CourseName")));
        return;
    }
    // The first course with a matching id wins. When none matches, no name, button or note is set
    // and click_PostAScore stays without effect.
    for (qsizetype i = 0; i < courses.size(); ++i) {
        const auto course = JsonFields::objectAt(courses, i);
        if (course && sameId(course->value(QStringLiteral("CourseID")), m_record.CourseID)) {
            offerCourse(JsonFields::text(*course, QStringLiteral("CourseID")),
                        JsonFields::text(*course, QStringLiteral("CourseName")));
            return;
        }
    }
}

void CourseDetails::offerCourse(const QString &id, const QString &name)
{
    if (m_courseChosen)
        return;
    m_courseChosen = true;
    m_courseID = id;
    m_courseName = name;

    // With "0" the button shows for every course. With "1" a course of status "1" gets the button
    // and one of status "2" gets the note. A setting that is neither, an empty one included, shows
    // nothing but the name.
    if (m_isAssociationApp == QLatin1String("0")
        || (m_isAssociationApp == QLatin1String("1") && m_record.StatusTypeID == QLatin1String("1")))
        GolfFunctions::ShowObject(&m_TmpButton);
    else if (m_isAssociationApp == QLatin1String("1"))
        GolfFunctions::ShowObject(&m_g_nonassociation);

    m_FacilityName.setText(name);
}

void CourseDetails::postAScore(const QString &CourseID, const QString &CourseName)
{
    PostScoreContext context;
    context.CourseID = CourseID;
    context.CourseName = CourseName;
    // A second tap, once the posting screen is over this one, pushes nothing.
    pushScreen(ScreenNames::postascore_2, context.toVariant());
}

void CourseDetails::click_PostAScore()
{
    // The button's visibility is part of the condition: a course that got the note is chosen too,
    // and must not lead to posting.
    if (m_courseChosen && m_TmpButton.visible())
        postAScore(m_courseID, m_courseName);
}

void CourseDetails::call()
{
    if (!m_CourseDetailsObject)
        return;
    // The number goes to the dialer as the address's path, so "#", spaces and
    // brackets are encoded and dial what the member sees.
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(m_FacilityPhone.text(), QUrl::DecodedMode);
    app()->device()->openUrl(url);
}
