#pragma once
// Whether the device can reach the network, checked afresh at every read, and
// announced on every change: "InternetYes" (also on the first check that finds
// the device online) and "InternetNo". While offline it checks again every
// 10 s; one such re-check is pending at a time, whoever read the state.
#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class InternetManager : public engine::Component {
 public:
  static inline engine::Ref<InternetManager> instance;  // empty once the manager is destroyed
  static constexpr float kOfflineRecheckSeconds = 10.0f;

  void Awake() override;
  void OnDestroy() override;

  // Checks now; true when the network is reachable.
  bool isInternetConnected() { return CheckInternet(); }
  bool CheckInternet();

 private:
  bool _isInternetConnected = false;
};

}  // namespace brassmoor
