// A secure store in memory that a test can make fail, and that counts its calls. Calls finish
// on a later turn of the event loop, as the keychain's do, so callers meet real suspensions.
#pragma once

#include <trelmane/platform/secure_store.h>

#include <QHash>

#include <chrono>

namespace trelmane::test {

class MemorySecureStore : public platform::SecureStore
{
  Q_OBJECT
public:
  enum class Operation { Read, Write, Remove };

  using SecureStore::SecureStore;

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

  // The next call of that operation throws SecureStoreError(message).
  void failNext(Operation operation, QString message = QStringLiteral("the secure store refused (test)"));
  // Every call of that operation throws until switched off again; as a locked keyring's
  // (SecureStoreError::keyringLocked) when keyringLocked.
  void setFailing(Operation operation, bool failing,
                  QString message = QStringLiteral("the secure store refused (test)"), bool keyringLocked = false);
  // Every call of every operation throws (or none does).
  void setAllFailing(bool failing, QString message = QStringLiteral("the secure store is locked (test)"));
  // How long each call takes; zero finishes on the next turn of the loop.
  void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }

  // Calls so far, failed ones included.
  int readCount() const { return m_counts[int(Operation::Read)]; }
  int writeCount() const { return m_counts[int(Operation::Write)]; }
  int removeCount() const { return m_counts[int(Operation::Remove)]; }

  // What it holds, seen and set directly (not counted, never failing).
  QHash<QString, QString> entries() const { return m_entries; }
  bool contains(const QString &key) const { return m_entries.contains(key); }
  void setEntry(const QString &key, const QString &value) { m_entries.insert(key, value); }
  void clear() { m_entries.clear(); }

private:
  struct Failure {
    bool next = false;
    bool always = false;
    bool keyringLocked = false;
    QString message;
  };
  // Counts the call and decides whether it fails, at the moment it is made.
  std::optional<Failure> begin(Operation operation);
  QCoro::Task<MemorySecureStore *> enter(Operation operation);

  QHash<QString, QString> m_entries;
  Failure m_failures[3];
  int m_counts[3] = {0, 0, 0};
  std::chrono::milliseconds m_delay{0};
};

} // namespace trelmane::test
