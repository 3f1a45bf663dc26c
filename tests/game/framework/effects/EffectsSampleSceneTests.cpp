// The effects sample scene ("Scenes/EffectsSample"): a button hinted by
// pulse rings and a blinking highlight, a punch-hinted button, a pulsing
// badge and a flip-book, as the documents wire them.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/effects/PulsingSprite.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/effects/TextureAnimation.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;

// Loads the effects sample scene for each test, finds its nodes by name and checks that the
// effects wired there work when frames are run. The framework's types are registered before the
// scene that uses them is loaded, and two frames pass before a test looks at anything. Hints stay
// idle until a test starts them, while the badge and the flip-book run by themselves.
class EffectsSampleSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
        Engine::Screen::SetResolution(1024, 768);
        Engine::SceneManager::LoadScene("EffectsSample");
        Frames(2);
    }
};

TEST_F(EffectsSampleSceneTest, TheHintedButtonPlaysItsRingsAndHighlightOnceStarted) {
    GameObject* button = GameObject::Find("HintButton");
    ASSERT_NE(button, nullptr);
    auto* hint = button->GetComponent<Tamsel::Racing::PulsingSpriteUIButtonEffects>();
    ASSERT_NE(hint, nullptr);
    // These references are followed below without further checks, so a missing one has to end the
    // test here.
    ASSERT_TRUE(hint->m_PulsingSprite1 && hint->m_PulsingSprite2 && hint->m_CustomEffectObject);
    GameObject* highlight = hint->m_CustomEffectObject.get();
    GameObject* icon = hint->m_OptionalButtonOnVisualObject.get();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(highlight->activeSelf());

    hint->StartIdleHint();
    Frame(0.1f);
    EXPECT_TRUE(highlight->activeSelf());
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(hint->m_PulsingSprite1->m_PulseSprite->gameObject()->activeSelf());
    // 0.4 s since the start, which is past the 0.35 s by which the second ring follows the first.
    Frames(3, 0.1f);
    EXPECT_TRUE(hint->m_PulsingSprite2->m_PulseSprite->gameObject()->activeSelf());

    // Stopping restores both visuals at once, with no frame in between.
    hint->StopIdleHint();
    EXPECT_FALSE(highlight->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
}

TEST_F(EffectsSampleSceneTest, TheBadgePulsesAndTheFlipBookTurnsItsPages) {
    GameObject* badge = GameObject::Find("PulsingBadge");
    ASSERT_NE(badge, nullptr);
    auto* sprite = badge->GetComponent<Tamsel::Sprites::TamselSprite>();
    // The badge is already pulsing by now, so its alpha is compared with this reading and not with
    // a fixed value.
    const float before = sprite->Alpha();
    Frames(10, 0.05f);
    EXPECT_NE(sprite->Alpha(), before);
    // The pulse does not go below 0.2. The small margin allows for float rounding.
    EXPECT_GE(sprite->Alpha(), 0.2f - 1e-5f);

    auto* book = GameObject::Find("FlipBook")->GetComponent<Tamsel::Racing::TextureAnimation>();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->SharedMaterial());
    // The remainder by 3 below relies on this count.
    ASSERT_EQ(book->m_Textures.size(), 3u);
    // Pages may have turned since loading, so only the step from here is checked. From page 2 it
    // wraps: (2 + 1) % 3 = 0.
    const int page = book->CurrentIndex();
    Frame(0.125f);
    EXPECT_EQ(book->CurrentIndex(), (page + 1) % 3);
    // The index and the texture on the material must move together.
    EXPECT_EQ(book->SharedMaterial()->mainTexture(), book->m_Textures[static_cast<std::size_t>(book->CurrentIndex())]);

    auto* punch = GameObject::Find("PunchButton")->GetComponent<Tamsel::Racing::HintUIButtonEffect>();
    ASSERT_NE(punch, nullptr);
    punch->StartIdleHint();
    Frame(0.125f);
    EXPECT_NE(punch->transform()->localScale(), Engine::Vector3(1, 1, 1));
}

}  // namespace
