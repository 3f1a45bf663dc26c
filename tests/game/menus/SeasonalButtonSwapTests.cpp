// A seasonal icon button: the active season's entry flips the icon over to
// its sprites and back for ever; a screen without its season's entry keeps
// its button still.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/ScalableIconButton.h"
#include "game/menus/SeasonalButtonSwap.h"
#include "game/menus/SeasonalService.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using ID = RXMainMenu::SeasonalID;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;
using Tamsel::Sprites::TamselSprite;

class SeasonalButtonSwapTest : public StatusTesting::StatusTest {
protected:
    void TearDown() override {
        ValidatedTime::ClearTrustedReference();
        StatusTest::TearDown();
    }
    static void StartSeasons(const DateTime& utc) {
        ValidatedTime::SetTrustedReference(utc);
        auto service = std::make_shared<SeasonalService>();
        RacingServices::Set(service);
        service->Initialize();
    }
    /// A garage button with its icon and a swap listing winter only.
    SeasonalButtonSwap* MakeButton() {
        auto* root = Engine::GameObject::Create("GarageButton");
        m_Button = root->AddComponent<ScalableIconButton>();
        auto* iconObject = Engine::GameObject::Create("Icon", root->transform());
        m_Button->IconSprite = iconObject->AddComponent<TamselSprite>();
        m_Button->IconObject = iconObject->transform();
        m_Button->SetIconUpSpriteName("Garage_Up");
        m_Button->SetIconDownSpriteName("Garage_Down");
        m_Icon = iconObject->transform();
        auto* swap = root->AddComponent<SeasonalButtonSwap>();
        SeasonalButtonSwap::SeasonToButton winter;
        winter.m_SeasonalID = ID::WINTER;
        winter.m_ButtonUpSprite = "Garage_Winter_Up";
        winter.m_ButtonDownSprite = "Garage_Winter_Down";
        swap->m_SeasonsToButton = {winter};
        swap->m_IconButton = m_Button;
        swap->m_IconTransform = m_Icon;
        return swap;
    }
    ScalableIconButton* m_Button = nullptr;
    Engine::Transform* m_Icon = nullptr;
};

TEST_F(SeasonalButtonSwapTest, TheWinterIconFlipsToItsSpritesWigglesAndFlipsBackForEver) {
    StartSeasons(DateTime(2026, 12, 15, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
    SeasonalButtonSwap* swap = MakeButton();
    swap->TryPlaySwapAnimation();
    ASSERT_NE(swap->CurrentSeasonToButton(), nullptr);
    EXPECT_TRUE(swap->IsPlaying());

    Frames(15, 0.02f);  // 0.3 s: halfway down the first flip
    EXPECT_GT(m_Icon->localScale().x, 0.0f);
    EXPECT_LT(m_Icon->localScale().x, 0.5f);
    EXPECT_EQ(m_Icon->localScale().y, 1.0f);
    EXPECT_EQ(m_Button->IconUpSpriteName(), "Garage_Up");
    Frames(15, 0.02f);  // 0.6 s: flipped, now the season's
    EXPECT_EQ(m_Button->IconUpSpriteName(), "Garage_Winter_Up");
    EXPECT_EQ(m_Button->IconDownSpriteName(), "Garage_Winter_Down");
    Frames(30, 0.02f);  // 1.2 s: full width, in the wiggle (1.15 s to 1.45 s)
    EXPECT_NEAR(m_Icon->localScale().x, 1.0f, 1e-4f);
    Frames(15, 0.02f);  // 1.5 s: the wiggle ends at one degree
    EXPECT_NEAR(m_Icon->localEulerAngles().z, 1.0f, 0.01f);
    Frames(40, 0.02f);  // 2.3 s: flipped back to its own sprites
    EXPECT_EQ(m_Button->IconUpSpriteName(), "Garage_Up");
    EXPECT_EQ(m_Button->IconDownSpriteName(), "Garage_Down");
    Frames(75, 0.02f);  // 3.8 s: the loop of 3.6 s has started again, flipped once more
    EXPECT_EQ(m_Button->IconUpSpriteName(), "Garage_Winter_Up");
    EXPECT_TRUE(swap->IsPlaying());
}

TEST_F(SeasonalButtonSwapTest, WithoutTheActiveSeasonsEntryTheButtonStaysStill) {
    StartSeasons(DateTime(2026, 10, 20, 12, 0, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));  // Halloween
    SeasonalButtonSwap* swap = MakeButton();
    swap->TryPlaySwapAnimation();
    EXPECT_EQ(swap->CurrentSeasonToButton(), nullptr);
    EXPECT_FALSE(swap->IsPlaying());
    Frames(60, 0.02f);
    EXPECT_EQ(m_Icon->localScale().x, 1.0f);
    EXPECT_EQ(m_Button->IconUpSpriteName(), "Garage_Up");
}

}  // namespace
