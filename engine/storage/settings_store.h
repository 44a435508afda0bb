#pragma once
// The key-value settings store: text keys, text values. Writes go to memory at
// once and reach the disk with Save, one transaction per Save (a store on a
// file may write it a little later; Flush waits for it).
#include <map>
#include <memory>
#include <string>

namespace engine {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  // The stored text, or `fallback` when the key is absent.
  virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Sends the changes made since the last Save to the disk; false (after a log
  // line) while saving fails.
  virtual bool Save() = 0;
  // Saves and waits until everything saved so far is on the disk; false when
  // some of it could not be written.
  virtual bool Flush() = 0;
  // Whether changes reach the disk: false while saves fail, and for a store
  // kept in memory in place of a file that could not be used.
  virtual bool saving() const { return true; }

  // The store the game uses; tests install their own.
  static SettingsStore& Current();
  static void Use(std::shared_ptr<SettingsStore> store);
};

// A store that never touches the disk (tests, and the fallback when no file works).
class MemorySettingsStore : public SettingsStore {
 public:
  MemorySettingsStore() = default;
  // `inPlaceOfFile`: this run's settings live here because the file failed.
  explicit MemorySettingsStore(bool inPlaceOfFile) : inPlaceOfFile_(inPlaceOfFile) {}
  bool saving() const override { return !inPlaceOfFile_; }
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  std::string GetString(const std::string& key, const std::string& fallback) const override;
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  bool Save() override {
    ++saveCount;
    return true;
  }
  bool Flush() override { return Save(); }
  int saveCount = 0;
  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
  bool inPlaceOfFile_ = false;
};

}  // namespace engine
