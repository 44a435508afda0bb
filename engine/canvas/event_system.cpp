/*
 * Turns the frame's pointer, wheel and key input into calls on canvas widgets. ProcessInput drives
 * it: pointer transitions first, then movement, hover, wheel and keys, each finding its widget by
 * a raycast or from the focus, then the nearest handler up the tree. A press fills event_ and
 * clickTarget_, which Move and Release go on using until the release clears them. Input that a
 * canvas uses is taken from Input, while a press that hits no canvas is left there. Focus changes
 * all go through Select, whether a press, Tab or a popup's navigation root causes them.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/selectable.h"

namespace engine {

void EventSystem::Awake() {
  // The first system to wake holds both slots. A later one fills only a slot that is empty, and
  // OnDestroy empties only slots that point at itself.
  if (!instance) instance = this;
  if (!active) active = this;
}

void EventSystem::OnDestroy() {
  if (instance.get() == this) instance.reset();
  if (active.get() == this) active.reset();
}

GameObject* EventSystem::RaycastAll(glm::vec2 screen) {
  // Active() lists the topmost canvas first, so the first hit hides whatever lies on the canvases
  // below.
  for (Canvas* c : Canvas::Active())
    if (GameObject* hit = c->Raycast(screen)) return hit;
  return nullptr;
}

void EventSystem::ProcessInput() {
  const auto& transitions = Input::pointerTransitions();
  for (size_t i = 0; i < transitions.size(); ++i) {
    const Input::PointerTransition t = transitions[i];
    if (t.down) {
      if (pressActive_) Release(t.position);  // a release we never saw
      GameObject* hit = RaycastAll(t.position);
      if (hit) {
        Input::TakePointerTransition(i);
        Press(t.position, hit);
      } else if (selected_) {
        // A press on the stage takes the focus off the canvas.
        Select(nullptr, true, false);
      }
    } else if (pressActive_) {
      // Only the release of a press that a canvas took is taken. With no such press the release
      // stays in Input, just as its press did.
      Input::TakePointerTransition(i);
      // Moving before releasing lets the last stretch count: a press, a long move and a release
      // within one frame end as a drag, not a click.
      Move(t.position);
      Release(t.position);
    }
  }
  if (pressActive_) Move(Input::mousePosition());
  Hover();
  Wheel();
  Keys();
}

void EventSystem::Press(glm::vec2 position, GameObject* hit) {
  event_ = {};
  event_.position = event_.pressPosition = position;
  event_.eligibleForClick = true;
  event_.pointerEnter = hit;
  pressActive_ = true;

  GameObject* selectableObject = nullptr;
  Selectable* selectable = FindHandler<Selectable>(hit, &selectableObject);
  // The focus moves before any press handler runs. A hit with no Selectable at or above it clears
  // the focus.
  Select(selectable ? selectableObject : nullptr, true, false);

  GameObject* pressObject = nullptr;
  GameObject* clickObject = nullptr;
  GameObject* dragObject = nullptr;
  FindHandler<IPointerPressHandler>(hit, &pressObject);
  FindHandler<IPointerClickHandler>(hit, &clickObject);
  FindHandler<IDragHandler>(hit, &dragObject);
  // With no press handler, the click object stands in as the pressed one. clickTarget_ is kept
  // apart because the two can differ, as when a child handles the press and its parent the click.
  event_.pointerPress = pressObject ? pressObject : clickObject;
  event_.pointerDrag = dragObject;
  clickTarget_ = clickObject;
  Execute<IPointerPressHandler>(pressObject, [this](IPointerPressHandler& h) { h.OnPointerPress(event_); });
}

void EventSystem::Move(glm::vec2 position) {
  event_.delta = position - event_.position;
  event_.position = position;
  // The distance is measured from the press, not from the last step. With a threshold of 10, a
  // press at (100, 100) starts dragging at (106, 108), since the length of (6, 8) is 10. A
  // negative threshold counts as 0.
  if (!event_.dragging && event_.pointerDrag &&
      glm::length(position - event_.pressPosition) >= static_cast<float>(std::max(pixelDragThreshold, 0))) {
    event_.dragging = true;
    event_.eligibleForClick = false;
    // The pressed widget lets go when its parent takes the drag.
    if (event_.pointerPress && event_.pointerPress != event_.pointerDrag) {
      Execute<IPointerReleaseHandler>(event_.pointerPress.get(), [this](IPointerReleaseHandler& h) { h.OnPointerRelease(event_); });
      // Cleared so that Release does not send OnPointerRelease a second time. A widget that is its
      // own drag target stays pressed until the real release.
      event_.pointerPress.reset();
    }
    Execute<IDragHandler>(event_.pointerDrag.get(), [this](IDragHandler& h) { h.OnBeginDrag(event_); });
  }
  // The step that starts a drag sends OnBeginDrag and then OnDrag. Its delta holds the last step
  // alone; the whole way is position minus pressPosition.
  if (event_.dragging && event_.delta != glm::vec2(0.0f))
    Execute<IDragHandler>(event_.pointerDrag.get(), [this](IDragHandler& h) { h.OnDrag(event_); });
}

void EventSystem::Release(glm::vec2 position) {
  pressActive_ = false;
  event_.position = position;
  Execute<IPointerReleaseHandler>(event_.pointerPress.get(), [this](IPointerReleaseHandler& h) { h.OnPointerRelease(event_); });
  if (event_.eligibleForClick && clickTarget_) {
    GameObject* now = nullptr;
    // The raycast is repeated because the pointer may have left the widget. Handler owners are
    // compared, not hit objects, so pressing a button's label and releasing on its frame still
    // clicks.
    FindHandler<IPointerClickHandler>(RaycastAll(position), &now);
    if (now && now == clickTarget_.get())
      Execute<IPointerClickHandler>(now, [this](IPointerClickHandler& h) { h.OnPointerClick(event_); });
  }
  if (event_.dragging && event_.pointerDrag)
    Execute<IDragHandler>(event_.pointerDrag.get(), [this](IDragHandler& h) { h.OnEndDrag(event_); });
  event_.dragging = false;
  event_.pointerPress.reset();
  event_.pointerDrag.reset();
  clickTarget_.reset();
}

// The widget under the pointer lights up; looked for only when the pointer moved.
void EventSystem::Hover() {
  const glm::vec2 at = Input::mousePosition();
  if (at == lastPointer_) return;
  lastPointer_ = at;
  GameObject* owner = nullptr;
  FindHandler<Selectable>(RaycastAll(at), &owner);
  if (owner == hovered_.get()) return;
  if (GameObject* old = hovered_.get())
    if (auto* s = old->GetComponent<Selectable>()) s->SetHovered(false);
  hovered_ = owner;
  if (owner)
    if (auto* s = owner->GetComponent<Selectable>()) s->SetHovered(true);
}

void EventSystem::Wheel() {
  const glm::vec2 delta = Input::mouseScrollDelta();
  if (delta == glm::vec2(0.0f)) return;
  const glm::vec2 at = Input::mousePosition();
  GameObject* hit = RaycastAll(at);
  if (!hit) return;
  // Taken even when nothing under the pointer scrolls, so a wheel turn over a canvas goes no
  // further.
  Input::TakeScroll();
  // A separate event, so scrolling during a press leaves event_ untouched.
  PointerEventData e;
  e.position = at;
  e.scrollDelta = delta;
  e.pointerEnter = hit;
  ExecuteHierarchy<IScrollHandler>(hit, [&e](IScrollHandler& h) { h.OnScroll(e); });
}

void EventSystem::Keys() {
  // Releases of keys whose press a widget used are the widget's too.
  for (size_t i = 0; i < heldForWidget_.size();) {
    const KeyCode k = heldForWidget_[i];
    const Input::KeyStateNow s = Input::RawKey(k);
    if (s.up || !s.held) {
      Input::TakeKey(k);
      // The next entry slides into this index, so i does not advance here.
      heldForWidget_.erase(heldForWidget_.begin() + static_cast<long>(i));
    } else {
      Input::TakeKey(k);
      ++i;
    }
  }
  // Runs before the submit keys, so Space cannot trigger a focused button that lies outside the
  // popup.
  if (selected_ && !InsideNavigationRoot(selected_.get())) Select(nullptr, false, false);
  // Handled ahead of the keysCaptured check, so Tab also leaves a text field that is being edited.
  if (tabNavigation && Input::RawKey(KeyCode::Tab).down) {
    Input::TakeKey(KeyCode::Tab);
    const bool shift = Input::RawKey(KeyCode::LeftShift).held || Input::RawKey(KeyCode::RightShift).held;
    MoveFocus(shift);
  }
  // A focused text field reads its own keys (Return ends its edit).
  if (Input::keysCaptured()) return;
  GameObject* focused = selected_.get();
  if (!focused || !focused->activeInHierarchy()) return;
  // Outside a popup a focus that a click left behind (on a bar's button)
  // keeps no key: Space and Return stay the game's (deal, draw). A focus the
  // player moved there with Tab, and any focus inside a popup, takes them.
  if (!navigationRoot && !focusVisible_) return;
  for (KeyCode k : {KeyCode::Space, KeyCode::Return, KeyCode::KeypadEnter}) {
    if (!Input::RawKey(k).down) continue;
    GameObject* owner = nullptr;
    auto* selectable = FindHandler<Selectable>(focused);
    // A widget left out of the keyboard's order (a click-only switch) does not
    // take Return or Space either: they go on to the popup's own keys.
    if (!FindHandler<ISubmitHandler>(focused, &owner) || (selectable && (!selectable->IsInteractable() || !selectable->navigable)))
      continue;
    Input::TakeKey(k);
    // Noted before OnSubmit runs, so the release is swallowed even if the handler closes the
    // popup. Each key is listed once at most.
    if (std::find(heldForWidget_.begin(), heldForWidget_.end(), k) == heldForWidget_.end()) heldForWidget_.push_back(k);
    Execute<ISubmitHandler>(owner, [](ISubmitHandler& h) { h.OnSubmit(); });
    break;
  }
}

bool EventSystem::InsideNavigationRoot(const GameObject* object) const {
  if (!navigationRoot) return true;
  for (const Transform* t = &object->transform(); t; t = t->parent())
    if (&t->gameObject() == navigationRoot.get()) return true;
  return false;
}

void EventSystem::CollectSelectables(std::vector<Selectable*>& out, const GameObject* root) {
  out.clear();
  if (root) {
    if (!root->activeInHierarchy()) return;
    for (Selectable* s : root->GetComponentsInChildren<Selectable>())
      if (s->IsInteractable() && s->navigable) out.push_back(s);
    return;
  }
  const std::vector<Canvas*>& canvases = Canvas::Active();
  // Bottom canvas first, so the order follows what is drawn.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    for (Selectable* s : (*it)->gameObject().GetComponentsInChildren<Selectable>())
      if (s->IsInteractable() && s->navigable) out.push_back(s);
  }
}

void EventSystem::MoveFocus(bool backwards) {
  CollectSelectables(scratch_, navigationRoot.get());
  // Also keeps the modulo below from dividing by zero.
  if (scratch_.empty()) return;
  const auto it = std::find_if(scratch_.begin(), scratch_.end(),
                               [this](Selectable* s) { return &s->gameObject() == selected_.get(); });
  const long n = static_cast<long>(scratch_.size());
  long index = it == scratch_.end() ? (backwards ? n - 1 : 0) : (it - scratch_.begin()) + (backwards ? -1 : 1);
  // Wraps at both ends; n is added because % keeps the sign. With 4 widgets, going back from 0
  // gives -1, then 3, and going forward from 3 gives 4, then 0.
  index = ((index % n) + n) % n;
  GameObject& next = scratch_[static_cast<size_t>(index)]->gameObject();
  Select(&next, true, true);
  // A focus that moved into a scroll view brings itself into view.
  if (const RectTransform* rt = RectTransform::Of(next); rt && next.transform().parent())
    if (auto* view = FindHandler<ScrollRect>(&next.transform().parent()->gameObject())) view->Reveal(*rt);
}

void EventSystem::Select(GameObject* object, bool byUser, bool visible) {
  if (selecting_) return;  // a handler moving the focus again while it moves
  // Selecting the focused object again sends no events and only updates whether the focus shows.
  if (object == selected_.get()) {
    focusVisible_ = visible;
    return;
  }
  selecting_ = true;
  byUser_ = byUser;
  if (GameObject* old = selected_.get()) {
    // Cleared first, so OnDeselect handlers already find no focus. Unlike Execute, these loops
    // also reach disabled components, so a widget disabled while focused still hears that it lost
    // the focus.
    selected_.reset();
    for (const auto& c : old->components())
      if (auto* h = dynamic_cast<ISelectHandler*>(c.get())) h->OnDeselect();
  }
  selected_ = object;
  focusVisible_ = visible && object;
  if (object)
    for (const auto& c : object->components())
      if (auto* h = dynamic_cast<ISelectHandler*>(c.get())) h->OnSelect();
  // byUser_ has meaning only while the handlers above run.
  byUser_ = false;
  selecting_ = false;
}

}  // namespace engine
