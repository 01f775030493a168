#pragma once

#include "Request.h"

#include <QFile>
#include <QString>

// One line per request to an endpoint, for tests that watch the server from
// outside: a JSON object with the path and every key and value in the order
// sent. Passwords and tokens are masked; the file is readable by its owner only.
class QueryLog
{
public:
    // Appends to the file; false with a reason when it cannot be opened.
    bool open(const QString &fileName, QString *error);
    bool isOpen() const { return m_file.isOpen(); }
    void write(const QString &path, const Request &request);

    static constexpr char Masked[] = "***";

private:
    QFile m_file;
};
