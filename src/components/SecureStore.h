#pragma once

#include <QString>
#include <optional>

// The platform's protected credential storage (QtKeychain), behind a synchronous
// interface: the database operations that use it are synchronous too.
//
// Each call runs its keychain job on the keychain's own thread and waits for
// it, so the caller's thread processes no other events (network answers,
// timers) meanwhile. Where the platform has no keystore at all, or a value
// cannot be stored in it, the value is kept in memory for the current run only
// and never written anywhere.
namespace SecureStore {

// The entry's value, or nothing when there is no such entry.
std::optional<QString> read(const QString &key);

// Starts reading the entry and returns at once, so that the slow first answer
// of the keystore in a run (loading its library, its bus connection and its
// session) comes while the caller does other work. The next read() of the key
// takes this answer, waiting for it if need be; a write or remove of the key
// first lets it end, unused.
void readAhead(const QString &key);

// Stores the value, replacing the old one. True when it sits in protected
// storage; false when it could only be kept in memory for this run. The value
// this run last read from or wrote to the entry is not written again.
bool write(const QString &key, const QString &value);

// Removes the entry; true when it is gone (or was never there).
bool remove(const QString &key);

// Whether the platform's keystore answered; false once it has proven absent.
bool isProtected();

// The keychain service the entries belong to; what this run read ahead or
// knew of the entries is forgotten.
void setServiceName(const QString &name);

}
