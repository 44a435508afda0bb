#pragma once
// The screen: the drawable size in pixels, dots per inch, orientation and
// full-screen state. The backends keep the size current (the window's drawable
// pixels, or the headless canvas); tests set it.
namespace engine {

// The platform's orientation codes (0 is "unknown", which the desktop never reports).
enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }

  // On the desktop the window's shape decides: portrait when taller than wide.
  // SetOrientation overrides that until the size next changes (tests use it).
  static ScreenOrientation orientation() { return orientation_; }
  static void SetOrientation(ScreenOrientation o) { orientation_ = o; }
  static bool isPortrait() {
    return orientation_ == ScreenOrientation::Portrait || orientation_ == ScreenOrientation::PortraitUpsideDown;
  }

  // Full screen: setting it asks the window backend, which applies it at the next
  // frame (once per change) and reports the size it got through SetSize.
  static bool fullScreen() { return fullScreen_; }
  static void SetFullScreen(bool on) { fullScreen_ = on; }
  // Asks for a window of that size (in window units) and the full-screen state;
  // the refresh rate is the display's own on the desktop.
  static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
  // The window backend takes a pending size request (once).
  static bool TakeResolutionRequest(int& width, int& height);

  // Set by the backends when the drawable size changes, and by tests; a new size
  // also sets the orientation from the shape.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi) { dpi_ = dpi; }
  // Back to the defaults (1280x720, 96 dpi, landscape, windowed); tests call it.
  static void Reset();

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline float dpi_ = 96.0f;
  static inline bool fullScreen_ = false;
  static inline ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
  static inline bool resolutionRequested_ = false;
  static inline int requestedWidth_ = 0;
  static inline int requestedHeight_ = 0;
};

}  // namespace engine
