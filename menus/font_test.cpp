/*
 * Measures a text mesh each frame and derives font and character size from the gui camera's scale.
 * Start must run first, because InitSize works from the start size and local scale it records.
 * InitSize passes its pixel values to UpdateFontSize, while UpdateFontSize2 derives them afresh
 * from the current size; both end in Finish, which records the resulting pixel size.
 */
#include "menus/font_test.h"

#include "core/data.h"
#include "core/extension_methods.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

namespace {
const engine::Camera* GuiCamera() { return Data::instance ? Data::instance->guiCamera.get() : nullptr; }
float PixelsPerUnit(const engine::Camera& cam) {
  // The orthographic size is half the visible height: 1080 pixels at size 5 give 1080 / 10 = 108
  // pixels per unit. Zero tells the callers to give up before they divide by it.
  return cam.orthographicSize > 0.0f ? static_cast<float>(engine::Screen::height()) / (2.0f * cam.orthographicSize)
                                     : 0.0f;
}
}  // namespace

void FontTest::Start() {
  screenSize = {engine::Screen::width(), engine::Screen::height()};
  textMesh = gameObject().GetComponent<engine::TextMesh>();
  Measure();
  startSize = lastSize = currentSize;
  localScale = transform().localScale;
}

void FontTest::Measure() {
  // Without a mesh the previous size stays.
  if (const engine::TextMesh* t = textMesh.get()) currentSize = t->bounds().size();
}

void FontTest::Update() {
  if (!GuiCamera()) return;
  lastSize = currentSize;
  Measure();
  // Either change of the switch, on or off, triggers one update.
  if (set != lastSet) {
    ExtensionMethods::UpdatePixelSize(textMesh.get(), GuiCamera());
    lastSet = set;
  }
}

void FontTest::InitSize() {
  const engine::Camera* cam = GuiCamera();
  if (!cam) return;
  pixelsPerUnit = PixelsPerUnit(*cam);
  if (pixelsPerUnit <= 0.0f) return;
  // The casts drop the fraction: 108 pixels per unit times a height of 0.51 is 55.08, stored as
  // 55.
  startPixelHeight = static_cast<int>(pixelsPerUnit * startSize.y);
  startPixelWidth = static_cast<int>(pixelsPerUnit * startSize.x);
  unitFactor = 100.0f / pixelsPerUnit * 0.1f;
  UpdateFontSize();
}

void FontTest::UpdateFontSize() {
  fontPixelHeight = static_cast<int>(localScale.y * static_cast<float>(startPixelHeight));
  fontPixelWidth = static_cast<int>(localScale.x * static_cast<float>(startPixelWidth));
  if (engine::TextMesh* t = textMesh.get()) {
    t->fontSize = fontPixelHeight;
    // The character size falls as the font size grows with the scale: at 108 pixels per unit the
    // factor is about 0.0926, so a scale of 2 gives about 0.0463. A scale of zero would divide by
    // zero and gets 0.01 instead.
    t->characterSize = localScale.y == 0.0f ? 0.01f : unitFactor / localScale.y;
  }
  if (const engine::Camera* cam = GuiCamera()) Finish(*cam);
}

void FontTest::UpdateFontSize2(const engine::Camera& cam) {
  pixelsPerUnit = PixelsPerUnit(cam);
  if (pixelsPerUnit <= 0.0f) return;
  startPixelHeight = static_cast<int>(pixelsPerUnit * currentSize.y);
  startPixelWidth = static_cast<int>(pixelsPerUnit * currentSize.x);
  unitFactor = 100.0f / pixelsPerUnit * 0.1f;
  fontPixelHeight = static_cast<int>(localScale.y * static_cast<float>(startPixelHeight));
  fontPixelWidth = static_cast<int>(localScale.x * static_cast<float>(startPixelWidth));
  if (engine::TextMesh* t = textMesh.get()) {
    t->fontSize = fontPixelHeight;
    t->characterSize = localScale.y == 0.0f ? 0.01f : unitFactor / localScale.y;
  }
  Finish(cam);
}

void FontTest::Finish(const engine::Camera& cam) {
  Measure();
  const float p = PixelsPerUnit(cam);
  finalPixelHeight = static_cast<int>(p * currentSize.y);
  finalPixelWidth = static_cast<int>(p * currentSize.x);
}

}  // namespace brassmoor
