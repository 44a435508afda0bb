#pragma once
// One game per store: the lock (flock) of the settings store's file in the data
// folder, held for as long as this object lives, so a second copy started on
// the same store can tell and stop before it overwrites the first one's bank.
// Links are followed: two data folders whose stores are one file (a linked
// store, a linked folder) share the lock. The kernel drops the lock when the
// process ends, however it ends, so a crash never leaves it stuck.
#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class Result { Acquired, Busy, Unavailable };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock of the store in `folder` (kStoreFileName in it, made empty
  // when missing). Busy: another process holds it. Unavailable: the file can
  // neither be opened nor made (a read-only folder); the caller decides
  // whether to run on without it.
  Result Acquire(const std::string& folder);
  void Release();
  bool held() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

  // The settings store's file in the data folder.
  static constexpr const char* kStoreFileName = "settings.db";

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace engine
