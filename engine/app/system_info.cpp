/*
 * Facts come from SDL, the render device and two Linux text files. Nothing is cached here, so each
 * call asks again. Text that cannot be found falls back to "Unknown" or to what Application
 * reports.
 */
#include "engine/app/system_info.h"

#include <SDL2/SDL.h>

#include <fstream>

#include "engine/app/application.h"
#include "engine/render/render_device.h"

namespace engine {

int SystemInfo::maxTextureSize() {
  if (maxTextureSizeOverride > 0) return maxTextureSizeOverride;
  RenderDevice* device = RenderDevice::Acquire();
  if (!device) return 0;
  const int side = device->maxTextureSize();
  return side > 0 ? side : 16384;  // the software renderer has no limit
}

std::string SystemInfo::deviceModel() { return "PC " + Application::operatingSystem(); }

std::string SystemInfo::deviceTypeName() {
  switch (deviceType) {
    case DeviceType::Handheld: return "Handheld";
    case DeviceType::Console: return "Console";
    case DeviceType::Desktop: return "Desktop";
    case DeviceType::Unknown: break;
  }
  return "Unknown";
}

namespace {
// The value of `key` in a "key: value" or key="value" line of a system file.
std::string FileValue(const char* path, const std::string& key, char separator) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    // Asking rfind to look no further than position 0 makes it a test for a line that begins with
    // the key.
    if (line.rfind(key, 0) != 0) continue;
    const size_t at = line.find(separator);
    if (at == std::string::npos) continue;
    std::string value = line.substr(at + 1);
    // For PRETTY_NAME="Debian 12" the value still has its quotes: first is 1 and last is 9, so
    // nine characters are kept, Debian 12. A value of just blanks and quotes gives an empty
    // string.
    const size_t first = value.find_first_not_of(" \t\"");
    const size_t last = value.find_last_not_of(" \t\"");
    return first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
  }
  return {};
}
}  // namespace

std::string SystemInfo::operatingSystem() {
  const std::string name = FileValue("/etc/os-release", "PRETTY_NAME", '=');
  return name.empty() ? Application::operatingSystem() : name + " / " + Application::operatingSystem();
}

std::string SystemInfo::systemLanguage() {
  std::string language = "Unknown";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null, so this also covers an empty list.
    // The strings are copied before the array is freed.
    if (locales[0].language) {
      language = locales[0].language;
      if (locales[0].country) language += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
  }
  return language;
}

std::string SystemInfo::processorType() {
  const std::string model = FileValue("/proc/cpuinfo", "model name", ':');
  return model.empty() ? "Unknown" : model;
}

int SystemInfo::processorCount() { return SDL_GetCPUCount(); }

int SystemInfo::systemMemorySize() { return SDL_GetSystemRAM(); }

std::string SystemInfo::graphicsDeviceVersion() {
  RenderDevice* device = RenderDevice::Acquire();
  SDL_RendererInfo info{};
  // The order matters: SDL is asked once there is a renderer, and the name is read after the query
  // succeeded.
  if (!device || !device->sdl() || SDL_GetRendererInfo(device->sdl(), &info) != 0 || !info.name) return "Unknown";
  return std::string("SDL ") + info.name;
}

}  // namespace engine
