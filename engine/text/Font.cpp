/*
 * Turns font descriptions into measured and drawn glyphs. Load caches fonts by resource path, and
 * a font reads its face files only when ResolveChain first needs them, building the ordered list
 * of face sets that later lookups search. State::Lookup measures a character and caches one
 * FontGlyph per character, size and style; GetGlyphQuad also draws it into the atlas on first
 * request. The chain must be resolved before any Lookup, because a miss against an empty chain
 * would be cached as well.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// The chain stops after this many levels of fallbacks of fallbacks.
constexpr int kFontMaxFallbackDepth = 4;

std::filesystem::path DefaultFontsFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("RALLUX_FONTS_DIR"); env && *env) return env;
    return "/usr/share/fonts/truetype";
}

struct FontStatics {
    // Holds the fonts strongly, so a loaded font lives until the reset and the plain pointers used
    // as keys in `paths` stay good. The transparent comparison lets a string_view be looked up
    // without building a string.
    std::map<std::string, std::shared_ptr<Font>, std::less<>> byPath;
    std::unordered_map<const Font*, std::string> paths;
    std::shared_ptr<Font> standIn;  // the default when the default font cannot be loaded
    std::filesystem::path folder = DefaultFontsFolder();
};

FontStatics& FontCacheStatics() {
    // The list of live textures must outlive the cached fonts' atlases: made
    // before the cache, it is destroyed after it at exit.
    static const bool s_TexturesFirst = (Texture::FindAll(), true);
    (void)s_TexturesFirst;
    static FontStatics s_Statics;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.Font", [] {
            auto& statics = FontCacheStatics();
            statics.byPath.clear();
            statics.paths.clear();
            statics.standIn.reset();
            statics.folder = DefaultFontsFolder();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_Statics;
}

/// A face path stays inside the fonts folder: relative, without "..".
bool IsSafeFacePath(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    // On Windows a path such as "C:face.ttf" or "\face.ttf" is not absolute yet still replaces the
    // folder when appended to it, hence the two further checks.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Compared part by part, so a file name that merely contains two dots, such as "a..b.ttf", is
    // accepted.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Packs the three values into separate bit ranges: the code in the low 21 bits, enough for
// U+10FFFF, the size from bit 21 and the style from bit 40. 'A' (65) at size 16 with style value 0
// gives 65 + 16 * 2097152 = 33554497. The size must be non-negative and below 2^19, or it would
// run into the style; callers pass it through ResolveSize first.
std::uint64_t FontGlyphKey(char32_t code, int size, FontStyle style) {
    return static_cast<std::uint64_t>(code) | (static_cast<std::uint64_t>(size) << 21) |
           (static_cast<std::uint64_t>(style) << 40);
}

// Only a document that is not an object fails the read. Any other bad entry is logged and leaves
// the field at the value `out` came with, so one mistake does not cost the whole font.
bool ReadFontDescription(const nlohmann::json& document, std::string_view path, FontDescription& out) {
    if (!document.is_object()) {
        Debug::LogErrorFormat("Font '{0}' is not a JSON object.", path);
        return false;
    }
    auto text = [&](const nlohmann::json& object, const char* key, std::string& field) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_string())
            field = it->get<std::string>();
        else
            Debug::LogErrorFormat("Font '{0}': \"{1}\" is not a text.", path, key);
    };
    if (auto faces = document.find("faces"); faces != document.end() && faces->is_object()) {
        text(*faces, "normal", out.normal);
        text(*faces, "bold", out.bold);
        text(*faces, "italic", out.italic);
        text(*faces, "boldItalic", out.boldItalic);
    } else {
        Debug::LogErrorFormat("Font '{0}' has no \"faces\" object.", path);
    }
    if (auto size = document.find("fontSize"); size != document.end()) {
        // The range is checked as long long before narrowing to int, so a huge number is refused
        // and cannot wrap into a valid size.
        if (size->is_number_integer() && size->get<long long>() > 0 && size->get<long long>() <= Font::kMaxPixelSize)
            out.fontSize = size->get<int>();
        else
            Debug::LogErrorFormat("Font '{0}': \"fontSize\" must be a whole number from 1 to {1}.", path,
                                  Font::kMaxPixelSize);
    }
    if (auto spacing = document.find("lineSpacing"); spacing != document.end()) {
        // Accepted strictly between 0 and 100; both ends are refused.
        if (spacing->is_number() && spacing->get<double>() > 0.0 && spacing->get<double>() < 100.0)
            out.lineSpacing = spacing->get<float>();
        else
            Debug::LogErrorFormat("Font '{0}': \"lineSpacing\" must be a positive number.", path);
    }
    if (auto fallbacks = document.find("fallbacks"); fallbacks != document.end() && fallbacks->is_array()) {
        // Entries that are not texts are skipped without a message. The order is kept, as it
        // becomes the search order of the chain.
        for (const auto& entry : *fallbacks)
            if (entry.is_string()) out.fallbacks.push_back(entry.get<std::string>());
    }
    text(document, "shader", out.shader);
    return true;
}

}  // namespace

/// The faces of one font, read when first needed.
struct FontFaceSet {
    // Null when the description names no such face or it could not be read. A set enters a chain
    // only if this one is present, so code walking a chain may use it without a check.
    std::shared_ptr<FontFace> normal;
    std::shared_ptr<FontFace> bold;
    std::shared_ptr<FontFace> italic;
    std::shared_ptr<FontFace> boldItalic;
};

/// One cached character of a font at a size and style.
struct FontGlyph {
    bool found = false;
    FontFace* face = nullptr;  // the face of the chain that has it
    bool embolden = false;     // bold made from an upright face
    bool slant = false;        // italic made from an upright face
    CharacterInfo info;
    // Kept apart from inAtlas so that a failed or blank drawing is remembered and not tried again.
    bool drawn = false;    // drawing into the atlas was tried
    bool inAtlas = false;  // it has pixels there
    // The place and size in atlas pixels, and the bitmap's offsets, mean something only once
    // inAtlas is set.
    int atlasX = 0;
    int atlasY = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

struct Font::State {
    FontFaceSet own;
    bool ownLoaded = false;
    bool standIn = false;                           // the faceless stand-in for a missing default font
    // Points into the State of this font and of its fallbacks, which is why chainFonts has to hold
    // those fonts for as long as this list is used.
    std::vector<const FontFaceSet*> chain;          // the faces tried in order
    std::vector<std::shared_ptr<Font>> chainFonts;  // keeps the fonts of the chain alive
    bool chainResolved = false;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unordered_map<std::uint64_t, FontGlyph> glyphs;
    bool reportedFullAtlas = false;

    void LoadOwnFaces(const Font& font) {
        if (ownLoaded) return;
        // Set before the work, so unreadable faces are reported once and not retried. A later
        // change of the fonts folder does not affect a font that has got this far.
        ownLoaded = true;
        if (standIn) return;
        const auto& d = font.m_Description;
        const auto folder = Font::FontsFolder();
        auto load = [&](const std::string& path) -> std::shared_ptr<FontFace> {
            if (path.empty()) return nullptr;
            if (!IsSafeFacePath(path)) {
                Debug::LogErrorFormat("Font '{0}': the face path '{1}' leaves the fonts folder; it is refused.",
                                      font.name(), path);
                return nullptr;
            }
            return FontFace::Load(folder / path);
        };
        own.normal = load(d.normal);
        if (d.normal.empty()) Debug::LogErrorFormat("Font '{0}' names no normal face.", font.name());
        if (!own.normal) {
            Debug::LogErrorFormat("Font '{0}' has no readable normal face; its texts use the default font.",
                                  font.name());
            // Without a normal face the styled ones are not read at all, and ResolveChain leaves
            // this set out of the chain.
            return;
        }
        own.bold = load(d.bold);
        own.italic = load(d.italic);
        own.boldItalic = load(d.boldItalic);
    }

    /// The face of a set for a style, with what must be made up for it.
    static bool Choose(const FontFaceSet& set, char32_t code, FontStyle style, FontGlyph& out) {
        const bool bold = IsBold(style), italic = IsItalic(style);
        struct Option {
            FontFace* face;
            bool embolden;
            bool slant;
        };
        // Options run from the closest real face to the most made up. For bold italic that is the
        // bold italic face, the bold one slanted, the italic one emboldened, then the normal one
        // with both. Each must have the character, so a bold face lacking it gives way to an
        // emboldened normal face in the same set before the next font is tried.
        std::vector<Option> options;
        if (bold && italic) options.push_back({set.boldItalic.get(), false, false});
        if (bold) options.push_back({set.bold.get(), false, italic});
        if (italic) options.push_back({set.italic.get(), bold, false});
        options.push_back({set.normal.get(), bold, italic});
        for (const auto& option : options)
            if (option.face && option.face->HasGlyph(code)) {
                out.face = option.face;
                out.embolden = option.embolden;
                out.slant = option.slant;
                return true;
            }
        return false;
    }

    /// The cached glyph, measured on first use.
    FontGlyph& Lookup(char32_t code, int size, FontStyle style) {
        // The entry is created before the search, so a character that no face has is cached as not
        // found and costs no second search. References to elements of an unordered_map survive
        // rehashing, so the one returned stays good as more glyphs are added.
        auto [it, inserted] = glyphs.try_emplace(FontGlyphKey(code, size, style));
        FontGlyph& glyph = it->second;
        if (!inserted) return glyph;
        glyph.info.index = code;
        glyph.info.size = size;
        glyph.info.style = style;
        for (const FontFaceSet* set : chain) {
            FontGlyph candidate;
            if (!Choose(*set, code, style, candidate)) continue;
            FaceGlyphMetrics metrics;
            // A face that claims the character but cannot measure it is passed over for the next
            // set in the chain.
            if (!candidate.face->GetGlyphMetrics(code, size, candidate.embolden, candidate.slant, metrics)) continue;
            glyph.found = true;
            glyph.face = candidate.face;
            glyph.embolden = candidate.embolden;
            glyph.slant = candidate.slant;
            glyph.info.advance = metrics.advance;
            glyph.info.minX = metrics.minX;
            glyph.info.maxX = metrics.maxX;
            glyph.info.minY = metrics.minY;
            glyph.info.maxY = metrics.maxY;
            break;
        }
        return glyph;
    }
};

Font::Font(std::string name, FontDescription description)
    : Object(std::move(name)), m_Description(std::move(description)), m_State(std::make_unique<State>()) {
    // The `name` parameter has been moved from by now, so the stored name is read through
    // this->name(). The atlas comes first because the material takes its texture.
    m_State->atlas = std::make_unique<GlyphAtlas>(this->name() + " Atlas");
    m_Material = std::make_shared<Material>(m_Description.shader);
    m_Material->setName(this->name() + " Material");
    m_Material->setMainTexture(m_State->atlas->texture());
}

// Defined here, where State is a complete type and can be destroyed.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(std::string_view path) {
    auto& statics = FontCacheStatics();
    if (auto it = statics.byPath.find(path); it != statics.byPath.end()) return it->second;
    // A failure is not cached: the next call for the same path reads it again and logs again.
    auto document = Resources::LoadJson(path);
    if (!document) {
        Debug::LogErrorFormat("No font resource '{0}'.", path);
        return nullptr;
    }
    FontDescription description;
    // The faces are not touched yet; a font with unreadable face files still loads, and the
    // trouble shows when its chain is resolved.
    if (!ReadFontDescription(*document, path, description)) return nullptr;
    const std::string name = std::filesystem::path(std::string(path)).filename().string();
    auto font = std::make_shared<Font>(name, std::move(description));
    statics.byPath.emplace(std::string(path), font);
    statics.paths[font.get()] = std::string(path);
    return font;
}

std::shared_ptr<Font> Font::GetDefault() {
    auto& statics = FontCacheStatics();
    if (auto it = statics.byPath.find(DEFAULT_FONT); it != statics.byPath.end()) return it->second;
    if (statics.standIn) return statics.standIn;
    if (Resources::Exists(DEFAULT_FONT))
        if (auto font = Load(DEFAULT_FONT)) return font;
    Debug::LogErrorFormat("The default font '{0}' cannot be loaded; texts are laid out without glyphs.", DEFAULT_FONT);
    statics.standIn = std::make_shared<Font>("Default", FontDescription{});
    // Set before anything asks for its faces. It keeps LoadOwnFaces from reporting missing faces
    // and ResolveChain from looking for a default font to replace it.
    statics.standIn->m_State->standIn = true;
    return statics.standIn;
}

std::shared_ptr<Font> Font::Create(std::string name, const FontDescription& description) {
    return std::make_shared<Font>(std::move(name), description);
}

std::optional<std::string> Font::PathOf(const Font* font) {
    auto& statics = FontCacheStatics();
    auto it = statics.paths.find(font);
    if (it == statics.paths.end()) return std::nullopt;
    return it->second;
}

std::filesystem::path Font::FontsFolder() { return FontCacheStatics().folder; }
void Font::SetFontsFolder(std::filesystem::path folder) { FontCacheStatics().folder = std::move(folder); }

const std::shared_ptr<Texture2D>& Font::atlasTexture() const { return m_State->atlas->texture(); }
std::uint64_t Font::atlasVersion() const { return m_State->atlas->version(); }

void Font::ResolveChain() {
    State& state = *m_State;
    if (state.chainResolved) return;
    // Set first, so the chain is built once even if it ends up empty.
    state.chainResolved = true;
    // Fonts that name each other as fallbacks would recurse without this list. Comparing pointers
    // is enough because Load returns the same font for the same path.
    std::vector<const Font*> visited{this};
    auto collect = [&](Font& font, int depth, auto& self) -> void {
        font.m_State->LoadOwnFaces(font);
        if (font.m_State->own.normal) state.chain.push_back(&font.m_State->own);
        // This font is depth 0, so faces down to depth 4 join the chain but the fallbacks of a
        // depth 4 font are not followed.
        if (depth >= kFontMaxFallbackDepth) return;
        for (const auto& path : font.m_Description.fallbacks) {
            auto fallback = Load(path);
            if (!fallback || std::find(visited.begin(), visited.end(), fallback.get()) != visited.end()) continue;
            visited.push_back(fallback.get());
            state.chainFonts.push_back(fallback);
            self(*fallback, depth + 1, self);
        }
    };
    state.LoadOwnFaces(*this);
    // A font without a normal face searches the default font, and that font's fallbacks, ahead of
    // its own fallbacks. The default enters at depth 1, as a fallback would, and is marked visited
    // so it is not added twice.
    if (!state.own.normal && !state.standIn) {
        auto fallbackDefault = GetDefault();
        if (fallbackDefault.get() != this &&
            std::find(visited.begin(), visited.end(), fallbackDefault.get()) == visited.end()) {
            visited.push_back(fallbackDefault.get());
            state.chainFonts.push_back(fallbackDefault);
            collect(*fallbackDefault, 1, collect);
        }
    }
    collect(*this, 0, collect);
}

bool Font::hasFaces() {
    ResolveChain();
    return !m_State->chain.empty();
}

int Font::ResolveSize(int size) const {
    if (size < 0) {
        Debug::LogErrorFormat("Font '{0}': the font size {1} is not valid; the font's size {2} is used.", name(), size,
                              m_Description.fontSize);
        // A negative size is logged and then treated as 0, which stands for the font's own size.
        size = 0;
    }
    if (size == 0) size = m_Description.fontSize;
    // The clamp also covers descriptions handed to Create, whose fontSize has not been through the
    // JSON range check.
    return std::clamp(size, 1, kMaxPixelSize);
}

bool Font::HasCharacter(char32_t code) {
    ResolveChain();
    // Asks the normal faces alone, so a character found only in a bold or italic face is not
    // reported.
    for (const FontFaceSet* set : m_State->chain)
        if (set->normal->HasGlyph(code)) return true;
    return false;
}

bool Font::GetCharacterInfo(char32_t code, CharacterInfo& out, int size, FontStyle style) {
    ResolveChain();
    const int resolved = ResolveSize(size);
    const FontGlyph& glyph = m_State->Lookup(code, resolved, style);
    out = glyph.info;
    // Texture coordinates are filled in only if GetGlyphQuad has already drawn this glyph at this
    // size and style; this call measures but does not draw.
    if (glyph.inAtlas) {
        const auto& atlas = *m_State->atlas;
        out.uvBottomLeft = {static_cast<float>(glyph.atlasX) / static_cast<float>(atlas.width()),
                            static_cast<float>(glyph.atlasY) / static_cast<float>(atlas.height())};
        out.uvTopRight = {static_cast<float>(glyph.atlasX + glyph.width) / static_cast<float>(atlas.width()),
                          static_cast<float>(glyph.atlasY + glyph.height) / static_cast<float>(atlas.height())};
    }
    return glyph.found;
}

float Font::GetAdvance(char32_t code, int size, FontStyle style) {
    ResolveChain();
    // The size is resolved first, so 0 and the font's own size share one cached glyph.
    return m_State->Lookup(code, ResolveSize(size), style).info.advance;
}

bool Font::GetGlyphQuad(char32_t code, int size, FontStyle style, GlyphQuad& out) {
    ResolveChain();
    State& state = *m_State;
    FontGlyph& glyph = state.Lookup(code, ResolveSize(size), style);
    if (!glyph.found) return false;
    if (!glyph.drawn) {
        // Marked before the attempt: a glyph without pixels, such as a space, or one the full
        // atlas refused is not rendered again on each call.
        glyph.drawn = true;
        FaceGlyphBitmap bitmap;
        if (glyph.face->RenderGlyph(code, glyph.info.size, glyph.embolden, glyph.slant, bitmap) && bitmap.width > 0 &&
            bitmap.height > 0) {
            if (state.atlas->Add(bitmap.width, bitmap.height, bitmap.coverage, glyph.atlasX, glyph.atlasY)) {
                glyph.inAtlas = true;
                glyph.width = bitmap.width;
                glyph.height = bitmap.height;
                glyph.left = bitmap.left;
                glyph.top = bitmap.top;
            } else if (!state.reportedFullAtlas) {
                state.reportedFullAtlas = true;
                Debug::LogWarningFormat("Font '{0}': the glyph atlas is full; further glyphs are not drawn.", name());
            }
        }
    }
    // False here does not mean the character is missing: a space has an advance but no quad.
    if (!glyph.inAtlas) return false;
    const auto& atlas = *state.atlas;
    const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
    out.minX = static_cast<float>(glyph.left);
    out.maxX = static_cast<float>(glyph.left + glyph.width);
    // The quad hangs down from `top`: with top 10 and height 12 it spans y from -2 to 10.
    out.maxY = static_cast<float>(glyph.top);
    out.minY = static_cast<float>(glyph.top - glyph.height);
    // Worked out from the atlas size at the time of the call, since the cached glyph keeps only
    // pixel positions.
    out.uvMin = {static_cast<float>(glyph.atlasX) / w, static_cast<float>(glyph.atlasY) / h};
    out.uvMax = {static_cast<float>(glyph.atlasX + glyph.width) / w,
                 static_cast<float>(glyph.atlasY + glyph.height) / h};
    return true;
}

void Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    GlyphQuad quad;
    // Called for its side effect of drawing into the atlas; the quad itself is thrown away.
    for (const auto& cp : Utf8::Decode(characters)) GetGlyphQuad(cp.code, size, style, quad);
}

FontLineMetrics Font::GetLineMetrics(int size) {
    ResolveChain();
    const int resolved = ResolveSize(size);
    FontLineMetrics out;
    if (m_State->chain.empty()) {
        // No face at all: an em-high line keeps layouts sane.
        out.ascender = 0.8f * static_cast<float>(resolved);
        out.descender = -0.2f * static_cast<float>(resolved);
        return out;
    }
    // The first face set in the chain sets the line's height, even when some characters come from
    // fallbacks with other proportions.
    const FaceLineMetrics metrics = m_State->chain.front()->normal->GetLineMetrics(resolved);
    out.ascender = metrics.ascender;
    out.descender = metrics.descender;
    out.lineGap = metrics.lineGap;
    return out;
}

}  // namespace Engine
