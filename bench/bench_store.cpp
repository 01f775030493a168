// The local store opens and closes the file around every operation, and a
// screen's label pass reads a setting and a dozen translations one call at a
// time: these are the costs a screen pays before it draws.
#include "components/DAO.h"
#include "components/common/Screen.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir *scratch = nullptr;

void prepare()
{
    DAO::setDatabaseFile(scratch->filePath("MyDatabase.db"));
    DAO dao;
    dao.DefineDataStructure();
    for (int i = 0; i < 200; ++i)
        dao.setLanguageString(QString("English text %1").arg(i), QString("Texte français %1").arg(i));
}

// A first start: the file is created, its tables and the configuration written.
void startUpFirst(benchmark::State &state)
{
    const QString file = scratch->filePath("first.db");
    DAO::setDatabaseFile(file);
    DAO dao;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();
        dao.DefineDataStructure();
        dao.loadData();
    }
    DAO::setDatabaseFile(scratch->filePath("MyDatabase.db"));
}
BENCHMARK(startUpFirst)->Unit(benchmark::kMillisecond);

// A later start: the home screen of the run before marked its first display,
// so one setting goes back to its build value.
void startUpLater(benchmark::State &state)
{
    DAO dao;
    for (auto _ : state) {
        state.PauseTiming();
        dao.setUtilityType("IsFirstPageLoaded", "1");
        state.ResumeTiming();
        dao.DefineDataStructure();
        dao.loadData();
    }
}
BENCHMARK(startUpLater)->Unit(benchmark::kMillisecond);

void settingRead(benchmark::State &state)
{
    DAO dao;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao.getUtilityType("WelcomeTitle"));
}
BENCHMARK(settingRead)->Unit(benchmark::kMicrosecond);

void settingWrite(benchmark::State &state)
{
    DAO dao;
    for (auto _ : state)
        dao.setUtilityType("DefaultLanguage", "fr");
}
BENCHMARK(settingWrite)->Unit(benchmark::kMicrosecond);

// The same read on a connection that stays open: the difference to
// settingRead is what opening and closing the file around each operation costs.
void settingReadOnOpenFile(benchmark::State &state)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "open-file");
        db.setDatabaseName(DAO::databaseFile());
        db.open();
        QSqlQuery q(db);
        q.prepare("SELECT Value FROM UtilityType WHERE Name = ? ORDER BY rowid LIMIT 1");
        for (auto _ : state) {
            q.addBindValue(QString("WelcomeTitle"));
            q.exec();
            benchmark::DoNotOptimize(q.next() ? q.value(0).toString() : QString());
            q.finish();
        }
    }
    QSqlDatabase::removeDatabase("open-file");
}
BENCHMARK(settingReadOnOpenFile)->Unit(benchmark::kMicrosecond);

void translationLookup(benchmark::State &state)
{
    DAO dao;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao.getLanguageString("English text 150", "fr"));
}
BENCHMARK(translationLookup)->Unit(benchmark::kMicrosecond);

// One text in the current language: the language and the text in one open.
void translateOneText(benchmark::State &state)
{
    DAO dao;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao.translate("English text 150"));
}
BENCHMARK(translateOneText)->Unit(benchmark::kMicrosecond);

// A label pass's read: the language and the whole table of 200 pairs.
void labelTableRead(benchmark::State &state)
{
    DAO dao;
    for (auto _ : state)
        benchmark::DoNotOptimize(Labels(dao)("English text 150"));
}
BENCHMARK(labelTableRead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    scratch = &dir;
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
