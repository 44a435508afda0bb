/*
 * Runs a wheel of game tiles that the player turns by drag, fling, swipe button or keys, and
 * announces the game chosen. Init asks for Setup on the next Update; Setup builds the tiles and
 * calls Init again, which opens the wheel. After that state_ decides what turns it: TouchStart,
 * UpdateSelector and TouchEnd carry a drag that may end in SPIN, UpdateGameIndex starts a MoveTo
 * step, and Update advances both until they return to WAIT. Two records move along with it:
 * lastCurrentGameIndex_, which is saved at each change, and selectedButton, the tile under the
 * frame. Once Choose has set chosen_, further choices and steps are refused until Init clears it.
 */
#include "presentation/game_selector.h"

#include <algorithm>
#include <cmath>

#include "catalogue/raw_data.h"
#include "core/data.h"
#include "core/easing.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/stashbook_manager.h"
#include "engine/render/camera.h"
#include "engine/input/input.h"
#include "engine/app/log.h"
#include "engine/render/renderer.h"
#include "engine/app/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/app/time.h"
#include "presentation/game_button.h"
#include "presentation/game_selector_rotator.h"

namespace brassmoor {
namespace {

// sign(0) is +1 throughout the wheel's rules.
float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// A keyboard step ends once the wheel stands this close to the target: the
// eased approach alone would creep on for many seconds.
constexpr float kArriveDegrees = 1.0f;

engine::GameObject* Child(engine::Transform& parent, const char* childName) {
  engine::Transform* t = parent.Find(childName);
  return t ? &t->gameObject() : nullptr;
}

// How far a tile stands round the wheel from the front: the cosine between the
// wheel centre's view of the tile and the front direction (0 for no tile).
float Facing(const GameButton* tile, const glm::vec3& wheelPos, bool portrait) {
  // The reference vector lies a quarter turn from the front, so a tile straight ahead gives 0, not
  // 1, and the sign tells to which side it has turned. Rotate relies on this: 0 for an end tile
  // means the wheel has reached its limit.
  if (!tile) return 0.0f;
  const glm::vec2 centre = portrait ? glm::vec2(0.0f, -1.0f) : glm::vec2(0.0f, 1.0f);
  const glm::vec3 d = tile->transform().position() - wheelPos;
  const glm::vec2 dir = portrait ? glm::vec2(d.z, d.y) : glm::vec2(d.z, d.x);
  const float len = glm::length(dir);
  return len > 0.0f ? glm::dot(dir / len, centre) : 0.0f;
}

}  // namespace

bool GameSelector::Portrait() { return Helpers::IsPortrait(); }

void GameSelector::Awake() { instance = this; }

// Hidden at the table, the wheel may have missed a popup's arrival or its close.
void GameSelector::OnEnable() {
  if (PostMan::instance) SetFreeze(PostMan::PopupUp());
}

void GameSelector::OnDestroy() {
  // A newer selector may already have put itself in instance; only the object's own entry is
  // cleared.
  if (instance == this) instance = nullptr;
}

bool GameSelector::OnMessage(const Msg& msg) {
  if (msg.type == "NewPopupWindow")
    SetFreeze(true);
  else if (msg.type == "PopupWindowClosed")
    SetFreeze(PostMan::PopupUp());  // another may still be up
  return false;
}

// ---------------------------------------------------------------- set-up

void GameSelector::Init() {
  // The first call only raises a flag. Update then runs Setup, which sets setupDone and calls back
  // here, so the lines below run with the tiles in place.
  if (!setupDone) {
    engine::Log::Info(name() + " INIT... no setup done... init nextFrame");
    initNextFrame = true;
    return;
  }
  engine::Log::Info(name() + " INIT... ");
  SnapTo(lastCurrentGameIndex_);
  moveTo_isReady = true;
  keptSteps_ = 0;
  chosen_ = false;
  state_ = GameSelectorState::WAIT;
  SetSelectedButton(Button(lastCurrentGameIndex_));
  if (PostMan::instance) PostMan::instance->SendMessage("GameSelectorReady");
}

void GameSelector::Setup() {
  // Cleared before anything can fail: if the rotator is absent, Setup is not repeated each frame,
  // and setupDone stays false, so Update does nothing until another Init.
  initNextFrame = false;
  if (PostMan::instance) PostMan::instance->Register(this);
  engine::Transform& me = transform();
  if (engine::GameObject* lookAt = Child(me, "selectorLookAt")) lookAtPos = lookAt->transform().position();
  rotator = Child(me, "rotator");
  engine::GameObject* wheel = rotator.get();
  if (!wheel || wheel->transform().childCount() == 0) {
    engine::Log::Error(name() + " GameSelector: no rotator with a cylinder; the wheel stays off");
    return;
  }
  engine::GameObject& cylinder = wheel->transform().GetChild(0)->gameObject();
  // Half the cylinder's size across the turning axis is the wheel's radius. MakeButtons pushes the
  // tiles out by this much, so it has to be known before they are built.
  if (const auto* r = cylinder.GetComponent<engine::Renderer>()) {
    const glm::vec3 size = r->bounds().size();
    touchCenter = (Portrait() ? size.y : size.x) * 0.5f;
  }
  gameList = RawData::GetGameNameList();
  selectorRotator = cylinder.GetComponent<GameSelectorRotator>();
  if (GameSelectorRotator* surface = selectorRotator.get()) surface->Setup(this);
  if (engine::GameObject* frame = Child(me, "buttonSelectFrame")) {
    buttonSelectFrame = frame->GetComponent<engine::SpriteRenderer>();
    // The fade scales towards this alpha, so it is read once here, before SetSelectedButton sets
    // the frame's alpha to 0.
    if (buttonSelectFrame) selectFrameAlpha = buttonSelectFrame->color.a;
    frame->SetActive(false);
  }
  if (engine::Transform* parent = me.parent())
    if (engine::Transform* camObj = Helpers::GetTransformByName(parent, "CameraGUI", false, false))
      cam = camObj->gameObject().GetComponent<engine::Camera>();
  angleRaster = 15.0f;
  const int count = static_cast<int>(gameList.size());
  maxLowerAngle_ = 0.0f;
  // The wheel turns from the first tile to the last and no further: 8 games give 7 * 15 = 105
  // degrees, and an empty list gives 0.
  maxUpperAngle_ = static_cast<float>(std::max(count - 1, 0)) * angleRaster;
  startAngle = wheel->transform().localEulerAngles();
  // The pointer travel, in pixels, above which IsMouseMoving reports a move: a dpiFactor of 2 and
  // a sizeFactor of 1 give 13.
  if (Data* data = Data::instance.get()) movePixelThreshold = data->dpiFactor * 5.0f + data->sizeFactor * 3.0f;
  MakeButtons();
  state_ = GameSelectorState::WAIT;
  // Must be set before Init is called; otherwise Init would only request another Setup for the
  // next frame, and so on without end.
  setupDone = true;
  Init();
}

void GameSelector::MakeButtons() {
  // Tiles are built once; a repeated call leaves them, and the stored index, as they are.
  if (!buttonList.empty()) return;
  const int count = static_cast<int>(gameList.size());
  const bool portrait = Portrait();
  auto sheet = engine::Resources::LoadSpriteSheet(std::string("SpriteSheets/gameButtons") +
                                                  (portrait ? "Portrait" : "Landscape"));
  if (engine::SpriteRenderer* frame = buttonSelectFrame.get()) {
    // A sheet without the frame leaves the frame's own picture.
    if (auto frameSprite = sheet ? sheet->Find("selectFrame") : nullptr)
      frame->sprite = frameSprite;
    else
      engine::Log::Warning(name() + " GameSelector: no selectFrame sprite");
  }
  engine::Transform& wheel = rotator->transform();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* tile = buttonMould ? engine::Resources::Instantiate(buttonMould, &wheel) : nullptr;
    GameButton* button = tile ? tile->GetComponent<GameButton>() : nullptr;
    if (!button) {
      engine::Log::Error(name() + " GameSelector: the tile template makes no GameButton");
      // An empty slot keeps the later tiles at the same index as their names in gameList. Loops
      // over buttonList therefore have to test each entry.
      buttonList.emplace_back();
      continue;
    }
    engine::Transform& t = tile->transform();
    t.localPosition = glm::vec3(0.0f);
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Tile i is turned back by 15 degrees for each place, so tile 3 stands at -45 and a portrait
    // wheel turned by +45 brings it to the front.
    const float turn = -angleRaster * static_cast<float>(i);
    t.Rotate(portrait ? glm::vec3(turn, 0.0f, 0.0f) : glm::vec3(0.0f, turn, 0.0f));
    // The tile has to be rotated first: its own forward axis then points along its spoke, and
    // moving along that axis puts it on the rim. Portrait uses the opposite side of the wheel,
    // hence the minus.
    t.SetPosition(t.position() + t.forward() * (portrait ? -touchCenter : touchCenter));
    const std::string& game = gameList[static_cast<size_t>(i)];
    button->Init(i, game, this, sheet ? sheet->Find(game) : nullptr);
    buttonList.emplace_back(button);
  }
  int stored = kDefaultGameIndex;
  if (Data* data = Data::instance.get())
    stored = data->LoadFromStashbook(StoredIndexKey(), kDefaultGameIndex);
  else
    stored = StashbookManager::LoadFromStashbook(StoredIndexKey(), kDefaultGameIndex);
  // The saved index may come from a longer list. With 10 games a stored 12 becomes 9, and the call
  // below saves the corrected value. An empty list skips the clamp, whose upper bound would be -1.
  if (count > 0 && (stored < 0 || stored >= count)) {
    engine::Log::Warning(name() + " GameSelector: stored game index " + std::to_string(stored) + " is out of range");
    stored = std::clamp(stored, 0, count - 1);
  }
  SetLastCurrentGameIndex(stored);
}

// ---------------------------------------------------------------- per frame

void GameSelector::Update() {
  if (initNextFrame) {
    Setup();
    return;
  }
  if (!setupDone) return;
  StepFrameFade();
  if (state_ == GameSelectorState::MoveTo)
    StepMoveTo();
  else if (state_ == GameSelectorState::SPIN)
    StepSpin();
}

void GameSelector::StepFrameFade() {
  if (!newSelectButton) return;
  engine::SpriteRenderer* frame = buttonSelectFrame.get();
  if (!frame) {
    newSelectButton = false;
    return;
  }
  frameFadeTime += engine::Time::deltaTime;
  // The last frame sets the exact end values, so the frame doesn't stay slightly faint or small
  // when the time runs past the maximum.
  if (frameFadeTime >= frameMaxFadeTime) {
    frame->color.a = selectFrameAlpha;
    frame->transform().localScale = glm::vec3(1.0f);
    newSelectButton = false;
    return;
  }
  // f drives alpha and size together: at f = 0.5 the frame has half its full alpha and a scale of
  // 0.99 by 0.955.
  const float f = Easing::OutQuadratic(frameFadeTime / frameMaxFadeTime);
  frame->color.a = f * selectFrameAlpha;
  const glm::vec3 from(0.98f, 0.91f, 1.0f);
  frame->transform().localScale = from + (glm::vec3(1.0f) - from) * f;
}

void GameSelector::StepSpin() {
  const float dt = engine::Time::deltaTime;
  Rotate(vel * dt);
  // acc carries the sign of vel, so subtracting it slows the wheel in both directions. A fling at
  // 80 degrees per second gets acc = 60 and drops under the limit of 5 after about 1.25 seconds.
  vel -= acc * dt;
  if (std::abs(vel) < 5.0f) {
    state_ = GameSelectorState::WAIT;
    SpinStop(false);
  }
}

void GameSelector::StepMoveTo() {
  // One tile is 15 degrees, so a single step starts at full ease and slows as the remaining angle
  // shrinks. At f = 1 and a frame of 0.02 seconds the wheel turns 3 degrees.
  const float d = std::abs(moveTo_toAngle - moveTo_angle);
  const float f = Easing::InOutQuadratic(std::clamp(d / 15.0f, 0.0f, 1.0f));
  moveTo_factor = f;
  const float step = f * engine::Time::deltaTime * 150.0f * static_cast<float>(moveTo_Dir);
  moveTo_angle += step;
  const bool reached = (moveTo_Dir < 0 && moveTo_angle <= moveTo_toAngle) ||
                       (moveTo_Dir > 0 && moveTo_angle >= moveTo_toAngle);
  if (f < 0.85f && !moveTo_isReady) {
    // From this commit point the target counts as current although the wheel is still moving. Both
    // the index and moveTo_isReady have to be set before TakeKeptStep, because UpdateGameIndex
    // tests the flag and counts from the index.
    SetLastCurrentGameIndex(moveTo_index);
    moveTo_isReady = true;
    // Stepping on without a stop (a held key, a kept step), the frame moves
    // with the steps instead of fading in anew at each: it would flicker.
    if (GameButton* target = Button(moveTo_index); target && selectedButton.get() != target)
      moveTo_continuing_ ? MoveSelectFrame(target) : SetSelectedButton(target);
    // A kept step runs on from here without a pause; its own commit point lies
    // a whole tile ahead, so this recurses once.
    if (TakeKeptStep()) {
      // The step added to moveTo_angle above has not been turned yet, and UpdateGameIndex has
      // reset that angle to the wheel's real one. The nested call makes this frame's turn, so
      // returning afterwards avoids a second one.
      StepMoveTo();
      return;
    }
  }
  if (reached || f < 0.00001f || std::abs(moveTo_toAngle - moveTo_angle) < kArriveDegrees) {
    SetLastCurrentGameIndex(moveTo_index);
    state_ = GameSelectorState::WAIT;
    moveTo_isReady = true;
    // Puts the wheel on the tile's exact angle in place of the last step, so rounding and the
    // leftover degree don't add up over many steps.
    SnapTo(moveTo_index);
    engine::Log::Info("movto stop... factor = " + std::to_string(f));
    engine::Log::Info("movto stop...  angle after 2  = " + std::to_string(GetRotatorEulerAngle()));
    return;
  }
  Rotate(step);
  // Read back from the wheel rather than summed, since Rotate may have cut the step short at an
  // end.
  angle_ = GetRotatorEulerAngle();
}

// ---------------------------------------------------------------- choosing

void GameSelector::SelectGame(GameButton* newSelectedButton) {
  // Refused while a key step has not yet reached its commit point, since the current index still
  // names the tile being left.
  if (chosen_ || !(state_ == GameSelectorState::WAIT || moveTo_isReady)) return;
  TakeFrontForKeys();
  GameButton* tile = newSelectedButton ? newSelectedButton : selectedButton.get();
  if (!tile) tile = GetClosestButtonToCenter();
  if (tile) Choose(tile);
}

// Highlights the tile, makes it the current game (stored), announces the
// choice with the tile's picture and flashes the tile.
void GameSelector::Choose(GameButton* tile) {
  if (tile != selectedButton.get()) SetSelectedButton(tile);
  // A name that is not in the list gives -1 and leaves the current index alone; the choice is
  // still announced.
  if (const int index = GetIndexOfGameName(tile->name()); index >= 0) SetLastCurrentGameIndex(index);
  if (PostMan::instance)
    PostMan::instance->SendMessage("SelectGame_" + tile->name(), std::shared_ptr<const engine::Sprite>(tile->GetLogo()));
  tile->SetTouch(true);
  chosen_ = true;
}

void GameSelector::UpdateGameIndex(int addValue) {
  const int count = static_cast<int>(buttonList.size());
  if (chosen_ || addValue == 0 || count == 0) return;
  if (!(state_ == GameSelectorState::WAIT || moveTo_isReady)) {
    // Presses that come too early are counted, one step each whatever the size of addValue, and an
    // opposite press cancels one. Two quick presses during a step leave keptSteps_ at 2; the limit
    // is one wheel's worth of tiles.
    if (state_ == GameSelectorState::MoveTo) keptSteps_ = std::clamp(keptSteps_ + (addValue > 0 ? 1 : -1), -count, count);
    return;
  }
  // Has to come before the target is worked out: it can change lastCurrentGameIndex_ to the tile
  // now in front, and it stops a coasting wheel.
  TakeFrontForKeys();
  const int target = std::clamp(lastCurrentGameIndex_ + addValue, 0, count - 1);
  if (target == lastCurrentGameIndex_) return;
  // Read before state_ is overwritten below; it is true only when this step follows on from one
  // still moving.
  moveTo_continuing_ = state_ == GameSelectorState::MoveTo;
  moveTo_index = target;
  moveTo_fromAngle = moveTo_angle = GetRotatorEulerAngle();
  moveTo_toAngle = GetAngleByIndexReal(target);
  moveTo_Dir = addValue > 0 ? 1 : -1;
  moveTo_factor = 0.0f;
  moveTo_isReady = false;
  state_ = GameSelectorState::MoveTo;
}

bool GameSelector::CanStepNow() const {
  return !chosen_ && (state_ == GameSelectorState::WAIT || moveTo_isReady) && keptSteps_ == 0;
}

bool GameSelector::TakeKeptStep() {
  if (keptSteps_ == 0) return false;
  const int dir = keptSteps_ > 0 ? 1 : -1;
  keptSteps_ -= dir;
  UpdateGameIndex(dir);
  // UpdateGameIndex returns nothing, so the flag shows the outcome: a new step has cleared
  // moveTo_isReady, while at either end of the wheel it is still true.
  if (state_ == GameSelectorState::MoveTo && !moveTo_isReady) return true;
  keptSteps_ = 0;  // the wheel is at its end: the rest are dropped
  return false;
}

std::string GameSelector::GetCurrentGameName() const {
  if (const GameButton* b = Button(lastCurrentGameIndex_)) return b->name();
  return lastCurrentGameIndex_ >= 0 && lastCurrentGameIndex_ < static_cast<int>(gameList.size())
             ? gameList[static_cast<size_t>(lastCurrentGameIndex_)]
             : std::string();
}

std::shared_ptr<engine::Sprite> GameSelector::GetCurrentLogo() const {
  const GameButton* b = Button(lastCurrentGameIndex_);
  return b ? b->GetLogo() : nullptr;
}

void GameSelector::OnSwipeButton(int swipeDir) {
  // Only the change from a direction to 0 counts as a release, so the old value is compared before
  // it is replaced. Repeated zeros do nothing.
  const bool released = swipeButtonDir != 0 && swipeDir == 0;
  swipeButtonDir = swipeDir;
  if (GameSelectorRotator* surface = selectorRotator.get()) surface->isTouched = false;
  if (released && setupDone) {
    UpdateButtons();
    HighlightFront();
  }
}

// ---------------------------------------------------------------- touch

void GameSelector::ResetVelocity() {
  velList.clear();
  vel = 0.0f;
}

void GameSelector::TouchStart(GameButton* /*touchedButton*/) {
  if (state_ == GameSelectorState::SPIN) {
    // SpinStop leaves the state at WAIT, so it has to run before TOUCH is set below.
    SpinStop(false);
    touchMoveTest = true;  // a touch that stops the wheel chooses nothing
  } else {
    touchMoveTest = false;
  }
  angle_ = GetRotatorEulerAngle();
  state_ = GameSelectorState::TOUCH;
  // The finger takes the wheel from a keyboard step: no step waits any more.
  moveTo_isReady = true;
  keptSteps_ = 0;
  ResetVelocity();
  // Ends a sampler left from an earlier touch, so that two of them never fill velList together.
  StopCoroutine("SaveVelocityToList");
  StartCoroutine(SaveVelocityToList(), "SaveVelocityToList");
}

void GameSelector::UpdateSelector(float lookAngle, float startDiffAngle) {
  // Until the finger has gone more than 1 degree from its start the touch still counts as a tap,
  // and its speed is thrown away. Once passed, the flag stays set for the rest of the touch, even
  // if the finger returns.
  if (!touchMoveTest) {
    if (std::abs(startDiffAngle) > 1.0f)
      touchMoveTest = true;
    else
      ResetVelocity();
  }
  // During a drag angle_ holds the degrees just turned, after the end limits, not the wheel's
  // position. SaveVelocityToList divides it by the frame time to get a speed.
  angle_ = Portrait() ? Rotate(-lookAngle) : Rotate(lookAngle);
  // While the wheel is dragged the gold frame moves to the tile that comes to
  // the front, as it does when the wheel comes to rest.
  if (touchMoveTest) {
    UpdateButtons();
    if (GameButton* front = GetClosestButtonToCenter(); front && front != selectedButton.get()) MoveSelectFrame(front);
  }
}

engine::Routine GameSelector::SaveVelocityToList() {
  for (;;) {
    co_await engine::WaitSeconds{0.01f};
    // The sampler ends by itself when something else takes the wheel, such as a key step or a
    // freeze, without a TouchEnd.
    if (state_ != GameSelectorState::TOUCH) co_return;
    const float dt = engine::Time::deltaTime;
    float v = (angle_ == 0.0f || dt <= 0.0f) ? 0.0f : angle_ / dt;
    // A change of direction drops the older samples, so a fling is not judged by movement the
    // other way. Zero counts as positive here.
    if (Sign(v) != Sign(lastVel)) velList.clear();
    // Limits a fling to 100 degrees per second: 3 degrees in 0.02 seconds would be 150 and is
    // stored as 100.
    v = std::clamp(v, -100.0f, 100.0f);
    vel = v;
    velList.push_back(v);
    if (velList.size() > 10) velList.erase(velList.begin());
    lastVel = v;
  }
}

void GameSelector::TouchEnd() {
  StopCoroutine("SaveVelocityToList");
  if (!touchMoveTest) {
    SpinStop(true);  // a tap
    return;
  }
  startVel = vel = GetEMA();
  // The braking grows with the speed but never falls below 30, so slow flings also end soon.
  acc = std::clamp(std::abs(vel) * 0.75f, 30.0f, 90.0f);
  if (startVel < 0.0f) acc = -acc;
  // With no samples, or a finger at rest on release, there is nothing to coast on, and the wheel
  // stops where it is.
  if (vel > -0.000001f && vel < 0.000001f)
    SpinStop(false);
  else
    state_ = GameSelectorState::SPIN;
}

float GameSelector::GetEMA() const {
  const size_t n = velList.size();
  if (n == 0) return 0.0f;
  float s = velList[0];
  for (size_t i = 0; i < n; ++i) s += 2.0f / static_cast<float>(n + 1 - i) * (velList[i] - s);
  return s;
}

void GameSelector::SpinStop(bool selectClosestButton) {
  state_ = GameSelectorState::WAIT;
  vel = 0.0f;
  // Brings the tiles up to date with the wheel's final angle before one is picked below.
  UpdateButtons();
  if (!selectClosestButton) {
    HighlightFront();
  } else if (!chosen_) {
    // The tile whose picture holds the pointer wins, so the half-hidden tiles
    // at the ends can be tapped. A tap where the player sees no tile (the
    // empty band beside them, off the wheel) chooses nothing.
    if (GameButton* tile = GetButtonAtScreenPoint(engine::Input::mousePosition())) Choose(tile);
  }
  StashbookManager::SaveToStashbook(StoredIndexKey(), lastCurrentGameIndex_);
}

// The wheel came to rest after a drag, a fling or a swipe: the tile facing
// the front becomes the current one, highlighted but not chosen, so Return and
// the arrow keys start from what the player sees.
void GameSelector::HighlightFront() {
  if (chosen_) return;
  GameButton* front = GetClosestButtonToCenter();
  if (!front) return;
  if (front != selectedButton.get()) SetSelectedButton(front);
  if (const int index = GetIndexOfGameName(front->name()); index >= 0) SetLastCurrentGameIndex(index);
}

// Return or an arrow while the wheel coasts or follows the pointer act on the
// tile in front, not on one highlighted before the turn: a coasting wheel stops
// there; under the pointer the tile in front becomes current.
void GameSelector::TakeFrontForKeys() {
  if (state_ == GameSelectorState::SPIN) {
    SpinStop(false);
  } else if (state_ == GameSelectorState::TOUCH) {
    // The state stays TOUCH here. A key step that follows replaces it with MoveTo, and that also
    // ends the velocity sampler.
    UpdateButtons();
    HighlightFront();
  }
}

void GameSelector::SetFreeze(bool freeze) {
  for (auto& b : buttonList)
    if (b) b->SetFreeze(freeze);
  GameSelectorRotator* surface = selectorRotator.get();
  if (!surface) return;
  surface->on = !freeze;
  if (freeze) {
    surface->isTouched = false;
    // A drag cut off by the freeze is closed here as a stop, not a tap, so nothing gets chosen. A
    // coasting wheel is not stopped and runs out under Update.
    if (state_ == GameSelectorState::TOUCH) SpinStop(false);
  }
}

// ---------------------------------------------------------------- turning

float GameSelector::Rotate(float angleToRotate) {
  engine::GameObject* wheel = rotator.get();
  if (!wheel) return 0.0f;
  const bool portrait = Portrait();
  const glm::vec3 p = wheel->transform().position();
  auto limit = [&](const GameButton* tile) { return 90.0f * Facing(tile, p, portrait); };
  float turn = angleToRotate;
  bool clamped = false;
  if (!buttonList.empty()) {
    const float first = limit(Button(0));
    const float last = limit(Button(static_cast<int>(buttonList.size()) - 1));
    // With the first tile at the front its limit is 0, so a turn of -2 becomes 0; the last tile
    // blocks positive turns in the same way. The return value is the turn really made, which
    // callers must use instead of what they asked for.
    if (first - angleToRotate > 0.0f) {
      turn = first;
      clamped = true;
    } else if (last - angleToRotate < 0.0f) {
      turn = last;
      clamped = true;
    }
  }
  wheel->transform().Rotate({turn, 0.0f, 0.0f});
  if (clamped) {
    // Hitting an end all but kills the speed: -80 becomes 0.08, under the limit at which StepSpin
    // stops. The sign of acc is then matched to the reversed speed, so that it keeps braking
    // instead of driving the wheel.
    vel *= -0.001f;
    if (Sign(vel) != Sign(acc)) acc = std::abs(acc) * Sign(vel);
    if (Sign(vel) != Sign(startVel)) acc = std::abs(startVel) * Sign(vel);
  }
  return turn;
}

float GameSelector::ClampAngle(float /*value*/) {
  engine::GameObject* wheel = rotator.get();
  if (!wheel || buttonList.empty()) return 0.0f;
  const bool portrait = Portrait();
  const glm::vec3 p = wheel->transform().position();
  auto dot = [&](const GameButton* tile) { return Facing(tile, p, portrait); };
  float result = 0.0f;
  const float first = dot(Button(0));
  const float last = dot(Button(static_cast<int>(buttonList.size()) - 1));
  if (first > 0.0f)
    result = 90.0f * first;
  else if (last < 0.0f)
    result = 90.0f * last;
  else
    return 0.0f;
  vel *= -0.1f;
  if (Sign(vel) != Sign(acc)) acc = std::abs(acc) * Sign(vel);
  if (Sign(vel) != Sign(startVel)) acc = std::abs(startVel) * Sign(vel);
  return result;
}

void GameSelector::UpdateRotator() {
  engine::GameObject* wheel = rotator.get();
  if (!wheel) return;
  if (Portrait()) {
    // angle_ is both input and result here, with the start angle worked in. Calling this again
    // without setting angle_ first would apply the start angle twice; SnapTo sets it each time.
    angle_ = GetFinalAngle(angle_);
    wheel->transform().SetLocalEulerAngles({angle_, startAngle.y, startAngle.z});
  } else {
    angle_ = GetFinalAngle(angle_);
    wheel->transform().SetLocalEulerAngles({startAngle.x, angle_, startAngle.z});
  }
}

float GameSelector::GetFinalAngle(float value) const {
  if (Portrait()) return std::clamp(angle_, maxLowerAngle_, maxUpperAngle_) + startAngle.x;
  return startAngle.y - value;
}

void GameSelector::UpdateButtons() {
  for (auto& b : buttonList)
    if (b) b->UpdateButton();
}

void GameSelector::SnapTo(int index) {
  angle_ = GetAngleByIndex(index);
  UpdateRotator();
  UpdateButtons();
}

// Gives the value UpdateRotator expects, before the start angle is applied. In landscape it runs
// backwards, as GetFinalAngle subtracts it: index 3 of 10 games gives 15 + 15 * 7 = 120.
float GameSelector::GetAngleByIndex(int index) const {
  const auto i = static_cast<float>(index);
  if (Portrait()) return angleRaster * i;
  return angleRaster + angleRaster * (static_cast<float>(gameList.size()) - i);
}

// Gives the target on the scale GetRotatorEulerAngle reads, so a key step can compare the two
// directly. Index 3 is 45 in portrait and 225 in landscape.
float GameSelector::GetAngleByIndexReal(int index) const {
  const auto i = static_cast<float>(index);
  return Portrait() ? angleRaster * i : angleRaster * i + 180.0f;
}

float GameSelector::GetRotatorEulerAngle() const {
  const engine::GameObject* wheel = rotator.get();
  if (!wheel) return 0.0f;
  const glm::vec3 e = wheel->transform().eulerAngles();
  if (!Portrait()) return e.y;
  // Past a quarter turn the Euler angles come back folded, with x falling again and z flipped. An
  // x of 75 with z at 180 is unfolded to 105, so the angle keeps rising along the wheel.
  float x = e.z > 90.0f ? 180.0f - e.x : e.x;
  // Just past the first tile reads as a small negative turn, not as nearly 360.
  if (x > 270.0f) x -= 360.0f;
  return x;
}

void GameSelector::SetSelectedButton(GameButton* button) {
  // Moves the frame first, then restarts its fade from nothing. Callers that want the frame to
  // stay fully visible while it moves use MoveSelectFrame alone.
  MoveSelectFrame(button);
  engine::SpriteRenderer* frame = buttonSelectFrame.get();
  if (!frame || !button) return;
  frame->transform().localScale = glm::vec3(1.0f);
  frame->color.a = 0.0f;
  frameFadeTime = 0.0f;
  newSelectButton = true;
}

void GameSelector::MoveSelectFrame(GameButton* button) {
  // Recorded before the frame is looked at, so keys and choices work even when the wheel has no
  // frame picture.
  selectedButton = button;
  engine::SpriteRenderer* frame = buttonSelectFrame.get();
  if (!frame) return;
  if (!button) {
    frame->gameObject().SetActive(false);
    return;
  }
  engine::Transform& t = frame->transform();
  // The frame becomes a child of the tile and so turns with it. Its local position and rotation
  // are set afterwards because they are relative to the new parent.
  t.SetParent(&button->transform(), false);
  t.localPosition = {0.0f, 0.0f, 0.05f};
  t.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  frame->gameObject().SetActive(true);
}

// Compares the distance factors stored in the tiles, so the drag and stop paths call UpdateButtons
// first. Of equal tiles the one with the lower index wins, and null means there are no tiles.
GameButton* GameSelector::GetClosestButtonToCenter() const {
  GameButton* best = nullptr;
  for (const auto& b : buttonList)
    if (GameButton* tile = b.get(); tile && (!best || tile->GetDistanceFactor() < best->GetDistanceFactor()))
      best = tile;
  return best;
}

GameButton* GameSelector::GetClosestButtonToTouchPos(const glm::vec3& point) const {
  GameButton* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& b : buttonList) {
    GameButton* tile = b.get();
    if (!tile) continue;
    const float d = glm::distance(tile->transform().position(), point);
    if (!best || d < bestDistance) {
      best = tile;
      bestDistance = d;
    }
  }
  return best;
}

GameButton* GameSelector::GetButtonAtScreenPoint(glm::vec2 point) const {
  const engine::Camera* c = cam.get();
  // Without a camera no tile can be matched to the pointer, so taps choose nothing while the keys
  // still work.
  if (!c) return nullptr;
  GameButton* top = nullptr;
  float topDepth = 0.0f;
  for (const auto& b : buttonList) {
    GameButton* tile = b.get();
    float depth = 0.0f;
    if (tile && tile->CoversScreenPoint(*c, point, depth) && (!top || depth < topDepth)) {
      top = tile;
      topDepth = depth;
    }
  }
  return top;
}

int GameSelector::GetIndexOfGameName(const std::string& gameName) const {
  for (size_t i = 0; i < gameList.size(); ++i)
    if (gameList[i] == gameName) return static_cast<int>(i);
  return -1;
}

// Null stands for an index out of range as well as for an empty slot, so callers can pass any
// index but have to test the result.
GameButton* GameSelector::Button(int index) const {
  if (index < 0 || index >= static_cast<int>(buttonList.size())) return nullptr;
  return buttonList[static_cast<size_t>(index)].get();
}

// ---------------------------------------------------------------- properties

void GameSelector::SetLastCurrentGameIndex(int index) {
  // The index is not checked here; readers go through Button or test the range themselves. Every
  // call also writes to the stashbook, so the last game is there for the next MakeButtons.
  lastCurrentGameIndex_ = index;
  if (Data* data = Data::instance.get())
    data->SaveToStashbook(StoredIndexKey(), index);
  else
    StashbookManager::SaveToStashbook(StoredIndexKey(), index);
}

float GameSelector::maxUpperAngle() const { return Portrait() ? maxUpperAngle_ : 330.0f; }
float GameSelector::maxLowerAngle() const { return Portrait() ? maxLowerAngle_ : 180.0f; }

bool GameSelector::isTouched() const {
  const GameSelectorRotator* surface = selectorRotator.get();
  return surface && surface->isTouched;
}

float GameSelector::GetFrameRate() const {
  const float dt = engine::Time::deltaTime;
  // A frame time of 0 gives 0 instead of a division by zero.
  return dt > 0.0f ? 1.0f / dt : 0.0f;
}

float GameSelector::GetRealMousePos() const { return engine::Input::mousePosition().y; }

float GameSelector::GetScreenMousePos() const {
  const engine::Camera* c = cam.get();
  if (!c) return 0.0f;
  const glm::vec2 m = engine::Input::mousePosition();
  return c->ScreenToWorldPoint({m.x, m.y, c->nearClipPlane}).y;
}

bool GameSelector::IsMouseMoving() {
  const glm::vec2 m = engine::Input::mousePosition();
  // The reference point is where the button went down, not last frame's position, so a slow drag
  // also passes the threshold in the end. On the frame of the press itself the distance is 0 and
  // the answer is normally false.
  if (engine::Input::GetMouseButtonDown(0)) lastMousePos_ = m;
  return glm::distance(m, lastMousePos_) > movePixelThreshold;
}

}  // namespace brassmoor
