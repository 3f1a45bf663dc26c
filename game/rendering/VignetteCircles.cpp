/*
 * Works on a caller's list of circle renderers and keeps no state of its own. The material copy
 * made here is shared by the circles, so one later alpha change on it fades them together, while
 * scale and the enabled flag are set circle by circle. Entries whose renderer is gone are skipped
 * throughout.
 */
#include "game/rendering/VignetteCircles.h"

#include "engine/Transform.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Racing::VignetteCircles {

// The first entry alone decides: if it is gone or has no material, the result is null and the
// circles keep what they have, even when later ones have a material.
std::shared_ptr<Engine::Material> ShareCopyOfFirstMaterial(const Circles& circles) {
    const Engine::Renderer* first = circles.empty() ? nullptr : circles.front().get();
    if (first == nullptr || !first->sharedMaterial()) return nullptr;
    auto copy = std::make_shared<Engine::Material>(*first->sharedMaterial());
    for (const auto& ref : circles)
        if (Engine::Renderer* circle = ref.get()) circle->setSharedMaterial(copy);
    return copy;
}

Engine::Tweening::Sequence GrowOneAfterAnother(const Circles& circles, Engine::Vector3 size, float growTime,
                                               float delay) {
    Engine::Tweening::Sequence sequence = Engine::Tweening::Tweens::NewSequence();
    // The start time comes from the index in the list, so a missing circle leaves its slot empty
    // and the others keep their times. With a delay of 0.1 and a grow time of 0.5, three circles
    // start at 0, 0.1 and 0.2, overlap, and the last is done at 0.7.
    for (std::size_t i = 0; i < circles.size(); ++i)
        if (Engine::Renderer* circle = circles[i].get())
            sequence.Insert(static_cast<float>(i) * delay,
                            Engine::Tweening::DOScale(circle->transform(), size, growTime));
    return sequence;
}

void SetScale(const Circles& circles, Engine::Vector3 scale) {
    for (const auto& ref : circles)
        if (Engine::Renderer* circle = ref.get()) circle->transform()->setLocalScale(scale);
}

void SetEnabled(const Circles& circles, bool enabled) {
    for (const auto& ref : circles)
        if (Engine::Renderer* circle = ref.get()) circle->setEnabled(enabled);
}

bool AnyEnabled(const Circles& circles) {
    for (const auto& ref : circles)
        if (const Engine::Renderer* circle = ref.get(); circle != nullptr && circle->enabled()) return true;
    return false;
}

void SetColorAlpha(Engine::Material* material, std::string_view key, float alpha) {
    if (material == nullptr) return;
    Engine::Color color = material->GetColor(key);
    color.a = alpha;
    material->SetColor(key, color);
}

}  // namespace Tamsel::Racing::VignetteCircles
