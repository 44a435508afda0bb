#pragma once
// Scales the player's hand so that its five cards fill the space the table
// leaves them: "single" (one hand, the one-hand pay table) or "multi" (several
// hands). The scale of each table type is computed once, kept, and applied on
// request; a change of card design forgets them.
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace brassmoor {

class CardSet;

class MasterCardsetScaler : public MsgReceiver {
 public:
  std::map<std::string, glm::vec3> sclDict;
  engine::Ref<CardSet> cardset;
  engine::Ref<engine::Camera> cam;  // the table camera

  // Computes and applies the type's scale when none is stored; true exactly then.
  bool CheckScaling(const std::string& tableType);
  void SetScaling(const std::string& tableType, bool initTable, bool newCardSet);
  void ScaleMasterSet(const std::string& tableType);
  void ResetScaling();
  float GetFullTableSpace() const;

  // 95 % of the visible width of a camera of that half-height on a screen of that
  // shape, the aspect held to the orientation's range.
  static float FullTableSpace(float screenWidth, float screenHeight, bool portrait, float orthographicSize);

 private:
  CardSet* Hand();
};

}  // namespace brassmoor
