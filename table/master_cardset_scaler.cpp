/*
 * Works out by what factor the hand must grow or shrink to fill the room given by scene markers or
 * by the camera, and keeps the resulting scale per table type. CheckScaling measures and applies a
 * type not yet stored, while SetScaling either applies the stored value or measures and stores a
 * new one without applying it. ScaleMasterSet puts a stored scale on the transform, and
 * ResetScaling empties the store so that the next check measures again.
 */
#include "table/master_cardset_scaler.h"

#include <algorithm>
#include <cmath>

#include "core/data.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "presentation/screen_orientation_manager.h"
#include "table/card_set.h"

namespace brassmoor {
namespace {

engine::Transform* FindInScene(const engine::Component& from, const char* name) {
  engine::GameObject* found = from.gameObject().scene().Find(name);
  return found ? &found->transform() : nullptr;
}

bool Landscape() {
  const ScreenOrientationManager* m = ScreenOrientationManager::instance.get();
  return m ? m->screenOrientation() == Orientation::LandscapeLeft : !Helpers::IsPortrait();
}

void Debug(const std::string& line) {
  if (Data::isDebug) engine::Log::Info(line);
}

}  // namespace

CardSet* MasterCardsetScaler::Hand() {
  if (!cardset) cardset = gameObject().GetComponent<CardSet>();
  return cardset.get();
}

bool MasterCardsetScaler::CheckScaling(const std::string& tableType) {
  const bool missing = !sclDict.contains(tableType);
  Debug("masterScale... checkScaling... tableType = " + tableType + " checkScl = " + (missing ? "True" : "False"));
  if (!missing) return false;
  SetScaling(tableType, true, true);
  if (sclDict.contains(tableType)) ScaleMasterSet(tableType);
  return true;
}

void MasterCardsetScaler::SetScaling(const std::string& tableType, bool initTable, bool newCardSet) {
  if (!newCardSet && sclDict.contains(tableType)) {
    Debug("#mcScale# table Type = " + tableType + " use dict value... ");
    ScaleMasterSet(tableType);
    return;
  }
  CardSet* hand = Hand();
  if (!hand) return;
  // The cards take their size before width and height are read below; the other way round the
  // factor would come from the old size.
  hand->ScaleCardsInMasterCardSetIntoBoxCollSize();
  if (!initTable) {
    Debug("masterScale............. comes from masterset... tableType = " + tableType + " return now...");
    return;
  }
  const float w = hand->GetCardSetWidth();
  const float h = hand->GetCardHeight();
  engine::Transform* bottom = FindInScene(*this, "masterCardBtmMarker");
  const std::string error = name() + " No SCALING...!!!!!... tableType = " + tableType;
  float f = 0.0f;
  if (tableType == "multi") {
    engine::Transform* left = FindInScene(*this, "leftBorderMarker");
    if (!left) {
      engine::Log::Warning("no leftBorderMarker found");
      engine::Log::Warning(error);
      return;
    }
    // The marker's distance from x = 0 counts for both sides, so a marker at -4 gives a width of
    // 8.
    float space = 2.0f * std::fabs(left->position().x);
    f = w > 0.0f ? space / w : 0.0f;
    // Below the pay columns the hand may take the table's full width, but only
    // when the hand at that width fits under them: judged at the narrow width,
    // a 4:3 window's hand grew over the columns and the bet row.
    const float v = left->position().y - (bottom ? bottom->position().y : 0.0f);
    const float full = GetFullTableSpace();
    const float fFull = w > 0.0f ? full / w : 0.0f;
    // The height grows by the same factor: a hand 10 wide and 3 high with 16 available gets 1.6
    // and needs more than 4.8 below the marker, or it keeps the narrow factor.
    if (v > h * fFull) f = fFull;
  } else {
    float space = 0.0f;
    if (Landscape()) {
      engine::Transform* marker = FindInScene(*this, "singleMasterSetMarker");
      if (!marker) {
        engine::Log::Warning(error);
        return;
      }
      space = 2.0f * std::fabs(marker->position().x);
    } else {
      space = GetFullTableSpace();
    }
    f = w > 0.0f ? space / w : 0.0f;
  }
  // A hand without width arrives here with 0, and the negated test also turns away NaN, so no
  // unusable scale is stored.
  if (!(f > 0.0f) || !std::isfinite(f)) {
    engine::Log::Warning(error);
    return;
  }
  // The factor is relative to the scale the hand was measured at: at scale 0.5, a width of 8 in a
  // space of 6 stores 0.375.
  sclDict[tableType] = transform().localScale * f;
  Debug("#mcScale# updateScling... add sclDict ... tableType = " + tableType);
}

void MasterCardsetScaler::ScaleMasterSet(const std::string& tableType) {
  auto it = sclDict.find(tableType);
  if (it == sclDict.end()) {
    Debug("#mcScale# scleMasterSet... tableType nich in list!!!!!... tableType = " + tableType);
    return;
  }
  transform().localScale = it->second;
}

void MasterCardsetScaler::ResetScaling() {
  sclDict.clear();
  Debug("#mcScale# --------- clear dict ------- ");
}

// Aspect times full height: 1080 by 1920 in portrait with half-height 5 gives 0.5625 × 10 × 0.95 =
// 5.34, while 2400 by 1080 in landscape is held to 1.777778 and gives 16.89.
float MasterCardsetScaler::FullTableSpace(float screenWidth, float screenHeight, bool portrait,
                                          float orthographicSize) {
  if (screenHeight <= 0.0f) return 0.0f;
  float a = screenWidth / screenHeight;
  const bool wide = a > 1.0f;
  a = portrait ? std::clamp(a, 0.45f, 0.75f) : std::clamp(a, 1.333333f, 1.777778f);
  if (portrait && wide) a = 0.75f;
  return a * orthographicSize * 2.0f * 0.95f;
}

float MasterCardsetScaler::GetFullTableSpace() const {
  const engine::Camera* c = cam.get();
  if (!c) c = engine::Camera::main();
  const float half = c ? c->orthographicSize : 0.0f;
  return FullTableSpace(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                        !Landscape(), half);
}

}  // namespace brassmoor
