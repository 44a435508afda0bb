/*
 * Paints the gradient on its object, or failing that the image, in the colour passed in, and
 * repeats the component lookup on each call until one of them is found.
 */
#include "menus/paytable_editor_change_color.h"

#include "engine/canvas/gradient.h"
#include "engine/canvas/image.h"

namespace brassmoor {

void PaytableEditorChangeColor::OnChangeWinType(const std::string* /*winTypeName*/, const CoinValues* /*coins*/,
                                                int /*activeCoinIndex*/, bool /*updateAllCoins*/,
                                                const engine::Color& color) {
  if (!image && !grad) {
    grad = gameObject().GetComponent<engine::Gradient>();
    // Looked up just when there is no gradient, so at most one of the two references is set here.
    if (!grad) image = gameObject().GetComponent<engine::Image>();
  }
  if (engine::Image* img = image.get()) {
    img->color = color;
  } else if (engine::Gradient* g = grad.get()) {
    std::vector<engine::Gradient::ColorKey> keys = g->colorKeys();
    for (engine::Gradient::ColorKey& key : keys) key.color = color;
    g->SetKeys(std::move(keys), g->alphaKeys());
  }
}

}  // namespace brassmoor
