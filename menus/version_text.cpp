/*
 * Builds the version label from the shared Data and writes it once, at Start, into the object's
 * text mesh or, failing that, its canvas text.
 */
#include "menus/version_text.h"

#include "core/data.h"
#include "engine/canvas/text.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

std::string VersionText::Text() {
  const Data* d = Data::instance.get();
  if (!d) return "version";
  // The first flag that is set wins, so an edition flagged both isAmazonUnderground and isAmazon
  // shows "AU". With isSteam alone, version 1.2 reads "version 1.2S"; with no flag, no letter
  // follows.
  const char* letter = d->isMacOS                ? "M"
                       : d->isFacebook           ? "F"
                       : d->isSteam              ? "S"
                       : d->isWindowsUniversalApp ? "W"
                       : d->isIOS                ? "I"
                       : d->isAmazonUnderground  ? "AU"
                       : d->isAmazon             ? "A"
                       : d->isGoogle             ? "G"
                                                 : "";
  return "version " + d->bundleVersion + letter;
}

void VersionText::Start() {
  if (auto* mesh = gameObject().GetComponent<engine::TextMesh>())
    mesh->text = Text();
  else if (auto* text = gameObject().GetComponent<engine::Text>())
    text->text = Text();
}

}  // namespace brassmoor
