/*
 * Sets a store file aside under a free name, either by renaming it together with its side files or
 * by giving it a second name, and clears leftovers. AsideName picks the name first; MoveAside and
 * KeepAside still refuse one that was taken in between. New names are pushed to disk by syncing
 * the folder, which is best effort: its result does not change what the caller is told.
 */
#include "engine/storage/store_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/app/time.h"

namespace engine::store_files {
namespace {

namespace fs = std::filesystem;

bool Sync(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// rename that fails, instead of replacing, when `to` exists. File systems that
// cannot tell fall back to a check just before the rename.
bool RenameNoReplace(const std::string& from, const std::string& to, std::string& error) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two errors mean the kernel or file system does not know RENAME_NOREPLACE. Any other,
  // such as EEXIST for a taken name, is reported as it is.
  if (errno == EINVAL || errno == ENOSYS) {
    if (Exists(to)) {
      error = to + " already exists";
      return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
  }
  error = std::strerror(errno);
  return false;
}

}  // namespace

// The link itself is looked at, not its target, so a dangling symbolic link still counts as a
// taken name.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::string AsideName(const std::string& path, const char* tag) {
  const std::time_t now = std::chrono::system_clock::to_time_t(Time::Now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = path + "." + tag + "-" + stamp;
  auto taken = [](const std::string& name) {
    if (Exists(name)) return true;
    // A leftover side file makes the name taken too, since SQLite would pair it with the store put
    // there.
    for (const char* sidecar : kSidecars)
      if (Exists(name + sidecar)) return true;
    return false;
  };
  std::string name = base;
  // The first clash gives base-2, the next base-3.
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool MoveAside(const std::string& path, const std::string& aside, std::string& error) {
  // The store goes first: if this rename fails, nothing has moved and there is nothing to undo.
  if (!RenameNoReplace(path, aside, error)) return false;
  std::vector<const char*> moved;
  for (const char* sidecar : kSidecars) {
    const std::string from = path + sidecar;
    if (!Exists(from)) continue;
    std::string ignored;
    if (RenameNoReplace(from, aside + sidecar, ignored)) {
      moved.push_back(sidecar);
      continue;
    }
    std::error_code ec;
    fs::remove(from, ec);
    if (ec) {
      // Everything goes back as it was: a store apart from its journal could
      // not undo a half-written save.
      error = from + ": " + ec.message();
      for (const char* back : moved) RenameNoReplace(aside + back, path + back, ignored);
      RenameNoReplace(aside, path, ignored);
      return false;
    }
  }
  SyncFolderOf(path);
  return true;
}

bool KeepAside(const std::string& path, const std::string& aside, std::string& error) {
  std::error_code ec;
  fs::create_hard_link(path, aside, ec);
  if (!ec) {
    SyncFolderOf(aside);
    return true;
  }
  if (ec == std::errc::file_exists) {
    error = aside + " already exists";
    return false;
  }
  ec.clear();
  fs::copy_file(path, aside, fs::copy_options::none, ec);
  // A hard link shares data already in the file, but a copy is new data and needs its own sync.
  if (!ec && !Sync(aside, O_RDONLY)) ec = std::error_code(errno, std::generic_category());
  if (ec) {
    error = ec.message();
    // When the name turned out to be taken, the file there belongs to someone else and must stay;
    // otherwise a partial copy is removed.
    if (ec != std::errc::file_exists) fs::remove(aside, ec);
    return false;
  }
  SyncFolderOf(aside);
  return true;
}

void CopyPermissions(const std::string& from, const std::string& to) {
  std::error_code ec;
  const fs::perms perms = fs::status(from, ec).permissions();
  if (!ec) fs::permissions(to, perms, ec);
}

void RemoveWithSidecars(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  for (const char* sidecar : kSidecars) fs::remove(path + sidecar, ec);
}

void SyncFolderOf(const std::string& path) {
  // A bare file name has an empty parent, which means the current folder.
  const fs::path folder = fs::path(path).parent_path();
  Sync(folder.empty() ? std::string(".") : folder.string(), O_RDONLY | O_DIRECTORY);
}

}  // namespace engine::store_files
