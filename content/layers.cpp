/*
 * Defines the content's layers by name on the first call of StageLayers and hands out that same
 * set afterwards.
 */
#include "content/layers.h"

#include "engine/scene/layer_mask.h"

namespace content {

const Layers& StageLayers() {
  // The order must follow the fields of Layers.
  static const Layers layers{engine::LayerMask::Define("gameSelectorCylinder"),
                             engine::LayerMask::Define("gameSelectorButtons"), engine::LayerMask::Define("blende"),
                             engine::LayerMask::Define("loading"), engine::LayerMask::Define("menu")};
  return layers;
}

}  // namespace content
