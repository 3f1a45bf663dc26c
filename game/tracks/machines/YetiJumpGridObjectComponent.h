// The yeti jump: the yeti takes the pose for the way the piece is laid and,
// outside a race, can play its animation as soon as it is set up.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "game/tracks/machines/RotateObjectGridObjectComponent.h"

namespace Tamsel::Racing {

/// The yeti jump: in the builder it fires its animation when initialised.
class YetiJumpGridObjectComponent : public RotateObjectGridObjectComponent {
public:
    void Initialize(GridObject* gridObject) override;

    void SetTrigger(bool onInitialize, std::string trigger) {
        _triggerAnimationOnInitialize = onInitialize;
        _animatorTrigger = std::move(trigger);
    }

    static void DescribeFields(Engine::FieldTable<YetiJumpGridObjectComponent>& fields);

private:
    bool _triggerAnimationOnInitialize = false;
    std::string _animatorTrigger;
};

}  // namespace Tamsel::Racing
