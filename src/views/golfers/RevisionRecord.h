#pragma once

#include <QHash>
#include <QJsonObject>
#include <QVariant>
#include <optional>

// One handicap revision as the revision history request answers it; values
// as the server sends them (a number as its digits).
struct RevisionRecord {
    QString HandicapID;
    QString HandicapValue;
    QString EffectiveOn;
    QString HandicapSuffix;

    enum Role { EffectiveOnRole = Qt::UserRole + 1, HandicapValueRole, SpokenRole };

    // Nothing for a revision without a handicap id (its scores could not be asked for).
    static std::optional<RevisionRecord> fromJson(const QJsonObject &json);
    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
};
