#include "presentation/save_status_notice.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/storage/settings_store.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

void SaveStatusNotice::Start() {
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
}

void SaveStatusNotice::Update() {
  // One flag read a frame; the store updates it at each save.
  const bool saving = engine::SettingsStore::Current().saving();
  if (saving != shownSaving_) {
    shownSaving_ = saving;
    Show(saving);
  }
  if (hideAt_ >= 0.0f && engine::Time::time >= hideAt_) {
    hideAt_ = -1.0f;
    if (engine::GameObject* p = panel.get()) p->SetActive(false);
  }
}

void SaveStatusNotice::Show(bool saving) {
  engine::GameObject* p = panel.get();
  if (!p) return;
  if (engine::TextMesh* t = txt.get()) t->text = saving ? kSavingAgain : kNotSaving;
  if (engine::TextMesh* t = infoTxt.get()) {
    t->text = kNotSavingInfo;
    t->gameObject().SetActive(!saving);
  }
  // Narrow windows (portrait) get a smaller notice that still fits the view
  // of the cover's camera (ten units high).
  const float viewWidth = engine::Screen::height() > 0
                              ? 10.0f * static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                              : panelWidth;
  p->transform().localScale = glm::vec3(std::min(1.0f, 0.92f * viewWidth / panelWidth));
  p->SetActive(true);
  hideAt_ = engine::Time::time + showTime;
}

}  // namespace brassmoor
