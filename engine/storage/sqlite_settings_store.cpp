#include "engine/storage/sqlite_settings_store.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/app/log.h"
#include "engine/app/time.h"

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

namespace fs = std::filesystem;

// How long to wait for another process (a second copy of the game) that holds
// the file's lock before giving up on an open or a save.
constexpr int kBusyTimeoutMs = 2000;

// The files SQLite keeps next to the store; they belong to it and move with it.
constexpr std::array<const char*, 3> kSidecars = {"-journal", "-wal", "-shm"};

struct Loaded {
  sqlite3* db = nullptr;
  std::unique_ptr<SqliteSettingsStore::Statements> statements;
  std::map<std::string, std::string> values;
};

// This SQLite build reads names starting with "file:" as URIs; a leading "./"
// keeps such a name an ordinary relative path.
std::string FileName(const std::string& path) {
  return path.rfind("file:", 0) == 0 ? "./" + path : path;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// A lock held by another process, or a lack of memory, says nothing about the
// file itself: such a store must not be moved aside.
bool IsTransient(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
         primary == SQLITE_INTERRUPT;
}

int Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement) {
  return sqlite3_prepare_v2(db, sql, -1, statement, nullptr);
}

// Every page of the file must be readable: a store damaged anywhere is treated
// as broken at open rather than failing on some later save.
int CheckIntegrity(sqlite3* db, std::string& error) {
  sqlite3_stmt* check = nullptr;
  int rc = Prepare(db, "PRAGMA quick_check", &check);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      const std::string verdict = text ? text : "";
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

int LoadValues(sqlite3* db, std::map<std::string, std::string>& values) {
  sqlite3_stmt* select = nullptr;
  int rc = Prepare(db, "SELECT key, value FROM settings", &select);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(select);
    if (rc != SQLITE_ROW) break;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    const int keySize = sqlite3_column_bytes(select, 0);
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    const int valueSize = sqlite3_column_bytes(select, 1);
    if (!key || !value) continue;  // a NULL written by some other program: no entry
    values[std::string(key, static_cast<size_t>(keySize))] =
        std::string(value, static_cast<size_t>(valueSize));
  }
  sqlite3_finalize(select);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens the file and reads it completely. Returns an SQLite result code;
// on failure `error` tells why and nothing stays open.
int TryOpen(const std::string& path, Loaded& out, std::string& error) {
  sqlite3* db = nullptr;
  auto statements = std::make_unique<SqliteSettingsStore::Statements>();
  std::map<std::string, std::string> values;

  int rc = sqlite3_open_v2(FileName(path).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto step = [&](const char* sql) {
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  };
  if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // The rollback journal with full syncs: a transaction is either wholly on
  // disk or undone at the next open, and the file stands alone between saves.
  step("PRAGMA journal_mode=DELETE");
  step("PRAGMA synchronous=FULL");
  if (rc == SQLITE_OK) rc = CheckIntegrity(db, error);
  step("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
  if (rc == SQLITE_OK) rc = LoadValues(db, values);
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

// "<path>.broken-20240131T235959Z", with a counter if that name is taken.
std::string AsideName(const std::string& path) {
  const std::time_t now = std::chrono::system_clock::to_time_t(Time::Now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = path + ".broken-" + stamp;
  std::string name = base;
  for (int n = 2; Exists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// Moves the store and its journal files aside. A journal left behind would be
// replayed into the fresh store, so one that cannot be moved is removed.
bool MoveAside(const std::string& path, const std::string& aside, std::string& error) {
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const char* sidecar : kSidecars) {
    const std::string from = path + sidecar;
    if (!Exists(from)) continue;
    fs::rename(from, aside + sidecar, ec);
    if (ec) fs::remove(from, ec);
    if (ec) {
      error = from + ": " + ec.message();
      return false;
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path) {
  Loaded loaded;
  std::string error;
  int rc = TryOpen(path, loaded, error);
  if (rc != SQLITE_OK) {
    if (IsTransient(rc) || !Exists(path)) {
      Log::Error("settings store " + path + " cannot be opened (" + error + ")");
      return nullptr;
    }
    const std::string aside = AsideName(path);
    std::string moveError;
    if (!MoveAside(path, aside, moveError)) {
      Log::Error("settings store " + path + " cannot be read (" + error + ") nor moved aside (" + moveError + ")");
      return nullptr;
    }
    Log::Warning("settings store " + path + " cannot be read (" + error + "); moved it to " + aside +
                 " and started a fresh store");
    error.clear();
    rc = TryOpen(path, loaded, error);
    if (rc != SQLITE_OK) {
      Log::Error("settings store " + path + " cannot be created (" + error + ")");
      return nullptr;
    }
  }
  if (sqlite3_db_readonly(loaded.db, "main") == 1)
    Log::Warning("settings store " + path + " is read-only; changed settings will not be kept");
  return std::shared_ptr<SqliteSettingsStore>(
      new SqliteSettingsStore(path, loaded.db, std::move(loaded.statements), std::move(loaded.values)));
}

SqliteSettingsStore::SqliteSettingsStore(std::string path, sqlite3* db, std::unique_ptr<Statements> statements,
                                         std::map<std::string, std::string> values)
    : path_(std::move(path)), db_(db), statements_(std::move(statements)), values_(std::move(values)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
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
  pending_[key] = value;
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  pending_[key] = std::nullopt;
}

void SqliteSettingsStore::DeleteAll() {
  values_.clear();
  pending_.clear();
  clearPending_ = true;
}

bool SqliteSettingsStore::Save() {
  if (pending_.empty() && !clearPending_) return true;
  if (!WritePending()) {
    const std::string error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Log::Error("settings store " + path_ + ": save failed (" + error + "); the changes are kept for the next save");
    return false;
  }
  pending_.clear();
  clearPending_ = false;
  return true;
}

bool SqliteSettingsStore::WritePending() {
  auto run = [](sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
  };
  auto bind = [](sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
  };

  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  if (clearPending_ && !run(statements_->clear)) return false;
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* statement = value ? statements_->upsert : statements_->erase;
    if (!bind(statement, 1, key) || (value && !bind(statement, 2, *value)) || !run(statement)) {
      sqlite3_clear_bindings(statement);
      return false;
    }
  }
  return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
