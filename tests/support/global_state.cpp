#include "tests/support/global_state.h"

#include "catalogue/paytable_manager.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game.h"
#include "core/load_screen.h"
#include "core/paid_round.h"
#include "core/phase_gate.h"
#include "core/post_man.h"
#include "core/round_stakes.h"
#include "core/scene_load.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/app/resources.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/app/time.h"
#include "engine/audio/audio.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_layer.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/text/text_asset.h"
#include "menus/hands_info_table.h"
#include "menus/modal_panel.h"
#include "menus/on_key.h"
#include "menus/paytable_editor.h"
#include "menus/paytable_editor_paytable.h"
#include "menus/ui_help_menu_paytable.h"
#include "platform/analytics_service.h"
#include "platform/build_parameters.h"
#include "platform/link_opener.h"
#include "platform/reachability.h"
#include "platform/test_ad_network.h"
#include "presentation/canvas_dpi_scaler.h"
#include "presentation/canvas_manager.h"
#include "presentation/game_selector.h"
#include "presentation/screen_orientation_manager.h"
#include "presentation/slot_display_manager.h"
#include "rewards/ad_manager.h"
#include "rewards/analytics_manager.h"
#include "rewards/internet_manager.h"
#include "rewards/reward_manager.h"
#include "table/bet_manager.h"
#include "table/booster_manager.h"
#include "table/card_manager.h"
#include "table/double_up_manager.h"
#include "table/sprite_create_test.h"

namespace testing_support {
namespace {

void ResetEngine() {
  engine::Screen::Reset();
  engine::SortingLayer::Reset();
  engine::Time::Reset();
  engine::Time::SetWallClock({});
  engine::Input::Reset();
  engine::PointerLayer::active.reset();
  engine::Physics2D::Reset();
  engine::Random::InitState(0);

  engine::Application::ResetQuit();
  engine::Application::targetFrameRate = -1;
  engine::Application::version = "1.0.0";
  engine::Application::persistentDataPath.clear();
  engine::Application::isEditor = false;
  engine::Application::isHeadless = false;

  engine::SystemInfo::deviceType = engine::DeviceType::Desktop;
  engine::SystemInfo::graphicsMemorySize = 1024;
  engine::SystemInfo::maxTextureSizeOverride = 0;

  engine::RenderDevice::emptyScreenColor = engine::RenderDevice::kDefaultEmptyScreenColor;
  engine::RenderTexture::active = nullptr;
  engine::EventSystem::instance.reset();

  engine::SettingsStore::Use(nullptr);  // a fresh, empty in-memory store
  engine::AudioSettings::Use(nullptr);  // the silent recorder
  engine::Log::SetSink({});
  engine::Log::SetQuiet(false);
  engine::Log::SetLevel(engine::LogLevel::Warning);

  // What content registers (moulds, sheets, clips, scenes, texts); a test that
  // needs the game's content registers it again (content::RegisterAll).
  engine::Resources::Clear();
  engine::Scene::ClearSceneBuilders();
  engine::TextAssets::Clear();
  // Layer names (LayerMask) stay: like a project's layer table they are fixed
  // for the process, and content keeps the numbers it was given.
}

void ResetGame() {
  brassmoor::Data::isDebug = false;
  brassmoor::SceneLoad::ClearPreparation();
  // A loading step a frame, whatever the machine's speed: tests count frames.
  brassmoor::SceneLoad::SetClock([] { return 0.0; });
  brassmoor::RoundStakes::UseBet(nullptr, nullptr);
  brassmoor::RoundStakes::UseBooster(nullptr, nullptr);
  brassmoor::PhaseGate::Reset();
  brassmoor::OnKey::Reset();
  brassmoor::PaidRound::Reset();

  // Every manager's instance; a handle reads as empty once its manager is
  // destroyed, but a test may point one at an object of its own.
  brassmoor::PostMan::instance.reset();
  brassmoor::Data::instance.reset();
  brassmoor::Game::instance.reset();
  brassmoor::LoadScreen::instance.reset();
  brassmoor::AudioManager::instance.reset();
  brassmoor::PaytableManager::instance.reset();
  brassmoor::GameSelector::instance.reset();
  brassmoor::ScreenOrientationManager::instance.reset();
  brassmoor::SlotDisplayManager::instance.reset();
  brassmoor::AnalyticsManager::instance.reset();
  brassmoor::BetManager::instance.reset();
  brassmoor::BoosterManager::instance.reset();
  brassmoor::CardManager::instance.reset();
  brassmoor::DoubleUpManager::instance.reset();
  brassmoor::AdManager::instance.reset();
  brassmoor::CanvasManager::instance.reset();
  brassmoor::CanvasDpiScaler::instance.reset();
  brassmoor::SpriteCreateTest::instance.reset();
  brassmoor::ModalPanel::modalPanel.reset();
  brassmoor::PaytableEditor::instance.reset();
  brassmoor::PaytableEditorPaytable::instance.reset();
  brassmoor::UIHelpMenuPaytable::instance.reset();
  brassmoor::HandsInfoTable::instance.reset();
  // MyTime keeps its handle to itself and makes a new clock object whenever the
  // old one is gone with its scene.

  brassmoor::InternetManager::instance.reset();
  brassmoor::RewardManager::instance.reset();

  platform::AnalyticsService::Use(nullptr);
  // Tests run offline on a fresh test network, as a release build: a debug
  // build's 5 s first reward would drop coins into every longer test's bank.
  platform::TestAdNetwork::Reset();
  platform::Reachability::SetOnline(false);
  platform::BuildParameters::SetReleaseType("Release");
  // No test hands a link to the desktop: an accepted link goes nowhere.
  platform::SetLinkHandler([](const std::string&) { return true; });
}

}  // namespace

void ResetGlobalState() {
  ResetEngine();
  ResetGame();
}

}  // namespace testing_support
