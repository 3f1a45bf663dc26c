/*
 * Builds the row of step dots from one template and lights them as the steps advance. Initialize
 * has to come first: SetDot and SetCurrentStep ignore an index with no dot behind it, so they do
 * nothing on an empty row.
 */
#include "game/customization/StepsDots.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

namespace {
/// Shows the named image; a sprite without that image in its atlas still records the name.
void ShowSprite(Sprites::TamselSprite* sprite, std::string_view name) {
    if (sprite->AtlasData() != nullptr) sprite->SwitchSprite(name);
    if (sprite->CurrentSprite() != name) sprite->SetCurrentSprite(std::string(name));
}
}  // namespace

void StepsDots::Initialize() {
    if (_initialized) return;
    Sprites::TamselSprite* dot = _dot.get();
    if (dot == nullptr) {
        // _initialized stays false here, so a later call can still build the row once the template
        // is set.
        Engine::Debug::LogError("Missing dot scenenode", gameObject());
        return;
    }
    // The template is hidden and serves only as the source; its copies are switched on one by one
    // below.
    dot->gameObject()->SetActive(false);
    const Engine::Vector3 origin = transform()->position();
    for (int i = 0; i < _stepsCount; ++i) {
        Sprites::TamselSprite* copy = Engine::Instantiate(dot, transform());
        Engine::Transform* t = copy->transform();
        t->setRotation(transform()->rotation());
        // Subtracting half the row's length centres it: 3 dots spaced 2 apart around x = 10 land
        // on 8, 10 and 12, and a single dot lands on 10.
        const float x =
            origin.x + _spacing * static_cast<float>(i) - _spacing * static_cast<float>(_stepsCount - 1) / 2.0f;
        t->setPosition(Engine::Vector3(x, origin.y, origin.z));
        copy->gameObject()->SetActive(true);
        ShowSprite(copy, DotInactiveName);
        _dots.emplace_back(copy);
    }
    SetDot(0, true);
    _initialized = true;
}

void StepsDots::SetDot(int index, bool filled) {
    if (index < 0 || index >= static_cast<int>(_dots.size())) return;
    if (Sprites::TamselSprite* dot = _dots[static_cast<std::size_t>(index)].get())
        ShowSprite(dot, filled ? DotActiveName : DotInactiveName);
}

void StepsDots::SetCurrentStep(int stepIndex) {
    // Only two dots change per call, so steps should move one at a time: step 2 lights dot 1 and
    // clears dot 2, which also fits a move back from step 3. A jump from step 0 to 3 would leave
    // dot 1 unlit.
    if (stepIndex <= 0) return;
    SetDot(stepIndex - 1, true);
    SetDot(stepIndex, false);
}

void StepsDots::DescribeFields(Engine::FieldTable<StepsDots>& f) {
    f.Field("_dot", &StepsDots::_dot);
    f.Field("_stepsCount", &StepsDots::_stepsCount);
    f.Field("_spacing", &StepsDots::_spacing);
}

}  // namespace Tamsel::Racing
