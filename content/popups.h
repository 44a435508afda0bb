#pragma once
// The canvas popups, one builder each (content/<name>_menu.cpp), and the
// main scene's menu canvas that holds them (content/menu_canvas.cpp).
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// "Canvas" with "dimBackground" and "menuContainer", every popup under it, and
// the menu manager.
void BuildMenuCanvas(engine::Scene& scene);

void BuildQuitMenu(engine::Scene& scene, engine::GameObject* menuContainer);
void BuildOptionsMenu(engine::Scene& scene, engine::GameObject* menuContainer);
void BuildHelpMenu(engine::Scene& scene, engine::GameObject* menuContainer);
// "RewardMenu", "UnlimitedCoinsMenu" and "EarnRewardMessageMenu" (content/reward_menus.cpp).
void BuildRewardMenus(engine::Scene& scene, engine::GameObject* menuContainer);
void BuildPaytableMenu(engine::Scene& scene, engine::GameObject* menuContainer);

}  // namespace content
