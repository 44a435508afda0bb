#pragma once
// PLACEHOLDER of the ad manager, until the rewarded videos are built: it has no
// adapters, so no video is ever ready and a load request does nothing. The
// double-up asks it before offering a video; tests put a subclass in its place
// that answers yes.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "rewards/video_reward_type.h"

namespace brassmoor {

class AdManager : public engine::Component {
 public:
  static inline engine::Ref<AdManager> instance;  // empty once the manager is destroyed

  void Awake() override { instance = this; }

  // Whether a loaded video can be played for the reward type now.
  virtual bool IsVideoReady(VideoRewardType /*type*/) const { return false; }
  // Asks for a video of the type to be loaded, for a later offer.
  virtual void CheckVideoLoad(VideoRewardType /*type*/) {}
};

}  // namespace brassmoor
