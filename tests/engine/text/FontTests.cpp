/*
 * Checks fonts from character lookup through the atlas to laid-out text. Asking for a character
 * gives its metrics but does not draw it; pixels reach the atlas when a text is generated or
 * characters are requested, and a helper reads them back through the glyph's texture corners.
 * Unusable faces, sizes and bytes must log a message and still give a usable layout, so a log
 * capture is opened before each such case. The fonts folder is shared by all fonts, so the test
 * that redirects it puts it back before it goes on with the default font.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

#include "engine/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
#include "tests/engine/text/TextTestUtil.h"

using namespace Engine;
using namespace TextTesting;

namespace {

class FontTest : public EngineTesting::EngineTest {};

/// The largest coverage the atlas holds inside a glyph's texture corners.
int PeakCoverage(const Font& font, Vector2 uvMin, Vector2 uvMax) {
    const auto& texture = *font.atlasTexture();
    int peak = 0;
    // Texture corners are fractions of the atlas, so they are scaled to pixels: 0.25 to 0.5 of a
    // width of 256 covers columns 64 to 127. uvMin must be the smaller corner on both axes, or the
    // loops never run and the peak is 0.
    for (int y = static_cast<int>(uvMin.y * texture.height()); y < static_cast<int>(uvMax.y * texture.height()); ++y)
        for (int x = static_cast<int>(uvMin.x * texture.width()); x < static_cast<int>(uvMax.x * texture.width()); ++x)
            peak = std::max(peak,
                            static_cast<int>(texture.PixelData()[static_cast<std::size_t>(y * texture.width() + x)].a));
    return peak;
}

}  // namespace

TEST_F(FontTest, AMissingCharacterHasNoAdvanceAndJapaneseIsDrawnThroughTheFallback) {
    auto font = DefaultFont();
    auto meshTextFont = MeshTextFont();
    ASSERT_TRUE(font && meshTextFont);

    constexpr char32_t kNowhere = 0x10FFFD;  // a private-use code point no shipped face has
    CharacterInfo info;
    for (const auto& f : {font, meshTextFont}) {
        SCOPED_TRACE(f->name());
        EXPECT_FALSE(f->HasCharacter(kNowhere));
        EXPECT_FALSE(f->GetCharacterInfo(kNowhere, info));
        // A failed lookup must not leave an advance that would open a gap in a line of text.
        EXPECT_EQ(info.advance, 0.0f);
        EXPECT_TRUE(f->HasCharacter('a'));
    }
    EXPECT_TRUE(font->HasCharacter(U'日')) << "through the CJK fallback";
    EXPECT_FALSE(meshTextFont->HasCharacter(U'日')) << "the mesh-text font has no fallback";
    EXPECT_FALSE(meshTextFont->GetCharacterInfo(U'日', info));
    EXPECT_EQ(info.advance, 0.0f);

    ASSERT_TRUE(font->GetCharacterInfo(U'日', info, 32));
    EXPECT_NEAR(info.advance, 32.0f, 1.0f) << "an ideograph is one em wide";

    TextGenerator generator;
    TextGenerationSettings settings;
    settings.font = font;
    settings.fontSize = 32;
    settings.generationExtents = {400, 100};
    generator.Populate("日本", settings);
    // Each drawn character is a quad of four vertices, so two characters give 8.
    ASSERT_EQ(generator.verts().size(), 8u) << "both characters drawn";
    for (std::size_t q = 0; q < 2; ++q) {
        // Vertex 0 of a quad is its upper left and vertex 2 its lower right. PeakCoverage wants
        // the lower left and upper right, so the call below takes x and y from different vertices.
        const auto& upperLeft = generator.verts()[q * 4];
        const auto& lowerRight = generator.verts()[q * 4 + 2];
        EXPECT_GT(PeakCoverage(*font, {upperLeft.uv.x, lowerRight.uv.y}, {lowerRight.uv.x, upperLeft.uv.y}), 200)
            << "the glyph's pixels are in the font's own atlas";
    }
}

TEST_F(FontTest, StylesComeFromTheirFacesOrAreMadeFromTheUprightOne) {
    auto font = DefaultFont();
    // Only the upright face is named, so bold and italic have to be made from it.
    FontDescription uprightOnly;
    uprightOnly.normal = font->description().normal;
    auto made = Font::Create("Upright only", uprightOnly);
    // Declared outside the loop, so after it they hold the values of the last font, made. The
    // check for an undrawn glyph below relies on that order.
    CharacterInfo normal, bold, italic;
    for (const auto& f : {font, made}) {
        SCOPED_TRACE(f->name());
        ASSERT_TRUE(f->GetCharacterInfo('l', normal, 40, FontStyle::Normal));
        ASSERT_TRUE(f->GetCharacterInfo('l', bold, 40, FontStyle::Bold));
        ASSERT_TRUE(f->GetCharacterInfo('l', italic, 40, FontStyle::Italic));
        EXPECT_GT(bold.advance, normal.advance);
        EXPECT_GT(bold.glyphWidth(), normal.glyphWidth());
        EXPECT_GT(italic.maxX, normal.maxX) << "slanted to the right";
    }
    EXPECT_EQ(normal.uvTopRight, Vector2()) << "not drawn yet";
    // Drawing does not update a CharacterInfo filled earlier, so the glyph is asked for again to
    // get its texture corners.
    made->RequestCharactersInTexture("l", 40);
    ASSERT_TRUE(made->GetCharacterInfo('l', normal, 40));
    EXPECT_GT(PeakCoverage(*made, normal.uvBottomLeft, normal.uvTopRight), 200);
}

// Faces that cannot be used: each logs an error naming the file, its texts
// use the default font, and nothing reads past a buffer (the sanitizers watch).
TEST_F(FontTest, BadInputIsLoggedAndNeverCrashes) {
    EngineTesting::TempDir folder;
    const auto system = Font::FontsFolder();
    // The real faces stay reachable under the temporary folder through these links. Without them
    // the default font could not step in for a face that fails.
    std::filesystem::create_directory_symlink(system / "dejavu", folder.path() / "dejavu");
    std::filesystem::create_directory_symlink(system / "droid", folder.path() / "droid");
    {
        std::ifstream real(system / "dejavu" / "DejaVuSans.ttf", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
        // The cut at 20000 bytes leaves a damaged face only if the real file is longer.
        ASSERT_GT(bytes.size(), 20000u);
        // The stream is a temporary, closed at the end of the statement, so the whole file is on
        // disk before a font opens it.
        std::ofstream(folder.path() / "truncated.ttf", std::ios::binary) << bytes.substr(0, 20000);
        // A fixed seed gives the same noise on every run, so a failure can be repeated.
        std::mt19937 random(7);
        std::string noise(4096, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        std::ofstream(folder.path() / "noise.ttf", std::ios::binary) << noise;
        // Opening the stream creates the file, and nothing is written to it.
        std::ofstream(folder.path() / "empty.ttf", std::ios::binary).flush();
    }
    Font::SetFontsFolder(folder.path());

    struct Case {
        const char* what;
        std::string face;
        const char* logged;  // a text the error names
    } faces[] = {
        {"a truncated face", "truncated.ttf", "truncated.ttf"},
        {"random bytes named .ttf", "noise.ttf", "noise.ttf"},
        {"an empty file", "empty.ttf", "empty.ttf"},
        {"a missing face", "absent.ttf", "absent.ttf"},
        {"a path leaving the fonts folder", "../outside/DejaVuSans.ttf", "leaves the fonts folder"},
        {"an absolute path", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "leaves the fonts folder"},
    };
    TextGenerationSettings settings;
    settings.fontSize = 20;
    settings.generationExtents = {400, 100};
    for (const auto& c : faces) {
        SCOPED_TRACE(c.what);
        // Opened before Font::Create, so the error is caught whether it is logged on creation or
        // on first use.
        ScopedLogCapture log;
        FontDescription description;
        description.normal = c.face;
        settings.font = Font::Create(c.what, description);
        TextGenerator generator;
        generator.Populate("Hello", settings);
        EXPECT_TRUE(log->Contains(LogType::Error, c.logged)) << "the error names it";
        EXPECT_GT(generator.rectExtents().width, 0.0f) << "laid out with a readable face (the default font's)";
        CharacterInfo info;
        // The result is not checked: the call is here to run the metrics path on a bad face, where
        // a bad read would show under the sanitizers.
        settings.font->GetCharacterInfo('H', info, 20);
    }

    // Restored before the remaining cases, which need the default font from its usual folder.
    Font::SetFontsFolder(system);
    // The byte strings are split because a hex escape takes every hex digit after it: written in
    // one piece, \xfe followed by ab would be read as a single escape.
    struct Text {
        const char* what;
        std::string text;
        int fontSize;
        // Each bad part counts as one character. The first text gives 5: two stray bytes, a, b and
        // one cut-off sequence. In the second, the three bytes after a are one cut-off sequence,
        // so it gives 2.
        int characters;  // as decoded
        const char* logged;
    } texts[] = {
        {"invalid UTF-8",
         "\xff\xfe"
         "ab\xe6\x97",
         20, 5, "not valid UTF-8"},
        {"a cut-off four-byte sequence", "a\xf0\x9f\x98", 20, 2, "not valid UTF-8"},
        {"font size 0", "ab", 0, 2, "font size 0"},
        {"font size -5", "ab", -5, 2, "font size -5"},
    };
    settings.font = DefaultFont();
    for (const auto& t : texts) {
        SCOPED_TRACE(t.what);
        ScopedLogCapture log;
        settings.fontSize = t.fontSize;
        TextGenerator generator;
        generator.Populate(t.text, settings);
        EXPECT_TRUE(log->Contains(t.logged));
        EXPECT_EQ(generator.characterCount(), t.characters);
        // The same text and size go through a text mesh too, which must still have a width when
        // the size is 0 or negative.
        auto* mesh = MakeTextMesh("");
        mesh->setFontSize(t.fontSize);
        mesh->setText(t.text);
        EXPECT_GT(BoundsOf(mesh).size().x, 0.0f);
    }
    ScopedLogCapture log;
    CharacterInfo info;
    EXPECT_TRUE(DefaultFont()->GetCharacterInfo('a', info, -5));
    // An unusable size is replaced by the font's own, and info reports the size that was really
    // used.
    EXPECT_EQ(info.size, DefaultFont()->fontSize());
    EXPECT_TRUE(log->Contains(LogType::Error, "font size -5"));
}

TEST_F(FontTest, Utf8DecodingReplacesEachBadPartAndStaysInsideTheText) {
    struct Case {
        const char* what;
        std::string bytes;
        // A start that could still have become a character is replaced as one part, so the cut-off
        // e6 97 gives one U+FFFD. Where the second byte already rules a character out, as in ed a0
        // 80, each byte is replaced by itself, giving three.
        std::u32string decoded;
    } cases[] = {
        {"plain and multi-byte", "a\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80", U"a\u00e9\u65e5\U0001F600"},
        {"a lone continuation byte",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"an overlong slash", "\xc0\xaf", U"\uFFFD\uFFFD"},
        {"a surrogate", "\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut off at the end", "ab\xe6\x97", U"ab\uFFFD"},
        {"a real replacement character", "\xef\xbf\xbd", U"\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::u32string decoded;
        for (const auto& cp : Utf8::Decode(c.bytes)) decoded += cp.code;
        EXPECT_EQ(decoded, c.decoded);
        // U+FFFD may also stand in the text as a proper character, so validity cannot be read from
        // the decoded result.
        EXPECT_EQ(Utf8::IsValid(c.bytes), std::string(c.what) == "plain and multi-byte" ||
                                              std::string(c.what) == "a real replacement character");
    }
    // Character 2 is the b: one byte for a and two for the accented letter put it at byte 3.
    EXPECT_EQ(Utf8::ByteOffsetOfCharacter("a\xc3\xa9"
                                          "b",
                                          2),
              3u);
    // An index past the end gives the length of the text, so the offset never points outside it.
    EXPECT_EQ(Utf8::ByteOffsetOfCharacter("ab", 9), 2u);
}

// Real-world check: our advances against HarfBuzz's shaping of the same face
// and size with kerning off (skipped where hb-shape is not installed).
TEST_F(FontTest, LatinAdvancesMatchHarfBuzzWithoutKerning) {
    if (std::system("command -v hb-shape >/dev/null 2>&1") != 0) GTEST_SKIP() << "hb-shape is not installed";
    auto font = DefaultFont();
    const auto face = Font::FontsFolder() / font->description().normal;
    // The text goes into the shell command between single quotes, so it must not contain one. AV
    // and To are pairs that kerning usually pulls together, which is why the command turns kerning
    // off.
    const std::string text = "Rallux Wave: AVAT To, yoke!";
    // At a large size, the rounding to whole pixels is small beside an advance.
    constexpr int kSize = 200;
    const std::string command =
        "hb-shape --features=-kern --no-glyph-names --no-clusters --font-size=" + std::to_string(kSize) + " '" +
        face.string() + "' '" + text + "'";
    // The deleter closes the pipe on every way out, including a failed ASSERT.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) output += buffer.data();
    // "[36+137|...]": each glyph's advance follows its '+'.
    std::vector<int> advances;
    // atoi stops at the first character that is not a digit, so "137|" reads as 137.
    for (std::size_t at = output.find('+'); at != std::string::npos; at = output.find('+', at + 1))
        advances.push_back(std::atoi(output.c_str() + at + 1));
    // The comparison goes by index, so it needs exactly one glyph for each character; a ligature
    // would shift the rest.
    ASSERT_EQ(advances.size(), text.size()) << output << " (" << command << ")";
    float ours = 0, theirs = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        SCOPED_TRACE(std::string(1, text[i]));
        const float advance = font->GetAdvance(static_cast<unsigned char>(text[i]), kSize, FontStyle::Normal);
        // Rounding is off by at most half a pixel, and 0.01 more allows for float error.
        EXPECT_NEAR(advance, advances[i], 0.51f) << "hb-shape rounds to whole pixels";
        ours += advance;
        theirs += static_cast<float>(advances[i]);
    }
    // The bound is the worst case, with every rounding going the same way: 27 characters * 0.51 =
    // 13.77 pixels.
    EXPECT_NEAR(ours, theirs, 0.51f * static_cast<float>(text.size()));
}
