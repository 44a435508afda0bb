#pragma once
// The settings store kept in one SQLite file: a table of text keys and text
// values. Reads are served from memory; writes change memory at once and are
// remembered as pending until Save hands them to the store's writer thread,
// which writes each batch in one transaction. A save takes several syncs of
// the disk, milliseconds each, so the frame that saves never waits for them.
//
// A process killed at any moment leaves the file holding the state of some
// completed Save: SQLite's rollback journal undoes a half-written transaction
// the next time the file is opened. The saves still queued at a kill are lost,
// as if the process had been killed at the moment of the last written one.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/storage/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsStore : public SettingsStore {
 public:
  // Opens (or creates) the store at `path` and loads it into memory.
  // - A file SQLite finds corrupt, or not a database, is renamed to
  //   "<path>.broken-<UTC time>" and a fresh store starts in its place.
  // - A sound database whose table is not ours has its readable rows carried
  //   into a fresh store; the old file keeps the name "<path>.foreign-<UTC time>".
  // - Any other failure (locked, full disk, I/O error, read-only with a journal
  //   to replay) leaves the file untouched and returns nullptr; the caller
  //   then keeps its settings in memory. Each case logs one warning.
  static std::shared_ptr<SqliteSettingsStore> Open(const std::string& path);

  // Writes what was saved (not what was changed since) and stops the writer.
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Queues the changes made since the last Save for the writer and returns at
  // once; false while saving fails. Batches still waiting are merged: the file
  // goes from the state of one Save to that of a later one, never to a mix.
  // A batch that fails stays queued, under any newer changes, and is written
  // again with the next Save; the first failure of a run of them logs a
  // warning, a success after them a line.
  bool Save() override;
  bool Flush() override;
  bool saving() const override { return !saveFailing_; }

  const std::string& path() const { return path_; }

  struct Statements;  // the prepared statements of a save (defined in the .cpp)

 private:
  // Changes to write in one transaction: a value to write, or nullopt for a
  // delete, after deleting every key first when `clear` is set.
  struct Batch {
    bool clear = false;
    std::map<std::string, std::optional<std::string>> changes;
    bool empty() const { return !clear && changes.empty(); }
    // Adds the changes of a later batch on top of these.
    void Add(Batch later);
  };

  SqliteSettingsStore(std::string path, sqlite3* db, std::unique_ptr<Statements> statements,
                      std::map<std::string, std::string> values, bool readOnly);
  // Returns once the writer has finished every batch queued so far.
  void WaitForWriter();
  // The writer thread: it alone uses the connection once the store is open.
  void RunWriter();
  bool Write(const Batch& batch);
  bool Transaction(const Batch& batch);
  bool ReopenWritable();

  const std::string path_;
  // The main thread's: the values as the game sees them, and the changes not
  // yet handed to the writer.
  std::map<std::string, std::string> values_;
  Batch pending_;

  // The writer's (and the constructor's and destructor's, when it is not running).
  sqlite3* db_;
  std::unique_ptr<Statements> statements_;

  // Shared; guarded by mutex_.
  std::mutex mutex_;
  std::condition_variable work_;      // a Save asked for a write, or the store closes
  std::condition_variable finished_;  // the writer finished what it was asked
  Batch queued_;                      // saved, and not on disk yet (a failed batch included)
  uint64_t asked_ = 0;                // the number of Saves that gave the writer work
  uint64_t done_ = 0;                 // of those, the ones it has finished, well or not
  bool closing_ = false;

  std::atomic<bool> saveFailing_;  // the last write failed, and said so (written by the writer)
  std::thread writer_;             // last: it starts when everything else is ready
};

// The store at `path`, or one in memory (after SqliteSettingsStore::Open's
// warning) when no file can be used, so the game always starts.
std::shared_ptr<SettingsStore> OpenSettingsStore(const std::string& path);

}  // namespace engine
