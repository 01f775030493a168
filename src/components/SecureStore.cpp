#include "SecureStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

// A keystore call that has not finished by then is given up as failed.
constexpr unsigned long kJobWaitMs = 15000;

struct State {
    QMutex mutex;
    QString service = QStringLiteral("Fairlink");
    bool keystoreAbsent = false;
    QHash<QString, QString> memory; // only used when there is no keystore
};

State &state()
{
    static State s;
    return s;
}

struct JobResult {
    QKeychain::Error error = QKeychain::OtherError;
    QString value;
};

bool meansNoKeystore(QKeychain::Error e)
{
    return e == QKeychain::NoBackendAvailable || e == QKeychain::NotImplemented
        || e == QKeychain::OtherError;
}

enum class Op { Read, Write, Remove };

// Every keychain job of the run runs on this one thread: the keychain library
// keeps per-thread state, so its jobs must not start on threads that end.
class KeychainThread
{
public:
    static KeychainThread &instance()
    {
        static KeychainThread *t = [] {
            auto *k = new KeychainThread;
            qAddPostRoutine([] { delete &instance(); });
            return k;
        }();
        return *t;
    }

    QObject *context() { return &m_context; }

private:
    KeychainThread()
    {
        m_thread.setObjectName(QStringLiteral("keychain"));
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~KeychainThread()
    {
        m_thread.quit();
        m_thread.wait(kJobWaitMs);
    }

    QThread m_thread;
    QObject m_context;
};

struct PendingJob {
    QSemaphore done;
    JobResult result;
};

// Runs one keychain job on the keychain thread and waits for it, without
// processing any event of the calling thread.
JobResult runJob(Op op, const QString &key, const QString &value)
{
    auto pending = std::make_shared<PendingJob>();
    const QString service = [] {
        QMutexLocker lock(&state().mutex);
        return state().service;
    }();

    QMetaObject::invokeMethod(KeychainThread::instance().context(), [pending, op, key, value, service] {
        QKeychain::Job *job = nullptr;
        if (op == Op::Read) {
            job = new QKeychain::ReadPasswordJob(service);
        } else if (op == Op::Write) {
            auto *w = new QKeychain::WritePasswordJob(service);
            w->setTextData(value);
            job = w;
        } else {
            job = new QKeychain::DeletePasswordJob(service);
        }
        job->setAutoDelete(true);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [pending, op](QKeychain::Job *j) {
            pending->result.error = j->error();
            if (op == Op::Read && j->error() == QKeychain::NoError)
                pending->result.value = static_cast<QKeychain::ReadPasswordJob *>(j)->textData();
            pending->done.release();
        });
        job->start();
    }, Qt::QueuedConnection);

    if (!pending->done.tryAcquire(1, int(kJobWaitMs)))
        return JobResult{}; // never block the app for good; the job ends on its own
    return pending->result;
}

bool usingMemory()
{
    QMutexLocker lock(&state().mutex);
    return state().keystoreAbsent;
}

void fallBackToMemory()
{
    QMutexLocker lock(&state().mutex);
    state().keystoreAbsent = true;
}

} // namespace

namespace SecureStore {

std::optional<QString> read(const QString &key)
{
    if (!usingMemory()) {
        const JobResult r = runJob(Op::Read, key, {});
        if (r.error == QKeychain::NoError)
            return r.value;
        if (r.error == QKeychain::EntryNotFound || !meansNoKeystore(r.error))
            return std::nullopt;
        fallBackToMemory();
    }
    QMutexLocker lock(&state().mutex);
    const auto it = state().memory.constFind(key);
    if (it == state().memory.constEnd())
        return std::nullopt;
    return *it;
}

bool write(const QString &key, const QString &value)
{
    if (!usingMemory()) {
        const JobResult r = runJob(Op::Write, key, value);
        if (r.error == QKeychain::NoError)
            return true;
        if (!meansNoKeystore(r.error))
            return false;
        fallBackToMemory();
    }
    QMutexLocker lock(&state().mutex);
    state().memory.insert(key, value);
    return false;
}

bool remove(const QString &key)
{
    if (!usingMemory()) {
        const JobResult r = runJob(Op::Remove, key, {});
        if (r.error == QKeychain::NoError || r.error == QKeychain::EntryNotFound)
            return true;
        if (!meansNoKeystore(r.error))
            return false;
        fallBackToMemory();
    }
    QMutexLocker lock(&state().mutex);
    state().memory.remove(key);
    return true;
}

bool isProtected()
{
    return !usingMemory();
}

void setServiceName(const QString &name)
{
    QMutexLocker lock(&state().mutex);
    state().service = name;
}

} // namespace SecureStore
