/*
 * Runs the switch between menu and card table as a handshake of messages and cover callbacks. A
 * message sets gameState and brings the cover in; when the cover reports "onStage", the state
 * picks LoadMenu or StartGame to rebuild what lies behind it. GameSelectorReady or
 * BetManagerSetupDone then asks for the cover to lift, and LateUpdate carries that out once frames
 * are short and the message queue is empty. The cover's "destoyed" report ends the round with
 * MenuReady or GameReady. State and game name must therefore be set before the cover is shown.
 */
#include "core/game.h"

#include "catalogue/raw_data.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/helpers.h"
#include "core/load_screen.h"
#include "core/post_man.h"
#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/app/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/app/resources.h"
#include "engine/scene/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/app/time.h"
#include "presentation/enter_exit_stage.h"
#include "presentation/game_selector.h"
#include "presentation/screen_orientation_manager.h"
#include "rewards/analytics_manager.h"
#include "table/card_manager.h"

namespace brassmoor {
namespace {

// Passes a failed search on as null, so a marker missing from the stage leaves an empty reference.
engine::GameObject* FoundObject(engine::Transform* t) { return t ? &t->gameObject() : nullptr; }

}  // namespace

void Game::Awake() {
  instance = this;
  // The cover's report arrives by this text name, so the name must stay the same on both sides.
  RegisterMethod("EnterExitStageCallback", [this](const std::string& text) { EnterExitStageCallback(text); });
}

void Game::OnDestroy() {
  // If another Game has taken over the reference in its Awake, destroying this one must not clear
  // it.
  if (instance == this) instance = nullptr;
}

void Game::Start() {
  // At 30 frames a second a frame lasts about 0.033 s, well under kSettledFrameTime. A target
  // below 10 would make every frame count as unsettled, and the cover would lift only on the
  // timeout.
  engine::Application::targetFrameRate = 30;
  SetupBlende();
  if (PostMan::instance) PostMan::instance->Register(this);
  // START marks the first pass: it loads the menu like MENU, but lets DataReady arm the intro and
  // makes the first MenuReady carry true.
  gameState = GameState::START;
  if (AnalyticsManager* analytics = AnalyticsManager::instance.get())
    for (const std::string& game : RawData::GetGameNameList()) analytics->UpdateCounter("gameName_" + game, 0);
}

void Game::Send(const std::string& key) {
  if (PostMan::instance) PostMan::instance->SendMessage(key);
}

// ---------------------------------------------------------------- the cover

void Game::SetupBlende() {
  EnterExitStage* cover = blendeAll.get();
  if (!cover) return;
  // Both ends of the move share position, rotation and scale and differ only in alpha, which makes
  // it a pure fade. The colour the cover has at this call becomes its fully shown colour.
  const engine::Transform& t = cover->transform();
  const engine::Color shown = cover->GetCurrentColor();
  const engine::Color hidden{shown.r, shown.g, shown.b, 0.0f};
  cover->SetEndConditions(t.position(), t.rotation(), t.localScale, shown);
  cover->SetStartConditions(t.position(), t.rotation(), t.localScale, hidden);
  cover->owner = &gameObject();
  cover->SetBooleanConditionsForShow(false, false, false, true);
  cover->SetBooleanConditionsForHide(false, false, false, true, false);
  // The second time is for coming in and the fourth for going out, as in SetBlendeTimes. The first
  // cover thus appears at once and takes maxIntroTime to fade.
  cover->SetMaxBlendTime(0.0f, 0.0f, -1.0f, maxIntroTime);
  cover->slowIn = false;
  cover->slowOut = true;
}

void Game::SetBlendeTimes(float enter, float exit) {
  if (EnterExitStage* cover = blendeAll.get()) cover->SetMaxBlendTime(0.0f, enter, -1.0f, exit);
}

void Game::ShowBlende() {
  blendeHidePending_ = false;  // covered again before it lifted: it stays
  if (EnterExitStage* cover = blendeAll.get()) cover->Show();
}

void Game::HideBlende() {
  // This only files the request; LateUpdate does the lifting. Asking again restarts both the wait
  // and the count of settled frames.
  blendeHidePending_ = true;
  blendeHideWait_ = 0.0f;
  settledFrames_ = 0;
}

void Game::LateUpdate() {
  if (!blendeHidePending_) return;
  blendeHideWait_ += engine::Time::deltaTime;
  // After the updates: what they queued is delivered next frame, and the stage
  // changes with it.
  const bool quiet = !PostMan::instance || !PostMan::instance->HasQueued();
  // Settled frames must follow one another, as a long frame or a queued message resets the count.
  // With an empty queue, frames of 0.3, 0.05 and 0.05 s give counts 0, 1 and 2, so the cover lifts
  // on the third. If the queue never empties, it lifts once the summed wait reaches 1 s.
  settledFrames_ = quiet && engine::Time::deltaTime <= kSettledFrameTime ? settledFrames_ + 1 : 0;
  if (settledFrames_ < kSettledFrames && blendeHideWait_ < kMaxSettleTime) return;
  blendeHidePending_ = false;
  if (EnterExitStage* cover = blendeAll.get()) cover->Hide();
}

void Game::EnterExitStageCallback(const std::string& eventMsg) {
  if (eventMsg == "onStage") {
    Send("BlendeOn");
    // The new stage's references must be in place first, because LoadMenu and StartGame work
    // through gameSelector and cardGameContainer.
    if (newScreenOrientation) InitCardGameContainer();
    switch (gameState) {
      case GameState::MENU:
      case GameState::START: LoadMenu(); break;
      case GameState::GAME: StartGame(gameName); break;
      default: break;
    }
  } else if (eventMsg == "destoyed") {
    // The spelling of "destoyed" is part of the agreement with the sender and must match it
    // exactly.
    switch (gameState) {
      case GameState::MENU:
        if (PostMan::instance) PostMan::instance->SendMessage("MenuReady", false);
        break;
      case GameState::GAME: Send("GameReady"); break;
      case GameState::START:
        gameState = GameState::MENU;
        if (PostMan::instance) PostMan::instance->SendMessage("MenuReady", true);
        break;
      default: break;
    }
    // Replaces the long intro fade from the first round on; every later cover takes 0.25 s each
    // way.
    SetBlendeTimes(0.25f, 0.25f);
  }
}

// ---------------------------------------------------------------- messages

bool Game::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  // Matches anywhere in the key, since the game's name is attached to it. "GameSelectorReady" does
  // not match, as its words stand in another order.
  if (key.find("SelectGame") != std::string::npos) {
    SelectGame(msg);
    return true;
  }
  if (key == "NewScreenOrientation") {
    newScreenOrientation = true;
    ShowBlende();
  } else if (key == "DataReady") {
    // Remembered until GameSelectorReady, so that IntroStart is sent once for the first menu and
    // not on later returns to it.
    isStart = gameState == GameState::START;
    if (isStart) Send("LoadingFinished");
  } else if (key == "GameSelectorReady") {
    if (isStart) {
      Send("IntroStart");
      isStart = false;
    }
    if (LoadScreen* overlay = LoadScreen::instance.get()) {
      overlay->GameIsReady();
      overlay->Hide();
    }
    HideBlende();
  } else if (key == "BetManagerSetupDone") {
    // A table set up again (a new card design) while the cover is up for a new
    // stage must not lift the cover: the stage's own set-up follows behind it.
    if (newScreenOrientation) return false;
    // Nor does one that comes up as the player leaves for the wheel: the cover
    // is on its way in to take him there.
    if (gameState != GameState::GAME) return false;
    // After an orientation change this is reached because InitCardGameContainer lowers
    // newScreenOrientation before StartGame sets the table up again.
    if (engine::GameObject* logo = gameLogo.get()) logo->SetActive(true);
    if (LoadScreen* overlay = LoadScreen::instance.get()) overlay->Hide();
    HideBlende();
    Send("StartGame");
  } else if (key == "MenuButtonUp") {
    // The state must be tested before it is overwritten, or the table would never be told to exit.
    if (gameState == GameState::GAME) Send("ExitGame");
    gameState = GameState::MENU;
    ShowBlende();
  } else if (key == "NewPopupWindow") {
    // While the state is DOUBLEUP, BetManagerSetupDone is ignored; closing the same menu brings
    // GAME back.
    if (msg.info_string == "doubleUpMenu") gameState = GameState::DOUBLEUP;
  } else if (key == "CloseMenu") {
    if (msg.info_string == "doubleUpMenu") gameState = GameState::GAME;
  }
  return false;
}

void Game::SelectGame(const Msg& msg) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClick();
  Send("ExitMenu");
  gameName = msg.type;
  static const std::string prefix = "SelectGame_";
  // Strips every occurrence of the prefix: "SelectGame_Abc" becomes "Abc". Each pass shortens the
  // name, so the loop ends. The bare name is needed below as the key into the sprite sheet.
  for (size_t at = gameName.find(prefix); at != std::string::npos; at = gameName.find(prefix))
    gameName.erase(at, prefix.size());
  // Without an orientation manager this is false, and the logo comes from the sheet instead of the
  // message. A missing sheet leaves the logo empty.
  const bool portrait = ScreenOrientationManager::instance &&
                        ScreenOrientationManager::instance->screenOrientation() == Orientation::Portrait;
  if (portrait) {
    gameLogoSprite = msg.info_sprite;
  } else {
    auto sheet = engine::Resources::LoadSpriteSheet("SpriteSheets/gameButtonsPortrait");
    gameLogoSprite = sheet ? sheet->Find(gameName) : nullptr;
  }
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound("0028_card_foley_08", AudioManager::ONCE);
  // Set before the cover is shown, because the "onStage" callback reads it to choose StartGame.
  gameState = GameState::GAME;
  ShowBlende();
}

// ---------------------------------------------------------------- the two halves

void Game::InitCardGameContainer() {
  newScreenOrientation = false;  // the new stage is taken up now, or there is none to take
  if (engine::GameObject* old = cardGameContainer.get()) old->SetActive(false);
  engine::GameObject* stage = Data::instance ? Data::instance->gameContainer.get() : nullptr;
  if (!stage) {
    engine::Log::Warning(name() + " InitCardGameContainer... no orientation container");
    return;
  }
  // Looks at direct children only, while the markers below are sought in the table's whole
  // subtree. Inactive nodes are found too, which matters because LoadMenu switches the table off.
  if (engine::Transform* table = Helpers::GetTransformByName(&stage->transform(), "cardGameContainer", true, false)) {
    cardGameContainer = &table->gameObject();
    leftBorderMarker = FoundObject(Helpers::GetTransformByName(table, "leftBorderMarker", true, true));
    headerMarker = FoundObject(Helpers::GetTransformByName(table, "headerMarker", true, true));
    paytableSmallMarker = FoundObject(Helpers::GetTransformByName(table, "marker_paytableSmall", true, true));
    gameLogo = FoundObject(Helpers::GetTransformByName(table, "gameLogo", true, true));
    engine::Transform* background = Helpers::GetTransformByName(table, "tableBackground", true, true);
    tableBackground = background ? background->gameObject().GetComponent<engine::Renderer>() : nullptr;
  } else {
    engine::Log::Warning(name() + " InitCardGameContainer... no cardGameContainer in " + stage->name);
  }
  engine::Transform* selector = Helpers::GetTransformByName(&stage->transform(), "GameSelector", true, false);
  gameSelector = selector ? selector->gameObject().GetComponent<GameSelector>() : nullptr;
}

void Game::LoadMenu() {
  menuLoadTime = engine::Time::realtimeSinceStartup;
  Send("LoadMenu");
  // The table leaves its game while its container is still active; the container is switched off
  // afterwards.
  if (CardManager* table = CardManager::instance.get()) table->ExitGame();
  if (engine::GameObject* table = cardGameContainer.get()) table->SetActive(false);
  if (GameSelector* selector = gameSelector.get()) {
    selector->gameObject().SetActive(true);
    selector->Init();
  } else {
    engine::Log::Warning(name() + " LoadMenu... no game selector");
  }
  if (engine::GameObject* logo = gameLogo.get()) logo->SetActive(false);
  // gameName stays, but the logo is released until SelectGame picks the next one.
  gameLogoSprite.reset();
}

// Also runs when the orientation changes during a game, with the same name and the logo sprite
// still held from SelectGame.
void Game::StartGame(const std::string& newGameName) {
  if (GameSelector* selector = gameSelector.get()) selector->gameObject().SetActive(false);
  if (!cardGameContainer) InitCardGameContainer();
  if (engine::GameObject* table = cardGameContainer.get()) table->SetActive(true);
  if (PostMan::instance) PostMan::instance->SendMessage("InitGame", newGameName);
  if (engine::Renderer* background = tableBackground.get()) background->material().color = RawData::GetColor(newGameName);
  // The sprite is shared, not copied; the cast only drops const to fit the renderer's field. The
  // logo object itself is switched on later, at BetManagerSetupDone.
  if (engine::GameObject* logo = gameLogo.get())
    if (auto* sr = logo->GetComponent<engine::SpriteRenderer>())
      sr->sprite = std::const_pointer_cast<engine::Sprite>(gameLogoSprite);
  firstGame = false;
  Send("LoadGame_" + newGameName);
}

// ---------------------------------------------------------------- quitting

void Game::QuitGameByCode() {
  engine::Log::Info(name() + " QuitGameByCode... the game quits");
  quitGameInNextUpdate = true;
  // Each call restarts the countdown, so repeated calls put the quit off.
  updateCounter = 0;
}

void Game::Update() {
  if (!quitGameInNextUpdate) return;
  // The first Update after the request only raises the counter from 0 to 1; the second one quits,
  // which leaves a full frame in between.
  if (updateCounter <= 0) {
    ++updateCounter;
    return;
  }
  quitGameInNextUpdate = false;
  // Data gets its turn to finish before the application is told to quit.
  if (Data::instance) Data::instance->QuitGame();
  engine::Application::Quit();
}

void Game::CameraCheck() const {
  engine::Scene* scene = &gameObject().scene();
  std::vector<const engine::AudioListener*> listeners;
  scene->ForEachActive<engine::AudioListener>([&](engine::AudioListener& l) { listeners.push_back(&l); });
  // One listener or none is normal and logs nothing; from two on, each active one is named.
  if (listeners.size() < 2) return;
  for (const engine::AudioListener* l : listeners) engine::Log::Info("cam w audio = " + l->name());
}

}  // namespace brassmoor
