// The arrow above the finish arch that the builder onboarding bounces while
// a line speaks of the finish: shown at the finish line on the next frame
// (a hide before then cancels it), hidden with its bounce stopped.
#pragma once

#include "engine/motion/Tween.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class FinishArchArrow {
public:
    /// On the next frame: the arrow at the finish line, shown and bouncing.
    void ShowNextFrame(Engine::GameObject* arrow, Engine::Transform* bounce);
    void Hide(Engine::GameObject* arrow, Engine::Transform* bounce);
    bool IsShowing() const { return m_Showing; }

private:
    Engine::Tweening::Tween m_Bounce;
    bool m_Showing = false;
    int m_Generation = 0;  // a hide before the next frame cancels the pending show
};

}  // namespace Tamsel::Racing
