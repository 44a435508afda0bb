#pragma once
// A font family (regular, bold, italic, bold italic faces) rasterised with
// SDL2_ttf. Text is measured in ems (1 em = the font size) from one reference
// size, so measuring never depends on a camera; drawing takes glyphs from atlas
// textures per raster size, each glyph rasterised once.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {

class Texture;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // DejaVu Sans (Debian's fonts-dejavu-core; its oblique faces come with
  // fonts-dejavu-extra), found through fontconfig; the sans face fontconfig
  // offers instead when it is missing. Null, with a log
  // line naming the package, when there is no usable font at all.
  static std::shared_ptr<Font> Default();
  static constexpr const char* kDefaultFamily = "DejaVu Sans";
  static constexpr const char* kDefaultPackage = "fonts-dejavu-core";
  // A family from files; empty paths for the styled faces fall back to the
  // regular face drawn bold or slanted by SDL2_ttf. Null when the regular face
  // cannot be opened (with a log line).
  static std::shared_ptr<Font> FromFiles(const std::string& name, const std::string& regular,
                                         const std::string& bold = {}, const std::string& italic = {},
                                         const std::string& boldItalic = {});
  // The file of a family's face in that style, as fontconfig finds it. Empty
  // when fontconfig has no face of that family and style; with `orSubstitute`
  // the face fontconfig offers in its place is taken (its family in `found`).
  static std::string FindFamilyFile(const std::string& family, FontStyle style, bool orSubstitute = false,
                                    std::string* found = nullptr);

  const std::string& name() const { return name_; }

  // Metrics in ems.
  float ascent(FontStyle style) const;
  float descent(FontStyle style) const;  // positive, below the baseline
  float lineHeight(FontStyle style) const;
  float Advance(FontStyle style, uint32_t codepoint);
  float Kerning(FontStyle style, uint32_t previous, uint32_t codepoint);

  // A glyph at a raster size: its rectangle in an atlas, and where it sits in ems
  // relative to the pen on the baseline (y up). Null for glyphs without ink.
  struct RasterGlyph {
    Texture* atlas = nullptr;
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // v up
    glm::vec2 boxMin{0.0f}, boxMax{0.0f};
  };
  const RasterGlyph* Raster(FontStyle style, uint32_t codepoint, int pixelSize);
  // The advance of a glyph at a raster size, in whole pixels as the hinted face
  // gives it (texts drawn texel for pixel space their letters by it).
  int RasterAdvance(FontStyle style, uint32_t codepoint, int pixelSize);
  // The raster size used for text drawn at that many pixels per em: the next of a
  // short list of sizes, so animated text does not fill memory with atlases.
  static int RasterSize(float pixelsPerEm);

  // Glyphs rasterised so far (tests check that unchanged text costs none).
  static uint64_t rasterisedGlyphs();

 private:
  struct Face;
  Font() = default;
  Face& FaceFor(FontStyle style) const;

  std::string name_;
  std::unique_ptr<Face> faces_[4];
};

}  // namespace engine
