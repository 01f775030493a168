// Saves a login as the app's saved member, in the app's own data directory
// (under XDG_DATA_HOME) and its protected storage, as a sign-in would have:
// bench/signed-in-start starts the app with it.
// Usage: bench_save_member ID USER   (the password on standard input)
#include "components/DAO.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Fairlink"));
    QCoreApplication::setOrganizationName(QStringLiteral("Fairlink"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: bench_save_member ID USER   (the password on standard input)\n", stderr);
        return 2;
    }
    const int id = args.at(1).toInt();
    const QString password = QTextStream(stdin).readLine();
    DAO dao;
    dao.DefineDataStructure();
    dao.upd_AuthUser(id, args.at(2), password);
    const QVariantMap saved = dao.readAuthUser();
    if (saved.value(QStringLiteral("IndividualID")).toInt() != id || dao.readSavedPassword(saved) != password) {
        std::fputs("bench_save_member: the login was not saved (is there a Secret Service?)\n", stderr);
        return 1;
    }
    return 0;
}
