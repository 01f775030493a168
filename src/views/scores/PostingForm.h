#pragma once

#include <QtQmlIntegration>

#include "components/DAO.h"
#include "components/Individual.h"
#include "components/ServerRequest.h"
#include "components/common/Records.h"
#include "components/common/Screen.h"
#include "components/common/SwitchControl.h"
#include "views/scores/ScorePost.h"

#include <QDate>

// What the quick and the hole-by-hole forms share: the course and tee they
// post for, the date played, the two switches, Post, and everything from the
// tap on Post to the score details of the posted round.
//
// A round goes out once: Post is disabled from the tap until the outcome is
// known, and stays disabled whenever the round may have been recorded. The
// member is always told where the round stands.
class PostingForm : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PostingFormScreen)
    QML_UNCREATABLE("Screens are made by the screen stack.")
    SCREEN_CONTROL(MainBody)
    SCREEN_CONTROL(l_coursename)
    SCREEN_CONTROL(l_teename)
    SCREEN_CONTROL(l_dateplayed)
    SCREEN_CONTROL(l_playedwith)
    SCREEN_SWITCH(PlayedWMemberSwitch)
    SCREEN_CONTROL(g_Tournament)
    SCREEN_CONTROL(l_tournament)
    SCREEN_SWITCH(TournamentSwitch)
    SCREEN_CONTROL(b_post)
    SCREEN_CONTROL(l_outcome)
    SCREEN_CONTROL(b_history)
    Q_PROPERTY(QDate DatePlayed READ DatePlayed NOTIFY datePlayedChanged FINAL)
    Q_PROPERTY(int playedYear READ playedYear NOTIFY datePlayedChanged FINAL)
    Q_PROPERTY(int playedMonth READ playedMonth NOTIFY datePlayedChanged FINAL)
    Q_PROPERTY(int playedDay READ playedDay NOTIFY datePlayedChanged FINAL)
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT FINAL)
    Q_PROPERTY(QDate maximumDate READ maximumDate CONSTANT FINAL)
    Q_PROPERTY(int firstYear READ firstYear CONSTANT FINAL)
    Q_PROPERTY(int lastYear READ lastYear CONSTANT FINAL)

public:
    enum class State {
        Ready,       // Post waits for the member's tap
        SigningIn,   // signing in before the round can go out
        Posting,     // the round is on its way
        FetchingScore, // the round was recorded; its details are on their way
        ShowingScore,  // the score details are open over the form
        Stalled,     // the outcome is known or unknowable; Post stays off
    };
    Q_ENUM(State)

    PostingForm(V4 &app, const Setup &setup);

    // The earliest date the picker offers: 1 February of the year before.
    static QDate GenerateMinDate(const QDate &today);
    // A date as the server takes it: month/day/year without leading zeros.
    static QString postDate(const QDate &date);

    QDate DatePlayed() const { return m_datePlayed; }
    int playedYear() const { return m_datePlayed.year(); }
    int playedMonth() const { return m_datePlayed.month(); }
    int playedDay() const { return m_datePlayed.day(); }
    QDate minimumDate() const { return m_minimumDate; }
    QDate maximumDate() const { return m_maximumDate; }
    int firstYear() const { return m_minimumDate.year(); }
    int lastYear() const { return m_maximumDate.year(); }
    // Moves the date played, kept within the picker's range; a day past the
    // end of the month becomes its last day.
    Q_INVOKABLE void setDatePlayed(int year, int month, int day);
    void setDatePlayed(const QDate &date);
    Q_INVOKABLE static int daysInMonth(int year, int month);

    State state() const { return m_state; }
    QString ScoreID() const { return m_ScoreID; }
    const PostScoreContext &context() const { return m_context; }

    // The post, on a tap on Post.
    Q_INVOKABLE void Step5();
    // After the round was recorded: renews the sign-in, fetches the posted
    // score and opens its details.
    void fetchScoreDetails(int IndividualID, const QString &scoreID);
    // The member's recent scores, to see whether a round went in.
    Q_INVOKABLE void click_History();

    // A word of the view (an accessible name) in the current language.
    Q_INVOKABLE QString label(const QString &english) const { return translate(english); }

signals:
    void datePlayedChanged();

protected:
    // The opening steps both forms share: the saved login, the default
    // posting style, the token, the tournament row.
    void openForm(const QString &defaultScorePostType);
    void displayLabels();
    // Post is offered only when the form can post and nothing is under way.
    void updatePost();

    // What each form posts.
    virtual QString grossScore() const = 0;
    virtual bool isHoleByHole() const = 0;
    virtual Query holeItems() const { return {}; }
    // Whether there is anything to post yet.
    virtual bool hasRound() const { return true; }
    // Seconds the post and the fetch of the posted score may take.
    virtual int requestTimeoutSeconds() const = 0;

    void OnRetire() override;

    DAO DataObj;
    Individual IndObj;
    ServerRequest JSONRequest;

private:
    void setState(State state);
    void sendPost();
    void posted(const ScorePost::Result &result);
    void scoreFetched(const QString &answer);
    // The round is in, but its details cannot be opened.
    void recordedNotShown();
    void stall(const QString &message);

    QPointer<ScorePost> m_post; // the round under way
    PostScoreContext m_context;
    State m_state = State::Ready;
    bool m_openingSignIn = false; // Post waits for the sign-in started on opening
    QString m_ScoreID = QStringLiteral("0");
    QDate m_minimumDate;
    QDate m_maximumDate;
    QDate m_datePlayed;
};
