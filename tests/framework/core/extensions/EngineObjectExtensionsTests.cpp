/*
 * Runs the framework's static extension helpers against live engine objects and compares the
 * results with values worked out by hand. Tests build the objects they need through the engine
 * fixture, call a helper with the object as an argument, then read the state back from the engine.
 * Tests that need a hierarchy call BuildTree first, which fills the four shared node pointers.
 * Several cases also check side effects: that the camera's target texture or the active render
 * texture is put back, that a source mesh stays unchanged, or that a bad argument raises the
 * expected exception.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/CameraExtensions.h"
#include "framework/core/extensions/ComponentExtensions.h"
#include "framework/core/extensions/MaterialExtensions.h"
#include "framework/core/extensions/MeshExtensions.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/extensions/RenderTextureExtensions.h"
#include "framework/core/extensions/RendererExtensions.h"
#include "framework/core/extensions/SceneExtensions.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "framework/core/extensions/SphericalHarmonicsL2Extensions.h"
#include "framework/core/extensions/Texture2DExtensions.h"
#include "framework/core/extensions/TransformExtensions.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using namespace Tamsel::Extensions;

// The node pointers stay null until BuildTree runs, so a test that uses them has to call it first.
// The engine objects are held here as plain pointers, and nothing in this class frees them.
class EngineObjectExtensions : public EngineTesting::EngineTest {
protected:
    /// A -> B -> C, plus A -> D.
    void BuildTree() {
        // Parents come before their children because each Create call needs the parent's
        // transform. B is added to A before D, and the depth-first search test relies on that
        // child order. Note that c carries the name Wheel_FL, not C.
        a = GameObject::Create("A");
        b = GameObject::Create("B", a->transform());
        c = GameObject::Create("Wheel_FL", b->transform());
        d = GameObject::Create("D", a->transform());
    }
    GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

TEST_F(EngineObjectExtensions, TransformResetsAndWorldScale) {
    BuildTree();
    // The scale of 2 on the root is what makes local and lossy scale differ further down. B keeps
    // its default scale, so C inherits a factor of 2.
    a->transform()->setLocalScale({2, 2, 2});
    Transform* t = c->transform();
    t->setLocalScale({3, 3, 3});
    t->setLocalPosition({1, 2, 3});
    t->setLocalRotation(Engine::Quaternion::Euler(10, 20, 30));
    // Scale, position and rotation were all moved off their defaults above, so a reset that missed
    // one of them would fail here.
    TransformExtensions::SetIdentity(t);
    EXPECT_EQ(Vector3::one, t->localScale());
    EXPECT_EQ(Vector3::zero, t->localPosition());
    EXPECT_EQ(Engine::Quaternion::identity, t->localRotation());

    t->setLocalEulerAngles({0, 45, 0});
    t->setLocalPosition({5, 5, 5});
    TransformExtensions::ResetLocalValues(t);
    EXPECT_EQ(Vector3::zero, t->localEulerAngles());
    EXPECT_EQ(Vector3::zero, t->localPosition());

    // The helper has to divide out the inherited factor of 2. For a lossy scale of (1, 4, 6) the
    // local scale becomes (0.5, 2, 3), and the x part is checked below.
    TransformExtensions::SetLossyScale(t, {1, 4, 6});
    const Vector3 lossy = t->lossyScale();
    EXPECT_NEAR(1.0f, lossy.x, 1e-5f);
    EXPECT_NEAR(4.0f, lossy.y, 1e-5f);
    EXPECT_NEAR(6.0f, lossy.z, 1e-5f);
    EXPECT_NEAR(0.5f, t->localScale().x, 1e-6f);

    EXPECT_THROW(TransformExtensions::SetIdentity(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(EngineObjectExtensions, RelativePathsAndNameSearch) {
    BuildTree();
    Transform* root = a->transform();
    // The path includes the transform itself but leaves out the root it is relative to.
    EXPECT_EQ("B/Wheel_FL", TransformExtensions::GetRelativePath(c->transform(), root));
    // With a null root the path starts at the topmost ancestor, whose name is then included.
    EXPECT_EQ("A/B/Wheel_FL", TransformExtensions::GetRelativePath(c->transform(), nullptr));
    // D is a sibling branch, so walking up from C does not meet it and the result is the same full
    // path as for a null root.
    EXPECT_EQ("A/B/Wheel_FL", TransformExtensions::GetRelativePath(c->transform(), d->transform()));  // not an ancestor
    // A transform relative to itself yields its own name, not an empty path.
    EXPECT_EQ("A", TransformExtensions::GetRelativePath(root, root));
    EXPECT_EQ("Wheel_FL", TransformExtensions::GetRelativePath(c->transform(), b->transform()));

    // The lower-case name differs from Wheel_FL in case, which lets the two searches below tell
    // the flag's two settings apart.
    GameObject::Create("wheel_RR", d->transform());
    std::vector<Transform*> found;
    // The last argument turns on case-insensitive matching, and part of a name is enough: "wheel"
    // finds both Wheel_FL and wheel_RR.
    TransformExtensions::FindChildrenByName(root, found, "wheel", true);
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ(c->transform(), found[0]);  // depth first in child order
    EXPECT_EQ("wheel_RR", found[1]->name());
    found.clear();
    // With case respected, Wheel_FL drops out and one match remains. The list is cleared before
    // each new search so the counts refer to that search alone.
    TransformExtensions::FindChildrenByName(root, found, "wheel", false);
    EXPECT_EQ(1u, found.size());
    found.clear();
    TransformExtensions::FindChildrenByName(root, found, "A", false);
    EXPECT_EQ(root, found.at(0));  // the transform itself is tested too
}

TEST_F(EngineObjectExtensions, LayersReachInactiveDescendants) {
    BuildTree();
    // Deactivating B also makes C inactive in the hierarchy, so the recursive calls below have to
    // visit inactive nodes to pass.
    b->SetActive(false);
    // Without recursion B keeps the default layer 0 while A moves to 5.
    SceneNodeExtensions::SetLayer(a, 5, false);
    EXPECT_EQ(5, a->layer());
    EXPECT_EQ(0, b->layer());
    // The overload taking a name resolves "Water" to layer 4 and then applies it to the whole
    // tree, including the inactive branch.
    SceneNodeExtensions::SetLayer(a, "Water", true);
    for (GameObject* go : {a, b, c, d}) EXPECT_EQ(4, go->layer()) << go->name();
    // Starting at B changes B's subtree only, so C becomes 7 while A, its ancestor, stays on 4.
    SceneNodeExtensions::ChangeLayersRecursively(b, 7);
    EXPECT_EQ(7, c->layer());
    EXPECT_EQ(4, a->layer());
    // The capture has to exist before the call below, since it is what the error message is looked
    // up in.
    Engine::ScopedLogCapture capture;
    // An unknown layer name is reported as an error in the log instead of an exception, and the
    // layers keep their values.
    SceneNodeExtensions::ChangeLayersRecursively(a, "NoSuchLayer");
    EXPECT_EQ(4, a->layer());
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "NoSuchLayer"));

    // The first call adds the renderer because A has none. The second must return that same
    // instance, not add another.
    auto* renderer = SceneNodeExtensions::GetOrAddComponent<Engine::MeshRenderer>(a);
    EXPECT_EQ(renderer, SceneNodeExtensions::GetOrAddComponent<Engine::MeshRenderer>(a));
    EXPECT_THROW(SceneNodeExtensions::SetLayer(nullptr, 1, true), Tamsel::ArgumentNullException);
}

TEST_F(EngineObjectExtensions, CompositeBoundsEncloseTheRenderers) {
    BuildTree();
    auto* first = a->AddComponent<Engine::MeshRenderer>();
    // Bounds takes a centre and a full size, so centre 11 with size 2 spans 1 to each side.
    first->setBounds(Engine::Bounds({11, 0, 0}, {2, 1, 1}));  // x 10..12
    // The first flag includes descendants and the second includes inactive ones. With both off,
    // the result is the box of A's own renderer.
    Engine::Bounds box = ComponentExtensions::GetCompositeRendererBounds(first, false, false);
    EXPECT_FLOAT_EQ(10.0f, box.min().x);
    EXPECT_FLOAT_EQ(12.0f, box.max().x);

    auto* second = c->AddComponent<Engine::MeshRenderer>();
    second->setBounds(Engine::Bounds({20.5f, 3, 0}, {1, 1, 1}));  // x 20..21
    // With descendants included, the box grows to cover both renderers: x runs from 10 to 21, and
    // the top is 3 + 0.5 = 3.5. The gap between 12 and 20 is enclosed as well.
    box = ComponentExtensions::GetCompositeRendererBounds(first, true, false);
    EXPECT_FLOAT_EQ(10.0f, box.min().x);
    EXPECT_FLOAT_EQ(21.0f, box.max().x);
    EXPECT_FLOAT_EQ(3.5f, box.max().y);

    // C is inactive through its parent, although C itself was not switched off. Its renderer then
    // counts only when the last flag is set: the right edge falls back to 12 without it and is 21
    // with it.
    b->SetActive(false);
    EXPECT_FLOAT_EQ(12.0f, ComponentExtensions::GetCompositeRendererBounds(first, true, false).max().x);
    EXPECT_FLOAT_EQ(21.0f, ComponentExtensions::GetCompositeRendererBounds(first, true, true).max().x);
    // D has no renderer, so the result is a default Bounds. The argument here is a transform,
    // which shows that the starting component need not be a renderer.
    EXPECT_EQ(Engine::Bounds(), ComponentExtensions::GetCompositeRendererBounds(d->transform(), false, false));
}

TEST_F(EngineObjectExtensions, NamesWithoutCloneMarkersAndDestruction) {
    auto* car = GameObject::Create("Car");
    GameObject* copy = Engine::Instantiate(car);
    // Copying a copy stacks the clone markers, so the helper has to strip them repeatedly, not
    // just once.
    GameObject* copyOfCopy = Engine::Instantiate(copy);
    EXPECT_EQ("Car", ObjectExtensions::GetNameWithoutClone(copyOfCopy));
    EXPECT_EQ("Car", ObjectExtensions::RemoveCloneMarkers("Car(Clone)(Clone)"));
    EXPECT_EQ("", ObjectExtensions::RemoveCloneMarkers(""));
    EXPECT_THROW(ObjectExtensions::GetNameWithoutClone(nullptr), Tamsel::ArgumentNullException);

    // The handle turns false once its object is destroyed. The raw pointer cannot show this, so it
    // is not used after the Destroy call.
    Engine::Ref<GameObject> handle(copy);
    ObjectExtensions::Destroy(copy);
    EXPECT_TRUE(handle);  // playing: at the end of the frame
    Frame();
    EXPECT_FALSE(handle);

    // A float is written with seven significant digits, and the vector below shows that a whole
    // component such as 2 gets no decimal part.
    EXPECT_EQ("0.3333333", ObjectExtensions::ToStringInvariant(1.0f / 3.0f));
    EXPECT_EQ("(1.5, 2)", ObjectExtensions::ToStringInvariant(Vector2(1.5f, 2)));
    EXPECT_EQ("42", ObjectExtensions::ToStringInvariant(42));
}

TEST_F(EngineObjectExtensions, InvariantCameraConversionsIgnoreTheTargetTexture) {
    Engine::Screen::SetResolution(1920, 1080);
    auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // The rect is normalised: it selects the right half of whatever the camera renders to, which
    // makes the offset as well as the size matter below.
    camera->rect = Engine::Rect(0.5f, 0, 0.5f, 1);
    camera->targetTexture = std::make_shared<Engine::RenderTexture>(256, 128, 0);
    // A second owner of the texture is kept so that the same instance can be recognised after the
    // helper has run.
    const auto target = camera->targetTexture;

    // The camera itself measures against its 256 x 128 target, so the right half starts at 128 and
    // is 128 wide.
    EXPECT_EQ(Engine::Rect(128, 0, 128, 128), camera->pixelRect());
    // The invariant form measures against the 1920 x 1080 screen: x is 0.5 * 1920 = 960 and the
    // width is another 960.
    EXPECT_EQ(Engine::Rect(960, 0, 960, 1080), CameraExtensions::GetPixelRectInvariant(camera));
    EXPECT_EQ(target, camera->targetTexture);  // attached again
    EXPECT_FLOAT_EQ(960.0f / 1080.0f, CameraExtensions::GetAspectInvariant(camera));

    // The offset of the rect is taken off before dividing: (1440 - 960) / 960 = 0.5 and 270 / 1080
    // = 0.25. The depth of 5 passes through unchanged.
    const Vector3 viewport = CameraExtensions::ScreenToViewportPointInvariant(camera, {1440, 270, 5});
    EXPECT_EQ(Vector3(0.5f, 0.25f, 5), viewport);
    EXPECT_EQ(Vector3(1440, 270, 5), CameraExtensions::ViewportToScreenPointInvariant(camera, viewport));

    // Screen point (1440, 540) is the centre of the camera's half, so it lies on the view axis. A
    // depth of 10 from z = -10 then lands on the world origin.
    camera->transform()->setPosition({0, 0, -10});
    const Vector3 world = CameraExtensions::ScreenToWorldPointInvariant(camera, {1440, 540, 10});
    EXPECT_NEAR(0.0f, world.x, 1e-4f);
    EXPECT_NEAR(0.0f, world.y, 1e-4f);
    EXPECT_NEAR(0.0f, world.z, 1e-4f);
    // Projecting the point back must return the pixel it came from. The tolerance is wider here
    // because the values are in the hundreds and thousands.
    const Vector3 screen = CameraExtensions::WorldToScreenPointInvariant(camera, world);
    EXPECT_NEAR(1440.0f, screen.x, 1e-2f);
    EXPECT_NEAR(540.0f, screen.y, 1e-2f);
    const Engine::Ray ray = CameraExtensions::ScreenPointToRayInvariant(camera, {1440, 540});
    EXPECT_NEAR(1.0f, ray.direction.z, 1e-4f);
    EXPECT_THROW(CameraExtensions::GetAspectInvariant(nullptr), Tamsel::ArgumentNullException);
}

TEST_F(EngineObjectExtensions, MaterialMeshAndRendererOperations) {
    Engine::Shader::Description description;
    description.name = "Test/Blend";
    auto shader = Engine::Shader::Register(description);
    auto material = std::make_shared<Engine::Material>(shader);
    MaterialExtensions::SetSrcBlendMode(material.get(), Engine::BlendMode::SrcAlpha);
    MaterialExtensions::SetDstBlendMode(material.get(), Engine::BlendMode::OneMinusSrcAlpha);
    // The blend factors are stored as integers under these property names: SrcAlpha reads back as
    // 5 and OneMinusSrcAlpha as 10.
    EXPECT_EQ(5, material->GetInt("_SrcBlend"));
    EXPECT_EQ(10, material->GetInt("_DstBlend"));

    Engine::Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh.setUv({{0.25f, 0.5f}, {1, 0}, {0, 1}});
    // The second channel gets the same coordinates as the first, so any difference after mirroring
    // comes from the channel range alone.
    mesh.SetUVs(1, {{0.25f, 0.5f}, {1, 0}, {0, 1}});
    // Both ends of the channel range are inclusive, so 0 to 0 mirrors one channel. Mirroring
    // replaces u with 1 - u and keeps v: (0.25, 0.5) becomes (0.75, 0.5).
    auto mirrored = MeshExtensions::MirrorU(&mesh, 0, 0);
    EXPECT_EQ(Vector2(0.75f, 0.5f), mirrored->uv()[0]);
    EXPECT_EQ(Vector2(0.25f, 0.5f), mirrored->uv2()[0]);  // outside the range
    EXPECT_EQ(Vector2(0.25f, 0.5f), mesh.uv()[0]);        // the original is unchanged
    // A start above the end is accepted without an exception, and the first channel comes back
    // unmirrored.
    EXPECT_EQ(Vector2(0.25f, 0.5f), MeshExtensions::MirrorU(&mesh, 3, 1)->uv()[0]);
    try {
        // Both arguments are out of range here, and the expectation below fixes that the start is
        // the one reported.
        MeshExtensions::MirrorU(&mesh, 8, 8);
        FAIL();
    } catch (const Tamsel::ArgumentOutOfRangeException& e) {
        EXPECT_EQ("startChannel", e.ParamName());
    }
    try {
        MeshExtensions::MirrorU(&mesh, 0, -1);
        FAIL();
    } catch (const Tamsel::ArgumentOutOfRangeException& e) {
        EXPECT_EQ("endChannel", e.ParamName());
    }
    // One colour is repeated for each of the three vertices, and the last entry is checked to show
    // the array is filled to its end.
    MeshExtensions::SetVertexColors(&mesh, Color::red);
    ASSERT_EQ(3u, mesh.colors().size());
    EXPECT_EQ(Color::red, mesh.colors()[2]);

    auto* renderer = GameObject::Create("R")->AddComponent<Engine::MeshRenderer>();
    auto m1 = std::make_shared<Engine::Material>(shader), m2 = std::make_shared<Engine::Material>(shader);
    renderer->setSharedMaterials({m1});
    // Materials already present are skipped, and so are repeats within the added list: m1 is not
    // added again and m2 goes in once.
    RendererExtensions::AddSharedMaterials(renderer, {m1, m2, m2});
    EXPECT_EQ((std::vector<std::shared_ptr<Engine::Material>>{m1, m2}), renderer->sharedMaterials());
    renderer->setSharedMaterials({m1, m2, m1});
    // Each listed material removes one occurrence, the first. From m1, m2, m1 the leading m1 goes
    // and the trailing one stays.
    RendererExtensions::RemoveSharedMaterials(renderer, {m1});
    EXPECT_EQ((std::vector<std::shared_ptr<Engine::Material>>{m2, m1}), renderer->sharedMaterials());
}

TEST_F(EngineObjectExtensions, RenderTexturesClearAndReadBack) {
    auto rt = std::make_shared<Engine::RenderTexture>(4, 2, 24);
    auto other = std::make_shared<Engine::RenderTexture>(2, 2, 0);
    // A different texture is made active so that the checks below can see whether Clear and
    // ToTexture2D restore it after switching to their own target.
    Engine::RenderTexture::setActive(other.get());
    RenderTextureExtensions::Clear(rt.get(), true, true, Color(0, 1, 0, 1), 1.0f);
    EXPECT_EQ(other.get(), Engine::RenderTexture::active());

    auto texture = RenderTextureExtensions::ToTexture2D(rt.get(), Engine::TextureFormat::RGBA32, false, false);
    ASSERT_TRUE(texture);
    EXPECT_EQ(4, texture->width());
    EXPECT_EQ(2, texture->height());
    EXPECT_EQ(1, texture->mipmapCount());
    // Pixel (3, 1) is the far corner of the 4 x 2 image, so the copy has to cover the full width
    // and height.
    EXPECT_EQ(Color(0, 1, 0, 1), texture->GetPixel(3, 1));
    EXPECT_EQ(other.get(), Engine::RenderTexture::active());

    // Called without a colour, Clear fills with fully transparent black, replacing the green from
    // before.
    RenderTextureExtensions::Clear(rt.get());
    EXPECT_EQ(
        Color(0, 0, 0, 0),
        RenderTextureExtensions::ToTexture2D(rt.get(), Engine::TextureFormat::RGBA32, false, false)->GetPixel(0, 0));
    // The active texture is shared state outside this test and was set from a raw pointer, so it
    // is reset before the local owner goes out of scope.
    Engine::RenderTexture::setActive(nullptr);
}

TEST_F(EngineObjectExtensions, TexturePalettesSpritesAndFiles) {
    auto texture = std::make_shared<Engine::Texture2D>(2, 2, Engine::TextureFormat::RGBA32, false);
    texture->setName("Swatch");
    // Pixels are given row by row starting at (0, 0), which puts blue at (1, 0). The file check
    // further down reads that position.
    texture->SetPixels({Color::red, Color::blue, Color::red, Color::white});
    texture->Apply();
    // The palette holds each colour once, in order of first appearance, so four pixels with red
    // twice give three entries.
    const auto palette = Texture2DExtensions::GetPalette(texture.get(), 0);
    EXPECT_EQ((std::vector<Color>{Color::red, Color::blue, Color::white}), palette);
    EXPECT_EQ(3u, Texture2DExtensions::GetPalette32(texture.get(), 0).size());
    try {
        // The texture was created without mipmaps, so level 0 is the only valid one and 1 is
        // already too high.
        Texture2DExtensions::GetPalette(texture.get(), 1);
        FAIL();
    } catch (const Tamsel::ArgumentOutOfRangeException& e) {
        EXPECT_EQ("mipLevel", e.ParamName());
    }

    // The shared pointer is passed, not the raw one, and the sprite hands back that same texture
    // below.
    auto sprite = Texture2DExtensions::ToSprite(texture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ("Swatch", sprite->name());
    EXPECT_EQ(Engine::Rect(0, 0, 2, 2), sprite->rect());
    EXPECT_EQ(Vector2(1, 1), sprite->pivot());  // the centre, in pixels
    EXPECT_EQ(texture, sprite->texture());

    const auto path = dataDir() / "swatch.png";
    // An encoder turns a texture into bytes or into nothing. It is stored in a variable because
    // the argument checks below use it again.
    const Texture2DExtensions::Encoder png = [](const Engine::Texture2D& t) { return t.EncodeToPNG(); };
    ASSERT_TRUE(Texture2DExtensions::WriteFile(texture.get(), path, png));
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size of 1 x 1 is only a start: LoadImage must resize the texture, otherwise pixel (1, 0)
    // would not exist.
    Engine::Texture2D readBack(1, 1);
    ASSERT_TRUE(readBack.LoadImage(bytes));
    EXPECT_EQ(Color::blue, readBack.GetPixel(1, 0));
    // An encoder that returns nothing makes WriteFile answer false, and no empty file may be left
    // behind.
    EXPECT_FALSE(Texture2DExtensions::WriteFile(texture.get(), dataDir() / "none.png",
                                                [](const Engine::Texture2D&) { return std::nullopt; }));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "none.png"));
    EXPECT_THROW(Texture2DExtensions::WriteFile(texture.get(), "", png), Tamsel::ArgumentNullException);
    EXPECT_THROW(Texture2DExtensions::WriteFile(texture.get(), path, {}), Tamsel::ArgumentNullException);

    // This step comes last because the palette and encoding checks above need readable pixels.
    texture->Apply(false, true);  // no longer readable
    EXPECT_THROW(Texture2DExtensions::GetPalette32(texture.get(), 5), Tamsel::ArgumentException);
}

TEST_F(EngineObjectExtensions, LightProbeLightingFromPointAndDirectionalLights) {
    auto* pointObject = GameObject::Create("Point");
    auto* point = pointObject->AddComponent<Engine::Light>();
    point->type = Engine::LightType::Point;
    point->range = 4.0f;
    point->intensity = 2.0f;
    pointObject->transform()->setPosition({0, 4, 0});
    // The vector is an offset from the light, not a world position: the light itself sits at (0,
    // 4, 0). A length of 4 equals the range and gives 1/26, while a zero offset gives full
    // strength.
    EXPECT_FLOAT_EQ(1.0f / 26.0f, SphericalHarmonicsL2Extensions::CalculateQuadraticAttenuation(point, {0, 4, 0}));
    EXPECT_FLOAT_EQ(1.0f, SphericalHarmonicsL2Extensions::CalculateQuadraticAttenuation(point, Vector3::zero));

    Engine::SphericalHarmonicsL2 probe;
    // WithLight changes the probe it is given and returns a reference to it, so calls can be
    // chained.
    Engine::SphericalHarmonicsL2& same = SphericalHarmonicsL2Extensions::WithLight(probe, point, Vector3::zero);
    EXPECT_EQ(&probe, &same);
    Engine::SphericalHarmonicsL2 expected;
    // The point light is added as a directional one, using the direction from the sampled position
    // up to the light. Its strength is the intensity times the attenuation, 2 * 1/26.
    expected.AddDirectionalLight({0, 1, 0}, Color::white, 2.0f / 26.0f);
    EXPECT_EQ(expected, probe);

    auto* sunObject = GameObject::Create("Sun");
    auto* sun = sunObject->AddComponent<Engine::Light>();
    sun->type = Engine::LightType::Directional;
    sun->color = Color(1, 0.5f, 0.25f, 1);
    sunObject->transform()->setRotation(Engine::Quaternion::Euler(90, 0, 0));  // shines straight down
    Engine::SphericalHarmonicsL2 lit;
    // WithLights skips null entries in the list, whereas WithLight throws for a null light, as
    // checked at the end of this test.
    SphericalHarmonicsL2Extensions::WithLights(lit, {nullptr, sun}, Vector3::zero);
    // Light travelling down reaches surfaces that face up, so the upward sample must be the
    // brighter one.
    EXPECT_GT(lit.Evaluate({0, 1, 0}).r, lit.Evaluate({0, -1, 0}).r);

    // Spot lights are rejected, and the exception text is just the name of the light type.
    sun->type = Engine::LightType::Spot;
    try {
        SphericalHarmonicsL2Extensions::WithLight(lit, sun, Vector3::zero);
        FAIL();
    } catch (const Tamsel::NotSupportedException& e) {
        EXPECT_STREQ("Spot", e.what());
    }
    EXPECT_THROW(SphericalHarmonicsL2Extensions::WithLight(lit, nullptr, Vector3::zero), Tamsel::ArgumentNullException);
}

TEST_F(EngineObjectExtensions, RootComponentsAreLookedForOnRootsOnly) {
    auto* first = GameObject::Create("First");
    auto* holder = GameObject::Create("Holder");
    auto* child = GameObject::Create("Child", first->transform());
    // A light exists in the scene at this point, but on a child, so the root search must still
    // fail and leave the output null.
    child->AddComponent<Engine::Light>();
    Engine::Scene scene = Engine::SceneManager::GetActiveScene();
    Engine::Light* light = nullptr;
    EXPECT_FALSE(SceneExtensions::TryGetRootComponent(scene, light));
    EXPECT_EQ(nullptr, light);
    // Holder is the second root created, so the search has to go on past First, which has no light
    // of its own.
    auto* rootLight = holder->AddComponent<Engine::Light>();
    EXPECT_TRUE(SceneExtensions::TryGetRootComponent(scene, light));
    EXPECT_EQ(rootLight, light);
    EXPECT_EQ(rootLight, SceneExtensions::FindRootComponent<Engine::Light>(scene));
}

}  // namespace
