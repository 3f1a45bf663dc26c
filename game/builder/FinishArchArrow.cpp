/*
 * Shows an arrow at the finish line one frame after it is asked for, and hides it at once. Both
 * calls raise the same counter, and the delayed callback acts only while the counter still holds
 * the number it captured, so the latest call wins.
 */
#include "game/builder/FinishArchArrow.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "framework/core/utilities/DelayCall.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/tracks/finish/FinishLineManager.h"

namespace Tamsel::Racing {

namespace {

constexpr float kArrowBounceX = -25.0f;
constexpr float kArrowBounceDuration = 0.35f;

}  // namespace

void FinishArchArrow::ShowNextFrame(Engine::GameObject* arrow, Engine::Transform* bounce) {
    const int generation = ++m_Generation;
    Engine::Ref<Engine::GameObject> arrowRef(arrow);
    Engine::Ref<Engine::Transform> bounceRef(bounce);
    ::Tamsel::Utilities::DelayCall::ByOneFrame([this, generation, arrowRef, bounceRef] {
        // A show that sets the counter to 1 and a hide that raises it to 2 within the same frame
        // leave this callback holding 1, so it returns without touching the arrow.
        if (generation != m_Generation || arrowRef.get() == nullptr) return;
        const auto* finish = RacingServices::Get<FinishLineManager>();
        const GridObject* line = finish != nullptr ? finish->FinishLineObject() : nullptr;
        if (line != nullptr) arrowRef->transform()->setPosition(line->transform()->position());
        arrowRef->SetActive(true);
        m_Showing = true;
        // The yoyo loop has no end, so the bounce runs until Hide kills it.
        if (Engine::Transform* moving = bounceRef.get())
            m_Bounce = Engine::Tweening::DOLocalMoveX(moving, kArrowBounceX, kArrowBounceDuration)
                           .SetEase(Engine::Tweening::Ease::InOutSine)
                           .SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
    });
}

void FinishArchArrow::Hide(Engine::GameObject* arrow, Engine::Transform* bounce) {
    ++m_Generation;
    m_Showing = false;
    if (arrow != nullptr) arrow->SetActive(false);
    if (bounce != nullptr) Engine::Tweening::DOKill(bounce);
    if (m_Bounce) m_Bounce.Kill();
    m_Bounce = {};
}

}  // namespace Tamsel::Racing
