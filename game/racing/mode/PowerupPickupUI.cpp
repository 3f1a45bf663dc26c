/*
 * Plays the animation of a gained power-up in two stages joined by the director's stopped event.
 * PlayPickupAnim resets the icons, shows the crate and starts the director; when that stops,
 * OnCrateStopped hides the crate and builds a tween sequence that moves and fades the icons.
 * CompleteAnimation then hands control back to the caller through the stored callback. Initialize
 * must run first, since without its subscription the second stage is not reached, and CleanUp
 * undoes both the subscription and the material copies.
 */
#include "game/racing/mode/PowerupPickupUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

using Type = eVehiclePowerupPickupType;

const std::map<eVehiclePowerupPickupType, std::string_view>& PowerupPickupUI::PICKUP_TO_ICON() {
    static const std::map<eVehiclePowerupPickupType, std::string_view> s_Icons{{Type::NITRO, "UI_powerup_NitroBoost"},
                                                                               {Type::OIL, "UI_powerup_OilSlick"},
                                                                               {Type::QUAKE, "UI_powerup_Quake"},
                                                                               {Type::SHIELD, "UI_powerup_Shield"},
                                                                               {Type::ROCKET, "UI_powerup_Quake"}};
    return s_Icons;
}

PowerupPickupUI::PowerupPickupUI() = default;
PowerupPickupUI::~PowerupPickupUI() = default;

void PowerupPickupUI::DescribeFields(Engine::FieldTable<PowerupPickupUI>& f) {
    f.Field("m_Director", &PowerupPickupUI::m_Director);
    f.Field("m_IconToMove", &PowerupPickupUI::m_IconToMove);
    f.Field("m_PickupIcon", &PowerupPickupUI::m_PickupIcon);
    f.Field("m_Crate", &PowerupPickupUI::m_Crate);
    f.Field("m_IconToAlpha", &PowerupPickupUI::m_IconToAlpha);
    f.Field("m_EndPosition", &PowerupPickupUI::m_EndPosition);
    f.Field("m_ToDuplicate", &PowerupPickupUI::m_ToDuplicate);
}

void PowerupPickupUI::Initialize() {
    if (Engine::GameObject* crate = m_Crate.get()) crate->SetActive(false);
    // The flag keeps a repeated Initialize from adding the handler twice, which would run
    // OnCrateStopped twice for one stop.
    if (Engine::Director* director = m_Director.get(); director != nullptr && !m_IsListening) {
        director->stopped.Add({this, &PowerupPickupUI::OnCrateStopped});
        m_IsListening = true;
    }
    // Sized to match m_ToDuplicate, with null for renderers that get no copy, so one index serves
    // both lists here and in CleanUp.
    m_DupedMaterials.assign(m_ToDuplicate.size(), nullptr);
    for (std::size_t i = 0; i < m_ToDuplicate.size(); ++i)
        if (Engine::MeshRenderer* renderer = m_ToDuplicate[i].get();
            renderer != nullptr && renderer->sharedMaterial()) {
            m_DupedMaterials[i] = std::make_shared<Engine::Material>(*renderer->sharedMaterial());
            renderer->setSharedMaterial(m_DupedMaterials[i]);
        }
}

void PowerupPickupUI::SetEndPosition(Engine::Transform* endPosition) { m_EndPosition = endPosition; }

void PowerupPickupUI::PlayPickupAnim(eVehiclePowerupPickupType pickup, std::function<void()> onAnimationComplete) {
    m_OnAnimationComplete = std::move(onAnimationComplete);
    const auto icon = PICKUP_TO_ICON().find(pickup);
    if (icon != PICKUP_TO_ICON().end())
        if (Sprites::TamselSprite* sprite = m_PickupIcon.get()) sprite->SetCurrentSprite(std::string(icon->second));
    // An earlier run leaves these sprites at alpha 0 and the moving icon at its target, so both
    // are put back before the crate is shown.
    for (const auto& sprite : m_IconToAlpha)
        if (Sprites::TamselSprite* faded = sprite.get()) faded->SetColor(Engine::Color::white);
    if (Sprites::TamselSprite* moving = m_IconToMove.get())
        moving->transform()->setLocalPosition(Engine::Vector3::zero);
    if (Engine::GameObject* crate = m_Crate.get()) crate->SetActive(true);
    if (Engine::Director* director = m_Director.get()) director->Play();
}

void PowerupPickupUI::OnCrateStopped(Engine::Director* /*director*/) {
    if (Engine::GameObject* crate = m_Crate.get()) crate->SetActive(false);
    KillSequence();
    Sprites::TamselSprite* moving = m_IconToMove.get();
    const Engine::Transform* end = m_EndPosition.get();
    Engine::Tweening::Sequence sequence = Engine::Tweening::Tweens::NewSequence();
    if (moving != nullptr && end != nullptr)
        sequence.Append(
            Engine::Tweening::DOMove(moving->transform(), end->position() + OFFSET, MOVE_DURATION).OnComplete([this] {
                CompleteAnimation();
            }));
    for (std::size_t i = 0; i < m_IconToAlpha.size(); ++i) {
        Sprites::TamselSprite* sprite = m_IconToAlpha[i].get();
        if (sprite == nullptr) continue;
        // The lambdas hold this reference by value and test it at each step, so a sprite destroyed
        // during the fade is skipped instead of being touched.
        Engine::Ref<Sprites::TamselSprite> held = sprite;
        Engine::Tweening::Tween fade =
            Engine::Tweening::Tweens::ToAlpha([held] { return held ? held.get()->Color() : Engine::Color::clear; },
                                              [held](Engine::Color c) {
                                                  if (held) held.get()->SetColor(c);
                                              },
                                              0.0f, FADE_DURATION);
        // Only the first entry is appended and reports completion; the rest join it to fade at the
        // same time. With three sprites that gives one 0.5 s fade, not 1.5 s in a row.
        if (i == 0)
            sequence.Append(fade.OnComplete([this] { CompleteAnimation(); }));
        else
            sequence.Join(fade);
    }
    sequence.SetUpdate(Engine::Tweening::UpdateType::Manual);
    m_TweenSequence = sequence;
}

void PowerupPickupUI::CompleteAnimation() {
    for (const auto& sprite : m_IconToAlpha)
        if (Sprites::TamselSprite* faded = sprite.get()) faded->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Both the flight and the first fade end here; whichever comes first takes the callback and
    // the other finds it empty.
    if (!m_OnAnimationComplete) return;
    // Moved out and cleared before the call, so a callback that starts PlayPickupAnim again can
    // store a new one without it being wiped afterwards.
    std::function<void()> done = std::move(m_OnAnimationComplete);
    m_OnAnimationComplete = nullptr;
    done();
}

void PowerupPickupUI::KillSequence() {
    if (m_TweenSequence && m_TweenSequence->IsActive()) m_TweenSequence->Kill();
    m_TweenSequence.reset();
}

void PowerupPickupUI::CleanUp() {
    if (Engine::Director* director = m_Director.get(); director != nullptr && m_IsListening)
        director->stopped.Remove({this, &PowerupPickupUI::OnCrateStopped});
    m_IsListening = false;
    KillSequence();
    m_OnAnimationComplete = nullptr;
    // Counts down so that pop_back removes the entry just handled: with three copies, i runs 2, 1,
    // 0. The size test covers an m_ToDuplicate that has shrunk since Initialize, and a renderer is
    // cleared only while it still uses its own copy.
    for (std::size_t i = m_DupedMaterials.size(); i-- > 0;) {
        if (i < m_ToDuplicate.size())
            if (Engine::MeshRenderer* renderer = m_ToDuplicate[i].get();
                renderer != nullptr && renderer->sharedMaterial() == m_DupedMaterials[i])
                renderer->setSharedMaterial(nullptr);
        m_DupedMaterials.pop_back();
    }
}

}  // namespace Tamsel::Racing
