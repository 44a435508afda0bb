#pragma once
// Facts about the machine that layout and texture sizes depend on, and that a
// feedback mail reports. The desktop does not report its graphics memory, so a
// value is assumed (tests set others).
#include <string>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

class SystemInfo {
 public:
  static inline DeviceType deviceType = DeviceType::Desktop;
  // Graphics memory in MB.
  static inline int graphicsMemorySize = 1024;
  // The largest texture side in pixels: `maxTextureSizeOverride` when set, else
  // the draw device's limit (16384 for a device without one), else 0 (unknown).
  static inline int maxTextureSizeOverride = 0;
  static int maxTextureSize();
  static std::string deviceModel();
  static std::string deviceTypeName();
  // The distribution's name and the kernel ("Debian GNU/Linux 12 / Linux 6.1.0").
  static std::string operatingSystem();
  // The user's first preferred language ("en_GB"), or "Unknown".
  static std::string systemLanguage();
  // The processor's model name, or "Unknown".
  static std::string processorType();
  static int processorCount();
  // Memory in MB.
  static int systemMemorySize();
  // The drawing device ("SDL software", "SDL opengl"), or "Unknown".
  static std::string graphicsDeviceVersion();
};

}  // namespace engine
