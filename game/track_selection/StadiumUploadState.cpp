/*
 * Moves a shared card through two states that are joined only by the track id in the flow
 * parameters. The first state finds the card by the selected stage id, tweens it to the centre and
 * triggers the screen change. In the second, InitializeWithFlowParameters must run before
 * Initialize, which places the card only when an id has arrived. StartState then triggers the
 * burn, and either the animator's report or the watchdog leads through OnCardAnimationDone to
 * PlayReturn and OnReturnCompleted. Tweens and delegates call back into the states, so both
 * CleanUp methods cut them off.
 */
#include "game/track_selection/StadiumUploadState.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "engine/text/TextMesh.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/framework/animation/AnimatorStateMachineBehavior.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/track_selection/CommunityStadiumContext.h"
#include "game/track_selection/MapInfo.h"
#include "game/track_selection/MapScrollData.h"
#include "game/track_selection/MapScrollDataItem.h"
#include "game/track_selection/MapVisual.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, StadiumGoToUploadState::COMMUNITY_TRACKS_ACTION);

RALLUX_CONTENT_NAMES(Voiceover, StadiumUploadMapState::FIRST_SHARE_VO, StadiumUploadMapState::LATER_SHARE_VO);

namespace {
using TrackSound = Audio::TrackSelectionAudioEvents;
namespace Tw = Engine::Tweening;

std::string SelectedStageId() {
    const IChallengeGameStatus* status = IChallengeGameStatus::Current();
    return status != nullptr ? status->SelectedStageId() : std::string();
}
}  // namespace

// --- The stadium of own tracks ---

void StadiumGoToUploadState::StartState() {
    StadiumState::StartState();
    TrackSound::TriggerEvent(TrackSound::eEventType::CARD_TRANSITION_SELECTED);
    // Touches go off before the search, so the path without a card also runs with them off;
    // OnMoveCompleted settles who gives them back.
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(false);
    const std::string selected = SelectedStageId();
    const StadiumContext* stadium = CurrentContext();
    const MapScrollData* cards = stadium != nullptr ? stadium->CardScrollData() : nullptr;
    MapVisual* card = nullptr;
    if (cards != nullptr)
        for (const auto& entry : cards->ScrollItemList()) {
            const MapScrollDataItem* item = entry.get();
            if (item == nullptr) continue;
            // Each scroll item can carry two cards. The top one is compared first, and the first
            // match ends the search.
            if (item->TopMapInfo() != nullptr && item->TopMapInfo()->MapId() == selected) {
                card = item->m_TopMapVisual.get();
                break;
            }
            if (item->BottomMapInfo() != nullptr && item->BottomMapInfo()->MapId() == selected) {
                card = item->m_BottomMapVisual.get();
                break;
            }
        }
    // A missing card costs only the flight: the screen change is still tried at once. m_Card stays
    // unset on this path, so a dropped change has no card to put back.
    if (card == nullptr) {
        Engine::Debug::LogWarning("[StadiumGoToUploadState] No card holds the shared track " + selected + ".");
        OnMoveCompleted();
        return;
    }
    m_Card = card;
    Engine::Transform* transform = card->transform();
    // Kept for OnMoveCompleted, which puts the card back here if the screen change is refused.
    m_StartPosition = transform->position();
    // The depth jumps at once and the tween then moves only x and y. A card at (3, 2, 0) goes to
    // (3, 2, -5) and slides from there to (0, 0, -5) in half a second.
    transform->setPosition({m_StartPosition.x, m_StartPosition.y, UPLOADED_MAP_DEPTH});
    // The completion callback holds a bare this, so the tween must not outlive the state; CleanUp
    // kills it.
    m_MoveTween = Tw::DOMove(transform, {0.0f, 0.0f, UPLOADED_MAP_DEPTH}, MOVE_DURATION)
                      .SetEase(Tw::Ease::InSine)
                      .OnComplete([this] { OnMoveCompleted(); });
}

void StadiumGoToUploadState::OnMoveCompleted() {
    // Taken as a copy before the selection is reset below, since the parameters still need the id.
    const std::string selected = SelectedStageId();
    Flow::ParameterDictionary parameters;
    // Stored as a std::string inside the std::any, the same type that StadiumUploadMapState asks
    // FindParameter for. A string_view or a char pointer here would not match that type.
    parameters.insert_or_assign(std::string(UPLOADING_TRACK_ID_PARAMETER), std::any(selected));
    if (IChallengeGameStatus* status = IChallengeGameStatus::Current()) status->SetSelectedStageId("");
    const bool opened = !Flow::FlowManager::IsInstanceNull() &&
                        Flow::FlowManager::Instance()->TriggerAction(COMMUNITY_TRACKS_ACTION, parameters);
    if (opened) return;  // the world-track stadium gives the touches back
    // The screen change was dropped: the card goes back to its place, the
    // player gets the touches back and the stadium rests again.
    Engine::Debug::LogWarning(
        "[StadiumGoToUploadState] \"GO_TO_COMMUNITY_TRACKS\" was not taken; the share stays "
        "on this screen.");
    if (MapVisual* card = m_Card.get()) card->transform()->setPosition(m_StartPosition);
    m_Card.reset();
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    // Reached only when the action was refused. After a successful change this method leaves the
    // state without ending it.
    EndState();
}

void StadiumGoToUploadState::CleanUp() {
    // Stops the flight before the card's reference goes, so a screen closed in mid-flight does not
    // trigger the change afterwards.
    m_MoveTween.Kill();
    m_Card.reset();
    StadiumState::CleanUp();
}

// --- The world-track stadium ---

void StadiumUploadMapState::SetTouches(bool handling) {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(handling);
}

void StadiumUploadMapState::InitializeWithFlowParameters(const ParameterDictionary& parameters) {
    StadiumState::InitializeWithFlowParameters(parameters);
    // The presence of the parameter decides whether there is a sequence. Without it the flag is
    // left as it was, which is false in a new state.
    if (const auto* id =
            Flow::FindParameter<std::string>(parameters, StadiumGoToUploadState::UPLOADING_TRACK_ID_PARAMETER)) {
        m_MapId = *id;
        m_HasSequence = true;
    }
}

void StadiumUploadMapState::Initialize(MachineContext* context) {
    StadiumState::Initialize(context);
    if (!m_HasSequence) return;
    SetTouches(false);
    // A context of another type gives null here, which runs through the null checks below and ends
    // in the branch for a missing card.
    auto* community = dynamic_cast<CommunityStadiumContext*>(CurrentContext());
    UI::Scrollers::ScrollItemController* sharedRow = community != nullptr ? community->SharedTracksScroller() : nullptr;
    const auto* cards = sharedRow != nullptr ? dynamic_cast<MapScrollData*>(sharedRow->GetScrollData()) : nullptr;
    int cardIndex = 0;
    MapVisual* card = nullptr;
    if (cards != nullptr)
        for (std::size_t i = 0; i < cards->ComponentList.size(); ++i) {
            const auto* item = dynamic_cast<const MapScrollDataItem*>(cards->ComponentList[i].get());
            // Only the top card of an item is compared here, unlike the search in
            // StadiumGoToUploadState. The index counts every entry of the list, including those of
            // other types, because SnapToItem is given that same index.
            if (item != nullptr && item->TopMapInfo() != nullptr && item->TopMapInfo()->MapId() == m_MapId) {
                cardIndex = static_cast<int>(i);
                card = item->m_TopMapVisual.get();
                break;
            }
        }
    if (card == nullptr) {
        // Treated as a screen opened without a track to share.
        Engine::Debug::LogWarning("[StadiumUploadMapState] The shared row holds no card of " + m_MapId + ".");
        // With the flag cleared, StartState ends the state at once and GetNextState uses the
        // configured successor instead of IDLE.
        m_HasSequence = false;
        SetTouches(true);
        return;
    }
    // Stays 0 when no row holds the shared scroller, so the vertical list then snaps to its first
    // row. The context needs no null check from here on, because a card can only have been found
    // through it.
    int rowIndex = 0;
    UI::Scrollers::ScrollItemController* vertical = community->VerticalScroller();
    if (const UI::Scrollers::ScrollData* rows = vertical != nullptr ? vertical->GetScrollData() : nullptr)
        for (std::size_t i = 0; i < rows->ComponentList.size(); ++i) {
            const auto* row = dynamic_cast<const StadiumVerticalScrollerDataItem*>(rows->ComponentList[i].get());
            if (row != nullptr && row->CheckActiveScrollItemController() == sharedRow) {
                rowIndex = static_cast<int>(i);
                break;
            }
        }
    // Both scrollers snap before the card's position is read below. The saved position is the
    // target of the return flight, so reading it earlier would send the card to where its slot was
    // before the scroll.
    sharedRow->SnapToItem(cardIndex);
    if (vertical != nullptr) vertical->SnapToItem(rowIndex);

    // From here UpdateState holds the touches off, and ClearSequence knows that it has to give
    // them back.
    m_IsRunning = true;
    m_MapVisual = card;
    Engine::Transform* transform = card->transform();
    m_InitialPosition = transform->position();
    m_InitialParent = transform->parent();
    transform->setPosition({0.0f, 0.0f, UPLOADED_MAP_DEPTH});
    // Dividing the local scale by the world scale cancels the parents' scale, so the card shows at
    // world size 1. With a local scale of 0.5 under a parent of 0.8 the world scale is 0.4; 0.5 /
    // 0.4 gives 1.25, and 1.25 times 0.8 is 1. An axis with world scale 0 keeps its local value
    // instead of being divided by zero.
    const Engine::Vector3 local = transform->localScale();
    const Engine::Vector3 world = transform->lossyScale();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    transform->setLocalScale({divide(local.x, world.x), divide(local.y, world.y), divide(local.z, world.z)});
    if (Engine::Transform* anchor = m_CardTransitionMapAnchor.get()) transform->SetParent(anchor, true);
    card->SetupForUploadSequence(true);
    // Switched on already here, so the animator's object is active when StartState collects its
    // behaviours and sets the trigger.
    if (Engine::Animator* animator = m_CardTransitionAnimator.get()) animator->gameObject()->SetActive(true);
}

void StadiumUploadMapState::StartState() {
    StadiumState::StartState();
    // Without a track to share the state is a mere pass-through that ends within its own start.
    if (!m_HasSequence) {
        EndState();
        return;
    }
    SetTouches(false);
    m_AnimationDone = false;
    m_Watchdog = BURN_WATCHDOG_SECONDS;
    Engine::Animator* animator = m_CardTransitionAnimator.get();
    if (animator != nullptr)
        for (AnimatorStateMachineBehavior* behaviour : animator->GetBehaviours<AnimatorStateMachineBehavior>()) {
            // Several behaviours may report, and one may do so more than once. m_AnimationDone
            // lets only the first report through.
            behaviour->OnStateEnterAction.Add(
                Tamsel::Delegate<void()>(this, &StadiumUploadMapState::OnCardAnimationDone));
            m_Behaviours.emplace_back(behaviour);
        }
    TrackSound::TriggerEvent(TrackSound::eEventType::CARD_TRANSITION_BURN);
    // The list is filled only under the animator's null check, so past this branch the animator is
    // known to exist. With no listener there would be nothing but the watchdog to wait for, so the
    // sequence goes on at once.
    if (m_Behaviours.empty()) {
        Engine::Debug::LogWarning("[StadiumUploadMapState] The card's burn has no state to report its end.");
        OnCardAnimationDone();
        return;
    }
    animator->SetTrigger(CARD_BURN_TRIGGER);
}

void StadiumUploadMapState::UpdateState(float deltaTime) {
    StadiumState::UpdateState(deltaTime);
    if (!m_IsRunning) return;
    // The flow gives the touches back once the screen has opened; the card
    // holds them off until it has settled.
    if (!Input::TouchManager::IsInstanceNull() && Input::TouchManager::Instance()->IsHandlingTouches())
        SetTouches(false);
    // Once the burn is over only the watchdog rests; the touch check above goes on until the card
    // has settled.
    if (m_AnimationDone) return;
    // Fires on the first frame that brings the rest to zero or below: from 5 seconds with frames
    // of 0.5 seconds, that is the tenth.
    m_Watchdog -= deltaTime;
    if (m_Watchdog > 0.0f) return;
    Engine::Debug::LogWarning("[StadiumUploadMapState] The card's burn did not report its end; the card returns.");
    OnCardAnimationDone();
}

void StadiumUploadMapState::OnCardAnimationDone() {
    // The animator and the watchdog both end here. Whichever comes second is ignored, so the line
    // and the return play once, and a report outside a running sequence does nothing.
    if (!m_IsRunning || m_AnimationDone) return;
    m_AnimationDone = true;
    Saving::SaveManager* saves = Saving::SaveManager::Instance();
    // Without a save manager the share counts as the first one, and that is not remembered.
    const bool sharedBefore = saves != nullptr && saves->Load(FIRST_TIME_TRACK_SHARED_KEY, false);
    if (sharedBefore) {
        VOController::PlayVoiceOver(LATER_SHARE_VO);
    } else {
        VOController::PlayVoiceOver(FIRST_SHARE_VO);
        if (saves != nullptr) saves->Save(FIRST_TIME_TRACK_SHARED_KEY, true);
    }
    // Set whichever line was spoken. StadiumView::OnViewLoading resets these flags before it
    // initialises the context, so the mark made here is not wiped by the same loading.
    VOController::PerStadiumSessionFlags::s_DidPlayEntryVO = true;
    PlayReturn();
}

void StadiumUploadMapState::ApplyAlpha(float alpha) {
    // Stored before the card is checked, because the return tween reads m_Alpha back through its
    // getter. Only the like icon and the like texts fade; the rest of the card is not touched.
    m_Alpha = alpha;
    const MapVisual* card = m_MapVisual.get();
    if (card == nullptr) return;
    if (Sprites::TamselSprite* icon = card->LikeIcon()) icon->SetAlpha(alpha);
    if (auto* text = card->m_LikeCounterText.get()) {
        Engine::Color color = text->TextColor;
        color.a = alpha;
        text->SetTextColor(color);
    }
    if (Engine::TextMesh* mesh = card->LikeText()) {
        Engine::Color color = mesh->color();
        color.a = alpha;
        mesh->setColor(color);
    }
}

void StadiumUploadMapState::PlayReturn() {
    MapVisual* card = m_MapVisual.get();
    if (card == nullptr) {
        OnReturnCompleted();
        return;
    }
    card->SetupForUploadSequence(false);
    Engine::Transform* transform = card->transform();
    // The card leaves the anchor before the animator's object is switched off. If the anchor sits
    // below that object, a card still attached to it would vanish as well.
    transform->SetParent(m_InitialParent.get(), true);
    if (Engine::Animator* animator = m_CardTransitionAnimator.get()) animator->gameObject()->SetActive(false);
    ApplyAlpha(0.0f);
    // The three joined tweens run together from 0 to 0.5 seconds. The inserted pulse to 1.125
    // starts at 0.475 and ends at 0.575, overlapping the end of the scaling, and the appended
    // tween brings the scale back to 1 by 0.675. The float tween changes only m_Alpha; OnUpdate
    // carries it to the visuals.
    m_ReturnSequence = Tw::Tweens::NewSequence()
                           .Join(Tw::DOMove(transform, m_InitialPosition, RETURN_DURATION).SetEase(Tw::Ease::InExpo))
                           .Join(Tw::DOScale(transform, Engine::Vector3{1.0f, 1.0f, 1.0f}, RETURN_DURATION))
                           .Join(Tw::Tweens::To<float>([this] { return m_Alpha; }, [this](float a) { m_Alpha = a; },
                                                       1.0f, RETURN_DURATION))
                           .Insert(0.475f, Tw::DOScale(transform, 1.125f, 0.1f))
                           .Append(Tw::DOScale(transform, 1.0f, 0.1f))
                           .OnStart([] { TrackSound::TriggerEvent(TrackSound::eEventType::CARD_TRANSITION_IN_PLACE); })
                           .OnUpdate([this] { ApplyAlpha(m_Alpha); })
                           .OnComplete([this] { OnReturnCompleted(); });
}

void StadiumUploadMapState::OnReturnCompleted() {
    SetTouches(true);
    // Has to come before ClearSequence, which drops the card; afterwards ApplyAlpha would find
    // nothing to make opaque.
    ApplyAlpha(1.0f);
    ClearSequence();
    EndState();
}

// Can be called repeatedly: after a normal end, CleanUp finds no listeners left and m_IsRunning
// false, so the touches are not handed back a second time.
void StadiumUploadMapState::ClearSequence() {
    for (auto& behaviour : m_Behaviours)
        if (AnimatorStateMachineBehavior* b = behaviour.get())
            b->OnStateEnterAction.Remove(Tamsel::Delegate<void()>(this, &StadiumUploadMapState::OnCardAnimationDone));
    m_Behaviours.clear();
    m_ReturnSequence.Kill();
    m_MapVisual.reset();
    m_InitialParent.reset();
    // Covers a screen closed in the middle of the burn or the return. A visit without a sequence
    // leaves the touch setting alone.
    if (m_IsRunning) SetTouches(true);
    m_IsRunning = false;
}

void StadiumUploadMapState::EndState() { StadiumState::EndState(); }

MachineState* StadiumUploadMapState::GetNextState() {
    // Tests m_HasSequence because m_IsRunning is already false when OnReturnCompleted ends the
    // state. Without a context or an IDLE state the configured successor is used.
    if (m_HasSequence)
        if (MachineContext* context = FlowContext())
            if (MachineState* idle = context->GetState(eStadiumStateID::IDLE.Value())) return idle;
    return StadiumState::GetNextState();
}

void StadiumUploadMapState::CleanUp() {
    ClearSequence();
    StadiumState::CleanUp();
}

void StadiumUploadMapState::DescribeFields(Engine::FieldTable<StadiumUploadMapState>& f) {
    f.Field("m_CardTransitionAnimator", &StadiumUploadMapState::m_CardTransitionAnimator);
    f.Field("m_CardTransitionMapAnchor", &StadiumUploadMapState::m_CardTransitionMapAnchor);
}

}  // namespace Tamsel::Racing
