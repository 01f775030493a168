#pragma once

#include "components/ServerAccess.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QObject;
class QSqlDatabase;

// The only way into the local database "MyDatabase.db": settings, translations,
// the saved login and token, the member's record and handicap card.
//
// Every object has a connection of its own and opens and closes the file around
// each operation. No operation reports a failure: a failed read gives its
// default, a failed write leaves the store as it was.
class DAO
{
public:
    DAO();
    ~DAO();
    DAO(const DAO &) = delete;
    DAO &operator=(const DAO &) = delete;

    // The database file every DAO opens; by default "MyDatabase.db" in the
    // app's private data directory.
    static QString databaseFile();
    static void setDatabaseFile(const QString &path);
    static QString defaultDatabaseFile();

    void OpenDB();
    void CloseDB();

    void DefineDataStructure();
    void loadData();

    void upd_Individual(int IndividualID, int NetworkID, const QVariant &FirstName,
                        const QVariant &LastName, const QVariant &ProfileName,
                        const QVariant &Gender, const QVariant &Culture);
    void upd_AuthUser(int IndividualID, const QString &UserName, const QString &Password);
    void upd_AuthToken(int IndividualID, const QString &AuthToken);
    void upd_Handicap(int IndividualID, int ClubID, const QVariant &ClubName,
                      const QVariant &HandicapType, const QVariant &HandicapValue,
                      const QVariant &HandicapDisplay, const QVariant &HandicapRevision,
                      const QVariant &HandicapTrend, const QVariant &Association,
                      int ClubManagementGroupID);
    void del_Course();
    void del_Account();

    // The writes that operations makes through this object, as one write to
    // disk: the file is opened once, each write runs under a savepoint of its
    // own (one that fails is undone alone, the others still go in, as they
    // would one after the other) and the whole is committed once. The saved
    // password of upd_AuthUser goes to protected storage only once the commit
    // is done. When the file cannot be opened for it, each write runs on its
    // own as usual.
    void inOneCommit(const std::function<void()> &operations);

    QString getUtilityType(const QString &name);
    // Several settings read in one open, each as getUtilityType reads it (a
    // missing key, or a read that fails, gives the empty text).
    QHash<QString, QString> getUtilityTypes(const QStringList &names);
    void setUtilityType(const QString &name, const QString &value);

    QString getLanguageString(const QString &key, const QString &language);
    // The translation of one text in the current language, read with the
    // language in one open; as a Labels of the whole table would give it.
    QString translate(const QString &english);
    // The current language, every pair of the Language table in its order and
    // the settings asked for (as getUtilityTypes reads them), in one open;
    // read is false when the file could not be read.
    struct LabelTable {
        QString language;
        QList<QPair<QString, QString>> pairs;
        QHash<QString, QString> settings;
        bool read = false;
    };
    LabelTable getLabelTable(const QStringList &settings = {});
    void setLanguageString(const QString &en, const QString &fr);
    // Every pair in one transaction, as setLanguageString would store them one
    // after the other (a later duplicate wins, a pair that fails is skipped);
    // false when the transaction could not be made or committed.
    bool setLanguageStrings(const QList<QPair<QString, QString>> &pairs);
    // Refreshes the translations from the server when the build has languages
    // on (IsLanguageOn "1"), then runs the callback, exactly once on every path.
    // The request belongs to context (a screen): when that is destroyed the
    // refresh is dropped with it and the callback does not run.
    void fetchResourceStrings(const ServerAccess &server, QObject *context,
                              std::function<void()> callback = {});

    // Rows read back for the member session; each map is empty when there is no row.
    QVariantMap readAuthUser();
    QString readSavedPassword(const QVariantMap &authUser);
    // When a login is saved, starts reading its password from protected
    // storage for the readSavedPassword to come, and returns at once.
    void readSavedPasswordAhead();
    QVariantMap readAuthToken(int IndividualID);
    QVariantMap readIndividual(int IndividualID);
    QVariantMap readHandicap(int IndividualID);

    // The protected storage entry that holds the saved password.
    static constexpr const char *SavedPasswordKey = "SavedPassword";

private:
    QVariantMap readRow(const QString &sql, const QVariantList &values);
    // Opens the file, runs work in one transaction and commits it, or rolls
    // it back when work fails; closes the file. False when nothing was committed.
    bool transact(const std::function<bool(QSqlDatabase &)> &work);
    bool execAll(const QList<QPair<QString, QVariantList>> &statements);
    // Runs work now, or inside inOneCommit once the commit is done.
    void afterCommit(const std::function<void()> &work);

    QString Connect; // this object's own connection name
    bool m_inOneCommit = false; // the file stays open, each write is a savepoint
    QList<std::function<void()>> m_afterCommit;
};
