/*
 * Checks text on a canvas, from line layout and size up to the pixels drawn. Tests that need only
 * layout run Frame and read the text's generator, while those that look at the screen run
 * RenderFrame and sample pixels. Texts that use the same font share one glyph atlas, so a text
 * that adds glyphs can force the others to rebuild their texture coordinates. The canvas is 800 x
 * 600 with one unit to a pixel, which lets the tests work out screen areas from anchored
 * positions. Changes to a text show in its generator after the next frame.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasMeshText.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/render/RenderTestUtil.h"
#include "tests/engine/text/TextTestUtil.h"
#include "tests/engine/ui/UITestUtil.h"

namespace {

using Engine::Canvas;
using Engine::CanvasMeshText;
using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Text;
using Engine::Vector2;

// Long enough to need at least three lines at font size 24 in 300 units, and several more in
// narrower rectangles. Shorter words here would make the wrapping and best fit tests lose their
// point.
constexpr const char* kTextTestSentence = "The quick brown fox jumps over the lazy dog while the cars race by";

class TextGraphicTest : public UITesting::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas(800, 600);
    }

    // Adds a text of font size 24 to the canvas, or to the given parent. The caller runs a frame
    // before reading the layout.
    Text* AddText(const std::string& value, Vector2 size, Engine::Transform* parent = nullptr) {
        RectTransform* rect = UITesting::AddRect(parent ? parent : canvas->transform(), "Text", size);
        Text* text = rect->gameObject()->AddComponent<Text>();
        text->setFontSize(24);
        text->setText(value);
        return text;
    }

    /// Screen pixels brighter than half grey inside [x0, x1) x [y0, y1).
    static int BrightPixels(int x0, int y0, int x1, int y1) {
        // Only green is read, which is enough for light text on a dark background. The upper
        // bounds are exclusive, so neighbouring areas can be counted without sharing a pixel.
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (ScreenPixel(x, y).g > 128) ++count;
        return count;
    }

    Canvas* canvas = nullptr;
};

TEST_F(TextGraphicTest, AContentSizeFitterFollowsItsTextsPreferredHeight) {
    // The rectangle starts 10 high, less than a line of this size, so a height above 20 shows that
    // the fitter has resized it.
    Text* text = AddText("One line", {300.0f, 10.0f});
    auto* fitter = text->gameObject()->AddComponent<Engine::ContentSizeFitter>();
    fitter->setVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    const RectTransform* rect = text->rectTransform();
    Frame();
    const float oneLine = rect->rect().height;
    EXPECT_GT(oneLine, 20.0f);
    EXPECT_FLOAT_EQ(oneLine, Engine::LayoutUtility::GetPreferredHeight(rect));
    ASSERT_EQ(text->cachedTextGenerator().lineCount(), 1);
    EXPECT_FLOAT_EQ(text->cachedTextGenerator().lines()[0].height, oneLine);

    text->setText(kTextTestSentence);
    Frame();
    const int lines = text->cachedTextGenerator().lineCount();
    EXPECT_GE(lines, 3) << "wrapped at 300 units";
    // At a line spacing of 1 the preferred height is the number of lines times the height of one,
    // and the fitter copies it to the rectangle.
    EXPECT_NEAR(rect->rect().height, oneLine * static_cast<float>(lines), 1e-3f) << "grew with the text";
    // Only the vertical fit is set, so the width must stay as given. It is also what decides where
    // the lines wrap.
    EXPECT_EQ(rect->rect().width, 300.0f);

    text->setLineSpacing(2.0f);
    Frame();
    EXPECT_NEAR(rect->rect().height, 2.0f * oneLine * static_cast<float>(lines), 1e-2f) << "follows the spacing";

    text->setLineSpacing(1.0f);
    // The spacing goes back to 1 first, so that the height can be compared with the single line
    // measured at the start.
    text->setText("");
    Frame();
    EXPECT_NEAR(rect->rect().height, oneLine, 1e-3f) << "shrinks back: an empty text keeps one empty line";
}

// Each case lays out the same sentence with its own wrap modes and size, then checks the lines
// against the rectangle: how many there are, how wide they run and where the last one ends.
TEST_F(TextGraphicTest, TextWrapsInItsRectangleAndOverflowsAsItsModesSay) {
    struct Case {
        const char* name;
        Engine::HorizontalWrapMode horizontal;
        Engine::VerticalWrapMode vertical;
        Vector2 size;
        bool oneLine;    // everything on one line
        bool truncated;  // fewer lines than the text needs
    };
    const Case cases[] = {
        {"wraps, all lines fit",
         Engine::HorizontalWrapMode::Wrap,
         Engine::VerticalWrapMode::Truncate,
         {220, 400},
         false,
         false},
        {"wraps, lines below are dropped",
         Engine::HorizontalWrapMode::Wrap,
         Engine::VerticalWrapMode::Truncate,
         {220, 70},
         false,
         true},
        {"wraps, lines below are kept",
         Engine::HorizontalWrapMode::Wrap,
         Engine::VerticalWrapMode::Overflow,
         {220, 70},
         false,
         false},
        {"runs on", Engine::HorizontalWrapMode::Overflow, Engine::VerticalWrapMode::Truncate, {220, 70}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* text = AddText(kTextTestSentence, c.size);
        text->setHorizontalOverflow(c.horizontal);
        text->setVerticalOverflow(c.vertical);
        Frame();
        // The generator belongs to the text, so this reference and the lines read through it are
        // good only until the text is destroyed at the end of the loop.
        const Engine::TextGenerator& generator = text->cachedTextGenerator();
        const Engine::Rect rect = text->rectTransform()->rect();
        const auto& lines = generator.lines();
        ASSERT_FALSE(lines.empty());
        if (c.oneLine) {
            EXPECT_EQ(lines.size(), 1u);
            // The line has to be wider than the rectangle, or the case would not show any
            // overflow.
            EXPECT_GT(generator.rectExtents().width, rect.width);
        } else {
            EXPECT_GE(lines.size(), 2u);
            EXPECT_LE(generator.rectExtents().width, rect.width + 1e-3f) << "no line wider than the rectangle";
        }
        // Lines start where the previous ended, from the top of the rectangle down.
        EXPECT_EQ(lines[0].startCharIdx, 0);
        EXPECT_NEAR(lines[0].topY, rect.yMax(), 1e-3f);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_GT(lines[i].startCharIdx, lines[i - 1].startCharIdx);
            EXPECT_NEAR(lines[i].topY, lines[i - 1].topY - lines[i - 1].height, 1e-3f);
        }
        const float bottom = lines.back().topY - lines.back().height;
        // The height that the whole sentence needs at this width. Lines times line height is
        // compared with it to tell whether any lines were dropped.
        const float needed = text->preferredHeight();
        if (c.truncated) {
            EXPECT_GE(bottom, rect.yMin() - 1e-3f) << "what is drawn stays inside";
            // The margin of 1 keeps rounding from passing as a dropped line.
            EXPECT_LT(static_cast<float>(lines.size()) * lines[0].height, needed - 1.0f) << "some lines were dropped";
        } else if (!c.oneLine) {
            EXPECT_NEAR(static_cast<float>(lines.size()) * lines[0].height, needed, 1e-2f) << "every line is there";
        }
        // Every glyph lies inside the rectangle horizontally when wrapping.
        if (!c.oneLine) {
            // The two units leave room for glyph quads that reach slightly past the measured width
            // of their line.
            for (const auto& v : generator.verts()) EXPECT_LE(v.position.x, rect.xMax() + 2.0f);
        }
        // Removed so that the next case is not laid out or drawn together with this text.
        Engine::Object::DestroyImmediate(text->gameObject());
    }
}

TEST_F(TextGraphicTest, BestFitChoosesTheLargestSizeThatFits) {
    Text* text = AddText(kTextTestSentence, {260.0f, 90.0f});
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(8);
    text->setResizeTextMaxSize(60);
    Frame();
    const int used = text->cachedTextGenerator().fontSizeUsedForBestFit();
    // Being strictly between the limits shows that the size was searched for and not just cut to a
    // limit. It also keeps used + 1 within the allowed range for the probe below.
    EXPECT_GT(used, 8);
    EXPECT_LT(used, 60);
    // It fits at that size and no longer at the next one up.
    Engine::TextGenerator probe;
    Engine::TextGenerationSettings settings = text->GetGenerationSettings(text->rectTransform()->rect().size());
    // With best fit off, Populate takes fontSize as it is, so its result tells whether exactly
    // that size fits the rectangle.
    settings.resizeTextForBestFit = false;
    settings.fontSize = used;
    EXPECT_TRUE(probe.Populate(kTextTestSentence, settings));
    settings.fontSize = used + 1;
    EXPECT_FALSE(probe.Populate(kTextTestSentence, settings));

    text->setText("Go");
    Frame();
    EXPECT_EQ(text->cachedTextGenerator().fontSizeUsedForBestFit(), 60) << "a short text takes the maximum";
    text->rectTransform()->sizeDelta = {4.0f, 4.0f};
    // The size is assigned directly, so the rectangle has to be told to pass the change on.
    // Otherwise the text could keep the layout of the old size.
    text->rectTransform()->NotifyIfChanged(true, false);
    Frame();
    EXPECT_EQ(text->cachedTextGenerator().fontSizeUsedForBestFit(), 8) << "nothing fits: the minimum";
}

TEST_F(TextGraphicTest, TextsDrawOnTheCanvasUnderMasksAndGroups) {
    Engine::Image* back =
        UITesting::AddRect(canvas->transform(), "Back", {800.0f, 600.0f})->gameObject()->AddComponent<Engine::Image>();
    // A black background over the whole canvas, so every bright pixel counted below comes from a
    // text.
    back->setColor(Color::black);
    // A long line runs out of a rectangular mask on the left; a faded group on the right.
    RectTransform* clip = UITesting::AddRect(canvas->transform(), "Clip", {200.0f, 100.0f});
    clip->setAnchoredPosition({-200.0f, 0.0f});
    clip->gameObject()->AddComponent<Engine::RectMask2D>();
    Text* clipped = AddText("WWWWWWWWWWWWWWWWWWWWWWWWWW", {200.0f, 100.0f}, clip->transform());
    // The line may run past its own 200 units, so the mask alone is what cuts it off.
    clipped->setHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    clipped->setAlignment(Engine::TextAnchor::MiddleLeft);
    clipped->setFontSize(40);

    RectTransform* faded = UITesting::AddRect(canvas->transform(), "Faded", {200.0f, 100.0f});
    // Centred at x = 400 + 200 = 600 and 200 wide, the group covers 500 to 700 on the screen,
    // clear of the mask's area.
    faded->setAnchoredPosition({200.0f, 0.0f});
    auto* group = faded->gameObject()->AddComponent<Engine::CanvasGroup>();
    Text* dim = AddText("WWWW", {200.0f, 100.0f}, faded->transform());
    dim->setFontSize(60);
    dim->setAlignment(Engine::TextAnchor::MiddleCenter);
    RenderFrame();

    // The mask spans 100..300 x 250..350 on the screen.
    EXPECT_GT(BrightPixels(100, 250, 300, 350), 2000) << "the text inside the mask";
    // Counting starts two pixels past the mask's edge at 300, which leaves the edge itself out,
    // and ends before the group's area.
    EXPECT_EQ(BrightPixels(302, 250, 400, 350), 0) << "nothing of it beyond the mask";
    const int full = BrightPixels(500, 250, 700, 350);
    // The text must be visible first, or finding no bright pixels after the alpha change would
    // prove nothing.
    EXPECT_GT(full, 1000) << "the text in the group";

    group->setAlpha(0.0f);
    RenderFrame();
    EXPECT_EQ(BrightPixels(500, 250, 700, 350), 0) << "a transparent group hides it";
    EXPECT_EQ(dim->mainTexture().get(), dim->shownFont()->atlasTexture().get()) << "drawn from the font's atlas";
}

TEST_F(TextGraphicTest, GlyphsStayCurrentWhenTheAtlasGrows) {
    Text* first = AddText("Stay sharp", {400.0f, 100.0f});
    first->setFontSize(30);
    Frame();
    // Both texts keep the default font, so the second one fills the same atlas as the first.
    const std::shared_ptr<Engine::Font> font = first->shownFont();
    const std::uint64_t before = font->atlasVersion();
    // Copies the texture coordinates, since the generator's own vertices are replaced when the
    // text is rebuilt.
    const std::vector<Engine::Vector2> uvBefore = [&] {
        std::vector<Engine::Vector2> uv;
        for (const auto& v : first->cachedTextGenerator().verts()) uv.push_back(v.uv);
        return uv;
    }();
    // Many large glyphs in another text grow the shared atlas in the same pass.
    std::string many;
    // All 94 printable ASCII characters from '!' to '~'. The loop ends at 127, which still fits in
    // a signed char.
    for (char c = '!'; c <= '~'; ++c) many += c;
    Text* big = AddText(many, {800.0f, 600.0f});
    big->setFontSize(120);
    Frame();
    // Stops the test if the atlas did not grow, because the checks below would then compare a text
    // that had no reason to change.
    ASSERT_NE(font->atlasVersion(), before) << "the atlas grew";
    EXPECT_EQ(first->cachedTextGenerator().atlasVersion(), font->atlasVersion()) << "the first text was rebuilt";
    ASSERT_EQ(first->cachedTextGenerator().verts().size(), uvBefore.size());
    // The text itself is unchanged, so it has as many vertices as before, but its glyphs now lie
    // elsewhere relative to the atlas's size.
    EXPECT_NE(first->cachedTextGenerator().verts()[0].uv, uvBefore[0]) << "with the atlas's new corners";
}

TEST_F(TextGraphicTest, ATextShowsItsOwnGlyphsWhenACameraGrowsTheAtlasBeforeTheCanvasDraws) {
    // A world text lays out its glyphs only when a camera draws it, after the
    // canvas update built the canvas texts: in a frame that renders after
    // quiet frames, its glyphs can outgrow the shared atlas under them.
    auto font = Engine::Font::Create("GrownUnderTheCanvas", TextTesting::DefaultFont()->description());
    Text* text = AddText("Do you want to quit?", {600.0f, 100.0f});
    text->setFont(font);
    text->setFontSize(40);
    text->setAlignment(Engine::TextAnchor::MiddleCenter);
    RenderTesting::MakeCamera(true, nullptr);
    RenderFrame();
    // Copies the 600 x 100 pixels around the text, so that the two frames can be compared after
    // the second has replaced the first.
    auto region = [] {
        std::vector<Engine::Color32> pixels;
        for (int y = 250; y < 350; ++y)
            for (int x = 100; x < 700; ++x) pixels.push_back(ScreenPixel(x, y));
        return pixels;
    };
    const std::vector<Engine::Color32> alone = region();
    // An area without any text would match itself in both frames, so the first one has to show
    // something.
    ASSERT_GT(BrightPixels(100, 250, 700, 350), 500) << "the text is drawn";

    Frame();  // a frame that draws nothing
    Engine::TextMesh* world = TextTesting::MakeTextMesh("", Engine::TextAnchor::MiddleCenter);
    world->setFont(font);
    world->setFontSize(120);
    world->transform()->setPosition({0, -1000, 0});  // out of view: only its glyphs matter
    world->setText("BCDEFGHIJKLMNOPQRSTUVWXYZbcdefhijklmnopqrstuvwxyz0123456789");
    // Read after the world text got its string, so the growth checked below must happen while the
    // frame renders. Glyphs laid out any earlier would already be in this number.
    const std::uint64_t before = font->atlasVersion();
    RenderFrame();
    ASSERT_GT(font->atlasVersion(), before) << "the world text outgrew the atlas while the camera drew";
    // Every pixel has to match. Texture coordinates left over from the smaller atlas would show
    // other glyphs or pieces of them.
    EXPECT_TRUE(region() == alone) << "the canvas text samples its own glyphs in the grown atlas";
}

TEST_F(TextGraphicTest, TheCanvasMeshTextFindsTheLinkUnderAScreenPointOnAnOverlay) {
    RectTransform* rect = UITesting::AddRect(canvas->transform(), "Message", {500.0f, 120.0f});
    rect->setAnchoredPosition({-40.0f, 60.0f});
    auto* text = rect->gameObject()->AddComponent<CanvasMeshText>();
    text->setFontSize(32.0f);
    text->setText(R"(Read the <link="terms">terms</link> and the <link='privacy'><b>privacy policy</b></link>.)");
    Frame();

    const Engine::MeshTextInfo& info = text->textInfo();
    ASSERT_EQ(info.linkCount(), 2);
    EXPECT_EQ(info.linkInfo[0].GetLinkID(), "terms");
    EXPECT_EQ(info.linkInfo[1].GetLinkID(), "privacy");
    // "privacy policy" has 14 characters: the bold tags inside the link are not counted.
    EXPECT_EQ(info.linkInfo[1].linkTextLength, 14);
    // Overlay world space is screen pixels: a character's centre through its transform is its screen point.
    auto screenOf = [&](int shown) {
        const auto& c = info.characterInfo[static_cast<std::size_t>(shown)];
        const Engine::Vector3 world = text->transform()->TransformPoint((c.bottomLeft + c.topRight) * 0.5f);
        return Vector2{world.x, world.y};
    };
    // The indices count shown characters, so they start from the link's first one: 2 further is
    // the r of "terms", and 9 further is the o of "policy". Points well inside a link avoid doubt
    // at its edges.
    const int inTerms = info.linkInfo[0].linkTextfirstCharacterIndex + 2;
    const int inPrivacy = info.linkInfo[1].linkTextfirstCharacterIndex + 9;
    // The result is the index into linkInfo, or -1 when no link lies under the point. No camera is
    // passed, because the canvas is an overlay.
    EXPECT_EQ(text->FindIntersectingLink(screenOf(inTerms), nullptr), 0);
    EXPECT_EQ(text->FindIntersectingLink(screenOf(inPrivacy), nullptr), 1);
    EXPECT_EQ(text->FindIntersectingLink(screenOf(1), nullptr), -1) << "plain text";
    EXPECT_EQ(text->FindIntersectingLink({5.0f, 5.0f}, nullptr), -1) << "far from the text";
    // The characters lie inside the rectangle, from its upper left.
    const Engine::Rect local = rect->rect();
    EXPECT_NEAR(info.characterInfo[0].topLeft.x, local.xMin(), 1e-3f);
    EXPECT_NEAR(info.characterInfo[0].topLeft.y, local.yMax(), 1e-3f);

    // Moved and narrowed: the layout follows the rectangle.
    const Vector2 before = screenOf(inTerms);
    rect->setAnchoredPosition({60.0f, -100.0f});
    Frame();
    // From (-40, 60) to (60, -100) is a shift of (100, -160). The old screen point plus that shift
    // must hit the same link, with no change to the text itself.
    EXPECT_EQ(text->FindIntersectingLink(before + Vector2{100.0f, -160.0f}, nullptr), 0) << "follows the object";
    const int linesWide = text->textInfo().lineCount();
    const float heightWide = text->preferredHeight();
    // From 500 down to 160 units wide, with the same height, so extra lines can only come from the
    // width.
    rect->sizeDelta = {160.0f, 120.0f};
    rect->NotifyIfChanged(true, false);
    Frame();
    EXPECT_GT(text->textInfo().lineCount(), linesWide) << "wraps at the narrower width";
    EXPECT_GT(text->preferredHeight(), heightWide);
    EXPECT_TRUE(text->canvasRenderer()->hasGeometry()) << "drawn on the canvas";
}

}  // namespace
