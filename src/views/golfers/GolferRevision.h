#pragma once

#include <QtQmlIntegration>

#include "components/ServerRequest.h"
#include "components/common/ResultList.h"
#include "components/common/Screen.h"
#include "views/golfers/RevisionRecord.h"
#include "views/scores/HistorySubject.h"

// One golfer's handicap revisions; a tap opens the scores behind one.
class GolferRevision : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GolferRevisionScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(s_container)
    // The list control is named ResultList, like its class, so it is
    // declared by hand rather than with SCREEN_RESULT_LIST.
    Q_PROPERTY(ResultList *ResultList READ resultListModel CONSTANT FINAL)

public:
    GolferRevision(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void ShowRevisionHistory();
    void ShowDetails(int row);

    const HistorySubject &subject() const { return m_subject; }
    ResultList *resultListModel() { return &m_ResultList; }
    RecordList<RevisionRecord> &resultList() { return m_ResultList; }

private:
    void revisionsAnswer(const QString &answer);

    RecordList<RevisionRecord> m_ResultList{QStringLiteral("ResultList"), this};
    HistorySubject m_subject;
    ServerRequest DetailsRequest;
};
