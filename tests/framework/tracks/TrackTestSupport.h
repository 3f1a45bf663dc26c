// Small track fixtures built in code: anchors placed and turned, paths woken
// with their fields already set, and straight paths of an exact length.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "framework/tracks/TrackTypes.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"
#include "tests/support/EngineTestFixture.h"

namespace TrackTesting {

using Engine::Vector3;
using Tamsel::Curves::CurveDefinition;
using Tamsel::Gameplay::Tracks::Track::TrackAnchor;
using Tamsel::Gameplay::Tracks::Track::TrackController;
using Tamsel::Gameplay::Tracks::Track::TrackPath;

/// A path whose protected parts a test may reach.
class ProbeTrackPath : public TrackPath {
public:
    using BezierPath::GetSegmentLength;
    using BezierPath::SetPathPoints;
    using TrackPath::GetLocalVector;
    using TrackPath::UpdateTipsNormals;
    /// Forgets the cached anchors, so that anchors set afterwards are seen.
    void ClearAnchorCache() { TrackAnchors.clear(); }
};

class TrackTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Gameplay::Tracks::RegisterTrackTypes();
    }

    /// An anchor at a position whose forward is the given direction.
    static TrackAnchor* MakeAnchor(const std::string& name, Vector3 position, Vector3 forward,
                                   std::vector<TrackPath*> paths = {}, bool cycle = false) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        go->transform()->SetPositionAndRotation(position, Engine::Quaternion::LookRotation(forward));
        auto* anchor = go->AddComponent<TrackAnchor>();
        for (TrackPath* p : paths) anchor->Paths.emplace_back(p);
        anchor->SetCyclePaths(cycle);
        go->SetActive(true);
        return anchor;
    }

    struct PathLayout {
        PathLayout(std::string id_, std::vector<Vector3> points_ = {}, TrackAnchor* start_ = nullptr,
                   TrackAnchor* end_ = nullptr, std::vector<std::string> connecting_ = {},
                   CurveDefinition definition_ = CurveDefinition::Legacy, float pointDistance_ = 1.0f,
                   std::vector<TrackPath*> excluding_ = {})
            : id(std::move(id_)),
              points(std::move(points_)),
              start(start_),
              end(end_),
              connecting(std::move(connecting_)),
              definition(definition_),
              pointDistance(pointDistance_),
              excluding(std::move(excluding_)) {}
        std::string id;
        std::vector<Vector3> points;
        TrackAnchor* start = nullptr;
        TrackAnchor* end = nullptr;
        std::vector<std::string> connecting;
        CurveDefinition definition = CurveDefinition::Legacy;
        float pointDistance = 1.0f;
        std::vector<TrackPath*> excluding;
    };

    /// A path woken with the layout's fields set before its creation step.
    static ProbeTrackPath* MakePath(const PathLayout& layout) {
        Engine::GameObject* go = Engine::GameObject::Create(layout.id.empty() ? "Path" : layout.id);
        go->SetActive(false);
        auto* path = go->AddComponent<ProbeTrackPath>();
        path->ID = layout.id;
        path->SetPoints(layout.points);
        path->StartAnchor = layout.start;
        path->EndAnchor = layout.end;
        path->ConnectingPaths = layout.connecting;
        path->CurveDefinition = layout.definition;
        path->PointDistance = layout.pointDistance;
        for (TrackPath* p : layout.excluding) path->ExcludingPaths().emplace_back(p);
        go->SetActive(true);
        return path;
    }

    /// A straight path from a to b with exactly the given length, between two
    /// new anchors facing outward (the anchors are returned through the out
    /// parameters when asked for).
    static ProbeTrackPath* MakeStraight(const std::string& id, Vector3 a, Vector3 b, float length,
                                        std::vector<std::string> connecting, TrackAnchor** startOut = nullptr,
                                        TrackAnchor** endOut = nullptr) {
        const Vector3 dir = (b - a).normalized();
        TrackAnchor* start = MakeAnchor(id + "_Start", a, -dir);
        TrackAnchor* end = MakeAnchor(id + "_End", b, dir);
        PathLayout layout{
            id, {a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b}, start, end, std::move(connecting)};
        ProbeTrackPath* path = MakePath(layout);
        path->SetLength(length);
        if (startOut) *startOut = start;
        if (endOut) *endOut = end;
        return path;
    }
};

}  // namespace TrackTesting
