/*
 * Tests ear-clipping triangulation and the polygon component that builds its meshes from it. The
 * first group passes bare outlines to Triangulate and judges the index lists with helpers that
 * work out area and containment on their own. The second group puts a component on a game object,
 * usually through Make, and reads the render mesh, collider and point queries back. Edited fields
 * reach the meshes when Refresh runs, or when a copy or a scene object builds itself.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/geometry/MathematicsTypes.h"
#include "framework/core/geometry/Polygon.h"
#include "framework/core/geometry/Triangle.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tamsel::Mathematics::PlaneType;
using Tamsel::Mathematics::Polygon;

// Shoelace formula. The sign gives the winding with y pointing up: counter-clockwise is positive,
// clockwise negative. The unit square (0,0), (1,0), (1,1), (0,1) gives (0 + 0 + 1 + 1) / 2 = 1.
double SignedArea(const std::vector<Vector2>& points) {
    double area = 0.0;
    // j trails i by one and starts at the last point, so the closing edge is counted too. For an
    // empty list the start value of j wraps around, but the loop body does not run and the area
    // stays 0.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += static_cast<double>(points[j].x) * points[i].y - static_cast<double>(points[i].x) * points[j].y;
    return area / 2.0;
}

/// Even-odd point-in-polygon test, independent of the clipper.
bool InsideOutline(const std::vector<Vector2>& poly, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        // Each edge that a ray from p towards +x crosses flips the answer. The first test holds
        // only when the two ends lie on different sides of p.y, so b.y - a.y cannot be zero in the
        // division after it. Comparing with > at both ends also keeps a corner at exactly p's
        // height from being counted twice when the outline passes through it.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

/// A random simple outline, star-shaped around the origin: one point in each
/// of n equal sectors at a random angle and radius, so no gap between
/// neighbouring angles reaches half a turn (for n >= 4) and no edge crosses another.
std::vector<Vector2> RandomStarOutline(std::mt19937& rng, int n, bool clockwise) {
    // The margins keep neighbouring angles at least 0.1 and less than 1.9 sectors apart. For n = 4
    // the widest gap is 1.9 * 90 = 171 degrees, still under half a turn. For n = 3 it can reach
    // 228 degrees, but three corners form a simple outline anyway.
    std::uniform_real_distribution<float> jitter(0.05f, 0.95f);
    std::uniform_real_distribution<float> radius(0.3f, 5.0f);
    const float sector = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        const float a = (static_cast<float>(i) + jitter(rng)) * sector;
        const float r = radius(rng);
        out.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    // The loop walks the sectors by rising angle, which is counter-clockwise; reversing the list
    // keeps the shape and turns the winding.
    if (clockwise) std::reverse(out.begin(), out.end());
    return out;
}

TEST(EarClipping, SquaresInEitherWindingGiveTwoTriangles) {
    const std::vector<Vector2> ccw{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vector2> cw{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const auto* square : {&ccw, &cw}) {
        const auto indices = Polygon::Triangulate(*square);
        ASSERT_TRUE(indices.has_value());
        ASSERT_EQ(6u, indices->size());
        // Each triangle comes out clockwise (the counter-clockwise ear reversed).
        for (std::size_t t = 0; t < 6; t += 3) {
            const std::vector<Vector2> tri{(*square)[(*indices)[t]], (*square)[(*indices)[t + 1]],
                                           (*square)[(*indices)[t + 2]]};
            // The signed area checks size and winding at once: half of the unit square, negative
            // for clockwise, whichever way the input ran.
            EXPECT_NEAR(-0.5, SignedArea(tri), 1e-6);
        }
    }
}

TEST(EarClipping, TooFewPointsOrCrossingOutlinesGiveNone) {
    EXPECT_FALSE(Polygon::Triangulate(std::vector<Vector2>{{0, 0}, {1, 0}}).has_value());
    EXPECT_FALSE(Polygon::Triangulate(std::vector<Vector2>{}).has_value());
    // A figure eight: two loops meeting where the outline crosses itself.
    const std::vector<Vector2> figureEight{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    // The edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1). The two loops wind in opposite
    // directions, so the signed area of the whole outline is 0.
    EXPECT_FALSE(Polygon::Triangulate(figureEight).has_value());
    EXPECT_FALSE(Polygon::Triangulate(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}).has_value());  // collinear
}

TEST(EarClipping, TriangleAreasAddUpOnRandomSimplePolygons) {
    // The fixed seed repeats the same outlines on each run with the same standard library, so the
    // round number in a failure message is enough to find the outline again.
    std::mt19937 rng(12345);
    for (int round = 0; round < 60; ++round) {
        // Corner counts run from 3 to 42; rounds 40 to 59 go through 3 to 22 again with new random
        // points. Odd rounds are clockwise.
        const int n = 3 + round % 40;
        const auto outline = RandomStarOutline(rng, n, round % 2 == 1);
        const auto indices = Polygon::Triangulate(outline);
        ASSERT_TRUE(indices.has_value()) << "round " << round;
        // Cutting a simple outline of n corners along its diagonals gives n - 2 triangles: 42
        // corners make 40 triangles and 120 indices.
        ASSERT_EQ(static_cast<std::size_t>(3 * (n - 2)), indices->size());
        double sum = 0.0;
        for (std::size_t t = 0; t < indices->size(); t += 3) {
            const std::vector<Vector2> tri{outline[(*indices)[t]], outline[(*indices)[t + 1]],
                                           outline[(*indices)[t + 2]]};
            // Absolute areas are added so that triangles of opposite winding cannot cancel out. An
            // overlap then pushes the sum above the outline's area and a gap leaves it below,
            // while the centroid check catches triangles laid across a notch.
            sum += std::fabs(SignedArea(tri));
            const Vector2 centroid{(tri[0].x + tri[1].x + tri[2].x) / 3, (tri[0].y + tri[1].y + tri[2].y) / 3};
            EXPECT_TRUE(InsideOutline(outline, centroid)) << "round " << round << " triangle " << t / 3;
        }
        const double area = std::fabs(SignedArea(outline));
        // The tolerance grows with the area because radii range from 0.3 to 5, and float rounding
        // grows with the coordinates.
        EXPECT_NEAR(area, sum, area * 1e-4) << "round " << round;
    }
}

TEST(EarClipping, UnitCircleIsCounterClockwiseFromXAxis) {
    const auto circle = Polygon::GenerateUnitCircle(4);
    ASSERT_EQ(4u, circle.size());
    // Four points stand a quarter turn apart, and the first is not repeated at the end to close
    // the circle.
    EXPECT_EQ(Vector3(1, 0, 0), circle[0]);
    EXPECT_EQ(Vector3(0, 1, 0), circle[1]);
    EXPECT_EQ(Vector3(-1, 0, 0), circle[2]);
    EXPECT_TRUE(Polygon::GenerateUnitCircle(0).empty());
    EXPECT_TRUE(Polygon::GenerateUnitCircle(-3).empty());
}

class PolygonComponent : public EngineTesting::EngineTest {
protected:
    /// A polygon on a new object with the given outline, rebuilt.
    Polygon* Make(std::vector<Vector3> outline) {
        auto* go = Engine::GameObject::Create("Polygon");
        // The component builds a default triangle as soon as it is added, so the outline set below
        // shows only after the Refresh at the end.
        auto* polygon = go->AddComponent<Polygon>();
        // The count has to be read before the move on the next line, which takes the contents out
        // of outline.
        polygon->VerticesCount = static_cast<int>(outline.size());
        polygon->Vertices = std::move(outline);
        polygon->Refresh();
        return polygon;
    }
    // Width 2 and height 1 differ on purpose for the checks: swapped axes or a wrong choice of the
    // shorter side change the expected texture coordinates.
    static const std::vector<Vector3>& Rectangle() {
        static const std::vector<Vector3> r{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
        return r;
    }
};

TEST_F(PolygonComponent, WakesWithItsMeshHolderRendererAndColliderAndBuildsTheDefaultTriangle) {
    auto* go = Engine::GameObject::Create("Polygon");
    auto* polygon = go->AddComponent<Polygon>();
    auto* filter = go->GetComponent<Engine::MeshFilter>();
    ASSERT_NE(nullptr, filter);
    ASSERT_NE(nullptr, go->GetComponent<Engine::MeshRenderer>());
    ASSERT_NE(nullptr, go->GetComponent<Engine::MeshCollider>());
    EXPECT_TRUE(polygon->IsValid());
    ASSERT_TRUE(filter->sharedMesh());
    // The mesh carries the instance id of its polygon, which the copy test further down uses to
    // tell a copy's own mesh from the original's.
    EXPECT_EQ(std::to_string(polygon->GetInstanceID()), filter->sharedMesh()->name());
    EXPECT_EQ(3, filter->sharedMesh()->vertexCount());
    EXPECT_FALSE(go->GetComponent<Engine::MeshRenderer>()->enabled());  // _render starts off
}

TEST_F(PolygonComponent, TextureCoordinatesFollowTheOutline) {
    Polygon* polygon = Make(Rectangle());
    auto mesh = polygon->GetComponent<Engine::MeshFilter>()->sharedMesh();
    ASSERT_EQ(4u, mesh->uv().size());
    // Without StretchUV the shorter side (height 1) spans 0..1: u runs to 2.
    EXPECT_EQ(Vector2(0, 0), mesh->uv()[0]);
    EXPECT_EQ(Vector2(2, 0), mesh->uv()[1]);
    EXPECT_EQ(Vector2(2, 1), mesh->uv()[2]);

    polygon->StretchUV = true;
    polygon->InvertV = true;
    polygon->Refresh();
    auto again = polygon->GetComponent<Engine::MeshFilter>()->sharedMesh();
    EXPECT_EQ(mesh.get(), again.get());  // its own mesh is cleared and reused
    // Stretched, each axis is divided by its own extent, then v is flipped. Corner (2, 0) gives u
    // = 2 / 2 = 1 and v = 1 - 0 = 1; corner (2, 1) gives v = 1 - 1 = 0.
    EXPECT_EQ(Vector2(1, 1), again->uv()[1]);
    EXPECT_EQ(Vector2(1, 0), again->uv()[2]);
    EXPECT_EQ(6u, again->triangles().size());
}

TEST_F(PolygonComponent, ColliderTakesTheRenderMeshOrAnExtrudedOne) {
    Polygon* polygon = Make(Rectangle());
    auto* collider = polygon->GetComponent<Engine::MeshCollider>();
    // Without a collider depth no second mesh is made: the filter and the collider point to the
    // same one.
    EXPECT_EQ(polygon->GetComponent<Engine::MeshFilter>()->sharedMesh(), collider->sharedMesh());

    polygon->UseColliderDepth = true;
    polygon->ColliderDepth = 0.5f;
    polygon->Refresh();
    auto extruded = collider->sharedMesh();
    ASSERT_TRUE(extruded);
    EXPECT_EQ(std::to_string(polygon->GetInstanceID()) + " (Collider)", extruded->name());
    ASSERT_EQ(8, extruded->vertexCount());
    // The depth of 0.5 is split evenly about the local plane, from -0.25 to 0.25. Vertices 0 to 3
    // are the front and 4 to 7 the back, so the partner of corner i is i + 4.
    EXPECT_FLOAT_EQ(-0.25f, extruded->vertices()[0].z);
    EXPECT_FLOAT_EQ(0.25f, extruded->vertices()[4].z);
    const auto triangles = extruded->triangles();
    // Front (2 triangles), back (2) and two per edge (8).
    ASSERT_EQ(static_cast<std::size_t>(3 * (2 + 2 + 8)), triangles.size());
    const auto& front = *polygon->TriangulationIndices();
    // The back face reuses the front indices in reverse order with 4 added. Reversing turns the
    // winding, so that the back faces the opposite way.
    for (std::size_t i = 0; i < front.size(); ++i) {
        EXPECT_EQ(front[i], triangles[i]);
        EXPECT_EQ(front[front.size() - 1 - i] + 4, triangles[front.size() + i]);
    }
    // The last edge closes the outline: (3, 7, 4) and (3, 4, 0).
    const std::vector<int> lastEdge(triangles.end() - 6, triangles.end());
    // The edge runs from corner 3 back to corner 0, with back partners 7 and 4. An index that
    // failed to wrap would give 4 and 8 in place of 0 and 4.
    EXPECT_EQ((std::vector<int>{3, 7, 4, 3, 4, 0}), lastEdge);
    // 36 indices make 12 triangles, which shows that the collider itself took the extruded mesh.
    EXPECT_EQ(12, collider->triangleCount());

    polygon->Refresh();
    EXPECT_EQ(extruded.get(), collider->sharedMesh().get());
}

TEST_F(PolygonComponent, RenderSwitchesTheRenderer) {
    Polygon* polygon = Make(Rectangle());
    auto* renderer = polygon->GetComponent<Engine::MeshRenderer>();
    // No Refresh follows: the switch has to reach the renderer directly.
    polygon->SetRender(true);
    EXPECT_TRUE(polygon->Render());
    EXPECT_TRUE(renderer->enabled());
    polygon->SetRender(false);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(PolygonComponent, InsideTestsAndRandomPointsWorkOnTheProjectedPlane) {
    // An L shape in local xy, laid flat on the ground (world xz) and moved.
    Polygon* polygon = Make({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 4, 0}, {0, 4, 0}});
    // The turn of 90 degrees about x takes local (x, y, 0) to world (x, 0, y), and the move adds
    // 10 to x. Local corner (4, 1, 0) therefore lands at (14, 0, 1).
    polygon->transform()->setPosition({10, 0, 0});
    polygon->transform()->setRotation(Engine::Quaternion::Euler(90, 0, 0));
    polygon->ProjectedPlane = PlaneType::Xz;
    // Comes after the move, the turn and the change of plane, so that whatever Refresh derives
    // from them is current for the checks below.
    polygon->Refresh();

    const Vector3 corner = polygon->ToWorldSpaceVertice(2);  // local (4, 1, 0)
    EXPECT_NEAR(14.0f, corner.x, 1e-4f);
    EXPECT_NEAR(1.0f, corner.z, 1e-4f);  // local y becomes world z
    EXPECT_TRUE(polygon->IsInside(polygon->ToWorldSpaceVertice(Vector3(0.5f, 3.0f, 0))));
    EXPECT_TRUE(polygon->IsInside(polygon->ToWorldSpaceVertice(Vector3(3.0f, 0.5f, 0))));
    EXPECT_FALSE(polygon->IsInside(polygon->ToWorldSpaceVertice(Vector3(3.0f, 3.0f, 0))));  // the notch
    EXPECT_NEAR(0.0f, (polygon->ToLocalSpaceVertice(corner) - Vector3(4, 1, 0)).magnitude(), 1e-4f);

    // Seeds the engine's generator so that the same 300 points are drawn each time.
    Engine::Random::InitState(3);
    for (int i = 0; i < 300; ++i) {
        const Vector2 p = polygon->GetRandomPoint();  // on the world xz plane
        // The second component of p holds world z, so it goes into the third slot; the height of 5
        // must not matter on the xz plane. The L covers 7 of the 16 units of its bounding box, so
        // points drawn from the whole box would soon fail here.
        ASSERT_TRUE(polygon->IsInside(Vector3(p.x, 5.0f, p.y))) << p.x << ", " << p.y;
    }
}

TEST_F(PolygonComponent, AnOutlineThatCannotBeClippedHasNoMeshAndNothingInside) {
    Polygon* polygon = Make({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}});
    EXPECT_FALSE(polygon->IsValid());
    EXPECT_FALSE(polygon->IsInside({1, 0.5f, 0}));
    // With no triangles to draw from, the answer is NaN in both components, since any ordinary
    // number could be mistaken for a real point.
    const Vector2 random = polygon->GetRandomPoint();
    EXPECT_TRUE(std::isnan(random.x) && std::isnan(random.y));
    EXPECT_TRUE(std::isnan(Polygon::GetRandomPoint(std::vector<Vector2>{}, std::nullopt).x));
}

TEST_F(PolygonComponent, SetVerticeFlattensAndLengthSkipsTheClosingEdge) {
    Polygon* polygon = Make(Rectangle());
    polygon->SetVertice(0, Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(1, 2, 0), polygon->Vertices[0]);
    // Indices past the end or below zero are ignored in both overloads; the list neither grows nor
    // throws.
    polygon->SetVertice(9, Vector3(5, 5, 5));
    polygon->SetVertice(-1, Vector2(5, 5));
    EXPECT_EQ(4u, polygon->Vertices.size());
    // Puts corner 0 back, because the length below is worked out for the plain rectangle.
    polygon->SetVertice(0, Vector2(0, 0));

    polygon->transform()->setLocalScale({2, 2, 2});
    // Three edges count, 2 + 1 + 2 = 5, doubled by the scale to 10. The closing edge from corner 3
    // to corner 0 would add another 2.
    EXPECT_FLOAT_EQ(2.0f * (2 + 1 + 2), polygon->Length());
}

TEST_F(PolygonComponent, ACountLargerThanTheOutlineIsClampedWithAWarning) {
    Engine::ScopedLogCapture capture;
    Polygon* polygon = Make(Rectangle());
    // Only the count changes; the outline keeps four corners. Refresh has to warn and carry on
    // with four rather than read past the end of Vertices.
    polygon->VerticesCount = 9;
    polygon->Refresh();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "VerticesCount"));
    EXPECT_EQ(4u, polygon->ProjectedVertices().size());
    EXPECT_EQ(4u, polygon->GetComponent<Engine::MeshFilter>()->sharedMesh()->uv().size());
}

TEST_F(PolygonComponent, ACopyKeepsTheOutlineAndBuildsItsOwnMesh) {
    Tamsel::Mathematics::RegisterMathematicsTypes();
    Polygon* polygon = Make(Rectangle());
    // Set without a Refresh, so the original's collider still has the flat mesh. The 8 vertices
    // found on the copy must come from the copy's own build with the copied flag.
    polygon->UseColliderDepth = true;
    Engine::GameObject* copy = Engine::Instantiate(polygon->gameObject());
    auto* copied = copy->GetComponent<Polygon>();
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(Rectangle(), copied->Vertices);
    EXPECT_TRUE(copied->UseColliderDepth);
    EXPECT_TRUE(copied->IsValid());
    auto mesh = copy->GetComponent<Engine::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(std::to_string(copied->GetInstanceID()), mesh->name());
    EXPECT_EQ(8, copy->GetComponent<Engine::MeshCollider>()->sharedMesh()->vertexCount());
}

TEST_F(PolygonComponent, ASceneDocumentSetsTheFieldsByName) {
    // The document names the component by a type string, which has to be registered before
    // BuildScene looks it up.
    Tamsel::Mathematics::RegisterMathematicsTypes();
    const auto document = nlohmann::json::parse(R"({"roots": [{"name": "Pad", "components": [
        {"type": "Tamsel.Mathematics.Polygon", "fields": {
            "Vertices": [[0, 0, 0], [3, 0, 0], [3, 1, 0], [0, 1, 0]], "VerticesCount": 4,
            "ProjectedPlane": "Xz", "StretchUV": true, "_render": true}}]}]})");
    std::vector<Engine::ContentIssue> issues;
    ASSERT_TRUE(Engine::Content::BuildScene(document, Engine::SceneManager::GetActiveScene(), "Pads", &issues));
    EXPECT_TRUE(issues.empty());
    auto* pad = Engine::GameObject::Find("Pad");
    ASSERT_NE(nullptr, pad);
    auto* polygon = pad->GetComponent<Polygon>();
    ASSERT_NE(nullptr, polygon);
    EXPECT_EQ(PlaneType::Xz, polygon->ProjectedPlane);
    EXPECT_TRUE(polygon->IsValid());
    EXPECT_TRUE(pad->GetComponent<Engine::MeshRenderer>()->enabled());
    // Corner (3, 1) lands on (1, 1) only if StretchUV was applied before the mesh was built;
    // otherwise u would be 3.
    EXPECT_EQ(Vector2(1, 1), pad->GetComponent<Engine::MeshFilter>()->sharedMesh()->uv()[2]);
}

}  // namespace
