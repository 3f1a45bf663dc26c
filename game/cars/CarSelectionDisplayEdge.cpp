/*
 * Shows one edge of the chosen car and answers a tap with a voice-over and a pulse. Initialize
 * picks sprites by edge type and connects the button; a tap stops the pulses of the whole group
 * through the UI manager, then starts this one. The pulse is an endless tween, so something has to
 * end it: the voice-over's callback, another tap, CleanUp or OnDestroy. The resting scale is
 * recorded before the first pulse and is the base for each later one.
 */
#include "game/cars/CarSelectionDisplayEdge.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/VOController.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/effects/TweenUtility.h"
#include "game/framework/ui/EliteUIButton.h"

namespace Tamsel::Racing {

// The table below repeats these names, so a renamed sequence has to change in both places.
RALLUX_CONTENT_NAMES(Voiceover, "EDGE_BOOST_SPEED_SEQUENCE", "EDGE_LIGHTWEIGHT_SEQUENCE", "EDGE_STURDY_SEQUENCE",
                     "EDGE_TOP_SPEED_SEQUENCE", "EDGE_DRIFT_SEQUENCE", "EDGE_TRICKSTER_SEQUENCE");

// Built on the first call and shared by all instances. NONE has no entry, so a tap on such an edge
// pulses without a voice-over.
const std::map<CarSelectionDisplayEdge::Edge, std::string_view>& CarSelectionDisplayEdge::DISPLAY_EDGE_TO_VOICEOVER() {
    static const std::map<Edge, std::string_view> table = {
        {Edge::BOOST_SPEED, "EDGE_BOOST_SPEED_SEQUENCE"}, {Edge::LIGHTWEIGHT, "EDGE_LIGHTWEIGHT_SEQUENCE"},
        {Edge::STURDY, "EDGE_STURDY_SEQUENCE"},           {Edge::TOP_SPEED, "EDGE_TOP_SPEED_SEQUENCE"},
        {Edge::TRACTION, "EDGE_DRIFT_SEQUENCE"},          {Edge::TRICKSTER, "EDGE_TRICKSTER_SEQUENCE"}};
    return table;
}

void CarSelectionDisplayEdge::Initialize(Edge edgeType, CarSelectionUIManager* uiManager) {
    m_EdgeType = edgeType;
    m_CarSelectionUIManager = uiManager;
    EliteUIButton* button = m_EdgeButton.get();
    const auto& icons = CarCardVisual::EDGE_ID_TO_EDGE_ICON_SPRITE();
    if (const auto icon = icons.find(edgeType); icon != icons.end()) {
        CarCardVisual::ShowSprite(m_EdgeSprite.get(), icon->second);
        // The pressed sprite's name is the normal name plus a suffix, so both sprites must exist
        // under that pattern.
        if (button != nullptr) {
            button->SetIconUpSpriteName(std::string(icon->second));
            button->SetIconDownSpriteName(std::string(icon->second).append(CarCardVisual::EDGE_SPRITE_PUSH_SUFFIX));
        }
    }
    const auto& backgrounds = CarCardVisual::EDGE_ID_TO_EDGE_BACKGROUND_SPRITE();
    if (const auto background = backgrounds.find(edgeType); background != backgrounds.end()) {
        CarCardVisual::ShowSprite(m_EdgeSpriteBackground.get(), background->second);
        if (button != nullptr) {
            button->ButtonUpSpriteName = std::string(background->second);
            button->ButtonDownSpriteName =
                std::string(background->second).append(CarCardVisual::EDGE_SPRITE_PUSH_SUFFIX);
        }
    }
    if (button != nullptr) button->ButtonFiredResponse.Add({this, &CarSelectionDisplayEdge::OnEdgeTapped});
}

void CarSelectionDisplayEdge::OnEdgeTapped() {
    if (CarSelectionUIManager* ui = m_CarSelectionUIManager.get()) ui->StopCarEdgesSequence();
    const auto& voiceOvers = DISPLAY_EDGE_TO_VOICEOVER();
    // If this voice-over is already the current one it is left to play on, but the pulse below
    // still starts afresh.
    if (const auto voiceOver = voiceOvers.find(m_EdgeType);
        voiceOver != voiceOvers.end() && VOController::CurrentVoiceOver() != voiceOver->second) {
        VOController::StopCurrentVoiceOver();
        // The voice-over may outlast this object, so the callback holds a Ref and checks it
        // instead of capturing this.
        const Engine::Ref<CarSelectionDisplayEdge> self(this);
        const auto stop = [self](auto*) {
            if (CarSelectionDisplayEdge* edge = self.get()) edge->StopCarEdgeSequence();
        };
        VOController::PlayVoiceOver(voiceOver->second, stop, VOController::DEFAULT_TIMER_DELAY, {}, stop);
    }
    // Comes last because the group stop above also stops this edge; started earlier, the pulse
    // would be ended at once.
    PlayCarEdgeSequence();
}

void CarSelectionDisplayEdge::RecordOriginalScale() {
    // Only the first reading counts. One taken in mid-pulse could record up to 1.25 times the real
    // size as the resting scale, and later pulses would grow from there.
    if (m_OriginalScaleRecorded) return;
    m_OriginalScale = transform()->localScale();
    m_OriginalScaleRecorded = true;
}

void CarSelectionDisplayEdge::Start() { RecordOriginalScale(); }

void CarSelectionDisplayEdge::PlayCarEdgeSequence() {
    RecordOriginalScale();
    // The running pulse is killed and the scale put back first, so a repeated tap starts from rest
    // and not from a half-grown size.
    TweenUtility::Destroy(m_ScaleSequence, false);
    transform()->setLocalScale(m_OriginalScale);
    m_ScaleSequence = Engine::Tweening::Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    // A resting scale of 2 grows to 2.5 in the first second and returns to 2 in the next. Since
    // the sequence ends where it began, the loop repeats without a jump.
    m_ScaleSequence.Append(
        Engine::Tweening::DOScale(transform(), m_OriginalScale * SCALE_UP_MODIFIER, PULSE_HALF_DURATION)
            .SetEase(Engine::Tweening::Ease::Linear));
    m_ScaleSequence.Append(Engine::Tweening::DOScale(transform(), m_OriginalScale, PULSE_HALF_DURATION)
                               .SetEase(Engine::Tweening::Ease::Linear));
    m_ScaleSequence.SetLoops(-1);
}

bool CarSelectionDisplayEdge::IsPulsing() const { return m_ScaleSequence.IsActive(); }

void CarSelectionDisplayEdge::StopCarEdgeSequence() {
    TweenUtility::Destroy(m_ScaleSequence, false);
    m_ScaleSequence = {};
    // Before the scale is recorded the field holds a plain 1, 1, 1, which would overwrite the
    // scene's scale. The alive check covers a callback that arrives while the object is going
    // away.
    if (m_OriginalScaleRecorded && Engine::IsAlive(gameObject())) transform()->setLocalScale(m_OriginalScale);
}

// Unlike StopCarEdgeSequence this doesn't touch the scale; the next pulse sets it back to rest
// before it starts.
void CarSelectionDisplayEdge::CleanUp() {
    TweenUtility::Destroy(m_ScaleSequence, false);
    m_ScaleSequence = {};
    if (EliteUIButton* button = m_EdgeButton.get())
        button->ButtonFiredResponse.Remove({this, &CarSelectionDisplayEdge::OnEdgeTapped});
    m_CarSelectionUIManager.reset();
}

// Just the tween is killed, as it would otherwise go on driving a transform that is being
// destroyed.
void CarSelectionDisplayEdge::OnDestroy() { TweenUtility::Destroy(m_ScaleSequence, false); }

void CarSelectionDisplayEdge::DescribeFields(Engine::FieldTable<CarSelectionDisplayEdge>& f) {
    f.Field("m_EdgeButton", &CarSelectionDisplayEdge::m_EdgeButton);
    f.Field("m_EdgeSprite", &CarSelectionDisplayEdge::m_EdgeSprite);
    f.Field("m_EdgeSpriteBackground", &CarSelectionDisplayEdge::m_EdgeSpriteBackground);
}

}  // namespace Tamsel::Racing
