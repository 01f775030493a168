#pragma once

#include <QtQmlIntegration>

#include "components/ServerRequest.h"
#include "components/common/Records.h"
#include "components/common/Screen.h"

#include <QJsonObject>
#include <optional>

// One course of a facility: its name, the facility's address and telephone
// (a tap dials it), and where the build allows it the way into posting a
// score there. The facility is loaded once per opening.
class CourseDetails : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseDetailsScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(CourseDetailsGroup)
    SCREEN_CONTROL(FacilityName)
    SCREEN_CONTROL(l_address)
    SCREEN_CONTROL(FacilityAddress)
    SCREEN_CONTROL(FacilityCity)
    SCREEN_CONTROL(FacilityState)
    SCREEN_CONTROL(FacilityZip)
    SCREEN_CONTROL(l_phone)
    SCREEN_CONTROL(FacilityPhone)
    SCREEN_CONTROL(Score_Buttons)
    SCREEN_CONTROL(TmpButton)
    SCREEN_CONTROL(g_nonassociation)
    SCREEN_CONTROL(l_nonassociation)

public:
    // The note for a course outside the association while the build gives none.
    static inline const QString NonAssociationNote =
        QStringLiteral("This course is not part of the association: scores cannot be posted here.");

    CourseDetails(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void displayLabels();

    // Starts posting a score at the course: holes played, with the course.
    void postAScore(const QString &CourseID, const QString &CourseName);
    // The post-a-score button: the chosen course, once it is offered.
    Q_INVOKABLE void click_PostAScore();
    // A tap on the telephone number: the dialer, with the number as received.
    Q_INVOKABLE void call();

    bool isInitialized() const { return m_isInitialized; }
    QString courseID() const { return m_courseID; }
    QString courseName() const { return m_courseName; }
    const std::optional<QJsonObject> &CourseDetailsObject() const { return m_CourseDetailsObject; }

private:
    void detailsAnswer(const QString &answer);
    void chooseCourse(const QJsonArray &courses);
    void offerCourse(const QString &id, const QString &name);

    CourseDetailsRecord m_record;
    QString m_isAssociationApp;
    bool m_isInitialized = false;
    bool m_courseChosen = false;
    QString m_courseID;
    QString m_courseName;
    std::optional<QJsonObject> m_CourseDetailsObject;
    ServerRequest CourseDetailsReuest;
};
