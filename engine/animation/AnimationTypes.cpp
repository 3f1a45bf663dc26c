/*
 * Loads animator controllers from resources and registers the animation types with the type
 * registry and the asset catalog. LoadRuntimeAnimatorController is the one way in: it looks in a
 * shared map of weak pointers, reads the JSON, picks the plain or the override form by its keys,
 * and notes the path on the result. The two LoadAsset methods and the catalog loaders call it and
 * then narrow the result to the kind they need. The registration puts the base types first,
 * because the animator and the behaviour base are registered on top of them.
 */
#include "engine/animation/AnimationTypes.h"

#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationFieldCodecs.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

namespace {

// Holds plain and override controllers in one map, by root and path. The pointers are weak, so a
// controller lives only as long as something else uses it.
std::map<std::string, std::weak_ptr<RuntimeAnimatorController>, std::less<>>& LoadedControllers() {
    static std::map<std::string, std::weak_ptr<RuntimeAnimatorController>, std::less<>> s_Loaded;
    // Runs on the first call only, so the hook that empties the map is added once.
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.AnimatorControllers", [] { LoadedControllers().clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Loaded;
}

// Either key is enough to make a document an override controller. The loader and the catalog both
// ask this function, so they agree on the kind.
bool IsOverrideDocument(const nlohmann::json& json) {
    return json.is_object() && (json.contains("overrides") || json.contains("controller"));
}

// Gives the fields as getter and setter pairs, not as bare members, since the setters carry logic:
// setting the controller unbinds the old one and binds the new one.
void DescribeAnimator(FieldTable<Animator>& f) {
    f.Property("m_Controller", &Animator::runtimeAnimatorController, &Animator::setRuntimeAnimatorController);
    f.Property("m_UpdateMode", &Animator::updateMode, &Animator::setUpdateMode);
    f.Property("m_ApplyRootMotion", &Animator::applyRootMotion, &Animator::setApplyRootMotion);
    f.Property("m_KeepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable,
               &Animator::setKeepAnimatorStateOnDisable);
    f.Property("m_Speed", &Animator::speed, &Animator::setSpeed);
}

template <typename T>
AssetCatalog::Catalogs::AssetLoader ControllerLoader() {
    // The dynamic cast gives null when the resource holds another kind of controller, so the asset
    // comes back empty instead of under a wrong type. For RuntimeAnimatorController both kinds
    // pass.
    return [](const AssetCatalog::ResourceLocation& location) {
        auto controller = std::dynamic_pointer_cast<T>(LoadRuntimeAnimatorController(location.internalId));
        return AssetCatalog::Detail::LoadedAsset{std::static_pointer_cast<Object>(controller), nullptr};
    };
}

}  // namespace

std::shared_ptr<RuntimeAnimatorController> LoadRuntimeAnimatorController(std::string_view resourcePath) {
    auto& loaded = LoadedControllers();
    // The root is part of the key, so equal paths under two roots stay apart.
    const std::string cacheKey = Resources::Root().generic_string() + "|" + std::string(resourcePath);
    // An entry whose controller has died does not lock, and the resource is read anew.
    if (auto it = loaded.find(cacheKey); it != loaded.end())
        if (auto controller = it->second.lock()) return controller;
    auto json = Resources::LoadJson(resourcePath);
    if (!json) {
        Debug::LogError(Tamsel::Format("Animator: no controller resource at '{0}'.", resourcePath));
        return nullptr;
    }
    std::shared_ptr<RuntimeAnimatorController> controller;
    // Tested first, so a document that has both "layers" and "controller" is read as an override
    // controller.
    if (IsOverrideDocument(*json))
        controller = AnimatorOverrideController::FromJson(*json, resourcePath);
    else
        controller = AnimatorController::FromJson(*json, resourcePath);
    // A failed parse is not remembered, so a later call tries the resource again.
    if (!controller) return nullptr;
    // The field codec writes a controller as this path, and writes null when it is empty, so it
    // has to be set before the controller is handed out.
    controller->setResourcePath(std::string(resourcePath));
    loaded[cacheKey] = controller;
    return controller;
}

// Loads either kind, then narrows it. The error here is for a resource of the other kind only; a
// null from the loader is passed on without a second message.
std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(std::string_view resourcePath) {
    auto controller = LoadRuntimeAnimatorController(resourcePath);
    auto plain = std::dynamic_pointer_cast<AnimatorController>(controller);
    if (controller && !plain)
        Debug::LogError(Tamsel::Format("Animator: '{0}' is an override controller, not a controller.", resourcePath));
    return plain;
}

// The counterpart for override controllers: a plain controller is logged and gives null.
std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::LoadAsset(std::string_view resourcePath) {
    auto controller = LoadRuntimeAnimatorController(resourcePath);
    auto overrides = std::dynamic_pointer_cast<AnimatorOverrideController>(controller);
    if (controller && !overrides)
        Debug::LogError(Tamsel::Format("Animator: '{0}' is a controller, not an override controller.", resourcePath));
    return overrides;
}

void RegisterAnimationTypes() {
    if (!Engine::FirstRegistration(&RegisterAnimationTypes)) return;  // reached from every library above
    // Registered already, with the bases before them (a state behaviour's
    // loading comes back here). Asked of the registry, so a restored registry
    // gets them again.
    if (TypeRegistry::Find<Animator>() != nullptr) return;
    // Has to run before the calls below, which name Object and Behaviour as bases.
    RegisterAssetTypes();  // the bases
    // Registered without a factory: it serves as the base for concrete behaviours and is not
    // created by its own name.
    TypeRegistry::Register<StateMachineBehaviour, Object>("StateMachineBehaviour", eTypeFlags::NoFactory);
    TypeRegistry::Register<Animator, Behaviour>("Animator", &DescribeAnimator);

    using AssetCatalog::Catalogs;
    Catalogs::RegisterAssetType("AnimatorOverrideController", ControllerLoader<AnimatorOverrideController>(),
                                [](const nlohmann::json& json) { return IsOverrideDocument(json); });
    Catalogs::RegisterAssetType("AnimatorController", ControllerLoader<AnimatorController>(),
                                [](const nlohmann::json& json) { return json.is_object() && json.contains("layers"); });
    // Has no document test, unlike its neighbours: it accepts both kinds, and the two entries
    // above already tell them apart.
    Catalogs::RegisterAssetType("RuntimeAnimatorController", ControllerLoader<RuntimeAnimatorController>());
    Catalogs::RegisterAssetType(
        "AnimationClip",
        [](const AssetCatalog::ResourceLocation& location) {
            return AssetCatalog::Detail::LoadedAsset{
                std::static_pointer_cast<Object>(AnimationClip::LoadAsset(location.internalId)), nullptr};
        },
        [](const nlohmann::json& json) {
            // A clip is recognised by its "length" key, so a file without one does not pass this
            // test, although FromJson would fill in 1 second. A document with "components" is not
            // taken for a clip, even if it has a length.
            return json.is_object() && json.contains("length") && !json.contains("components");
        });
}

}  // namespace Engine
