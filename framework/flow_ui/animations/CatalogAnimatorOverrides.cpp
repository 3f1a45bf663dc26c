/*
 * Builds a catalog controller around the animator's current one and installs it in Awake.
 * Overrides the current controller already carries are applied first, then the references from the
 * list asset. OnDestroy disposes of the controller that was made.
 */
#include "framework/flow_ui/animations/CatalogAnimatorOverrides.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/CollectionPool.h"

namespace Tamsel::Animations {

std::shared_ptr<CatalogAnimatorController> CatalogAnimatorOverrides::ToCatalogAnimatorController(
    const std::shared_ptr<Engine::RuntimeAnimatorController>& controller,
    const std::vector<Assets::AnimationClipReferenceKeyValuePair>* overrides) {
    if (!controller) throw ArgumentNullException("controller");
    if (overrides == nullptr) throw ArgumentNullException("overrides");
    auto result = std::make_shared<CatalogAnimatorController>(controller);
    result->setName(controller->name());
    if (const auto* own = dynamic_cast<const Engine::AnimatorOverrideController*>(controller.get())) {
        auto pairs = Collections::CollectionPool<std::vector<Engine::AnimationClipPair>>::Get();
        own->GetOverrides(*pairs);
        result->ApplyOverrides(*pairs);
    }
    for (const auto& pair : *overrides) {
        // An unusable pair is skipped and the rest of the list still applies. A pair needs a clip
        // that is not destroyed and a reference whose runtime key is valid.
        if (!pair.Key() || pair.Key()->IsDestroyed() || !pair.Value() || !pair.Value()->RuntimeKeyIsValid()) continue;
        result->SetOverride(pair.Key(), pair.Value());
    }
    return result;
}

void CatalogAnimatorOverrides::Awake() {
    if (!_animator) return;
    // An absent list asset becomes an empty list, because a null pointer would make the conversion
    // throw. An animator without a controller does make it throw ArgumentNullException.
    static const std::vector<Assets::AnimationClipReferenceKeyValuePair> s_None;
    _controller =
        ToCatalogAnimatorController(_animator->runtimeAnimatorController(), _overrides ? &_overrides->Data() : &s_None);
    _animator->setRuntimeAnimatorController(_controller);
}

void CatalogAnimatorOverrides::OnDestroy() {
    // The pointer is null when Awake found no animator or did not finish.
    if (_controller) _controller->Dispose();
}

void CatalogAnimatorOverrides::Reset() { _animator = GetComponent<Engine::Animator>(); }

void CatalogAnimatorOverrides::DescribeFields(Engine::FieldTable<CatalogAnimatorOverrides>& f) {
    f.Field("_animator", &CatalogAnimatorOverrides::_animator);
    f.Field("_overrides", &CatalogAnimatorOverrides::_overrides);
}

}  // namespace Tamsel::Animations
