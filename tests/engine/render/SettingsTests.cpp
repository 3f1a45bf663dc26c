/*
 * These tests check engine-wide settings held in static state: quality levels, screen and scene
 * settings, plus the light probe arithmetic. The settings tests change values, read them back, try
 * an out-of-range input, and then call Application::Reset() to see the defaults return. The probe
 * test needs no such state: it adds light to a local object and evaluates it by direction.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SphericalHarmonicsL2.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {
class SettingsTest : public EngineTesting::EngineTest {};
}  // namespace

TEST_F(SettingsTest, QualityLevelsApplyTheirValuesAndCurrentValuesLastUntilTheNextSwitch) {
    const auto names = QualitySettings::names();
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names.back(), "Fantastic");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    std::vector<std::pair<int, int>> changes;
    // The handler records each switch as a (from, to) pair, so the comparison further down checks
    // both the order of the events and that no extra one was raised.
    QualitySettings::activeQualityLevelChanged.Add([&](int from, int to) { changes.emplace_back(from, to); });

    QualitySettings::SetQualityLevel(1);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), QualitySettings::levels()[1].shadowDistance);
    // This changes the current value but not the stored level, which is why selecting level 1
    // again brings the level's own distance back.
    QualitySettings::setShadowDistance(15.0f);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 15.0f);
    QualitySettings::SetQualityLevel(1);  // the same level again: its values again, no event
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), QualitySettings::levels()[1].shadowDistance);
    ScopedLogCapture log;
    // With six levels the highest index is 5, so 7 becomes 5 with a warning. The event carries the
    // clamped index, giving {1, 5} and not {1, 7}.
    QualitySettings::SetQualityLevel(7);  // clamped
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    EXPECT_TRUE(log->Contains(LogType::Warning, "does not exist"));
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), QualitySettings::levels()[5].shadowDistance);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{5, 1}, {1, 5}}));

    // The current index 5 no longer exists in a list of two, so it drops to the last one, 1. Reset
    // then restores the six built-in levels.
    QualitySettings::SetLevels({{"Low"}, {"High"}});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    Application::Reset();
    EXPECT_EQ(QualitySettings::count(), 6);
}

TEST_F(SettingsTest, ScreenAndSceneSettingsAreSettableAndReset) {
    Screen::SetResolution(1170, 2532);
    Screen::setDpi(460);
    Screen::setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1170, 2532));  // whole screen until set
    // The rectangle is x, y, width, height: 102 + 2328 = 2430, which leaves 102 of the 2532 rows
    // free at each end.
    Screen::setSafeArea({0, 102, 1170, 2328});
    EXPECT_EQ(Screen::safeArea(), Rect(0, 102, 1170, 2328));
    ScopedLogCapture log;
    // A zero width is refused as a whole: an error is logged and the earlier 1170 stays.
    Screen::SetResolution(0, 10);
    EXPECT_EQ(Screen::width(), 1170);
    EXPECT_TRUE(log->Contains(LogType::Error, "invalid size"));

    RenderSettings::fog = true;
    RenderSettings::ambientMode = AmbientMode::Trilight;
    RenderSettings::ambientSkyColor = Color::white;
    RenderSettings::ambientGroundColor = Color::black;
    // In Trilight mode an argument of 1 gives the pure sky colour and -1 the pure ground colour.
    EXPECT_EQ(RenderSettings::AmbientFor(1.0f), Color::white);
    EXPECT_EQ(RenderSettings::AmbientFor(-1.0f), Color::black);
    Application::Reset();
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Skybox);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(SettingsTest, LightProbesAddAmbientAndDirectionalLight) {
    SphericalHarmonicsL2 probe;
    probe.AddAmbientLight(Color(0.2f, 0.4f, 0.6f));
    const Color ambient = probe.Evaluate({0, 1, 0});
    EXPECT_NEAR(ambient.r, 0.2f, 1e-4f);
    EXPECT_NEAR(ambient.b, 0.6f, 1e-4f);
    // Added light accumulates, so without Clear the ambient term would still add 0.2 to the red
    // values read below.
    probe.Clear();
    probe.AddDirectionalLight({0, 1, 0}, Color::white, 2.0f);
    // Facing the light: close to 2; facing away: close to 0 (the L2 fit rings a little).
    EXPECT_NEAR(probe.Evaluate({0, 1, 0}).r, 2.0f, 0.25f);
    EXPECT_NEAR(probe.Evaluate({0, -1, 0}).r, 0.0f, 0.25f);
    EXPECT_GT(probe.Evaluate({0, 1, 0}).r, probe.Evaluate({1, 0, 0}).r);
    // The first index is the colour channel, 0 to 2, so 3 is one past the end and must throw.
    EXPECT_THROW(probe(3, 0), std::out_of_range);
}
