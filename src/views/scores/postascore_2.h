#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/common/Records.h"
#include "components/common/Screen.h"

// Holes played, the second step of posting a round: decides which posting form
// the round ends in, works out the member's gender for the tee lookup, and asks
// whether all 18 holes, the front nine or the back nine were played.
class postascore_2 : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PostHolesScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(l_step)
    SCREEN_CONTROL(g_course)
    SCREEN_CONTROL(l_coursename)
    SCREEN_CONTROL(l_posttype)
    SCREEN_CONTROL(b_18holes)
    SCREEN_CONTROL(b_front9)
    SCREEN_CONTROL(b_back9)

public:
    postascore_2(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void displayLabels();

    // The three hole buttons.
    Q_INVOKABLE void click_18Holes();
    Q_INVOKABLE void click_Front9();
    Q_INVOKABLE void click_Back9();

    const PostScoreContext &context() const { return m_context; }
    QString GenderTypeID() const { return m_genderTypeID; }
    QString PostTypeID() const { return m_postTypeID; }
    QString PostTypeName() const { return m_postTypeName; }

private:
    void decideGender();
    void decidePostType();
    void choose(int holeType, const QString &key);

    DAO DataObj;
    Individual IndObj;
    PostScoreContext m_context;
    QString m_genderTypeID;
    QString m_postTypeID;
    QString m_postTypeName;
    QString m_postTypeCaption; // the caption's translation key
    bool m_postTypeDecided = false;
};
