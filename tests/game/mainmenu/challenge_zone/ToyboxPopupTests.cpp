// The toybox popup, opened through the flow with the shipped scene: the due
// gift drops in, opens on a tap, a second tap jumps to the end, the gift is
// parked under the flow manager and the popup closes; with nothing due it
// closes at once. The item records cover every gift the toybox gives.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/motion/Director.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenge_zone/ChallengeZoneToyboxPopupView.h"
#include "game/challenge_zone/ChallengeZoneToyboxUIManager.h"
#include "game/challenge_zone/ChallengeZoneTypes.h"
#include "game/challenge_zone/ToyboxItemDataDataAsset.h"
#include "game/challenges/ToyboxConfiguration.h"
#include "game/challenges/ToyboxManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/RenderingTypes.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using Tamsel::Ntp::ValidatedTime;
using Tamsel::Platform::DateTime;

// Starts every test with the flow launched on the main menu and a toybox manager already
// registered as a service, so the popup is reached through a flow action and not built by hand.
class ToyboxPopupTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterChallengeZoneTypes();
        Tamsel::Racing::RegisterMainMenuTypes();  // the home screen the flow opens
        // The validated clock gets a fixed UTC moment before the toybox initializes. The reference
        // is static and would outlive the test, so TearDown clears it.
        ValidatedTime::SetTrustedReference(DateTime(2026, 12, 29, 9, 30, 0, 0, Tamsel::Platform::eDateTimeKind::Utc));
        toybox = std::make_shared<ToyboxManager>();
        toybox->Initialize();
        RacingServices::Set(toybox);
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        flow.Launch();
        Frames(3);
    }
    void TearDown() override {
        ValidatedTime::ClearTrustedReference();
        StatusTest::TearDown();
    }

    /// Opens the popup and returns its view once loaded.
    static ChallengeZoneToyboxPopupView* Open() {
        // The view loads over several frames. Until then the current view is still another type
        // and the cast gives null, so the loop asks again after each frame, 60 at most. The
        // failures here are the non-fatal kind, because gtest's fatal assertions can't be used in
        // a function that returns a value; callers must check for null.
        EXPECT_TRUE(FlowManager::Instance()->TriggerAction("GO_TO_CHALLENGE_ZONE_TOYBOX_POPUP"));
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            if (auto* view = dynamic_cast<ChallengeZoneToyboxPopupView*>(FlowManager::Instance()->CurrentView()))
                return view;
        }
        ADD_FAILURE() << "the popup did not open";
        return nullptr;
    }
    static bool PopupOpen() { return FlowManager::Instance()->IsViewOnTheStack("CHALLENGE_ZONE_TOYBOX_POPUP"); }

    std::shared_ptr<ToyboxManager> toybox;
};

TEST_F(ToyboxPopupTest, TwoQuickTapsOpenTheGiftJumpToTheEndAndThePopupCloses) {
    ChallengeZoneToyboxPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    ChallengeZoneToyboxUIManager* ui = view->m_UIManager.get();
    Frames(12);
    AssetVisual* gift = ui->ShownVisual();
    ASSERT_NE(gift, nullptr) << "the due gift's visual arrived";
    ASSERT_NE(ui->ItemData(), nullptr);
    EXPECT_EQ(ui->ItemData()->ItemId, toybox->LoadedToyboxItemId());
    EXPECT_TRUE(ui->m_Toybox->activeSelf()) << "the toybox dropped in";
    EXPECT_FALSE(ui->m_ToyboxButton->IsEnabled) << "no tap while it falls";
    // With the 12 frames above this makes 112, about 1.9 s at 60 frames a second.
    Frames(100);  // past the fall: the box bounces and waits for a tap
    ASSERT_TRUE(ui->m_ToyboxButton->IsEnabled);

    ui->m_ToyboxButton->ButtonFiredResponse.Invoke();
    EXPECT_TRUE(ui->IsOpening());
    Frame();
    // The same button signal has two meanings: the first tap starts the opening, and one arriving
    // while the opening plays moves the director straight to its final time.
    ui->m_ToyboxButton->ButtonFiredResponse.Invoke();
    EXPECT_DOUBLE_EQ(ui->m_OpenDirector->time(), ChallengeZoneToyboxUIManager::TOYBOX_OPEN_TIMELINE_FINAL_TIME);
    EXPECT_FALSE(ui->m_ToyboxButton->IsEnabled);
    // The loop ends as soon as the popup has gone; the 30 frames only bound the wait, and the
    // check below tells which of the two ended it.
    for (int frame = 0; frame < 30 && PopupOpen(); ++frame) Frame();
    EXPECT_FALSE(PopupOpen()) << "the popup closed at the end of the opening";
    // The gift pointer was taken while the popup was open, so it must be known to be alive before
    // its transform is read.
    ASSERT_TRUE(Engine::IsAlive(gift));
    EXPECT_EQ(gift->transform()->parent(), FlowManager::Instance()->transform()) << "the gift outlives the popup";
}

TEST_F(ToyboxPopupTest, WithNoGiftDueThePopupClosesAtOnce) {
    // Unlocking every piece leaves nothing to give, and the assertion below confirms that premise
    // before the popup opens.
    toybox->UnlockAllTrackPieces();
    ASSERT_FALSE(toybox->IsRewardAvailable());
    ChallengeZoneToyboxPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    // Read before any further frame runs, since the view may be gone once the popup has closed.
    EXPECT_TRUE(view->CloseRequested());
    for (int frame = 0; frame < 10 && PopupOpen(); ++frame) Frame();
    EXPECT_FALSE(PopupOpen());
}

TEST_F(ToyboxPopupTest, EveryGiftHasARecordAndAnUnknownIdHasNone) {
    auto records = Engine::Content::LoadAsset<ToyboxItemDataDataAsset>(ToyboxItemDataDataAsset::RESOURCE_PATH);
    ASSERT_NE(records, nullptr);
    // The ids come from the toybox's own configuration, so a gift added there without a record
    // fails here with no change to the test.
    for (const std::string& id : toybox->GetToyboxConfiguration()->OrderedUnlockableTrackPieces) {
        const ToyboxItemData* record = records->GetToyboxItemData(id);
        ASSERT_NE(record, nullptr) << id;
        EXPECT_FALSE(record->LocalizedTextKey.empty()) << id;
    }
    EXPECT_EQ(records->GetToyboxItemData("NoSuchPiece"), nullptr);
    // The second lookup checks that a miss leaves nothing behind that a later call could return as
    // a record.
    EXPECT_EQ(records->GetToyboxItemData("NoSuchPiece"), nullptr) << "asked again";
}

}  // namespace
