#pragma once
// The full menu screen: a tab column on the left, the selected tab's content
// on the right, each side a scroll view that scrolls only when its content is
// taller than the view; slides like UIMenuSimple.
//
// Expected layout below the screen object:
//   container / left  (scroll view; somewhere below it the ChangeTextColor column of ToggleFields)
//   container / right (scroll view) / Viewport / <tab name> / Content
// Either side may be missing. The content scripts below the screen (down to
// `maxContentScriptDepth` levels) hear OnMenuInit at each request.
#include <string>
#include <vector>

#include "menus/ui_menu_simple.h"

namespace engine {
class Canvas;
class ScrollRect;
}  // namespace engine

namespace brassmoor {

class ChangeTextColor;

class UIMenu : public UIMenuSimple {
 public:
  // A side scrolls when its content is taller than this share of its view.
  static constexpr float kScrollMargin = 1.025f;

  engine::Ref<engine::RectTransform> leftSide;
  engine::Ref<engine::RectTransform> leftContent;
  engine::Ref<engine::RectTransform> rightSide;
  engine::Ref<engine::RectTransform> rightContent;
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Canvas> canvas;
  bool isInitLeft = false, isInitRight = false;
  bool isScrollableLeft = false, isScrollableRight = false;
  std::string startTabName;
  int maxContentScriptDepth = 0;
  // A script with the component that carries it: one destroyed on its own is skipped.
  struct ContentScript {
    engine::Ref<engine::Component> owner;
    UIMenuContentScript* script;
  };
  std::vector<ContentScript> csList;
  float contentSize = 0.0f, containerSize = 0.0f, maxConentSize = 0.0f;

  void Setup() override;
  void Init(const std::string& tabName, int prio, const std::string& menuInfo_string, int menuInfo_int) override;
  engine::GameObject* GetTabContentByName(const std::string& tabName) override;
  void RegisterContent(const std::string& side, engine::RectTransform* content) override;
  void RemoveContent(const std::string& side, engine::RectTransform* content) override;
  bool IsScrollableLeft() const override { return isScrollableLeft; }

  bool SetTab(const std::string& tabName);
  void ScrollUpdateLeft();
  void ScrollUpdateRight();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetScroll(engine::RectTransform* content, engine::RectTransform* scrollObj);
  ChangeTextColor* Column() const;
  void CollectContentScripts(engine::Transform& t, int depth);
};

}  // namespace brassmoor
