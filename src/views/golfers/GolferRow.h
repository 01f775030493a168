#pragma once

#include "components/common/Records.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>

// One row of the golfer results: a found golfer and the four values its row
// shows (name, club, handicap, the revision date in its readable form).
struct GolferRow {
    enum Role {
        UserProfileNameRole = Qt::UserRole + 1,
        UserHandicapClubNameRole,
        UserHandicapDisplayRole,
        FriendlyDateRole,
    };

    GolferSearchResult golfer;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
};
