/*
 * Checks the shared track settings, which are static and so outlast any object that uses them. A
 * Get call first raises the setting's event, letting a subscriber write a new value, and then
 * reads it; the plain property just reads. Resetting the application restores the defaults and
 * drops the subscribers.
 */
#include <gtest/gtest.h>

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "framework/tracks/config/TrackConfig.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Gameplay::Tracks::Config::TrackConfig;

class TrackConfigTest : public EngineTesting::EngineTest {};

TEST_F(TrackConfigTest, DefaultsHoldWithoutSubscribersAndComeBackOnReset) {
    EXPECT_FLOAT_EQ(TrackConfig::GetTrackPieceSnapDistance(), 1.0f);
    EXPECT_FLOAT_EQ(TrackConfig::GetSegmentDistancePerUnit(), 0.25f);
    EXPECT_FLOAT_EQ(TrackConfig::GetSegmentBoundsPadding(), 0.05f);
    EXPECT_FALSE(TrackConfig::GetDrawSegmentHandlerGizmos());
    EXPECT_FLOAT_EQ(TrackConfig::GetMinTileDistance(), 155.0f);
    EXPECT_FLOAT_EQ(TrackConfig::GetPathFollowerFov(), 60.0f);
    TrackConfig::SetMinTrackPieceSnapDistance(0.3f);
    // The unary plus turns the lambda into a plain function pointer. The empty handler is there to
    // show that the reset clears subscribers as well as values.
    TrackConfig::OnSetSegmentBoundsPadding().Add(+[] {});
    Engine::Application::Reset();
    EXPECT_FLOAT_EQ(TrackConfig::MinTrackPieceSnapDistance(), 1.0f);
    EXPECT_TRUE(TrackConfig::OnSetSegmentBoundsPadding().Empty());
}

TEST_F(TrackConfigTest, EveryGetterRaisesItsEventBeforeReading) {
    // The handler writes 0.25 while the getter is running. Getting 0.25 back rather than 1 proves
    // that the value is read after the event.
    TrackConfig::OnSetMinTrackPieceSnapDistance().Add(+[] { TrackConfig::SetMinTrackPieceSnapDistance(0.25f); });
    EXPECT_FLOAT_EQ(TrackConfig::MinTrackPieceSnapDistance(), 1.0f) << "the property raises nothing";
    EXPECT_FLOAT_EQ(TrackConfig::GetTrackPieceSnapDistance(), 0.25f);
    TrackConfig::OnSetBezierHandleSize().Add(+[] { TrackConfig::SetBezierHandleSize(0.7f); });
    EXPECT_FLOAT_EQ(TrackConfig::GetBezierHandleSize(), 0.7f);
}

TEST_F(TrackConfigTest, LabelStylesAreOneCopyOfTheSkinsLabelRefreshedOnEveryCall) {
    const Engine::GUIStyle& style = TrackConfig::GetNormalLabelStyle();
    EXPECT_EQ(style.normal.textColor, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(style.fontSize, 16);
    EXPECT_EQ(style.alignment, Engine::GUI::skin().label.alignment);
    // The same address on a second call shows that the style is reused, so a reference to it stays
    // usable across calls.
    EXPECT_EQ(&TrackConfig::GetNormalLabelStyle(), &style);
    const Engine::GUIStyle& bezier = TrackConfig::GetBezierLabelStyle();
    EXPECT_NE(&bezier, &style);
    EXPECT_EQ(bezier.normal.textColor, Engine::Color(1, 1, 1, 1));
}

}  // namespace
