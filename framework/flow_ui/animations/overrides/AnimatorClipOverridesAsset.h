// A data asset holding a set of clip overrides (an override controller made
// for the animator's controller), and whether it is laid over the overrides
// already in force (additive) or replaces them.
#pragma once

#include <memory>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/assets/AssetReference.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Animations::Overrides {

class AnimatorClipOverridesAsset : public Engine::DataAsset {
public:
    const std::shared_ptr<Engine::AnimatorOverrideController>& Controller() const { return _controller; }
    bool IsAdditive() const { return _isAdditive; }

    static void DescribeFields(Engine::FieldTable<AnimatorClipOverridesAsset>& f);

private:
    std::shared_ptr<Engine::AnimatorOverrideController> _controller;  // the overrides
    bool _isAdditive = false;  // keep the overrides in force for clips these leave unset
};

/// A catalog reference to clip overrides.
class AnimatorClipOverridesAssetReference : public Engine::AssetCatalog::AssetReferenceT<AnimatorClipOverridesAsset> {
public:
    using AssetReferenceT::AssetReferenceT;
};

/// A catalog reference to an animator controller of any kind.
class RuntimeAnimatorControllerReference
    : public Engine::AssetCatalog::AssetReferenceT<Engine::RuntimeAnimatorController> {
public:
    using AssetReferenceT::AssetReferenceT;
};

}  // namespace Tamsel::Animations::Overrides
