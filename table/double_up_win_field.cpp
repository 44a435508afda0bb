/*
 * Lays out one field of the ladder, works out its amount and animates its colours and size. Setup
 * has to run from the bottom field up, since each call returns the height the next one needs, and
 * it stores the scales that Init later starts from. UpdateWinField then chooses the state and its
 * starting colours, and Update plays the fade or pulse from there frame by frame. Colours are read
 * from the manager at each use, so without one the state does not change.
 */
#include "table/double_up_win_field.h"

#include <cmath>

#include "core/data.h"
#include "core/easing.h"
#include "core/helpers.h"
#include "core/renderer_color.h"
#include "core/saturating.h"
#include "engine/app/time.h"
#include "engine/render/renderer.h"
#include "engine/text/text_mesh.h"
#include "table/double_up_box.h"
#include "table/double_up_manager.h"

namespace brassmoor {
namespace {

engine::Transform* DirectChild(engine::Transform& t, const char* name) {
  return Helpers::GetTransformByName(&t, name, true, false);
}

}  // namespace

// A manager set on the field comes before the shared instance; the result is null when neither
// exists.
DoubleUpManager* DoubleUpWinField::Colors() const {
  if (DoubleUpManager* m = manager.get()) return m;
  return DoubleUpManager::instance.get();
}

float DoubleUpWinField::Setup(int fieldId, float lastYTopBorderPos) {
  id = fieldId;
  engine::Transform& t = transform();
  engine::Transform* numberT = DirectChild(t, "number");
  engine::Transform* bgT = DirectChild(t, "fieldBg");
  engine::Transform* refT = DirectChild(t, "fieldSizeRef");
  engine::Transform* borderT = Helpers::GetTransformByName(&t, "border", true, true);
  number = numberT ? numberT->gameObject().GetComponent<engine::TextMesh>() : nullptr;
  background = bgT ? bgT->gameObject().GetComponent<engine::Renderer>() : nullptr;
  border = borderT ? borderT->gameObject().GetComponent<engine::Renderer>() : nullptr;
  if (number) numberStartScaleX_ = number->transform().localScale.x;

  engine::Renderer* box = background.get();
  engine::Renderer* ref = refT ? refT->gameObject().GetComponent<engine::Renderer>() : nullptr;
  if (box && ref) {
    const glm::vec3 r = ref->bounds().size();
    const glm::vec2 m = double_up_box::GetMinSize(box);
    // The box is drawn just as high as its borders need and then scaled by 1 / k back to the
    // reference height. With a reference of 2 × 0.5 and a minimum height of 1, k is 2: field 0 is
    // drawn 4 × 1 and shown at scale 0.5. A flat reference leaves k at 1.
    const float k = r.y > 0.0f ? m.y / r.y : 1.0f;
    double_up_box::SetSize(box, {(1.0f + 0.075f * static_cast<float>(id)) * r.x * k, r.y * k});
    box->transform().localPosition = refT->localPosition;
    box->transform().localScale = glm::vec3(k > 0.0f ? 1.0f / k : 1.0f);
    box->gameObject().SetActive(true);
    refT->gameObject().SetActive(false);
  }
  t.localScale = glm::vec3(1.0f + 0.1f * static_cast<float>(id));

  // Measured after the field's scale is set, because the height used for stacking has to include
  // it.
  const float h = box ? box->bounds().size().y : 0.0f;
  glm::vec3 p = t.position();
  if (id > 0) {
    p.y = lastYTopBorderPos + h * 0.5f;
    if (id == 5) p.z -= 0.5f;
    t.SetPosition(p);
  }
  startScale = t.localScale;
  // The top edge plus a gap of 0.05. A bottom field at height 0 that is 1 high returns 0.55; a
  // next field 1.1 high then has its centre at 1.1. Field 0 ignores the height passed in and stays
  // where it is.
  return p.y + h * 0.5f + 0.05f;
}

void DoubleUpWinField::Init(int64_t win) {
  // A win of 50 shows 50 on field 0 and 50 × 32 = 1600 on field 5.
  value_ = SaturatingMul(win, int64_t{1} << id);
  if (engine::TextMesh* text = number.get()) {
    const Data* data = Data::instance.get();
    text->text = data ? data->FormatNumber(value_) : std::to_string(value_);
    // The bottom field is the narrowest: seven digits and more are squeezed.
    glm::vec3 s = text->transform().localScale;
    // The width starts afresh on every call, so the squeeze of an earlier, longer amount does not
    // add up with this one.
    s.x = (id == 0 && value_ >= 1000000) ? 0.85f : numberStartScaleX_;
    text->transform().localScale = s;
    // Amounts no field was made for (far beyond the usual stakes) are squeezed
    // further, so they stay inside their box.
    if (const engine::Renderer* box = background.get()) {
      const float room = box->bounds().size().x * 0.92f;
      const float width = text->bounds().size().x;
      if (room > 0.0f && width > room) {
        // The width was measured with the scale above already applied, so the factor multiplies
        // it: room 2.76 and width 3.45 give 0.8.
        s.x *= room / width;
        text->transform().localScale = s;
      }
    }
  }
  // Undoes what the last gamble left behind: the fade length of a loss, and a size stopped in the
  // middle of a pulse.
  maxFadeTime = 1.0f;
  transform().localScale = startScale;
  isFinished = false;
}

void DoubleUpWinField::SetColors(const engine::Color& bg, const engine::Color& frame, const engine::Color& text) {
  SetRendererColor(background.get(), bg);
  SetRendererColor(border.get(), frame);
  SetRendererColor(number.get(), text);
}

// With a counter of 2, field 2 is the next step, field 1 the win at stake, field 0 an old win, and
// fields 3 to 5 are unselected. With a counter of 6 no field is next and field 5 holds the win.
void DoubleUpWinField::UpdateWinField(int doubleCounter, bool lose, bool finished) {
  const DoubleUpManager* c = Colors();
  if (!c) return;
  const int counter = doubleCounter;
  isFinished = finished && id == 5;
  // The finished top field pulses in size instead of blinking, so its colours stay as set below.
  isBlinking = !isFinished;
  if (lose) {
    // Saved before SetColors overwrites them, because the fade to dark in Update starts from these
    // colours.
    wfcBg_lastColor = GetRendererColor(background.get());
    wfcBorder_lastColor = GetRendererColor(border.get());
    wfcNumber_lastColor = GetRendererColor(number.get());
    SetColors(c->wfcBg_unselected, c->wfcBorder_unselected, c->wfcNumber_unselected);
    fadeTime = 0.0f;
    gameState = LOSE;
    // Field 5 is dark after 0.15 seconds, field 0 after 1.4.
    maxFadeTime = 0.15f + static_cast<float>(5 - id) * 0.25f;
    return;
  }
  if (id == counter) {
    SetColors(c->wfcBg_nextDoubleUp, c->wfcBorder_nextDoubleUp, c->wfcNumber_nextDoubleUp);
    fadeTime = 0.0f;
    gameState = NEXT_DOUBLEUP;
    fadeIn = true;
  } else if (id == counter - 1) {
    SetColors(c->wfcBg_win, c->wfcBorder_win, c->wfcNumber_win);
    // With the one-second fade from Init, the first Update finds this fade complete and turns it
    // round, so it starts rising almost together with the next-step field.
    fadeTime = 1.0f;
    gameState = WIN;
    fadeIn = false;
  } else if (id < counter - 1) {
    SetColors(c->wfcBg_oldWin, c->wfcBorder_oldWin, c->wfcNumber_oldWin);
    gameState = OLD_WIN;
  } else {
    SetColors(c->wfcBg_unselected, c->wfcBorder_unselected, c->wfcNumber_unselected);
    gameState = UNSLECTED;
    isBlinking = false;
  }
}

int DoubleUpWinField::BlinkStep() {
  return static_cast<int>(std::floor(engine::Time::time * kBlinkStepsPerSecond));
}

void DoubleUpWinField::Update() {
  const float dt = engine::Time::deltaTime;
  // The blink and the pulse go on for as long as the player waits: they show a
  // new step a few times a second, all fields in the same frame, so the
  // screen is not drawn again at the frame rate for them.
  const int step = BlinkStep();
  const bool showStep = step != shownStep_;
  shownStep_ = step;
  if (isBlinking) {
    // Time is counted on every frame, also on those that show no new step, so the fade keeps its
    // speed.
    fadeTime += dt;
    float t = maxFadeTime > 0.0f ? fadeTime / maxFadeTime : 1.0f;
    if (gameState == NEXT_DOUBLEUP || gameState == WIN) {
      float b;
      if (fadeTime >= maxFadeTime) {
        fadeTime = 0.0f;
        // At the end of a fade the blend lands exactly on 1 or 0 before the direction turns.
        b = fadeIn ? 1.0f : 0.0f;
        fadeIn = !fadeIn;
      } else {
        b = Easing::InOutQuadratic(fadeIn ? t : 1.0f - t);
      }
      const DoubleUpManager* c = showStep ? Colors() : nullptr;
      if (c) {
        if (gameState == NEXT_DOUBLEUP)
          SetColors(engine::Color::Lerp(c->wfcBg_nextDoubleUp, c->wfcBg_win, b),
                    engine::Color::Lerp(c->wfcBorder_nextDoubleUp, c->wfcBorder_win, b),
                    engine::Color::Lerp(c->wfcNumber_nextDoubleUp, c->wfcNumber_win, b));
        else
          SetColors(engine::Color::Lerp(c->wfcBg_win, c->wfcBg_oldWin, b),
                    engine::Color::Lerp(c->wfcBorder_win, c->wfcBorder_oldWin, b),
                    engine::Color::Lerp(c->wfcNumber_win, c->wfcNumber_oldWin, b));
      }
    } else if (gameState == LOSE) {
      // The loss fade runs once and is drawn on every frame; t is held at 1 so that the last write
      // is exactly the dark colour.
      if (fadeTime >= maxFadeTime) {
        isBlinking = false;
        t = 1.0f;
      }
      SetColors(engine::Color::Lerp(wfcBg_lastColor, {0.0f, 0.0f, 0.0f, 1.0f}, t),
                engine::Color::Lerp(wfcBorder_lastColor, {0.5f, 0.5f, 0.5f, 1.0f}, t),
                engine::Color::Lerp(wfcNumber_lastColor, {0.25f, 0.25f, 0.25f, 1.0f}, t));
    }
  }
  if (isFinished) {
    scaleTime += dt;
    float a;
    if (scaleTime >= maxScaleTime) {
      scaleTime = 0.0f;
      a = scaleIn ? 1.0f : 0.0f;
      scaleIn = !scaleIn;
    } else {
      const float t = maxScaleTime > 0.0f ? scaleTime / maxScaleTime : 1.0f;
      a = Easing::InOutQuadratic(scaleIn ? t : 1.0f - t);
    }
    // Always computed from startScale, so the pulse cannot drift: a field of scale 1.5 swings
    // between 1.5 and 1.875, half a second each way by default.
    if (showStep) transform().localScale = startScale + (1.25f * startScale - startScale) * a;
  }
}

}  // namespace brassmoor
