// Where a flight lands on the real road: moved back onto the last piece of
// the race when it would fly past the finish line's vortex trigger.
#include <gtest/gtest.h>

#include "game/driving/OffGroundLandingArea.h"
#include "tests/game/builder/tracks/FinishLineTestScene.h"

namespace {

using namespace FinishLineTesting;

/// A three-piece open road up column 1, z 0 to 20, the finish line placed at its end (the
/// vortex trigger at z 16).
class OffGroundLandingAreaTest : public FinishLineTest {
protected:
    void SetUp() override {
        FinishLineTest::SetUp();
        road = Road(3);
        race->Script(true, false, road);
        finishLines.TryPlaceFinishLineAccordingToRaceConfiguration(false);
        ASSERT_NE(FinishLine(), nullptr);
        StartRace();
        car = MakeCar(true, 2);
        FinishLine()->OnRaceModeInitialized();
        area.Initialize(handler, car);
    }
    void TearDown() override {
        area.CleanUp();
        FinishLineTest::TearDown();
    }

    std::vector<TrackPieceComponent*> road;
    VehicleComponent* car = nullptr;
    OffGroundLandingArea area;
};

TEST_F(OffGroundLandingAreaTest, AFlightPastTheFinishLandsOnTheLastPieceOfTheRace) {
    EXPECT_FLOAT_EQ(area.TileSize(), 10.0f);
    const Vector3 initial(10.0f, 1.0f, 12.0f);
    const Vector3 anchor = road.back()->OwnerGridObject()->GridAnchor()->position();
    struct Case {
        const char* name;
        Vector3 final, expected;
    } const cases[] = {
        {"across the vortex trigger", {12.0f, 0.0f, 40.0f}, {0, 0, 0}},
        {"short of it", {10.0f, 0.0f, 15.0f}, {10.0f, 0.0f, 15.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 landing = area.GetAdjustedFinalPosition(initial, c.final);
        if (c.expected == Vector3::zero) {
            // On the flight's line, at the point nearest the last piece's anchor, at the landing height.
            const Vector3 direction = (c.final - initial).normalized();
            Vector3 expected = initial + direction * Vector3::Dot(direction, anchor - initial);
            expected.y = c.final.y;
            ExpectNear(landing, expected);
            EXPECT_LT(landing.z, 25.0f);
        } else {
            ExpectNear(landing, c.expected);
        }
    }
    // Without a car to ask the finish line about, the landing stays.
    area.Initialize(handler, nullptr);
    ExpectNear(area.GetAdjustedFinalPosition(initial, {12.0f, 0.0f, 40.0f}), {12.0f, 0.0f, 40.0f});
}

}  // namespace
