#pragma once
// The part every view of the pay-table editor shares: a scene component that the
// editor finds by its object's name and switches active or idle. A view that
// shows the switch (the pay cells) overrides SetActive and keeps the flag too.
#include <string>

#include "engine/scene/game_object.h"
#include "menus/paytable_editor_update.h"

namespace brassmoor {

class PaytableEditorView : public engine::Component, public IPaytableEditorUpdate {
 public:
  bool _isActive = true;

  bool IsActive() const override { return _isActive; }
  void SetActive(bool isActive, int /*activeCoinIndex*/) override { _isActive = isActive; }
  std::string GetName() const override { return gameObject().name; }
};

}  // namespace brassmoor
