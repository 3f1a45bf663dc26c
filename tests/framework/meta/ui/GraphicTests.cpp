/*
 * Checks how images and texts are stepped through, faded and pooled. The swapper turns its index
 * into a valid one with a remainder and hands the sprite at that index to its image. The fader
 * changes the alpha of a list of graphics over several frames and switches their touches along
 * with it. The pools are set up through their fields while inactive, and then fill up frame by
 * frame. The fade and pool tests therefore depend on how many frames they run before reading a
 * result.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/meta/ui/graphics/GraphicFader.h"
#include "framework/meta/ui/graphics/SpriteSwapper.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/graphics/TUIImagePool.h"
#include "framework/meta/ui/graphics/TUITextPool.h"
#include "framework/meta/ui/layout/ScreenUtility.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Engine::GameObject;
using Tamsel::UI::GraphicFader;
using Tamsel::UI::SpriteSwapper;

class TUIGraphicTest : public TUITesting::TUITest {};

TEST(SpriteSwapperModulo, IsTheNonNegativeRemainder) {
    // The built-in remainder of -1 and 3 is -1, which is no valid index; adding 3 gives 2. For -7
    // it is -1 again, so the result is 2 as well.
    EXPECT_EQ(SpriteSwapper::Modulo(-1, 3), 2);
    EXPECT_EQ(SpriteSwapper::Modulo(3, 3), 0);
    EXPECT_EQ(SpriteSwapper::Modulo(-7, 3), 2);
    EXPECT_EQ(SpriteSwapper::Modulo(5, 0), 0) << "no sprites: no division by zero";
}

TEST_F(TUIGraphicTest, TheSwapperWrapsRoundBothEnds) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    // The three sprites share a texture but are separate objects, so comparing pointers tells
    // which one the image shows.
    for (int i = 0; i < 3; ++i) sprites.push_back(Engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));
    GameObject* object = GameObject::Create("Swapper");
    object->AddComponent<Engine::RectTransform>();
    auto* image = object->AddComponent<Engine::Image>();
    auto* swapper = object->AddComponent<SpriteSwapper>();
    swapper->SetImage(image);
    swapper->Previous();
    EXPECT_EQ(swapper->Index(), 0) << "nothing to step through";
    swapper->Sprites() = sprites;
    // From index 0 a step back gives -1, which wraps to 2. The two steps forward then go from 2 to
    // 3, which wraps to 0, and on to 1.
    swapper->Previous();
    EXPECT_EQ(swapper->Index(), 2);
    EXPECT_EQ(image->sprite(), sprites[2]);
    swapper->Next();
    swapper->Next();
    EXPECT_EQ(swapper->Index(), 1);
    EXPECT_EQ(image->sprite(), sprites[1]);
}

class GraphicFaderTest : public TUIGraphicTest {
protected:
    // Makes a fader whose targets are child images, all in one colour. With 0 it has no targets at
    // all, which is the edge case of the last fader test.
    GraphicFader* MakeFader(int graphics) {
        GameObject* object = GameObject::Create("Fader");
        auto* fader = object->AddComponent<GraphicFader>();
        for (int i = 0; i < graphics; ++i) {
            GameObject* child = GameObject::Create("Graphic", object->transform());
            child->AddComponent<Engine::RectTransform>();
            auto* image = child->AddComponent<Engine::Image>();
            // The colour channels all differ and none is 0 or 1, so a fade that touched more than
            // the alpha would show up in the later check on blue.
            image->setColor({0.2f, 0.4f, 0.6f, 1.0f});
            fader->TargetGraphics().emplace_back(image);
        }
        return fader;
    }
};

TEST_F(GraphicFaderTest, AFadeOutDuringAFadeInStartsWhereItIsAndReplacesIt) {
    GraphicFader* fader = MakeFader(2);
    fader->SetAlpha(0.0f);
    fader->FadeIn();
    Frames(8);  // about half of the quarter second
    const float midway = fader->GetAlpha();
    EXPECT_GT(midway, 0.05f);
    EXPECT_LT(midway, 0.95f);
    fader->FadeOut();
    Frame();
    // A fade-out that began from full alpha would be above the midway value after one frame. The
    // small tolerance only absorbs rounding.
    EXPECT_LE(fader->GetAlpha(), midway + 1e-4f) << "the fade-out starts from the current alpha";
    Frames(30);
    EXPECT_FLOAT_EQ(fader->GetAlpha(), 0.0f) << "the fade-in no longer runs";
    for (const auto& target : fader->TargetGraphics()) {
        EXPECT_FALSE(target->raycastTarget) << "faded out: no touches";
        EXPECT_FLOAT_EQ(target->color().b, 0.6f) << "the colour is kept";
    }
    fader->FadeIn();
    Frames(30);
    EXPECT_FLOAT_EQ(fader->GetAlpha(), 1.0f);
    EXPECT_TRUE(fader->TargetGraphics()[1]->raycastTarget);
}

TEST_F(GraphicFaderTest, AFaderWithoutTargetsFadesFromZeroAndChangesNothing) {
    GraphicFader* fader = MakeFader(0);
    // There is no graphic to read an alpha from, so the answer is 0, and it stays 0 after a whole
    // fade-in.
    EXPECT_EQ(fader->GetAlpha(), 0.0f);
    fader->FadeIn();
    Frames(30);
    EXPECT_EQ(fader->GetAlpha(), 0.0f);
    fader->SetTargetGraphicRaycastsEnabled(false);
    Engine::Object::DestroyImmediate(fader->gameObject());
    Frames(2);
    EXPECT_EQ(Problems(), 0u) << LogText();
}

TEST_F(TUIGraphicTest, PoolsMakeNamedObjectsSetUpFromTheirFields) {
    GameObject* object = GameObject::Create("Pools");
    // The pools get their fields while inactive. The image pool sits under the same object, so one
    // activation starts both after everything is set.
    object->SetActive(false);
    auto* texts = object->AddComponent<Tamsel::UI::TUITextPool>();
    texts->_fontData.fontSize = 21;
    texts->_fontData.alignment = Engine::TextAnchor::MiddleCenter;
    texts->_color = {1.0f, 0.0f, 0.0f, 1.0f};
    texts->_fillCount = 2;
    auto* images = GameObject::Create("Images", object->transform())->AddComponent<Tamsel::UI::TUIImagePool>();
    object->SetActive(true);
    // The container is there as soon as the object is active, before a frame has run; the two
    // texts only follow during the frames below.
    EXPECT_EQ(texts->Container()->name(), "TUITextPool");
    Frames(20);
    EXPECT_EQ(texts->CountAll(), 2) << "filled over time";

    GameObject* text = texts->Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name(), "Text");
    auto* tuiText = text->GetComponent<Tamsel::UI::TUIText>();
    ASSERT_NE(tuiText, nullptr);
    EXPECT_EQ(tuiText->fontSize(), 21);
    EXPECT_EQ(tuiText->alignment(), Engine::TextAnchor::MiddleCenter);
    // The field's colour is pure red, so a green of 0 shows that it was applied, where a white
    // text would have 1.
    EXPECT_EQ(tuiText->color().g, 0.0f);
    EXPECT_FALSE(tuiText->raycastTarget);

    GameObject* image = images->Get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->name(), "Image");
    auto* tuiImage = image->GetComponent<Tamsel::UI::TUIImage>();
    ASSERT_NE(tuiImage, nullptr);
    EXPECT_TRUE(tuiImage->preserveAspect());
    EXPECT_FALSE(tuiImage->raycastTarget);
}

TEST_F(TUIGraphicTest, ScreenSizesStayUnknownWithoutAGuiCamera) {
    // The sizes are static, so what an earlier test left behind is cleared first.
    Tamsel::UI::ScreenUtility::Reset();
    EXPECT_EQ(Tamsel::UI::ScreenUtility::ScreenHeight(), -1.0f);
    // With the size unknown even the origin is off the screen, yet a second argument of 1 is
    // enough to let it count as on it.
    EXPECT_FALSE(Tamsel::UI::ScreenUtility::IsPointOnScreen({0.0f, 0.0f}));
    EXPECT_TRUE(Tamsel::UI::ScreenUtility::IsPointOnScreen({0.0f, 0.0f}, 1.0f));
}

}  // namespace
