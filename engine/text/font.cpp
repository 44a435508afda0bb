/*
 * Finds font files through fontconfig, measures their glyphs with SDL_ttf and draws them into
 * texture pages on demand. A Font holds four faces, one per style, and each face opens its file
 * once per pixel size and caches what it learns. Layout values come from one fixed measuring size
 * and are divided by it, so they are in em and fit any text size. Pictures are made per pixel
 * size: RasterSize picks the size, then RasterAdvance and Raster work in that size's atlas. The
 * caches fill during lookups without a lock, so calls on one font must not overlap.
 */
#include "engine/text/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/app/log.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

constexpr int kReferenceSize = 64;  // pixels per em of the measuring face
// Counts glyphs rendered by every font together. Cache hits add nothing, while a blank glyph
// counts once because the increment comes before the search for ink.
uint64_t gRasterised = 0;

bool EnsureTtf() {
  // Runs once per process and keeps its answer, so a failed start is logged once and not tried
  // again.
  static const bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error(std::string("SDL_ttf init failed: ") + TTF_GetError());
    return false;
  }();
  return ok;
}

// Must stay in ascending order, because RasterSize takes the first entry that is large enough.
// Rounding to these steps bounds the number of atlases when text is scaled freely.
constexpr std::array<int, 32> kRasterSizes = {6,  7,  8,  9,  10, 11, 12, 13, 14,  16,  18,  20,  22,  24,  26,  28,
                                              32, 36, 40, 44, 48, 56, 64, 72, 80, 96, 112, 128, 160, 192, 224, 256};

}  // namespace

struct Font::Face {
  std::string path;
  int style = TTF_STYLE_NORMAL;  // drawn by SDL2_ttf when the file is the regular face
  std::map<int, TTF_Font*> sizes;
  // Advances in em, taken at kReferenceSize; the map of the same name in Atlas holds whole pixels
  // at that atlas's size.
  std::unordered_map<uint32_t, float> advances;
  float ascent = 0.8f, descent = 0.2f, lineHeight = 1.2f;

  // The glyph pictures of one pixel size. Only the last page is still being filled: x and y are
  // the next free spot on it and rowHeight is the tallest glyph of the current shelf. Each glyph
  // points at its page without owning it, so pages must live as long as the glyphs.
  struct Atlas {
    std::vector<std::shared_ptr<Texture>> pages;
    int side = 512;
    int x = 1, y = 1, rowHeight = 0;
    std::unordered_map<uint32_t, RasterGlyph> glyphs;
    std::unordered_map<uint32_t, int> advances;
  };
  std::map<int, Atlas> atlases;

  ~Face() {
    for (auto& [size, font] : sizes)
      if (font) TTF_CloseFont(font);
  }

  TTF_Font* At(int size) {
    auto it = sizes.find(size);
    if (it != sizes.end()) return it->second;
    TTF_Font* font = EnsureTtf() ? TTF_OpenFont(path.c_str(), size) : nullptr;
    if (font) {
      TTF_SetFontStyle(font, style);
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else {
      Log::Error("Font: cannot open " + path + ": " + TTF_GetError());
    }
    // A failed open is stored as null as well, so it is logged once per size instead of at every
    // glyph.
    sizes[size] = font;
    return font;
  }
};

Font::~Font() = default;

// Asks fontconfig for its best match, then checks whether that match really is the wanted family
// and style. An empty result means no acceptable face; with orSubstitute any scalable match will
// do, and `found` receives its family name.
std::string Font::FindFamilyFile(const std::string& family, FontStyle style, bool orSubstitute, std::string* found) {
  static const bool ready = FcInit() == FcTrue;
  if (!ready) return {};
  const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
  const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  // Fontconfig expects both substitutions, the configured rules and then the defaults, before a
  // pattern is matched.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::string path;
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  int weight = 0, slant = 0;
  FcBool scalable = FcFalse;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable) {
    const std::string got = reinterpret_cast<const char*>(matchedFamily);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    // Fontconfig always offers something: a face of another family, or the
    // regular face for a bold one, is no face of that family and style.
    const bool sameFamily = SDL_strcasecmp(got.c_str(), family.c_str()) == 0;
    // Weights from demibold up pass as bold and lighter ones, medium included, as regular. Any
    // slant other than roman passes as italic, so an oblique face is accepted.
    const bool sameStyle = (weight >= FC_WEIGHT_DEMIBOLD) == bold && (slant != FC_SLANT_ROMAN) == italic;
    if ((sameFamily && sameStyle) || orSubstitute) {
      // The strings belong to `match`, so they are copied before it is destroyed.
      path = reinterpret_cast<const char*>(file);
      if (found) *found = got;
    }
  }
  FcPatternDestroy(match);
  return path;
}

std::shared_ptr<Font> Font::FromFiles(const std::string& name, const std::string& regular, const std::string& bold,
                                      const std::string& italic, const std::string& boldItalic) {
  if (!EnsureTtf()) return nullptr;
  std::shared_ptr<Font> font(new Font());
  font->name_ = name;
  const std::string* paths[4] = {&regular, &bold, &italic, &boldItalic};
  // The order here, in `paths` and in faces_ must agree with the values of FontStyle, since
  // FaceFor uses the style as the index.
  const int synthetic[4] = {TTF_STYLE_NORMAL, TTF_STYLE_BOLD, TTF_STYLE_ITALIC, TTF_STYLE_BOLD | TTF_STYLE_ITALIC};
  for (int i = 0; i < 4; ++i) {
    auto face = std::make_unique<Face>();
    if (!paths[i]->empty()) {
      face->path = *paths[i];
    } else {
      face->path = regular;
      face->style = synthetic[i];
    }
    TTF_Font* measuring = face->At(kReferenceSize);
    if (!measuring && i > 0) {  // a styled file that does not open: the regular face, styled
      face = std::make_unique<Face>();
      face->path = regular;
      face->style = synthetic[i];
      measuring = face->At(kReferenceSize);
    }
    // Without a regular face there is nothing to fall back on, so the whole font fails.
    if (!measuring) return nullptr;
    face->ascent = static_cast<float>(TTF_FontAscent(measuring)) / kReferenceSize;
    // SDL_ttf gives the descent as a negative number below the baseline; it is stored positive, so
    // -16 pixels at 64 per em becomes 0.25.
    face->descent = static_cast<float>(-TTF_FontDescent(measuring)) / kReferenceSize;
    face->lineHeight = static_cast<float>(TTF_FontLineSkip(measuring)) / kReferenceSize;
    font->faces_[i] = std::move(face);
  }
  return font;
}

std::shared_ptr<Font> Font::Default() {
  static const std::shared_ptr<Font> font = [] {
    std::string family;
    // Only the regular face may come from another family. The styles are then looked up strictly
    // in the family found, and a missing one yields an empty path, which FromFiles replaces with
    // the regular face, styled.
    const std::string regular = FindFamilyFile(kDefaultFamily, FontStyle::Normal, true, &family);
    std::shared_ptr<Font> made;
    if (!regular.empty()) {
      if (SDL_strcasecmp(family.c_str(), kDefaultFamily) != 0)
        Log::Warning(std::string("Font: ") + kDefaultFamily + " not found, using " + family + " (install " +
                     kDefaultPackage + ")");
      made = FromFiles(family, regular, FindFamilyFile(family, FontStyle::Bold),
                       FindFamilyFile(family, FontStyle::Italic), FindFamilyFile(family, FontStyle::BoldAndItalic));
    }
    if (!made)
      Log::Error(std::string("no usable font: fontconfig finds neither ") + kDefaultFamily +
                 " nor a font in its place; install Debian's " + kDefaultPackage);
    return made;
  }();
  return font;
}

// The mask keeps the index within the four faces.
Font::Face& Font::FaceFor(FontStyle style) const { return *faces_[static_cast<int>(style) & 3]; }

float Font::ascent(FontStyle style) const { return FaceFor(style).ascent; }
float Font::descent(FontStyle style) const { return FaceFor(style).descent; }
float Font::lineHeight(FontStyle style) const { return FaceFor(style).lineHeight; }

float Font::Advance(FontStyle style, uint32_t codepoint) {
  Face& face = FaceFor(style);
  auto it = face.advances.find(codepoint);
  if (it != face.advances.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_Font* f = face.At(kReferenceSize);
  const uint32_t measured = f && TTF_GlyphIsProvided32(f, codepoint) ? codepoint : static_cast<uint32_t>('?');
  if (!f || TTF_GlyphMetrics32(f, measured, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  const float em = static_cast<float>(advance) / kReferenceSize;
  face.advances.emplace(codepoint, em);
  return em;
}

float Font::Kerning(FontStyle style, uint32_t previous, uint32_t codepoint) {
  TTF_Font* f = FaceFor(style).At(kReferenceSize);
  // A previous codepoint of 0 means there is no glyph before this one.
  if (!f || previous == 0) return 0.0f;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, previous, codepoint)) / kReferenceSize;
}

// Rounds up so that a picture is shrunk rather than enlarged: 17 gives 18 and 30 gives 32. Above
// 256 the largest size is returned.
int Font::RasterSize(float pixelsPerEm) {
  for (int s : kRasterSizes)
    if (static_cast<float>(s) >= pixelsPerEm) return s;
  return kRasterSizes.back();
}

uint64_t Font::rasterisedGlyphs() { return gRasterised; }

// The advance in whole pixels at exactly this size, which hinting can make differ from the em
// advance scaled up.
int Font::RasterAdvance(FontStyle style, uint32_t codepoint, int pixelSize) {
  Face& face = FaceFor(style);
  Face::Atlas& atlas = face.atlases[pixelSize];
  if (auto it = atlas.advances.find(codepoint); it != atlas.advances.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_Font* f = face.At(pixelSize);
  const uint32_t measured = f && TTF_GlyphIsProvided32(f, codepoint) ? codepoint : static_cast<uint32_t>('?');
  if (!f || TTF_GlyphMetrics32(f, measured, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  atlas.advances.emplace(codepoint, advance);
  return advance;
}

// Returns the glyph's place in its atlas, drawing it at first use, or null when there is nothing
// to draw. The pointer stays valid while the font lives: entries are not erased, and an
// unordered_map keeps its elements in place when it grows.
const Font::RasterGlyph* Font::Raster(FontStyle style, uint32_t codepoint, int pixelSize) {
  Face& face = FaceFor(style);
  Face::Atlas& atlas = face.atlases[pixelSize];
  if (auto it = atlas.glyphs.find(codepoint); it != atlas.glyphs.end())
    return it->second.atlas ? &it->second : nullptr;
  // The entry is made before any step that can fail, so a blank or failing glyph is remembered
  // with a null atlas and not rendered again.
  RasterGlyph& glyph = atlas.glyphs[codepoint];  // stays empty when there is nothing to draw

  TTF_Font* f = face.At(pixelSize);
  if (!f) return nullptr;
  uint32_t drawn = TTF_GlyphIsProvided32(f, codepoint) ? codepoint : static_cast<uint32_t>('?');
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(f, drawn, &minx, &maxx, &miny, &maxy, &advance) != 0) return nullptr;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, drawn, SDL_Color{255, 255, 255, 255});
  if (!rendered) return nullptr;
  // One 32-bit value per pixel with alpha in the top byte, which the ink test and the copy below
  // rely on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!s) return nullptr;
  ++gRasterised;

  // The ink's box in the rendered picture.
  auto px = [s](int x, int y) {
    // The pitch is in bytes and may include padding, so the row is found in bytes before the
    // pointer is cast to pixels.
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch))[x];
  };
  // The box starts inside out; if no pixel has any alpha, x1 stays -1.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (px(x, y) >> 24) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) {  // a space
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return nullptr;
  }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;

  // Shelf packing into the size's pages, one pixel apart.
  if (atlas.pages.empty()) atlas.side = pixelSize > 96 ? 1024 : 512;
  // A glyph too wide for the rest of the shelf starts a new one below the tallest glyph so far.
  // With side 512, x 500 and w 20, 521 exceeds 512; a shelf at y 1 with height 14 is then followed
  // by one at y 16.
  if (atlas.pages.empty() || atlas.x + w + 1 > atlas.side) {
    atlas.x = 1;
    atlas.y += atlas.rowHeight + 1;
    atlas.rowHeight = 0;
  }
  if (atlas.pages.empty() || atlas.y + h + 1 > atlas.side) {
    // A glyph larger than the usual side gets a page grown to fit it with a one-pixel border.
    atlas.pages.push_back(std::make_shared<Texture>(std::max(atlas.side, w + 2), std::max(atlas.side, h + 2)));
    atlas.pages.back()->name = "glyphs " + name_ + " " + std::to_string(pixelSize);
    atlas.x = 1;
    atlas.y = 1;
    atlas.rowHeight = 0;
  }
  Texture& page = *atlas.pages.back();
  const int pageW = page.width(), pageH = page.height();
  uint32_t* dst = page.pixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      dst[static_cast<size_t>(atlas.y + y) * static_cast<size_t>(pageW) + static_cast<size_t>(atlas.x + x)] =
          px(x0 + x, y0 + y);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  page.Apply();

  const float invP = 1.0f / static_cast<float>(pixelSize);
  glyph.atlas = &page;
  // Pixel rows count down from the top while v counts up from the bottom, hence the flip. On a
  // page 512 high, a glyph at y 1 with h 14 spans v from 1 - 15/512 to 1 - 1/512.
  glyph.uvMin = {static_cast<float>(atlas.x) / pageW, 1.0f - static_cast<float>(atlas.y + h) / pageH};
  glyph.uvMax = {static_cast<float>(atlas.x + w) / pageW, 1.0f - static_cast<float>(atlas.y) / pageH};
  // The ink's top sits at the glyph's highest point above the baseline.
  glyph.boxMin = {static_cast<float>(minx) * invP, static_cast<float>(maxy - h) * invP};
  glyph.boxMax = {static_cast<float>(minx + w) * invP, static_cast<float>(maxy) * invP};
  atlas.x += w + 1;
  atlas.rowHeight = std::max(atlas.rowHeight, h);
  return &glyph;
}

}  // namespace engine
