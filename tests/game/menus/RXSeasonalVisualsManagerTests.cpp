// The seasonal look of a screen: the active season's entries apply (the
// SKYVANE ones without a season), vectors left at infinity keep their
// values, an empty sprite id hides the sprite, texts take their keys and
// particles show until the clean-up.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/content/assets/IAssetHandle.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/menus/SeasonalService.h"
#include "game/rendering/RenderingTypes.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using ID = RXMainMenu::SeasonalID;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;
using Tamsel::Sprites::TamselSprite;
using Tamsel::UI::Components::Text::LocalizedText;

// Runs the seasonal look of a screen on a clock set to a chosen date. StartSeasons fixes the
// validated time, registers a SeasonalService and lets it pick the season, and then the manager's
// Initialize applies the entries that match. The order matters, since the service depends on the
// clock and the manager on the service. The first test covers sprites, texts and particles on two
// dates, the second a material that goes on a renderer and comes off again. TearDown clears the
// clock reference, which is static and would otherwise reach the next test.
class SeasonalVisualsTest : public StatusTesting::StatusTest {
protected:
    void TearDown() override {
        ValidatedTime::ClearTrustedReference();
        StatusTest::TearDown();
    }
    void StartSeasons(const DateTime& utc) {
        ValidatedTime::SetTrustedReference(utc);
        auto service = std::make_shared<SeasonalService>();
        RacingServices::Set(service);
        service->Initialize();
    }
};

TEST_F(SeasonalVisualsTest, TheActiveSeasonsEntriesApplyAndTheParticlesGoAtTheCleanUp) {
    auto* root = Engine::GameObject::Create("Menu");
    auto* logo = Engine::GameObject::Create("Logo", root->transform())->AddComponent<TamselSprite>();
    logo->transform()->setLocalPosition({1.0f, 2.0f, 3.0f});
    auto* badge = Engine::GameObject::Create("Badge", root->transform())->AddComponent<TamselSprite>();
    auto* title = Engine::GameObject::Create("Title", root->transform())->AddComponent<LocalizedText>();
    auto* snow = Engine::GameObject::Create("Snow", root->transform());
    // Starts hidden, so its showing up later can only come from the manager.
    snow->SetActive(false);
    auto* manager = root->AddComponent<RXSeasonalVisualsManager>();

    SeasonsToVisualSwap winter;
    winter.m_SeasonalID = ID::WINTER;
    SeasonsToVisualSwap::TamselSpriteToName logoSwap;
    logoSwap.m_Sprite = logo;
    logoSwap.m_SpriteId = "Logo_Winter";
    logoSwap.m_LocalScale = {2.0f, 2.0f, 2.0f};
    // The 5 must not reach the sprite either: the y part is infinite, so x stays at the 1 set
    // above.
    logoSwap.m_LocalPosition = {5.0f, SeasonsToVisualSwap::TamselSpriteToName::KEEP, 0.0f};  // kept whole
    SeasonsToVisualSwap::TamselSpriteToName badgeSwap;
    badgeSwap.m_Sprite = badge;  // no sprite id: hidden
    winter.m_TamselSpriteToNames = {logoSwap, badgeSwap};
    winter.m_LocalizedTextSwaps = {{title, "MENU_TITLE_WINTER"}};
    winter.m_EnableParticles = {{snow}};
    // Listed beside winter in the same manager: on the December date its text key must not win, on
    // the November date it is the one that applies.
    SeasonsToVisualSwap skyvane;
    skyvane.m_SeasonalID = ID::SKYVANE;
    skyvane.m_LocalizedTextSwaps = {{title, "MENU_TITLE_SKYVANE"}};
    manager->m_SeasonsToVisualSwaps = {winter, skyvane};

    StartSeasons(DateTime(2026, 12, 15, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    manager->Initialize();
    EXPECT_EQ(logo->transform()->localScale().x, 2.0f);
    EXPECT_EQ(logo->transform()->localPosition().x, 1.0f) << "a vector with an infinite part is kept";
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    EXPECT_EQ(title->LocalizedKey, "MENU_TITLE_WINTER");
    EXPECT_TRUE(snow->activeSelf());
    manager->CleanUp();
    EXPECT_FALSE(snow->activeSelf());
    // Drops the winter service, so the second half starts a new one that picks its season on the
    // November date.
    RacingServices::Clear();

    StartSeasons(DateTime(2026, 11, 15, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    manager->Initialize();
    EXPECT_EQ(title->LocalizedKey, "MENU_TITLE_SKYVANE") << "no season: the brand-line look";
    // The SKYVANE entry lists no particles, so the snow stays hidden from the clean-up on.
    EXPECT_FALSE(snow->activeSelf());
}

TEST_F(SeasonalVisualsTest, TheSeasonsMaterialGoesOnTheRendererAndComesOffBeforeItIsLetGo) {
    RegisterRenderingTypes();
    Tamsel::Assets::RegisterAssetTypes();
    auto* root = Engine::GameObject::Create("Menu");
    auto* ground = Engine::GameObject::Create("Ground", root->transform())->AddComponent<Engine::MeshRenderer>();
    // Both renderers share this one material, so the swap has to change the pointer on one
    // renderer; writing into the material would change the sky as well.
    auto own = std::make_shared<Engine::Material>("Unlit/Color");
    ground->setSharedMaterial(own);
    auto* unchanged = Engine::GameObject::Create("Sky", root->transform())->AddComponent<Engine::MeshRenderer>();
    unchanged->setSharedMaterial(own);
    auto* manager = root->AddComponent<RXSeasonalVisualsManager>();
    SeasonsToVisualSwap winter;
    winter.m_SeasonalID = ID::WINTER;
    winter.m_MaterialSwaps.resize(2);
    winter.m_MaterialSwaps[0].m_Renderer = ground;
    winter.m_MaterialSwaps[0].m_MaterialKey = "SeasonalWinterGround";
    winter.m_MaterialSwaps[1].m_Renderer = unchanged;
    // Placed in the same entry as a key that does load, which shows that a failed load doesn't
    // stop the other swap.
    winter.m_MaterialSwaps[1].m_MaterialKey = "NoSuchSeasonalMaterial";
    manager->m_SeasonsToVisualSwaps = {winter};

    StartSeasons(DateTime(2026, 12, 15, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    manager->Initialize();
    // Gives the material load a few frames to finish before the renderer is read.
    Frames(3);
    const std::shared_ptr<Engine::Material> seasonal = ground->sharedMaterial();
    ASSERT_NE(seasonal, own) << "the winter material is on";
    EXPECT_NEAR(seasonal->color().b, 1.0f, 1e-6f);
    EXPECT_NEAR(seasonal->color().r, 0.85f, 1e-6f);
    EXPECT_EQ(unchanged->sharedMaterial(), own) << "a key with no material leaves the renderer alone";
    // The renderer shares the handle's lifetime, not a copy of the asset.
    const auto& handle = manager->m_SeasonsToVisualSwaps[0].m_MaterialSwaps[0].m_Handle;
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Asset(), seasonal.get());
    // The renderer's shared_ptr points at the material but shares ownership of the handle, as an
    // aliasing shared_ptr does, so the count goes beyond the manager's own m_Handle.
    EXPECT_GE(handle.use_count(), 2) << "the renderer's pointer keeps the handle";

    // A copy, because handle is a reference to the manager's field, which CleanUp resets; through
    // the reference there would be nothing left to ask.
    const auto kept = handle;
    manager->CleanUp();
    // Disposed although this test still holds pointers to it, so CleanUp releases the handle
    // outright and doesn't wait for the count to reach zero.
    EXPECT_TRUE(kept->IsDisposed());
    EXPECT_EQ(ground->sharedMaterial(), own) << "the previous material is back before the handle goes";
    EXPECT_EQ(manager->m_SeasonsToVisualSwaps[0].m_MaterialSwaps[0].m_Handle, nullptr);
}

}  // namespace
