/*
 * Ties the pages of the header strip to the catalogue by position, so that a game's index in the
 * name list is also its page number. Setup names the pages, gives them their logos and finds the
 * scroll control on the parent; SetGame then turns the strip by game name.
 */
#include "menus/paytable_editor_game_scroll.h"

#include <algorithm>

#include "catalogue/raw_data.h"
#include "engine/app/resources.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_snap.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void PaytableEditorGameScroll::Start() {
  if (!setupDone_) Setup();
}

void PaytableEditorGameScroll::Setup() {
  setupDone_ = true;
  if (ScreenOrientationManager* orientation = ScreenOrientationManager::instance.get())
    orientation->RegisterOnSizeChanged(this, &PaytableEditorGameScroll::OnSizeChanged, 1);
  gameNameArray = RawData::GetGameNameList();
  if (auto sheet = engine::Resources::LoadSpriteSheet("SpriteSheets/gameButtonsPortrait")) {
    const std::vector<engine::Transform*>& pages = transform().children();
    for (const std::shared_ptr<engine::Sprite>& sprite : sheet->sprites) {
      // Sprites with "select" in their name are passed over; the rest must match a game name
      // exactly.
      if (!sprite || sprite->name.find("select") != std::string::npos) continue;
      const auto at = std::find(gameNameArray.begin(), gameNameArray.end(), sprite->name);
      const size_t index = static_cast<size_t>(at - gameNameArray.begin());
      // A game beyond the last page gets no logo, so the scene needs at least as many pages as the
      // catalogue has games.
      if (at == gameNameArray.end() || index >= pages.size()) continue;
      pages[index]->gameObject().name = sprite->name;
      if (!pages[index]->children().empty())
        if (auto* logo = pages[index]->children().front()->gameObject().GetComponent<engine::Image>())
          logo->sprite = sprite;
    }
  }
  if (engine::Transform* parent = transform().parent()) scroll = parent->gameObject().GetComponent<engine::ScrollSnap>();
}

int PaytableEditorGameScroll::SetGame(const std::string& gameName) {
  // SetGame may be called before Start, so it runs the setup itself when needed.
  if (!setupDone_) Setup();
  const auto at = std::find(gameNameArray.begin(), gameNameArray.end(), gameName);
  if (at == gameNameArray.end()) return -1;
  const int index = static_cast<int>(at - gameNameArray.begin());
  // Without a scroll control nothing turns, but the index is still returned.
  if (engine::ScrollSnap* strip = scroll.get()) strip->GoToScreen(index);
  return index;
}

void PaytableEditorGameScroll::OnSizeChanged() {
  if (engine::ScrollSnap* strip = scroll.get()) strip->UpdateLayout();
}

}  // namespace brassmoor
