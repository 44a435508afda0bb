#pragma once
// The canvas's event system: it sees the frame's input before the stage.
//
// Pointer: a press on a canvas raycast target is taken (the stage never sees
// it) and goes to the nearest handler above the hit object; the release goes to
// the object that took the press; a click is a press and a release on the same
// clickable object. Moving farther than `pixelDragThreshold` from the press
// starts a drag on the nearest object above the hit that takes drags (a scroll
// view holding the pressed button), which cancels the click. The wheel scrolls
// the nearest scroll handler under the pointer.
//
// Keyboard: Tab and Shift+Tab move a visible focus among the interactable
// widgets of the active canvases; Space and Return press the focused one (one
// left out of the Tab order lets them pass; outside a popup, so does a focus
// that came from a click, not from Tab). A
// focused text field holds the keyboard (no other key binding fires) until it
// lets go. A press on a widget focuses it; a press elsewhere drops the focus.
#include <vector>

#include "engine/canvas/event_handlers.h"
#include "engine/input/input.h"
#include "engine/input/pointer_layer.h"

namespace engine {

class Selectable;

class EventSystem : public PointerLayer {
 public:
  static inline Ref<EventSystem> instance;  // empty once destroyed

  int pixelDragThreshold = 10;
  // Tab and Shift+Tab move the focus; a popup that uses Tab for itself turns
  // this off, and the key then reaches the popup untouched.
  bool tabNavigation = true;
  // While set (an open popup), the focus moves only among the widgets below
  // it, and a focus outside it is dropped, so Return and Space never press a
  // widget under the popup.
  Ref<GameObject> navigationRoot;

  void Awake() override;
  void OnDestroy() override;
  void ProcessInput() override;

  // The focused object (the selected widget), or none.
  GameObject* focusedObject() const { return selected_.get(); }
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Whether the focus is shown: it came from the keyboard.
  bool focusVisible() const { return focusVisible_ && selected_; }
  // Focus by code; the widget losing it sees changeByUser() false.
  void SetSelectedGameObject(GameObject* object) { Select(object, false, false); }
  // The same for a change the player made (a key that ends an edit).
  void SetSelectedByUser(GameObject* object) { Select(object, true, false); }
  // True while the focus moves because of the player's pointer or keys.
  bool changeByUser() const { return byUser_; }

  // The topmost canvas object under a screen point, or none.
  static GameObject* RaycastAll(glm::vec2 screen);
  bool pressActive() const { return pressActive_; }
  const PointerEventData& pointer() const { return event_; }

  // Tab order: the interactable widgets of the active canvases, in drawing
  // order; below `root` only, when one is given.
  static void CollectSelectables(std::vector<Selectable*>& out, const GameObject* root = nullptr);

 private:
  void Press(glm::vec2 position, GameObject* hit);
  void Move(glm::vec2 position);
  void Release(glm::vec2 position);
  void Wheel();
  void Hover();
  void Keys();
  void Select(GameObject* object, bool byUser, bool visible);
  void MoveFocus(bool backwards);
  bool InsideNavigationRoot(const GameObject* object) const;

  PointerEventData event_;
  bool pressActive_ = false;
  Ref<GameObject> clickTarget_;
  Ref<GameObject> selected_;
  Ref<GameObject> hovered_;
  glm::vec2 lastPointer_{-1.0f};
  bool focusVisible_ = false;
  bool byUser_ = false;
  bool selecting_ = false;
  // Keys whose press went to a widget: their release is taken too.
  std::vector<KeyCode> heldForWidget_;
  std::vector<Selectable*> scratch_;
};

}  // namespace engine
