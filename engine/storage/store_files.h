#pragma once
// The files of a store on disk: SQLite's side files next to it, setting a
// file aside under a name of its own, and making renames durable.
#include <array>
#include <string>

namespace engine::store_files {

// The files SQLite keeps next to a store; they belong to it and move with it.
constexpr std::array<const char*, 3> kSidecars = {"-journal", "-wal", "-shm"};

bool Exists(const std::string& path);

// "<path>.<tag>-20240131T235959Z", with a counter when that name is taken.
std::string AsideName(const std::string& path, const char* tag);

// Renames the store and its side files to `aside`, never replacing a file
// already there. A journal left behind would be replayed into a fresh store,
// so one that cannot be moved is removed; when that fails too, the store is
// put back and nothing has changed. False (with `error`) on failure.
bool MoveAside(const std::string& path, const std::string& aside, std::string& error);

// Gives the file at `path` the second name `aside` (a hard link, or a synced
// copy where the file system has none). The file at `path` is not changed.
bool KeepAside(const std::string& path, const std::string& aside, std::string& error);

// Gives `to` the permission bits of `from` (a store the player made private
// stays private when it is replaced).
void CopyPermissions(const std::string& from, const std::string& to);

// Removes `path` and its side files, if there.
void RemoveWithSidecars(const std::string& path);

// Puts the entries of the folder holding `path` (renames, new names) on disk.
void SyncFolderOf(const std::string& path);

}  // namespace engine::store_files
