/*
 * Builds one pool of lines for the game with the most wins and refills it for whichever game is in
 * front. Start sets up the cards and the page and does the first fill; later fills come from
 * OnEnable and UpdateCardsetDesign and reuse the same lines. The lists run in parallel: index j
 * means the same line in each, and that line's cards sit at j * 5 to j * 5 + 4 in cardList. A part
 * not found is stored as an empty entry to keep the indices in step, so readers test each entry
 * before use.
 */
#include "menus/ui_help_menu_paytable.h"

#include <algorithm>

#include "catalogue/raw_data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "menus/help_page_rules.h"
#include "menus/paytable_editor_paytable.h"
#include "presentation/game_selector.h"
#include "table/card_manager.h"

namespace brassmoor {

namespace {

// Looks one level down only and returns the first match, or null when no child has the name.
engine::Transform* DirectChild(engine::Transform& parent, const std::string& name) {
  for (engine::Transform* child : parent.children())
    if (child->gameObject().name == name) return child;
  return nullptr;
}

// Accepts null so that a failed lookup can be passed straight in; a missing object and a missing
// component both come out as null.
template <typename T>
T* ComponentOn(engine::Transform* t) {
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void UIHelpMenuPaytable::Awake() { instance = this; }

void UIHelpMenuPaytable::OnDestroy() {
  // Another page may have taken over the instance in its own Awake; that one must not be cleared
  // here.
  if (instance == this) instance = nullptr;
}

void UIHelpMenuPaytable::Start() {
  // Until this is set, OnEnable leaves the page alone, so the first fill happens here, after
  // Setup.
  started_ = true;
  if (CardManager* cards = CardManager::instance.get()) cards->Setup();
  Setup();
  gameName = GameInFront();
  FillLayoutElements();
}

void UIHelpMenuPaytable::OnEnable() {
  // Whatever was shown last: the game in front now (the wheel's on the selector).
  if (started_ && setupDone && GameInFront() != gameName) FillLayoutElements();
}

void UIHelpMenuPaytable::Setup() {
  if (setupDone) return;
  description = ComponentOn<engine::Text>(DirectChild(transform(), "txt_description"));
  gameIcon = ComponentOn<engine::Image>(Helpers::GetTransformByName(&transform(), "gameIcon", true, true));
  // The size is read before any fill, because FillLayoutElements overwrites it with the fitted
  // size. Read later, the room would take on the shape of the previous logo.
  if (const engine::Image* icon = gameIcon.get())
    if (const engine::RectTransform* rt = engine::RectTransform::Of(icon->gameObject())) gameIconBox = rt->sizeDelta;
  const std::shared_ptr<const engine::Mould> mould = engine::Resources::Load(kLineMould);
  if (!mould) {
    engine::Log::Warning(name() + " UIHelpMenuPaytable: no line template " + kLineMould + "; the page shows no hands");
    // Set-up still counts as finished: the logo and description are filled, the line loop runs
    // zero times, and the template is not looked for again.
    setupDone = true;
    return;
  }
  const int lines = RawData::GetHighestWinNameCount();
  for (int j = 0; j < lines; ++j) {
    engine::GameObject* line = engine::Resources::Instantiate(mould, &transform());
    // Skipped before anything is appended, so a failed line leaves no gap between the parallel
    // lists.
    if (!line) continue;
    line->transform().localPosition = glm::vec3(0.0f);
    line->transform().localScale = glm::vec3(1.0f);
    if (!line->activeSelf()) line->SetActive(true);
    elementList.emplace_back(line);
    backgroundList.emplace_back(ComponentOn<engine::Image>(DirectChild(line->transform(), "Background")));
    winTypeList.emplace_back(ComponentOn<engine::Text>(Helpers::GetTransformByName(&line->transform(), "txt_winType", true, true)));
    winInfoList.emplace_back(ComponentOn<engine::Text>(Helpers::GetTransformByName(&line->transform(), "txt_info", true, true)));
    engine::Transform* cards = Helpers::GetTransformByName(&line->transform(), "cardSet", true, true);
    // Adds five entries even when the line has fewer card children or no "cardSet"; otherwise j *
    // 5 + k would point into another line.
    for (int k = 0; k < 5; ++k) {
      const bool has = cards && static_cast<int>(cards->children().size()) > k;
      cardList.emplace_back(has ? ComponentOn<engine::Image>(cards->children()[static_cast<size_t>(k)]) : nullptr);
    }
  }
  // The new lines are children of the same parent, so the spacer is moved behind them.
  if (engine::Transform* spacer = DirectChild(transform(), "Spacer_50")) spacer->SetAsLastSibling();
  setupDone = true;
}

// Falls back to the name already shown when the selector is absent, the game list is empty or the
// state is not handled. The logo is written only for the selector and the table; in the other
// cases the caller's pointer stays as it was. Without a Game object the state counts as NOTHING,
// which gives the first game of the list.
std::string UIHelpMenuPaytable::GameInFront(std::shared_ptr<const engine::Sprite>* logo) const {
  const Game* game = Game::instance.get();
  const Game::GameState state = game ? game->gameState : Game::GameState::NOTHING;
  switch (state) {
    case Game::GameState::MENU:
      if (const GameSelector* selector = GameSelector::instance.get()) {
        if (logo) *logo = selector->GetCurrentLogo();
        return selector->GetCurrentGameName();
      }
      return gameName;
    case Game::GameState::GAME:
      if (logo) *logo = game->gameLogoSprite;
      return game->gameName;
    case Game::GameState::NOTHING:
    case Game::GameState::START: {
      const std::vector<std::string> games = RawData::GetGameNameList();
      return games.empty() ? gameName : games.front();
    }
    default:
      return gameName;
  }
}

void UIHelpMenuPaytable::FillLayoutElements() {
  std::shared_ptr<const engine::Sprite> logo;
  gameName = GameInFront(&logo);
  if (engine::Image* icon = gameIcon.get()) {
    if (logo) icon->sprite = std::const_pointer_cast<engine::Sprite>(logo);
    // The wheel's tiles are wide in one layout and tall in the other: the logo
    // is fitted into its room at its own shape, never stretched.
    const glm::vec2 native = icon->nativeSize();
    // The smaller of the two ratios makes both sides fit. A 400 x 100 logo in a 200 x 100 room
    // gives min(0.5, 1) = 0.5, so 200 x 50. The size checks also keep the divisions away from
    // zero.
    if (engine::RectTransform* rt = engine::RectTransform::Of(icon->gameObject());
        rt && native.x > 0.0f && native.y > 0.0f && gameIconBox.x > 0.0f && gameIconBox.y > 0.0f)
      rt->sizeDelta = native * std::min(gameIconBox.x / native.x, gameIconBox.y / native.y);
    icon->color = icon->sprite ? engine::Color::White() : engine::Color::Clear();  // no white box without a logo
  }
  if (engine::Text* text = description.get()) {
    const RawData::StringList* help = RawData::GetHelpText(gameName);
    text->text = "<b>" + gameName + "</b>\n\n" + (help && !help->empty() ? help->front() : std::string());
  }
  const std::optional<RawData::StringList> wins = RawData::GetWinNameList(gameName);
  // A game without a win list counts as zero wins, which hides all the lines.
  const int winCount = wins ? static_cast<int>(wins->size()) : 0;
  for (int j = 0; j < static_cast<int>(elementList.size()); ++j) {
    engine::GameObject* line = elementList[static_cast<size_t>(j)].get();
    if (!line) continue;
    const bool shown = j < winCount;
    if (line->activeSelf() != shown) line->SetActive(shown);
    if (!shown) continue;
    const std::string& win = (*wins)[static_cast<size_t>(j)];
    const HelpPageRules::RowColors colors = HelpPageRules::ColorsOf(PaytableEditorPaytable::WinColor(win));
    if (engine::Image* bg = backgroundList[static_cast<size_t>(j)].get()) bg->color = colors.background;
    if (engine::Text* t = winTypeList[static_cast<size_t>(j)].get()) t->text = win;
    if (engine::Text* t = winInfoList[static_cast<size_t>(j)].get()) {
      const RawData::StringList* lines = RawData::GetHandInfoText(win);
      t->text = lines ? HelpPageRules::CreateInfoText(*lines, gameName) : std::string();
      t->color = colors.info;
    }
    const RawData::StringList* cards = RawData::GetHandInfoCards(win);
    const std::array<bool, 5> dim = HelpPageRules::DimList(win);
    for (int k = 0; k < 5; ++k) {
      engine::Image* card = cardList[static_cast<size_t>(j * 5 + k)].get();
      if (!card) continue;
      const bool has = cards && static_cast<int>(cards->size()) > k;
      // A hand with fewer example cards clears the remaining sprites, since the line may still
      // hold cards from the game shown before.
      card->sprite = has ? HelpPageRules::GetCardSprite((*cards)[static_cast<size_t>(k)]) : nullptr;
      card->color = dim[static_cast<size_t>(k)] ? engine::Color{kDimmed, kDimmed, kDimmed, 1.0f} : engine::Color::White();
    }
  }
}

void UIHelpMenuPaytable::UpdateCardsetDesign() {
  if (!setupDone) return;
  FillLayoutElements();
}

// Drops the card images' hold on their sprites but keeps the lines; the next fill assigns sprites
// again.
void UIHelpMenuPaytable::ClearCardsetDesign() {
  if (!setupDone) return;
  for (const engine::Ref<engine::Image>& card : cardList)
    if (engine::Image* image = card.get()) image->sprite = nullptr;
}

}  // namespace brassmoor
