/*
 * Repairs an asset after it was loaded from a pack: the renderers below its game object get their
 * shaders looked up again by name, then the installed sprite links are told which pack it came
 * from. The links are shared by every processor, and each of the two may be empty, in which case
 * its step is skipped.
 */
#include "framework/content/assets/bundles/BundleAssetProcessor.h"

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Tamsel::Assets::Bundles {

namespace {

// Installed once by the sprite package's registration: code, not state.
BundleAssetProcessor::SpritePackLinks& BundleSpritePackLinks() {
    static BundleAssetProcessor::SpritePackLinks s_Links;
    return s_Links;
}

void RefindBundleShaders(Engine::GameObject& root) {
    for (Engine::Renderer* renderer : root.GetComponentsInChildren<Engine::Renderer>(true)) {
        const std::shared_ptr<Engine::Material> material = renderer->sharedMaterial();
        if (!material) continue;
        std::shared_ptr<Engine::Shader> shader;
        // The name is read from the shader the material holds now, so this must come before
        // setShader replaces it. The fallback covers both a missing shader and a name that Find
        // does not know.
        if (material->shader()) shader = Engine::Shader::Find(material->shader()->name());
        if (!shader) shader = Engine::Shader::Find(BundleAssetProcessor::FALLBACK_SHADER_NAME);
        material->setShader(std::move(shader));
    }
}

}  // namespace

void BundleAssetProcessor::SetSpritePackLinks(SpritePackLinks links) { BundleSpritePackLinks() = std::move(links); }

void BundleAssetProcessor::Process(Engine::Object* asset, Engine::Object* source) {
    if (!Engine::IsAlive(asset)) return;
    Engine::GameObject* root = dynamic_cast<Engine::GameObject*>(asset);
    // A loaded component stands for its whole game object, so the tree below that object is
    // processed.
    if (auto* component = dynamic_cast<Engine::Component*>(asset)) root = component->gameObject();
    auto* pack = dynamic_cast<Engine::AssetPack*>(source);
    const SpritePackLinks& links = BundleSpritePackLinks();
    if (root != nullptr) {
        RefindBundleShaders(*root);
        if (links.linkSprites) links.linkSprites(*root, pack);
    }
    // This also runs for game objects and components, so the link itself has to tell an atlas from
    // other assets.
    if (links.linkAtlas) links.linkAtlas(*asset, pack);
}

}  // namespace Tamsel::Assets::Bundles
