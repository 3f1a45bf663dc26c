/*
 * These tests build objects from JSON templates whose fields name assets by resource path, and
 * check what arrives in the components. The fixture writes a material, a mesh and a render texture
 * as JSON under the data folder and points Resources there, so that a path such as "Meshes/Square"
 * resolves to a file of the test's own. One test follows a good template from parsing through
 * field values and writing back to a rendered pixel. The other feeds in bad references and expects
 * reported issues with the object still built.
 */
#include <gtest/gtest.h>

#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Light.h"
#include "engine/render/RenderAssets.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace Engine;
using namespace RenderTesting;

namespace {

class RenderContentTest : public EngineTesting::EngineTest {
protected:
    // The base SetUp runs first because the root is derived from dataDir(), and Write needs that
    // root. SetRoot comes last, so the files are in place before anything is loaded through
    // Resources.
    void SetUp() override {
        EngineTest::SetUp();
        root = dataDir() / "resources";
        Write("Materials/Red.json",
              R"({"shader": "Unlit/Color", "colors": {"_Color": [1, 0, 0, 1]}, "keywords": ["GLOW"]})");
        Write("Meshes/Square.json",
              R"({"vertices": [[-1, -1, 0], [-1, 1, 0], [1, 1, 0], [1, -1, 0]], "triangles": [0, 1, 2, 0, 2, 3]})");
        Write("Textures/View.json", R"({"width": 32, "height": 16, "depth": 24, "format": "ARGB32"})");
        Resources::SetRoot(root);
    }
    // A failed ASSERT in this helper returns from the helper alone: the failure is recorded, but
    // SetUp goes on to its next line.
    void Write(const std::string& path, std::string_view text) {
        ASSERT_TRUE(FileUtil::WriteAllAtomic(root / path, text));
    }
    std::filesystem::path root;
};

// The square spans -1 to 1 around the origin at z 0, and the camera sits on its axis at z -10. The
// camera clears to blue while the material is red, so one pixel tells whether the mesh was drawn.
const char* kTemplate = R"({
  "name": "Stage",
  "children": [
    {"name": "View", "transform": {"localPosition": [0, 0, -10]},
     "components": [{"type": "Camera", "fields": {
        "orthographic": true, "orthographicSize": 1, "clearFlags": "SolidColor",
        "backgroundColor": [0, 0, 1, 1], "cullingMask": 1, "rect": [0, 0, 1, 1],
        "targetTexture": {"resource": "Textures/View"}}}]},
    {"name": "Board",
     "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"resource": "Meshes/Square"}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/Red"}], "sortingOrder": 2}}]},
    {"name": "Sun",
     "components": [{"type": "Light", "fields": {"type": "Directional", "intensity": 2, "color": [1, 0.5, 0, 1]}}]}
  ]})";

}  // namespace

TEST_F(RenderContentTest, TemplatesSetCameraRendererAndLightFields) {
    std::vector<ContentIssue> issues;
    auto stage = Content::BuildTemplate(nlohmann::json::parse(kTemplate), "Stage", &issues);
    ASSERT_TRUE(stage);
    // Each issue becomes a failure with its own text, so a broken field names itself instead of
    // showing up only as a wrong count.
    for (const auto& issue : issues) ADD_FAILURE() << issue.ToString();

    const Camera* camera = stage->transform()->Find("View")->gameObject()->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->cullingMask, 1);
    // This is an ASSERT because the next line dereferences the texture; a null one ends the test
    // here instead of crashing it.
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width(), 32);

    const auto* renderer = stage->transform()->Find("Board")->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_EQ(renderer->sharedMaterial(), RenderAssets::LoadMaterial("Materials/Red"));  // loaded once, shared
    EXPECT_TRUE(renderer->sharedMaterial()->IsKeywordEnabled("GLOW"));
    EXPECT_EQ(renderer->sortingOrder, 2);

    const Light* light = stage->transform()->Find("Sun")->gameObject()->GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, LightType::Directional);
    EXPECT_FLOAT_EQ(light->intensity, 2.0f);

    // Written back, the assets are named by their resource paths.
    const nlohmann::json written = Content::WriteTemplate(*stage);
    // dump() without an indent puts no spaces in its output, so the text searched for must have
    // none either.
    EXPECT_NE(written.dump().find(R"({"resource":"Materials/Red"})"), std::string::npos) << written.dump();

    // A copy in the scene renders through its camera.
    GameObject* copy = Instantiate(stage.get());
    Camera* live = copy->transform()->Find("View")->gameObject()->GetComponent<Camera>();
    live->Render();
    // Pixel (16, 8) lies at the middle of the 32 by 16 target, in front of the square; blue here
    // would mean that only the clear took place.
    EXPECT_TRUE(SameColor(PixelAt(*live->targetTexture, 16, 8), Color32(255, 0, 0, 255)));
}

TEST_F(RenderContentTest, MissingAssetsAreReportedAndReadAsNull) {
    std::vector<ContentIssue> issues;
    auto object = Content::BuildTemplate(nlohmann::json::parse(R"({"components": [
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"resource": "Materials/Nope"}, 5]}}]})"),
                                         "Broken", &issues);
    ASSERT_TRUE(object);
    // One issue comes from the path that has no file and one from the bare number 5, which is not
    // a resource reference. Neither stops the build, so the renderer is still found below.
    EXPECT_EQ(issues.size(), 2u);
    auto* renderer = object->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(RenderAssets::LoadMaterial("Materials/Nope"), nullptr);
}
