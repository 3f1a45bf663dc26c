// A scene component that makes its animator play a catalog controller: when
// created it replaces the animator's controller by a CatalogAnimatorController
// over it whose clips the override list names are loaded from the catalog by
// the states that play them. It gives the loads back when it is destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/animations/CatalogAnimatorController.h"
#include "framework/flow_ui/animations/assets/AnimationClipOverrideListAsset.h"

namespace Tamsel::Animations {

class CatalogAnimatorOverrides : public Engine::Behaviour {
public:
    CatalogAnimatorOverrides() = default;
    CatalogAnimatorOverrides(Engine::Animator* animator,
                             std::shared_ptr<Assets::AnimationClipOverrideListAsset> overrides)
        : _animator(animator), _overrides(std::move(overrides)) {}

    /// A catalog controller over `controller` (its own overrides copied when
    /// it is an override controller) with the references of the pairs that
    /// have a clip and a valid catalog key.
    /// ArgumentNullException ("controller", "overrides") for a missing argument.
    static std::shared_ptr<CatalogAnimatorController> ToCatalogAnimatorController(
        const std::shared_ptr<Engine::RuntimeAnimatorController>& controller,
        const std::vector<Assets::AnimationClipReferenceKeyValuePair>* overrides);

    const std::shared_ptr<CatalogAnimatorController>& Controller() const { return _controller; }

    void Awake() override;
    void OnDestroy() override;
    /// What the editor does on reset: the animator on the same object.
    void Reset();

    static void DescribeFields(Engine::FieldTable<CatalogAnimatorOverrides>& f);

private:
    Engine::Ref<Engine::Animator> _animator;                             // the animator whose controller is replaced
    std::shared_ptr<Assets::AnimationClipOverrideListAsset> _overrides;  // the clips loaded from the catalog
    std::shared_ptr<CatalogAnimatorController> _controller;              // the controller made
};

}  // namespace Tamsel::Animations
