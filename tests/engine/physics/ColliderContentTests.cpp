// Colliders carried by content documents: their fields are read, copies are
// independent colliders in the world, and a mesh collider takes its
// triangles from a mesh resource.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

class ColliderContentTest : public EngineTesting::EngineTest {
protected:
    // The mesh file is written before the resource root is pointed at its folder, so it is there
    // when a document first asks for "Meshes/Ramp".
    void SetUp() override {
        EngineTest::SetUp();
        root = dataDir() / "resources";
        // A flat 2 by 2 square made of two triangles. The corner order matters: for 0, 1, 2 the
        // edges (0, 0, 2) and (2, 0, 2) have the cross product (0, 4, 0), so the face looks up at
        // the rays cast from above.
        ASSERT_TRUE(FileUtil::WriteAllAtomic(
            root / "Meshes/Ramp.json",
            R"({"vertices": [[-1, 0, -1], [-1, 0, 1], [1, 0, 1], [1, 0, -1]], "triangles": [0, 1, 2, 0, 2, 3]})"));
        Resources::SetRoot(root);
    }
    std::filesystem::path root;
};

// The parts are placed so that queries can tell them apart: the ramp lies at height 5, above the
// box that spans 0 to 2, and the 2D polygon sits 10 to the side.
const char* kPiece = R"({
  "name": "Piece",
  "components": [
    {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "size": [4, 2, 4], "isTrigger": true}},
    {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 3, "direction": 0}}],
  "children": [
    {"name": "Ramp", "transform": {"localPosition": [0, 5, 0]},
     "components": [{"type": "MeshCollider", "fields": {"sharedMesh": {"resource": "Meshes/Ramp"}}}]},
    {"name": "Button",
     "components": [{"type": "PolygonCollider2D", "fields": {"offset": [10, 0], "points": [[0, 0], [1, 0], [0, 1]]}}]}
  ]})";

TEST_F(ColliderContentTest, DocumentsSetColliderFieldsAndCopiesTakePartOnTheirOwn) {
    std::vector<ContentIssue> issues;
    auto piece = Content::BuildTemplate(nlohmann::json::parse(kPiece), "Piece", &issues);
    ASSERT_TRUE(piece);
    // Any issue noted while building fails the test with its own text, even if a template came
    // out.
    for (const auto& issue : issues) ADD_FAILURE() << issue.ToString();

    const auto* box = piece->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), Vector3(4, 2, 4));
    const auto* capsule = piece->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->direction(), 0);
    EXPECT_FLOAT_EQ(capsule->height(), 3.0f);
    const auto* ramp = piece->transform()->Find("Ramp")->gameObject()->GetComponent<MeshCollider>();
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->triangleCount(), 2);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down)) << "a template takes no part";

    // The copies stand 200 apart, so a query near one cannot reach the other.
    GameObject* first = Instantiate(piece.get(), Vector3(100, 0, 0), Quaternion::identity);
    GameObject* second = Instantiate(piece.get(), Vector3(-100, 0, 0), Quaternion::identity);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({100, 10, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ramp");  // the mesh faces up: its front face
    // From height 10 down to the ramp at 5.
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    // The small sphere covers heights 0 to 0.2, inside both the trigger box and the capsule of
    // radius 0.25 but far below the ramp. Ignoring triggers leaves the capsule alone.
    EXPECT_EQ(Physics::OverlapSphere({-100, 0.1f, 0}, 0.1f).size(), 2u) << "the copy's trigger box and capsule";
    EXPECT_EQ(Physics::OverlapSphere({-100, 0.1f, 0}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(),
              1u);
    // 100 from the copy plus 10 from the collider's offset puts the triangle's corner at x = 110;
    // the point lies 0.2 in along both axes.
    EXPECT_NE(Physics2D::OverlapPoint({110.2f, 0.2f}), nullptr);

    // Destroyed at once, so the next ray already finds nothing there, while the other copy still
    // answers.
    Object::DestroyImmediate(first);
    EXPECT_FALSE(Physics::Raycast({100, 10, 0}, Vector3::down));
    EXPECT_TRUE(Physics::Raycast({-100, 10, 0}, Vector3::down));
    EXPECT_NE(second, nullptr);
}

}  // namespace
