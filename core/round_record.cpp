/*
 * Turns a round record into `key=value` fields joined by semicolons and reads such text back.
 * Writing puts out every field whatever the phase. Reading starts from the defaults, overwrites
 * the fields it finds and gives up at the first malformed one, so a caller never gets a half-read
 * record. Only the phase is required; any other missing field keeps its default.
 */
#include "core/round_record.h"

#include <charconv>

#include "core/helpers.h"
#include "core/stored_value.h"
#include "engine/app/log.h"
#include "engine/app/log_text.h"

namespace brassmoor {
namespace {

// Indexed by the numeric value of Phase, so the order must match the enum; a new phase also needs
// the loop bound in FromText raised.
constexpr const char* kPhaseNames[] = {"None", "Paid", "Dealt", "Drawn", "Gamble"};

// The number must fill the whole text: "12" passes, while "12x", "+12", an empty text and a value
// beyond 64 bits fail.
bool ReadNumber(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && at == end && !text.empty();
}

}  // namespace

// The game name and the cards are written unescaped, so neither may contain a semicolon, nor a
// card a comma.
std::string RoundRecord::ToText() const {
  std::string holdText, cardText;
  for (size_t i = 0; i < 5; ++i) {
    holdText += holds[i] ? '1' : '0';
    if (i > 0) cardText += ',';
    cardText += cards[i];
  }
  auto num = [](int64_t v) { return stored_value::FromInt(v); };
  return std::string("phase=") + kPhaseNames[static_cast<int>(phase)] + ";game=" + game + ";coins=" + num(coins) +
         ";hands=" + num(hands) + ";multiplier=" + num(multiplier) + ";booster=" + num(booster) + ";bet=" + num(bet) +
         ";cards=" + cardText + ";holds=" + holdText + ";win=" + num(win) + ";counted=" + num(counted) +
         ";stake=" + num(stake) + ";result=" + num(result);
}

std::optional<RoundRecord> RoundRecord::FromText(const std::string& text) {
  if (text.empty()) return std::nullopt;
  RoundRecord r;
  bool phaseRead = false;
  auto fail = [&](const std::string& why) {
    engine::Log::Warning("round record not used (" + why + "): " + engine::LogText(text));
    return std::nullopt;
  };
  for (const std::string& field : Helpers::SplitString(text, ";")) {
    const size_t eq = field.find('=');
    if (eq == std::string::npos) return fail("field without a value");
    const std::string key = field.substr(0, eq), value = field.substr(eq + 1);
    int64_t n = 0;
    if (key == "phase") {
      for (int p = 0; p < 5; ++p)
        if (value == kPhaseNames[p]) {
          r.phase = static_cast<Phase>(p);
          phaseRead = true;
        }
      if (!phaseRead) return fail("unknown phase");
    } else if (key == "game") {
      r.game = value;
    } else if (key == "cards") {
      const auto parts = Helpers::SplitString(value, ",");
      if (parts.size() != 5) return fail("not five cards");
      for (size_t i = 0; i < 5; ++i) r.cards[i] = parts[i];
    } else if (key == "holds") {
      if (value.size() != 5 || value.find_first_not_of("01") != std::string::npos) return fail("bad holds");
      for (size_t i = 0; i < 5; ++i) r.holds[i] = value[i] == '1';
    } else if (!ReadNumber(value, n) || n < 0) {
      // Any key not matched above must carry a non-negative number, even an unknown one; an
      // unknown key with a valid number is then ignored.
      return fail("bad number for " + key);
    } else if (key == "coins" || key == "hands" || key == "multiplier" || key == "booster") {
      // This bound makes the narrowing to int below lossless.
      if (n > 1'000'000) return fail("bad number for " + key);
      const int v = static_cast<int>(n);
      (key == "coins" ? r.coins : key == "hands" ? r.hands : key == "multiplier" ? r.multiplier : r.booster) = v;
    } else if (key == "bet") {
      r.bet = n;
    } else if (key == "win") {
      r.win = n;
    } else if (key == "counted") {
      r.counted = n;
    } else if (key == "stake") {
      r.stake = n;
    } else if (key == "result") {
      r.result = n;
    }
  }
  // "phase=None" counts as read and gives a record whose empty() is true.
  if (!phaseRead) return fail("no phase");
  return r;
}

}  // namespace brassmoor
