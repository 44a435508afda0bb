// The SQLite settings store: what reaches the disk, when, and what survives
// broken files, failed writes and a writer killed mid-save.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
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

  std::vector<fs::path> BrokenFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().find(".broken-") != std::string::npos) found.push_back(entry.path());
    return found;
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
  }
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

void MakeForeignTable(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.string().c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE settings (name TEXT, amount INTEGER); INSERT INTO settings VALUES ('x', 1);",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

TEST_F(SqliteSettingsStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
  const BrokenCase cases[] = {
      {"garbage", MakeGarbage},
      {"damaged database", MakeDamagedDatabase},
      {"foreign table", MakeForeignTable},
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

TEST_F(SqliteSettingsStoreTest, FailedSaveKeepsTheChangesForTheNextSave) {
  const fs::path data = dir / "data";
  const fs::path away = dir / "away";
  fs::create_directory(data);
  path = data / "settings.db";
  auto store = Open();
  store->SetString("old", "1");
  ASSERT_TRUE(store->Save());
  store->SetString("new", "2");
  store->DeleteKey("old");

  // With the folder gone from its name the journal cannot be created, so the
  // transaction cannot start writing (this holds for root too).
  fs::rename(data, away);
  EXPECT_FALSE(store->Save());
  EXPECT_EQ(Problems().size(), 1u);
  EXPECT_EQ(store->GetString("new"), "2");
  EXPECT_FALSE(store->HasKey("old"));
  fs::rename(away, data);

  EXPECT_TRUE(store->Save());
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetString("new"), "2");
  EXPECT_FALSE(store->HasKey("old"));
}

// The durability check: a child process saves generation after generation of
// the same 50 keys and is killed at a random moment. Every kill must leave a
// store that opens and holds one whole generation, no older than the last one
// the child reported saved.
constexpr int kKeys = 50;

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
    if (!store->Save()) _exit(4);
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
    // The save under way at the kill may have completed before its report.
    EXPECT_GE(generation, floor);
    EXPECT_LE(generation, floor + 1);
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
