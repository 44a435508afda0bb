// One game per data folder: the second taker of a folder's lock is told it is
// busy until the first lets go; other folders are free.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/app/data_folder_lock.h"

namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("brassmoor_lock_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "a");
    fs::create_directories(root_ / "b");
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Folder(const char* name) const { return (root_ / name).string(); }
  fs::path root_;
};

TEST_F(DataFolderLockTest, ASecondTakerOfTheSameFolderIsBusyUntilTheFirstLetsGo) {
  using Result = engine::DataFolderLock::Result;
  engine::DataFolderLock first, second, other;
  ASSERT_EQ(first.Acquire(Folder("a")), Result::Acquired);
  EXPECT_EQ(second.Acquire(Folder("a")), Result::Busy);
  EXPECT_FALSE(second.held());
  EXPECT_EQ(other.Acquire(Folder("b")), Result::Acquired);
  first.Release();
  EXPECT_EQ(second.Acquire(Folder("a")), Result::Acquired);
}

// The lock is the store's own file: two folders whose stores are one file
// (linked) do not both run, and the lock leaves the store usable.
TEST_F(DataFolderLockTest, TwoFoldersLinkedToOneStoreShareTheLock) {
  using Result = engine::DataFolderLock::Result;
  engine::DataFolderLock first, second;
  ASSERT_EQ(first.Acquire(Folder("a")), Result::Acquired);
  fs::create_symlink(root_ / "a" / engine::DataFolderLock::kStoreFileName, root_ / "b" / engine::DataFolderLock::kStoreFileName);
  EXPECT_EQ(second.Acquire(Folder("b")), Result::Busy);
  fs::create_directory_symlink(root_ / "a", root_ / "c");
  EXPECT_EQ(second.Acquire(Folder("c")), Result::Busy);
  first.Release();
  EXPECT_EQ(second.Acquire(Folder("b")), Result::Acquired);
  EXPECT_TRUE(fs::is_regular_file(root_ / "a" / engine::DataFolderLock::kStoreFileName));
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldTheFileIsUnavailable) {
  engine::DataFolderLock lock;
  EXPECT_EQ(lock.Acquire(Folder("missing")), engine::DataFolderLock::Result::Unavailable);
  EXPECT_FALSE(lock.held());
}

}  // namespace
