#pragma once
// The message passer. Senders queue a message in a pooled record; once per frame
// every queued record is delivered to every registered receiver whose object is
// active and enabled, from the last registered to the first, and then freed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "core/msg.h"
#include "core/msg_receiver.h"

namespace engine {
class GameObject;
class TextMesh;
}

namespace brassmoor {

class PostMan : public engine::Component {
 public:
  static inline engine::Ref<PostMan> instance;  // empty once the manager is destroyed
  static constexpr int kStartPoolSize = 50;
  static inline const std::string kDoubleUpPopup = "doubleUpMenu";

  std::string tag = "PostMan";
  // Registered receivers in registration order; a slot is empty between a removal
  // during a pass and the end of that pass, so positions never shift under a walk.
  std::vector<engine::Ref<MsgReceiver>> objList;
  std::vector<std::string> nameList;  // diagnostics: the receivers' object names
  std::vector<int> removeList;        // positions to drop after a pass; nothing adds to it
  int activeMessages = 0;
  engine::Ref<engine::TextMesh> debugTxt;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Queued sends; the message goes out in the next pass.
  bool SendMessage(const std::string& msgType);
  bool SendMessage(const std::string& msgType, int info_int, const std::string& info_string);
  bool SendMessage(const std::string& msgType, int info_int, const char* info_string) {
    return SendMessage(msgType, info_int, std::string(info_string));
  }
  bool SendMessage(const std::string& msgType, const std::string& info_string, bool info_bool);
  bool SendMessage(const std::string& msgType, const char* info_string, bool info_bool) {
    return SendMessage(msgType, std::string(info_string), info_bool);
  }
  bool SendMessage(const std::string& msgType, int info_int, bool info_bool);
  bool SendMessage(const std::string& msgType, int info_int);
  bool SendMessage(const std::string& msgType, int64_t info_long);
  bool SendMessage(const std::string& msgType, bool info);
  bool SendMessage(const std::string& msgType, const std::string& info);
  bool SendMessage(const std::string& msgType, const char* info) { return SendMessage(msgType, std::string(info)); }
  bool SendMessage(const std::string& msgType, float info);
  bool SendMessage(const std::string& msgType, engine::GameObject* info);
  bool SendMessage(const std::string& msgType, const glm::vec3& info);
  bool SendMessage(const std::string& msgType, std::shared_ptr<const engine::Sprite> info);
  bool SendMessage(const std::string& msgType, Decimal info);

  // Immediate sends: delivered to every receiver before they return.
  bool SendMessageNow(const std::string& msgType);
  bool SendMessageNow(const std::string& msgType, const std::string& info_string);

  // The first step of a queued send on its own: the caller fills the payload.
  Msg& SetMsg(const std::string& msgType);

  bool Register(MsgReceiver* obj);
  bool Remove(MsgReceiver* obj);
  void RemoveDeadObjects();
  Msg& getFreeMsg();

  size_t poolSize() const { return msgList.size(); }
  const Msg& record(size_t position) const { return *msgList[position]; }
  size_t receiverCount() const;
  // Whether a queued message waits for the next pass (`activeMessages` also
  // counts the immediate sends, which are never queued).
  bool HasQueued() const;

  // Whether a popup is up, as the messages said it to every receiver: each
  // popup from its "NewPopupWindow" until its "PopupWindowClosed" or
  // "PopupWindowClosedNextToCome" (by the popup's name). A canvas popup and the
  // double-up's popup can be up together, and the close of one leaves the
  // other up. Widgets that rest or freeze while a popup is up read it when a
  // popup comes or goes, and when they become active again, since an inactive
  // object hears no message and may have missed the popup's close (or its
  // arrival).
  bool popupUp() const { return !popupsUp_.empty(); }
  static bool PopupUp() { return instance && instance->popupUp(); }
  // Whether a popup is up that `object` is not part of: none but its own.
  static bool PopupUpOver(const engine::GameObject& object);
  // Whether a popup other than `name` is up.
  static bool PopupUpBesides(const std::string& name);

 private:
  void Dispatch(Msg& msg);
  void FollowPopups(const Msg& msg);
  std::vector<std::string> popupsUp_;  // by name, in the order they came
  void CompactReceivers();
  void ShowDebug(const std::string& text);

  // Records live on the heap, so they keep their address when the pool grows.
  std::vector<std::unique_ptr<Msg>> msgList;
  int dispatchDepth_ = 0;
  bool receiversHaveHoles_ = false;
};

}  // namespace brassmoor
