#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/ServerRequest.h"
#include "components/common/Records.h"
#include "components/common/ResultList.h"
#include "components/common/Screen.h"
#include "views/scores/TeeRecord.h"

// Tee selection, the third step of posting a round: lists the course's tees
// for the member's gender with the figures of the holes played; a tap on a tee
// opens the posting form the round ends in.
class postascore_3 : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PostTeeScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(MainBody)
    SCREEN_CONTROL(l_coursename)
    SCREEN_CONTROL(l_choices)
    SCREEN_CONTROL(l_step)
    SCREEN_CONTROL(l_message)
    SCREEN_RESULT_LIST(TeeRecord, TeeList)
    // The captions of a tee row's figures, in the member's language: par, slope, rating.
    Q_PROPERTY(QVariantMap rowCaptions READ rowCaptions NOTIFY rowCaptionsChanged FINAL)

public:
    postascore_3(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void displayLabels();

    const PostScoreContext &context() const { return m_context; }
    QVariantMap rowCaptions() const { return m_rowCaptions; }

signals:
    void rowCaptionsChanged();

private:
    void requestTees();
    void teesAnswered(const QString &answer);
    void teeChosen(int row);

    DAO DataObj;
    ServerRequest JSONRequest;
    PostScoreContext m_context;
    QVariantMap m_rowCaptions;
    bool m_teesRequested = false;
};
