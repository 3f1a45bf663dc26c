#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "engine/Random.h"
#include "engine/render/CameraRenderHook.h"
#include "engine/render/Graphics.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RasterBands.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace Engine;
using namespace RenderTesting;

namespace {

class RasterTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        target = std::make_shared<RenderTexture>(64, 64, 24);
    }
    std::shared_ptr<RenderTexture> target;
};

}  // namespace

// The orthographic camera sees x and y from -1 to 1: pixel i's centre is at
// -1 + (i + 0.5) / 32.
TEST_F(RasterTest, ColouredQuadCoversExactlyItsPixels) {
    Camera* camera = MakeCamera(true, target);
    AddDrawable("Quad", MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f), MakeMaterial(Color::red));
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 32), kRed));
    EXPECT_TRUE(SameColor(PixelAt(*target, 16, 16), kRed));    // first pixel inside (-0.484)
    EXPECT_TRUE(SameColor(PixelAt(*target, 47, 47), kRed));    // last pixel inside (0.484)
    EXPECT_TRUE(SameColor(PixelAt(*target, 15, 32), kBlack));  // -0.516: outside
    EXPECT_TRUE(SameColor(PixelAt(*target, 48, 32), kBlack));
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 48), kBlack));
    EXPECT_TRUE(SameColor(PixelAt(*target, 2, 2), kBlack));
}

TEST_F(RasterTest, TexturedTriangleSamplesItsTexture) {
    // 2 x 2 texels: red, green on the bottom row; blue, white on the top.
    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    texture->SetPixels32({kRed, kGreen, kBlue, kWhite});
    texture->Apply();
    texture->setFilterMode(FilterMode::Point);
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}});  // clockwise from the camera
    mesh->setUv({{0, 0}, {0, 1}, {1, 0}});
    mesh->setTriangles({0, 1, 2});
    auto material = MakeMaterial(Color::white, "Unlit/Texture");
    material->setMainTexture(texture);
    Camera* camera = MakeCamera(true, target, Color::gray);
    AddDrawable("Triangle", mesh, material);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 16, 16), kRed));
    EXPECT_TRUE(SameColor(PixelAt(*target, 48, 10), kGreen));
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 48), kBlue));
    EXPECT_TRUE(SameColor(PixelAt(*target, 48, 48), Color32(128, 128, 128, 255)));  // outside the triangle

    // Tiling repeats the texture: two periods across the triangle's legs.
    material->setMainTextureScale({2, 2});
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 24, 8), kGreen));  // u = 0.75 * 2 - 1 = 0.5..: second texel
}

TEST_F(RasterTest, NearerSurfacesHideFartherOnesPixelByPixel) {
    // A flat blue quad at z = 0 and a red quad sloping from z = -1 (left) to
    // z = +1 (right) through it: red shows on the left half, blue on the right.
    auto sloped = std::make_shared<Mesh>();
    sloped->setVertices({{-1, -1, -1}, {-1, 1, -1}, {1, 1, 1}, {1, -1, 1}});
    sloped->setTriangles({0, 1, 2, 0, 2, 3});
    Camera* camera = MakeCamera(true, target);
    AddDrawable("Sloped", sloped, MakeMaterial(Color::red));
    AddDrawable("Flat", MakeQuad(-1, -1, 1, 1), MakeMaterial(Color::blue));
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 32), kRed));
    EXPECT_TRUE(SameColor(PixelAt(*target, 54, 32), kBlue));

    // Perspective: a near small quad in front of a far big one.
    Object::DestroyImmediate(camera->gameObject());
    Camera* perspective = MakeCamera(false, target);
    perspective->fieldOfView = 90.0f;
    AddDrawable("Near", MakeQuad(-0.5f, -0.5f, 0.5f, 0.5f, -8.0f), MakeMaterial(Color::green));
    perspective->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 32), kGreen));
    // At distance 2 the view's half-height is 2, so the quad spans pixels 24..39.
    EXPECT_TRUE(SameColor(PixelAt(*target, 25, 32), kGreen));
    EXPECT_FALSE(SameColor(PixelAt(*target, 22, 32), kGreen));
}

TEST_F(RasterTest, BackFacesAreCulledUnlessTheShaderDrawsBoth) {
    auto back = MakeQuad(-1, -1, 1, 1);
    back->setTriangles({0, 2, 1, 0, 3, 2});  // counter-clockwise from the camera
    Camera* camera = MakeCamera(true, target);
    MeshRenderer* renderer = AddDrawable("Back", back, MakeMaterial(Color::red));
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 32), kBlack));
    renderer->setSharedMaterial(MakeMaterial(Color::red, "Sprites/Default"));  // Cull Off
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 32), kRed));
    GL::invertCulling = true;
    renderer->setSharedMaterial(MakeMaterial(Color::green));
    camera->Render();
    GL::invertCulling = false;
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 32), kGreen));
}

TEST_F(RasterTest, ColoursMultiplyAndTransparentQueuesBlend) {
    auto mesh = MakeQuad(-1, -1, 1, 1);
    mesh->setColors(std::vector<Color>(4, Color(0.5f, 1.0f, 1.0f, 1.0f)));
    Camera* camera = MakeCamera(true, target);
    AddDrawable("Tinted", mesh, MakeMaterial(Color(1.0f, 0.5f, 1.0f, 1.0f)));
    auto glass = MakeMaterial(Color(1, 1, 1, 0.5f), "Sprites/Default");
    AddDrawable("Glass", MakeQuad(0, -1, 1, 1, -1), glass);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 32), Color32(128, 128, 255, 255)));
    // Half-transparent white over (0.5, 0.5, 1): (0.75, 0.75, 1).
    EXPECT_TRUE(SameColor(PixelAt(*target, 54, 32), Color32(191, 191, 255, 255), 2));
}

TEST_F(RasterTest, CullingMaskDisabledRenderersAndLevelsOfDetailDecideWhatIsDrawn) {
    Camera* camera = MakeCamera(true, target);
    camera->cullingMask = 1 << 3;
    MeshRenderer* hidden = AddDrawable("OtherLayer", MakeQuad(-1, -1, 0, 1), MakeMaterial(Color::red), 5);
    MeshRenderer* shown = AddDrawable("Layer3", MakeQuad(0, -1, 1, 1), MakeMaterial(Color::green), 3);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 32), kBlack));
    EXPECT_TRUE(SameColor(PixelAt(*target, 54, 32), kGreen));
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(shown->isVisible());
    shown->setEnabled(false);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 54, 32), kBlack));
    shown->setEnabled(true);

    // A level-of-detail group that shows the renderer only while it is large
    // on screen: 2 units of a 2-unit view is all of it.
    LODGroup* group = shown->gameObject()->AddComponent<LODGroup>();
    group->size = 2.0f;
    group->SetLODs({LOD(0.5f, {shown})});
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 54, 32), kGreen));
    camera->orthographicSize = 10.0f;  // now a tenth of the view (a fifth with the bias): culled
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 33, 32), kBlack));
    group->ForceLOD(0);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 33, 32), kGreen));
}

TEST_F(RasterTest, ViewportCellsClearOnlyTheirOwnPixels) {
    auto cells = std::make_shared<RenderTexture>(64, 64, 0);
    Camera* camera = MakeCamera(true, cells, Color::red);
    camera->rect = {0, 0, 0.5f, 0.5f};
    camera->Render();
    camera->backgroundColor = Color::green;
    camera->rect = {0.5f, 0, 0.5f, 0.5f};
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*cells, 10, 10), kRed));
    EXPECT_TRUE(SameColor(PixelAt(*cells, 40, 10), kGreen));
    EXPECT_TRUE(SameColor(PixelAt(*cells, 10, 40), Color32(0, 0, 0, 0)));  // never drawn
}

TEST_F(RasterTest, LitShadersTakeAmbientAndDirectionalLight) {
    RenderSettings::ambientMode = AmbientMode::Flat;
    RenderSettings::setAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    GameObject* sun = GameObject::Create("Sun");
    Light* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 0.5f;
    sun->transform()->setForward({0, 0, 1});  // shining along +z, onto the quad's front (-z)
    Camera* camera = MakeCamera(true, target);
    AddDrawable("Lit", MakeQuad(-1, -1, 1, 1), MakeMaterial(Color::white, "Standard"));
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 32), Color32(179, 179, 179, 255)));  // 0.2 + 0.5
}

// Lit faces are shaded by their own normal (from their corners, whatever the
// mesh's normals say), turned to the side the camera sees.
TEST_F(RasterTest, LitFacesShadeByTheNormalOfTheSideSeen) {
    RenderSettings::ambientMode = AmbientMode::Flat;
    RenderSettings::setAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    GameObject* sun = GameObject::Create("Sun");
    Light* light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->intensity = 0.5f;
    sun->transform()->setForward({0, 0, 1});
    auto withoutNormals = [](std::shared_ptr<Mesh> mesh) {
        mesh->setNormals({});
        return mesh;
    };
    Shader::Description twoSided;
    twoSided.name = "Test/Lit Two-Sided";
    twoSided.properties = {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""}};
    twoSided.lit = true;
    twoSided.cull = CullMode::Off;
    Shader::Register(std::move(twoSided));

    // Facing the camera, with no normals: ambient and the whole light.
    AddDrawable("Facing", withoutNormals(MakeQuad(-1, 0.1f, -0.1f, 1)), MakeMaterial(Color::white, "Standard"));
    // Turned 60 degrees away, with normals that still point at the camera: half the light.
    auto normals = MakeQuad(-0.4f, -0.4f, 0.4f, 0.4f);
    MeshRenderer* turned = AddDrawable("Turned", normals, MakeMaterial(Color::white, "Standard"));
    turned->transform()->setPosition({0.5f, 0.55f, 0});
    turned->transform()->setEulerAngles({0, 60, 0});
    normals->setNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    // Seen from behind (its corners run anticlockwise), drawn on both sides: lit as the side seen.
    auto back = MakeQuad(-1, -1, -0.1f, -0.1f);
    back->setTriangles({0, 2, 1, 0, 3, 2});
    AddDrawable("Back", back, MakeMaterial(Color::white, "Test/Lit Two-Sided"));
    Camera* camera = MakeCamera(true, target);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 14, 48), Color32(179, 179, 179, 255)));  // 0.2 + 0.5
    EXPECT_TRUE(SameColor(PixelAt(*target, 48, 49), Color32(115, 115, 115, 255)));  // 0.2 + 0.5 cos 60
    EXPECT_TRUE(SameColor(PixelAt(*target, 14, 14), Color32(179, 179, 179, 255)));
    // The light behind them: ambient alone.
    sun->transform()->setForward({0, 0, -1});
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 14, 48), Color32(51, 51, 51, 255)));
    EXPECT_TRUE(SameColor(PixelAt(*target, 14, 14), Color32(51, 51, 51, 255)));
    // No directional light at all: lit materials show their own colour.
    light->setEnabled(false);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 14, 48), kWhite));
}

TEST_F(RasterTest, LineRenderersDrawABandFacingTheCamera) {
    GameObject* go = GameObject::Create("Line");
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line->startWidth = line->endWidth = 0.25f;
    line->setSharedMaterial(MakeMaterial(Color::white));
    line->startColor = line->endColor = Color::yellow;
    Camera* camera = MakeCamera(true, target);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 32), Color32(Color::yellow)));
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 40), kBlack));
}

// Rendering is off during frames unless something asks for pixels.
TEST_F(RasterTest, FramesRenderOnlyWhenPixelsAreWanted) {
    Camera* camera = MakeCamera(true, target);
    AddDrawable("Quad", MakeQuad(-1, -1, 1, 1), MakeMaterial(Color::red));
    RenderPipeline::ResetStats();
    Frames(3);
    EXPECT_EQ(RenderPipeline::stats().cameraRenders, 0u);

    // Reading a camera's target that nothing wrote this frame renders it once.
    auto readBack = std::make_shared<Texture2D>(64, 64, TextureFormat::RGBA32, false);
    RenderTexture::setActive(target.get());
    readBack->ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    readBack->ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    RenderTexture::setActive(nullptr);
    EXPECT_EQ(RenderPipeline::stats().cameraRenders, 1u);
    EXPECT_TRUE(SameColor(Color32(readBack->GetPixel(5, 5)), kRed));

    RenderPipeline::RequestFrame();
    Frame();
    EXPECT_EQ(RenderPipeline::stats().cameraRenders, 2u);
    Frame();
    EXPECT_EQ(RenderPipeline::stats().cameraRenders, 2u);
    RenderPipeline::setRenderEveryFrame(true);
    Frames(2);
    EXPECT_EQ(RenderPipeline::stats().cameraRenders, 4u);
    (void)camera;
}

namespace {

/// Counts the camera events and inverts the image.
class InvertHook : public CameraRenderHook {
public:
    int pre = 0;
    int post = 0;
    std::shared_ptr<Material> invert;
    void Awake() override {
        Shader::Description d;
        d.name = "Test/Invert";
        d.program.fragment = [](const FragmentInput& in) {
            return Color(1 - in.baseColor.r, 1 - in.baseColor.g, 1 - in.baseColor.b, 1);
        };
        invert = std::make_shared<Material>(Shader::Register(std::move(d)));
    }
    void OnPreRender() override { ++pre; }
    void OnPostRender() override { ++post; }
    bool HasRenderImage() const override { return true; }
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        Graphics::Blit(source, destination, invert.get());
    }
};

}  // namespace

TEST_F(RasterTest, ImageHooksProcessTheCameraPicture) {
    Camera* camera = MakeCamera(true, target, Color::red);
    auto* hook = camera->gameObject()->AddComponent<InvertHook>();
    int globalPre = 0;
    int globalPost = 0;
    Camera::onPreRender.Add([&](Camera*) { ++globalPre; });
    Camera::onPostRender.Add([&](Camera*) { ++globalPost; });
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 32, 32), Color32(0, 255, 255, 255)));
    EXPECT_EQ(hook->pre, 1);
    EXPECT_EQ(hook->post, 1);
    EXPECT_EQ(globalPre, 1);
    EXPECT_EQ(globalPost, 1);

    // On a partial viewport the processed picture lands in that viewport only.
    camera->rect = {0, 0, 0.5f, 1};
    target->Clear(true, true, Color::blue);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 32), Color32(0, 255, 255, 255)));
    EXPECT_TRUE(SameColor(PixelAt(*target, 54, 32), kBlue));
    EXPECT_EQ(RenderTexture::TemporaryInUseCount(), 0);
}

// Two triangles sharing a diagonal cover every pixel of their quad exactly
// once, whatever the quad's size and place: a pixel centre on the shared
// edge is neither dropped nor drawn twice.
TEST_F(RasterTest, QuadsSplitAlongADiagonalLeaveNoGapAndNoOverlap) {
    Camera* camera = MakeCamera(true, target);
    auto glass = MakeMaterial(Color(1, 1, 1, 0.5f), "Sprites/Default");
    MeshRenderer* quad = AddDrawable("Glass", MakeQuad(0, 0, 1, 1), glass);
    // Pixel i's centre is at -1 + (i + 0.5) / 32; corners on half-pixel
    // multiples and odd fractions put many centres exactly on the diagonal.
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    int cases = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const float step = (trial % 2 == 0) ? 1.0f / 64.0f : 1.0f / 96.0f;
        const int cells = static_cast<int>(1.8f / step);
        const float x0 = -0.9f + step * static_cast<float>(next(cells / 2));
        const float y0 = -0.9f + step * static_cast<float>(next(cells / 2));
        const float size = step * static_cast<float>(4 + next(cells / 2 - 4));  // square: a 45 degree diagonal
        const float x1 = x0 + size, y1 = y0 + size;
        quad->gameObject()->GetComponent<MeshFilter>()->setSharedMesh(MakeQuad(x0, y0, x1, y1));
        camera->Render();
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float cx = -1.0f + (static_cast<float>(x) + 0.5f) / 32.0f;
                const float cy = -1.0f + (static_cast<float>(y) + 0.5f) / 32.0f;
                const float margin = 1e-3f;
                const bool inside = cx > x0 + margin && cx < x1 - margin && cy > y0 + margin && cy < y1 - margin;
                if (!inside) continue;
                ++cases;
                ASSERT_TRUE(SameColor(PixelAt(*target, x, y), Color32(128, 128, 128, 255), 2))
                    << "pixel " << x << "," << y << " of the quad (" << x0 << "," << y0 << ")-(" << x1 << "," << y1
                    << ") in trial " << trial;
            }
        }
    }
    EXPECT_GT(cases, 0);
}

TEST_F(RasterTest, AReplacementShaderDrawsOnlyTaggedMaterialsThroughItsProgramsWithTheirValues) {
    Camera* camera = MakeCamera(true, target);
    Shader::Description tagged;
    tagged.name = "Test/TaggedReplacementSource";
    tagged.properties = {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                         {"_Shift", ShaderPropertyType::Float, {}, ""}};
    tagged.tags = {{"TestReplaceKind", "Kind"}};
    auto source = std::make_shared<Material>(Shader::Register(tagged));
    source->setColor(Color::white);
    source->SetFloat("_Shift", 0.5f);
    // Left half: a tagged material; right half: an untagged one.
    AddDrawable("Tagged", MakeQuad(-1, -1, 0, 1), source);
    AddDrawable("Untagged", MakeQuad(0, -1, 1, 1), MakeMaterial(Color::white));

    Shader::Description replacement;
    replacement.name = "Test/Replacement";
    replacement.cull = CullMode::Off;
    // Moves every vertex up by the material's "_Shift" and paints the material's value in green.
    replacement.program.vertex = [](const Material& m, Vector3 p) { return p + Vector3(0, m.GetFloat("_Shift"), 0); };
    replacement.program.fragment = [](const FragmentInput& in) {
        return Color(0, in.material->GetFloat("_Shift"), 1, 1);
    };
    auto replacementShader = Shader::Register(replacement);

    camera->RenderWithShader(replacementShader, "TestReplaceKind");
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 60), Color32(0, 128, 255, 255))) << "tagged: drawn by the program";
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 10), kBlack)) << "moved up by half the view";
    EXPECT_TRUE(SameColor(PixelAt(*target, 50, 32), kBlack)) << "an untagged material is left out";
    EXPECT_EQ(camera->replacementShader(), nullptr) << "only for that render";

    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 10), kWhite)) << "its own shader again";
    EXPECT_TRUE(SameColor(PixelAt(*target, 50, 32), kWhite));
}

// A fill shader draws its image only up to its cut-off along u; with a
// "_CutoffRange" the cut-off is a fraction of that range. The quad spans the
// view, so column i's u is (i + 0.5) / 64.
TEST_F(RasterTest, AFillShaderDrawsItsImageOnlyUpToItsCutoff) {
    Shader::Description fill;
    fill.name = "Test/FillCutoff";
    fill.properties = {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                       {"_Cutoff", ShaderPropertyType::Range, {1, 0, 0, 0}, ""}};
    fill.fillCutoff = true;
    auto shader = Shader::Register(fill);
    struct Case {
        float cutoff;
        bool ranged;
        Vector4 range;
        int lastLit;  // -1: nothing drawn
    };
    const Case cases[] = {
        {0.25f, false, {}, 15},
        {1.0f, false, {}, 63},
        {0.0f, false, {}, -1},
        {0.5f, true, {0.5f, 1.0f, 0, 0}, 47},  // half of 0.5..1 ends at 0.75
        {0.0f, true, {0.1f, 1.0f, 0, 0}, 5},   // the range's start: 0.1
    };
    Camera* camera = MakeCamera(true, target);
    auto material = std::make_shared<Material>(shader);
    material->setColor(Color::red);
    AddDrawable("Bar", MakeQuad(-1, -1, 1, 1), material);
    for (const Case& c : cases) {
        SCOPED_TRACE("cut-off " + std::to_string(c.cutoff) + (c.ranged ? " in a range" : ""));
        material->SetFloat("_Cutoff", c.cutoff);
        if (c.ranged) material->SetVector("_CutoffRange", c.range);
        camera->Render();
        if (c.lastLit >= 0) {
            EXPECT_TRUE(SameColor(PixelAt(*target, c.lastLit, 32), kRed)) << "the bar's end";
            EXPECT_TRUE(SameColor(PixelAt(*target, 0, 32), kRed)) << "the bar's start";
        }
        if (c.lastLit < 63) {
            EXPECT_TRUE(SameColor(PixelAt(*target, c.lastLit + 1, 32), kBlack)) << "cut off";
        }
    }
}

// A mask marks the stencil without drawing colour; what is drawn after it
// with a stencil comparison shows only where the comparison holds, and the
// next frame's clear forgets the mask.
TEST_F(RasterTest, AStencilMaskClipsWhatIsDrawnAfterIt) {
    Camera* camera = MakeCamera(true, target, Color::blue);
    auto mask = MakeMaterial(Color::white);
    mask->setRenderQueue(1990);  // before the geometry it clips
    mask->SetFloat("_StencilRef", 1);
    mask->SetFloat("_StencilComp", static_cast<float>(CompareFunction::Always));
    mask->SetFloat("_StencilOp", static_cast<float>(StencilOp::Replace));
    mask->SetFloat("_ColorMask", 0);
    MeshRenderer* window = AddDrawable("Window", MakeQuad(-1, -1, 0, 1, 1), mask);  // the left half, behind
    auto clipped = MakeMaterial(Color::red);
    clipped->SetFloat("_StencilRef", 1);
    AddDrawable("Car", MakeQuad(-1, -1, 1, 1), clipped);

    struct Case {
        CompareFunction comp;
        Color32 left, right;
    };
    const Case cases[] = {{CompareFunction::Equal, kRed, kBlue},
                          {CompareFunction::NotEqual, kBlue, kRed},
                          {CompareFunction::Disabled, kRed, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EnumName(c.comp)));
        clipped->SetFloat("_StencilComp", static_cast<float>(c.comp));
        camera->Render();
        EXPECT_TRUE(SameColor(PixelAt(*target, 10, 32), c.left)) << "inside the window";
        EXPECT_TRUE(SameColor(PixelAt(*target, 54, 32), c.right)) << "outside it";
    }

    clipped->SetFloat("_StencilComp", static_cast<float>(CompareFunction::Equal));
    window->setEnabled(false);
    camera->Render();
    EXPECT_TRUE(SameColor(PixelAt(*target, 10, 32), kBlue)) << "no mask this frame: nothing passes";
}

// A picture filled in bands side by side is the one filled on one thread, to
// the byte: opaque and blended triangles that overlap, cross band edges and
// reach past the view, on a target whose sizes fit no band evenly.
TEST_F(RasterTest, APictureFilledInBandsIsTheSameForAnyNumberOfBands) {
    auto wide = std::make_shared<RenderTexture>(257, 203, 24);
    Camera* camera = MakeCamera(false, wide, Color::gray);
    Random::InitState(11);
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> corners;
    std::vector<Color> colours;
    std::vector<int> triangles;
    for (int i = 0; i < 60; ++i) {
        const Vector3 centre(Random::Range(-4.0f, 4.0f), Random::Range(-3.0f, 3.0f), Random::Range(-2.0f, 6.0f));
        for (int k = 0; k < 3; ++k) {
            corners.push_back(centre + Vector3(Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f), 0.0f));
            colours.emplace_back(Random::value(), Random::value(), Random::value(), 1.0f);
            triangles.push_back(static_cast<int>(corners.size()) - 1);
        }
    }
    mesh->setVertices(corners);
    mesh->setColors(colours);
    mesh->setTriangles(triangles);
    AddDrawable("Opaque", mesh, MakeMaterial(Color::white, "Unlit/Color"));  // the faces turned away culled
    AddDrawable("Glass", mesh, MakeMaterial(Color(1.0f, 1.0f, 1.0f, 0.4f), "Sprites/Default"))
        ->transform()
        ->setPosition({0.5f, 0.25f, -1.0f});

    RasterBands& bands = RasterBands::Shared();
    const int before = bands.count();
    std::vector<std::vector<Color32>> pictures;
    std::vector<std::vector<float>> depths;
    for (const int count : {1, 3, 7}) {
        bands.SetCount(count);
        camera->Render();
        pictures.emplace_back(wide->ColorBuffer(), wide->ColorBuffer() + 257 * 203);
        depths.emplace_back(wide->DepthBuffer(), wide->DepthBuffer() + 257 * 203);
    }
    bands.SetCount(before);
    std::size_t drawn = 0;
    for (const Color32& c : pictures[0]) drawn += c.r != 128 || c.g != 128 || c.b != 128 ? 1 : 0;
    EXPECT_GT(drawn, pictures[0].size() / 3) << "the triangles cover much of the view";
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        EXPECT_TRUE(std::memcmp(pictures[0].data(), pictures[i].data(), pictures[0].size() * sizeof(Color32)) == 0)
            << "colours differ with " << (i == 1 ? 3 : 7) << " bands";
        EXPECT_TRUE(std::memcmp(depths[0].data(), depths[i].data(), depths[0].size() * sizeof(float)) == 0)
            << "depths differ with " << (i == 1 ? 3 : 7) << " bands";
    }
}

// Every band of a run is worked once, runs follow each other, and the pool
// takes a new size between runs.
TEST(RasterBands, EveryBandOfEachRunIsWorkedOnceAndThePoolResizes) {
    RasterBands pool(4);
    for (const int size : {4, 1, 6}) {
        pool.SetCount(size);
        for (int run = 0; run < 50; ++run) {
            std::vector<std::atomic<int>> worked(static_cast<std::size_t>(size));
            pool.Run([&](int band) { worked[static_cast<std::size_t>(band)].fetch_add(1); });
            for (int band = 0; band < size; ++band)
                ASSERT_EQ(worked[static_cast<std::size_t>(band)].load(), 1) << "band " << band << " of " << size;
        }
    }
    EXPECT_TRUE(RasterBands::Owns(0, 0, 3));
    EXPECT_TRUE(RasterBands::Owns(RasterBands::kBlockRows, 1, 3));
    EXPECT_FALSE(RasterBands::Owns(RasterBands::kBlockRows, 0, 3));
    EXPECT_TRUE(RasterBands::Owns(3 * RasterBands::kBlockRows + 1, 0, 3));
}
