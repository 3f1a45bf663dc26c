// The theme tray: cards switch the builder's theme, only the newest theme is
// badged until its first tap, and the first-use reveal greys the other cards
// until the revealed one is tapped.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/ThemesAsset.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using eTrayTheme = ThemeTray::eTrayTheme;

// Builds a theme tray with four cards in code and works it through taps, frames and saved flags.
// Init picks the starting theme, a tap on a card's button passes its theme to the builder context,
// and the saved first-use flag decides whether the reveal comes first. The cards share one themes
// asset, and the tests read the outcome from the context, the cards and the save manager. Each
// test writes the first-use flag before Init if it depends on it.
class ThemeTrayTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = Engine::GameObject::Create("Builder")->AddComponent<FreePlayBuilderModeContext>();
        Engine::GameObject* root = Engine::GameObject::Create("ThemeTray");
        tray = root->AddComponent<ThemeTray>();
        tray->SetContext(context);
        themes = Engine::DataAsset::CreateInstance<ThemesAsset>();
        for (eTrayTheme theme :
             {eTrayTheme::DEFAULT, eTrayTheme::DINO, eTrayTheme::QUIVLETS, eTrayTheme::KRAGGEN_DROME})
            tray->AddCard(MakeCard(root, theme));
    }
    void TearDown() override {
        tray->CleanUp();
        EngineTest::TearDown();
    }
    ThemeTrayCard* MakeCard(Engine::GameObject* root, eTrayTheme theme) {
        Engine::GameObject* node = Engine::GameObject::Create(Engine::EnumToString(theme), root->transform());
        auto* card = node->AddComponent<ThemeTrayCard>();
        card->SetTheme(theme);
        auto* button = node->AddComponent<Tamsel::UI::UIButton>();
        auto* background = node->AddComponent<Tamsel::Sprites::TamselSprite>();
        background->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        Engine::GameObject* badge = Engine::GameObject::Create("New", node->transform());
        // The badge starts hidden, so a badge seen later was switched on by the tray or its card.
        badge->SetActive(false);
        auto* shine = node->AddComponent<ShineSequence>();
        card->SetParts(themes, button, background, badge, shine);
        return card;
    }
    // Finds the card by its theme and gives null if there is none. The tests use the result
    // directly, so they may ask just for the four themes added in SetUp.
    ThemeTrayCard* Card(eTrayTheme theme) const {
        for (const auto& card : tray->Cards())
            if (card->Theme() == theme) return card.get();
        return nullptr;
    }
    static void SaveFlag(std::string_view key, bool value) {
        Tamsel::Saving::SaveManager::Instance()->Save(key, value);
    }

    FreePlayBuilderModeContext* context = nullptr;
    ThemeTray* tray = nullptr;
    std::shared_ptr<ThemesAsset> themes;
};

TEST_F(ThemeTrayTest, CardsSwitchTheThemeAndOnlyTheNewestThemeIsBadgedUntilItsFirstTap) {
    // With the first-use flag saved as done, Init goes straight to the stage's theme instead of
    // waiting on DEFAULT.
    SaveFlag(ThemeTray::THEME_TRAY_FTUX_KEY, true);
    tray->Init(eTrayTheme::QUIVLETS);
    EXPECT_EQ(context->CurrentTheme(), eTrayTheme::QUIVLETS) << "the stage's initial theme";
    EXPECT_EQ(context->TabStarted(), "QUIVLETS");
    EXPECT_TRUE(Card(eTrayTheme::QUIVLETS)->IsSelected());
    for (eTrayTheme theme : {eTrayTheme::DEFAULT, eTrayTheme::DINO, eTrayTheme::QUIVLETS})
        EXPECT_FALSE(Card(theme)->IsNewIconShown()) << Engine::EnumToString(theme) << " is not the newest theme";
    ThemeTrayCard* newest = Card(eTrayTheme::KRAGGEN_DROME);
    ASSERT_TRUE(newest->IsNewIconShown());
    EXPECT_TRUE(newest->Shine()->IsRunning());
    // At 60 frames a second the shine and its wait take 240 frames, so 260 reach into the second
    // shine.
    Frames(260);  // the 1 s shine, then its 3 s wait
    EXPECT_GE(newest->Shine()->ShinesPlayed(), 2) << "the shine passes again after its wait";

    Card(eTrayTheme::DINO)->Button()->OnButtonFire();
    EXPECT_EQ(context->CurrentTheme(), eTrayTheme::DINO);
    EXPECT_TRUE(Card(eTrayTheme::DINO)->IsSelected());
    EXPECT_FALSE(Card(eTrayTheme::QUIVLETS)->IsSelected());
    EXPECT_TRUE(newest->IsNewIconShown()) << "another card's tap keeps the badge";

    newest->Button()->OnButtonFire();
    EXPECT_FALSE(newest->IsNewIconShown());
    EXPECT_FALSE(newest->Shine()->IsRunning());
    // The first tap on the newest card is also saved, under a key that carries the theme's name,
    // so a later theme gets a key of its own.
    EXPECT_TRUE(Tamsel::Saving::SaveManager::Instance()->Load(ThemesAsset::GetThemeSaveKey(), false));
}

TEST_F(ThemeTrayTest, APendingRevealStartsOnDefaultThenGreysTheOtherCardsUntilTheFirstTap) {
    SaveFlag(ThemeTray::THEME_TRAY_FTUX_KEY, false);
    // The revealed card, the stage's theme and the waiting theme are all different here, so the
    // context shows which step set the current theme.
    ThemeTrayCard* revealed = Card(eTrayTheme::DINO);
    tray->SetFtuxCard(revealed);
    tray->Init(eTrayTheme::QUIVLETS);
    EXPECT_EQ(context->CurrentTheme(), eTrayTheme::DEFAULT) << "the tray waits on DEFAULT";
    // Init has left the tray on DEFAULT; the switch to the stage's theme happens in the frames
    // that follow, so it can't be checked right after Init.
    Frames(2);
    EXPECT_EQ(context->CurrentTheme(), eTrayTheme::QUIVLETS) << "the waiting card's preparation taps the stage's theme";
    EXPECT_FALSE(tray->IsFTUXDone());

    int done = 0;
    // The callback counts its calls, which tells apart a reveal that never finishes, one that
    // finishes too early and one that finishes twice.
    tray->TryFTUXForRecentCard(nullptr, 0.0f, [&] { ++done; });
    // The four steps last 4.2 s, or 252 frames at 60 a second, so 300 frames end with the card
    // back at its normal size.
    Frames(300);  // 1 s growth, 2 s shown, 0.8 s back, 0.4 s into the tray
    EXPECT_NEAR(revealed->transform()->localScale().x, 1.0f, 1e-3f);
    for (eTrayTheme theme : {eTrayTheme::DEFAULT, eTrayTheme::QUIVLETS, eTrayTheme::KRAGGEN_DROME})
        EXPECT_FALSE(Card(theme)->Button()->IsEnabled) << Engine::EnumToString(theme) << " is greyed out";
    EXPECT_TRUE(revealed->Button()->IsEnabled);
    // The end of the animation doesn't finish the reveal: the callback waits for the tap on the
    // revealed card.
    EXPECT_EQ(done, 0);

    revealed->Button()->OnButtonFire();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tray->IsFTUXDone());
    EXPECT_EQ(context->CurrentTheme(), eTrayTheme::DINO);
    for (eTrayTheme theme : {eTrayTheme::DEFAULT, eTrayTheme::QUIVLETS, eTrayTheme::KRAGGEN_DROME})
        EXPECT_TRUE(Card(theme)->Button()->IsEnabled) << "the first tap gives the other cards back";
    Card(eTrayTheme::DEFAULT)->Button()->OnButtonFire();
    EXPECT_EQ(done, 1) << "the reveal's callback runs once";
}

// The list reports a card's size as its collider size times the card's local scale: 70 at scale 3
// gives 210, and scale 0 gives 0.
TEST_F(ThemeTrayTest, TheTrayListSizesACardByItsOwnScale) {
    ThemeTrayCard* card = Card(eTrayTheme::DINO);
    auto* box = card->gameObject()->AddComponent<Engine::BoxCollider>();
    box->setSize({70.0f, 70.0f, 1.0f});
    card->ItemCollider = box;
    // With the parent at 2, a size taken from the world scale would come out as 140 instead of 70
    // in the first case.
    card->transform()->parent()->setLocalScale({2.0f, 2.0f, 1.0f});  // the tray's own scale is not the card's
    auto* list = Engine::GameObject::Create("List")->AddComponent<ThemeTrayScrollItemController>();
    for (const auto& [scale, expected] :
         std::vector<std::pair<Engine::Vector3, Engine::Vector3>>{{{1.0f, 1.0f, 1.0f}, {70.0f, 70.0f, 0.0f}},
                                                                  {{3.0f, 3.0f, 1.0f}, {210.0f, 210.0f, 0.0f}},
                                                                  {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}}}) {
        card->transform()->setLocalScale(scale);
        Engine::Vector3 size;
        Engine::Vector3 centre;
        list->GetScrollDataItemColliderInfo(card, nullptr, size, centre);
        EXPECT_NEAR(size.x, expected.x, 1e-3f) << scale.x;
        EXPECT_NEAR(size.y, expected.y, 1e-3f) << scale.x;
    }
}

}  // namespace
