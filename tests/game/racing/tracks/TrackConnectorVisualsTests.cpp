// The clasps and holes of a piece's track model: holes at the neighbours'
// connecting anchors hidden within 1 unit, the joints nearest a finish line
// hidden within 5 units until it leaves, everything hidden in a race.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/grid/GridObjectTrackConnectorsVisualHandler.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/AssetVisual.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Handler = GridObjectTrackConnectorsVisualHandler;

// Each test gets a fresh four by four grid from the set-up, on which Place puts road pieces.
// GiveJoints then swaps in a visual with joints at chosen spots, and Joints gives access to the
// handler that shows and hides them.
class TrackConnectorVisualsTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(4, 4);
    }
    void TearDown() override {
        // The racing services are cleared before the base fixture tears down, so the race set up
        // by the last test does not carry over into another one.
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    /// Gives the piece a visual whose joints stand at the world positions, named clasp or hole.
    std::vector<Engine::MeshRenderer*> GiveJoints(TrackPieceComponent* piece, std::string_view namePart,
                                                  const std::vector<Vector3>& positions) {
        auto* root = Engine::GameObject::Create("Visual", piece->transform());
        std::vector<Engine::MeshRenderer*> joints;
        for (const Vector3& position : positions) {
            // The name is what tells the handler a clasp from a hole, since both kinds get the
            // same bare MeshRenderer here.
            auto* node = Engine::GameObject::Create(std::string("Track_").append(namePart), root->transform());
            // The world position is set after the node has its parent, so the joint stands there
            // whatever the transform of the piece.
            node->transform()->setPosition(position);
            joints.push_back(node->AddComponent<Engine::MeshRenderer>());
        }
        // The visual is handed over last, when its joints exist, so the handler can find them as
        // soon as it arrives.
        piece->OwnerGridObject()->SetVisual(root->AddComponent<AssetVisual>());
        return joints;
    }
    static Handler& Joints(const TrackPieceComponent* piece) {
        return *piece->OwnerGridObject()->TrackConnectorsVisualHandler();
    }
};

TEST_F(TrackConnectorVisualsTest, AHoleIsHiddenOnlyWithinOneUnitOfANeighboursConnector) {
    TrackPieceComponent* first = Place("1x1_Straight", 1, 0);
    TrackPieceComponent* second = Place("1x1_Straight", 1, 1);
    // The neighbour may sit at either end of the piece, depending on which way the piece runs.
    ASSERT_TRUE(first->GetTrackPieceConnection(true) == second || first->GetTrackPieceConnection(false) == second);
    std::vector<Vector3> connectors;
    first->AppendConnectedPiecesConnectorPositions(connectors);
    ASSERT_FALSE(connectors.empty());

    const struct {
        float distance;
        // The limit is inclusive: a hole exactly 1 unit from the connector is hidden, one at 1.01
        // is shown.
        bool shown;
    } cases[] = {{1.0f, false}, {1.01f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const std::vector<Engine::MeshRenderer*> holes =
            GiveJoints(first, Handler::TRACK_CONNECTOR_SHADOW_NAME, {connectors[0] + Vector3{0, c.distance, 0}});
        // The hole starts hidden, so at 1.01 the test passes only if the update really switches it
        // on.
        holes[0]->setEnabled(false);
        Joints(first).UpdateTrackConnectorShadows();
        EXPECT_EQ(holes[0]->enabled(), c.shown);
    }

    TrackPieceComponent* alone = Place("1x1_Straight", 3, 3);
    const std::vector<Engine::MeshRenderer*> holes =
        GiveJoints(alone, Handler::TRACK_CONNECTOR_SHADOW_NAME, {alone->transform()->position()});
    holes[0]->setEnabled(false);
    Joints(alone).UpdateTrackConnectorShadows();
    EXPECT_TRUE(holes[0]->enabled()) << "a piece without neighbours shows its holes";
}

TEST_F(TrackConnectorVisualsTest, AFinishLineHidesTheNearestClaspAndHoleWithinFiveUnitsUntilItLeaves) {
    TrackPieceComponent* piece = Place("1x1_Straight", 1, 1);
    const Vector3 at = piece->transform()->position();
    // The finish line stands at the piece's own position, so a clasp's offset is also its distance
    // from the line.
    auto* finishLine = Engine::GameObject::Create("Finish")->AddComponent<GridObjectComponent>();
    finishLine->transform()->setPosition(at);
    const struct {
        float distance;
        // The limit of 5 is exclusive. At 4.9 the first clasp is nearest and goes, while the one
        // at 4.95 stays although it is in range. At 5.0 the first is out of range and the one at
        // 4.95 is hidden instead.
        bool hidden;
    } cases[] = {{4.9f, true}, {5.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const auto clasps = GiveJoints(piece, Handler::TRACK_CONNECTOR_CLASP_NAME,
                                       {at + Vector3{c.distance, 0, 0}, at + Vector3{0, 0, 4.95f}});
        piece->OwnerGridObject()->OnFinishLineComponentAttached(finishLine);
        EXPECT_EQ(clasps[0]->enabled(), !c.hidden);
        EXPECT_EQ(clasps[1]->enabled(), c.hidden) << "only the nearest one";
        piece->OwnerGridObject()->OnFinishLineComponentDetached();
        EXPECT_TRUE(clasps[0]->enabled());
        EXPECT_TRUE(clasps[1]->enabled());
    }

    const auto holes = GiveJoints(piece, Handler::TRACK_CONNECTOR_SHADOW_NAME, {at});
    piece->OwnerGridObject()->OnFinishLineComponentAttached(finishLine);
    // This piece has no neighbours, so the update alone would show the hole, as in the test above.
    // The attached finish line has to win.
    Joints(piece).UpdateTrackConnectorShadows();
    EXPECT_FALSE(holes[0]->enabled()) << "a builder refresh keeps the finish line's hole hidden";
}

TEST_F(TrackConnectorVisualsTest, ARaceHidesEveryJointAndAVisualWithoutJointsLeavesTheListsEmpty) {
    TrackPieceComponent* piece = Place("1x1_Straight", 1, 1);
    const Vector3 at = piece->transform()->position();
    const auto holes = GiveJoints(piece, "SimpleTracks_OrangeHole_Left", {at, at + Vector3{1, 0, 0}});
    auto wrapper = InstallSceneWrapper();
    // The race context is in place before the validation and stays for the rest of the test.
    MakeSceneContext<RacingModeContext>(*wrapper, "Race");
    piece->OwnerGridObject()->OnRaceValidated();
    for (const Engine::MeshRenderer* hole : holes) EXPECT_FALSE(hole->enabled());
    const auto clasps = GiveJoints(piece, Handler::TRACK_CONNECTOR_CLASP_NAME, {at});
    EXPECT_FALSE(clasps[0]->enabled()) << "a visual arriving in a race shows no joints before any validation";

    // A node named Track_Rail is neither clasp nor hole. The new visual replaces the joints found
    // in the earlier ones, so both lists end up empty and the update must cope with that.
    GiveJoints(piece, "Rail", {at});
    EXPECT_TRUE(Joints(piece).Clasps().empty());
    EXPECT_TRUE(Joints(piece).Shadows().empty());
    Joints(piece).UpdateTrackConnectorShadows();
}

}  // namespace
