#pragma once
// One game per data folder: a lock file in the folder, held (flock) for as long
// as this object lives, so a second copy started on the same folder can tell
// and stop before it overwrites the first one's bank. The kernel drops the lock
// when the process ends, however it ends, so a crash never leaves it stuck.
#include <string>

namespace engine {

class DataFolderLock {
 public:
  enum class Result { Acquired, Busy, Unavailable };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock of `folder` ("brassmoor.lock" in it). Busy: another process
  // holds it. Unavailable: the file cannot be made (a read-only folder); the
  // caller decides whether to run on without it.
  Result Acquire(const std::string& folder);
  void Release();
  bool held() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

  static constexpr const char* kFileName = "brassmoor.lock";

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace engine
