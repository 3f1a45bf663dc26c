/*
 * Exercises the rendering helpers on live engine objects: texture scaling by aspect ratio, shader
 * replacement across a hierarchy, objects meant for the editor alone, and a cache of template
 * copies. The fixture builds registered shaders and renderers that use them. Components act either
 * when they are enabled or during Frame(), so settings go in first and results are read
 * afterwards. Destruction requested through the engine is checked after a Frame(), using Ref
 * handles where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/DataAsset.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/core/Exceptions.h"
#include "framework/core/rendering/EditorOnly.h"
#include "framework/core/rendering/InstanceCache.h"
#include "framework/core/rendering/RendererRatioToUV.h"
#include "framework/core/rendering/RenderingUtilityTypes.h"
#include "framework/core/rendering/ShaderSwitcher.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Tamsel::Utilities::EditorOnly;
using Tamsel::Utilities::InstanceCache;
using Tamsel::Utilities::RendererRatioToUV;
using Tamsel::Utilities::ShaderSwitcher;

class RenderingUtilities : public EngineTesting::EngineTest {
protected:
    // Registers the shader under its name, which matters because ShaderSwitcher is given names
    // rather than shader objects. Without withColor the material has no _Color property, which
    // lets a test check that colouring skips it.
    static std::shared_ptr<Engine::Shader> MakeShader(const char* name, bool withColor) {
        Engine::Shader::Description d;
        d.name = name;
        auto add = [&](const char* property, Engine::ShaderPropertyType type) {
            Engine::ShaderProperty p;
            p.name = property;
            p.type = type;
            d.properties.push_back(p);
        };
        if (withColor) add("_Color", Engine::ShaderPropertyType::Color);
        add("_MainTex", Engine::ShaderPropertyType::Texture);
        return Engine::Shader::Register(d);
    }

    /// An object with a renderer on a material of the shader; inactive until the caller adds what it tests.
    static GameObject* WithRenderer(const char* name, const std::shared_ptr<Engine::Shader>& shader,
                                    Engine::Transform* parent = nullptr) {
        auto* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
        go->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(std::make_shared<Engine::Material>(shader));
        return go;
    }
};

TEST_F(RenderingUtilities, RatioToUVFollowsTheLongerSide) {
    auto shader = MakeShader("Test/Tiled", false);
    // Both sides are divided by the longer one: 4 by 2 gives 1 and 0.5, 2 by 4 gives 0.5 and 1,
    // and a square keeps 1 and 1.
    const struct {
        Engine::Vector3 scale;
        Vector2 expected;
    } cases[] = {{{4, 2, 1}, {1, 0.5f}}, {{2, 4, 1}, {0.5f, 1}}, {{3, 3, 1}, {1, 1}}};
    for (const auto& c : cases) {
        GameObject* go = WithRenderer("Panel", shader);
        go->transform()->setLocalScale(c.scale);
        // The component reads its settings when it is enabled. Adding it to an inactive object
        // leaves time to set the flag before SetActive(true) runs it; on an active object it would
        // run with the default.
        go->SetActive(false);
        auto* ratio = go->AddComponent<RendererRatioToUV>();
        ratio->UseScaleInsteadOfBounds = true;
        go->SetActive(true);
        EXPECT_EQ(c.expected, go->GetComponent<Engine::MeshRenderer>()->material()->GetTextureScale("_MainTex"))
            << c.scale.x << " x " << c.scale.y;
    }
    // From the renderer's world bounds.
    GameObject* go = WithRenderer("Bounded", shader);
    auto* renderer = go->GetComponent<Engine::MeshRenderer>();
    // With the flag left off, the size comes from the renderer's bounds: 2 by 8 gives 2/8 = 0.25
    // for the short side and 1 for the long one.
    renderer->setBounds(Engine::Bounds({0, 0, 0}, {2, 8, 1}));
    go->SetActive(false);
    go->AddComponent<RendererRatioToUV>();
    go->SetActive(true);
    EXPECT_EQ(Vector2(0.25f, 1), renderer->material()->GetTextureScale("_MainTex"));
}

TEST_F(RenderingUtilities, ShaderSwitcherSwapsTheHierarchyAndKeepsItSwapped) {
    auto original = MakeShader("Test/Original", true);
    auto replacement = MakeShader("Test/Replacement", true);
    auto other = MakeShader("Test/Other", false);

    GameObject* root = WithRenderer("Root", original);
    GameObject* child = WithRenderer("Child", original, root->transform());
    // Plain sits below a swapped child but uses another shader, so it shows that the walk reaches
    // grandchildren and still selects by shader name.
    GameObject* plain = WithRenderer("Plain", other, child->transform());
    auto* switcher = root->AddComponent<ShaderSwitcher>();
    switcher->OriginalShaderName = "Test/Original";
    switcher->NewShaderName = "Test/Replacement";
    switcher->MainColor = Color(0.2f, 0.4f, 0.6f, 1);
    // The names and the colour are set after the component was added; this frame is what applies
    // them.
    Frame();

    auto* rootRenderer = root->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(replacement, rootRenderer->material()->shader());
    EXPECT_EQ(replacement, child->GetComponent<Engine::MeshRenderer>()->material()->shader());
    EXPECT_EQ(other, plain->GetComponent<Engine::MeshRenderer>()->material()->shader());
    EXPECT_EQ(switcher->MainColor, child->GetComponent<Engine::MeshRenderer>()->material()->color());
    // Reading the property back as absent confirms that the main colour was not forced onto a
    // shader that does not declare it.
    EXPECT_FALSE(plain->GetComponent<Engine::MeshRenderer>()->material()->HasProperty("_Color"));

    // The switcher works again on later frames, so a colour or shader set by other code under its
    // root lasts only until the next frame.
    rootRenderer->material()->setColor(Color::red);
    Frame();
    EXPECT_EQ(switcher->MainColor, rootRenderer->material()->color());
    rootRenderer->material()->setShader(original);
    Frame();
    EXPECT_EQ(replacement, rootRenderer->material()->shader());

    EXPECT_THROW(ShaderSwitcher::ReplaceShader(nullptr, original, replacement), Tamsel::ArgumentNullException);
    // EXPECT_THROW would not give access to the exception, so the parameter name is checked in a
    // catch block. FAIL() returns from the test if nothing was thrown.
    try {
        ShaderSwitcher::ChangeShaderMainColor(nullptr, Color::red);
        FAIL();
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ("transform", e.ParamName());
    }
}

TEST_F(RenderingUtilities, EditorOnlyObjectsAreGoneFromTheRunningApp) {
    Tamsel::Utilities::RegisterRenderingUtilityTypes();
    auto* go = GameObject::Create("Guide");
    GameObject::Create("Note", go->transform());
    // The handle turns false once the object is destroyed, which a raw pointer could not report.
    Engine::Ref<GameObject> handle(go);
    go->AddComponent<EditorOnly>();
    // Deactivation happens as soon as the component is added, so the object can no longer be found
    // by name. Destruction follows within the frame, which is why go may still be used here but
    // not after Frame().
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(nullptr, GameObject::Find("Guide"));
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(RenderingUtilities, InstanceCacheCopiesEachTemplateOnceAndOwnsTheCopies) {
    auto* template1 = GameObject::Create("Wheel");
    auto* template2 = GameObject::Create("Door");
    InstanceCache<GameObject> cache;
    GameObject* copy = cache.GetInstance(template1);
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(template1, copy);
    EXPECT_EQ(copy, cache.GetInstance(template1));
    EXPECT_EQ(template1, cache.GetAsset(copy));
    // GetAsset maps a copy back to its template, so it answers null for an object that is not a
    // copy made by this cache.
    EXPECT_EQ(nullptr, cache.GetAsset(template2));
    GameObject* copy2 = cache.GetInstance(template2);
    EXPECT_EQ(2u, cache.Instances().size());

    EXPECT_THROW(cache.GetInstance(nullptr), Tamsel::ArgumentNullException);
    EXPECT_THROW(cache.GetAsset(nullptr), Tamsel::ArgumentNullException);

    // Handles are taken before Dispose because copy and copy2 must not be dereferenced once the
    // frame has destroyed them.
    Engine::Ref<GameObject> h1(copy), h2(copy2);
    cache.Dispose();
    Frame();
    EXPECT_FALSE(h1);
    EXPECT_FALSE(h2);
    EXPECT_TRUE(Engine::IsAlive(template1));
    // The instance list can still be read after disposal and is empty, whereas a second Dispose
    // throws.
    EXPECT_TRUE(cache.Instances().empty());
    try {
        cache.Dispose();
        FAIL();
    } catch (const Tamsel::ObjectDisposedException& e) {
        EXPECT_EQ("InstanceCache", e.ObjectName());
    }
}

TEST_F(RenderingUtilities, InstanceCacheOfAssetsMakesIndependentCopies) {
    auto material = std::make_shared<Engine::Material>(MakeShader("Test/Cached", true));
    material->setName("Paint");
    InstanceCache<Engine::Material> cache;
    auto copy = cache.GetInstance(material);
    ASSERT_TRUE(copy);
    EXPECT_EQ("Paint (Clone)", copy->name());
    EXPECT_EQ(copy, cache.GetInstance(material));
    EXPECT_EQ(material, cache.GetAsset(copy));
    // Colouring the copy must not reach the template, otherwise everything sharing the original
    // material would change.
    copy->setColor(Color::red);
    EXPECT_NE(Color::red, material->color());

    // A copy destroyed by someone else is made again.
    Engine::Object::DestroyImmediate(copy.get());
    auto fresh = cache.GetInstance(material);
    EXPECT_NE(copy, fresh);
    EXPECT_EQ(material, cache.GetAsset(fresh));
    // The dead copy's reverse entry goes too, so only the fresh copy leads back to the material.
    EXPECT_EQ(nullptr, cache.GetAsset(copy));
}

}  // namespace
