// The challenge-cleared payoff screen and its payoff sequence.
// Stand-in: the payoff sequence itself (podium, cleared text, rewards).
// The screen installs the payoff chain while loaded, and
// a back press skips the payoff when the payoff allows it.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/backbutton/BackButtonScreenView.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"

namespace Tamsel::Racing {

class ChallengeClearedPayoff : public Engine::Behaviour {
public:
    bool m_AllowSkipPayoff = false;  // a back press may skip the payoff

    /// When allowed: the payoff is skipped.
    void SkipPayoff() {
        if (m_AllowSkipPayoff) m_WasSkipped = true;
    }
    bool WasSkipped() const { return m_WasSkipped; }

    static void DescribeFields(Engine::FieldTable<ChallengeClearedPayoff>& f);

private:
    bool m_WasSkipped = false;
};

class ChallengeClearedPayoffView : public BackButtonScreenView<PayoffBackButtonService> {
public:
    Engine::Ref<ChallengeClearedPayoff> m_ChallengeClearPayoff;

    static void DescribeFields(Engine::FieldTable<ChallengeClearedPayoffView>& f);
};

}  // namespace Tamsel::Racing
