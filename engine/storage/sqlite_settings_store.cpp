#include "engine/storage/sqlite_settings_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/app/log.h"
#include "engine/app/log_text.h"
#include "engine/storage/store_files.h"

namespace engine {

// The prepared statements Save needs, finalized before the connection closes.
struct SqliteSettingsStore::Statements {
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* clear = nullptr;
  ~Statements() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    sqlite3_finalize(clear);
  }
};

namespace {

// How long to wait for another process (a second copy of the game) that holds
// the file's lock before giving up on an open or a save.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

struct Loaded {
  sqlite3* db = nullptr;
  std::unique_ptr<SqliteSettingsStore::Statements> statements;
  std::map<std::string, std::string> values;
  // The file is a sound database whose table is not ours: nothing stays open
  // and `values` holds the rows that could be read from it.
  bool foreign = false;
};

// This SQLite build reads names starting with "file:" as URIs; a leading "./"
// keeps such a name an ordinary relative path.
std::string FileName(const std::string& path) {
  return path.rfind("file:", 0) == 0 ? "./" + path : path;
}

// Only a file SQLite itself finds damaged, or not a database at all, is given
// up. Any other failure (a lock, a full disk, an I/O error, a read-only file
// with a journal to replay) says nothing against the player's store.
bool IsBroken(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool SameName(const std::string& a, const char* b) { return sqlite3_stricmp(a.c_str(), b) == 0; }

int Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement) {
  return sqlite3_prepare_v2(db, sql, -1, statement, nullptr);
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Every page of the file must be readable: a store damaged anywhere is treated
// as broken at open rather than failing on some later save.
int CheckIntegrity(sqlite3* db, std::string& error) {
  sqlite3_stmt* check = nullptr;
  int rc = Prepare(db, "PRAGMA quick_check", &check);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const std::string verdict = Text(check, 0);
      rc = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
      if (rc != SQLITE_OK) error = "integrity check: " + verdict;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  if (rc != SQLITE_OK && error.empty()) error = sqlite3_errmsg(db);
  sqlite3_finalize(check);
  return rc;
}

// The columns of the table "settings": name, declared type, NOT NULL, place
// in the primary key (0 when not part of it).
struct Column {
  std::string name;
  std::string type;
  bool notNull = false;
  int primaryKey = 0;
};

int ReadColumns(sqlite3* db, std::vector<Column>& columns) {
  sqlite3_stmt* info = nullptr;
  int rc = Prepare(db, "PRAGMA table_info(settings)", &info);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(info);
    if (rc != SQLITE_ROW) break;
    columns.push_back({Text(info, 1), Text(info, 2), sqlite3_column_int(info, 3) != 0, sqlite3_column_int(info, 5)});
  }
  sqlite3_finalize(info);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

enum class Schema { Ours, Missing, Foreign };

// Our table, exactly as kCreateTable makes it, with nothing attached to it: a
// table of another shape, or an index or trigger on ours, can make every save
// fail.
int ReadSchema(sqlite3* db, Schema& schema) {
  sqlite3_stmt* objects = nullptr;
  int rc = Prepare(db, "SELECT type, name FROM sqlite_master WHERE tbl_name = 'settings' COLLATE NOCASE", &objects);
  int count = 0;
  bool table = false, other = false;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(objects);
    if (rc != SQLITE_ROW) break;
    ++count;
    const std::string type = Text(objects, 0), name = Text(objects, 1);
    if (type == "table" && name == "settings")
      table = true;
    else if (!(type == "index" && name == "sqlite_autoindex_settings_1"))
      other = true;
  }
  sqlite3_finalize(objects);
  if (rc != SQLITE_DONE) return rc;
  if (count == 0) {
    schema = Schema::Missing;
    return SQLITE_OK;
  }
  std::vector<Column> columns;
  if (table && !other && (rc = ReadColumns(db, columns)) != SQLITE_OK) return rc;
  auto is = [](const Column& c, const char* name, int primaryKey) {
    return SameName(c.name, name) && SameName(c.type, "TEXT") && c.notNull && c.primaryKey == primaryKey;
  };
  const bool ours = table && !other && columns.size() == 2 && is(columns[0], "key", 1) && is(columns[1], "value", 0);
  schema = ours ? Schema::Ours : Schema::Foreign;
  return SQLITE_OK;
}

// "name" with its quotes doubled: a column name read from the file is only
// ever an identifier in the query.
std::string Quoted(const std::string& name) {
  std::string out = "\"";
  for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

int ReadRows(sqlite3* db, const std::string& sql, std::map<std::string, std::string>& values) {
  sqlite3_stmt* select = nullptr;
  int rc = Prepare(db, sql.c_str(), &select);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(select);
    if (rc != SQLITE_ROW) break;
    // A NULL written by some other program: no entry.
    if (sqlite3_column_type(select, 0) == SQLITE_NULL || sqlite3_column_type(select, 1) == SQLITE_NULL) continue;
    values[Text(select, 0)] = Text(select, 1);
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The rows of a table that is not ours, as far as they can be read: its
// columns "key" and "value" where it has them, else its first two columns.
// A later row of a key replaces an earlier one, as a save would have.
void ReadForeignRows(sqlite3* db, std::map<std::string, std::string>& values) {
  std::vector<Column> columns;
  if (ReadColumns(db, columns) != SQLITE_OK) return;
  const Column* key = nullptr;
  const Column* value = nullptr;
  for (const Column& c : columns) {
    if (SameName(c.name, "key")) key = &c;
    if (SameName(c.name, "value")) value = &c;
  }
  if ((!key || !value) && columns.size() >= 2) key = &columns[0], value = &columns[1];
  if (!key || !value) return;
  ReadRows(db, "SELECT " + Quoted(key->name) + ", " + Quoted(value->name) + " FROM settings", values);
}

// Opens the file and reads it completely. Returns an SQLite result code;
// on failure `error` tells why and nothing stays open.
int TryOpen(const std::string& path, Loaded& out, std::string& error) {
  sqlite3* db = nullptr;
  auto statements = std::make_unique<SqliteSettingsStore::Statements>();
  std::map<std::string, std::string> values;
  Schema schema = Schema::Missing;

  int rc = sqlite3_open_v2(FileName(path).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto step = [&](const char* sql) {
    if (rc == SQLITE_OK) rc = Exec(db, sql);
  };
  if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // The rollback journal with full syncs: a transaction is either wholly on
  // disk or undone at the next open, and the file stands alone between saves.
  step("PRAGMA journal_mode=DELETE");
  step("PRAGMA synchronous=FULL");
  if (rc == SQLITE_OK) rc = CheckIntegrity(db, error);
  if (rc == SQLITE_OK) rc = ReadSchema(db, schema);
  if (rc == SQLITE_OK && schema == Schema::Foreign) {
    // A file the player made read-only is not replaced behind their back.
    if (sqlite3_db_readonly(db, "main") == 1) {
      error = "a table of another shape in a read-only file";
      rc = SQLITE_READONLY;
    } else {
      ReadForeignRows(db, out.values);
      out.foreign = true;
      sqlite3_close(db);
      return SQLITE_OK;
    }
  }
  if (schema == Schema::Missing) step(kCreateTable);
  if (rc == SQLITE_OK) rc = ReadRows(db, "SELECT key, value FROM settings", values);
  if (rc == SQLITE_OK) {
    rc = Prepare(db,
                 "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                 &statements->upsert);
  }
  if (rc == SQLITE_OK) rc = Prepare(db, "DELETE FROM settings WHERE key = ?1", &statements->erase);
  if (rc == SQLITE_OK) rc = Prepare(db, "DELETE FROM settings", &statements->clear);

  if (rc != SQLITE_OK) {
    if (error.empty()) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    statements.reset();
    sqlite3_close(db);
    return rc;
  }
  out.db = db;
  out.statements = std::move(statements);
  out.values = std::move(values);
  return SQLITE_OK;
}

bool Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// A new store of our schema holding `values`, written completely at `path`.
bool WriteStore(const std::string& path, const std::map<std::string, std::string>& values, std::string& error) {
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  int rc = sqlite3_open_v2(FileName(path).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto step = [&](const char* sql) {
    if (rc == SQLITE_OK) rc = Exec(db, sql);
  };
  step("PRAGMA journal_mode=DELETE");
  step("PRAGMA synchronous=FULL");
  step(kCreateTable);
  step("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = Prepare(db, "INSERT INTO settings (key, value) VALUES (?1, ?2)", &insert);
  for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it) {
    if (!Bind(insert, 1, it->first) || !Bind(insert, 2, it->second)) rc = SQLITE_ERROR;
    if (rc == SQLITE_OK && (rc = sqlite3_step(insert)) == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  step("COMMIT");
  if (rc != SQLITE_OK) error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close(db);
  return rc == SQLITE_OK;
}

// Puts a store of our schema with `values` in the place of the foreign file at
// `path`, which keeps the name `aside`. The fresh file is written completely
// next to it and then renamed over it, so a crash at any moment leaves either
// the old file (converted again at the next start) or the new one at `path`.
bool ReplaceForeign(const std::string& path, const std::map<std::string, std::string>& values,
                    std::string& aside, std::string& error) {
  const std::string fresh = path + ".new";
  store_files::RemoveWithSidecars(fresh);  // left by a conversion cut short
  if (!WriteStore(fresh, values, error)) {
    store_files::RemoveWithSidecars(fresh);
    return false;
  }
  store_files::CopyPermissions(path, fresh);
  aside = store_files::AsideName(path, "foreign");
  if (!store_files::KeepAside(path, aside, error)) {
    store_files::RemoveWithSidecars(fresh);
    return false;
  }
  if (std::rename(fresh.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    std::remove(aside.c_str());  // a second name of the untouched file, or a copy of it
    store_files::RemoveWithSidecars(fresh);
    return false;
  }
  store_files::SyncFolderOf(path);
  return true;
}

void KeptInMemory(const std::string& path, const std::string& what) {
  Log::Warning("settings store " + LogText(path, 1024) + " " + what +
               "; the file is left as it is and this run keeps its settings in memory only");
}

}  // namespace

std::shared_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path) {
  const std::string shown = LogText(path, 1024);
  Loaded loaded;
  std::string error;
  int rc = TryOpen(path, loaded, error);
  if (rc == SQLITE_OK && loaded.foreign) {
    std::string aside;
    if (!ReplaceForeign(path, loaded.values, aside, error)) {
      KeptInMemory(path, "holds a table of another shape that cannot be converted (" + LogText(error) + ")");
      return nullptr;
    }
    Log::Warning("settings store " + shown + " held a table of another shape; its " +
                 std::to_string(loaded.values.size()) + " readable settings were carried into a fresh store and " +
                 "the old file is kept as " + LogText(aside, 1024));
    loaded = {};
    rc = TryOpen(path, loaded, error);
    if (rc == SQLITE_OK && loaded.foreign) {
      KeptInMemory(path, "cannot be converted");
      return nullptr;
    }
  }
  if (rc != SQLITE_OK) {
    if (!IsBroken(rc) || !store_files::Exists(path)) {
      KeptInMemory(path, "cannot be opened (" + LogText(error) + ")");
      return nullptr;
    }
    const std::string aside = store_files::AsideName(path, "broken");
    std::string moveError;
    if (!store_files::MoveAside(path, aside, moveError)) {
      KeptInMemory(path, "cannot be read (" + LogText(error) + ") nor moved aside (" + LogText(moveError) + ")");
      return nullptr;
    }
    Log::Warning("settings store " + shown + " cannot be read (" + LogText(error) + "); moved it to " +
                 LogText(aside, 1024) + " and started a fresh store");
    error.clear();
    rc = TryOpen(path, loaded, error);
    if (rc != SQLITE_OK || loaded.foreign) {
      Log::Warning("settings store " + shown + " cannot be created (" + LogText(error) +
                   "); this run keeps its settings in memory only");
      return nullptr;
    }
  }
  const bool readOnly = sqlite3_db_readonly(loaded.db, "main") == 1;
  if (readOnly) Log::Warning("settings store " + shown + " is read-only; changed settings will not be kept");
  auto store = std::shared_ptr<SqliteSettingsStore>(new SqliteSettingsStore(
      path, loaded.db, std::move(loaded.statements), std::move(loaded.values), readOnly));
  if (!store->writer_.joinable()) {
    KeptInMemory(path, "cannot start its writer thread");
    return nullptr;
  }
  return store;
}

std::shared_ptr<SettingsStore> OpenSettingsStore(const std::string& path) {
  if (auto store = SqliteSettingsStore::Open(path)) return store;
  return std::make_shared<MemorySettingsStore>(true);
}

SqliteSettingsStore::SqliteSettingsStore(std::string path, sqlite3* db, std::unique_ptr<Statements> statements,
                                         std::map<std::string, std::string> values, bool readOnly)
    : path_(std::move(path)),
      values_(std::move(values)),
      db_(db),
      statements_(std::move(statements)),
      saveFailing_(readOnly) {  // a read-only store was told at the open: its saves stay quiet
  try {
    writer_ = std::thread(&SqliteSettingsStore::RunWriter, this);
  } catch (const std::system_error&) {
    // Open sees the thread missing and gives the store up.
  }
}

SqliteSettingsStore::~SqliteSettingsStore() {
  if (writer_.joinable()) {
    WaitForWriter();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    work_.notify_one();
    writer_.join();
  }
  statements_.reset();
  sqlite3_close(db_);
}

bool SqliteSettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;  // already stored or pending
  values_[key] = value;
  pending_.changes[key] = value;
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  pending_.changes[key] = std::nullopt;
}

void SqliteSettingsStore::DeleteAll() {
  values_.clear();
  pending_ = {};
  pending_.clear = true;
}

void SqliteSettingsStore::Batch::Add(Batch later) {
  // Taken whole when nothing is before it (a Save to an idle writer, kept
  // cheap for the frame), or when it deletes everything before it anyway.
  if (later.clear || empty()) {
    *this = std::move(later);
    return;
  }
  for (auto& [key, value] : later.changes) changes[key] = std::move(value);
}

bool SqliteSettingsStore::Save() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing new, and nothing failed that waits for another try.
    if (pending_.empty() && queued_.empty()) return true;
    queued_.Add(std::move(pending_));
    ++asked_;
  }
  pending_ = {};
  work_.notify_one();
  return !saveFailing_;
}

bool SqliteSettingsStore::Flush() {
  Save();
  WaitForWriter();
  std::lock_guard<std::mutex> lock(mutex_);
  return queued_.empty();  // else a batch failed and waits for the next Save
}

void SqliteSettingsStore::WaitForWriter() {
  std::unique_lock<std::mutex> lock(mutex_);
  const uint64_t asked = asked_;
  finished_.wait(lock, [&] { return done_ >= asked; });
}

void SqliteSettingsStore::RunWriter() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    work_.wait(lock, [&] { return closing_ || done_ != asked_; });
    if (done_ == asked_) return;  // closing, with nothing left to do
    // Every Save up to this one is in the batch taken: they are written as one.
    const uint64_t asked = asked_;
    Batch batch = std::move(queued_);
    queued_ = {};
    lock.unlock();
    const bool written = Write(batch);  // the disk work, with the queue open to Save
    lock.lock();
    if (!written) {
      // Kept for the next Save, under whatever was saved meanwhile.
      batch.Add(std::move(queued_));
      queued_ = std::move(batch);
    }
    done_ = asked;
    finished_.notify_all();
  }
}

// On the writer thread. Its log lines are written before the waiting Flush is
// told, so that whoever flushed sees them.
bool SqliteSettingsStore::Write(const Batch& batch) {
  // A store that was read-only is tried again at every save, like one whose
  // saves began to fail later: the player may have mended the file.
  if (sqlite3_db_readonly(db_, "main") == 1 && !ReopenWritable()) {
    if (!saveFailing_) {
      Log::Warning("settings store " + LogText(path_, 1024) + " is read-only; the changes are kept and saved again " +
                   "with the next save");
      saveFailing_ = true;
    }
    return false;
  }
  if (!Transaction(batch)) {
    const std::string error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    // One line when saving starts to fail, not one per save while it goes on.
    if (!saveFailing_) {
      Log::Warning("settings store " + LogText(path_, 1024) + ": saving failed (" + LogText(error) +
                   "); the changes are kept and saved again with the next save");
      saveFailing_ = true;
    }
    return false;
  }
  if (saveFailing_) Log::Info("settings store " + LogText(path_, 1024) + ": saving works again");
  saveFailing_ = false;
  return true;
}

bool SqliteSettingsStore::ReopenWritable() {
  Loaded loaded;
  std::string error;
  if (TryOpen(path_, loaded, error) != SQLITE_OK) return false;
  if (loaded.foreign || sqlite3_db_readonly(loaded.db, "main") == 1) {
    loaded.statements.reset();
    sqlite3_close(loaded.db);
    return false;
  }
  // The rows read again are not taken: memory and the queued changes are
  // this run's settings.
  statements_ = std::move(loaded.statements);
  sqlite3_close(db_);
  db_ = loaded.db;
  return true;
}

bool SqliteSettingsStore::Transaction(const Batch& batch) {
  auto run = [](sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
  };
  if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
  if (batch.clear && !run(statements_->clear)) return false;
  for (const auto& [key, value] : batch.changes) {
    sqlite3_stmt* statement = value ? statements_->upsert : statements_->erase;
    if (!Bind(statement, 1, key) || (value && !Bind(statement, 2, *value)) || !run(statement)) {
      sqlite3_clear_bindings(statement);
      return false;
    }
  }
  return Exec(db_, "COMMIT") == SQLITE_OK;
}

}  // namespace engine
