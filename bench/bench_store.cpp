// The local store opens and closes the file around every operation, and a
// screen's label pass reads a setting and a dozen translations one call at a
// time: these are the costs a screen pays before it draws.
#include "components/DAO.h"

#include <QCoreApplication>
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

void startUpPreparation(benchmark::State &state)
{
    DAO dao;
    for (auto _ : state) {
        dao.DefineDataStructure();
        dao.loadData();
    }
}
BENCHMARK(startUpPreparation)->Unit(benchmark::kMillisecond);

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

void translationLookup(benchmark::State &state)
{
    DAO dao;
    for (auto _ : state)
        benchmark::DoNotOptimize(dao.getLanguageString("English text 150", "fr"));
}
BENCHMARK(translationLookup)->Unit(benchmark::kMicrosecond);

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
