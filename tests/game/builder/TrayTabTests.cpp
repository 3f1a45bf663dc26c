// The tray tabs of the shipped controller template: the selected look, the
// background tint, a tab press opening its tray, badges, the theme's
// character icon and the reveal.
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayTab.h"
#include "game/builder/TrayTabPanel.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/GridObjectManager.h"
#include "tests/game/builder/TrayTestFixture.h"

namespace Tamsel::Racing {
namespace {

using Tray = GridTray::eGridTrayType;
using Theme = ThemeTray::eTrayTheme;

class TrayTabTest : public TrayTesting::ShippedTrayTest {
protected:
    // A failed ASSERT in the base SetUp returns only from that function, so the controller may
    // still be null here; the check for a fatal failure has to come before its first use.
    void SetUp() override {
        TrayTesting::ShippedTrayTest::SetUp();
        if (HasFatalFailure()) return;
        tabs = controller->GetTrayTabPanel();
        ASSERT_NE(tabs, nullptr);
    }

    // Gives the name of the sprite the tab's button shows at this moment, which is how the tests
    // tell a pushed icon from a plain one.
    static std::string IconOf(const TrayTab* tab) { return tab->Button()->IconSprite->CurrentSprite(); }

    // Borrowed from the controller, which the base fixture cleans up in its TearDown.
    TrayTabPanel* tabs = nullptr;
};

// Two trays are opened in turn, so both halves of a change are seen: the new tab takes the
// selected look and the old one gives it up.
TEST_F(TrayTabTest, OpeningATraySelectsItsTabWithThePushIconAndTintsTheBackground) {
    ASSERT_EQ(tabs->TrayTabs().size(), 5u);
    controller->OpenTray(Tray::EPIC_GRID_OBJECTS, true, false);
    TrayTab* epic = tabs->GetTrayTab(Tray::EPIC_GRID_OBJECTS);
    TrayTab* basic = tabs->GetTrayTab(Tray::BASIC_GRID_OBJECTS);
    ASSERT_NE(epic, nullptr);
    EXPECT_TRUE(epic->IsSelected());
    EXPECT_EQ(tabs->SelectedTrayTab(), epic);
    // The selected icon is the plain name with Push added, Tab_Epic becoming Tab_EpicPush; once
    // another tray opens, the name must be back to Tab_Epic.
    EXPECT_EQ(IconOf(epic), "Tab_EpicPush") << "the icon names come from its own sprite";
    EXPECT_EQ(IconOf(basic), "Tab_Basic");
    const auto* background = tabs->TrayColorRampSprites().front().get();
    // The colour is stored as floats from 0 to 1, so a red of 90 becomes about 0.353, compared
    // within a small tolerance.
    EXPECT_NEAR(background->Color().r, 90.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(background->Color().a, 1.0f);

    controller->OpenTray(Tray::CARS, true, false);
    EXPECT_FALSE(epic->IsSelected());
    EXPECT_EQ(IconOf(epic), "Tab_Epic");
    // The sprite is the one fetched before the second opening, so this shows the same background
    // being tinted again, now to about 0.784.
    EXPECT_NEAR(background->Color().r, 200.0f / 255.0f, 1e-6f);

    // A type without a tab leaves none selected; an unknown type tints transparent black.
    tabs->SetSelectedTab(Tray::NONE);
    // The cars tab was selected until now, so this also shows that a type without a tab drops the
    // old selection instead of keeping it.
    for (const auto& tab : tabs->TrayTabs()) EXPECT_FALSE(tab->IsSelected());
    EXPECT_EQ(TrayTabPanel::GetCurrentTrayColor(Tray::NONE).a, 0.0f);
}

TEST_F(TrayTabTest, PressingATabOpensItsTrayAnimated) {
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    // Lets the first opening settle, so that the press meets a tray that is shown.
    Frames(30);
    // Invoking the button's response runs what a press runs, without any touch input.
    tabs->GetTrayTab(Tray::DECORATIONS)->Button()->ButtonFiredResponse.Invoke();
    // No frame has passed since the press, so the hiding starts within the press itself.
    EXPECT_EQ(controller->GetGridTray()->CurrentStatus(), EliteUIPanel::ePanelStatus::HIDING)
        << "the shown tray slides out first";
    // Time enough for the old tray to slide out and the new one to take its place; only then is
    // the tray type checked.
    Frames(60);
    EXPECT_EQ(controller->GetTrayType(), Tray::DECORATIONS);
    EXPECT_TRUE(tabs->GetTrayTab(Tray::DECORATIONS)->IsSelected());
}

// Count and badge are separate steps: a count above zero does not show the badge until it is
// enabled, while a count brought down to zero hides it without a further call.
TEST_F(TrayTabTest, TheBadgeCountNeverGoesBelowZeroAndOnlyEnablingShowsTheBadge) {
    TrayTab* tab = tabs->GetTrayTab(Tray::CARS);
    tab->SetNewItemCount(2);
    EXPECT_FALSE(tab->transform()->Find("Body/Badge")->gameObject()->activeSelf()) << "a raise alone shows nothing";
    tab->EnableNewItemIcon(true);
    EXPECT_TRUE(tab->transform()->Find("Body/Badge")->gameObject()->activeSelf());
    const PulsingSpriteUIButtonEffects* pulse = tab->PulsingEffects();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->IdleHintTimer().IsStarted()) << "the badge comes with the tab's pulse";
    // Whether -3 replaces the 2 or is added to it, giving -1, the result is below zero and has to
    // be held at 0. The badge and the pulse go with it.
    tab->SetNewItemCount(-3);
    EXPECT_EQ(tab->NewItemCount(), 0);
    EXPECT_FALSE(tab->transform()->Find("Body/Badge")->gameObject()->activeSelf());
    EXPECT_FALSE(pulse->IdleHintTimer().IsStarted());
}

// A tray is opened first so that one tab is selected, since the theme treats the selected tab and
// the others differently.
TEST_F(TrayTabTest, TheSkyvaneThemeShowsTheCharacterBesideUnselectedIcons) {
    controller->OpenTray(Tray::BASIC_GRID_OBJECTS, true, false);
    tabs->UpdateTabIconVisualsToTheme(Theme::SKYVANE);
    const TrayTab* selected = tabs->GetTrayTab(Tray::BASIC_GRID_OBJECTS);
    const TrayTab* other = tabs->GetTrayTab(Tray::CARS);
    EXPECT_FALSE(selected->transform()->Find("Body/Character")->gameObject()->activeSelf());
    EXPECT_TRUE(other->transform()->Find("Body/Character")->gameObject()->activeSelf());
    // The icon moves aside by a different amount on a tablet and on a phone, so the expected value
    // follows the device type.
    const float besideCharacter = DeviceInfo::DeviceType() == DeviceInfo::eDeviceType::IPAD
                                      ? TrayTab::CHARACTER_ICON_OFFSET_X_TABLET
                                      : TrayTab::CHARACTER_ICON_OFFSET_X_PHONE;
    EXPECT_FLOAT_EQ(other->TrayButtonIconTransform()->localPosition().x, besideCharacter);
    // Leaving the theme has to undo both changes: the character is hidden and the icon returns to
    // x = 0.
    tabs->UpdateTabIconVisualsToTheme(Theme::DINO);
    EXPECT_FALSE(other->transform()->Find("Body/Character")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(other->TrayButtonIconTransform()->localPosition().x, 0.0f);
}

TEST_F(TrayTabTest, ATabRevealedWithoutASequenceTakesPressesAtOnce) {
    TrayTab* tab = tabs->GetTrayTab(Tray::TERRAINS);
    // True hides at once, so the object is already inactive on the next line without a frame
    // passing.
    tab->HideTab(true);
    EXPECT_FALSE(tab->gameObject()->activeSelf());
    tab->ShowTab(false);
    EXPECT_TRUE(tab->gameObject()->activeSelf());
    EXPECT_TRUE(tab->IsTouchEnabled()) << "no reveal plays, so nothing would turn the button back on";
    tab->HideTab(false);
    EXPECT_TRUE(tab->gameObject()->activeSelf()) << "an animated hide waits for the panel";
}

// The tab is built from a small document so that the test holds its Director and can stop the
// reveal itself.
TEST_F(TrayTabTest, TheRevealDisablesTheTabUntilItsSequenceStops) {
    // The refs find their targets by child name, so Button and Reveal must match the names under
    // children. Play on awake is off so that only ShowTab can start the reveal.
    const nlohmann::json document = {
        {"name", "Tab"},
        {"components",
         {{{"type", "Tamsel.Racing.TrayTab"},
           {"fields",
            {{"m_UIButton", {{"ref", "Button"}, {"component", "Tamsel.UI.UIButton"}}},
             {"m_ShowTimeline", {{"ref", "Reveal"}, {"component", "Director"}}}}}}}},
        {"children",
         {{{"name", "Button"}, {"components", {{{"type", "Tamsel.UI.UIButton"}}}}},
          {{"name", "Reveal"}, {"components", {{{"type", "Director"}, {"fields", {{"m_PlayOnAwake", false}}}}}}}}}};
    // This is the template, owned here for the whole test; the tab under test is the copy made
    // from it, destroyed separately at the end.
    const std::unique_ptr<Engine::GameObject> made = Engine::Content::BuildTemplate(document, "TrayTabTest");
    Engine::GameObject* root = Engine::Instantiate(made.get());
    auto* tab = root->GetComponent<TrayTab>();
    auto* reveal = root->transform()->Find("Reveal")->gameObject()->GetComponent<Engine::Director>();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(reveal, nullptr);
    auto sequence = std::make_shared<Engine::SequenceAsset>("Reveal");
    // The sequence has no content to give it a length, so a fixed one keeps the reveal playing
    // until the test stops it.
    sequence->setFixedDuration(0.5);
    reveal->setPlayableAsset(sequence);

    tab->ShowTab(false);
    EXPECT_TRUE(reveal->isPlaying());
    EXPECT_FALSE(tab->IsTouchEnabled());
    reveal->Stop();
    EXPECT_TRUE(tab->IsTouchEnabled());
    // A second reveal is started so that CleanUp comes while the button is off; the later stop
    // must then leave it off.
    tab->ShowTab(false);
    tab->CleanUp();
    reveal->Stop();
    EXPECT_FALSE(tab->IsTouchEnabled()) << "a cleaned-up tab no longer hears its reveal";
    Engine::Object::DestroyImmediate(root);
}

}  // namespace
}  // namespace Tamsel::Racing
