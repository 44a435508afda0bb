#pragma once
// Text the program did not write itself (stored values, paths, messages from
// other programs) made fit for one log line: control characters, quotes,
// backslashes, invalid UTF-8 and characters that reorder or break a line are
// escaped, so such text can never start a line of its own or pass for another
// line; and a long text is cut, with its full length noted.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The default keeps a stored value readable without flooding the log.
constexpr size_t kLogTextLimit = 96;

// `text` escaped and cut after `limit` bytes (at a character boundary).
std::string LogText(std::string_view text, size_t limit = kLogTextLimit);

}  // namespace engine
