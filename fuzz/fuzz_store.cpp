// Any bytes as a user-detail or a translations answer, stored the way the
// app stores it: the member record read from each UserDetail element is
// written to the Individual and Handicap tables and must read back exactly,
// and the pairs of Results are written to the Language table and must read
// back as the last text given for each English text, in the order first
// stored. Texts the server may send (escapes, NUL characters, lone
// surrogates, very long texts) come back as they were or not at all.
#include "components/DAO.h"
#include "components/JsonFields.h"
#include "components/MemberRecord.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A text as its UTF-16 code units, so that a NUL or a lone surrogate shows.
QByteArray units(const QString &text)
{
    QByteArray out = text.isNull() ? "(null)" : "";
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16) + ' ';
    return out;
}

void require(bool condition, const char *what, const QString &sent = {}, const QString &read = {})
{
    if (condition)
        return;
    std::fprintf(stderr, "stored wrongly: %s: sent %s, read %s\n", what, units(sent).constData(),
                 units(read).constData());
    std::abort();
}

// One application and one database file for the whole run. The application
// is never destroyed: its clean-up would run after Qt's own at exit.
void setUpOnce()
{
    static int argc = 1;
    static char name[] = "fuzz_store";
    static char *argv[] = {name, nullptr};
    static const QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
    static QTemporaryDir folder;
    static const bool ready = [] {
        DAO::setDatabaseFile(folder.filePath(QStringLiteral("MyDatabase.db")));
        DAO().DefineDataStructure();
        return true;
    }();
    (void)ready;
}

void storeMembers(const QJsonObject &answer)
{
    const QJsonArray details = JsonFields::list(answer, QStringLiteral("UserDetail"));
    for (qsizetype i = 0; i < details.size() && i < 4; ++i) {
        const auto element = JsonFields::objectAt(details, i);
        const auto record = element ? MemberRecord::fromJson(*element) : std::nullopt;
        if (!record)
            continue;
        DAO dao;
        record->store(dao, 1);
        const MemberRecord back = MemberRecord::fromRows(dao.readIndividual(1), dao.readHandicap(1));
        require(back.FirstName == record->FirstName, "first name", record->FirstName, back.FirstName);
        require(back == *record, "member record");
    }
}

void storeTranslations(const QJsonObject &answer)
{
    const QJsonArray pairs = JsonFields::list(answer, QStringLiteral("Results"));
    if (pairs.isEmpty())
        return;
    DAO dao;
    dao.DefineDataStructure(); // an empty Language table
    QList<QPair<QString, QString>> expected;
    for (qsizetype i = 0; i < pairs.size() && i < 8; ++i) {
        const QJsonObject pair = pairs.at(i).toObject();
        const QString en = JsonFields::text(pair, QStringLiteral("English"));
        const QString fr = JsonFields::text(pair, QStringLiteral("French"));
        if (en.isEmpty())
            continue;
        dao.setLanguageString(en, fr);
        auto known = std::find_if(expected.begin(), expected.end(), [&en](const auto &p) { return p.first == en; });
        if (known == expected.end())
            expected.append({en, fr});
        else
            known->second = fr;
    }
    const DAO::LabelTable table = dao.getLabelTable();
    require(table.read && table.pairs == expected, "translations");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpOnce();
    const auto answer =
        JsonFields::parseObject(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!answer)
        return 0;
    storeMembers(*answer);
    storeTranslations(*answer);
    return 0;
}
