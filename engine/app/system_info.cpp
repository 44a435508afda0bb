#include "engine/app/system_info.h"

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

}  // namespace engine
