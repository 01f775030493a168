#pragma once

#include "components/Device.h"
#include "components/ServerAccess.h"
#include "V4.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <memory>

// A fresh, private place for one test: its own database file and a phone
// profile, and when asked for, an application object over them.
class TestEnv
{
public:
    explicit TestEnv(const QString &serverBase = QStringLiteral("http://127.0.0.1:9"));
    ~TestEnv();

    QString databaseFile() const;
    QString dir() const { return m_dir.path(); }

    QNetworkAccessManager network;
    Device device;
    ServerAccess server() { return ServerAccess{&network, m_serverBase, QStringLiteral("4217")}; }

    // The application object, started up (database prepared) but with no screen yet.
    V4 &app();

private:
    QTemporaryDir m_dir;
    QString m_serverBase;
    std::unique_ptr<V4> m_app;
};
