/*
 * Composes three lines each frame and hands them to the canvas text that Start found; without that
 * element Update does nothing. The last line joins width and height with a slash, so a 1920 by
 * 1080 screen reads "1920/1080".
 */
#include "presentation/ui_debug_text.h"

#include <string>

#include "core/helpers.h"
#include "engine/app/screen.h"
#include "engine/canvas/text.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void UIDebugText::Start() { txt = gameObject().GetComponent<engine::Text>(); }

void UIDebugText::Update() {
  engine::Text* text = txt.get();
  if (!text) return;
  std::string shown = OrientationName(ScreenOrientationManager::PlatformOrientation());
  shown += '\n';
  shown += OrientationName(ScreenOrientationManager::GetScreenOrientationFromDeviceOrientation());
  shown += '\n';
  shown += std::to_string(engine::Screen::width()) + "/" + std::to_string(engine::Screen::height());
  // Set only when it changed: a new text lays the element out again.
  if (text->text != shown) text->text = shown;
}

}  // namespace brassmoor
