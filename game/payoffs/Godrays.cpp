/*
 * Builds one endless tween sequence that turns the listed anchors in parallel, and writes scaled
 * alpha to their sprites. Initialize can run from Start or be called directly; either way it first
 * passes through Cleanup, so at most one sequence belongs to the component. The sequence handle is
 * the shared state: Initialize fills it, while Cleanup, also run on destruction, kills and empties
 * it. SetAlpha works from the sprite lists that GatherSprites fills or the scene supplies, and
 * does not touch the rotation.
 */
#include "game/payoffs/Godrays.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

void Godrays::sRotationAnchor::DescribeFields(Engine::FieldTable<sRotationAnchor>& f) {
    f.Field("m_Anchor", &sRotationAnchor::m_Anchor);
    f.Field("m_RotationsPerMinute", &sRotationAnchor::m_RotationsPerMinute);
    f.Field("m_Sprites", &sRotationAnchor::m_Sprites);
    f.Field("m_AlphaMultiplier", &sRotationAnchor::m_AlphaMultiplier);
}

void Godrays::DescribeFields(Engine::FieldTable<Godrays>& f) {
    f.Field("m_InitializeOnStart", &Godrays::m_InitializeOnStart);
    f.Field("m_RotationAnchors", &Godrays::m_RotationAnchors);
}

void Godrays::Start() {
    if (m_InitializeOnStart) Initialize();
}

void Godrays::Initialize() {
    using namespace Engine::Tweening;
    // Must come before the new sequence is stored: overwriting the handle would leave the old one
    // turning the same anchors with nothing here to kill it.
    Cleanup();
    m_RotationSequence = Tweens::NewSequence();
    for (const sRotationAnchor& anchor : m_RotationAnchors) {
        Engine::Transform* transform = anchor.m_Anchor.get();
        if (transform == nullptr) continue;
        // Whole turns become degrees for one 60-second pass: 2 turns a minute about z gives 720
        // degrees, or 12 degrees a second.
        const Engine::Vector3 turn(anchor.m_RotationsPerMinute.x * 360.0f, anchor.m_RotationsPerMinute.y * 360.0f,
                                   anchor.m_RotationsPerMinute.z * 360.0f);
        // Join runs the anchors' turns side by side instead of one after another. FastBeyond360
        // keeps turns above 360 degrees whole, and the linear ease keeps the speed even across the
        // loop seam.
        m_RotationSequence.Join(
            Engine::Tweening::DOLocalRotate(transform, turn, ROTATION_DURATION, RotateMode::FastBeyond360)
                .SetRelative(true)
                .SetEase(Ease::Linear));
    }
    // With -1 the sequence repeats without end, and Incremental starts each pass from where the
    // last one finished.
    m_RotationSequence.SetLoops(-1, LoopType::Incremental).SetTarget(this);
    SetAlpha(1.0f);
}

// Replaces the sprite's alpha instead of multiplying what it had, so repeated calls do not build
// up: 0.5 with a multiplier of 0.6 gives 0.3 each time.
void Godrays::SetAlpha(float alpha) {
    for (const sRotationAnchor& anchor : m_RotationAnchors)
        for (const auto& sprite : anchor.m_Sprites)
            if (Sprites::TamselSprite* s = sprite.get()) s->SetAlpha(anchor.m_AlphaMultiplier * alpha);
}

void Godrays::Cleanup() {
    if (m_RotationSequence.IsActive()) m_RotationSequence.Kill();
    // The emptied handle lets Cleanup run again, or before any Initialize, without reaching a dead
    // sequence.
    m_RotationSequence = {};
}

void Godrays::GatherSprites() {
    for (sRotationAnchor& anchor : m_RotationAnchors) {
        // Cleared before the anchor test, so gathering twice adds no duplicates and an entry
        // without an anchor ends up with no sprites.
        anchor.m_Sprites.clear();
        if (anchor.m_Anchor.get() == nullptr) continue;
        for (Sprites::TamselSprite* sprite :
             anchor.m_Anchor->gameObject()->GetComponentsInChildren<Sprites::TamselSprite>(true))
            anchor.m_Sprites.emplace_back(sprite);
    }
}

}  // namespace Tamsel::Racing
