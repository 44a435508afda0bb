// "OptionsMenu": the player's settings in three tabs. "Game" holds the option
// switches, each stored and applied the moment it changes ("OptionChange");
// "Table" the window shape, the card design and the booster, which the table
// takes when the options close; "Privacy" the analytics switch and the privacy
// pages. Okay keeps every choice; Cancel (or Escape) rolls every one back.
#include <string>
#include <vector>

#include "content/popup_builder.h"
#include "content/popups.h"
#include "engine/app/resources.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "menus/analytics_opt_out_toggle.h"
#include "menus/ui_menu_button.h"
#include "presentation/screen_orientation_toggle.h"
#include "table/booster_toggle.h"
#include "table/card_set_toggle.h"

namespace content {

namespace {

using engine::KeyCode;
using popup::Choice;

// Fills the page that TabPage returns for "Game", so the tabs must exist before this runs. Each
// row goes through the same ToggleRow call; a further switch is one more entry in the list.
void GamePage(engine::Scene& scene, const popup::Tabs& tabs) {
  engine::GameObject* page = popup::TabPage(scene, tabs, "Game");
  // The first string names the row's object, the second is what the player reads, so a caption can
  // be reworded without touching the name. Rows are built in list order.
  const std::vector<Choice> options = {
      {"SoundFx", "Sound effects"},
      {"CoinFx", "Coin shower on wins"},
      {"MaxIsStart", "Max bet deals at once"},
      {"Mirror", "Mirrored layout"},
      {"HourlyReward", "Hourly coin reward"},
      {"PersonalizedAds", "Personalised ads"},
  };
  for (const Choice& o : options) popup::ToggleRow(scene, page, o.name, o.caption);
}

// Builds three rows of choices. Each time the row with its buttons is made first and the component
// that handles it is added to that finished row.
void TablePage(engine::Scene& scene, const popup::Tabs& tabs) {
  engine::GameObject* page = popup::TabPage(scene, tabs, "Table");
  popup::ChoiceRow(scene, page, "ScreenOrientation", "Window layout (when the options close)",
                   {{"Landscape", "Landscape"}, {"Portrait", "Portrait"}, {"AutoRotation", "By window shape"}})
      ->AddComponent<brassmoor::ScreenOrientationToggle>();

  // One choice per sheet found under the cards folder, so a newly registered design shows up
  // without a change here. "Basic" becomes the choice "Cardset_Basic" with the caption "Classic
  // cards"; any other design is captioned with its own name plus "index cards".
  std::vector<Choice> designs;
  for (const std::string& design : engine::Resources::ListSpriteSheets("SpriteSheets/cards/"))
    designs.push_back({"Cardset_" + design, design == "Basic" ? "Classic cards" : design + " index cards"});
  popup::ChoiceRow(scene, page, "CardSetToggle", "Card design", designs)
      ->AddComponent<brassmoor::CardSetToggle>();

  engine::GameObject* boosters = popup::ChoiceRow(scene, page, "BoosterToggle", "Win booster",
                                                  {{"2", "2x"}, {"3", "3x"}, {"5", "5x"}, {"10", "10x"}});
  // Each booster shows its count under its name.
  for (engine::Transform* t : boosters->transform().children()) {
    // The caption moves to the top of the button to leave the lower part for the count; a child
    // without a "txt" keeps its look but still gets a count.
    if (engine::Transform* caption = t->Find("txt"))
      caption->gameObject().GetComponent<engine::Text>()->alignment = engine::TextAnchor::UpperCenter;
    engine::Text* number = popup::Label(scene, &t->gameObject(), "number", "Unlimited", 17.0f,
                                        engine::TextAnchor::LowerCenter, popup::colors::kMuted);
    // Clear of the button's edges; in a narrow popup the count is drawn smaller.
    number->wordWrap = false;
    number->minFontSize = 11.0f;
    engine::RectTransform::Of(number->gameObject())->Stretch();
    // Insets of 4 at the left, bottom and right and none at the top: a 100 by 60 button leaves the
    // count a box of 92 by 56.
    engine::RectTransform::Of(number->gameObject())->SetOffsetMin({4, 4});
    engine::RectTransform::Of(number->gameObject())->SetOffsetMax({-4, 0});
  }
  // Added last, so the choices and their "number" labels already exist when the component starts.
  boosters->AddComponent<brassmoor::BoosterToggle>();
}

void PrivacyPage(engine::Scene& scene, const popup::Tabs& tabs) {
  engine::GameObject* page = popup::TabPage(scene, tabs, "Privacy");
  // ToggleRow hands back a component, not the row's object as ChoiceRow does, hence the step
  // through gameObject().
  popup::ToggleRow(scene, page, "Analytics", "Share anonymous usage statistics", false)
      ->gameObject()
      .AddComponent<brassmoor::AnalyticsOptOutToggle>();
  brassmoor::UIMenuButton* data =
      popup::LabelledButton(scene, page, {.name = "AnalyticsButton", .caption = "My usage data", .size = {300, 52}});
  // Found by name, which works because the main scene creates "AnalyticsManager" before it builds
  // the menu canvas. If it is absent, the button keeps the receiver it was built with.
  if (engine::GameObject* analytics = scene.Find("AnalyticsManager")) data->msgReceiver = analytics;

  popup::Label(scene, page, "txt_pages", "Privacy policies of the stores and ad networks:", 22.0f,
               engine::TextAnchor::MiddleLeft, popup::colors::kMuted);
  const std::vector<Choice> pages = {{"Amazon", "Amazon"},         {"Google", "Google"},   {"Vungle", "Vungle"},
                                     {"Microsoft", "Microsoft"},   {"Chartboost", "Chartboost"},
                                     {"Steam", "Steam"},           {"Korvo", "Korvo"},     {"Apple", "Apple"},
                                     {"AdColony", "AdColony"}};
  // Three buttons to a row: the nine pages give i = 0, 3 and 6, hence "privacyRow0" to
  // "privacyRow2". A tenth page would open "privacyRow3" with a single button, as the inner loop
  // also stops at the list's end.
  for (size_t i = 0; i < pages.size(); i += 3) {
    engine::GameObject* row = popup::PageRow(scene, page, "privacyRow" + std::to_string(i / 3), 52.0f);
    for (size_t j = i; j < i + 3 && j < pages.size(); ++j)
      popup::LabelledButton(scene, row,
                            {.name = "Privacy" + pages[j].name + "Button", .caption = pages[j].caption, .size = {180, 52}});
  }
}

}  // namespace

// Works from the outside in: the frame, the tab column inside it, then the pages, which need the
// tabs, and last the footer.
void BuildOptionsMenu(engine::Scene& scene, engine::GameObject* menuContainer) {
  popup::Frame f = popup::PopupFrame(scene, menuContainer,
                                     {.name = "OptionsMenu",
                                      .title = "Options",
                                      .size = {1060, 660},
                                      .portraitSize = {680, 1060},
                                      .tabbed = true,
                                      .closeButton = false});
  // The first string of each pair is the name the page functions pass to TabPage, so the two must
  // change together.
  popup::Tabs tabs = popup::TabColumn(scene, f, {{"Game", "Game"}, {"Table", "Table"}, {"Privacy", "Privacy"}});
  GamePage(scene, tabs);
  TablePage(scene, tabs);
  PrivacyPage(scene, tabs);
  // The row sits in the tabs' footer rather than on a page, so one pair of buttons serves all
  // three tabs.
  popup::ButtonRow(scene, tabs.footer,
                   {{.name = "OkayButton",
                     .caption = "Okay",
                     .keys = {KeyCode::Return, KeyCode::KeypadEnter},
                     .keyHint = "Return",
                     .isDefault = true},
                    {.name = "CancelButton", .caption = "Cancel", .keys = {KeyCode::Escape}, .keyHint = "Esc"}});
}

}  // namespace content
