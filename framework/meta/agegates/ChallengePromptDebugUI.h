// The answer label of development builds: it shows an answerable challenge's
// answer so that testers pass gates quickly. It is active only when the
// build says it is a development build, which no shipped build does.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::UI {
class TUIText;
}

namespace Tamsel::AgeGates {

class AgeGateChallenge;

class BuildInfo {
public:
    BuildInfo() = delete;
    /// False: nothing in the app sets it.
    static bool IsDevelopmentBuild() { return s_IsDevelopmentBuild; }

private:
    static inline bool s_IsDevelopmentBuild = false;
};

class ChallengePromptDebugUI : public Engine::Behaviour {
public:
    void Awake() override;
    /// The challenge's answer, when it has one and the label is shown; no
    /// answer hides the label.
    void SetDebugDisplay(const AgeGateChallenge* challenge);
    void SetText(UI::TUIText* text) { _text = Engine::Ref<UI::TUIText>(text); }

    static void DescribeFields(Engine::FieldTable<ChallengePromptDebugUI>& f);

private:
    Engine::Ref<UI::TUIText> _text;
};

}  // namespace Tamsel::AgeGates
