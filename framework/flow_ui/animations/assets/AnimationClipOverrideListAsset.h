// A data asset listing, for a controller, which of its clips are replaced by
// which catalog clips.
#pragma once

#include <memory>

#include "engine/animation/RuntimeAnimatorController.h"
#include "framework/core/collections/assets/ListAsset.h"
#include "framework/flow_ui/animations/assets/AnimationClipReferenceKeyValuePair.h"

namespace Tamsel::Animations::Assets {

class AnimationClipOverrideListAsset : public Collections::Assets::ListAsset<AnimationClipReferenceKeyValuePair> {
public:
    /// The controller the list is made for.
    const std::shared_ptr<Engine::RuntimeAnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<Engine::RuntimeAnimatorController> controller) {
        _controller = std::move(controller);
    }

    static void DescribeFields(Engine::FieldTable<AnimationClipOverrideListAsset>& f);

private:
    std::shared_ptr<Engine::RuntimeAnimatorController> _controller;  // the controller the list is made for
};

}  // namespace Tamsel::Animations::Assets
