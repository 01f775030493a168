#pragma once

#include <QtQmlIntegration>

#include "components/ServerRequest.h"
#include "components/common/ResultList.h"
#include "components/common/Screen.h"
#include "views/scores/HistorySubject.h"
#include "views/scores/ScoreRow.h"

// One golfer's scores, the recent ones or those behind one handicap
// revision, each marked for its standing in the handicap; a tap opens the
// score's details.
class ScoringHistory : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScoringHistoryScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(s_container)
    SCREEN_CONTROL(l_pagetitle)
    // The list control is named ResultList, like its class, so it is
    // declared by hand rather than with SCREEN_RESULT_LIST.
    Q_PROPERTY(ResultList *ResultList READ resultListModel CONSTANT FINAL)

public:
    ScoringHistory(V4 &app, const Setup &setup);

    void OnPageInit() override;
    void ShowScoreHistory();
    void ShowDetails(int row);

    const HistorySubject &subject() const { return m_subject; }
    ResultList *resultListModel() { return &m_ResultList; }
    RecordList<ScoreRow> &resultList() { return m_ResultList; }

private:
    void historyAnswer(const QString &answer);

    RecordList<ScoreRow> m_ResultList{QStringLiteral("ResultList"), this};
    HistorySubject m_subject;
    QString m_handicapID;
    QStringList m_captions;    // each row's fixed texts, in the member's language
    QStringList m_spokenWords; // what a row's screen-reader text is made of
    ServerRequest SearchRequest;
};
