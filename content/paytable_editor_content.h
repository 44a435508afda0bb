#pragma once
// The pay-table editor's body, built in code: the header strip of games with
// its arrows, the table of the selected game, the read-out of the selected
// row's pays, the four digit wheels, the navigation and reset buttons and the
// help line. It fills `parent` (the popup's panel); the popup frame with its
// title, Okay and Cancel comes from the menus.
#include "engine/scene/game_object.h"

namespace brassmoor {
class PaytableEditor;
}

namespace content {

// The row template of the editor's table ("row" + index once copied).
inline constexpr const char* kPaytableEditorRowMould = "Moulds/menus/PaytableEditorRow";
void RegisterPaytableEditorMoulds();

brassmoor::PaytableEditor* BuildPaytableEditor(engine::Scene& scene, engine::GameObject* parent);

}  // namespace content
