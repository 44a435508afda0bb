/*
 * Fits and fills a message box made of a name band and a number band. Setup finds the parts by
 * name and records the text scales that later shrinking starts from, so it comes before the other
 * calls. Init scales the whole box to its card set, and ShowTxt then sets texts and colours,
 * calling UpdateTxt to squeeze a long name when fixedSize is set. Parts that were not found are
 * skipped.
 */
#include "presentation/msg_box.h"

#include "core/data.h"
#include "core/helpers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "presentation/msg_box_mesh.h"
#include "table/card_manager.h"
#include "table/card_set.h"

namespace brassmoor {
namespace {

template <typename T>
T* Part(engine::Transform& root, const char* name) {
  engine::Transform* t = Helpers::GetTransformByName(&root, name, true, true);
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void MsgBox::Setup() {
  typeBg = Part<engine::SpriteRenderer>(transform(), "typeBg");
  typeBorder = Part<engine::SpriteRenderer>(transform(), "typeBorder");
  typeText = Part<engine::TextMesh>(transform(), "typeText");
  numberBg = Part<engine::SpriteRenderer>(transform(), "numberBg");
  numberBorder = Part<engine::SpriteRenderer>(transform(), "numberBorder");
  numberText = Part<engine::TextMesh>(transform(), "numberText");
  if (engine::TextMesh* t = typeText.get()) startTxtScale = t->transform().localScale;
  if (engine::TextMesh* n = numberText.get()) startNumberXScale = n->transform().localScale.x;
}

float MsgBox::GetWidth() const {
  const engine::SpriteRenderer* bg = typeBg.get();
  return bg ? bg->bounds().size().x : 0.0f;
}

// Scales the box so its band spans the card set plus the gap, times scaleFactor. A band 2 wide
// with a set of 3, a gap of 1 and a factor of 1 is scaled by 2 to a width of 4. A negative gap
// counts as 0.
void MsgBox::Init(float scaleFactor, float cardSetWidth, float setDistance) {
  const float w = GetWidth();
  if (w <= 0.0f) return;  // a box without a band cannot be measured
  transform().localScale *= (std::max(setDistance, 0.0f) + cardSetWidth) / w * scaleFactor;
  const CardManager* manager = CardManager::instance.get();
  const CardSet* master = manager ? manager->masterSet.get() : nullptr;
  const MsgBox* masterBox = master ? master->msgBox.get() : nullptr;
  if (!masterBox || masterBox == this) return;
  const float wm = masterBox->GetWidth();
  const float wo = GetWidth();
  // No box ends up wider than the master's: 4 against 3 is scaled by 0.75. The master's width is
  // read as it stands now, so the master should be sized first.
  if (wm > 0.0f && wm < wo) transform().localScale *= wm / wo;
}

std::string MsgBox::FormatAmount(int64_t amount) {
  if (amount >= 1000 && Data::instance) return Data::instance->FormatNumber(amount);
  if (amount >= 1000) {
    std::string digits = std::to_string(amount), out;
    for (size_t i = 0; i < digits.size(); ++i) {
      // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one at
      // index 1 (six left) and one at index 4 (three left), giving 1,234,567.
      if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
      out += digits[i];
    }
    return out;
  }
  return std::to_string(amount);
}

// An empty text keeps the name shown before, while the colours and the number are still updated.
void MsgBox::ShowTxt(const std::string& text, int64_t winNumber, const engine::Color& txtColor,
                     const engine::Color& bgColor, int cardType) {
  engine::TextMesh* name = typeText.get();
  if (name && !text.empty()) {
    name->text = text;
    txtSize = name->bounds().size();
    if (fixedSize) {
      // Undoes the squeeze of an earlier text, because UpdateTxt measures at the current scale but
      // computes the new one from startTxtScale.
      name->transform().localScale = startTxtScale;
      UpdateTxt();
    } else if (auto* mesh = gameObject().GetComponent<MsgBoxMesh>()) {
      mesh->SetSize(txtSize);
    }
  }
  if (name) name->color = txtColor;
  if (engine::SpriteRenderer* bg = typeBg.get()) bg->color = bgColor;
  if (engine::TextMesh* number = numberText.get()) {
    number->text = FormatAmount(winNumber);
    number->color = engine::Color::White();
    if (cardType == static_cast<int>(CardSet::CardType::MultiCard)) {
      // Long amounts are narrowed to fit: 2000000 is drawn at 0.825 of the starting width,
      // 12500000 at 0.75. Smaller amounts restore the full width.
      const float f = winNumber >= 10000000 ? 0.75f : winNumber >= 1000000 ? 0.825f : 1.0f;
      number->transform().localScale.x = startNumberXScale * f;
    }
  }
  if (engine::SpriteRenderer* nb = numberBg.get()) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    engine::Color::RGBToHSV(bgColor, h, s, v);
    // The number band keeps the hue and saturation of the name band at a fixed brightness of 0.6,
    // and is opaque even when bgColor is not.
    engine::Color c = engine::Color::HSVToRGB(h, s, 0.6f);
    c.a = 1.0f;
    nb->color = c;
  }
}

void MsgBox::UpdateTxt() {
  engine::TextMesh* name = typeText.get();
  if (!name) return;
  // The mesh must be rebuilt first, or the bounds could still be those of the previous text.
  name->ForceMeshUpdate();
  txtSize.x = name->localBounds().size().x * name->transform().lossyScale().x;
  if (!fixedSize) return;
  xBoxSize = GetWidth();
  // Only the x scale shrinks. In a box 10 wide the limit is 9.5; a text 12 wide is scaled by 9.5 /
  // 12 * 0.95, about 0.752, and ends about 9.03 wide.
  if (txtSize.x > 0.95f * xBoxSize && txtSize.x > 0.0f)
    name->transform().localScale = {startTxtScale.x * (0.95f * xBoxSize / txtSize.x) * 0.95f, startTxtScale.y,
                                    startTxtScale.z};
}

void MsgBox::SetRenderLayer(int renderLayer) {
  for (engine::SpriteRenderer* r : {typeBg.get(), typeBorder.get(), numberBg.get(), numberBorder.get()})
    if (r) r->sortingOrder = renderLayer;
  for (engine::TextMesh* t : {numberText.get(), typeText.get()})
    if (t) t->sortingOrder = renderLayer;
}

}  // namespace brassmoor
