// The automatic rotation on the whole path from a finger to the grid: a
// straight dragged by a scripted finger next to another straight's free end
// turns to meet it on the way and is placed there joined to it.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/math/Mathf.h"
#include "game/tracks/GameTrackTypes.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"
#include "tests/game/builder/grid/StageTouchTestScene.h"

namespace {

using namespace GridTesting;

class AutomaticRotationDragTest : public StageTouchTest {
protected:
    void SetUp() override {
        StageTouchTest::SetUp();
        RegisterGameTrackTypes();
    }
    void TearDown() override {
        for (const auto& piece : made)
            if (piece) piece->CleanUp();
        StageTouchTest::TearDown();
    }

    TrackPieceComponent* Straight(int tile, float yaw) {
        Engine::GameObject* copy = Engine::Instantiate(TrackPieceTemplates::LoadItem("1x1_Straight"));
        copy->transform()->setEulerAngles({0.0f, yaw, 0.0f});
        auto* gridObject = copy->GetComponent<GridObject>();
        gridObject->Initialize(nullptr, true);
        gridObject->AttachToTile(TileAt(tile), false);
        made.emplace_back(gridObject);
        return copy->GetComponent<TrackPieceComponent>();
    }

    std::vector<Engine::Ref<GridObject>> made;
};

}  // namespace

TEST_F(AutomaticRotationDragTest, ADraggedStraightTurnsToMeetAFreeEndAndIsPlacedJoinedToIt) {
    TrackPieceComponent* placed = Straight(8, 0.0f);  // column 2, row 1: its ends face rows 0 and 2
    TrackPieceComponent* dragged = Straight(25, 90.0f);
    ASSERT_EQ(placed->GetTrackPieceConnection(false), nullptr);
    Play(Slide(0, PixelOf(25), PixelOf(13) + Engine::Vector2{3.0f, -2.0f}, 8));  // to column 2, row 2
    const float yaw = Engine::Mathf::Repeat(std::round(dragged->transform()->localEulerAngles().y), 360.0f);
    EXPECT_TRUE(yaw == 0.0f || yaw == 180.0f) << yaw;
    Play({{}});
    Frames(2);
    EXPECT_EQ(TileAt(13)->SnappingGridObject(), dragged->OwnerGridObject());
    EXPECT_TRUE(placed->GetTrackPieceConnection(false) == dragged || placed->GetTrackPieceConnection(true) == dragged)
        << "the two straights are joined";
}
