// The reward popups: "RewardMenu" (the timed coin reward, opened by the reward
// timer; its opening pays), "UnlimitedCoinsMenu" (set or add coins, opened by
// its button and when the bank cannot pay a bet) and "EarnRewardMessageMenu"
// (what a rewarded video has just granted). Each video offer is a VideoAdButton
// holding its "Video..." button and a "NoVideo..." note.
#include "content/popup_builder.h"
#include "content/popups.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "rewards/bankrott_video_reward.h"
#include "rewards/coins_unlimited.h"
#include "rewards/earn_reward_message.h"
#include "rewards/reward_display.h"
#include "rewards/video_ad_button.h"

namespace content {
namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::RectTransform;
using engine::TextAnchor;
using Type = brassmoor::RewardManager::RewardDisplayType;

// A fixed-height slot for a column layout. Its LayoutElement asks for a height only; a caller that
// wants a set width changes that same component, as the slider does with 520.
GameObject* Block(engine::Scene& scene, GameObject* parent, const std::string& name, float height) {
  GameObject* go = engine::canvas::Element(scene, parent, name);
  auto* le = go->AddComponent<engine::LayoutElement>();
  le->preferredHeight = height;
  // -1 stands for no preference, which leaves the width to the parent's layout.
  le->preferredWidth = -1.0f;
  return go;
}

// A video offer: the button when a video is ready, else the note.
GameObject* VideoOffer(engine::Scene& scene, GameObject* parent, brassmoor::VideoRewardType type,
                       const popup::ButtonSpec& button, const std::string& note) {
  GameObject* offer = Block(scene, parent, "videoOffer", 60.0f);
  auto* row = offer->AddComponent<engine::HorizontalLayoutGroup>();
  row->childAlignment = TextAnchor::MiddleCenter;
  // Without forced expansion the children keep their preferred sizes and are centred as a group.
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  popup::LabelledButton(scene, offer, button);
  engine::Text* noVideo = popup::Label(scene, offer, "NoVideoNote", note, 22.0f, TextAnchor::MiddleCenter,
                                       popup::colors::kMuted);
  // Gives the wrapped note a width to wrap at, since the row does not stretch it. Beside the 420
  // wide button of the reward popup it would need 940 units in a 640 wide panel, so the layout
  // counts on one of the two being hidden.
  noVideo->gameObject().AddComponent<engine::LayoutElement>()->preferredWidth = 520.0f;
  // Sits on the common parent of button and note, so hiding either one does not switch off the
  // component that chooses between them.
  offer->AddComponent<brassmoor::VideoAdButton>()->rewardType = type;
  return offer;
}

// A popup label whose text is left to a RewardDisplay on the same object; `type` picks what it
// shows.
engine::Text* Display(engine::Scene& scene, GameObject* parent, const std::string& name, Type type, float size,
                      engine::Color color) {
  engine::Text* text = popup::Label(scene, parent, name, "", size, TextAnchor::MiddleCenter, color);
  text->gameObject().AddComponent<brassmoor::RewardDisplay>()->rewardDisplayType = type;
  return text;
}

// The parts stack from top to bottom in the order of the calls, because the frame keeps its
// default `bodyColumn`; moving a call moves the part on screen. Escape works through the frame's
// close button, also left at its default.
void BuildRewardMenu(engine::Scene& scene, GameObject* menuContainer) {
  popup::Frame f = popup::PopupFrame(scene, menuContainer,
                                     {.name = "RewardMenu", .title = "Coin Reward", .size = {640, 500}});
  popup::Label(scene, f.body, "txt_intro", "Your timed reward is in the bank:", 24.0f, TextAnchor::MiddleCenter,
               popup::colors::kMuted);
  Display(scene, f.body, "txt_value", Type::RewardValueMenu, 72.0f, popup::colors::kGold);
  popup::Label(scene, f.body, "txt_unit", "GambleCoins", 26.0f);
  Display(scene, f.body, "txt_next", Type::RewardCounter, 22.0f, popup::colors::kMuted);
  VideoOffer(scene, f.body, brassmoor::VideoRewardType::DoubleTimeReward,
             {.name = "VideoButtonReward", .caption = "\u25b6  Watch a video: double it", .keys = {KeyCode::V},
              .keyHint = "V", .size = {420, 56}},
             "No video to double it right now");
  // Collect sends "OkayButtonUp", which closes the popup. The payment does not wait for it, as it
  // belongs to the opening.
  popup::ButtonRow(scene, f.body,
                   {{.name = "OkayButton",
                     .caption = "Collect",
                     .keys = {KeyCode::Return, KeyCode::KeypadEnter},
                     .keyHint = "Return",
                     .isDefault = true}});
}

void BuildUnlimitedCoinsMenu(engine::Scene& scene, GameObject* menuContainer) {
  popup::Frame f = popup::PopupFrame(scene, menuContainer,
                                     {.name = "UnlimitedCoinsMenu", .title = "Unlimited Coins", .size = {700, 600}});
  f.body->AddComponent<brassmoor::CoinsUnlimited>();  // its "Slider" is a direct child
  popup::Label(scene, f.body, "txt_bank", "bank: ", 24.0f, TextAnchor::MiddleCenter, popup::colors::kMuted);
  popup::Label(scene, f.body, "txt_number", "", 64.0f, TextAnchor::MiddleCenter, popup::colors::kGold);

  GameObject* slider = Block(scene, f.body, "Slider", 36.0f);
  // Block has already added the LayoutElement, so it is fetched and changed rather than added a
  // second time.
  slider->GetComponent<engine::LayoutElement>()->preferredWidth = 520.0f;
  // The track's image also gives the pointer something to hit; fill and handle turn raycasts off
  // so that they do not get in its way.
  slider->AddComponent<engine::Image>()->color = popup::colors::kRow;
  GameObject* fill = engine::canvas::Element(scene, slider, "Fill");
  RectTransform* fillRect = RectTransform::Of(*fill);
  // Both anchors at x = 0 and a zero sizeDelta pin the fill to the left edge at full height with
  // no width. Its width then follows anchorMax.x: at 0.5 it would cover 260 of the track's 520
  // units.
  fillRect->anchorMin = {0.0f, 0.0f};
  fillRect->anchorMax = {0.0f, 1.0f};
  fillRect->sizeDelta = {0.0f, 0.0f};
  auto* fillImage = fill->AddComponent<engine::Image>();
  // Multiplies channel by channel: the gold keeps its hue and only the alpha is scaled to 45%.
  fillImage->color = popup::colors::kGold * engine::Color(1.0f, 1.0f, 1.0f, 0.45f);
  fillImage->raycastTarget = false;
  GameObject* handle = engine::canvas::Element(scene, slider, "Handle", {24.0f, 36.0f});
  auto* handleImage = handle->AddComponent<engine::Image>();
  handleImage->color = popup::colors::kGold;
  handleImage->raycastTarget = false;
  // Added once both rects exist, since it is handed pointers to them. No range or start value is
  // set here.
  auto* s = slider->AddComponent<engine::Slider>();
  s->fillRect = fillRect;
  s->handleRect = RectTransform::Of(*handle);

  // The panel's hint moves its own text 3 em down: its block leaves the room.
  GameObject* info = Block(scene, f.body, "sliderInfo", 84.0f);
  engine::Text* hint = popup::Label(scene, info, "txt_sliderInfo", "", 22.0f, TextAnchor::UpperCenter,
                                    popup::colors::kMuted);
  // The block has no layout group to size the hint, so it is stretched over the block by hand.
  RectTransform::Of(hint->gameObject())->Stretch();
  // Display only: this builder binds no arrow keys, so the text must be kept in step with the code
  // that handles them.
  popup::Label(scene, f.body, "txt_keys", "\u2190 \u2192 change the amount", 18.0f, TextAnchor::MiddleCenter,
               popup::colors::kMuted);
  // The offer is kept because the amount goes into the same row, after the button. Their 330 + 130
  // = 460 units, before spacing, fit the 700 wide panel.
  GameObject* offer = VideoOffer(scene, f.body, brassmoor::VideoRewardType::GambleCoins,
                                 {.name = "VideoButtonCoins", .caption = "\u25b6  Watch a video for", .keys = {KeyCode::V},
                                  .keyHint = "V", .size = {330, 56}},
                                 "");
  // The amount of the coin video beside its button, shown with it.
  engine::Text* amount = popup::Label(scene, offer, "VideoCoinsAmount", "", 30.0f, TextAnchor::MiddleLeft,
                                      popup::colors::kGold);
  amount->gameObject().AddComponent<engine::LayoutElement>()->preferredWidth = 130.0f;
  amount->gameObject().AddComponent<brassmoor::BankrottVideoReward>();
  // Return adds and S sets, so the default key is the one for adding. The two widths make 520
  // before spacing, the same as the slider.
  popup::ButtonRow(scene, f.body,
                   {{.name = "SetButton", .caption = "Set bank", .keys = {KeyCode::S}, .keyHint = "S", .size = {240, 56}},
                    {.name = "AddButton",
                     .caption = "Add to bank",
                     .keys = {KeyCode::Return, KeyCode::KeypadEnter},
                     .keyHint = "Return",
                     .isDefault = true,
                     .size = {280, 56}}});
}

void BuildEarnRewardMessageMenu(engine::Scene& scene, GameObject* menuContainer) {
  popup::Frame f = popup::PopupFrame(scene, menuContainer,
                                     {.name = "EarnRewardMessageMenu", .title = "You earned", .size = {560, 440}});
  f.body->AddComponent<brassmoor::EarnRewardMessage>();
  // 190 units leave 40 to spare for an icon 150 high.
  GameObject* product = Block(scene, f.body, "product", 190.0f);
  GameObject* item = engine::canvas::Element(scene, product, "item");
  RectTransform::Of(*item)->Stretch();
  // A bare element with no Image, of the same name and size as the root object BuildIcon makes for
  // the reward moulds.
  engine::canvas::Element(scene, item, "icon", {150.0f, 150.0f});
  // Neither the item nor its icon shows until something activates the item.
  item->SetActive(false);
  popup::Label(scene, f.body, "txt_info", "", 34.0f, TextAnchor::MiddleCenter, popup::colors::kGold);
  popup::ButtonRow(scene, f.body,
                   {{.name = "OkayButton",
                     .caption = "OK",
                     .keys = {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Escape},
                     .keyHint = "Return",
                     .isDefault = true}});
}

}  // namespace

// The three popups share no objects, only the container. Each stays inactive until it is requested
// by its frame's name, so renaming a frame breaks its requests.
void BuildRewardMenus(engine::Scene& scene, GameObject* menuContainer) {
  BuildRewardMenu(scene, menuContainer);
  BuildUnlimitedCoinsMenu(scene, menuContainer);
  BuildEarnRewardMessageMenu(scene, menuContainer);
}

}  // namespace content
