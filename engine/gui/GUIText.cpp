// The GUI's fonts (the skin's TrueType faces baked by Dear ImGui's font atlas
// at the pixel sizes the styles ask for) and its text layout: rich-text runs,
// word wrapping, alignment and clipping.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/gui/GUIInternal.h"
#include "engine/gui/GUISkin.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace Engine::GUIInternal {

namespace {

// Font() and PrepareFrame() clamp sizes to this range before they build a key, so a request for 2
// bakes 4 and one for 400 bakes 256. Text is still drawn at the size it asked for, scaled from the
// baked glyphs.
constexpr int kMinFontPixels = 4;
constexpr int kMaxFontPixels = 256;
// Cap on the (style, size) pairs in the atlas. At the cap Font() stops queueing sizes and returns
// the nearest baked one, so text whose size changes every frame cannot grow the atlas without end.
constexpr std::size_t kMaxBakedFonts = 48;
// 64 MiB also keeps a file's length well within the int that AddFont() casts it to.
constexpr std::uintmax_t kMaxFontFileBytes = 64u * 1024u * 1024u;

// Latin-1, the general punctuation (dashes, quotes, bullet, ellipsis), the
// euro sign, arrows and the replacement character shown for bad UTF-8.
const ImWchar kGUIGlyphRanges[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x20AC, 0x20AC, 0x2190, 0x2193, 0xFFFD, 0xFFFD, 0};

// A font file's bytes, mapped read-only from the file: the atlas reads only
// the tables and glyphs it bakes, so the rest of a large face is never read
// in, nor copied.
class FontFileBytes {
public:
    FontFileBytes() = default;
    FontFileBytes(const FontFileBytes&) = delete;
    FontFileBytes& operator=(const FontFileBytes&) = delete;
    // The members start as null and 0, so the clear() inside the assignment has nothing to unmap
    // here.
    FontFileBytes(FontFileBytes&& other) noexcept { *this = std::move(other); }
    FontFileBytes& operator=(FontFileBytes&& other) noexcept {
        if (this != &other) {
            // Unmapping first means the swap hands null and 0 to `other`, whose destructor then
            // unmaps nothing. Each mapping keeps exactly one owner.
            clear();
            std::swap(m_Bytes, other.m_Bytes);
            std::swap(m_Size, other.m_Size);
        }
        return *this;
    }
    ~FontFileBytes() { clear(); }

    /// The file mapped whole, or nothing when it cannot be opened or mapped.
    static FontFileBytes Map(const std::string& path, std::size_t size) {
        FontFileBytes bytes;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return bytes;
        // `size` must be the file's real, non-zero length: mmap refuses a length of 0, and
        // touching pages past the end of the file raises a signal. The mapping outlives the
        // descriptor, which can therefore be closed at once.
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (mapped == MAP_FAILED) return bytes;
        bytes.m_Bytes = static_cast<unsigned char*>(mapped);
        bytes.m_Size = size;
        return bytes;
    }

    const unsigned char* data() const noexcept { return m_Bytes; }
    std::size_t size() const noexcept { return m_Size; }
    bool empty() const noexcept { return m_Size == 0; }
    void clear() noexcept {
        if (m_Bytes != nullptr) ::munmap(m_Bytes, m_Size);
        m_Bytes = nullptr;
        m_Size = 0;
    }

private:
    unsigned char* m_Bytes = nullptr;
    std::size_t m_Size = 0;
};

// The path is kept even when the file could not be read. An unchanged path is then not tried and
// logged again on every frame.
struct FontFace {
    std::string path;
    FontFileBytes data;  // the file; empty when it could not be read
};

// The atlas points into the faces' mapped bytes, and `baked` points at fonts the atlas owns. Clear
// the atlas before releasing a face's bytes, and empty `baked` whenever the atlas is cleared.
struct FontStore {
    FontFace faces[4];  // by FontStyle
    bool facesLoaded = false;
    // The key holds the style asked for, not the face used: without a bold file, (1, 14) is still
    // its own entry, baked from the regular face.
    std::map<std::pair<int, int>, ImFont*> baked;  // (style, size) -> font of the atlas
    std::set<std::pair<int, int>> wanted;          // sizes to bake before the next frame
    // The atlas knows this texture only by its raw pointer, so this reference is what keeps that
    // pointer valid.
    std::shared_ptr<Texture2D> atlasTexture;
};

FontStore& GUIFontStore() {
    static FontStore s_Store;
    return s_Store;
}

// TrueType and OpenType files start with one of these tags.
bool LooksLikeFont(const FontFileBytes& data) {
    // Twelve bytes is the fixed header at the start of a TrueType file; the test also keeps the
    // four-byte comparisons below in bounds.
    if (data.size() < 12) return false;
    const unsigned char* d = data.data();
    const auto tag = [d](const char* t) { return std::memcmp(d, t, 4) == 0; };
    return (d[0] == 0 && d[1] == 1 && d[2] == 0 && d[3] == 0) || tag("true") || tag("OTTO") || tag("ttcf");
}

// Returns empty bytes on every failure, after logging it. AddFont() reads empty bytes as "use the
// regular face, then the built-in font", so callers need no error path of their own.
FontFileBytes ReadFontFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0 || size > kMaxFontFileBytes) {
        Debug::LogError(Tamsel::Format("GUI: the font '{0}' cannot be read; the built-in font is used.", path));
        return {};
    }
    FontFileBytes data = FontFileBytes::Map(path, static_cast<std::size_t>(size));
    if (data.empty() || !LooksLikeFont(data)) {
        Debug::LogError(Tamsel::Format("GUI: '{0}' is not a font file; the built-in font is used.", path));
        return {};
    }
    return data;
}

void LoadFaces(FontStore& store, const GUISkin& skin) {
    // The order follows the FontStyle values used as indices: 0 regular, 1 bold, 2 italic, 3 both.
    const std::string* paths[4] = {&skin.font, &skin.boldFont, &skin.italicFont, &skin.boldItalicFont};
    for (int i = 0; i < 4; ++i) {
        FontFace& face = store.faces[i];
        if (store.facesLoaded && face.path == *paths[i]) continue;
        face.path = *paths[i];
        // Assigning unmaps the old file, so the atlas must no longer refer to it. PrepareFrame()
        // clears the atlas before it gets here.
        face.data = face.path.empty() ? FontFileBytes() : ReadFontFile(face.path);
    }
    store.facesLoaded = true;
}

// Queues one size of one style; the glyphs are rasterised later, when UploadAtlas() asks for the
// pixels. A style without data borrows the regular face, and if that is empty too ImGui's built-in
// font is added at the same size.
ImFont* AddFont(FontStore& store, ImFontAtlas& atlas, int style, int size) {
    FontFace* face = &store.faces[style];
    if (face->data.empty()) face = &store.faces[0];
    ImFontConfig config;
    config.OversampleH = 1;  // the rasteriser samples the atlas by point: one texel a pixel
    config.OversampleV = 1;
    config.PixelSnapH = true;
    config.SizePixels = static_cast<float>(size);
    if (face->data.empty()) return atlas.AddFontDefault(&config);
    // ImGui frees the data it owns with its own allocator, which must not happen to mapped memory.
    // The bytes have to stay mapped while the font is in the atlas, because a rebuild reads them
    // again.
    config.FontDataOwnedByAtlas = false;  // the store keeps the file
    std::snprintf(config.Name, sizeof(config.Name), "GUI %d %dpx", style, size);
    // The atlas only reads the face (it neither owns nor changes it).
    return atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(face->data.data()),
                                      static_cast<int>(face->data.size()), static_cast<float>(size), &config,
                                      kGUIGlyphRanges);
}

// Builds the atlas and copies it into the texture the rasteriser samples.
// Rows stay in the atlas's order (top first), as ImGui's coordinates expect.
bool UploadAtlas(FontStore& store, ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // This call builds the atlas if fonts were added since the last build. The pixels stay the
    // atlas's own, hence the copy below.
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    if (pixels == nullptr || width <= 0 || height <= 0) return false;
    auto& texture = store.atlasTexture;
    // A texture of the same size is refilled in place, so its pointer stays the same; a new one is
    // made only when the atlas changes size.
    if (!texture || texture->width() != width || texture->height() != height) {
        texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
        texture->setName("GUI Font Atlas");
        texture->setHideFlags(HideFlags::HideAndDontSave);
        texture->setFilterMode(FilterMode::Point);
        texture->setWrapMode(TextureWrapMode::Clamp);
    }
    std::vector<Color32> colors(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The raw copy relies on Color32 being four bytes in the order r, g, b, a, which is how ImGui
    // lays out its RGBA32 pixels.
    std::memcpy(colors.data(), pixels, colors.size() * sizeof(Color32));
    texture->SetPixels32(colors);
    texture->Apply(false);
    atlas.SetTexID(static_cast<ImTextureID>(texture.get()));
    return true;
}

// Adds the wanted sizes and rebuilds; a build that fails (a broken face)
// falls back to ImGui's built-in font for every size.
void BakeWanted(FontStore& store, ImFontAtlas& atlas) {
    // With nothing wanted but no texture yet, the atlas is still built, so the first call leaves
    // something to sample.
    if (store.wanted.empty() && store.atlasTexture) return;
    for (const auto& key : store.wanted) {
        // Sizes left over at the cap are dropped by the clear() below; Font() then answers them
        // with the nearest baked size.
        if (store.baked.size() >= kMaxBakedFonts) break;
        if (ImFont* font = AddFont(store, atlas, key.first, key.second)) store.baked[key] = font;
    }
    store.wanted.clear();
    if (UploadAtlas(store, atlas)) return;
    Debug::LogError("GUI: the font atlas could not be built; the built-in font is used.");
    // The keys are copied out first because the fallback empties `baked`, and the same sizes must
    // exist again afterwards.
    std::vector<std::pair<int, int>> keys;
    for (const auto& entry : store.baked) keys.push_back(entry.first);
    // The atlas goes before the face bytes it points into.
    atlas.Clear();
    store.baked.clear();
    // Empty data steers AddFont() to the built-in font for every key. The paths stay, so a face
    // that broke the build is read again only once the skin names another file for it or the store
    // is reset.
    for (FontFace& face : store.faces) face.data.clear();
    for (const auto& key : keys) store.baked[key] = AddFont(store, atlas, key.first, key.second);
    if (!UploadAtlas(store, atlas)) Debug::LogError("GUI: the built-in font could not be built either.");
}

int ClampFontSize(int size) { return std::clamp(size, kMinFontPixels, kMaxFontPixels); }

}  // namespace

// Returns a baked font for the style and size, or the closest substitute. ImGui locks the atlas
// during a frame, so a new size asked for then is only queued and appears after the next
// PrepareFrame(); outside a frame it is baked at once. The result is null only when nothing is
// baked at all.
ImFont* GUIFonts::Font(FontStyle style, int pixelSize) {
    FontStore& store = GUIFontStore();
    ImFontAtlas& atlas = *Context().IO.Fonts;
    const int styleIndex = std::clamp(static_cast<int>(style), 0, 3);
    const std::pair<int, int> key{styleIndex, ClampFontSize(pixelSize)};
    if (auto it = store.baked.find(key); it != store.baked.end()) return it->second;
    if (!store.facesLoaded) LoadFaces(store, CurrentSkin());
    if (store.baked.size() + store.wanted.size() < kMaxBakedFonts) store.wanted.insert(key);
    if (!atlas.Locked) {
        BakeWanted(store, atlas);
        if (auto it = store.baked.find(key); it != store.baked.end()) return it->second;
    }
    // The nearest size baked so far, of the same style when there is one.
    ImFont* best = nullptr;
    int bestScore = 0;
    for (const auto& [k, font] : store.baked) {
        // Clamped sizes differ by at most 252, so the 1000 for another style always outweighs
        // size. For regular 20, a baked regular 14 scores 6 and a baked bold 20 scores 1000:
        // regular 14 wins.
        const int score = std::abs(k.second - key.second) + (k.first == key.first ? 0 : 1000);
        if (best == nullptr || score < bestScore) {
            best = font;
            bestScore = score;
        }
    }
    return best;
}

// Call it between ImGui frames, while the atlas is unlocked, since it may clear and rebuild the
// atlas. It picks up a change of skin and bakes the sizes queued by Font() during the frame
// before.
void GUIFonts::PrepareFrame(const GUISkin& skin) {
    FontStore& store = GUIFontStore();
    ImFontAtlas& atlas = *Context().IO.Fonts;
    const bool reload = !store.facesLoaded || store.faces[0].path != skin.font ||
                        store.faces[1].path != skin.boldFont || store.faces[2].path != skin.italicFont ||
                        store.faces[3].path != skin.boldItalicFont;
    if (reload && store.facesLoaded) {
        // Another skin's faces: every size is baked again from them.
        for (const auto& entry : store.baked) store.wanted.insert(entry.first);
        // atlas.Clear() destroys the fonts these pointers refer to. Their keys were just moved to
        // `wanted`, so the same sizes come back from the new faces.
        store.baked.clear();
        atlas.Clear();
    }
    if (reload) LoadFaces(store, skin);
    // The default regular size is always requested, which gives Font() something to fall back on
    // during the frame.
    const std::pair<int, int> regular{0, ClampFontSize(skin.defaultFontSize)};
    if (!store.baked.contains(regular)) store.wanted.insert(regular);
    BakeWanted(store, atlas);
}

const std::shared_ptr<Texture2D>& GUIFonts::AtlasTexture() { return GUIFontStore().atlasTexture; }

// Unmaps the faces and drops the texture reference, the font pointers and the queue. The next use
// loads the faces again.
void GUIFonts::Reset() { GUIFontStore() = FontStore{}; }

// Copies `text` into `out` as well-formed UTF-8 and returns false if anything had to be replaced.
// `out` is cleared before reading, so `text` must not be a view of it. The result can be longer
// than the input, as one bad byte becomes three.
bool SanitizeUtf8(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    bool valid = true;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            // Carriage returns and NULs are dropped without counting as invalid, so "\r\n" ends a
            // line just once.
            if (c != '\r' && c != 0) out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // The lead byte gives the length and the top bits of the code. E2 82 AC starts with 2,
        // becomes 0x82 after the second byte and 0x20AC, the euro sign, after the third.
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        }
        // A stray continuation byte leaves the length at 0, and a sequence cut off by the end of
        // the text fails the bounds test; neither reads past the input.
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= n;
        for (int k = 1; ok && k < length; ++k) {
            const unsigned char next = s[i + static_cast<std::size_t>(k)];
            if ((next & 0xC0) != 0x80) ok = false;
            code = (code << 6) | (next & 0x3F);
        }
        // Smallest code that needs each length. It rejects overlong forms: C0 80 decodes to 0,
        // below the 0x80 that two bytes require. Surrogates and codes above 0x10FFFF are refused
        // as well.
        static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) ok = false;
        if (ok) {
            out.append(text.substr(i, static_cast<std::size_t>(length)));
            i += static_cast<std::size_t>(length);
        } else {
            out.append("\xEF\xBF\xBD");  // U+FFFD
            valid = false;
            // Only the bad lead byte is skipped, so a valid character right behind it survives. C0
            // 80 yields two replacement characters, one for each byte.
            ++i;
        }
    }
    return valid;
}

namespace {

// A stretch of text with one look, from the rich-text tags.
struct RichRun {
    // Byte offsets into the sanitised text, with `end` exclusive. The tags themselves lie between
    // runs.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the format's size
    std::optional<Color> color;
};

// Accepts a lower-case name, #RRGGBB or #RRGGBBAA, optionally in matching quotes; anything else
// gives nullopt and the tag stays visible as text.
std::optional<Color> ParseRichColor(std::string_view value) {
    static const std::pair<std::string_view, Color> kNamed[] = {{"red", Color::red},
                                                                {"green", Color(0.0f, 0.5f, 0.0f)},
                                                                {"lime", Color::green},
                                                                {"blue", Color::blue},
                                                                {"white", Color::white},
                                                                {"black", Color::black},
                                                                {"yellow", Color::yellow},
                                                                {"cyan", Color::cyan},
                                                                {"aqua", Color::cyan},
                                                                {"magenta", Color::magenta},
                                                                {"grey", Color::gray},
                                                                {"gray", Color::gray},
                                                                {"orange", Color(1.0f, 0.647f, 0.0f)},
                                                                {"purple", Color(0.5f, 0.0f, 0.5f)}};
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, color] : kNamed)
        if (value == name) return color;
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    // Alpha starts opaque for the six-digit form. "#ff8000" fills three channels with 255, 128 and
    // 0 and leaves 255 as the fourth.
    unsigned channels[4] = {0, 0, 0, 255};
    for (std::size_t c = 0; c * 2 + 1 < value.size(); ++c) {
        const std::string_view hex = value.substr(1 + c * 2, 2);
        const auto result = std::from_chars(hex.data(), hex.data() + 2, channels[c], 16);
        // Both characters must be hex digits: "1g" parses as 1 but stops early, and the pointer
        // test catches that.
        if (result.ec != std::errc() || result.ptr != hex.data() + 2) return std::nullopt;
    }
    return Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
}

// Splits the text at the tags it understands; other text, and tags it does
// not understand or that close nothing, stay as text.
std::vector<RichRun> ParseRichText(const std::string& text, bool richText) {
    std::vector<RichRun> runs;
    if (!richText) {
        RichRun whole;
        whole.end = text.size();
        runs.push_back(whole);
        return runs;
    }
    // Bold and italic are depth counters, sizes and colours are stacks, so a closing tag returns
    // to the enclosing look. Tags still open at the end apply to the rest of the text.
    int bold = 0;
    int italic = 0;
    std::vector<int> sizes;
    std::vector<Color> colors;
    std::size_t start = 0;
    // Emits the text since the last tag with the look in force so far, so it must run before a tag
    // changes that look. In "a<b>b</b>" it emits [0,1) plain, then [4,5) bold; the empty tail
    // gives no run.
    auto flush = [&](std::size_t end) {
        if (end > start) {
            RichRun run{start, end, bold > 0, italic > 0, sizes.empty() ? 0 : sizes.back(), std::nullopt};
            if (!colors.empty()) run.color = colors.back();
            runs.push_back(run);
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            ++i;
            continue;
        }
        const std::string_view tag(text.data() + i + 1, close - i - 1);
        bool known = true;
        if (tag == "b") {
            flush(i), ++bold;
        } else if (tag == "i") {
            flush(i), ++italic;
        } else if (tag == "/b" && bold > 0) {
            flush(i), --bold;
        } else if (tag == "/i" && italic > 0) {
            flush(i), --italic;
        } else if (tag == "/size" && !sizes.empty()) {
            flush(i), sizes.pop_back();
        } else if (tag == "/color" && !colors.empty()) {
            flush(i), colors.pop_back();
        } else if (tag.starts_with("size=")) {
            int size = 0;
            const std::string_view value = tag.substr(5);
            const auto result = std::from_chars(value.data(), value.data() + value.size(), size);
            known = result.ec == std::errc() && result.ptr == value.data() + value.size() && size > 0;
            if (known) flush(i), sizes.push_back(size);
        } else if (tag.starts_with("color=")) {
            const auto color = ParseRichColor(tag.substr(6));
            known = color.has_value();
            if (known) flush(i), colors.push_back(*color);
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
            start = i;
        } else {
            // Steps past the '<' alone, not the whole unknown tag, so a real tag inside is still
            // found: "a<x<b>c" keeps "a<x" as text and then turns bold.
            ++i;
        }
    }
    flush(text.size());
    return runs;
}

FontStyle StyleOf(FontStyle base, bool bold, bool italic) {
    // Bit 1 is bold and bit 2 italic, so an italic tag in a bold style gives 3, bold italic.
    const int bits = static_cast<int>(base) | (bold ? 1 : 0) | (italic ? 2 : 0);
    return static_cast<FontStyle>(bits);
}

}  // namespace

// Breaks the text into lines of pieces, measured in scaled pixels. Pieces refer to the block's own
// text by offset and to atlas fonts by pointer, so a block must not be used after the atlas has
// been cleared.
TextBlock LayoutText(std::string_view text, const TextFormat& format) {
    TextBlock block;
    block.replaced = !SanitizeUtf8(text, block.text);
    const float scale = format.scale > 0.0f && std::isfinite(format.scale) ? format.scale : 1.0f;
    const float baseSize = static_cast<float>(format.size) * scale;
    const float wrap = format.wrapWidth > 0.0f ? format.wrapWidth * scale : 0.0f;
    const std::vector<RichRun> runs = ParseRichText(block.text, format.richText);
    const char* chars = block.text.data();

    TextLine line;
    float x = 0.0f;
    // Closes the current line and starts an empty one. A line without pieces still takes height,
    // so blank lines keep their space.
    auto finishLine = [&] {
        if (line.height <= 0.0f) line.height = baseSize;
        line.width = x;
        block.width = std::max(block.width, x);
        block.height += line.height;
        block.lines.push_back(std::move(line));
        line = TextLine{};
        x = 0.0f;
    };
    for (const RichRun& run : runs) {
        const float size = run.size > 0 ? static_cast<float>(run.size) * scale : baseSize;
        // The font is baked at a whole pixel size but measured and drawn at the exact one: 13 at
        // scale 1.5 is 19.5, served by the 20 pixel font.
        ImFont* font = GUIFonts::Font(StyleOf(format.style, run.bold, run.italic), static_cast<int>(std::lround(size)));
        if (font == nullptr) continue;
        auto measure = [&](std::size_t b, std::size_t e) {
            return font->CalcTextSizeA(size, FLT_MAX, 0.0f, chars + b, chars + e).x;
        };
        auto append = [&](std::size_t b, std::size_t e, float width) {
            if (!line.pieces.empty()) {
                TextPiece& last = line.pieces.back();
                // Neighbouring words and spaces of one look grow a single piece, so a plain line
                // is drawn with one AddText call. Text on either side of a tag never joins, since
                // the tag's bytes lie between.
                if (last.end == b && last.font == font && last.size == size && last.color == run.color) {
                    last.end = e;
                    last.width += width;
                    x += width;
                    return;
                }
            }
            line.pieces.push_back({font, size, b, e, x, width, run.color});
            line.height = std::max(line.height, size);
            x += width;
        };
        std::size_t i = run.begin;
        while (i < run.end) {
            if (chars[i] == '\n') {
                // A blank line inside a sized run takes that run's size; finishLine() alone would
                // give it the base size.
                if (line.height <= 0.0f) line.height = size;
                finishLine();
                ++i;
                continue;
            }
            const bool space = chars[i] == ' ' || chars[i] == '\t';
            std::size_t j = i;
            while (j < run.end && chars[j] != '\n' && (chars[j] == ' ' || chars[j] == '\t') == space) ++j;
            const float width = measure(i, j);
            // With wrapping on, spaces are skipped when they would overflow a started line, and at
            // the start of every line after the first, even one begun by a newline. The first line
            // keeps its indent.
            if (space) {
                // Spaces that a wrap lands on are dropped.
                if (!(wrap > 0.0f && x + width > wrap && x > 0.0f) &&
                    !(wrap > 0.0f && x == 0.0f && !block.lines.empty()))
                    append(i, j, width);
            } else {
                block.longestWord = std::max(block.longestWord, width);
                // A word moves down only if something precedes it on the line. At wrap 100 with x
                // at 65, a word of 35 stays and one of 40 wraps. A word wider than the limit is
                // never split; it overflows, and longestWord reports its width.
                if (wrap > 0.0f && x > 0.0f && x + width > wrap) finishLine();
                append(i, j, width);
            }
            i = j;
        }
    }
    // Runs even for empty text, so a block always has at least one line.
    finishLine();
    return block;
}

void DrawTextBlock(const TextBlock& block, const ImRect& screen, TextAnchor alignment, Color color, bool clip) {
    ImDrawList* drawList = DrawList();
    if (drawList == nullptr || block.lines.empty()) return;
    // The anchor counts row by row: 5 is column 2 of row 1, middle right.
    const int anchor = static_cast<int>(alignment);
    const int column = anchor % 3;  // 0 left, 1 centre, 2 right
    const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
    float y = screen.Min.y;
    // A block taller than the rectangle gets a negative offset here and sticks out equally above
    // and below.
    if (row == 1) y = screen.Min.y + (screen.GetHeight() - block.height) * 0.5f;
    if (row == 2) y = screen.Max.y - block.height;
    // The `true` intersects with the clip already in force, so text cannot escape an enclosing
    // clipped area.
    if (clip) drawList->PushClipRect(screen.Min, screen.Max, true);
    const ImU32 plain = Tint(color, false);
    for (const TextLine& line : block.lines) {
        float x = screen.Min.x;
        if (column == 1) x = screen.Min.x + (screen.GetWidth() - line.width) * 0.5f;
        if (column == 2) x = screen.Max.x - line.width;
        for (const TextPiece& piece : line.pieces) {
            const ImU32 tinted = piece.color ? Tint(*piece.color, false) : plain;
            drawList->AddText(piece.font, piece.size,
                              ImVec2(std::floor(x + piece.x), std::floor(y + line.height - piece.size)), tinted,
                              block.text.data() + piece.begin, block.text.data() + piece.end);
        }
        y += line.height;
    }
    if (clip) drawList->PopClipRect();
}

}  // namespace Engine::GUIInternal
