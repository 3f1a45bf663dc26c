/*
 * Exercises Mesh::CombineMeshes on copies of one small triangle. The first test merges two sources
 * and follows the second through its matrix, its index shift and a colour channel it lacks. The
 * other turns merging off, mixes in sources that cannot be used, and ends with an empty list.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::CombineInstance;
using Engine::Matrix4x4;
using Engine::Mesh;
using Engine::Vector3;

std::shared_ptr<Mesh> Triangle(bool withColours) {
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    mesh->setNormals(std::vector<Vector3>(3, Vector3{0, 1, 0}));
    mesh->setUv({{0, 0}, {1, 0}, {0, 1}});
    if (withColours) mesh->setColors(std::vector<Engine::Color>(3, Engine::Color::red));
    mesh->setTriangles({0, 2, 1});
    return mesh;
}

class MeshCombineTest : public EngineTesting::EngineTest {};

TEST_F(MeshCombineTest, SourcesArePlacedByTheirMatricesAndTheirIndicesShifted) {
    const Matrix4x4 moved = Matrix4x4::TRS({10, 0, 0}, Engine::Quaternion::Euler(0, 90, 0), {2, 2, 2});
    std::vector<CombineInstance> sources{{Triangle(true), 0, Matrix4x4{}}, {Triangle(false), 0, moved}};
    Mesh combined;
    combined.CombineMeshes(sources);
    ASSERT_EQ(combined.vertexCount(), 6);
    // The second source's corners follow the first's three, so its 0, 2, 1 becomes 3, 5, 4.
    EXPECT_EQ(combined.triangles(), (std::vector<int>{0, 2, 1, 3, 5, 4}));
    EXPECT_EQ(combined.subMeshCount(), 1);
    const Vector3 placed = combined.vertices()[4];  // (1, 0, 0) scaled by 2 and turned a quarter about y
    EXPECT_NEAR(placed.x, 10.0f, 1e-4f);
    EXPECT_NEAR(placed.z, -2.0f, 1e-4f);
    // The matrix's scale of 2 would leave this normal 2 long if it were not brought back to unit
    // length.
    EXPECT_NEAR(combined.normals()[4].y, 1.0f, 1e-5f);  // turned and kept of unit length
    // The channel only the first source has is white for the second.
    ASSERT_EQ(combined.colors().size(), 6u);
    EXPECT_EQ(combined.colors()[0], Engine::Color::red);
    EXPECT_EQ(combined.colors()[5], Engine::Color::white);
    EXPECT_NEAR(combined.bounds().max().x, 12.0f, 1e-4f);  // (0, 0, 1) lands at x = 10 + 2
}

TEST_F(MeshCombineTest, UnmergedSourcesKeepASubMeshEachAndBadSourcesAreSkipped) {
    // The second source has no mesh and the third asks for sub-mesh 3 of a mesh that has one.
    // Neither adds vertices or a sub-mesh, so the last source becomes sub-mesh 1 and its indices
    // start at 3.
    std::vector<CombineInstance> sources{{Triangle(false), 0, Matrix4x4{}},
                                         {nullptr, 0, Matrix4x4{}},
                                         {Triangle(false), 3, Matrix4x4{}},
                                         {Triangle(false), 0, Matrix4x4{}}};
    Mesh combined;
    combined.CombineMeshes(sources, false, false);
    EXPECT_EQ(combined.subMeshCount(), 2);
    EXPECT_EQ(combined.GetTriangles(1), (std::vector<int>{3, 5, 4}));
    Mesh empty;
    empty.CombineMeshes({});
    EXPECT_EQ(empty.vertexCount(), 0);
    EXPECT_EQ(empty.subMeshCount(), 1);
}

}  // namespace
