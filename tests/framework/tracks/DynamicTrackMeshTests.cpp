/*
 * Builds small straight dynamic paths and checks the meshes and props made from them against
 * numbers worked out by hand. A helper wires path, anchors, mesh layers and owner together and
 * hands back the owner; the tests then call its update, bake or place methods and read the meshes,
 * props and containers it holds. Prop tests pass no silhouettes, so their owners have no road
 * layers. Paths refer to each other by id, so a test with more than one path depends on the ids it
 * gives.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/tracks/rendering/DynamicMeshTrackPath.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::MeshExtrusionRenderer;
using Tamsel::Gameplay::Tracks::TrackProps::TrackProp;
using Tamsel::Gameplay::Tracks::TrackRendering::DynamicMeshTrackPath;
using Tamsel::Gameplay::Tracks::TrackRendering::DynamicTrackMesh;
using Tamsel::Gameplay::Tracks::TrackRendering::TrackDefinition;
using Tamsel::Gameplay::Tracks::TrackRendering::Data::TrackMeshData;
using Tamsel::Gameplay::Tracks::TrackRendering::Data::TrackPropsData;

// The cross-section lies in z = 0, by default 1.5 wide and 0.1 high, split along the diagonal 0-2.
// Each call makes a new mesh, so two calls give equal shapes that are different objects; the weld
// test relies on that.
std::shared_ptr<Engine::Mesh> FlatRoad(float halfWidth = 0.75f) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->setVertices({{-halfWidth, 0, 0}, {halfWidth, 0, 0}, {halfWidth, 0.1f, 0}, {-halfWidth, 0.1f, 0}});
    mesh->setNormals(std::vector<Vector3>(4, Vector3{0, 1, 0}));
    mesh->setUv(std::vector<Engine::Vector2>(4, Engine::Vector2{0.5f, 0}));
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

/// A path that reaches its mesh owner's protected parts.
class OpenDynamicPath : public DynamicMeshTrackPath {
public:
    using DynamicMeshTrackPath::SetPathRenderer;
};

class OpenDynamicMesh : public DynamicTrackMesh {
public:
    using DynamicTrackMesh::SetMeshExtrusionRenderers;
};

class DynamicTrackMeshTest : public TrackTesting::TrackTest {
protected:
    /// A straight dynamic path from a to b with one mesh layer per silhouette.
    OpenDynamicMesh* MakeDynamicPath(const std::string& id, Vector3 a, Vector3 b, std::vector<std::string> next,
                                     std::vector<std::shared_ptr<Engine::Mesh>> silhouettes) {
        const Vector3 dir = (b - a).normalized();
        Engine::GameObject* go = Engine::GameObject::Create(id);
        // The object stays inactive until path, anchors, layers and owner are linked, so that
        // activation at the end finds them complete.
        go->SetActive(false);
        auto* path = go->AddComponent<OpenDynamicPath>();
        path->ID = id;
        // Four points evenly spaced on the line: from z = 0 to 8 they lie at 0, 2.67, 5.33 and 8.
        path->SetPoints({a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b});
        // Both anchors get a direction leading out of the path. Where one path ends and the next
        // begins, the two anchors therefore share a place and face opposite ways.
        path->StartAnchor = MakeAnchor(id + "_Start", a, -dir);
        path->EndAnchor = MakeAnchor(id + "_End", b, dir);
        path->ConnectingPaths = std::move(next);
        auto* owner = go->AddComponent<OpenDynamicMesh>();
        std::vector<Engine::Ref<TrackMeshData>> layers;
        for (std::size_t i = 0; i < silhouettes.size(); ++i) {
            Engine::GameObject* layerObject =
                Engine::GameObject::Create(id + "_Layer" + std::to_string(i), go->transform());
            layerObject->AddComponent<Engine::MeshFilter>();
            layerObject->AddComponent<Engine::MeshRenderer>();
            auto* renderer = layerObject->AddComponent<MeshExtrusionRenderer>();
            renderer->SilhouetteShape = silhouettes[i];
            auto* data = layerObject->AddComponent<TrackMeshData>();
            data->SetMeshExtrusionRenderer(renderer);
            layers.emplace_back(data);
        }
        owner->SetMeshExtrusionRenderers(std::move(layers));
        path->SetPathRenderer(owner);
        go->SetActive(true);
        path->OnValidate();
        return owner;
    }

    /// A prop template of the given length with a small quad mesh.
    static TrackProp* MakePropTemplate(const std::string& name, float length) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* prop = go->AddComponent<TrackProp>();
        prop->Lenght = length;
        Engine::GameObject* visual = Engine::GameObject::Create("Visual", go->transform());
        auto quad = std::make_shared<Engine::Mesh>();
        // A single triangle, so the triangle count of a merged mesh equals the number of props
        // merged into it.
        quad->setVertices({{0, 0, 0}, {0.1f, 0, 0}, {0, 0, 0.1f}});
        quad->setTriangles({0, 2, 1});
        visual->AddComponent<Engine::MeshFilter>()->setSharedMesh(quad);
        visual->AddComponent<Engine::MeshRenderer>();
        go->SetActive(false);
        return prop;
    }

    // The distance from one prop to the next is the template's length plus this spacing: a prop of
    // length 2 with spacing 0.5 stands every 2.5 units.
    static TrackPropsData* MakePropsData(TrackProp* prefab, float spacing) {
        auto* data = Engine::GameObject::Create("Props")->AddComponent<TrackPropsData>();
        data->PropsPrefab = prefab;
        data->SpacingOnTrack = spacing;
        return data;
    }
};

TEST_F(DynamicTrackMeshTest, LayerDensitiesByDefinition) {
    auto* data = Engine::GameObject::Create("Layer")->AddComponent<TrackMeshData>();
    // The values are quads per unit of path length; None gives the same density as Low.
    const std::pair<TrackDefinition, float> cases[] = {{TrackDefinition::Low, 0.1f},
                                                       {TrackDefinition::Mid, 0.25f},
                                                       {TrackDefinition::High, 0.5f},
                                                       {TrackDefinition::None, 0.1f}};
    for (const auto& [definition, density] : cases) EXPECT_FLOAT_EQ(data->GetTrackDefinition(definition), density);
}

TEST_F(DynamicTrackMeshTest, FirstBuildNamesTheMeshAfterTheDefinitionOnce) {
    OpenDynamicMesh* owner = MakeDynamicPath("P", {0, 0, 0}, {0, 0, 8}, {}, {FlatRoad()});
    owner->UpdateMesh();
    EXPECT_TRUE(owner->IsInitialized);
    MeshExtrusionRenderer* renderer = owner->MeshExtrusionRenderers()[0]->MeshExtrusionRenderer();
    ASSERT_NE(renderer->Mesh(), nullptr);
    // 8 units at Mid (0.25): 2 quads, three rings of 2 × 4 vertices.
    EXPECT_EQ(renderer->Mesh()->vertexCount(), 3 * 8);
    EXPECT_FLOAT_EQ(renderer->TrackDefinition, 0.25f);
    const std::string name = renderer->Mesh()->name();
    EXPECT_EQ(name.substr(name.size() - 4), "_Mid");
    // The second update and the rebuild at High run on a mesh that already has a name. The suffix
    // has to be replaced, since appending another would give a name ending in _Mid_High.
    owner->UpdateMesh();
    owner->MeshExtrusionRenderers()[0]->RegenerateMesh(TrackDefinition::High);
    const std::string high = renderer->Mesh()->name();
    EXPECT_EQ(high, name.substr(0, name.size() - 4) + "_High");
}

TEST_F(DynamicTrackMeshTest, ConnectedPathsWeldAtCommonMidpointsOnlyWithTheSameSilhouette) {
    for (bool shared : {true, false}) {
        SCOPED_TRACE(shared);
        auto road = FlatRoad();
        // The second path is nudged sideways, so that its start border does not meet the first's end.
        OpenDynamicMesh* first = MakeDynamicPath("A", {0, 0, 0}, {0, 0, 4}, {"B"}, {road});
        // B drifts 0.2 sideways over 4 units, a turn of about 0.05 rad, so a border vertex 0.75
        // from the centre starts about 0.037 away from A's end.
        OpenDynamicMesh* second = MakeDynamicPath("B", {0, 0, 4}, {0.2f, 0, 8}, {}, {shared ? road : FlatRoad()});
        // B is built first and its vertices are copied before A's update, because that update
        // welds the joint and moves B's border as well.
        second->UpdateMesh();
        const auto before = second->MeshExtrusionRenderers()[0]->MeshExtrusionRenderer()->Mesh()->vertices();
        first->UpdateMesh();
        MeshExtrusionRenderer* a = first->MeshExtrusionRenderers()[0]->MeshExtrusionRenderer();
        MeshExtrusionRenderer* b = second->MeshExtrusionRenderers()[0]->MeshExtrusionRenderer();
        const auto end = a->GetBorderVertices(true, false);
        const auto start = b->GetBorderVertices(true, true);
        ASSERT_EQ(end.size(), start.size());
        const std::vector<std::pair<int, Vector3>> e(end.begin(), end.end()), s(start.begin(), start.end());
        bool moved = false;
        for (std::size_t i = 0; i < e.size(); ++i) {
            // Partners are crossed within each pair: 0 with 1, 1 with 0, 2 with 3. This needs an
            // even number of border vertices, as an odd one would send the last j past the end.
            const std::size_t j = i % 2 == 0 ? i + 1 : i - 1;
            if (shared) {
                EXPECT_LT((e[i].second - s[j].second).magnitude(), 1e-4f) << i;
            }
            // Compares B with its own earlier state, so the flag tells whether the weld reached B;
            // one vertex moved by more than 1e-5 is enough.
            moved = moved || (b->Mesh()->vertices()[s[j].first] - before[s[j].first]).magnitude() > 1e-5f;
        }
        EXPECT_EQ(moved, shared);
        // Both rounds use the ids A and B, so the first pair has to be gone before the second is
        // made.
        Engine::Object::DestroyImmediate(first->gameObject());
        Engine::Object::DestroyImmediate(second->gameObject());
    }
}

TEST_F(DynamicTrackMeshTest, TwoAnchorPairsAtOnePlaceAreNotWelded) {
    auto road = FlatRoad();
    OpenDynamicMesh* first = MakeDynamicPath("A", {0, 0, 0}, {0, 0, 4}, {"B"}, {road});
    // B runs back onto A: both of its anchors meet both of A's.
    MakeDynamicPath("B", {0, 0, 4}, {0, 0, 0}, {}, {road});
    auto* otherPath = dynamic_cast<DynamicMeshTrackPath*>(TrackTesting::TrackController::Instance()->GetTrackPath("B"));
    // A's end meets B's start at z = 4, and B's end meets A's start at z = 0. Two meetings of two
    // anchors each give 4, where an ordinary joint has one meeting.
    EXPECT_EQ(first->GetConnectingAnchors(otherPath).size(), 4u);
}

TEST_F(DynamicTrackMeshTest, BakeKeepsEveryKindOfPropAndCarriesTheLeftoverAlong) {
    OpenDynamicMesh* owner = MakeDynamicPath("P", {0, 0, 0}, {0, 0, 10}, {}, {});
    // Uncombined props stay separate objects in Props, where they can be counted and measured.
    owner->CombineProps = false;
    TrackProp* lamp = MakePropTemplate("Lamp", 1.0f);
    TrackProp* fence = MakePropTemplate("Fence", 2.0f);
    owner->TrackProps = {MakePropsData(lamp, 2.0f), MakePropsData(fence, 0.5f)};
    // The map holds the leftover length by prop name. Fence has no entry and starts from 0, yet
    // the result has an entry for both kinds.
    const auto carried = owner->BakeProps({{"Lamp", 1.0f}});
    int lamps = 0, fences = 0;
    for (const auto& prop : owner->Props) {
        ASSERT_TRUE(prop);
        (prop->gameObject()->name().rfind("Lamp", 0) == 0 ? lamps : fences)++;
    }
    // Lamps every 3 units, the first 3 − 1 = 2 units in (what the previous path
    // left over counts): 2, 5, 8. Fences every 2.5 from 2.5; the step that
    // reaches the end ratio ends the placement: 2.5, 5, 7.5.
    EXPECT_EQ(lamps, 3);
    EXPECT_EQ(fences, 3);
    EXPECT_EQ(carried.size(), 2u);
    EXPECT_TRUE(carried.contains("Fence"));
    // Starts beyond the path's end at z = 10, so the check below also fails when no lamp is found.
    float firstLamp = 100.0f;
    for (const auto& prop : owner->Props)
        if (prop->gameObject()->name().rfind("Lamp", 0) == 0)
            firstLamp = std::min(firstLamp, prop->transform()->position().z);
    EXPECT_NEAR(firstLamp, 2.0f, 0.05f);
    // A single placement starts again from no props.
    owner->PlaceProps(owner->TrackProps[1].get(), 0.0f);
    // Just the fences at 2.5, 5 and 7.5 remain; adding them to the 6 props of the bake would give
    // 9.
    EXPECT_EQ(owner->Props.size(), 3u);
}

TEST_F(DynamicTrackMeshTest, PropsAreCombinedInBatchesOfTwenty) {
    OpenDynamicMesh* owner = MakeDynamicPath("P", {0, 0, 0}, {0, 0, 50}, {}, {});
    TrackProp* post = MakePropTemplate("Post", 1.0f);
    auto* data = MakePropsData(post, 0.0f);
    // The end lies at 0.99 × 50 = 49.5, so the post at 49 still stands and the one due at 50 does
    // not.
    data->EndRatio = 0.99f;
    owner->TrackProps = {data};
    owner->BakeProps({});
    // 49 posts, one per unit: two batches of 20 and one of 9, under the combined container.
    ASSERT_EQ(owner->PropContainers.size(), 4u);
    EXPECT_EQ(owner->PropContainers[0]->name(), "Post_COMBINED_container");
    std::vector<int> triangles;
    // Entry 0 is the container itself, so the merged batches start at 1.
    for (std::size_t i = 1; i < owner->PropContainers.size(); ++i) {
        Engine::GameObject* merged = owner->PropContainers[i].get();
        EXPECT_EQ(merged->name(), DynamicTrackMesh::CombinedObjectName);
        triangles.push_back(
            static_cast<int>(merged->GetComponent<Engine::MeshFilter>()->sharedMesh()->triangles().size() / 3));
    }
    EXPECT_EQ(triangles, (std::vector<int>{20, 20, 9}));
    // Combined in world space: the last batch lies at the far end of the path.
    const auto& last = owner->PropContainers[3]->GetComponent<Engine::MeshFilter>()->sharedMesh()->bounds();
    // The last batch holds posts 41 to 49, so its bounds begin near z = 41; vertices left in the
    // props' own space would begin near 0.
    EXPECT_GT(last.min().z, 39.0f);
    owner->ClearProps();
    EXPECT_TRUE(owner->PropContainers.empty());
}

TEST_F(DynamicTrackMeshTest, APropAtTheVeryEndFacesTheWayThePathWent) {
    OpenDynamicMesh* owner = MakeDynamicPath("P", {0, 0, 0}, {4, 0, 4}, {}, {});
    owner->CombineProps = false;
    TrackProp* post = MakePropTemplate("Post", 1.0f);
    // One step is the whole path: the prop stands at ratio 1, where the path ends.
    auto* data = MakePropsData(post, Engine::Vector3::Distance({0, 0, 0}, {4, 0, 4}) - 1.0f);
    // Length plus spacing is 1 + 4.657 = 5.657, the length of the path, so the first step lands on
    // ratio 1. The end ratio is above 1 because a step that reaches it places no prop.
    data->EndRatio = 1.5f;
    owner->PlaceProps(data, 0.0f);
    ASSERT_EQ(owner->Props.size(), 1u);
    const Vector3 forward = owner->Props[0]->transform()->forward();
    EXPECT_NEAR(forward.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.7071f, 1e-3f);
}

TEST_F(DynamicTrackMeshTest, TrackGathersItsPiecesOnActiveObjectsInHierarchyOrder) {
    using Tamsel::Gameplay::Tracks::TrackRendering::DynamicTrack;
    using Tamsel::Gameplay::Tracks::TrackRendering::DynamicTrackPiece;
    Engine::GameObject* root = Engine::GameObject::Create("Track");
    auto* own = root->AddComponent<DynamicTrackPiece>();
    auto* first = Engine::GameObject::Create("A", root->transform())->AddComponent<DynamicTrackPiece>();
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root->transform());
    hidden->AddComponent<DynamicTrackPiece>();
    hidden->SetActive(false);
    auto* deep = Engine::GameObject::Create("B", first->transform())->AddComponent<DynamicTrackPiece>();
    auto* track = root->AddComponent<DynamicTrack>();
    track->Populate();
    std::vector<DynamicTrackPiece*> found;
    for (const auto& piece : track->TrackPieces()) found.push_back(piece.get());
    // The piece on the track's own object comes first, and B is found although it hangs below A
    // and not directly below the root. The piece on the inactive object is left out.
    EXPECT_EQ(found, (std::vector<DynamicTrackPiece*>{own, first, deep}));
}

TEST(DynamicTrackMeshRoundTest, TwoDecimalsHalvesToEven) {
    // 0.125 is exact in binary and so a true tie: to even gives 0.12, where rounding halves up
    // would give 0.13. For 0.135 the even neighbour is the upper one.
    EXPECT_FLOAT_EQ(DynamicTrackMesh::Round(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(DynamicTrackMesh::Round(0.135f), 0.14f);
    EXPECT_FLOAT_EQ(DynamicTrackMesh::Round(1.2345f), 1.23f);
}

}  // namespace
