/*
 * Keeps the settings store in use in one shared slot, which starts as a memory store until Use
 * replaces it.
 */
#include "engine/storage/settings_store.h"

namespace engine {
namespace {
std::shared_ptr<SettingsStore>& Slot() {
  static std::shared_ptr<SettingsStore> store = std::make_shared<MemorySettingsStore>();
  return store;
}
}  // namespace

SettingsStore& SettingsStore::Current() { return *Slot(); }

// Null installs a new, empty memory store, so Current can always dereference the slot.
void SettingsStore::Use(std::shared_ptr<SettingsStore> store) {
  Slot() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
}

std::string MemorySettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

}  // namespace engine
