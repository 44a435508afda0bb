#include "engine/headless/headless_backend.h"

namespace engine {

double HeadlessBackend::BeginFrame(int targetFrameRate) {
  const double step = fixedStep_ > 0.0 ? fixedStep_ : 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
  now_ = now_ < 0.0 ? 0.0 : now_ + step;
  return now_;
}

}  // namespace engine
