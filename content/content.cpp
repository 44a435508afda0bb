/*
 * Gathers the registration calls of the content modules into one function. The coin and double-up
 * modules shown here hand engine::Resources a name with a builder function; code that loads by
 * such a name depends on this call having run.
 */
#include "content/content.h"
#include "content/reward_content.h"

#include "content/booster_content.h"
#include "content/coin_content.h"
#include "content/double_up_content.h"
#include "content/card_designs.h"
#include "content/card_hands.h"
#include "content/game_button_mould.h"
#include "content/game_buttons.h"
#include "content/help_content.h"
#include "content/menu_sprites.h"
#include "content/paytable_editor_content.h"
#include "content/scenes.h"
#include "content/paytable_content.h"
#include "content/paytable_sprites.h"
#include "content/sounds.h"
#include "content/stage_builder.h"
#include "content/stage_sprites.h"

namespace content {

void RegisterAll() {
  RegisterSounds();
  RegisterStageSprites();
  RegisterMenuSprites();
  RegisterPaytableSprites();
  RegisterCoinContent();
  RegisterBoosterMoulds();
  RegisterPaytableMoulds();
  // ConfigureDoubleUpManager loads the ladder's field mould by name, so this has to run before a
  // scene sets up that manager.
  RegisterDoubleUpContent();
  RegisterRewardContent();
  RegisterPaytableEditorMoulds();
  RegisterHelpMoulds();
  RegisterGameButtons();
  RegisterGameButtonMould();
  RegisterCardDesigns();
  RegisterCardSetMould();
  RegisterPortraitMould();
  RegisterLandscapeMould();
  RegisterLoadingScene();
  RegisterMainScene();
}

}  // namespace content
