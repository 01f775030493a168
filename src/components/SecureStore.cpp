#include "components/SecureStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

// A keystore call that has not finished by then is given up as failed.
constexpr unsigned long kJobWaitMs = 15000;

struct JobResult {
    QKeychain::Error error = QKeychain::OtherError;
    QString value;
    bool timedOut = false;
};

struct PendingJob {
    QSemaphore done;
    JobResult result;
};

struct State {
    QMutex mutex;
    QString service = QStringLiteral("Fairlink");
    bool keystoreAbsent = false;   // proven absent: the run keeps everything in memory
    bool keystoreAnswered = false; // has answered at least once this run
    // Values that could not be put into protected storage, kept for this run only.
    QHash<QString, QString> runOnly;
    // Reads started ahead (readAhead), by key, until a call of that key takes them.
    QHash<QString, std::shared_ptr<PendingJob>> ahead;
    // What the keystore holds, by key, as this run last read or wrote it: a
    // digest, so the value itself stays in the keystore alone.
    QHash<QString, QByteArray> known;
};

State &state()
{
    static State s;
    return s;
}

enum class Outcome { Done, NotFound, Failed, NoKeystore };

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

// Starts one keychain job on the keychain thread.
std::shared_ptr<PendingJob> startJob(Op op, const QString &key, const QString &value)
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
    return pending;
}

// Waits for a job without processing any event of the calling thread.
JobResult waitFor(PendingJob &pending)
{
    if (!pending.done.tryAcquire(1, int(kJobWaitMs))) {
        // Never block the app for good; the job ends on its own.
        JobResult late;
        late.timedOut = true;
        return late;
    }
    return pending.result;
}

JobResult runJob(Op op, const QString &key, const QString &value)
{
    return waitFor(*startJob(op, key, value));
}

// The read of key started ahead, if any; it is no longer there for others.
std::shared_ptr<PendingJob> takeReadAhead(const QString &key)
{
    QMutexLocker lock(&state().mutex);
    return state().ahead.take(key);
}

// What a job's result means. Without a Secret Service every job fails with
// "other error"; once the keystore has answered, that error is a failure of
// this call only, as is a call that takes too long.
Outcome outcomeOf(const JobResult &r)
{
    QMutexLocker lock(&state().mutex);
    if (r.timedOut)
        return Outcome::Failed;
    switch (r.error) {
    case QKeychain::NoError:
        state().keystoreAnswered = true;
        return Outcome::Done;
    case QKeychain::EntryNotFound:
        state().keystoreAnswered = true;
        return Outcome::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        state().keystoreAbsent = true;
        return Outcome::NoKeystore;
    case QKeychain::OtherError:
        if (!state().keystoreAnswered) {
            state().keystoreAbsent = true;
            return Outcome::NoKeystore;
        }
        return Outcome::Failed;
    default:
        return Outcome::Failed;
    }
}

QByteArray digestOf(const QString &value)
{
    return QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256);
}

// Notes what the keystore holds for key now: the value, or nothing.
void setKnown(const QString &key, const std::optional<QString> &value)
{
    QMutexLocker lock(&state().mutex);
    if (value)
        state().known.insert(key, digestOf(*value));
    else
        state().known.remove(key);
}

bool keystoreAbsent()
{
    QMutexLocker lock(&state().mutex);
    return state().keystoreAbsent;
}

} // namespace

namespace SecureStore {

std::optional<QString> read(const QString &key)
{
    {
        QMutexLocker lock(&state().mutex);
        const auto it = state().runOnly.constFind(key);
        if (it != state().runOnly.constEnd())
            return *it;
    }
    const std::shared_ptr<PendingJob> ahead = takeReadAhead(key);
    if (!ahead && keystoreAbsent())
        return std::nullopt;
    const JobResult r = ahead ? waitFor(*ahead) : runJob(Op::Read, key, {});
    switch (outcomeOf(r)) {
    case Outcome::Done:
        setKnown(key, r.value);
        return r.value;
    case Outcome::NotFound:
        setKnown(key, std::nullopt);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void readAhead(const QString &key)
{
    if (keystoreAbsent())
        return;
    {
        QMutexLocker lock(&state().mutex);
        if (state().ahead.contains(key) || state().runOnly.contains(key))
            return;
    }
    const std::shared_ptr<PendingJob> job = startJob(Op::Read, key, {});
    QMutexLocker lock(&state().mutex);
    state().ahead.insert(key, job);
}

bool write(const QString &key, const QString &value)
{
    // A read started ahead would give the old value: it ends first, unused.
    if (const auto ahead = takeReadAhead(key))
        waitFor(*ahead);
    if (!keystoreAbsent()) {
        {
            // The value the keystore already holds (a sign-in with the saved
            // password) is not written again: a write costs the keystore a
            // write of its own file.
            QMutexLocker lock(&state().mutex);
            const auto it = state().known.constFind(key);
            if (it != state().known.constEnd() && *it == digestOf(value))
                return true;
        }
        const Outcome outcome = outcomeOf(runJob(Op::Write, key, value));
        setKnown(key, outcome == Outcome::Done ? std::optional<QString>(value) : std::nullopt);
        if (outcome == Outcome::Done) {
            QMutexLocker lock(&state().mutex);
            state().runOnly.remove(key);
            return true;
        }
        // An older value must not outlive the one that could not be stored.
        if (outcome == Outcome::Failed)
            runJob(Op::Remove, key, {});
    }
    QMutexLocker lock(&state().mutex);
    state().runOnly.insert(key, value);
    return false;
}

bool remove(const QString &key)
{
    if (const auto ahead = takeReadAhead(key))
        waitFor(*ahead);
    {
        QMutexLocker lock(&state().mutex);
        state().runOnly.remove(key);
        state().known.remove(key);
    }
    if (keystoreAbsent())
        return true;
    return outcomeOf(runJob(Op::Remove, key, {})) != Outcome::Failed;
}

bool isProtected()
{
    return !keystoreAbsent();
}

void setServiceName(const QString &name)
{
    QMutexLocker lock(&state().mutex);
    state().service = name;
    // What was read or known belongs to the other service's entries.
    state().ahead.clear();
    state().known.clear();
}

} // namespace SecureStore
