/*
 * Checks TextMesh through what its renderer shows: world bounds, mesh vertices, texture corners,
 * the material and, in one case, rendered pixels. Setting a property and then reading the bounds
 * or the mesh must give the new state without a frame in between, and the width helper relies on
 * this each time it replaces the text. Box sizes come from advances and line metrics, scaled from
 * font pixels to world units, so they differ slightly from the extent of the drawn glyphs. The
 * last two tests cover the atlas, which texts share through their font and which can grow after a
 * text was built.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/engine/text/TextTestUtil.h"

using namespace Engine;
using namespace TextTesting;

namespace {

class TextMeshTest : public EngineTesting::EngineTest {};

constexpr float kNear = 1e-4f;

}  // namespace

TEST_F(TextMeshTest, TheSpaceIsWidthOfAaLessTwiceA) {
    TextMesh* text = MakeTextMesh("");
    const float a = WidthOf(text, "a");
    // Measuring replaces the text, so the component still holds "a a" when the line height and the
    // character size are checked below.
    const float aa = WidthOf(text, "a a");
    auto font = text->font();
    const float space = font->GetAdvance(' ', font->fontSize(), FontStyle::Normal) * TextMesh::kWorldUnitsPerPixel;
    EXPECT_GT(space, 0.0f);
    EXPECT_NEAR(aa - 2.0f * a, space, kNear) << "bounds are advance boxes, so the space counts in full";
    // Size 0 asks for the metrics at the font's own size, which is also the size this text is laid
    // out with.
    EXPECT_NEAR(BoundsOf(text).size().y, font->GetLineMetrics(0).height() * TextMesh::kWorldUnitsPerPixel, kNear)
        << "one line tall";

    text->setCharacterSize(2.0f);
    EXPECT_NEAR(BoundsOf(text).size().x, 2.0f * aa, kNear) << "the character size scales the world size";
}

TEST_F(TextMeshTest, AnchorsPlaceTheBoxAndAlignmentMovesTheLinesInIt) {
    TextMesh* text = MakeTextMesh("wide first line\nab");
    text->transform()->setPosition({10, 20, 0});
    // Measured once under the default upper left anchor; the other anchors are expected to shift
    // this box by none, half or all of its width and height.
    const Vector3 size = BoundsOf(text).size();
    ASSERT_GT(size.x, 0.0f);
    struct Case {
        TextAnchor anchor;
        Vector3 min;  // the box's corner nearest the origin, relative to the object
    } cases[] = {
        {TextAnchor::UpperLeft, {0, -size.y, 0}},
        {TextAnchor::UpperCenter, {-size.x / 2, -size.y, 0}},
        {TextAnchor::MiddleCenter, {-size.x / 2, -size.y / 2, 0}},
        {TextAnchor::MiddleRight, {-size.x, -size.y / 2, 0}},
        {TextAnchor::LowerLeft, {0, 0, 0}},
        {TextAnchor::LowerRight, {-size.x, 0, 0}},
    };
    // The object stands at (10, 20), so each expected corner is that position plus the case's
    // offset. For the middle centre anchor that is 10 less half the width and 20 less half the
    // height.
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.anchor));
        text->setAnchor(c.anchor);
        const Bounds b = BoundsOf(text);
        EXPECT_NEAR(b.min().x, 10 + c.min.x, kNear);
        EXPECT_NEAR(b.min().y, 20 + c.min.y, kNear);
        EXPECT_NEAR(b.size().x, size.x, kNear) << "anchors move the box, never resize it";
    }

    // The short second line's glyphs (the last two quads) sit left, centred or right in the box.
    text->setAnchor(TextAnchor::UpperLeft);
    // Finds the horizontal extent of the last eight vertices, the quads of "a" and "b", in local
    // space. The vertices are fetched anew on each call because a change of alignment moves them.
    auto secondLine = [&] {
        const auto& v = text->mesh().vertices();
        float lo = 1e9f, hi = -1e9f;
        for (std::size_t i = v.size() - 8; i < v.size(); ++i) lo = std::min(lo, v[i].x), hi = std::max(hi, v[i].x);
        return std::pair{lo, hi};
    };
    const auto left = secondLine();
    text->setAlignment(TextAlignment::Right);
    const auto right = secondLine();
    text->setAlignment(TextAlignment::Center);
    const auto centre = secondLine();
    // The tolerances are wide because glyph quads follow the drawn shapes, which need not touch
    // the edges of their advance boxes.
    EXPECT_LT(left.first, 0.5f);
    EXPECT_GT(right.second, size.x - 0.5f);
    EXPECT_NEAR((centre.first + centre.second) / 2, size.x / 2, 0.3f);
    // Alignment moves lines within the box and leaves its width as it was.
    EXPECT_NEAR(BoundsOf(text).size().x, size.x, kNear);
}

TEST_F(TextMeshTest, ChangesRebuildAtOnceAndAnEmptyTextHasZeroSizeAtTheAnchor) {
    TextMesh* text = MakeTextMesh("", TextAnchor::MiddleCenter);
    text->transform()->setPosition({3, 2, 0});
    // Even with nothing to draw the bounds sit at the object's position, as a point without size.
    EXPECT_EQ(BoundsOf(text).center, Vector3(3, 2, 0));
    EXPECT_EQ(BoundsOf(text).size(), Vector3(0, 0, 0));
    EXPECT_EQ(text->mesh().vertexCount(), 0);

    text->setText("ab c");
    EXPECT_GT(BoundsOf(text).size().x, 0.0f) << "read right after the set";
    // Three visible glyphs with four vertices each give 12.
    EXPECT_EQ(text->mesh().vertexCount(), 12) << "one quad per visible glyph; the space draws none";
    const float before = BoundsOf(text).size().x;
    // Doubling the width at 64 means the text started out at size 32.
    text->setFontSize(64);
    EXPECT_NEAR(BoundsOf(text).size().x, before * 2.0f, kNear) << "twice the font size, twice the world size";
}

TEST_F(TextMeshTest, AnObjectInactiveInTheHierarchyHasEmptyBounds) {
    auto* parent = GameObject::Create("Parent");
    TextMesh* text = MakeTextMesh("abc", TextAnchor::UpperLeft, parent->transform());
    // The text's own active flag is untouched; it is the inactive parent that empties the bounds.
    parent->SetActive(false);
    EXPECT_EQ(BoundsOf(text).size(), Vector3(0, 0, 0));
    text->setText("abcd");
    // Detaching takes the text out of the inactive hierarchy, and the bounds must then reflect
    // "abcd", not the "abc" it was created with.
    text->transform()->SetParent(nullptr);
    EXPECT_GT(BoundsOf(text).size().x, 0.0f) << "detached, it measures the text set while it was inactive";
}

TEST_F(TextMeshTest, TagsTakeNoWidthAndMalformedTagsAreText) {
    TextMesh* text = MakeTextMesh("");
    auto font = text->font();
    // Sums advances at the font's own size without going through the text component, so the
    // expected width does not depend on the tag parser under test.
    auto widthOfCharacters = [&](const std::string& s) {
        float sum = 0;
        for (char c : s) sum += font->GetAdvance(static_cast<unsigned char>(c), 0, FontStyle::Normal);
        return sum * TextMesh::kWorldUnitsPerPixel;
    };
    const float ab = WidthOf(text, "ab");
    // The size tag names 32, the size the text already has, so only the tag itself could change
    // the width. From the fifth case on, the tag is unclosed, unknown, closed without being opened
    // or given a bad value, and each of its characters must take up width.
    struct Case {
        const char* text;
        const char* shown;  // the characters that take width
    } cases[] = {
        {"<color=#ff0000>ab</color>", "ab"},
        {"<color=red>a</color>b", "ab"},
        {"<size=32>ab</size>", "ab"},
        {"<b></b>ab", "ab"},
        {"<bab", "<bab"},
        {"<unknown>ab", "<unknown>ab"},
        {"</b>ab", "</b>ab"},
        {"<color=nonsense>ab", "<color=nonsense>ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(WidthOf(text, c.text), widthOfCharacters(c.shown), kNear);
    }
    EXPECT_NEAR(WidthOf(text, "<color=red>ab</color>"), ab, kNear);
    // Counts the mesh left by the previous line: two letters, two quads.
    EXPECT_EQ(text->mesh().vertexCount(), 8) << "tags are not drawn";
    // The same string is laid out again, this time with its tags as plain characters.
    text->setRichText(false);
    EXPECT_NEAR(BoundsOf(text).size().x, widthOfCharacters("<color=red>ab</color>"), kNear)
        << "without rich text the tags are text";
}

TEST_F(TextMeshTest, TabsAdvanceToTheNextTabStop) {
    TextMesh* text = MakeTextMesh("");
    const float space = WidthOf(text, "a a") - 2.0f * WidthOf(text, "a");
    // With the default tab size the stops are four spaces apart.
    EXPECT_NEAR(WidthOf(text, "\t"), 4.0f * space, kNear);
    // The letter has already used part of the first interval and the tab covers just the rest, so
    // the total is again four spaces and not four plus the letter.
    EXPECT_NEAR(WidthOf(text, "a\t"), 4.0f * space, kNear) << "a tab goes to the stop, not one tab further";
    text->setTabSize(2.0f);
    // At a tab size of 2 the stops are two spaces apart, so two tabs reach the width one tab had
    // before.
    EXPECT_NEAR(WidthOf(text, "\t\t"), 4.0f * space, kNear);
}

TEST_F(TextMeshTest, TheRendererDrawsWithTheFontsMaterialUnlessItHasItsOwn) {
    TextMesh* text = MakeTextMesh("abc");
    auto* renderer = text->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << "added with the text";
    EXPECT_EQ(renderer->sharedMaterial(), text->font()->material());
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), text->font()->atlasTexture());
    // The renderer draws the very mesh the text exposes, not a copy of it.
    EXPECT_EQ(renderer->DrawMesh().get(), &text->mesh());

    auto other = MeshTextFont();
    text->setFont(other);
    EXPECT_EQ(renderer->sharedMaterial(), other->material());
    // Asking for the instance material gives the renderer one of its own. Before this a change of
    // font replaced the shared material; from here on it must not.
    auto own = renderer->material();
    own->setColor(Color::red);
    text->setFont(DefaultFont());
    EXPECT_EQ(renderer->sharedMaterial(), own) << "an instance material stays";
}

TEST_F(TextMeshTest, GrowingTheAtlasRefreshesTheTextureCornersOfBuiltTexts) {
    // A separate font built from the default's description, so that the glyphs requested below
    // grow this font's atlas.
    auto font = Font::Create("Growing", Font::Load(Font::DEFAULT_FONT)->description());
    TextMesh* text = MakeTextMesh("A");
    text->setFont(font);
    const std::uint64_t before = font->atlasVersion();
    // Enough large glyphs to outgrow the first atlas page.
    font->RequestCharactersInTexture("BCDEFGHIJKLMNOPQRSTUVWXYZbcdefghijklmnopqrstuvwxyz0123456789", 120);
    ASSERT_GT(font->atlasVersion(), before);
    // Nothing has touched the text since the atlas grew, so the corners read here are right only
    // if the growth itself led to their refresh.
    const auto mesh = text->GetComponent<MeshRenderer>()->DrawMesh();
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo('A', info, 0));
    ASSERT_EQ(mesh->uv().size(), 4u);
    // Corner 3 of the quad is the bottom left and corner 1 lies on the top edge. Both are compared
    // with where the font now places the glyph.
    EXPECT_NEAR(mesh->uv()[3].x, info.uvBottomLeft.x, 1e-6f);
    EXPECT_NEAR(mesh->uv()[3].y, info.uvBottomLeft.y, 1e-6f);
    EXPECT_NEAR(mesh->uv()[1].y, info.uvTopRight.y, 1e-6f);
}

TEST_F(TextMeshTest, ATextDrawnInTheFrameAnotherGrowsTheAtlasShowsItsOwnGlyphs) {
    // The first text is gathered for drawing before the second asks for glyphs that outgrow the atlas:
    // the frame draws it with the grown atlas, so it must be made again before it is drawn.
    auto font = Font::Create("GrowingWhileDrawn", Font::Load(Font::DEFAULT_FONT)->description());
    TextMesh* first = MakeTextMesh("Ag", TextAnchor::MiddleCenter);
    first->setFont(font);
    TextMesh* second = MakeTextMesh("", TextAnchor::MiddleCenter);
    second->setFont(font);
    second->setFontSize(120);
    second->transform()->setPosition({0, -1000, 0});  // out of view: only its glyphs matter
    const Bounds bounds = BoundsOf(first);
    ASSERT_GT(bounds.size().y, 0.0f);
    auto target = std::make_shared<RenderTexture>(48, 48, 24);
    Camera* camera = RenderTesting::MakeCamera(true, target);
    // The orthographic size is half the view's height, so the view is twice as tall as the text,
    // and the text, centred on its anchor, fills about half of it.
    camera->orthographicSize = bounds.size().y;
    // Renders once and copies the pixels out, since the next render writes to the same target and
    // the two pictures are compared afterwards.
    auto picture = [&] {
        camera->Render();
        const Color32* pixels = target->ColorBuffer();
        return std::vector<Color32>(pixels, pixels + static_cast<std::size_t>(target->width() * target->height()));
    };
    // Read before the long string is set, so growth counts whether it happens in the setter or
    // during the render.
    const std::uint64_t before = font->atlasVersion();
    second->setText("BCDEFGHIJKLMNOPQRSTUVWXYZbcdefhijklmnopqrstuvwxyz0123456789");
    const std::vector<Color32> grown = picture();
    ASSERT_GT(font->atlasVersion(), before) << "the second text outgrew the atlas in that frame";
    const std::vector<Color32> steady = picture();
    // Two blank pictures would also be equal, so some bright pixels are required before the
    // comparison means anything.
    std::size_t lit = 0;
    for (const Color32& pixel : steady) lit += pixel.r > 128 ? 1 : 0;
    ASSERT_GT(lit, 0u) << "the text is in view";
    EXPECT_TRUE(grown == steady) << "the frame the atlas grew in draws the first text as the next frame does";
}
