#pragma once
// The local test ad network. No real ad network exists on the desktop and none
// is ever contacted: the three network facades (mobile_ads.h, vungle_ads.h,
// korvo_ads.h) all serve their videos from here.
//
// What each network does is scripted per network and per placement: a load
// succeeds after a delay, fails, or never answers; a shown video is watched on
// the test-video screen (or, without one, completes after its countdown),
// completes, is skipped, fails to show, or never answers. Tests script it
// directly; the player can through the command line (--ads, see Configure).
// The network records what it was asked: every call as one line, and the
// personalised-ads and consent choices it was given.
//
// Offline (reachability.h) no load succeeds.
//
// Everything runs on the main thread: answers that come "later" are queued and
// delivered by Update, which the ad manager calls once a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct AdScript {
  enum class Load { Succeed, Fail, NeverAnswer };
  // CloseFirst: completes, but the network reports the close before the reward.
  enum class Show { Watch, Complete, CloseFirst, Skip, FailToShow, NeverAnswer };
  Load load = Load::Succeed;
  float loadDelay = 1.0f;  // seconds until a load answers
  Show show = Show::Watch;
  float videoSeconds = 5.0f;  // the test video's countdown
};

// What the test-video screen is asked to show; `done(completed)` ends it.
struct TestVideo {
  std::string network;
  std::string placement;
  float seconds = 5.0f;
};
using VideoPresenter = std::function<void(const TestVideo& video, std::function<void(bool completed)> done)>;

class TestAdNetwork {
 public:
  // The one network of the process; tests start each from a fresh one.
  static TestAdNetwork& Current();
  static void Reset();

  // Scripts. `placement` empty: every placement of the network without a script
  // of its own. A placement matches a script key when it contains the key,
  // letters compared without case ("DoubleUp" matches "DOUBLEUP-0000003").
  void SetScript(const std::string& network, const std::string& placement, const AdScript& script);
  const AdScript& ScriptFor(const std::string& network, const std::string& placement) const;
  // Reads a command-line script: entries "NETWORK[/PLACEMENT]=WORD[,WORD...]"
  // separated by ';', the words ok, fail, never (loads), watch, complete, skip,
  // closefirst, noshow, silent (shows), delay=S (load delay), video=S (countdown). Returns
  // an empty text, or why the text was refused (nothing is changed then).
  std::string Configure(const std::string& text);

  // Placement readiness that a network keeps by itself (the engine-maker's
  // service loads on its own); tests toggle it.
  void SetReady(const std::string& network, const std::string& placement, bool ready);
  bool IsReady(const std::string& network, const std::string& placement) const;

  // The screen that plays a watched video; none: the video completes after its
  // countdown without a screen.
  void SetPresenter(VideoPresenter presenter) { presenter_ = std::move(presenter); }
  // Plays a video by the script's show outcome; `ended(started, completed)` is
  // called when it ends (started false: it failed to show). Never called for a
  // video that never answers. `onStart` comes when the video is on screen.
  void PlayVideo(const std::string& network, const std::string& placement, std::function<void()> onStart,
                 std::function<void(bool started, bool completed)> ended);
  // Whether the running video's network reports the close before the reward.
  bool closeFirst() const { return closeFirst_; }

  // Queues `call` for `seconds` from now (real time); Update delivers it.
  void After(float seconds, std::function<void()> call);
  void Update(double now);
  double now() const { return now_; }

  // Records.
  void Record(const std::string& line) { requests_.push_back(line); }
  const std::vector<std::string>& requests() const { return requests_; }
  std::map<std::string, bool> personalisedAds;  // by network, the last choice passed on
  std::map<std::string, std::string> consent;   // by network, the last consent status

 private:
  struct Pending {
    double at;
    std::function<void()> call;
  };
  std::map<std::string, std::map<std::string, AdScript>> scripts_;
  std::map<std::string, std::map<std::string, bool>> ready_;
  std::vector<Pending> pending_;
  std::vector<std::string> requests_;
  VideoPresenter presenter_;
  double now_ = 0.0;
  bool closeFirst_ = false;
};

}  // namespace platform
