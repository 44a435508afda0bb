#pragma once
// A radio group of the toggle buttons on and below its object: exactly one member
// is on, a tap on another member moves the choice, the choice is stored under the
// group's name + "_activeIndex", and the group is frozen while a round is played
// ("BetIsPayed" to "RoundFinished").
//
// A member's name begins with its 1-based position as one digit ("1_...",
// "2_..."). An index outside the members (a stored value of an older layout, a
// name whose digit does not fit) is ignored with a log line.
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"
#include "menus/on_key.h"

namespace brassmoor {

class ToggleButton;

class MultiToggleButton : public MsgReceiver, public KeyTarget {
 public:
  int activeIndex = 0;
  bool isFreeze = false;
  std::vector<engine::Ref<ToggleButton>> toggleButtonList;
  engine::Ref<ToggleButton> activeToggleButton;
  bool setupDone = false;

  void Start() override;
  bool OnMessage(const Msg& msg) override;

  void Setup();
  // Selects member `index`: every member is toggled (the chosen one on), the index stored.
  virtual void Toggle(int index);
  // Asked by a member before a tap flips it: the active member refuses, another
  // one becomes the choice and may flip itself on.
  virtual bool IsButtonInactive(ToggleButton& member);
  // Moves the choice by `dir`, wrapping at both ends.
  void StepToggle(int dir);
  // Selects the stored choice, or `startIndex` when none is stored.
  void Init(int startIndex);
  void SetFreeze(bool freeze);
  // A key bound to the group steps its choice forward, under the group's freeze.
  void OnKey(bool isDown) override;

  std::string StoredKey() const { return name() + "_activeIndex"; }
  int memberCount() const { return static_cast<int>(toggleButtonList.size()); }

 protected:
  bool IsMemberIndex(int index) const;
  // The member's position from the leading digit of its name; -1 when it has none.
  static int IndexOfMember(const ToggleButton& member);
};

}  // namespace brassmoor
