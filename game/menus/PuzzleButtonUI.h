// The challenge button's countdown to the next day, shown only until the
// onboarding is completed and gone on a new day. The button's fill gets its
// own material, shared with the hint's fill.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class Renderer;
class TextMesh;
}  // namespace Engine

namespace Tamsel::Racing {

class ValidatedTimeService;

class PuzzleButtonUI : public Engine::Behaviour {
public:
    // Set in the scene.
    Engine::Ref<Engine::Renderer> m_FillRenderer;
    Engine::Ref<Engine::Renderer> m_HintFillRenderer;  // optional
    Engine::Ref<Engine::TextMesh> m_TimeRemainingText;

    /// Shows the countdown before the onboarding is completed, else hides it.
    void Initialize();
    /// Shows the time left until the next day, "hh:mm:ss".
    void UpdateTimer();
    /// Stops the countdown and hides its text.
    void DisableTimer();
    void NewDay() { DisableTimer(); }

    bool ShowTimer() const { return m_ShowTimer; }

    static void DescribeFields(Engine::FieldTable<PuzzleButtonUI>& f);

protected:
    void Start() override { Initialize(); }
    void Update() override;
    void OnDestroy() override;

private:
    bool m_ShowTimer = false;
    bool m_HasFillCopy = false;
    ValidatedTimeService* m_TimeService = nullptr;  // while subscribed to its new day
};

}  // namespace Tamsel::Racing
