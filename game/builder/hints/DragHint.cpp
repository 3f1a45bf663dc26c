/*
 * Shows the player a drag with an animated hand, in two ways. SpecificHintAnimation taps, hangs a
 * copy of the tray item on the hand and carries it to the final position. The painting hints
 * instead fill a list of segments and let the hand follow them, while made-up touches drive the
 * GridPainter so that it reacts as to a finger. Each finished segment starts the next, and after
 * the last a short wait ends the touch and hides the hand. StopHint breaks off either kind and
 * removes the copy.
 */
#include "game/builder/hints/DragHint.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/extensions/SceneNodeExtensions.h"
#include "framework/core/naming/ContentNames.h"
#include "game/builder/GridItemLoader.h"
#include "game/builder/TrayData.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayItemVisual.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridPainter.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_PATTERN(Template, std::string(DragHint::VEHICLES_FOLDER_PATH) + "{}", CarId);

DragHint::DragHint() = default;
DragHint::~DragHint() = default;

// At most one of the two handles is set, because DuplicateItemVisual destroys the old copy before
// it makes a new one.
Engine::GameObject* DragHint::DuplicatedItem() const {
    if (const GridObject* car = m_DuplicatedCarGridObject.get()) return car->gameObject();
    return m_DuplicatedTrayItemVisual.get();
}

void DragHint::SpecificHintAnimation() {
    if (m_DragHintSequence) m_DragHintSequence.Kill();
    Engine::Ref<DragHint> self(this);
    // The copy appears only after the tap has played, so the hand seems to pick it up. The steps
    // run later than this function, so each callback checks that the hint still exists. MoveHand
    // is called right here, which means m_FinalPosition must be set before this runs.
    m_DragHintSequence = Engine::Tweening::Tweens::NewSequence()
                             .AppendCallback([self] {
                                 if (self) self->SetTrigger(HAND_HINT_TAP_TRIGGER);
                             })
                             .AppendInterval(HAND_HINT_TAP_ANIMATION_DURATION)
                             .AppendCallback([self] {
                                 if (self) self->DuplicateItemVisual();
                             })
                             .Append(MoveHand(m_FinalPosition, ANIMATION_DURATION))
                             .AppendCallback([self] {
                                 if (!self) return;
                                 self->SetTrigger(HAND_UP_TRIGGER);
                                 self->HideHint();
                             });
}

void DragHint::OnHideHintAnimationDone() {
    HandHint::OnHideHintAnimationDone();
    // The copy goes before the event is sent, so listeners already find DuplicatedItem null.
    TryDestroyDuplicatedItemVisual();
    DragHintEndedGameEvent ended;
    Utilities::GameEventDispatcher::DispatchEvent(ended);
}

void DragHint::StopHint() {
    HandHint::StopHint();
    // Killing the wait keeps a delayed touch end from reaching the painter after it has been
    // interrupted.
    StopWaitEndTouch();
    if (Grids::GridPainter* painter = m_GridPainter.get()) painter->TryInterruptHint();
    m_PaintingPositionsToGo.clear();
    TryDestroyDuplicatedItemVisual();
}

// Does not cover the delayed touch end; StopWaitEndTouch handles that one, which is why CleanUp
// calls both.
void DragHint::KillTweens() {
    HandHint::KillTweens();
    if (m_DragHintSequence) m_DragHintSequence.Kill();
    m_DragHintSequence = {};
    if (m_MoveTweener) m_MoveTweener.Kill();
    m_MoveTweener = {};
    if (m_ScaleTweener) m_ScaleTweener.Kill();
    m_ScaleTweener = {};
}

void DragHint::CleanUp() {
    StopHint();
    KillTweens();
    HandHint::CleanUp();
    TryDestroyDuplicatedItemVisual();
    StopWaitEndTouch();
    m_PaintingPositionsToGo.clear();
}

void DragHint::StopWaitEndTouch() {
    if (m_WaitEndTouch) m_WaitEndTouch.Kill();
    m_WaitEndTouch = {};
}

// --- The carried copy ------------------------------------------------------------

void DragHint::DuplicateItemVisual() {
    TrayItem* item = m_TrayItem.get();
    Engine::Transform* hand = m_HandHintTransform.get();
    if (item == nullptr || hand == nullptr) return;
    TryDestroyDuplicatedItemVisual();
    const TrayData* data = item->GetTrayData();
    // A car is built anew from its content template, while other items get a clone of the visual
    // shown in the tray.
    if (data != nullptr && data->TrayType() == GridTray::eGridTrayType::CARS) {
        // The demonstration car is never registered with the scene's car registry: the car
        // slots bar and the camera-mode button count only the cars on the track.
        const Engine::GameObject* carTemplate =
            GridItemLoader::GetGridObjectResourceObject(item->ItemId(), VEHICLES_FOLDER_PATH);
        GridObject* car = carTemplate != nullptr
                              ? GridItemLoader::InstantiateGridObjectFromResourceObject(carTemplate, false)
                              : nullptr;
        if (car == nullptr) return;
        m_DuplicatedCarGridObject = car;
        Engine::Transform* node = car->transform();
        // Parenting comes before the local position, angles and scale, since these are relative to
        // the hand.
        node->SetParent(hand, false);
        node->setLocalPosition(Engine::Vector3::zero);
        node->setLocalEulerAngles(DUPLICATED_CAR_VISUAL_ANGLE);
        node->setLocalScale(DUPLICATED_CAR_VISUAL_SCALE);
        Extensions::SceneNodeExtensions::SetLayer(car->gameObject(), GameConstants::LayerInfo::Layers::UI_LAYER(),
                                                  true);
        return;
    }
    const class TrayItemVisual* visual = item->TrayItemVisual();
    if (visual == nullptr) return;
    Engine::GameObject* copy = Engine::Instantiate(visual->gameObject(), hand);
    if (copy == nullptr) return;
    m_DuplicatedTrayItemVisual = copy;
    // Each renderer gets its own material copies, because changing the render queue on a shared
    // material would also change the item still in the tray. Empty slots stay in the list as null
    // so that the others keep their index: slots A, null, B become copy of A, null, copy of B.
    for (Engine::MeshRenderer* renderer : copy->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        std::vector<std::shared_ptr<Engine::Material>> materials;
        for (const std::shared_ptr<Engine::Material>& shared : renderer->sharedMaterials()) {
            if (!shared) {
                materials.push_back(nullptr);
                continue;
            }
            auto own = std::make_shared<Engine::Material>(*shared);
            SetMaterialRenderQueue(own.get());
            m_DuplicatedTrayItemMaterials.push_back(own);
            materials.push_back(std::move(own));
        }
        renderer->setSharedMaterials(std::move(materials));
    }
}

// Clears every handle it handles, so repeated calls do nothing more. The car runs its own CleanUp
// before its object is destroyed.
void DragHint::TryDestroyDuplicatedItemVisual() {
    m_DuplicatedTrayItemMaterials.clear();
    if (Engine::GameObject* copy = m_DuplicatedTrayItemVisual.get()) Engine::Object::Destroy(copy);
    m_DuplicatedTrayItemVisual = nullptr;
    if (GridObject* car = m_DuplicatedCarGridObject.get()) {
        car->CleanUp();
        Engine::Object::Destroy(car->gameObject());
    }
    m_DuplicatedCarGridObject = nullptr;
}

// --- The painting demonstration -------------------------------------------------

void DragHint::Move(Engine::Vector3 endPosition, float duration, std::function<void()> onUpdateAction,
                    std::function<void()> onCompleteAction) {
    // One move runs at a time. For a chained segment this is reached from the completion callback
    // of the very tween held here. The linear ease keeps the hand at an even speed along the
    // stroke.
    if (m_MoveTweener) m_MoveTweener.Kill();
    m_MoveTweener = MoveHand(endPosition, duration)
                        .SetEase(Engine::Tweening::Ease::Linear)
                        .OnUpdate(std::move(onUpdateAction))
                        .OnComplete(std::move(onCompleteAction));
}

// The position is set before the callback runs, since SimulateTouchBegan reads the touch point
// from where the hand is.
void DragHint::RepositionHandHintTransform(Engine::Vector3 position, const std::function<void()>& delegateFunction) {
    if (Engine::Transform* hand = m_HandHintTransform.get()) hand->setPosition(position);
    if (delegateFunction) delegateFunction();
}

// Goes from the builder camera's world through screen pixels to the GUI camera's world, so the
// hand covers the grid point on screen although two cameras draw them. The depth from that
// conversion is replaced by a fixed z. Without both cameras the point comes back unchanged.
Engine::Vector3 DragHint::GridPointToGuiWorld(Engine::Vector3 worldPoint) const {
    const Engine::Camera* builder = m_BuilderCamera.get();
    const Engine::Camera* gui = m_GuiCamera.get();
    if (builder == nullptr || gui == nullptr) return worldPoint;
    Engine::Vector3 onGui = gui->ScreenToWorldPoint(builder->WorldToScreenPoint(worldPoint));
    onGui.z = PAINTING_HINT_START_Z_POSITION;
    return onGui;
}

// The opposite direction: the hand's place in the GUI world as a screen point. Only x and y of the
// result reach the simulated touch.
Engine::Vector3 DragHint::HandScreenPoint() const {
    const Engine::Transform* hand = m_HandHintTransform.get();
    const Engine::Camera* builder = m_BuilderCamera.get();
    const Engine::Camera* gui = m_GuiCamera.get();
    const Engine::Vector3 position = hand != nullptr ? hand->position() : Engine::Vector3::zero;
    if (builder == nullptr || gui == nullptr) return position;
    const Engine::Vector3 screen = gui->WorldToScreenPoint(position);
    return builder->WorldToScreenPoint(builder->ScreenToWorldPoint(screen));
}

void DragHint::PlayTerrainPaintingHint() {
    SetupZigZagPositions();
    ShowPaintingHint();
}

void DragHint::PlayRoadPaintingHint() {
    // Starting at the piece nearest the middle of the view keeps the demonstration where the
    // player is looking.
    SetupRoadPaintingPositions(GetClosestTrackIndexClosestToCenter());
    ShowPaintingHint();
}

void DragHint::ShowPaintingHint() {
    // An empty list means the setup lacked a camera, a service or a valid path; no hint is shown
    // then.
    if (m_PaintingPositionsToGo.empty()) return;
    m_CurrentPaintingPositionIndex = 0;
    const Engine::Vector3 start = GridPointToGuiWorld(m_PaintingPositionsToGo.front()[0]);
    Engine::Transform* hand = m_HandHintTransform.get();
    if (hand == nullptr) return;
    hand->setPosition(start);
    if (m_ScaleTweener) m_ScaleTweener.Kill();
    Engine::Ref<DragHint> self(this);
    Engine::Ref<Engine::Transform> handRef(hand);
    // The hand scales to full size first; only when that is done does it tap and begin the first
    // touch. It is put back on the start point at that moment, so the stroke begins there even if
    // the hand was moved meanwhile.
    m_ScaleTweener = Engine::Tweening::Tweens::To<Engine::Vector3>(
                         [handRef] { return handRef ? handRef->localScale() : Engine::Vector3::zero; },
                         [handRef](Engine::Vector3 value) {
                             if (handRef) handRef->setLocalScale(value);
                         },
                         Engine::Vector3::one, ANIMATION_DURATION)
                         .OnComplete([self, start] {
                             if (!self) return;
                             self->SetTrigger(HAND_HINT_TAP_TRIGGER);
                             self->RepositionHandHintTransform(start, [self] { self->SimulateTouchBegan(); });
                         });
}

// The index must be within the list; SimulateTouchEnded checks this before calling. Moving the
// hand to the segment's own start lets strokes follow each other without having to join.
void DragHint::BeginSegment() {
    const std::array<Engine::Vector3, 2>& segment =
        m_PaintingPositionsToGo[static_cast<std::size_t>(m_CurrentPaintingPositionIndex)];
    RepositionHandHintTransform(GridPointToGuiWorld(segment[0]), nullptr);
    SimulateTouchBegan();
}

void DragHint::SimulateTouchBegan() {
    // Also stops a late call after StopHint has emptied the list.
    if (m_CurrentPaintingPositionIndex >= static_cast<int>(m_PaintingPositionsToGo.size())) return;
    const Engine::Vector3 point = HandScreenPoint();
    // The start point becomes the previous position, so the first move reports its delta from
    // here.
    m_PreviousSimulTouchPosition = point;
    m_PreviousSimulTouchTimeStamp = Engine::Time::realtimeSinceStartup();
    m_SimulTouch = {};
    m_SimulTouch.FingerId = 0;
    m_SimulTouch.Position = {point.x, point.y};
    m_SimulTouch.DeltaPosition = {0.0f, 0.0f};
    m_SimulTouch.DeltaTime = 0.0f;
    m_SimulTouch.TapCount = 1;
    m_SimulTouch.Phase = Engine::TouchPhase::Began;
    if (Grids::GridPainter* painter = m_GridPainter.get()) painter->OnHintTouchStarted(m_SimulTouch);
    const std::array<Engine::Vector3, 2>& segment =
        m_PaintingPositionsToGo[static_cast<std::size_t>(m_CurrentPaintingPositionIndex)];
    // The total time is shared equally whatever the lengths: with four segments each takes a
    // quarter of PAINTING_SWIPE_HINT_DURATION, so a longer one is drawn faster.
    const float duration = PAINTING_SWIPE_HINT_DURATION / static_cast<float>(m_PaintingPositionsToGo.size());
    // Advanced before the move starts, so SimulateTouchEnded finds the index of the next segment,
    // or the list size after the last.
    ++m_CurrentPaintingPositionIndex;
    Engine::Ref<DragHint> self(this);
    Move(
        GridPointToGuiWorld(segment[1]), duration,
        [self] {
            if (self) self->SimulateTouchMove();
        },
        [self] {
            if (self) self->SimulateTouchEnded();
        });
}

// Runs on each update of the move tween. From (100, 200) to (110, 195) the painter receives a
// delta of (10, -5) and the real time since the previous update. The previous values are replaced
// only after the delta is computed.
void DragHint::SimulateTouchMove() {
    const Engine::Vector3 point = HandScreenPoint();
    const float now = Engine::Time::realtimeSinceStartup();
    m_SimulTouch.DeltaPosition = {point.x - m_PreviousSimulTouchPosition.x, point.y - m_PreviousSimulTouchPosition.y};
    m_SimulTouch.Position = {point.x, point.y};
    m_SimulTouch.DeltaTime = now - m_PreviousSimulTouchTimeStamp;
    m_SimulTouch.Phase = Engine::TouchPhase::Moved;
    m_SimulTouch.FingerId = 0;
    if (Grids::GridPainter* painter = m_GridPainter.get()) painter->OnHintTouchMoved(m_SimulTouch);
    m_PreviousSimulTouchPosition = point;
    m_PreviousSimulTouchTimeStamp = now;
}

void DragHint::SimulateTouchEnded() {
    // Between segments the painter gets no touch end, just another start; the single end follows
    // the last segment through DelayTouchEnd.
    if (m_CurrentPaintingPositionIndex < static_cast<int>(m_PaintingPositionsToGo.size())) {
        BeginSegment();
        return;
    }
    if (gameObject()->activeInHierarchy()) DelayTouchEnd(DELAY_TOUCH_END);
}

void DragHint::DelayTouchEnd(float delay) {
    StopWaitEndTouch();
    Engine::Ref<DragHint> self(this);
    // A tween sequence stands still while the game is paused.
    m_WaitEndTouch = Engine::Tweening::Tweens::NewSequence().AppendInterval(delay).AppendCallback([self] {
        if (!self) return;
        // The handle is dropped first because this sequence is itself running; a StopWaitEndTouch
        // reached from the calls below then has nothing to kill.
        self->m_WaitEndTouch = {};
        if (Grids::GridPainter* painter = self->m_GridPainter.get()) painter->OnHintTouchEnded(self->m_SimulTouch);
        self->SetTrigger(HAND_UP_TRIGGER);
        self->m_PaintingPositionsToGo.clear();
        self->HideHint();
    });
}

void DragHint::SetupZigZagPositions() {
    m_PaintingPositionsToGo.clear();
    const Engine::Camera* builder = m_BuilderCamera.get();
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    if (builder == nullptr || handler == nullptr) return;
    // The camera's distance from the grid plane serves as depth, which turns the fixed viewport
    // points into world points at the scale of the grid.
    const float depth = std::abs(handler->GridPlane().GetDistanceToPoint(builder->transform()->position()));
    std::vector<Engine::Vector3> points;
    for (Engine::Vector3 viewport : ZIG_ZAG_VIEWPORT_POINTS) {
        viewport.z = depth;
        points.push_back(builder->ViewportToWorldPoint(viewport));
    }
    // Neighbouring points are paired, so four points give three segments and each starts where the
    // one before ended.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) m_PaintingPositionsToGo.push_back({points[i], points[i + 1]});
}

void DragHint::SetupRoadPaintingPositions(int startIndex) {
    m_PaintingPositionsToGo.clear();
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    if (path == nullptr || startIndex < 0) return;
    const RacePath::PieceList& pieces = path->TracksInPath();
    // The parent's position is preferred where there is one; the piece's own position is the
    // fallback.
    auto positionOf = [](const TrackPieceComponent* piece) {
        const Engine::Transform* node = piece->transform()->parent();
        return node != nullptr ? node->position() : piece->transform()->position();
    };
    // Makes one segment per piece, from it to the next, up to the maximum. The path does not wrap
    // round: with five pieces and start index 3 the segments are 3 to 4 and then 4 to 4, a stroke
    // that stays on the last piece. Null pieces are skipped without using up the maximum, but a
    // null neighbour ends the list after the current piece.
    for (std::size_t i = static_cast<std::size_t>(startIndex);
         i < pieces.size() && m_PaintingPositionsToGo.size() < MAXIMUM_NUMBER_OF_ROAD_TO_PAINT; ++i) {
        const TrackPieceComponent* piece = pieces[i].get();
        if (piece == nullptr) continue;
        const TrackPieceComponent* next = i + 1 < pieces.size() ? pieces[i + 1].get() : nullptr;
        m_PaintingPositionsToGo.push_back({positionOf(piece), positionOf(next != nullptr ? next : piece)});
        if (next == nullptr) break;
    }
}

int DragHint::GetClosestTrackIndexClosestToCenter() const {
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    const Engine::Camera* builder = m_BuilderCamera.get();
    // Index 0 is the fallback, also when the path holds no pieces. SetupRoadPaintingPositions
    // checks the path again and then leaves its list empty.
    if (path == nullptr || handler == nullptr || builder == nullptr) return 0;
    const float depth = std::abs(handler->GridPlane().GetDistanceToPoint(builder->transform()->position()));
    // The projection matters when the camera is tilted. At height 10 and 60 degrees from the
    // plane's normal, the point 10 units ahead is only 5 units down, so it is moved along the
    // normal onto the plane before distances are compared.
    const Engine::Vector3 centre =
        handler->GridPlane().ClosestPointOnPlane(builder->ViewportToWorldPoint({0.5f, 0.5f, depth}));
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    const RacePath::PieceList& pieces = path->TracksInPath();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].get() == nullptr) continue;
        const float distance = (pieces[i]->transform()->position() - centre).sqrMagnitude();
        // Squared distances give the same order without a square root. The strict comparison keeps
        // the earlier piece on a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace Tamsel::Racing
