// A touch blocker over a UI rectangle: when created it sizes its object's
// box collider to the rectangle (depth 0), so touches on the UI do not reach
// the world's touch components below; the blocker then registers as any
// touch blocker does.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchBlocker.h"

namespace Tamsel::UI {

class TUITouchBlocker : public Input::TouchBlocker {
public:
    void Awake() override;

    static void DescribeFields(Engine::FieldTable<TUITouchBlocker>& f);
};

}  // namespace Tamsel::UI
