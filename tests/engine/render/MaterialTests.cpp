/*
 * Checks what materials, renderers and mesh filters copy and what they share, mostly by changing
 * one object and reading another. Shaders are looked up or registered by name and supply the
 * defaults that a material falls back on until it has a value of its own. Global shader values and
 * keywords belong to no material and last until the application is reset. The mesh test feeds in
 * attributes that don't fit the vertices, then follows a mesh through a filter to the renderer's
 * world bounds.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/render/Shader.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace Engine;
using namespace RenderTesting;

namespace {
class MaterialTest : public EngineTesting::EngineTest {};
}  // namespace

TEST_F(MaterialTest, CopiesDoNotShareChanges) {
    Material original(Shader::Find("Standard"));
    original.setName("Paint");
    original.setColor(Color::red);
    original.SetFloat("_Glossiness", 0.25f);
    original.SetFloatArray("_OffsetU", std::vector<float>(160, 1.0f));
    original.EnableKeyword("ZIPPER_BOOST");
    original.setRenderQueue(3050);
    auto texture = std::make_shared<Texture2D>(2, 2);
    original.setMainTexture(texture);
    original.setMainTextureScale({2, 3});

    Material copy(original);
    EXPECT_EQ(copy.name(), "Paint");
    EXPECT_EQ(copy.shader(), original.shader());
    EXPECT_EQ(copy.color(), Color::red);
    EXPECT_EQ(copy.GetFloatArray("_OffsetU").size(), 160u);
    EXPECT_TRUE(copy.IsKeywordEnabled("ZIPPER_BOOST"));
    EXPECT_EQ(copy.renderQueue(), 3050);
    // The copy refers to the same texture object; only the reference is duplicated, not the
    // pixels.
    EXPECT_EQ(copy.mainTexture(), texture);
    EXPECT_EQ(copy.mainTextureScale(), Vector2(2, 3));

    // Colour, float, keyword, texture offset and shader are each changed on the copy, so any one
    // of them still shared with the original would show up below.
    copy.setColor(Color::blue);
    copy.SetFloat("_Glossiness", 0.75f);
    copy.DisableKeyword("ZIPPER_BOOST");
    copy.setMainTextureOffset({0.5f, 0});
    copy.setShader(Shader::Find("Unlit/Color"));
    EXPECT_EQ(original.color(), Color::red);
    EXPECT_FLOAT_EQ(original.GetFloat("_Glossiness"), 0.25f);
    EXPECT_TRUE(original.IsKeywordEnabled("ZIPPER_BOOST"));
    EXPECT_EQ(original.mainTextureOffset(), Vector2(0, 0));
    EXPECT_EQ(original.shader()->name(), "Standard");
}

TEST_F(MaterialTest, RendererMaterialIsItsOwnCopyAndSharedMaterialIsNot) {
    auto shared = MakeMaterial(Color::white);
    shared->setName("Body");
    MeshRenderer* first = AddDrawable("A", MakeQuad(0, 0, 1, 1), shared);
    MeshRenderer* second = AddDrawable("B", MakeQuad(0, 0, 1, 1), shared);
    EXPECT_EQ(first->sharedMaterial(), shared);

    // The first call to material() copies the shared one and puts the copy in the renderer's slot.
    // From then on sharedMaterial() returns that copy too, and the second renderer keeps the
    // original.
    auto own = first->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Body (Instance)");
    EXPECT_EQ(first->material(), own);  // made once
    EXPECT_EQ(first->sharedMaterial(), own);
    own->setColor(Color::green);
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(second->sharedMaterial(), shared);

    // Changing the shared one reaches every renderer that still uses it.
    second->sharedMaterial()->setColor(Color::yellow);
    EXPECT_EQ(shared->color(), Color::yellow);

    // Assigning a material as the renderer's own makes no further copy.
    auto given = MakeMaterial(Color::black);
    second->setMaterial(given);
    EXPECT_EQ(second->material(), given);
    // A material handed over this way counts as the renderer's own, so material() returns it as it
    // is.
    EXPECT_TRUE(second->HasInstanceMaterial());

    // Several slots: materials() copies each.
    first->setSharedMaterials({shared, given});
    auto all = first->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0], shared);
    EXPECT_NE(all[1], given);
    // The copies replace the shared materials in the slots, in the same order.
    EXPECT_EQ(first->sharedMaterials(), all);
}

TEST_F(MaterialTest, ShadersAreFoundByNameAndUnknownNamesGiveNull) {
    EXPECT_EQ(Shader::Find("TamselSprite/UnlitBlendColor"), nullptr);
    EXPECT_NE(Shader::Find("Unlit/Color"), nullptr);
    // Find returns null for an unknown name, but a material made from one still gets a shader: the
    // error shader.
    Material fallback("Custom/NeverRegistered");
    EXPECT_EQ(fallback.shader()->name(), "Hidden/InternalErrorShader");

    Shader::Description d;
    d.name = "Custom/GhostTrack";
    d.renderQueue = 3000;
    d.properties = {{"_GrayScaleOn", ShaderPropertyType::Float, {0, 0, 0, 0}, ""}};
    auto ghost = Shader::Register(d);
    EXPECT_EQ(Shader::Find("Custom/GhostTrack"), ghost);
    Material onGhost(ghost);
    EXPECT_TRUE(onGhost.HasProperty("_GrayScaleOn"));
    EXPECT_FALSE(onGhost.HasProperty("_Color"));
    // Setting a value that the shader doesn't declare still stores it in the material, and
    // HasProperty then reports it.
    onGhost.SetColor("_Color", Color::red);
    EXPECT_TRUE(onGhost.HasProperty("_Color"));
    // The material has set no queue of its own, so it reports the shader's 3000.
    EXPECT_EQ(onGhost.renderQueue(), 3000);
    // Neither the material nor the shader's description sets this tag, so the fallback argument
    // comes back.
    EXPECT_EQ(onGhost.GetTag("RenderType", true, "Opaque"), "Opaque");
    onGhost.SetOverrideTag("RenderType", "Transparent");
    EXPECT_EQ(onGhost.GetTag("RenderType", true), "Transparent");

    // Values by property id are the values by name.
    const int id = Shader::PropertyToID("_GrayScaleOn");
    EXPECT_EQ(Shader::PropertyToID("_GrayScaleOn"), id);
    // Written by id and read by name, so both must lead to the same stored value.
    onGhost.SetFloat(id, 1.0f);
    EXPECT_FLOAT_EQ(onGhost.GetFloat("_GrayScaleOn"), 1.0f);

    // Unset values read the shader's defaults.
    Material standard(Shader::Find("Standard"));
    EXPECT_EQ(standard.color(), Color::white);
    EXPECT_FLOAT_EQ(standard.GetFloat("_Cutoff"), 0.5f);
    // A name that neither the material nor the shader knows reads as 0 instead of failing.
    EXPECT_FLOAT_EQ(standard.GetFloat("_Unknown"), 0.0f);
}

TEST_F(MaterialTest, GlobalValuesAndKeywordsLastUntilReset) {
    Shader::SetGlobalFloat("_SpecularLight2Intensity", 0.5f);
    Shader::SetGlobalVectorArray("_CharacterPositions", std::vector<Vector4>(5, Vector4(1, 2, 3, 4)));
    Shader::EnableKeyword("GRID_TEXTURE_MAP_ON");
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SpecularLight2Intensity"), 0.5f);
    EXPECT_EQ(Shader::GetGlobalVectorArray("_CharacterPositions").size(), 5u);
    EXPECT_TRUE(Shader::IsKeywordEnabled("GRID_TEXTURE_MAP_ON"));
    Shader::DisableKeyword("GRID_TEXTURE_MAP_ON");
    EXPECT_FALSE(Shader::IsKeywordEnabled("GRID_TEXTURE_MAP_ON"));
    // This keyword is left on so that the reset has one to clear; the other was already switched
    // off by hand.
    Shader::EnableKeyword("GRID_TEXTURE_MAP_OFF");
    Application::Reset();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_SpecularLight2Intensity"), 0.0f);
    EXPECT_FALSE(Shader::IsKeywordEnabled("GRID_TEXTURE_MAP_OFF"));
}

TEST_F(MaterialTest, MeshAttributesMustFitTheVertices) {
    Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    ScopedLogCapture log;
    // With three vertices the highest valid index is 2. The whole list is refused, not just the
    // bad entry.
    mesh.setTriangles({0, 1, 3});  // index out of range
    EXPECT_TRUE(mesh.triangles().empty());
    mesh.setUv({{0, 0}});  // wrong length
    EXPECT_TRUE(mesh.uv().empty());
    // One error for each refused call; the capture also keeps these expected errors apart from
    // real ones.
    EXPECT_EQ(log->Count(LogType::Error), 2u);
    mesh.setTriangles({0, 1, 2});
    EXPECT_EQ(mesh.bounds().size(), Vector3(1, 1, 0));
    mesh.RecalculateNormals();
    // The edges from the first vertex are (0, 1, 0) and (1, 1, 0), and their cross product is (0,
    // 0, -1).
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, -1));  // clockwise faces the viewer at -z

    // The filter's own mesh is a copy; the shared one is untouched.
    auto shared = std::make_shared<Mesh>(mesh);
    GameObject* go = GameObject::Create("M");
    auto* filter = go->AddComponent<MeshFilter>();
    filter->setSharedMesh(shared);
    auto own = filter->mesh();
    EXPECT_NE(own, shared);
    // Triangles 0, 1, 2 need three vertices, so shrinking the mesh to one drops them instead of
    // leaving indices out of range.
    own->setVertices({{0, 0, 0}});
    EXPECT_EQ(shared->vertexCount(), 3);
    EXPECT_TRUE(own->triangles().empty());  // they no longer fit

    // World bounds follow the transform.
    auto* renderer = go->AddComponent<MeshRenderer>();
    // The filter's own copy is down to a single point, so the shared triangle goes back in to give
    // the bounds an extent.
    filter->setSharedMesh(shared);
    go->transform()->setPosition({10, 0, 0});
    go->transform()->setLocalScale({2, 2, 2});
    // The local box runs from 0 to 1 in x and y. Scaled by 2 and then moved by 10 in x, it spans
    // 10 to 12 and 0 to 2.
    EXPECT_EQ(renderer->bounds().min(), Vector3(10, 0, 0));
    EXPECT_EQ(renderer->bounds().max(), Vector3(12, 2, 0));
}
