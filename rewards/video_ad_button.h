#pragma once
// A video offer on a popup or panel: its children whose names contain "Video"
// make the video look, those whose names contain "NoVideo" the no-video look.
// The look follows whether a video of the button's type is ready, and, while
// none is, the ad manager's load reports.
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"
#include "rewards/ad_interface.h"

namespace brassmoor {

class VideoAdButton : public MsgReceiver {
 public:
  VideoRewardType rewardType = VideoRewardType::Nothing;
  std::vector<engine::Ref<engine::GameObject>> videoObjList;
  std::vector<engine::Ref<engine::GameObject>> noVideoObjList;
  bool setupDone = false;

  void OnEnable() override;
  bool OnMessage(const Msg& msg) override;

  void Setup();
  void SetVideoButton(bool on);
  void Test(bool on);
  bool OnVideoButtonEvent(VideoRewardType type, AdManagerEvent event);
};

}  // namespace brassmoor
