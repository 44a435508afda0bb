#pragma once
// Builders for the canvas popups: each popup's content file reads as a short
// description of its parts.
//
// Adding a popup "FooMenu":
//   1. content/foo_menu.cpp: a `void BuildFooMenu(engine::Scene&, engine::GameObject* menuContainer)`
//      that starts with popup::PopupFrame(..., "FooMenu", ...) and adds its
//      parts with the helpers below; declare it in content/popups.h.
//   2. Add it to the list of popup builders in content/menu_canvas.cpp.
//   3. Give it its request in MenuManager::OnMessage (menus/menu_manager.cpp),
//      unless a route is there already ("PaytableMenu", "RewardMenu", ...).
// Buttons send their object name + "Up" ("OkayButton" -> "OkayButtonUp", which
// closes the popup); `keys` make keys act as clicks (Escape on the close or
// cancel button, Return on the default one). A content script of the popup
// (brassmoor::UIMenuContentScript) hears each request with its info.
//
// Sizes are canvas units (a 1280 x 720 window at scale 1); a panel larger than
// the window shrinks to fit it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/text/text_mesh.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace brassmoor {
class UIMenuButton;
}

namespace content::popup {

// The look of the popups.
namespace colors {
inline const engine::Color kPanel = engine::Color::FromBytes(16, 48, 33);
inline const engine::Color kPanelEdge = engine::Color::FromBytes(232, 188, 74);
inline const engine::Color kTitleBar = engine::Color::FromBytes(10, 34, 23);
inline const engine::Color kInk = engine::Color::FromBytes(238, 244, 239);
inline const engine::Color kMuted = engine::Color::FromBytes(170, 196, 180);
inline const engine::Color kGold = engine::Color::FromBytes(240, 200, 90);
inline const engine::Color kButton = engine::Color::FromBytes(38, 98, 66);
inline const engine::Color kButtonDefault = engine::Color::FromBytes(214, 168, 58);
inline const engine::Color kButtonDefaultInk = engine::Color::FromBytes(28, 30, 20);
inline const engine::Color kRow = engine::Color::FromBytes(24, 66, 45);
}  // namespace colors

struct Frame {
  engine::GameObject* root = nullptr;   // the popup object (its menu screen component)
  engine::GameObject* panel = nullptr;  // "container": the visible box
  engine::GameObject* body = nullptr;   // below the title: the popup's own parts
};

struct FrameSpec {
  std::string name = {};   // the object name, by which the popup is requested
  std::string title = {};  // shown in the title bar
  glm::vec2 size{640.0f, 400.0f};
  glm::vec2 portraitSize{0.0f};  // the size in a tall window (0: `size`)
  bool tabbed = false;       // a UIMenu with a tab column (TabColumn) instead of a simple screen
  bool closeButton = true;   // "MenuCloseButton" in the title bar, pressed by Escape
  bool bodyColumn = true;    // the body lays its children out top to bottom
};
// A popup frame: the screen object under `menuContainer` (inactive until
// requested), a centred panel with a title bar and, when asked, a close button.
Frame PopupFrame(engine::Scene& scene, engine::GameObject* menuContainer, const FrameSpec& spec);

struct ButtonSpec {
  std::string name = {};  // the object name: the message is name + "Up"
  std::string caption = {};
  std::vector<engine::KeyCode> keys = {};  // keys that act as clicks
  std::string keyHint = {};                // shown after the caption ("Esc", "Return")
  bool isDefault = false;  // the popup's default button: drawn in gold
  glm::vec2 size{220.0f, 56.0f};
  float fontSize = 26.0f;
};
// A labelled button (engine-button mode of UIMenuButton). In a layout group it
// takes its preferred size from `size`.
brassmoor::UIMenuButton* LabelledButton(engine::Scene& scene, engine::GameObject* parent, const ButtonSpec& spec);
// A row of buttons, centred, for the bottom of a popup.
engine::GameObject* ButtonRow(engine::Scene& scene, engine::GameObject* parent, const std::vector<ButtonSpec>& buttons,
                              float height = 64.0f);

// A wrapped text of the body; its height follows the text.
engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, const std::string& name, const std::string& text,
                    float fontSize = 26.0f, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter,
                    engine::Color color = colors::kInk);

// A switch row: a check box and a caption. The row object is named `option`
// (the option, or the switch's message key without "Up"); the toggle is its
// child "Toggle". With `isOption` it sends "OptionChange" and shows the
// stored option each time the popup opens.
brassmoor::UIMenuButton* ToggleRow(engine::Scene& scene, engine::GameObject* parent, const std::string& option,
                                   const std::string& caption, bool isOption = true);

// A group of choices, one of which is on: a caption and a row of choice
// toggles under the group object `group` (it sends `group` + "Up" with the
// chosen one's name). Each choice is {object name, caption}.
struct Choice {
  std::string name;
  std::string caption;
};
engine::GameObject* ChoiceRow(engine::Scene& scene, engine::GameObject* parent, const std::string& group,
                              const std::string& caption, const std::vector<Choice>& choices);

// The tab column of a tabbed frame: the tabs on the left, their pages on the
// right, each side scrolling when its content is taller than its view. Each
// tab is {object name, caption}; a page's parts go into TabPage(...).
struct Tabs {
  engine::GameObject* column = nullptr;
  engine::GameObject* viewport = nullptr;  // "right"/"Viewport"
  engine::GameObject* footer = nullptr;    // under both sides: the popup's buttons (ButtonRow)
};
Tabs TabColumn(engine::Scene& scene, const Frame& frame, const std::vector<Choice>& tabs, float columnWidth = 220.0f);
// The page of a tab: "Viewport"/<tab name>/"Content", laid out top to bottom.
engine::GameObject* TabPage(engine::Scene& scene, const Tabs& tabs, const std::string& tabName);
// A row of elements side by side in a page (a few buttons of one kind).
engine::GameObject* PageRow(engine::Scene& scene, engine::GameObject* page, const std::string& name, float height = 60.0f);
// A page of wrapped rich text that scrolls when it is long.
engine::Text* TextPage(engine::Scene& scene, const Tabs& tabs, const std::string& tabName, const std::string& text,
                       float fontSize = 24.0f);

}  // namespace content::popup
