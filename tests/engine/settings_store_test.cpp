// The SQLite settings store: what reaches the disk, when, and what survives
// broken files, failed writes and a writer killed mid-save; and that a save
// leaves the disk work to the store's writer thread.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/log.h"
#include "engine/app/time.h"
#include "engine/storage/sqlite_settings_store.h"
#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteSettingsStore;
using namespace std::string_literals;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void Sql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Root passes every permission check; while this lives the test process does
// not, so a read-only file is read-only to it too. (Without root it does nothing.)
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    active_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutPermissionOverride() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool active_ = false;
};

// While this lives no file of the process can grow: a full disk, as far as
// the store can tell (writes fail with EFBIG instead of ENOSPC).
class FullDisk {
 public:
  FullDisk() {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    const rlimit none{0, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_DFL);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
};

// Each test gets its own folder; log lines are captured instead of printed.
class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = (fs::temp_directory_path() / "brassmoor-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    dir = folder;
    path = dir / "settings.db";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  std::shared_ptr<SqliteSettingsStore> Open() const { return SqliteSettingsStore::Open(path.string()); }

  std::vector<fs::path> FilesAside(const char* tag = ".broken-") const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().find(tag) != std::string::npos) found.push_back(entry.path());
    return found;
  }
  std::vector<fs::path> BrokenFiles() const { return FilesAside(); }

  // A store holding the player's bank, as the game leaves it.
  void MakeHealthyStore() {
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetString("Data_Bank", "12345");
    store->SetString("Data_SoundFx", "True");
    ASSERT_TRUE(store->Save());
  }
  void ExpectHealthyStore() {
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("Data_Bank"), "12345");
    EXPECT_EQ(store->GetString("Data_SoundFx"), "True");
  }

  fs::path dir;
  fs::path path;
  // Warning and error lines.
  std::vector<std::string> Problems() const { return log.Texts(engine::LogLevel::Warning); }
  testing_support::LogCapture log;
};

TEST_F(SqliteSettingsStoreTest, SavedValuesSurviveAReopen) {
  {
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetString("Data_Bank", "1000");
    store->SetString("Data_SoundFx", "True");
    EXPECT_TRUE(store->Save());
  }  // closing the store writes what was saved
  {
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->HasKey("Data_Bank"));
    EXPECT_EQ(store->GetString("Data_Bank"), "1000");
    EXPECT_EQ(store->GetString("Data_SoundFx"), "True");
    EXPECT_FALSE(store->HasKey("Data_Win"));
    EXPECT_EQ(store->GetString("Data_Win", "7"), "7");
    store->SetString("Data_Bank", "250");  // replaces the stored text
    EXPECT_TRUE(store->Save());
  }
  auto store = Open();
  EXPECT_EQ(store->GetString("Data_Bank"), "250");
  EXPECT_EQ(store->GetString("Data_SoundFx"), "True");
  EXPECT_TRUE(Problems().empty());
}

TEST_F(SqliteSettingsStoreTest, DeletesPersist) {
  {
    auto store = Open();
    for (const char* key : {"a", "b", "c"}) store->SetString(key, "1");
    ASSERT_TRUE(store->Save());
    store->DeleteKey("b");
    EXPECT_FALSE(store->HasKey("b"));
    ASSERT_TRUE(store->Save());
  }
  {
    auto store = Open();
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("c"));
    // Everything goes, then one key is written again in the same save.
    store->DeleteAll();
    store->SetString("d", "2");
    EXPECT_FALSE(store->HasKey("a"));
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetString("d"), "2");
}

TEST_F(SqliteSettingsStoreTest, OnlySaveWritesToDisk) {
  {
    auto store = Open();
    store->SetString("kept", "1");
    store->SetString("gone", "1");
    ASSERT_TRUE(store->Save());
    store->SetString("kept", "2");
    store->SetString("new", "1");
    store->DeleteKey("gone");
    EXPECT_EQ(store->GetString("kept"), "2");  // reads see the unsaved value
  }  // closed without a save
  auto store = Open();
  EXPECT_EQ(store->GetString("kept"), "1");
  EXPECT_FALSE(store->HasKey("new"));
  EXPECT_TRUE(store->HasKey("gone"));
}

TEST_F(SqliteSettingsStoreTest, AnyTextRoundTrips) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"it's", "O'Brien's \"lucky\" hand"},
      {"a;b", "1; DROP TABLE settings; --"},
      {"') OR 1=1 --", "?1 ?2 :name @x $y"},
      {"Spieler_Größe", "Straße 🂡🂮 ♠♥♦♣ ключ 役"},
      {"", "the empty key"},
      {"empty value", ""},
      {"lines", "one\ntwo\r\nthree\t"},
      {"nul\0inside"s, "before\0after"s},
      {"long", std::string(100000, 'x')},
  };
  {
    auto store = Open();
    for (const auto& [key, value] : cases) store->SetString(key, value);
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(store->HasKey(key));
    EXPECT_EQ(store->GetString(key, "missing"), value);
  }
  EXPECT_FALSE(store->HasKey("nul"));  // the key is not cut at its NUL
}

// A file the store cannot use, made by `make` at the store's path.
struct BrokenCase {
  const char* name;
  void (*make)(const fs::path& path);
};

void MakeGarbage(const fs::path& path) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "this is not a database; ";
  WriteFile(path, text);
  // A journal next to it must not be replayed into the fresh store.
  WriteFile(fs::path(path.string() + "-journal"), std::string(1024, '\x5a'));
}

void MakeDamagedDatabase(const fs::path& path) {
  {
    auto store = SqliteSettingsStore::Open(path.string());
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    store->Save();
  }
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(4096);  // the second page: part of the table
  const std::string noise(4096, '\xab');
  file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
}

TEST_F(SqliteSettingsStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  const BrokenCase cases[] = {
      {"garbage", MakeGarbage},
      {"damaged database", MakeDamagedDatabase},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    log.Clear();
    c.make(path);
    const std::string original = ReadFile(path);

    auto store = Open();
    ASSERT_TRUE(store);
    ASSERT_EQ(Problems().size(), 1u);
    EXPECT_NE(Problems()[0].find(path.string()), std::string::npos) << Problems()[0];
    const auto broken = BrokenFiles();
    ASSERT_FALSE(broken.empty());
    EXPECT_EQ(ReadFile(broken[0]), original);  // the player's file is kept, untouched
    EXPECT_NE(broken[0].filename().string().find("settings.db.broken-"), std::string::npos);
    EXPECT_FALSE(fs::exists(path.string() + "-journal"));

    EXPECT_FALSE(store->HasKey("key1"));
    store->SetString("fresh", "yes");
    ASSERT_TRUE(store->Save());
    store.reset();
    store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("fresh"), "yes");
    EXPECT_EQ(BrokenFiles().size(), broken.size());  // the fresh store is not moved again
  }
}

// A sound database whose table is not ours would fail every save, or not
// load at all: its rows go into a fresh store and the old file is kept.
TEST_F(SqliteSettingsStoreTest, ForeignTableIsCarriedIntoAFreshStore) {
  const struct {
    const char* name;
    const char* sql;
  } cases[] = {
      {"extra NOT NULL column",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, changed INTEGER NOT NULL);"
       "INSERT INTO settings VALUES ('Data_Bank', '12345', 1), ('Data_SoundFx', 'True', 2);"},
      {"other column names",
       "CREATE TABLE settings (name TEXT PRIMARY KEY, \"set\"\"ting\" TEXT);"
       "INSERT INTO settings VALUES ('Data_Bank', '12345'), ('Data_SoundFx', 'True');"},
      {"no primary key",
       "CREATE TABLE settings (key TEXT, value TEXT);"
       "INSERT INTO settings VALUES ('Data_Bank', '1'), ('Data_SoundFx', 'True'), ('gone', NULL),"
       " ('Data_Bank', 12345);"},  // the later row of a key wins; numbers read as text
      {"a trigger that refuses writes",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
       "INSERT INTO settings VALUES ('Data_Bank', '12345'), ('Data_SoundFx', 'True');"
       "CREATE TRIGGER frozen BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'frozen'); END;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    log.Clear();
    Sql(path, c.sql);
    const std::string original = ReadFile(path);

    auto store = Open();
    ASSERT_TRUE(store);
    ASSERT_EQ(Problems().size(), 1u);
    EXPECT_NE(Problems()[0].find("2 readable settings"), std::string::npos) << Problems()[0];
    const auto kept = FilesAside(".foreign-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), original);
    EXPECT_NE(Problems()[0].find(kept[0].string()), std::string::npos) << Problems()[0];
    EXPECT_TRUE(BrokenFiles().empty());
    EXPECT_FALSE(fs::exists(path.string() + ".new"));

    EXPECT_EQ(store->GetString("Data_Bank"), "12345");
    EXPECT_EQ(store->GetString("Data_SoundFx"), "True");
    EXPECT_FALSE(store->HasKey("gone"));
    store->SetString("Data_Bank", "500");
    EXPECT_TRUE(store->Save());
    store.reset();
    store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("Data_Bank"), "500");
    EXPECT_EQ(store->GetString("Data_SoundFx"), "True");
    EXPECT_EQ(Problems().size(), 1u) << "the fresh store is ours";
    EXPECT_EQ(FilesAside(".foreign-").size(), 1u);
  }
}

// The fresh store keeps the file's permissions; a read-only file is not
// replaced at all.
TEST_F(SqliteSettingsStoreTest, ForeignTableConversionRespectsPermissions) {
  const char* sql = "CREATE TABLE settings (key TEXT, value TEXT); INSERT INTO settings VALUES ('Data_Bank', '12345');";
  Sql(path, sql);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  {
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("Data_Bank"), "12345");
  }
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  fs::remove(path);
  Sql(path, sql);
  const std::string original = ReadFile(path);
  fs::permissions(path, fs::perms::owner_read);
  log.Clear();
  {
    WithoutPermissionOverride asUser;
    EXPECT_TRUE(dynamic_cast<engine::MemorySettingsStore*>(engine::OpenSettingsStore(path.string()).get()));
  }
  EXPECT_EQ(Problems().size(), 1u);
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(FilesAside(".foreign-").size(), 1u) << "only the first file was converted";
}

// A conversion killed at any moment leaves either the old file (converted at
// the next open) or the fresh one: every setting survives.
TEST_F(SqliteSettingsStoreTest, KilledConversionLosesNoSetting) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 60000);  // a conversion takes tens of ms
  for (int run = 0; run < 20; ++run) {
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    Sql(path, "CREATE TABLE settings (key TEXT, value TEXT, extra INTEGER NOT NULL);"
              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199)"
              " INSERT INTO settings SELECT 'key' || i, 'value' || i, i FROM n;");
    const int delay = delayUs(random);
    SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(delay) + " us");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SqliteSettingsStore::Open(path.string());
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    auto store = Open();
    ASSERT_TRUE(store);
    for (int i = 0; i < 200; ++i)
      ASSERT_EQ(store->GetString("key" + std::to_string(i)), "value" + std::to_string(i)) << i;
    EXPECT_TRUE(BrokenFiles().empty());
    EXPECT_FALSE(fs::exists(path.string() + ".new"));
  }
}

// Only a file SQLite finds corrupt, or not a database, is given up. Every
// other failure to open leaves the player's store as it is, with one warning,
// and the run goes on with a store in memory.
TEST_F(SqliteSettingsStoreTest, OpenErrorsThatAreNotCorruptionLeaveTheStoreUntouched) {
  const fs::path journal = path.string() + "-journal";
  {
    SCOPED_TRACE("a folder in the way of the journal");
    MakeHealthyStore();
    const std::string original = ReadFile(path);
    log.Clear();
    fs::create_directory(journal);
    auto store = engine::OpenSettingsStore(path.string());
    ASSERT_TRUE(store);
    EXPECT_TRUE(dynamic_cast<engine::MemorySettingsStore*>(store.get()));
    ASSERT_EQ(Problems().size(), 1u);
    EXPECT_NE(Problems()[0].find(path.string()), std::string::npos) << Problems()[0];
    EXPECT_NE(Problems()[0].find("in memory"), std::string::npos) << Problems()[0];
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_TRUE(BrokenFiles().empty());
    fs::remove(journal);
    ExpectHealthyStore();
  }
  {
    SCOPED_TRACE("a read-only file with a journal to replay");
    // A save caught half-way: the file and its journal as a crash leaves them.
    const fs::path copy = dir / "copy.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA cache_size=1; BEGIN; UPDATE settings SET value = '0';"
                           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499)"
                           " INSERT INTO settings SELECT 'filler' || i, randomblob(400) FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    fs::copy_file(path, copy);
    fs::copy_file(journal, copy.string() + "-journal");
    sqlite3_close(db);  // rolls back
    fs::rename(copy, path);
    fs::rename(copy.string() + "-journal", journal);
    const std::string original = ReadFile(path);
    const std::string originalJournal = ReadFile(journal);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    log.Clear();
    {
      WithoutPermissionOverride asUser;
      auto store = engine::OpenSettingsStore(path.string());
      ASSERT_TRUE(store);
      EXPECT_TRUE(dynamic_cast<engine::MemorySettingsStore*>(store.get()));
    }
    EXPECT_EQ(Problems().size(), 1u);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(ReadFile(journal), originalJournal);
    EXPECT_TRUE(BrokenFiles().empty());
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    ExpectHealthyStore();  // the journal undoes the half-done save
  }
}

// A first start on a full disk leaves a file of zero bytes, and a broken file
// moved aside there leaves one too: each is a new store at the next start,
// never a broken copy per start.
TEST_F(SqliteSettingsStoreTest, FullDiskNeverPilesUpBrokenCopies) {
  for (const bool garbage : {false, true}) {
    SCOPED_TRACE(garbage ? "a broken file" : "no file");
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
    if (garbage) MakeGarbage(path);
    for (int start = 0; start < 3; ++start) {
      FullDisk full;
      EXPECT_TRUE(dynamic_cast<engine::MemorySettingsStore*>(engine::OpenSettingsStore(path.string()).get()));
    }
    EXPECT_EQ(BrokenFiles().size(), garbage ? 1u : 0u);
    EXPECT_EQ(fs::file_size(path), 0u);
    log.Clear();
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetString("k", "v");
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(Problems().empty());
    EXPECT_EQ(BrokenFiles().size(), garbage ? 1u : 0u);
  }
}

// Moving a broken file aside never replaces a file already there, the side
// files of an earlier broken copy included.
TEST_F(SqliteSettingsStoreTest, MovingAsideReplacesNoEarlierCopy) {
  const auto when = std::chrono::sys_days{std::chrono::year{2030} / 1 / 2} + std::chrono::hours{3};
  engine::Time::SetWallClock([when] { return std::chrono::system_clock::time_point(when); });
  const std::string base = path.string() + ".broken-20300102T030000Z";
  WriteFile(base, "an earlier copy");
  WriteFile(base + "-2-journal", "the journal of another");
  MakeGarbage(path);
  const std::string garbage = ReadFile(path);
  auto store = Open();
  ASSERT_TRUE(store);
  EXPECT_EQ(ReadFile(base), "an earlier copy");
  EXPECT_EQ(ReadFile(base + "-2-journal"), "the journal of another");
  EXPECT_EQ(ReadFile(base + "-3"), garbage);
  EXPECT_FALSE(fs::exists(path.string() + "-journal"));
}

TEST_F(SqliteSettingsStoreTest, EmptyFileIsAFreshStore) {
  WriteFile(path, "");
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetString("k", "v");
  EXPECT_TRUE(store->Save());
  EXPECT_TRUE(BrokenFiles().empty());
  EXPECT_TRUE(Problems().empty());
}

TEST_F(SqliteSettingsStoreTest, NoStoreWhereNoFileCanBeMade) {
  EXPECT_EQ(SqliteSettingsStore::Open((dir / "missing-folder" / "settings.db").string()), nullptr);
  EXPECT_EQ(Problems().size(), 1u);
  EXPECT_FALSE(fs::exists(dir / "missing-folder"));
}

// A store read-only at the start is tried again at every save, like one that
// fails later, and takes the changes once the file is writable.
TEST_F(SqliteSettingsStoreTest, AStoreReadOnlyAtTheStartIsSavedOnceItIsWritable) {
  MakeHealthyStore();
  std::shared_ptr<SqliteSettingsStore> store;
  {
    WithoutPermissionOverride asAPlayer;
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    store = Open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->saving());
    store->SetString("Data_Bank", "999");
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Flush());
    EXPECT_FALSE(store->saving());
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->saving());
    store->SetString("Data_SoundFx", "False");
    EXPECT_TRUE(store->Save());
  }
  EXPECT_EQ(Problems().size(), 1u);
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetString("Data_Bank"), "999");
  EXPECT_EQ(store->GetString("Data_SoundFx"), "False");
}

// With no file that works the game keeps its settings in memory, and says
// that they are not saved.
TEST_F(SqliteSettingsStoreTest, TheStoreInPlaceOfAFileSaysItDoesNotSave) {
  EXPECT_FALSE(engine::OpenSettingsStore((dir / "missing" / "settings.db").string())->saving());
  EXPECT_TRUE(engine::OpenSettingsStore(path.string())->saving());
}

TEST_F(SqliteSettingsStoreTest, FailedSaveKeepsTheChangesForTheNextSave) {
  const fs::path data = dir / "data";
  const fs::path away = dir / "away";
  fs::create_directory(data);
  path = data / "settings.db";
  auto store = Open();
  store->SetString("old", "1");
  ASSERT_TRUE(store->Flush());
  store->SetString("new", "2");
  store->DeleteKey("old");

  // With the folder gone from its name the journal cannot be created, so the
  // transaction cannot start writing (this holds for root too).
  fs::rename(data, away);
  for (int i = 0; i < 5; ++i) {
    store->SetString("counter", std::to_string(i));
    EXPECT_FALSE(store->Flush());
    EXPECT_FALSE(store->Save()) << "known to fail";
  }
  EXPECT_EQ(Problems().size(), 1u) << "one warning, not one per save";
  EXPECT_FALSE(store->saving());
  EXPECT_EQ(store->GetString("new"), "2");
  EXPECT_FALSE(store->HasKey("old"));
  fs::rename(away, data);

  EXPECT_TRUE(store->Flush());
  EXPECT_TRUE(store->saving());
  EXPECT_EQ(log.CountContaining("saving works again"), 1);
  fs::rename(data, away);
  store->SetString("counter", "again");
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(Problems().size(), 2u) << "a new run of failures is told again";
  fs::rename(away, data);
  // A Save with nothing new still writes the failed batch; closing waits for it.
  store->Save();
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetString("new"), "2");
  EXPECT_FALSE(store->HasKey("old"));
  EXPECT_EQ(store->GetString("counter"), "again");
}

// Another connection holding the file's write lock, as a second program
// reading it in a transaction would: the store's writer waits for it (up to
// its busy timeout) while the game goes on.
class WriteLockHolder {
 public:
  explicit WriteLockHolder(const fs::path& path) {
    sqlite3_open(path.string().c_str(), &db_);
    held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~WriteLockHolder() {
    Release();
    sqlite3_close(db_);
  }
  WriteLockHolder(const WriteLockHolder&) = delete;
  WriteLockHolder& operator=(const WriteLockHolder&) = delete;
  bool held() const { return held_; }
  void Release() {
    if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    held_ = false;
  }
  // The stored value of `key` as the file holds it now; "-" when absent.
  std::string Stored(const std::string& key) {
    sqlite3_stmt* select = nullptr;
    std::string value = "-";
    if (sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(select) == SQLITE_ROW)
      value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

// Saves return while the writer is kept from the file: a save that wrote on
// the caller's thread would wait out the busy timeout here and fail with a
// warning. The saves made meanwhile are written in order, merged or not.
TEST_F(SqliteSettingsStoreTest, SaveReturnsWhileTheWriterWaitsForTheFile) {
  MakeHealthyStore();  // Data_Bank 12345, Data_SoundFx True
  auto store = Open();
  ASSERT_TRUE(store);
  WriteLockHolder other(path);
  ASSERT_TRUE(other.held());

  store->SetString("Data_Bank", "1");
  store->SetString("gone", "x");
  EXPECT_TRUE(store->Save());  // taken by the writer, which now waits for the lock
  store->SetString("Data_Bank", "2");
  store->DeleteKey("gone");
  EXPECT_TRUE(store->Save());
  store->DeleteAll();
  store->SetString("Data_Win", "7");
  EXPECT_TRUE(store->Save());
  store->SetString("Data_Bank", "3");
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(other.Stored("Data_Bank"), "12345") << "nothing written yet";
  EXPECT_EQ(store->GetString("Data_Bank"), "3");

  other.Release();
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(other.Stored("Data_Bank"), "3");
  EXPECT_EQ(other.Stored("Data_Win"), "7");
  EXPECT_EQ(other.Stored("Data_SoundFx"), "-") << "gone with everything else";
  EXPECT_EQ(other.Stored("gone"), "-");
  EXPECT_TRUE(Problems().empty());
  EXPECT_TRUE(store->saving());
}

// The durability check: a child process saves generation after generation of
// the same 50 keys, flushing every third, and is killed at a random moment.
// Every kill must leave a store that opens and holds one whole generation, no
// older than the last one the child reported flushed (the writer may have
// merged the saves between).
constexpr int kKeys = 50;
constexpr int kSavesPerFlush = 3;

std::string Key(int i) { return "key" + std::to_string(i); }
// Long enough that one generation spans several pages of the file.
std::string Value(int32_t generation) { return std::to_string(generation) + ":" + std::string(200, 'g'); }

[[noreturn]] void RunWriter(const std::string& path, int report) {
  auto store = SqliteSettingsStore::Open(path);
  if (!store) _exit(3);
  int32_t generation = std::atoi(store->GetString(Key(0), "0").c_str());
  for (;;) {
    ++generation;
    for (int i = 0; i < kKeys; ++i) store->SetString(Key(i), Value(generation));
    if (generation % kSavesPerFlush != 0) {
      store->Save();
      continue;
    }
    if (!store->Flush()) _exit(4);
    if (write(report, &generation, sizeof generation) != sizeof generation) _exit(5);
  }
}

// The last generation the child reported, or 0 if it reported none.
int32_t LastReported(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  int32_t last = 0;
  if (bytes.size() >= sizeof last)
    std::memcpy(&last, bytes.data() + (bytes.size() / sizeof last - 1) * sizeof last, sizeof last);
  return last;
}

TEST_F(SqliteSettingsStoreTest, KilledWriterLeavesTheLastCompletedSave) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(3, 100);
  int32_t found = 0;  // the generation on disk after the previous kill

  for (int run = 0; run < 20; ++run) {
    const int delay = delayMs(random);
    SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(delay) + " ms");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(path.string(), fds[1]);
    }
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, code " << WEXITSTATUS(status);
    const int32_t reported = LastReported(fds[0]);
    close(fds[0]);

    auto store = Open();
    ASSERT_TRUE(store);
    ASSERT_TRUE(BrokenFiles().empty());
    const int32_t floor = reported > 0 ? reported : found;
    const int32_t generation = std::atoi(store->GetString(Key(0), "0").c_str());
    // The saves after the last report may have been written before the kill.
    EXPECT_GE(generation, floor);
    EXPECT_LE(generation, floor + kSavesPerFlush);
    for (int i = 0; i < kKeys; ++i) {
      if (generation == 0) {
        EXPECT_FALSE(store->HasKey(Key(i)));
      } else {
        ASSERT_EQ(store->GetString(Key(i)), Value(generation)) << Key(i);
      }
    }
    found = generation;
  }
  EXPECT_GT(found, 0);  // the runs did write something
}

}  // namespace
