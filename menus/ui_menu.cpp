/*
 * Runs a two-sided menu and decides for each side whether it scrolls. Setup finds the parts, sets
 * up the tab column and gathers the content scripts; Init then selects a tab and informs those
 * scripts. RegisterContent records what a side shows and hands a scroll update to the canvas
 * manager, and that update measures the side through SetScroll. A tab requested while no column is
 * registered waits in startTabName until RegisterContent("left") takes it.
 */
#include "menus/ui_menu.h"

#include "engine/app/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/scrollbar.h"
#include "engine/scene/scene.h"
#include "menus/change_text_color.h"
#include "presentation/canvas_manager.h"

namespace brassmoor {

void UIMenu::Setup() {
  if (setupDone) return;
  if (engine::GameObject* c = gameObject().scene().Find("Canvas")) canvas = c->GetComponent<engine::Canvas>();
  if (engine::Transform* c = transform().Find("container")) {
    container = &c->gameObject();
    // Looked up before the column, because a ToggleField's Setup asks GetTabContentByName, which
    // searches below rightSide.
    if (engine::Transform* r = c->Find("right")) rightSide = engine::RectTransform::Of(r->gameObject());
    if (engine::Transform* l = c->Find("left")) {
      leftSide = engine::RectTransform::Of(l->gameObject());
      if (auto* column = l->gameObject().GetComponentInChildren<ChangeTextColor>(true)) {
        column->Setup(this);
        RegisterContent("left", engine::RectTransform::Of(column->gameObject()));
      }
    }
  }
  SetupFrame();
  csList.clear();
  CollectContentScripts(transform(), 0);
  setupDone = true;
}

void UIMenu::CollectContentScripts(engine::Transform& t, int depth) {
  for (const auto& c : t.gameObject().components())
    if (auto* script = dynamic_cast<UIMenuContentScript*>(c.get())) csList.push_back({c.get(), script});
  // A limit of 0 searches the screen object alone, 1 adds its direct children.
  if (depth >= maxContentScriptDepth) return;
  for (engine::Transform* child : t.children()) CollectContentScripts(*child, depth + 1);
}

void UIMenu::Init(const std::string& tabName, int newPrio, const std::string& info, int infoInt) {
  Setup();
  const bool tabSet = SetTab(tabName);
  menuInfo_string = info;
  menuInfo_int = infoInt;
  prio = newPrio;
  // Kept for RegisterContent; an empty name also ends here and clears an older request.
  if (!tabSet) startTabName = tabName;
  for (const ContentScript& cs : csList)
    if (cs.owner) cs.script->OnMenuInit(*this);
}

bool UIMenu::SetTab(const std::string& tabName) {
  if (tabName.empty() || !leftContent) return false;
  if (ChangeTextColor* column = Column()) column->SetTab(tabName);
  return true;
}

// leftContent is the column's own rectangle, so the column sits on the same object.
ChangeTextColor* UIMenu::Column() const {
  return leftContent ? leftContent->gameObject().GetComponent<ChangeTextColor>() : nullptr;
}

engine::GameObject* UIMenu::GetTabContentByName(const std::string& tabName) {
  if (engine::RectTransform* r = rightSide.get())
    if (engine::Transform* view = r->transform().Find("Viewport"))
      if (engine::Transform* tab = view->Find(tabName)) return &tab->gameObject();
  engine::Log::Info(" GetTabContentByName ... " + tabName + " ...tabName NOT FOUND");
  return nullptr;
}

void UIMenu::RegisterContent(const std::string& side, engine::RectTransform* content) {
  CanvasManager* cm = CanvasManager::instance.get();
  if (side == "left") {
    if (content == leftContent.get()) return;
    leftContent = content;
    if (cm) cm->RegisterMasterUpdate(this, &UIMenu::ScrollUpdateLeft);
    if (!startTabName.empty()) {
      // Cleared before use, so the request is carried out once.
      const std::string tab = startTabName;
      startTabName.clear();
      SetTab(tab);
    }
  } else if (side == "right") {
    if (content == rightContent.get()) return;
    rightContent = content;
    if (cm) cm->RegisterMasterUpdate(this, &UIMenu::ScrollUpdateRight);
    for (const ContentScript& cs : csList)
      if (cs.owner) cs.script->OnRegisterRightContent(content);
  }
}

void UIMenu::RemoveContent(const std::string& side, engine::RectTransform* content) {
  CanvasManager* cm = CanvasManager::instance.get();
  // Only the content now registered is removed: if tab B has registered before tab A is hidden,
  // A's late call leaves B in place.
  if (side == "left" && content && content == leftContent.get()) {
    if (cm) cm->RemoveMasterUpdate(this, &UIMenu::ScrollUpdateLeft);
    leftContent.reset();
  } else if (side == "right" && content && content == rightContent.get()) {
    if (cm) cm->RemoveMasterUpdate(this, &UIMenu::ScrollUpdateRight);
    rightContent.reset();
  }
}

void UIMenu::OnEnable() {
  if (!setupDone || !leftSide) return;
  // After OnDisable emptied leftContent this registers the column anew; if it is still registered
  // the call returns at once.
  if (ChangeTextColor* column = leftSide->gameObject().GetComponentInChildren<ChangeTextColor>(true))
    RegisterContent("left", engine::RectTransform::Of(column->gameObject()));
}

void UIMenu::OnDisable() {
  if (leftContent) RemoveContent("left", leftContent.get());
}

void UIMenu::OnDestroy() {
  // The manager was given callbacks into this object, so both are withdrawn, whatever is
  // registered.
  if (CanvasManager* cm = CanvasManager::instance.get()) {
    cm->RemoveMasterUpdate(this, &UIMenu::ScrollUpdateLeft);
    cm->RemoveMasterUpdate(this, &UIMenu::ScrollUpdateRight);
  }
}

void UIMenu::ScrollUpdateLeft() {
  SetScroll(leftContent.get(), leftSide.get());
  isInitLeft = false;
}

void UIMenu::ScrollUpdateRight() {
  SetScroll(rightContent.get(), rightSide.get());
  isInitRight = false;
}

void UIMenu::SetScroll(engine::RectTransform* content, engine::RectTransform* scrollObj) {
  if (!content || !scrollObj) return;
  // Layout is brought up to date before the heights are read.
  engine::Canvas::ForceUpdateCanvases();
  contentSize = content->rect().height;
  containerSize = scrollObj->rect().height;
  maxConentSize = containerSize * kScrollMargin;
  // For a view 800 high the limit is 820: content of 815 stays fixed, 830 scrolls.
  const bool scrollable = contentSize > maxConentSize;
  if (auto* view = scrollObj->gameObject().GetComponent<engine::ScrollRect>()) {
    view->content = scrollable ? content : nullptr;
    if (!scrollable) content->anchoredPosition.y = 0.0f;  // back at its top
    for (engine::Scrollbar* bar : {view->verticalScrollbar.get(), view->horizontalScrollbar.get()})
      if (bar) bar->gameObject().SetActive(scrollable);
    view->StopMovement();
    view->SetEnabled(scrollable);
  }
  // The side is told by the object's name; ToggleField reads the left flag to tell a tap from a
  // scroll.
  const std::string& name = scrollObj->gameObject().name;
  if (name.find("left") != std::string::npos)
    isScrollableLeft = scrollable;
  else if (name.find("right") != std::string::npos)
    isScrollableRight = scrollable;
}

}  // namespace brassmoor
