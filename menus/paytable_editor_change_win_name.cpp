#include "menus/paytable_editor_change_win_name.h"

#include "engine/canvas/text.h"

namespace brassmoor {

void PaytableEditorChangeWinName::OnChangeWinType(const std::string* winTypeName, const CoinValues* /*coins*/,
                                                  int /*activeCoinIndex*/, bool /*updateAllCoins*/,
                                                  const engine::Color& /*color*/) {
  if (!txt) txt = gameObject().GetComponent<engine::Text>();
  // No name: the call carried only colours or pays.
  if (engine::Text* t = txt.get(); t && winTypeName) t->text = *winTypeName;
}

}  // namespace brassmoor
