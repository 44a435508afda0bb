/*
 * Routes calls made by display name to the registered SlotDisplay and does the per-frame work they
 * share. Displays enter and leave displayList as they are enabled and disabled, so a name resolves
 * only in between. Nearly all operations go through GetDisplay and do nothing, or return a neutral
 * value, for an unknown name. Blinking names sit in blinkList, with doBlink as a quick test that
 * spares Update the loop. Messages only raise doInit, and the next Update carries out the work.
 */
#include "engine/text/text_mesh.h"
#include "presentation/slot_display_manager.h"

#include <algorithm>

#include "core/post_man.h"
#include "engine/app/log.h"
#include "presentation/slot_display.h"

namespace brassmoor {

// Displays look for this instance in OnEnable, so it has to be set before they are enabled for
// them to register.
void SlotDisplayManager::Awake() { instance = this; }

void SlotDisplayManager::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

void SlotDisplayManager::OnDestroy() {
  // The test leaves the pointer alone if another manager has since taken its place.
  if (instance == this) instance = nullptr;
}

// Only a flag is raised, so several ready messages before the next Update lead to a single pass
// over the displays.
bool SlotDisplayManager::OnMessage(const Msg& msg) {
  if (msg.type == "GameReady" || msg.type == "MenuReady" || msg.type == "BonusGameReady") doInit = true;
  return false;
}

void SlotDisplayManager::Update() {
  if (doInit) {
    ReInit();
    doInit = false;
  }
  if (!doBlink) return;
  // From the end, so removing an entry never skips another.
  for (size_t p = blinkList.size(); p-- > 0;) {
    // Erasing entry 1 of three moves entry 2 into its place, and that one has already had its
    // turn. A name without a living display is dropped without calling Blink.
    SlotDisplay* display = GetDisplay(blinkList[p]);
    if (!display || !display->Blink()) RemoveFromBlinkListAt(p);
  }
  if (blinkList.empty()) doBlink = false;
}

void SlotDisplayManager::ReInit() {
  for (auto it = displayList.begin(); it != displayList.end();) {
    SlotDisplay* display = it->second.get();
    if (!display) {
      // Erasing invalidates the iterator, so the loop continues from the one erase returns and
      // advances by itself only when the entry stays.
      it = displayList.erase(it);
      continue;
    }
    // Init measures the layout, so displays that are inactive in the hierarchy are passed over.
    if (display->gameObject().activeInHierarchy()) display->Init();
    ++it;
  }
}

// ---------------------------------------------------------------- registration

void SlotDisplayManager::RegisterDisplay(SlotDisplay* slotDisplay) {
  if (!slotDisplay) return;
  const std::string& displayName = slotDisplay->gameObject().name;
  auto it = displayList.find(displayName);
  // An entry whose display was destroyed without leaving gives way.
  if (it != displayList.end() && it->second) return;
  displayList[displayName] = slotDisplay;
  if (PostMan::instance) PostMan::instance->SendMessage("RegisterDisplay", displayName);
}

// Also takes the name off the blink list, so a display that comes back does not resume its blink
// until Blink is called again.
void SlotDisplayManager::RemoveDisplay(SlotDisplay* slotDisplay) {
  if (!slotDisplay) return;
  const std::string displayName = slotDisplay->gameObject().name;
  if (displayList.erase(displayName) > 0) RemoveFromBlinkList(displayName);
}

void SlotDisplayManager::RemoveFromBlinkList(const std::string& displayName) {
  // std::remove only moves the kept names forward; the erase then cuts off the leftover tail.
  blinkList.erase(std::remove(blinkList.begin(), blinkList.end(), displayName), blinkList.end());
  if (blinkList.empty()) doBlink = false;
}

// A position past the end erases nothing, but doBlink is still brought into line with the list.
void SlotDisplayManager::RemoveFromBlinkListAt(size_t position) {
  if (position < blinkList.size()) blinkList.erase(blinkList.begin() + static_cast<long>(position));
  if (blinkList.empty()) doBlink = false;
}

// An entry whose display no longer exists counts as not registered, just as GetDisplay returns
// null for it.
bool SlotDisplayManager::IsDisplayRegistered(const std::string& displayName) const {
  auto it = displayList.find(displayName);
  return it != displayList.end() && it->second;
}

SlotDisplay* SlotDisplayManager::GetDisplay(const std::string& displayName) const {
  auto it = displayList.find(displayName);
  return it == displayList.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- operations by name

void SlotDisplayManager::UpdateNumber(const std::string& displayName, int64_t value) {
  if (SlotDisplay* d = GetDisplay(displayName)) {
    d->UpdateNumber(value);
    return;
  }
  engine::Log::Info(name() + " ******************* updateNumber... display NOT in list - " + displayName);
}

void SlotDisplayManager::UpdateNumber(const std::string& displayName, Decimal value) {
  if (SlotDisplay* d = GetDisplay(displayName)) {
    d->UpdateNumber(value);
    return;
  }
  engine::Log::Info(name() + " *******************  updateNumber... display NOT in list - " + displayName);
}

void SlotDisplayManager::UpdateNumber(const std::string& displayName, const std::string& newText) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->UpdateNumber(newText);
}

// The last argument is the duration of the whole count in seconds, however far the number has to
// go.
void SlotDisplayManager::CountNumberToValue(const std::string& displayName, int64_t toValue, float maxCountTime) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->CountNumberToValue(toValue, maxCountTime);
}

void SlotDisplayManager::CountNumberToValue(const std::string& displayName, Decimal toValue, float maxCountTime) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->CountNumberToValue(toValue, maxCountTime);
}

void SlotDisplayManager::FinishNumberCount(const std::string& displayName) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->FinishNumberCount();
}

void SlotDisplayManager::Blink(const std::string& displayName, int maxBlinkCount, float maxBlinkTime) {
  SlotDisplay* d = GetDisplay(displayName);
  if (!d) return;
  d->StartBlink(maxBlinkCount, maxBlinkTime);
  // A name is listed once only: two entries would call Blink twice per frame and run the fade at
  // double speed. A display already listed simply starts over through StartBlink.
  if (std::find(blinkList.begin(), blinkList.end(), displayName) == blinkList.end()) blinkList.push_back(displayName);
  doBlink = true;
}

void SlotDisplayManager::SetBlinkColor(const std::string& displayName, const engine::Color& color) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->SetBlinkColor(color);
}

void SlotDisplayManager::SetText(const std::string& displayName, const std::string& objName,
                                 const std::string& newText) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->SetText(objName, newText);
}

std::string SlotDisplayManager::GetText(const std::string& displayName, const std::string& objName) const {
  SlotDisplay* d = GetDisplay(displayName);
  return d ? d->GetText(objName) : std::string();
}

void SlotDisplayManager::SetOn(const std::string& displayName, bool on) {
  SlotDisplay* d = GetDisplay(displayName);
  // The object's own flag is compared, not its state in the hierarchy, so an inactive parent does
  // not count as off.
  if (d && d->gameObject().activeSelf() != on) d->gameObject().SetActive(on);
}

void SlotDisplayManager::SetOn(const std::string& displayName, const std::string& objName, bool on) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->SetOn(objName, on);
}

bool SlotDisplayManager::IsOn(const std::string& displayName, const std::string& objName) const {
  SlotDisplay* d = GetDisplay(displayName);
  return d && d->IsOn(objName);
}

void SlotDisplayManager::SetDefaultColor(const std::string& displayName, const std::string& objName,
                                         const engine::Color& color) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->SetDefaultColor(objName, color);
}

// White stands for an unknown display as well as for an unknown part, so the result alone does not
// show whether the name was found.
engine::Color SlotDisplayManager::GetDefaultColor(const std::string& displayName, const std::string& objName) const {
  SlotDisplay* d = GetDisplay(displayName);
  return d ? d->GetDefaultColor(objName) : engine::Color::White();
}

void SlotDisplayManager::SetColor(const std::string& displayName, const std::string& objName,
                                  const engine::Color& color) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->SetColor(objName, color);
}

engine::Color SlotDisplayManager::GetColor(const std::string& displayName, const std::string& objName) const {
  SlotDisplay* d = GetDisplay(displayName);
  return d ? d->GetColor(objName) : engine::Color::White();
}

void SlotDisplayManager::ResetColors(const std::string& displayName) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->ResetColors();
}

void SlotDisplayManager::ResetColor(const std::string& displayName, const std::string& objName) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->ResetColor(objName);
}

engine::TextMesh* SlotDisplayManager::GetTextMesh(const std::string& displayName, const std::string& objName) const {
  SlotDisplay* d = GetDisplay(displayName);
  return d ? d->GetTextMesh(objName) : nullptr;
}

engine::RichTextMesh* SlotDisplayManager::GetGlyphMesh(const std::string& displayName, const std::string& objName) const {
  SlotDisplay* d = GetDisplay(displayName);
  return d ? d->GetGlyphMesh(objName) : nullptr;
}

void SlotDisplayManager::SetTextMesh(const std::string& displayName, const std::string& objName,
                                     engine::TextMesh* textMesh) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->SetTextMesh(objName, textMesh);
}

void SlotDisplayManager::SetGlyphMesh(const std::string& displayName, const std::string& objName,
                                      engine::RichTextMesh* glyphMesh) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->SetGlyphMesh(objName, glyphMesh);
}

// Both displays have to be registered at the time of the call; otherwise the target stays
// unchanged.
void SlotDisplayManager::CopyDisplay(const std::string& targetDisplayName, const std::string& sourceDisplayName) {
  SlotDisplay* target = GetDisplay(targetDisplayName);
  SlotDisplay* source = GetDisplay(sourceDisplayName);
  if (target && source) target->CopyDisplay(*source);
}

// Scales the whole display object, not the number part. The room for the number is measured afresh
// at its next width check.
void SlotDisplayManager::SetLocalScale(const std::string& displayName, const glm::vec3& newScale) {
  if (SlotDisplay* d = GetDisplay(displayName)) d->transform().localScale = newScale;
}

// Gives the position of the display itself whichever part is named. An unknown display yields the
// origin, which looks the same as a display placed there.
glm::vec3 SlotDisplayManager::GetPosition(const std::string& displayName, const std::string& /*objName*/) const {
  SlotDisplay* d = GetDisplay(displayName);
  return d ? d->transform().position() : glm::vec3(0.0f);
}

}  // namespace brassmoor
