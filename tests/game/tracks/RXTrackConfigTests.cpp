/*
 * Checks how the game's track settings reach the framework's static TrackConfig. Initialize
 * installs setters on its events, the getters then show the game's values, and CleanUp takes the
 * setters off again without undoing what they wrote.
 */
#include <gtest/gtest.h>

#include "framework/tracks/config/TrackConfig.h"
#include "game/tracks/road/RXTrackConfig.h"
#include "game/tracks/road/TrackConfigValues.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Gameplay::Tracks::Config::TrackConfig;
using Tamsel::Racing::TrackConfigValues;

class RXTrackConfigTest : public EngineTesting::EngineTest {};

TEST_F(RXTrackConfigTest, TheGameSnapsAtOneHundredthFromInitializeOnAndKeepsItAfterCleanUp) {
    // This has to be read before Initialize, since CleanUp does not bring the value 1 back.
    EXPECT_FLOAT_EQ(TrackConfig::GetTrackPieceSnapDistance(), 1.0f) << "the package alone";
    RXTrackConfig::Initialize();
    EXPECT_FLOAT_EQ(TrackConfig::GetTrackPieceSnapDistance(), 0.01f);
    EXPECT_FALSE(TrackConfig::GetDrawSegmentHandlerGizmos());
    EXPECT_FLOAT_EQ(TrackConfig::GetSegmentDistancePerUnit(), 0.25f) << "nothing subscribes to the segment unit";
    EXPECT_FLOAT_EQ(TrackConfig::GetSegmentBoundsPadding(), 0.05f);
    RXTrackConfig::CleanUp();
    EXPECT_FLOAT_EQ(TrackConfig::GetTrackPieceSnapDistance(), 0.01f) << "the last value written stays";
    for (auto* event : {&TrackConfig::OnSetMinTrackPieceSnapDistance(), &TrackConfig::OnSetNormalLabelColour(),
                        &TrackConfig::OnSetPathFollowerFov(), &TrackConfig::OnSetPathFollowerStateEndDistance()})
        EXPECT_TRUE(event->Empty());
}

TEST_F(RXTrackConfigTest, DisplaySettersCopyTheSettingsAssetOnlyWhileInstalled) {
    auto asset = TrackConfigValues::CreateInstance();
    EXPECT_FLOAT_EQ(asset->PathFOV(), 60.0f);
    EXPECT_EQ(asset->PathLookAt(), Engine::Vector3(0, 0.5f, 0.5f));
    EXPECT_EQ(TrackConfigValues::GetInstance(), nullptr) << "the game has no settings asset";
    RXTrackConfig::Initialize();
    EXPECT_EQ(TrackConfig::GetPathFollowerTargetOffset(), Engine::Vector3::zero) << "no asset: nothing copied";
    TrackConfigValues::SetInstance(asset);
    // The asset arrives after Initialize and its values still show, so the setters can be
    // installed before there is an asset.
    EXPECT_EQ(TrackConfig::GetPathFollowerTargetOffset(), Engine::Vector3(0, 0.5f, 0));
    EXPECT_EQ(TrackConfig::GetPathFollowerLookAt(), Engine::Vector3(0, 0.5f, 0.5f));
    RXTrackConfig::CleanUp();
    RXTrackConfig::Initialize();
    RXTrackConfig::Initialize();  // twice: each setter runs twice, to the same value
    EXPECT_FLOAT_EQ(TrackConfig::GetNormalHandleSize(), 1.0f);
    RXTrackConfig::CleanUp();
    // One CleanUp follows two Initialize calls. Were a setter held twice, a single removal could
    // leave one behind and the event would not be empty.
    EXPECT_TRUE(TrackConfig::OnSetNormalHandleSize().Empty()) << "Add keeps one of each setter";
}

}  // namespace
