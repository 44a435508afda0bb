/*
 * Switches a group of child objects between a video look and a no-video look. The first enabling
 * sorts the children; each enabling then asks the ad manager for a ready video and, when there is
 * none, leaves a callback that changes the look as load events come in. A finished or dismissed
 * video brings back the no-video look.
 */
#include "rewards/video_ad_button.h"

#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "rewards/ad_manager.h"
#include "table/booster_manager.h"

namespace brassmoor {

void VideoAdButton::Setup() {
  // OnEnable calls this every time, so the guard keeps the lists from doubling.
  if (setupDone) return;
  std::vector<engine::Ref<engine::GameObject>> all;
  for (engine::Transform* t : Helpers::GetTransformListByName(&transform(), "Video", false, false))
    all.emplace_back(&t->gameObject());
  for (auto& child : all) {
    // A name with "NoVideo" also contains "Video", so the search returns both kinds and this test
    // must separate them.
    if (child && child->name.find("NoVideo") != std::string::npos)
      noVideoObjList.push_back(child);
    else
      videoObjList.push_back(child);
  }
  if (PostMan::instance) PostMan::instance->Register(this);
  setupDone = true;
}

void VideoAdButton::OnEnable() {
  Setup();
  AdManager* manager = AdManager::instance.get();
  const bool ready = manager && manager->IsVideoReady(rewardType);
  if (rewardType == VideoRewardType::Booster2x) {
    const BoosterManager* boosters = BoosterManager::instance.get();
    // While a booster of value 2 still counts, no video is offered even if one is ready, and the
    // early return also skips the callback.
    if (boosters && boosters->GetBoosterCounterByValue(2) > 0) {
      SetVideoButton(false);
      return;
    }
  }
  SetVideoButton(ready);
  if (ready) {
    engine::Log::Info("VideoAdButton: " + name() + " video ready");
  } else if (manager) {
    engine::Log::Info("VideoAdButton: " + name() + " waits for a video");
    // The callback tests its Ref because an event can come after the button is gone.
    manager->RegisterVideoButton(rewardType, this,
                                 [self = engine::Ref<VideoAdButton>(this)](VideoRewardType type, AdManagerEvent event) {
                                   return self ? self->OnVideoButtonEvent(type, event) : true;
                                 });
  }
}

void VideoAdButton::SetVideoButton(bool on) {
  for (const auto& child : videoObjList)
    if (child && child->activeSelf() != on) child->SetActive(on);
  for (const auto& child : noVideoObjList)
    if (child) child->SetActive(!on);
}

void VideoAdButton::Test(bool on) {
  for (const auto& child : videoObjList) {
    if (!child) continue;
    child->SetActive(on);
    engine::Log::Info("VideoAdButton: " + child->name + (on ? " on" : " off"));
  }
  for (const auto& child : noVideoObjList) {
    if (!child) continue;
    child->SetActive(!on);
    engine::Log::Info("VideoAdButton: " + child->name + (on ? " off" : " on"));
  }
}

bool VideoAdButton::OnVideoButtonEvent(VideoRewardType /*type*/, AdManagerEvent event) {
  const bool loaded = event == AdManagerEvent::onAdLoaded;
  SetVideoButton(loaded);
  return !loaded;
}

bool VideoAdButton::OnMessage(const Msg& msg) {
  if ((msg.type == "VideoFinished" || msg.type == "VideoDismissed") && isActiveAndEnabled()) SetVideoButton(false);
  return false;
}

}  // namespace brassmoor
