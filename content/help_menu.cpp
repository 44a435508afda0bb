// "HelpMenu": the help popup's shell. Its tabs: the help pages of the games
// (added before "About" by the help pages' builder), "About" with the rating,
// other-games and feedback buttons, and "PrivacyPolicy". Okay (Return) or the
// close button (Escape) closes it.
#include "content/help_content.h"
#include "content/popup_builder.h"
#include "content/popups.h"

namespace content {

namespace {

using engine::KeyCode;

// The page is fetched by its tab name, so the names used here and in PrivacyPolicyPage must match
// the first entry of a pair given to TabColumn in BuildHelpMenu, and that call must come first.
void AboutPage(engine::Scene& scene, const popup::Tabs& tabs) {
  engine::GameObject* page = popup::TabPage(scene, tabs, "About");
  popup::Label(scene, page, "txt_about",
               "<b>Brassmoor Video Poker</b>\n\nEleven poker variants, up to 100 hands at once, a double-up gamble "
               "and win boosters. Your coins and settings are saved on this computer.",
               24.0f, engine::TextAnchor::UpperLeft);
  // These three differ in name and caption only. None sets a key, so Return and Escape keep their
  // meaning for the popup as a whole.
  popup::LabelledButton(scene, page, {.name = "RateButton", .caption = "Rate this game", .size = {340, 56}});
  popup::LabelledButton(scene, page, {.name = "MoreGamesButton", .caption = "More games", .size = {340, 56}});
  popup::LabelledButton(scene, page, {.name = "EmailButton", .caption = "Send feedback", .size = {340, 56}});
}

void PrivacyPolicyPage(engine::Scene& scene, const popup::Tabs& tabs) {
  engine::GameObject* page = popup::TabPage(scene, tabs, "PrivacyPolicy");
  popup::Label(scene, page, "txt_privacy",
               "<b>Privacy</b>\n\nThe game keeps your coins, statistics and settings in its data folder on this "
               "computer. Anonymous usage statistics (rounds, hands and games played) help to improve it; you can "
               "switch them off in the options, where the privacy policies of the stores and ad networks are listed "
               "as well.",
               24.0f, engine::TextAnchor::UpperLeft);
  popup::LabelledButton(scene, page,
                        {.name = "PrivacyOptionsButton", .caption = "Privacy options", .size = {340, 56}});
}

}  // namespace

void BuildHelpMenu(engine::Scene& scene, engine::GameObject* menuContainer) {
  // Two sizes are given because the popup must fit both window shapes: 1060 by 660 in a wide
  // window, 680 by 1060 in a tall one.
  popup::Frame f = popup::PopupFrame(
      scene, menuContainer,
      {.name = "HelpMenu", .title = "Help", .size = {1060, 660}, .portraitSize = {680, 1060}, .tabbed = true});
  // Each pair is a tab's name, then the caption the player reads: "Paytable" is what TabPage looks
  // up below, while the tab itself says "Hands". A caption can change freely, a name only together
  // with its lookups.
  popup::Tabs tabs =
      popup::TabColumn(scene, f, {{"Paytable", "Hands"}, {"About", "About"}, {"PrivacyPolicy", "Privacy"}});
  // The returned component is not kept, since the page object carries it.
  FillHelpPaytablePage(scene, popup::TabPage(scene, tabs, "Paytable"));
  AboutPage(scene, tabs);
  PrivacyPolicyPage(scene, tabs);
  // The button goes into the tabs' footer, not into a page, so it belongs to no single tab. Both
  // Enter keys press it, though the hint names only Return.
  popup::ButtonRow(scene, tabs.footer,
                   {{.name = "OkayButton",
                     .caption = "Okay",
                     .keys = {KeyCode::Return, KeyCode::KeypadEnter},
                     .keyHint = "Return",
                     .isDefault = true}});
}

}  // namespace content
