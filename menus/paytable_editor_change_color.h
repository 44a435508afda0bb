#pragma once
// A view of the editor that takes a colour: the gradient on its object when it
// has one (its colour keys recoloured, key times and alpha keys kept), else the
// image on its object. The editor picks which colour by the object's name.
#include "engine/scene/ref.h"
#include "menus/paytable_editor_view.h"

namespace engine {
class Gradient;
class Image;
}  // namespace engine

namespace brassmoor {

class PaytableEditorChangeColor : public PaytableEditorView {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Gradient> grad;

  void OnChangeWinType(const std::string* winTypeName, const CoinValues* coinWinArray, int activeCoinIndex,
                       bool updateAllCoins, const engine::Color& color) override;
};

}  // namespace brassmoor
