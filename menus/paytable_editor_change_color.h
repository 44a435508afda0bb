#pragma once
// A view of the editor that takes a colour: the gradient on its object when it
// has one (its colour keys recoloured, key times and alpha keys kept), else the
// image on its object. The editor picks which colour by the object's name.
#include "menus/paytable_editor_update.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Gradient;
class Image;
}  // namespace engine

namespace brassmoor {

class PaytableEditorChangeColor : public engine::Component, public IPaytableEditorUpdate {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Gradient> grad;
  bool _isActive = true;

  void OnChangeWinType(const std::string* winTypeName, const CoinValues* coinWinArray, int activeCoinIndex,
                       bool updateAllCoins, const engine::Color& color) override;
  bool IsActive() const override { return _isActive; }
  void SetActive(bool isActive, int /*activeCoinIndex*/) override { _isActive = isActive; }
  std::string GetName() const override { return gameObject().name; }
};

}  // namespace brassmoor
