#pragma once
// The settings store kept in one SQLite file: a table of text keys and text
// values. Reads are served from memory; writes change memory at once and are
// remembered as pending until Save writes them all in one transaction. A
// process killed at any moment leaves the file holding the last completed
// Save, because SQLite's rollback journal undoes a half-written transaction
// the next time the file is opened.
#include <map>
#include <memory>
#include <optional>
#include <string>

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

  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool HasKey(const std::string& key) const override;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  // Writes the changes made since the last successful Save in one
  // transaction. On failure the changes stay pending for the next Save; the
  // first failure of a run of them logs a warning, a success after them a line.
  bool Save() override;
  bool saving() const override { return !saveFailing_; }

  const std::string& path() const { return path_; }

  struct Statements;  // the prepared statements of a save (defined in the .cpp)

 private:
  SqliteSettingsStore(std::string path, sqlite3* db, std::unique_ptr<Statements> statements,
                      std::map<std::string, std::string> values);
  bool WritePending();
  bool ReopenWritable();

  std::string path_;
  sqlite3* db_;
  std::unique_ptr<Statements> statements_;
  std::map<std::string, std::string> values_;
  // Changes not yet on disk: a value to write, or nullopt for a delete.
  std::map<std::string, std::optional<std::string>> pending_;
  bool clearPending_ = false;  // DeleteAll since the last Save
  bool saveFailing_ = false;   // the last Save failed, and said so
};

// The store at `path`, or one in memory (after SqliteSettingsStore::Open's
// warning) when no file can be used, so the game always starts.
std::shared_ptr<SettingsStore> OpenSettingsStore(const std::string& path);

}  // namespace engine
