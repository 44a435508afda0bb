/*
 * Stands in for the ad networks behind the facades. A facade asks ScriptFor how a load should end
 * and PlayVideo how a show should end; delayed answers go through After into pending_ until an
 * Update finds them due. Scripts, readiness, records and the queue belong to one instance that
 * Reset replaces, so a reference from Current must not be kept across a Reset.
 */
#include "platform/test_ad_network.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/app/log.h"
#include "platform/vungle_ads.h"

namespace platform {
namespace {

std::unique_ptr<TestAdNetwork>& Slot() {
  static std::unique_ptr<TestAdNetwork> network = std::make_unique<TestAdNetwork>();
  return network;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Seconds from 0 to 600 in plain decimal form ("2", "0.5").
bool ParseSeconds(const std::string& text, float& out) {
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "2s" stops at the "s" and is refused. Writing the test
  // as !(value >= 0) also refuses NaN. `out` is untouched on failure.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !(value >= 0.0f) || value > 600.0f)
    return false;
  out = value;
  return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty part.
  // When no separator is left, end is clamped to the size, so the next start lies past it and the
  // loop stops.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Changes only the setting the word names. An empty word is refused, so an entry such as "AdMob="
// is an error.
bool ApplyWord(const std::string& word, AdScript& script) {
  using L = AdScript::Load;
  using S = AdScript::Show;
  static const std::map<std::string, L> loads = {{"ok", L::Succeed}, {"fail", L::Fail}, {"never", L::NeverAnswer}};
  static const std::map<std::string, S> shows = {{"watch", S::Watch},   {"complete", S::Complete}, {"closefirst", S::CloseFirst},
                                                 {"skip", S::Skip},     {"noshow", S::FailToShow},
                                                 {"silent", S::NeverAnswer}};
  if (auto l = loads.find(word); l != loads.end()) {
    script.load = l->second;
    return true;
  }
  if (auto s = shows.find(word); s != shows.end()) {
    script.show = s->second;
    return true;
  }
  if (word.rfind("delay=", 0) == 0) return ParseSeconds(word.substr(6), script.loadDelay);
  if (word.rfind("video=", 0) == 0) return ParseSeconds(word.substr(6), script.videoSeconds);
  return false;
}

}  // namespace

TestAdNetwork& TestAdNetwork::Current() { return *Slot(); }
void TestAdNetwork::Reset() {
  // Queued calls go with the old instance and are not delivered.
  Slot() = std::make_unique<TestAdNetwork>();
  // Vungle's listeners live outside the instance, so they need clearing separately.
  vungle::Vungle::Reset();
}

void TestAdNetwork::SetScript(const std::string& network, const std::string& placement, const AdScript& script) {
  scripts_[network][placement] = script;
}

const AdScript& TestAdNetwork::ScriptFor(const std::string& network, const std::string& placement) const {
  static const AdScript kDefault;
  const auto n = scripts_.find(network);
  if (n == scripts_.end()) return kDefault;
  const std::string upper = Upper(placement);
  // The first matching key in map order wins, not the longest: with keys "A" and "AB", placement
  // "xab" gets the script of "A". The empty key is skipped because it would match everything; it
  // serves as the fallback below.
  for (const auto& [key, script] : n->second)
    if (!key.empty() && upper.find(Upper(key)) != std::string::npos) return script;
  const auto all = n->second.find("");
  return all != n->second.end() ? all->second : kDefault;
}

std::string TestAdNetwork::Configure(const std::string& text) {
  // Edits go to a copy, so an error in a later entry leaves scripts_ as it was.
  auto scripts = scripts_;
  for (const std::string& entry : Split(text, ';')) {
    if (entry.empty()) continue;
    // Only the first '=' divides the entry: "AdMob/Gems=ok,delay=2" gives target "AdMob/Gems" and
    // words "ok" and "delay=2".
    const size_t eq = entry.find('=');
    if (eq == std::string::npos || eq == 0) return "\"" + entry + "\" is not NETWORK[/PLACEMENT]=WORDS";
    const std::string target = entry.substr(0, eq);
    const size_t slash = target.find('/');
    const std::string network = target.substr(0, slash);
    const std::string placement = slash == std::string::npos ? std::string() : target.substr(slash + 1);
    if (network != "AdMob" && network != "Vungle" && network != "KorvoAds")
      return "unknown network \"" + network + "\" (AdMob, Vungle or KorvoAds)";
    // Settings the words don't name come from the script in force before this call, so "video=3"
    // keeps a failing load set earlier.
    AdScript script = ScriptFor(network, placement);
    for (const std::string& word : Split(entry.substr(eq + 1), ','))
      if (!ApplyWord(word, script)) return "unknown word \"" + word + "\" in \"" + entry + "\"";
    scripts[network][placement] = script;
  }
  scripts_ = std::move(scripts);
  return {};
}

void TestAdNetwork::SetReady(const std::string& network, const std::string& placement, bool ready) {
  ready_[network][placement] = ready;
}

bool TestAdNetwork::IsReady(const std::string& network, const std::string& placement) const {
  const auto n = ready_.find(network);
  if (n == ready_.end()) return false;
  const auto p = n->second.find(placement);
  return p != n->second.end() && p->second;
}

void TestAdNetwork::PlayVideo(const std::string& network, const std::string& placement, std::function<void()> onStart,
                              std::function<void(bool started, bool completed)> ended) {
  const AdScript& script = ScriptFor(network, placement);
  Record(network + " play " + placement);
  closeFirst_ = script.show == AdScript::Show::CloseFirst;
  switch (script.show) {
    case AdScript::Show::NeverAnswer: return;
    case AdScript::Show::FailToShow: After(0.1f, [ended] { ended(false, false); }); return;
    case AdScript::Show::Complete:
    case AdScript::Show::CloseFirst:
    case AdScript::Show::Skip: {
      const bool completed = script.show != AdScript::Show::Skip;
      // Start and end share one queued call, so no frame passes between them.
      After(0.1f, [onStart, ended, completed] {
        onStart();
        ended(true, completed);
      });
      return;
    }
    case AdScript::Show::Watch: break;
  }
  if (!presenter_) {
    // Both delays count from now; the countdown does not wait for the start.
    After(0.1f, onStart);
    After(script.videoSeconds, [ended] { ended(true, true); });
    return;
  }
  // With a presenter, onStart runs inside PlayVideo itself, not on a later frame, so callers must
  // have their state ready before the call.
  onStart();
  presenter_(TestVideo{network, placement, script.videoSeconds}, [ended](bool completed) { ended(true, completed); });
}

void TestAdNetwork::After(float seconds, std::function<void()> call) {
  // now_ is the time of the latest Update, so a delay of 0 is due at the next one.
  pending_.push_back(Pending{now_ + seconds, std::move(call)});
}

void TestAdNetwork::Update(double now) {
  now_ = now;
  if (pending_.empty()) return;
  // A delivered call may queue more; those wait for a later frame.
  std::vector<Pending> due;
  // Waiting calls move to the front, due ones to the back, each group in queue order. Calls due in
  // the same frame therefore run as queued, not by due time: one queued for 0.5 s runs before a
  // later one for 0.1 s if a single frame covers both.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.at > now; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
  // The due calls leave pending_ before they run, since a call may append to it through After.
  pending_.erase(split, pending_.end());
  for (Pending& p : due) p.call();
}

}  // namespace platform
