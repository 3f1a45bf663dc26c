/*
 * Runs the popup in which the player spins for a track name and saves it. Loading wires the save
 * button and starts the opening animation; a clip event relayed by a listener, or the load itself,
 * then initializes the reels with two callbacks. A spin start hides the save panel and lights the
 * rocket fires, and a spin stop brings the panel back and lets the fires die down. The two
 * listener behaviours turn named animation messages into calls on the popup. Saving answers with
 * whatever CurrentName gives at that moment.
 */
#include "game/builder/BuilderModeMapNamePopupView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/builder/FTUXController.h"
#include "game/builder/PopupAnswer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/SeasonalService.h"
#include "game/telemetry/RaceTelemetryTracker.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "TRACK_UNTITLED");

// The two voice-over names OnSpinStop chooses between; a line added there belongs in this list
// too.
RALLUX_CONTENT_NAMES(Voiceover, BuilderModeMapNamePopupView::FIRST_NAME_VO, BuilderModeMapNamePopupView::NAME_VO);

void BuilderModeMapNamePopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    // Cleared on each load, so the first spin stop of every opening shows the spin button and
    // speaks once.
    m_SpinButtonIsShown = false;
    if (UI::UIButton* save = m_SaveMapButton.get()) {
        // Removing before adding keeps one registration when the view loads again without having
        // closed; two would answer the popup twice for one press.
        save->ButtonFiredResponse.Remove({this, &BuilderModeMapNamePopupView::OnSaveButtonFired});
        save->ButtonFiredResponse.Add({this, &BuilderModeMapNamePopupView::OnSaveButtonFired});
    }
    Engine::Animator* animator = m_TrackNameAnimator.get();
    // An animator without an "Open" state is treated like no animator: no clip event would come
    // from it, and the reels would stay hidden.
    if (animator != nullptr && animator->HasState(0, Engine::Animator::StringToHash("Open"))) {
        animator->gameObject()->SetActive(true);
        animator->Play("Open");
        // One step right after Play puts the animator into "Open" within this call instead of
        // leaving its old pose up until the next update.
        animator->Update(Engine::Time::deltaTime());
    } else {
        ShowNameSlotMachine();  // a popup without its opening animation shows the reels at once
    }
    // The untitled text is a last resort. A name given through SetCurrentName before loading is
    // kept, and with a slot machine the name comes from its reels.
    if (m_NameSlotMachine == nullptr && m_CurrentName.empty())
        m_CurrentName = UI::Components::Text::LocalizedTextUtility::GetLocalizedText("TRACK_UNTITLED", "");
}

void BuilderModeMapNamePopupView::OnViewClosed() {
    View::OnViewClosed();
    if (UI::UIButton* save = m_SaveMapButton.get())
        save->ButtonFiredResponse.Remove({this, &BuilderModeMapNamePopupView::OnSaveButtonFired});
    if (SlotMachine::NameSlotMachine* machine = m_NameSlotMachine.get()) machine->CleanUp();
}

// The returned reference points into the slot machine or into this popup, so copy the name if it
// must outlive either one or a later name change.
const std::string& BuilderModeMapNamePopupView::CurrentName() const {
    if (const SlotMachine::NameSlotMachine* machine = m_NameSlotMachine.get()) return machine->FullmapName();
    return m_CurrentName;
}

// Writes to the same place CurrentName reads from. With a slot machine m_CurrentName stays
// untouched, so read the name through CurrentName and not from the field.
void BuilderModeMapNamePopupView::SetCurrentName(std::string name) {
    if (SlotMachine::NameSlotMachine* machine = m_NameSlotMachine.get())
        machine->SetFullmapName(std::move(name));
    else
        m_CurrentName = std::move(name);
}

void BuilderModeMapNamePopupView::ShowNameSlotMachine() {
    SlotMachine::NameSlotMachine* machine = m_NameSlotMachine.get();
    if (machine == nullptr) return;
    machine->gameObject()->SetActive(true);
    // Both callbacks capture the popup by plain pointer, so the machine must not call them once
    // the popup is gone. The object is activated first, so the reels are initialized on an active
    // object.
    machine->Initialize([this] { OnSpinStart(); }, [this] { OnSpinStop(); });
}

void BuilderModeMapNamePopupView::OnSpinStart() {
    // The save panel is hidden while the reels turn, which keeps the player from saving a name
    // that is still changing.
    if (EliteUIPanel* panel = m_SaveMapPanel.get()) panel->Hide(false);
    for (const auto& fire : m_BoostFireAnimators) {
        Engine::Animator* animator = fire.get();
        if (animator == nullptr) continue;
        // DeactivateRocketFire may have switched this object off after an earlier spin, so it is
        // switched on again before the trigger is set.
        animator->gameObject()->SetActive(true);
        animator->SetTrigger(ANIMATOR_BOOST_FIRE_KEY);
        animator->SetFloat(ANIMATOR_ACTIVATED_CLIP_SPEED_MULTIPLIER_KEY, 1.0f);
    }
}

void BuilderModeMapNamePopupView::OnSpinStop() {
    if (EliteUIPanel* panel = m_SaveMapPanel.get()) panel->Show(false);
    for (const auto& fire : m_BoostFireAnimators) {
        Engine::Animator* animator = fire.get();
        if (animator == nullptr) continue;
        animator->SetTrigger(ANIMATOR_BOOST_FIRE_DOWN_KEY);
        // The multiplier goes from 1 to 4 for the way down; OnSpinStart sets it back to 1, so a
        // new spin does not inherit the faster speed.
        animator->SetFloat(ANIMATOR_ACTIVATED_CLIP_SPEED_MULTIPLIER_KEY, 4.0f);
    }
    if (Engine::Animator* animator = m_TrackNameAnimator.get()) animator->Play("TextShine");
    // Everything below belongs to the first stop after loading. Later spins still get the panel,
    // the fires and the shine, but no second button opening or voice-over.
    if (m_SpinButtonIsShown) return;
    m_SpinButtonIsShown = true;
    if (Engine::Animator* animator = m_TrackNameAnimator.get()) animator->Play("SpinButton_Open");
    auto* saveManager = Saving::SaveManager::Instance();
    // Without a save manager the flag reads as false, so the first-time line plays. The flag is
    // read before it is stored below; the other way round FIRST_NAME_VO would never play while a
    // save manager exists.
    const bool heardBefore = saveManager != nullptr && saveManager->Load(HAS_TRIGGERED_FTUX_VO, false);
    VOController::PlayVoiceOver(heardBefore ? NAME_VO : FIRST_NAME_VO, {}, VOController::DEFAULT_TIMER_DELAY, "");
    if (saveManager != nullptr) saveManager->Save(HAS_TRIGGERED_FTUX_VO, true);
}

void BuilderModeMapNamePopupView::OnSaveButtonFired() {
    if (Engine::Animator* animator = m_TrackNameAnimator.get()) animator->Play("Close");
    PopupAnswer::Close(MAP_NAME_PARAMETER, CurrentName());
}

// Switches off all fires together, whichever event asked for it, so the end of one fire's down
// animation ends the others as well. Calling it again changes nothing.
void BuilderModeMapNamePopupView::DeactivateRocketFire() {
    for (const auto& fire : m_BoostFireAnimators)
        if (Engine::Animator* animator = fire.get()) animator->gameObject()->SetActive(false);
}

void BuilderModeMapNamePopupView::OnNameSlotHidden() { DeactivateRocketFire(); }
void BuilderModeMapNamePopupView::OnRocketFireDownAnimationEnd() { DeactivateRocketFire(); }

// Each string is the name a field is bound under, so renaming a member must keep its string in
// step with the content. The spin flag and m_CurrentName are left out because they are set at run
// time.
void BuilderModeMapNamePopupView::DescribeFields(Engine::FieldTable<BuilderModeMapNamePopupView>& f) {
    f.Field("m_NameSlotMachine", &BuilderModeMapNamePopupView::m_NameSlotMachine);
    f.Field("m_TrackNameAnimator", &BuilderModeMapNamePopupView::m_TrackNameAnimator);
    f.Field("m_BoostFireAnimators", &BuilderModeMapNamePopupView::m_BoostFireAnimators);
    f.Field("m_SaveMapPanel", &BuilderModeMapNamePopupView::m_SaveMapPanel);
    f.Field("m_SaveMapButton", &BuilderModeMapNamePopupView::m_SaveMapButton);
}

// The strings must match the event names in the animation clips exactly. "OnOpenEnd" is registered
// although its handler is empty, so that event has a receiver.
void TrackNameGeneratorEventListener::Awake() {
    Engine::MessageTable::Register(this, "ShowNameSlotMachine", [this] { ShowNameSlotMachine(); });
    Engine::MessageTable::Register(this, "ShowSpinButton", [this] { ShowSpinButton(); });
    Engine::MessageTable::Register(this, "OnOpenEnd", [this] { OnOpenEnd(); });
    Engine::MessageTable::Register(this, "OnCloseSpriteHidden", [this] { OnCloseSpriteHidden(); });
}

void TrackNameGeneratorEventListener::ShowNameSlotMachine() {
    if (BuilderModeMapNamePopupView* popup = m_BuilderModeMapNamePopupView.get()) popup->ShowNameSlotMachine();
    if (Engine::GameObject* logo = m_Logo.get()) logo->SetActive(true);
}

void TrackNameGeneratorEventListener::ShowSpinButton() {
    if (Engine::GameObject* text = m_SpinText.get()) text->SetActive(true);
    if (Engine::Director* timeline = m_ShowSpinButtonTimeline.get()) {
        // The timeline's object is activated before it plays because OnCloseSpriteHidden leaves it
        // switched off.
        timeline->gameObject()->SetActive(true);
        timeline->Play();
    }
}

// Once the closing sprite is hidden, the spin button's timeline and the rocket fires go off
// together, so neither lingers after the name slot.
void TrackNameGeneratorEventListener::OnCloseSpriteHidden() {
    if (Engine::Director* timeline = m_ShowSpinButtonTimeline.get()) timeline->gameObject()->SetActive(false);
    if (BuilderModeMapNamePopupView* popup = m_BuilderModeMapNamePopupView.get()) popup->OnNameSlotHidden();
}

void TrackNameGeneratorEventListener::DescribeFields(Engine::FieldTable<TrackNameGeneratorEventListener>& f) {
    f.Field("m_BuilderModeMapNamePopupView", &TrackNameGeneratorEventListener::m_BuilderModeMapNamePopupView);
    f.Field("m_ShowSpinButtonTimeline", &TrackNameGeneratorEventListener::m_ShowSpinButtonTimeline);
    f.Field("m_SpinText", &TrackNameGeneratorEventListener::m_SpinText);
    f.Field("m_Logo", &TrackNameGeneratorEventListener::m_Logo);
}

// Sits with a fire's animation and forwards the end of its down clip; the popup then switches the
// fires off.
void RocketFireAnimationListener::Awake() {
    Engine::MessageTable::Register(this, "OnDownAnimationEnd", [this] { OnDownAnimationEnd(); });
}

void RocketFireAnimationListener::OnDownAnimationEnd() {
    if (BuilderModeMapNamePopupView* popup = m_BuilderModeMapNamePopupView.get()) popup->OnRocketFireDownAnimationEnd();
}

void RocketFireAnimationListener::DescribeFields(Engine::FieldTable<RocketFireAnimationListener>& f) {
    f.Field("m_BuilderModeMapNamePopupView", &RocketFireAnimationListener::m_BuilderModeMapNamePopupView);
}

}  // namespace Tamsel::Racing
