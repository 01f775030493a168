#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <optional>

// One tee of a course as the tee request answers it, every member read
// leniently as text and shown and handed on unchanged.
struct TeeRecord {
    QString TeeBoxScoreCardID; // the tee's scorecard: what a round is posted on
    QString ColorName;
    QString Par;
    QString Slope;
    QString Rating;
    QString Front9Par;
    QString Front9Slope;
    QString Front9Rating;
    QString Back9Par;
    QString Back9Slope;
    QString Back9Rating;

    enum Role {
        ColorNameRole = Qt::UserRole + 1,
        ParRole,
        SlopeRole,
        RatingRole,
        TeeIDRole,
    };

    // A tee without a scorecard cannot be posted on, and is left out.
    static std::optional<TeeRecord> fromJson(const QJsonObject &json);
    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;

    // The tee with the par, slope and rating of the holes played: the front
    // nine's for hole type "2", the back nine's for "3", its own otherwise.
    TeeRecord forHoles(const QString &holeTypeID) const;
};
