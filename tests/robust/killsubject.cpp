// A short-lived app for the kill test: one operation of the member's over the
// given database and keystore, against the given server, printed "done" when
// it has ended. The test kills it at chosen moments on the way.
//
//   killsubject DBFILE KEYSTORE SERVERBASE prepare USER PASSWORD ID
//   killsubject DBFILE KEYSTORE SERVERBASE start
//   killsubject DBFILE KEYSTORE SERVERBASE signout
//   killsubject DBFILE KEYSTORE SERVERBASE register EMAIL PASSWORD
//   killsubject DBFILE KEYSTORE SERVERBASE post COURSEID TEEID
#include "components/DAO.h"
#include "components/Device.h"
#include "components/SecureStore.h"
#include "components/ServerRequest.h"
#include "components/common/Records.h"
#include "components/common/ScreenRegistry.h"
#include "views/scores/postascore_quick.h"
#include "views/xtra/Login.h"
#include "views/xtra/Register.h"
#include "V4.h"

#include <QDate>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QTimer>
#include <cstdio>

namespace {

// Whether nothing is under way: no request of the session or of a screen,
// and the top screen's busy indicator off.
bool settled(V4 &app, QNetworkAccessManager &network)
{
    for (const ServerRequest *r : network.findChildren<ServerRequest *>())
        if (r->pendingCount() > 0)
            return false;
    Screen *top = app.stack()->current();
    if (!top)
        return true;
    for (const ServerRequest *r : top->findChildren<ServerRequest *>())
        if (r->pendingCount() > 0)
            return false;
    return !top->busySpin()->visible();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 5)
        return 2;
    DAO::setDatabaseFile(args.at(1));
    SecureStore::setServiceName(args.at(2));
    QNetworkAccessManager network;
    Device device;
    V4 app(ServerAccess{&network, args.at(3), QStringLiteral("4217")}, device, ScreenRegistry::app());
    app.init();

    const QString operation = args.at(4);
    if (operation == QLatin1String("prepare") && args.size() == 8) {
        DAO dao;
        dao.upd_AuthUser(args.at(7).toInt(), args.at(5), args.at(6));
        dao.setUtilityType(QStringLiteral("IsTutorialOff"), QStringLiteral("1"));
        std::puts("done");
        return 0;
    }

    app.start();
    if (operation == QLatin1String("signout")) {
        app.stack()->push(QStringLiteral("Login"));
        qobject_cast<Login *>(app.stack()->current())->ClearLogin();
    } else if (operation == QLatin1String("register") && args.size() == 7) {
        DAO().setUtilityType(QStringLiteral("IsAssociationApp"), QStringLiteral("0"));
        app.stack()->push(QStringLiteral("Register"));
        auto *screen = qobject_cast<Register *>(app.stack()->current());
        screen->i_FirstName()->setText(QStringLiteral("Kim"));
        screen->i_LastName()->setText(QStringLiteral("Novak"));
        screen->i_Zip()->setText(QStringLiteral("46204"));
        screen->i_Email()->setText(args.at(5));
        screen->i_Password()->focusIn();
        screen->i_Password()->setText(args.at(6));
        screen->CreateAccount();
    } else if (operation == QLatin1String("post") && args.size() == 7) {
        PostScoreContext c;
        c.CourseID = args.at(5);
        c.CourseName = QStringLiteral("Home course");
        c.PostTypeID = QStringLiteral("2");
        c.PostTypeName = QStringLiteral("Quick Post");
        c.HoleTypeID = QStringLiteral("4");
        c.HoleTypeName = QStringLiteral("18 Holes");
        c.TeeID = args.at(6);
        c.TeeName = QStringLiteral("Blue");
        app.stack()->push(QStringLiteral("postascore_quick"), c.toVariant());
        auto *form = qobject_cast<postascore_quick *>(app.stack()->current());
        form->setDatePlayed(QDate::currentDate().addDays(-2));
        form->GrossScore()->focusIn();
        form->GrossScore()->setText(QStringLiteral("88"));
        form->GrossScore()->focusOut();
        form->Step5();
    } else if (operation != QLatin1String("start")) {
        return 2;
    }

    // Done once nothing has been under way for a moment.
    QTimer poll;
    int quiet = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        quiet = settled(app, network) ? quiet + 1 : 0;
        if (quiet >= 5) {
            std::puts("done");
            std::fflush(stdout);
            application.quit();
        }
    });
    poll.start(20);
    return application.exec();
}
