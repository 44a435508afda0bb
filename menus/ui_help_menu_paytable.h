#pragma once
// The help popup's page for one game: its logo and description, then one line
// per win of its pay table with the win's name, the hand's description and
// five example cards, the cards that do not count dimmed. The lines are made
// once from "Moulds/menus/PaytableLine", as many as the game with the most
// wins needs; a game with fewer hides the rest.
//
// The page shows the game in front: on the selector the wheel's game, at the
// table the game played. It refills when it opens on another game than it
// shows (the game cannot change while the popup is open), and when the card
// design changes (UpdateCardsetDesign).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace brassmoor {

class UIHelpMenuPaytable : public engine::Component {
 public:
  static inline engine::Ref<UIHelpMenuPaytable> instance;  // empty once destroyed
  static inline const std::string kLineMould = "Moulds/menus/PaytableLine";
  static constexpr float kDimmed = 0.5f;

  std::string gameName = "Jacks Or Better";
  bool setupDone = false;
  engine::Ref<engine::Image> gameIcon;
  glm::vec2 gameIconBox{0.0f};  // the room the logo is fitted into, keeping its shape
  engine::Ref<engine::Text> description;
  std::vector<engine::Ref<engine::GameObject>> elementList;
  std::vector<engine::Ref<engine::Text>> winTypeList, winInfoList;
  std::vector<engine::Ref<engine::Image>> backgroundList;
  std::vector<engine::Ref<engine::Image>> cardList;  // five per line

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Setup();
  void UpdateCardsetDesign();
  void ClearCardsetDesign();
  // The game the page would show now, and its logo (none: keep the logo).
  std::string GameInFront(std::shared_ptr<const engine::Sprite>* logo = nullptr) const;
  void FillLayoutElements();

 private:
  bool started_ = false;
};

}  // namespace brassmoor
