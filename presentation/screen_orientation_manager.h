#pragma once
// The one owner of portrait and landscape: keeps the player's orientation
// setting in the store, applies it at start-up and when the options change it,
// waits until the screen has turned and then announces the change, so the core
// can build the stage for it. It also owns the aspect ranges of both
// orientations and the size-change listeners, which it calls in ascending
// priority at the end of a frame in which the size changed.
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"
#include "core/orientation.h"
#include "presentation/method_key.h"

namespace brassmoor {

class ScreenOrientationManager : public MsgReceiver {
 public:
  static inline engine::Ref<ScreenOrientationManager> instance;  // empty once the manager is destroyed
  static inline const std::string kSettingKey = "ScreenOrientationManager_screenOrientationSetting";

  Orientation screenOrientationSetting = Orientation::Portrait;
  bool setupDone = false;
  bool isLoadingFinished = false;
  bool isDesktop = false;  // scene: desktop editions
  int maxWidth = 0, maxHeight = 0;  // scene: the full-screen resolution of desktop builds
  bool isStartUp = false;
  bool isScreenChange = false;
  int screenWidth = 0, screenHeight = 0;
  float lastAspect = 0.0f;
  float newAspect = 0.0f;
  float realAspect = 0.0f;
  bool unsuportedResolution = false;
  Orientation menuSettingsToggleValue = Orientation::Unknown;
  bool quitDone = false;
  int storedSettingAtStart = 0;  // diagnostics: what start-up read

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  bool OnMessage(const Msg& msg) override;

  // The applied orientation folded; LandscapeLeft before start-up applied one.
  Orientation screenOrientation() const { return FoldOrientation(applied_); }
  Orientation finalScreenOrientation() const { return screenOrientation(); }
  // The property's setter: stores a raw applied code and requests nothing.
  void SetAppliedOrientation(Orientation o) { applied_ = o; }
  Orientation appliedOrientation() const { return applied_; }

  // Size-change listeners. A listener is a parameterless call; two are the same
  // when they name the same method of the same object. Listeners whose object
  // was destroyed are dropped, never called.
  void RegisterOnSizeChanged(engine::Component* owner, const std::string& method, std::function<void()> listener,
                             int prio);
  void RemoveOnSizeChanged(engine::Component* owner, const std::string& method, int prio = 0);
  template <class T>
  void RegisterOnSizeChanged(T* owner, void (T::*method)(), int prio) {
    RegisterOnSizeChanged(owner, MethodKey(method), [owner, method] { (owner->*method)(); }, prio);
  }
  template <class T>
  void RemoveOnSizeChanged(T* owner, void (T::*method)(), int prio = 0) {
    RemoveOnSizeChanged(owner, MethodKey(method), prio);
  }
  int slotCount() const { return static_cast<int>(OnSizeChangeEventList.size()); }
  int listenerCount(int prio) const;

  bool isSizeChange() const { return sizeChange_; }
  void SetSizeChange(bool changed);

  static float GetMinCamAspect(Orientation so);
  static float GetMaxCamAspect(Orientation so);
  void CheckCamAspect(Orientation o);

  void SetScreenOrientationSetting(Orientation newSetting);
  void SetScreenOrientation(Orientation o);
  static Orientation GetScreenOrientationFromString(const std::string& text);
  static Orientation GetScreenOrientationByIndex(int index);
  static int GetIndexByScreenOrientation(Orientation o);
  void OnMenSettingsToggle(Orientation o) { menuSettingsToggleValue = o; }
  void OnOptionsMenu(int menuState);
  static Orientation GetScreenOrientationFromScreenSize();
  static Orientation GetScreenOrientationFromDeviceOrientation();
  // The platform's orientation now, as a code.
  static Orientation PlatformOrientation();
  void Setup();
  void OnChangeResolution();
  void QuitGame();

  // Optional neighbours that announce themselves: the loading overlay and the
  // canvas scaler. Their handles are weak.
  static void UseLoadingOverlay(engine::Component* owner,
                                std::function<void(const std::string& header, const std::string& info)> show,
                                std::function<void()> hide);
  static void UseCanvasScaler(engine::Component* owner,
                              std::function<void(float realAspect, float minAspect, float maxAspect)> onSizeChanged);
  // The card table: while `busy` answers true (a round or the double-up is on),
  // the stage is not rebuilt for another orientation: a new setting waits for
  // the round's end, and only then is the cover shown.
  static void UseRoundGate(engine::Component* owner, std::function<bool()> busy);
  static bool RoundBusy();

 private:
  struct Listener {
    engine::Ref<engine::Component> owner;
    std::string method;
    std::function<void()> call;
  };
  std::vector<std::vector<Listener>> OnSizeChangeEventList;

  void RunSizeChange();
  void ShowOverlay(const std::string& header, const std::string& info);
  void HideOverlay();

  Orientation applied_ = Orientation::Unknown;
  // A new setting asked for while a round or the double-up ran; it is applied,
  // cover and all, when the round has ended.
  Orientation pendingSetting_ = Orientation::Unknown;
  bool sizeChange_ = false;
  bool runScheduled_ = false;
  bool running_ = false;
  bool fullScreenHoldTried_ = false;
};

}  // namespace brassmoor
