#include "core/post_man.h"

#include <algorithm>

#include "core/data.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

void PostMan::Awake() {
  Data::isDebug = false;
  instance = this;
  for (int i = 0; i < kStartPoolSize; ++i) msgList.push_back(std::make_unique<Msg>(i));
  activeMessages = 0;
  // Optional scene content: a text mesh that shows the pool's state.
  if (engine::GameObject* txt = gameObject().scene().Find("txtPostMan")) debugTxt = txt->GetComponent<engine::TextMesh>();
  ShowDebug("postMan = " + std::to_string(msgList.size()));
}

void PostMan::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PostMan::ShowDebug(const std::string& text) {
  if (debugTxt) debugTxt->text = text;
}

Msg& PostMan::getFreeMsg() {
  for (auto& m : msgList) {
    if (!m->active) {
      m->active = true;
      return *m;
    }
  }
  msgList.push_back(std::make_unique<Msg>(static_cast<int>(msgList.size())));
  msgList.back()->active = true;
  return *msgList.back();
}

Msg& PostMan::SetMsg(const std::string& msgType) {
  Msg& m = getFreeMsg();
  m.type = msgType;
  ++activeMessages;
  return m;
}

bool PostMan::SendMessage(const std::string& msgType) {
  SetMsg(msgType);
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, int info_int, const std::string& info_string) {
  Msg& m = SetMsg(msgType);
  m.info_int = info_int;
  m.info_string = info_string;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, const std::string& info_string, bool info_bool) {
  Msg& m = SetMsg(msgType);
  m.info_string = info_string;
  m.info_bool = info_bool;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, int info_int, bool info_bool) {
  Msg& m = SetMsg(msgType);
  m.info_int = info_int;
  m.info_bool = info_bool;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, int info_int) {
  SetMsg(msgType).info_int = info_int;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, int64_t info_long) {
  SetMsg(msgType).info_long = info_long;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, bool info) {
  SetMsg(msgType).info_bool = info;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, const std::string& info) {
  SetMsg(msgType).info_string = info;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, float info) {
  SetMsg(msgType).info_float = info;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, engine::GameObject* info) {
  SetMsg(msgType).info_gameObject = info;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, const glm::vec3& info) {
  SetMsg(msgType).info_vec3 = info;
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, std::shared_ptr<const engine::Sprite> info) {
  SetMsg(msgType).info_sprite = std::move(info);
  return true;
}

bool PostMan::SendMessage(const std::string& msgType, Decimal info) {
  SetMsg(msgType).info_decimal = info;
  return true;
}

bool PostMan::SendMessageNow(const std::string& msgType) {
  Dispatch(SetMsg(msgType));
  return true;
}

bool PostMan::SendMessageNow(const std::string& msgType, const std::string& info_string) {
  Msg& m = SetMsg(msgType);
  m.info_string = info_string;
  Dispatch(m);
  return true;
}

size_t PostMan::receiverCount() const {
  return static_cast<size_t>(std::count_if(objList.begin(), objList.end(), [](const auto& r) { return bool(r); }));
}

bool PostMan::HasQueued() const {
  return std::any_of(msgList.begin(), msgList.end(), [](const auto& m) { return m->active; });
}

bool PostMan::Register(MsgReceiver* obj) {
  if (!obj) return false;
  for (const auto& r : objList)
    if (r.get() == obj) return false;
  objList.emplace_back(obj);
  nameList.push_back(obj->name());
  return true;
}

bool PostMan::Remove(MsgReceiver* obj) {
  if (!obj) return false;
  for (size_t p = 0; p < objList.size(); ++p) {
    if (objList[p].get() != obj) continue;
    if (dispatchDepth_ > 0) {
      // A walk is running: empty the slot so no position shifts under it; the
      // slot is dropped when the walk is over.
      objList[p].reset();
      receiversHaveHoles_ = true;
    } else {
      objList.erase(objList.begin() + static_cast<long>(p));
      nameList.erase(nameList.begin() + static_cast<long>(p));
    }
    return true;
  }
  return false;
}

void PostMan::RemoveDeadObjects() {
  // Positions are removed from the highest down, so each one still names the
  // receiver it was listed for.
  std::vector<int> positions = removeList;
  std::sort(positions.begin(), positions.end(), std::greater<>());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  for (int p : positions) {
    if (p < 0 || p >= static_cast<int>(objList.size())) continue;
    objList.erase(objList.begin() + p);
    nameList.erase(nameList.begin() + p);
  }
  removeList.clear();
}

void PostMan::CompactReceivers() {
  if (!receiversHaveHoles_ || dispatchDepth_ > 0) return;
  size_t out = 0;
  for (size_t p = 0; p < objList.size(); ++p) {
    if (!objList[p]) continue;
    // A self-move would empty the name.
    if (out != p) {
      objList[out] = std::move(objList[p]);
      nameList[out] = std::move(nameList[p]);
    }
    ++out;
  }
  objList.resize(out);
  nameList.resize(out);
  receiversHaveHoles_ = false;
}

namespace {

// The double-up announces each gamble it sets up as "DoubleUp", inside its
// popup: that is the popup it stands for.
const std::string& PopupName(const std::string& announced) {
  return announced == "DoubleUp" ? PostMan::kDoubleUpPopup : announced;
}

}  // namespace

void PostMan::FollowPopups(const Msg& msg) {
  const bool opened = msg.type == "NewPopupWindow";
  if (!opened && msg.type != "PopupWindowClosed" && msg.type != "PopupWindowClosedNextToCome") return;
  const std::string& name = PopupName(msg.info_string);
  const auto it = std::find(popupsUp_.begin(), popupsUp_.end(), name);
  if (opened && it == popupsUp_.end()) popupsUp_.push_back(name);
  if (!opened && it != popupsUp_.end()) popupsUp_.erase(it);
}

bool PostMan::PopupUpOver(const engine::GameObject& object) {
  if (!instance) return false;
  for (const std::string& popup : instance->popupsUp_) {
    bool own = false;
    for (const engine::Transform* t = &object.transform(); t && !own; t = t->parent())
      own = t->gameObject().name == popup;
    if (!own) return true;
  }
  return false;
}

bool PostMan::PopupUpBesides(const std::string& name) {
  if (!instance) return false;
  const std::string& popup = PopupName(name);
  return std::any_of(instance->popupsUp_.begin(), instance->popupsUp_.end(),
                     [&](const std::string& up) { return up != popup; });
}

void PostMan::Dispatch(Msg& msg) {
  FollowPopups(msg);
  ++dispatchDepth_;
  // The count is read once: receivers registered during the walk do not hear
  // this message. Removals only empty slots, so every position is visited once.
  for (size_t p = objList.size(); p-- > 0;) {
    MsgReceiver* receiver = objList[p].get();
    if (!receiver) {
      // Destroyed without a Remove, or removed during this walk: dropped.
      receiversHaveHoles_ = true;
      continue;
    }
    if (receiver->isActiveAndEnabled()) receiver->OnMessage(msg);
  }
  msg.Deactivate();
  --dispatchDepth_;
  CompactReceivers();
}

void PostMan::Update() {
  // Messages wait only while no receiver was ever listed. Destroyed receivers
  // still count: the walk drops them, and the messages go with them, so a
  // receiver that registers later never hears what was meant for the others.
  if (objList.empty()) return;
  for (size_t p = 0; p < msgList.size(); ++p) {
    Msg& m = *msgList[p];
    if (!m.active) continue;
    const size_t poolBefore = msgList.size();
    Dispatch(m);
    --activeMessages;
    // A handler sent into a full pool: what the walk has not reached yet waits
    // for the next pass, together with the new record.
    if (msgList.size() != poolBefore) break;
  }
  // The count text is built only when there is a debug text to show it.
  if (debugTxt) ShowDebug("msgs " + std::to_string(msgList.size()) + "/ dead " + std::to_string(removeList.size()));
  if (!removeList.empty()) RemoveDeadObjects();
}

}  // namespace brassmoor
