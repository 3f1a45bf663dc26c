/*
 * Exercises what UI graphics produce: group alpha, cross fades, image geometry, reported sizes and
 * raycast hits. Images are placed under an 800 x 600 canvas, a frame is run where meshes, fades or
 * placement have to be brought up to date, and the results are then read back from the renderer's
 * mesh and colour or from the components themselves. Image geometry is judged by the summed area
 * of its triangles, so those checks do not depend on how a mesh is cut up.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UITestUtil.h"

namespace {

using Engine::Canvas;
using Engine::CanvasGroup;
using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

class GraphicTest : public UITesting::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas(800, 600);
    }

    Image* AddImage(Engine::Transform* parent, const char* name, Vector2 size = {100.0f, 100.0f}) {
        return UITesting::AddRect(parent, name, size)->gameObject()->AddComponent<Image>();
    }

    /// The area the graphic's triangles cover, in its own units.
    static float GeometryArea(const Engine::Graphic& graphic) {
        const auto& mesh = graphic.GetComponent<Engine::CanvasRenderer>()->mesh();
        if (!mesh) return 0.0f;
        const auto& v = mesh->vertices();
        const auto indices = mesh->triangles();
        float area = 0.0f;
        // Testing i + 2 < size skips an incomplete last triple and cannot wrap below zero for an
        // empty list, as size - 2 would.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto& a = v[static_cast<std::size_t>(indices[i])];
            const auto& b = v[static_cast<std::size_t>(indices[i + 1])];
            const auto& c = v[static_cast<std::size_t>(indices[i + 2])];
            // Half the absolute cross product, so winding does not matter, while overlapping
            // triangles would count twice. For (0,0), (200,0), (200,100) it is |200 * 100 - 0 *
            // 200| / 2 = 10000, half of a 200 x 100 image.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        return area;
    }

    static std::shared_ptr<Engine::Sprite> MakeSprite(int width, int height, Engine::Vector4 border = {}) {
        auto texture = std::make_shared<Engine::Texture2D>(width, height);
        auto sprite = Engine::Sprite::Create(
            texture, Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), {0.5f, 0.5f}, 100.0f);
        sprite->setBorder(border);
        return sprite;
    }

    Canvas* canvas = nullptr;
};

TEST_F(GraphicTest, CanvasGroupAlphaMultipliesThroughNestingUntilAGroupIgnoresItsParents) {
    RectTransform* outer = UITesting::AddRect(canvas->transform(), "Outer");
    RectTransform* middle = UITesting::AddRect(outer->transform(), "Middle");
    RectTransform* inner = UITesting::AddRect(middle->transform(), "Inner");
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    auto* middleGroup = middle->gameObject()->AddComponent<CanvasGroup>();
    outerGroup->setAlpha(0.5f);
    middleGroup->setAlpha(0.5f);
    outerGroup->interactable = false;
    // 0.5 * 0.5. The inner rectangle has no group of its own, so the values come from the groups
    // above it; one non-interactable ancestor is enough to make it non-interactable.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.25f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(*inner));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(*inner));

    middleGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.5f) << "the outer group no longer counts";
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(*inner));
    // Disabling the middle group also silences its ignoreParentGroups flag, so the outer group
    // counts again. The alpha is still 0.5, but now it is the outer group's.
    middleGroup->setEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.5f) << "a disabled group counts for nothing";

    Engine::ScopedLogCapture log;
    outerGroup->setAlpha(std::nanf(""));
    EXPECT_FLOAT_EQ(outerGroup->alpha(), 0.5f) << "NaN refused";
    outerGroup->setAlpha(3.0f);
    EXPECT_FLOAT_EQ(outerGroup->alpha(), 1.0f) << "kept within 0..1";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "alpha"));
}

TEST_F(GraphicTest, CrossFadesRunOnScaledOrUnscaledTime) {
    Image* scaled = AddImage(canvas->transform(), "Scaled");
    Image* unscaled = AddImage(canvas->transform(), "Unscaled");
    Engine::Time::setTimeScale(0.0f);
    // The last two arguments are whether to ignore the time scale and whether to fade alpha as
    // well; the duration before them is in seconds.
    scaled->CrossFadeColor(Color(0.0f, 0.0f, 1.0f, 0.0f), 1.0f, false, true);
    unscaled->CrossFadeAlpha(0.0f, 1.0f, true);
    // 30 frames of 1/60 s make half a second of the one second fade. The tolerance of 0.02 allows
    // a difference of one frame, about 0.017.
    Frames(30, 1.0f / 60.0f);
    EXPECT_EQ(scaled->canvasRenderer()->GetColor(), Color::white) << "scaled time stands still";
    EXPECT_NEAR(unscaled->canvasRenderer()->GetAlpha(), 0.5f, 0.02f) << "half way after half a second";
    EXPECT_EQ(unscaled->color(), Color::white) << "the fade changes the renderer's colour, not the graphic's";
    Engine::Time::setTimeScale(1.0f);
    // 70 frames are about 1.17 s, enough for the whole scaled fade that starts moving now and for
    // the half second the unscaled one has left.
    Frames(70, 1.0f / 60.0f);
    EXPECT_EQ(scaled->canvasRenderer()->GetColor(), Color(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(unscaled->canvasRenderer()->GetAlpha(), 0.0f);
    EXPECT_EQ(unscaled->canvasRenderer()->GetColor().r, 1.0f) << "an alpha fade keeps the colour channels";

    // The alpha of 0 left by the previous fade must survive, since the last argument leaves alpha
    // out.
    scaled->CrossFadeColor(Color::red, 0.0f, false, false);
    EXPECT_EQ(scaled->canvasRenderer()->GetColor(), Color(1.0f, 0.0f, 0.0f, 0.0f))
        << "no duration: at once, alpha kept";
}

TEST_F(GraphicTest, ImageTypesCoverTheirShareOfTheRectangle) {
    Image* image = AddImage(canvas->transform(), "Image", {200.0f, 100.0f});
    image->setSprite(MakeSprite(64, 64, {16.0f, 16.0f, 16.0f, 16.0f}));
    struct Case {
        const char* name;
        Image::Type type;
        Image::FillMethod method;
        int origin;
        float amount;
        bool preserveAspect;
        bool fillCenter;
        float area;
    };
    // Areas follow from 200 * 100 = 20000. Keeping the square sprite's aspect leaves 100 x 100;
    // without its centre a sliced image loses the 168 x 68 between the 16 unit borders, leaving
    // 8576; a fill amount of 0.25 covers 5000. An area of -1 marks the case checked by bounds
    // instead.
    const Case cases[] = {
        {"simple", Image::Type::Simple, Image::FillMethod::Horizontal, 0, 1.0f, false, true, 20000.0f},
        {"simple, aspect kept", Image::Type::Simple, Image::FillMethod::Horizontal, 0, 1.0f, true, true, 10000.0f},
        {"sliced", Image::Type::Sliced, Image::FillMethod::Horizontal, 0, 1.0f, false, true, 20000.0f},
        {"sliced without centre", Image::Type::Sliced, Image::FillMethod::Horizontal, 0, 1.0f, false, false,
         20000.0f - (200.0f - 32.0f) * (100.0f - 32.0f)},
        {"tiled", Image::Type::Tiled, Image::FillMethod::Horizontal, 0, 1.0f, false, true, 20000.0f},
        {"horizontal fill from the right", Image::Type::Filled, Image::FillMethod::Horizontal, 1, 0.25f, false, true,
         5000.0f},
        {"vertical fill", Image::Type::Filled, Image::FillMethod::Vertical, 0, 0.5f, false, true, 10000.0f},
        {"radial 360, a third", Image::Type::Filled, Image::FillMethod::Radial360, 0, 1.0f / 3.0f, false, true, -1.0f},
        {"radial 360, full", Image::Type::Filled, Image::FillMethod::Radial360, 2, 1.0f, false, true, 20000.0f},
        {"radial 180, half", Image::Type::Filled, Image::FillMethod::Radial180, 0, 0.5f, false, true, 10000.0f},
        {"radial 90, all", Image::Type::Filled, Image::FillMethod::Radial90, 3, 1.0f, false, true, 20000.0f},
        {"empty fill", Image::Type::Filled, Image::FillMethod::Radial90, 0, 0.0f, false, true, 0.0f},
    };
    // One image serves the whole table, so every property in the row is set for each case;
    // otherwise a value from the row before would carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->setType(c.type);
        image->setFillMethod(c.method);
        image->setFillOrigin(c.origin);
        image->setFillAmount(c.amount);
        image->setPreserveAspect(c.preserveAspect);
        image->setFillCenter(c.fillCenter);
        Frame();
        if (c.area >= 0.0f) {
            EXPECT_NEAR(GeometryArea(*image), c.area, 1.0f);
        } else {
            // From the bottom, clockwise a third of the way round: more than a
            // quarter of the area (it passes a long side), less than half.
            EXPECT_GT(GeometryArea(*image), 5000.0f);
            EXPECT_LT(GeometryArea(*image), 10000.0f);
        }
    }

    Engine::ScopedLogCapture log;
    // The last row of the table left the fill amount at 0, which is the value that has to remain.
    image->setFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f) << "NaN refused, the last amount kept";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "fillAmount"));
}

TEST_F(GraphicTest, NativeSizesAndLayoutSizesOfImagesAndRawImages) {
    Image* image = AddImage(canvas->transform(), "Icon");
    image->setSprite(MakeSprite(80, 40, {10.0f, 5.0f, 10.0f, 5.0f}));
    canvas->referencePixelsPerUnit = 50.0f;  // sprite pixels per canvas unit: 100 / 50
    // 80 x 40 sprite pixels at 2 pixels per canvas unit give 40 x 20.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(40.0f, 20.0f));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 40.0f);
    image->setType(Image::Type::Sliced);
    // A sliced image asks for its borders alone: (10 + 10) / 2 = 10 wide and (5 + 5) / 2 = 5 high.
    EXPECT_FLOAT_EQ(image->minWidth(), 10.0f) << "the border";
    EXPECT_FLOAT_EQ(image->preferredHeight(), 5.0f);

    auto* raw = UITesting::AddRect(canvas->transform(), "Picture")->gameObject()->AddComponent<Engine::RawImage>();
    raw->setTexture(std::make_shared<Engine::Texture2D>(128, 64));
    raw->setUvRect(Rect(0.0f, 0.0f, 0.5f, 1.0f));
    // The size is the texture's share inside the UV rectangle, 128 * 0.5 by 64 * 1, and the
    // canvas's 50 pixels per unit do not scale it.
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(64.0f, 64.0f));
}

TEST_F(GraphicTest, MasksAndCanvasGroupsDecideWhatRaycastsHit) {
    RectTransform* viewport = UITesting::AddRect(canvas->transform(), "Viewport", {200.0f, 200.0f});
    auto* rectMask = viewport->gameObject()->AddComponent<Engine::RectMask2D>();
    Image* item = AddImage(viewport->transform(), "Item", {400.0f, 100.0f});
    Frame();
    // The item spans pixels 200..600 x 250..350; the mask 300..500 x 200..400.
    EXPECT_TRUE(item->Raycast({400.0f, 300.0f}, nullptr));
    EXPECT_FALSE(item->Raycast({250.0f, 300.0f}, nullptr)) << "outside the mask";
    rectMask->setEnabled(false);
    EXPECT_TRUE(item->Raycast({250.0f, 300.0f}, nullptr)) << "a disabled mask clips nothing";

    // The rect mask stays disabled, so from here on clipping comes from the Mask, whose shape is
    // the Image on the same object.
    Image* shape = viewport->gameObject()->AddComponent<Image>();
    viewport->gameObject()->AddComponent<Engine::Mask>();
    EXPECT_FALSE(item->Raycast({250.0f, 300.0f}, nullptr)) << "a mask clips to its graphic";
    EXPECT_TRUE(shape->Raycast({400.0f, 300.0f}, nullptr));

    auto* group = viewport->gameObject()->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(item->Raycast({400.0f, 300.0f}, nullptr));
    item->raycastTarget = false;
    // Blocking is switched back on so that the miss below can come from raycastTarget alone.
    group->blocksRaycasts = true;
    EXPECT_FALSE(item->Raycast({400.0f, 300.0f}, nullptr)) << "not a raycast target";
}

}  // namespace
