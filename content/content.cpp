#include "content/content.h"

#include "content/sounds.h"

namespace content {

void RegisterAll() { RegisterSounds(); }

}  // namespace content
