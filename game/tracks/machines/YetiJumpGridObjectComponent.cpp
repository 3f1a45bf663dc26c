/*
 * Runs the rotating component's set-up and then, outside racing mode and if the flag is set, fires
 * the configured animator trigger once.
 */
#include "game/tracks/machines/YetiJumpGridObjectComponent.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

void YetiJumpGridObjectComponent::Initialize(GridObject* gridObject) {
    RotateObjectGridObjectComponent::Initialize(gridObject);
    // The flag defaults to false, so nothing plays until the fields or SetTrigger turn it on.
    if (IsInRacingMode() || !_triggerAnimationOnInitialize) return;
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(_animatorTrigger);
}

void YetiJumpGridObjectComponent::DescribeFields(Engine::FieldTable<YetiJumpGridObjectComponent>& fields) {
    fields.Field("_triggerAnimationOnInitialize", &YetiJumpGridObjectComponent::_triggerAnimationOnInitialize);
    fields.Field("_animatorTrigger", &YetiJumpGridObjectComponent::_animatorTrigger);
}

}  // namespace Tamsel::Racing
