#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "framework/tracks/config/TrackConfig.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/pathsegments/PathSegment.h"
#include "game/grid/GridManager.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Tamsel::Gameplay::Tracks::Config::TrackConfig;
using Tamsel::Types::MinMaxFloat;

class TrackPathHelperTest : public RoadPieceTest {
protected:
    /// A path along +z from z −5 to 5 that belongs to no piece.
    static TrackPath* PlainPath() {
        Engine::GameObject* go = Engine::GameObject::Create("PlainPath");
        go->SetActive(false);
        auto* path = go->AddComponent<TrackPath>();
        path->SetPoints({{0, 0, -5}, {0, 0, -2}, {0, 0, 2}, {0, 0, 5}});
        path->CurveDefinition = Tamsel::Curves::CurveDefinition::Distance;
        path->PointDistance = 0.05f;
        go->SetActive(true);
        return path;
    }
};

TEST_F(TrackPathHelperTest, SurfacePointsAreProjectedAndClampedToTheHalfWidth) {
    TrackPieceComponent* straight = MakeRoadPiece("1x1_Straight");
    const Vector3 input{3.0f, 0.5f, 0.0f};
    ExpectNear(TrackPathHelper::GetClosestPositionOnTrackSurface(LaneC(straight), input, std::nullopt, 1.0f, nullptr),
               {1.925f, 0, 0});
    ExpectNear(TrackPathHelper::GetClosestPositionOnTrackSurface(LaneC(straight), input, std::nullopt, -1.0f, nullptr),
               {3.0f, 0, 0});
    ExpectNear(
        TrackPathHelper::GetClosestPositionOnTrackSurface(LaneC(straight), {-3, 0, 0}, std::nullopt, 0.5f, nullptr),
        {-0.9625f, 0, 0});
    // The reference point picks the path point; the input is still what is projected.
    ExpectNear(TrackPathHelper::GetClosestPositionOnTrackSurface(LaneC(straight), {0.5f, 1, 0}, Vector3(0, 0, 0.2f),
                                                                 1.0f, nullptr),
               {0.5f, 0, 0});
    // The limit is a distance from the path point nearest the reference.
    const Vector3 clamped = TrackPathHelper::GetClosestPositionOnTrackSurface(LaneC(straight), {0.5f, 1, 0},
                                                                              Vector3(0, 0, 4), 1.0f, nullptr);
    EXPECT_NEAR(
        Vector3::Distance(clamped, LaneC(straight)->GetPointOnPath(LaneC(straight)->GetNearestPoint({0, 0, 4}))),
        1.925f, 1e-3f);
    ExpectNear(TrackPathHelper::GetClosestPositionOnTrackSurface(PlainPath(), {5, 0, 0}, std::nullopt, 1.0f, nullptr),
               {3.85f, 0, 0});
}

TEST_F(TrackPathHelperTest, TheRangedNearestPointSearchesAroundTheNearestSegmentInTheRange) {
    TrackPieceComponent* curve = MakeRoadPiece("2x2_Curve");
    const TrackPath* lane = LaneC(curve);
    ASSERT_TRUE(lane->PathSegmentsHandler());
    ASSERT_GT(lane->PathSegmentsHandler()->PathSegments().size(), 4u);
    const Vector3 late = lane->GetPointOnPath(0.8f);
    EXPECT_NEAR(TrackPathHelper::GetNearestPoint(lane, {0, 1}, late, 0.01f), 0.8f, 0.01f);
    EXPECT_NEAR(TrackPathHelper::GetNearestPoint(lane, {0.7f, 0.9f}, late, 0.01f), 0.8f, 0.01f);
    // Far outside the range only the pair at the window's end is projected on (an extrapolation).
    EXPECT_GT(std::fabs(TrackPathHelper::GetNearestPoint(lane, {0, 0.3f}, late, 0.01f) - 0.8f), 0.02f);
    int index = 7;
    EXPECT_EQ(TrackPathHelper::GetClosestPathSegment(lane, {2, 3}, late, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_GT(std::fabs(TrackPathHelper::GetNearestPoint(lane, {2, 3}, late, 0.01f) - 0.8f), 0.02f);
    const Vector3 early = lane->GetPointOnPath(0.005f);
    EXPECT_NEAR(TrackPathHelper::GetNearestPoint(lane, {2, 3}, early, 0.01f), 0.005f, 0.003f)
        << "a range overlapping no segment searches segment 0";
    EXPECT_NEAR(TrackPathHelper::GetNearestPoint(PlainPath(), {0, 0.1f}, {0, 0, 4}, 0.01f), 0.9f, 0.02f)
        << "without segments the range is not used";
}

TEST_F(TrackPathHelperTest, DirectionTestsAcceptEitherWayAlongTheLane) {
    TrackPieceComponent* straight = MakeRoadPiece("1x1_Straight");
    const Vector3 on{0, 0, 1};
    const struct {
        Vector3 forward;
        bool compatible;
    } headings[] = {{{0, 0, 1}, true}, {{0, 0, -1}, true}, {{1, 0, 0}, false}, {{0.5f, 0, 0.5f}, true}};
    for (const auto& h : headings)
        EXPECT_EQ(TrackPathHelper::IsTrackPathDirectionalCompatible(LaneC(straight), on, h.forward), h.compatible)
            << h.forward.x << "," << h.forward.z;
    EXPECT_TRUE(TrackPathHelper::IsTrackPathDirectionCompatibleWithVehicleDirection(LaneC(straight), on, {-1, 0, 0}));
    EXPECT_FALSE(TrackPathHelper::IsTrackPathDirectionCompatibleWithVehicleDirection(LaneC(straight), on, {0, 0, 1}));
    EXPECT_FALSE(TrackPathHelper::IsTrackPathDirectionalCompatible(PlainPath(), on, {0, 0, 1})) << "not a lane";
}

TEST_F(TrackPathHelperTest, LanesInTheRaceDirectionAndTheEndsOfTheSurface) {
    TrackPieceComponent* straight = MakeRoadPiece("1x1_Straight");
    auto* a = static_cast<AutoGeneratedTrackPath*>(LaneA(straight));
    const Vector3 beyondEnd = a->EndAnchor->transform()->position() + Vector3(0, 0, 1);
    const Vector3 beforeStart = a->StartAnchor->transform()->position() - Vector3(0, 0, 1);
    EXPECT_TRUE(TrackPathHelper::IsLeftLane(nullptr));
    EXPECT_FALSE(TrackPathHelper::IsLeftLane(PlainPath()));
    for (bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "backwards" : "forwards");
        straight->SetIsConnectedBackwards(backwards);
        EXPECT_EQ(TrackPathHelper::IsLeftLane(LaneA(straight)), !backwards);
        EXPECT_EQ(TrackPathHelper::IsLeftLane(LaneB(straight)), backwards);
        EXPECT_FALSE(TrackPathHelper::IsLeftLane(LaneC(straight)));
        EXPECT_EQ(TrackPathHelper::IsPointWithinTrackSurface(a, beyondEnd), backwards);
        EXPECT_EQ(TrackPathHelper::IsPointWithinTrackSurface(a, beforeStart), !backwards);
        EXPECT_TRUE(TrackPathHelper::IsPointWithinTrackSurface(a, a->GetPointOnPath(0.5f) + Vector3(0.5f, 0, 0)));
        ExpectNear(TrackPathHelper::GetDirectionOnCenterPath(straight, 0.5f), {0, 0, backwards ? -1.0f : 1.0f});
    }
    ExpectNear(TrackPathHelper::GetPointOnCenterPath(straight, 0.5f), {0, 0, 0});
    ExpectNear(TrackPathHelper::GetPointOnCenterPath(nullptr, 0.5f), {0, 0, 0});
    ExpectNear(TrackPathHelper::GetDirectionOnCenterPath(nullptr, 0.5f), {1, 0, 0});
    ExpectNear(TrackPathHelper::GetWorldRight(LaneA(straight), 0.5f), {1, 0, 0});
    ExpectNear(TrackPathHelper::GetForwardBasedWorldUp(LaneA(straight), 0.5f), {0, 1, 0});
    EXPECT_TRUE(TrackPathHelper::IsSamePieceAs(LaneA(straight), LaneB(straight)));
    EXPECT_FALSE(TrackPathHelper::IsSamePieceAs(LaneA(straight), PlainPath()));
}

TEST_F(TrackPathHelperTest, AnchorQuestionsAndAutomaticRotation) {
    TrackPieceComponent* ramp = MakeRoadPiece("1x1_Jump");
    TrackAnchor* start = LaneA(ramp)->StartAnchor.get();
    TrackAnchor* end = LaneA(ramp)->EndAnchor.get();
    EXPECT_TRUE(TrackPathHelper::IsStartAnchor(start));
    EXPECT_FALSE(TrackPathHelper::IsStartAnchor(end));
    EXPECT_EQ(TrackPathHelper::GetTrackPieceComponent(end), ramp);
    EXPECT_TRUE(TrackPathHelper::IsJumpAnchor(end));
    EXPECT_FALSE(TrackPathHelper::IsJumpAnchor(start));
    EXPECT_FALSE(TrackPathHelper::CanStitch(end)) << "the ramp's end takes no neighbour";
    EXPECT_TRUE(TrackPathHelper::CanStitch(start));
    const struct {
        eAutomaticRotationAlignment alignment;
        bool start, end;
    } cases[] = {{eAutomaticRotationAlignment::NONE, true, true},
                 {eAutomaticRotationAlignment::START, true, false},
                 {eAutomaticRotationAlignment::END, false, true}};
    for (const auto& c : cases) {
        ramp->SetAutomaticRotationAlignment(c.alignment);
        EXPECT_EQ(TrackPathHelper::CanAutoRotate(start), c.start) << Engine::EnumToString(c.alignment);
        EXPECT_EQ(TrackPathHelper::CanAutoRotate(end), c.end) << Engine::EnumToString(c.alignment);
    }
    auto* loose = Engine::GameObject::Create("Loose")->AddComponent<TrackAnchor>();
    EXPECT_TRUE(TrackPathHelper::CanAutoRotate(loose)) << "no piece";
    EXPECT_FALSE(TrackPathHelper::CanStitch(loose));
    EXPECT_EQ(TrackPathHelper::GetTrackPieceComponent(loose), nullptr);
}

TEST_F(TrackPathHelperTest, TheTileOfAnAnchorAndTheClosestPathUnderAPoint) {
    MakeGrid(3, 3);
    TrackPieceComponent* straight = Place("1x1_Straight", 1, 1);
    EXPECT_EQ(TrackPathHelper::GetContainingTile(LaneA(straight)->EndAnchor.get(), handler),
              handler->GetTileFromWorldPosition(TileAtCell(1, 1)))
        << "an anchor on the tile's edge belongs to its own piece's tile";
    EXPECT_EQ(TrackPathHelper::GetContainingTile(LaneA(straight)->EndAnchor.get(), nullptr), nullptr);

    TrackPath* path = nullptr;
    float distance = 0.0f;
    Vector3 attach;
    const Vector3 nearA = LaneA(straight)->GetPointOnPath(0.5f) + Vector3(-0.2f, 0, 0);
    ASSERT_TRUE(TrackPathHelper::GetClosestTrackPath(nearA, 1.0f, path, distance, attach, 0.01f));
    EXPECT_EQ(path, LaneA(straight));
    EXPECT_NEAR(distance, 0.2f, 0.02f);
    ExpectNear(attach, LaneA(straight)->GetPointOnPath(0.5f), 0.05f);
    EXPECT_FALSE(TrackPathHelper::GetClosestTrackPath(nearA, 0.1f, path, distance, attach, 0.01f))
        << "nearer than the evaluating distance only";
    EXPECT_FALSE(TrackPathHelper::GetClosestTrackPath(TileAtCell(0, 0), 1.0f, path, distance, attach, 0.01f));
    EXPECT_EQ(path, nullptr);
    EXPECT_TRUE(std::isnan(attach.x)) << "an empty tile";
}

/// Two straights placed by code one after the other along +z, the second `gap` units on.
class RuntimeStitchTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        TrackConfig::SetMinTrackPieceSnapDistance(0.01f);
    }

    std::vector<TrackPieceComponent*> Pair(float gap) {
        TrackPieceComponent* first = MakeRoadPiece("1x1_Straight");
        TrackPieceComponent* second = MakeRoadPiece("1x1_Straight");
        second->transform()->setPosition({0, 0, 10.0f + gap});
        return {first, second};
    }

    static TrackPathHelper::TrackStitchData Data(std::vector<TrackPieceComponent*> tracks, bool correct) {
        TrackPathHelper::TrackStitchData data;
        data.m_Tracks = std::move(tracks);
        data.m_PathIds = {ePathID::LEFT_PATH, ePathID::RIGHT_PATH, ePathID::CENTER_PATH};
        data.m_DoCorrection = correct;
        return data;
    }
};

TEST_F(RuntimeStitchTest, GapsAreJoinedSilentlyBelowOneAndReportedFromOneWhenCorrected) {
    enum class Logged { Nothing, Failure, Correction };
    const struct {
        float gap;
        bool correct, verbose, joined;
        Logged logged;
    } cases[] = {
        {0.005f, false, true, true, Logged::Nothing}, {0.5f, true, true, true, Logged::Nothing},
        {1.5f, true, true, true, Logged::Correction}, {0.5f, false, true, false, Logged::Failure},
        {0.5f, false, false, false, Logged::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gap) + (c.correct ? " corrected" : "") + (c.verbose ? " verbose" : ""));
        const std::vector<TrackPieceComponent*> pair = Pair(c.gap);
        TrackPathHelper::TrackStitchData data = Data(pair, c.correct);
        data.m_Verbose = c.verbose;
        Engine::ScopedLogCapture log;
        TrackPathHelper::StitchAllTracks(data);
        for (TrackPath* (*lane)(const TrackPieceComponent*) : {&LaneA, &LaneB, &LaneC})
            EXPECT_EQ(Linked(lane(pair[0]), lane(pair[1])), c.joined);
        EXPECT_EQ(pair[0]->GetTrackPieceConnection(false) == pair[1], c.joined);
        EXPECT_EQ(pair[1]->GetTrackPieceConnection(true) == pair[0], c.joined);
        EXPECT_EQ(log->Count(Engine::LogType::Error), c.logged == Logged::Nothing ? 0u : 3u) << "one per lane";
        if (c.logged == Logged::Nothing) continue;
        EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                                  "TrackPathHelper: Failed to stitch, the anchors are not within range."));
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "LEFT_PATH"));
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "Path. Correcting at runtime. Please fix offline."),
                  c.logged == Logged::Correction);
    }
}

TEST_F(RuntimeStitchTest, ALoopingListJoinsTheLastPieceToTheFirstOnce) {
    // Four curves round a square of tiles, each turned so that its centre lane starts where the
    // previous one ends (the square is walked the way the curve turns).
    const std::vector<Vector3> squares[] = {{TileAtCell(0, 0), TileAtCell(1, 0), TileAtCell(1, 1), TileAtCell(0, 1)},
                                            {TileAtCell(0, 0), TileAtCell(0, 1), TileAtCell(1, 1), TileAtCell(1, 0)}};
    std::vector<TrackPieceComponent*> ring;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::vector<Vector3>& cells = squares[attempt / 4];
        const float firstYaw = 90.0f * float(attempt % 4);
        ring.clear();
        for (int i = 0; i < 4; ++i) {
            for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
                TrackPieceComponent* curve = MakeRoadPiece("1x1_Curve", i == 0 ? firstYaw : yaw);
                curve->transform()->setPosition(cells[i]);
                const bool meets =
                    i == 0 || Vector3::Distance(LaneC(ring.back())->EndAnchor->transform()->position(),
                                                LaneC(curve)->StartAnchor->transform()->position()) < 0.01f;
                if (meets) {
                    ring.push_back(curve);
                    break;
                }
                curve->gameObject()->SetActive(false);
                if (i == 0) break;
            }
            if (ring.size() != std::size_t(i + 1)) break;
        }
        if (ring.size() == 4 && Vector3::Distance(LaneC(ring.back())->EndAnchor->transform()->position(),
                                                  LaneC(ring.front())->StartAnchor->transform()->position()) < 0.01f)
            break;
    }
    ASSERT_EQ(ring.size(), 4u);
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "open");
        TrackPathHelper::TrackStitchData data = Data(ring, false);
        data.m_PathIds = {ePathID::CENTER_PATH};
        data.m_IsLooping = looping;
        TrackPathHelper::StitchAllTracks(data);
        for (std::size_t i = 1; i < ring.size(); ++i) EXPECT_TRUE(Linked(LaneC(ring[i - 1]), LaneC(ring[i]))) << i;
        EXPECT_EQ(Links(LaneC(ring.back()), LaneC(ring.front())), looping);
        EXPECT_EQ(Links(LaneC(ring.front()), LaneC(ring.back())), looping);
    }
}

TEST_F(RuntimeStitchTest, TheCorrectionIsTriedOnce) {
    TrackConfig::SetMinTrackPieceSnapDistance(-1.0f);  // nothing is ever within range
    const std::vector<TrackPieceComponent*> pair = Pair(0.5f);
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(TrackPathHelper::TryStitchTrackPaths(static_cast<AutoGeneratedTrackPath*>(LaneA(pair[0])),
                                                      static_cast<AutoGeneratedTrackPath*>(LaneA(pair[1])), true,
                                                      true));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u) << "the retry reports that the anchors still miss";
    EXPECT_FALSE(Linked(LaneA(pair[0]), LaneA(pair[1])));
    ExpectNear(LaneA(pair[1])->StartAnchor->transform()->position(),
               LaneA(pair[0])->EndAnchor->transform()->position());
}

}  // namespace
