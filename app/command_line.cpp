/*
 * Turns argv into Options in two passes. While CLI11 parses, validators judge the text of --size,
 * --frames and --ads, so a bad value ends as a parse error with the usage. Only after a clean
 * parse are the size and frame texts, held in local strings until then, converted by the same
 * helpers and stored. An option not given therefore keeps its default in Options.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>

#include "platform/test_ad_network.h"

namespace app {
namespace {

// Plain decimal digits (no sign, no spaces, nothing after) from lo to hi.
bool ParseCount(std::string_view text, int lo, int hi, int& out) {
  // Nine digits at most, so the largest text, 999999999, still fits an int. Leading zeros count
  // towards the nine.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return false;
  out = value;
  return true;
}

bool ParseSide(std::string_view text, int& out) { return ParseCount(text, 1, kMaxSide, out); }

// A CLI11 validator reports success with an empty string; other text becomes the parse error's
// message.
std::string CheckFrames(const std::string& value) {
  int n = 0;
  if (ParseCount(value, 0, kMaxFrames, n)) return {};
  return "Value " + value + " is not a whole number from 0 to " + std::to_string(kMaxFrames);
}

// Why a --size value is not usable; empty when it is.
std::string CheckSize(const std::string& value) {
  const size_t x = value.find('x');
  int w = 0, h = 0;
  // The test for a missing x comes first, because x + 1 would wrap round to 0 on npos. "1280x720"
  // splits at 4 into 1280 and 720; "1280x720x2" fails, as its second part still holds an x.
  if (x == std::string::npos || !ParseSide(std::string_view(value).substr(0, x), w) ||
      !ParseSide(std::string_view(value).substr(x + 1), h))
    return "Value " + value + " is not WIDTHxHEIGHT with each side 1 to " + std::to_string(kMaxSide) + " pixels";
  return {};
}

}  // namespace

int ParseCommandLine(int argc, char** argv, Options& o) {
  CLI::App cli{"Brassmoor: video poker for the desktop.", "brassmoor"};
  std::string size;
  cli.add_option("--data-dir", o.dataDir, "Folder of the settings store (default: $XDG_DATA_HOME/brassmoor)")
      ->type_name("DIR");
  CLI::Option* portrait = cli.add_flag("--portrait", o.portrait, "Start with the portrait stage");
  cli.add_flag("--landscape", o.landscape, "Start with the landscape stage")->excludes(portrait);
  cli.add_option("--size", size, "Window size in pixels, each side 1 to " + std::to_string(kMaxSide))->type_name("WxH")->check(CLI::Validator(CheckSize, ""));
  cli.add_flag("--headless", o.headless, "Run without a window (for screenshots and tests)");
  std::string frames;
  cli.add_option("--frames", frames, "Stop after N frames (0 to " + std::to_string(kMaxFrames) + ")")
      ->type_name("N")
      ->check(CLI::Validator(CheckFrames, ""));
  cli.add_option("--screenshot", o.screenshot, "Write the last frame as PNG")->type_name("FILE");
  cli.add_flag("--verbose", o.verbose, "Log info lines as well as warnings and errors");
  cli.add_flag("--offline", o.offline, "Start as if the network could not be reached (no rewarded videos)");
  cli.add_option("--ads", o.ads,
                 "Script the local test ad network: NETWORK[/TYPE]=WORD,...;... with NETWORK AdMob, Vungle or "
                 "KorvoAds and the words ok, fail, never, delay=S (loads), watch, complete, closefirst, skip, "
                 "noshow, silent, video=S (shows)")
      ->type_name("SCRIPT")
      ->check(CLI::Validator(
          [](const std::string& value) {
            // A local network tries the script out; main configures the current one later with the
            // same text.
            platform::TestAdNetwork probe;
            const std::string why = probe.Configure(value);
            return why.empty() ? std::string() : "Value " + value + ": " + why;
          },
          ""));
  // CallForHelp derives from ParseError, so its handler must stand first or --help would end with
  // status 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "brassmoor: " << e.what() << "\n" << cli.help();
    return 2;
  }
  // The validator has already accepted this text, so the result needs no check here.
  if (!frames.empty()) ParseCount(frames, 0, kMaxFrames, o.frames);
  if (!size.empty()) {
    const size_t x = size.find('x');
    ParseSide(std::string_view(size).substr(0, x), o.width);
    ParseSide(std::string_view(size).substr(x + 1), o.height);
  }
  return -1;
}

}  // namespace app
