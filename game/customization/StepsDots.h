// The row of dots under the editor's steps: one dot per step, centred on the
// row's object; the dots up to the current step are lit.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class StepsDots : public Engine::Behaviour {
public:
    static constexpr const char* DotActiveName = "UI_Icon_Step_Active";
    static constexpr const char* DotInactiveName = "UI_Icon_Step_Inactive";

    /// Lays the dots out once; without a dot template it logs "Missing dot scenenode".
    void Initialize();
    void SetDot(int index, bool filled);
    /// For a step after the first: its dot's predecessor lit, its own dot not.
    void SetCurrentStep(int stepIndex);
    const std::vector<Engine::Ref<Sprites::TamselSprite>>& Dots() const { return _dots; }

    static void DescribeFields(Engine::FieldTable<StepsDots>& f);

    Engine::Ref<Sprites::TamselSprite> _dot;
    int _stepsCount = 1;
    float _spacing = 1.0f;

private:
    bool _initialized = false;
    std::vector<Engine::Ref<Sprites::TamselSprite>> _dots;
};

}  // namespace Tamsel::Racing
