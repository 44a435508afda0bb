#pragma once
// Whether the network can be reached. The desktop game needs no network: the
// only thing that asks is the ad manager, whose videos come from the local test
// network, so the check answers what the player chose (online unless the game
// was started with --offline) and tests set it.
namespace platform {

class Reachability {
 public:
  static bool IsReachable() { return online_; }
  static void SetOnline(bool online) { online_ = online; }

 private:
  static inline bool online_ = true;
};

}  // namespace platform
