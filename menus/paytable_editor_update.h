#pragma once
// What the pay-table editor's views share: the editor collects them by type and
// object name and drives them without knowing their kind (the read-out of the
// selected row's pays, its win name, its colours).
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/geometry.h"

namespace brassmoor {

// The pays of one win row for 1 to 5 coins.
using CoinValues = std::array<int32_t, 5>;

class IPaytableEditorUpdate {
 public:
  virtual ~IPaytableEditorUpdate() = default;
  // The selected win changed (or one of its pays): a view takes what it shows.
  // The name and the pays may be absent; activeCoinIndex 0..4, or -1 for none;
  // with updateAllCoins clear only the cell of activeCoinIndex is rewritten.
  virtual void OnChangeWinType(const std::string* winTypeName, const CoinValues* coinWinArray, int activeCoinIndex,
                               bool updateAllCoins, const engine::Color& color) = 0;
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool isActive, int activeCoinIndex) = 0;
  // The view's scene object's name.
  virtual std::string GetName() const = 0;
};

}  // namespace brassmoor
