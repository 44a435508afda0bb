#pragma once
// PLACEHOLDER of the ad manager, until the rewarded videos are built: it has no
// adapters, so no video is ever ready and a load request does nothing. The
// double-up asks it before offering a video; tests put a subclass in its place
// that answers yes. "ShowInterstitial" (the player confirmed the quit question)
// ends the game at once through the normal quit, which saves everything.
#include "core/game.h"
#include "core/msg_receiver.h"
#include "core/post_man.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "rewards/video_reward_type.h"

namespace brassmoor {

class AdManager : public MsgReceiver {
 public:
  static inline engine::Ref<AdManager> instance;  // empty once the manager is destroyed

  void Awake() override { instance = this; }
  void Start() override {
    if (PostMan::instance) PostMan::instance->Register(this);
  }
  bool OnMessage(const Msg& msg) override {
    if (msg.type == "ShowInterstitial" && Game::instance) Game::instance->QuitGameByCode();
    return false;
  }

  // Whether a loaded video can be played for the reward type now.
  virtual bool IsVideoReady(VideoRewardType /*type*/) const { return false; }
  // Asks for a video of the type to be loaded, for a later offer.
  virtual void CheckVideoLoad(VideoRewardType /*type*/) {}
};

}  // namespace brassmoor
