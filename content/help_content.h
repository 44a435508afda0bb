#pragma once
// The help popup's hand page, built in code: a scrolling page with the game's
// logo and description and one line per win ("Moulds/menus/PaytableLine": the
// win's name, the hand's description, five example cards).
#include "engine/scene/game_object.h"

namespace brassmoor {
class UIHelpMenuPaytable;
}

namespace content {

void RegisterHelpMoulds();
// The page's parts into `page`, a scrolling column (a help tab's content), which
// then carries the UIHelpMenuPaytable.
brassmoor::UIHelpMenuPaytable* FillHelpPaytablePage(engine::Scene& scene, engine::GameObject* page);
// A scroll view filling `parent` with such a page.
brassmoor::UIHelpMenuPaytable* BuildHelpPaytablePage(engine::Scene& scene, engine::GameObject* parent);

}  // namespace content
