/*
 * Fixes the texts of the flow keys and the way layer names turn into layer numbers and masks. The
 * key tests compare constants with literal strings and look for duplicates in the ALL lists. The
 * layer test needs the engine fixture, because layer names are engine state and a number, once
 * resolved, is kept until the engine is reset.
 */
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/LayerMask.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/states/MachineContextInitKeys.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::GameConstants;
using Views = GameConstants::FlowManagerConstants::Views;
using Actions = GameConstants::FlowManagerConstants::Actions;
using Parameters = GameConstants::FlowManagerConstants::Parameters;
using LayerInfo = GameConstants::LayerInfo;

// The text is what counts, and it does not always follow the constant's name: VO_TO_PLAY is
// "AUDIO_TO_PLAY". Odd spellings such as "MainMenyUIManager" are part of the key and have to stay.
TEST(GameConstantsTest, FlowKeysKeepTheirTexts) {
    EXPECT_EQ(Views::GARAGE_SCENE, "GARAGE");
    EXPECT_EQ(Views::CAR_SELECTION_SCENE, "CAR_SELECTION");
    EXPECT_EQ(Views::BUILDER_MODE_RACING_SELECTION_POPUP, "BUILDER_MODE_RACE_SELECTION_POPUP");
    EXPECT_EQ(Views::RX_MAIN_MENU, "RX_MAIN_MENU");
    EXPECT_EQ(Actions::GO_TO_CAR_CUSTOMIZATION, "GO_TO_CAR_CUSTOMIZATION");
    EXPECT_EQ(Parameters::VO_TO_PLAY, "AUDIO_TO_PLAY");
    EXPECT_EQ(Parameters::AutoShown, "Auto_Shown");
    EXPECT_EQ(Parameters::HAS_AI_OPPONENT, "HasAIOpponent");
    EXPECT_EQ(Tamsel::Racing::MachineContextInitKeys::MainMenuContext::MAIN_MENU_UI_MANAGER, "MainMenyUIManager");
}

TEST(GameConstantsTest, ViewAndActionKeysAreDistinct) {
    // A set drops duplicates, so equal sizes mean that no two keys share a text.
    EXPECT_EQ(std::set<std::string_view>(Views::ALL.begin(), Views::ALL.end()).size(), Views::ALL.size());
    EXPECT_EQ(std::set<std::string_view>(Actions::ALL.begin(), Actions::ALL.end()).size(), Actions::ALL.size());
    for (std::string_view action : Actions::ALL)
        EXPECT_TRUE(action == "CLOSE" || action.find('_') != std::string_view::npos);
}

class GameLayersTest : public EngineTesting::EngineTest {};

TEST_F(GameLayersTest, LayersResolveByNameOnFirstUseAndUnknownNamesAreMinusOne) {
    Engine::LayerMask::SetLayerName(12, "Highlights");
    Engine::LayerMask::SetLayerName(13, "AboveHighlights");
    Engine::LayerMask::SetLayerName(20, "Vehicle");
    EXPECT_EQ(LayerInfo::Layers::HIGHLIGHT_LAYER(), 12);
    EXPECT_EQ(LayerInfo::Layers::ABOVE_HIGHLIGHT_LAYER(), 13);
    EXPECT_EQ(LayerInfo::Layers::DEFAULT_LAYER(), 0);
    EXPECT_EQ(LayerInfo::Layers::RACE_CAM_LAYER(), -1);
    EXPECT_EQ(LayerInfo::LayerMasks::VEHICLE(), 1 << 20);
    // None of the layers this mask is made from has been named, so it stays empty; an unknown
    // layer must not add a bit.
    EXPECT_EQ(LayerInfo::LayerMasks::COLLISION_DETECTION(), 0);

    Engine::LayerMask::SetLayerName(14, "RaceCam");
    EXPECT_EQ(LayerInfo::Layers::RACE_CAM_LAYER(), -1) << "resolved once for the run";
    Engine::Application::Reset();  // a new run resolves again
    Engine::LayerMask::SetLayerName(14, "RaceCam");
    EXPECT_EQ(LayerInfo::Layers::RACE_CAM_LAYER(), 14);
    // The reset drops the names as well as the resolved numbers, and only RaceCam was named again.
    EXPECT_EQ(LayerInfo::Layers::HIGHLIGHT_LAYER(), -1);
}

}  // namespace
