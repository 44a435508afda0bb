#pragma once
// Opens a link in the desktop's browser or mail program.
#include <functional>
#include <string>

namespace platform {

// Only http, https and mailto links are opened; the link goes to the desktop's
// opener as one argument, never through a shell. False when refused or failed.
bool OpenURL(const std::string& url);
// True for the schemes OpenURL accepts.
bool IsOpenableLink(const std::string& url);
// Where accepted links go instead of the desktop's opener (tests); an empty
// handler gives them back to the opener.
using LinkHandler = std::function<bool(const std::string&)>;
void SetLinkHandler(LinkHandler handler);

}  // namespace platform
