/*
 * Turns held arrows and painting fingers into camera steps, and button presses into brush sizes.
 * Input handlers in DPadManager only record a viewport point in m_LastPosition; UpdateManager,
 * called once a frame, reads that point, steps the camera and reports to the painting state
 * whether it moves. The end of a touch clears the point and so stops the scroll. Initialize has to
 * run before input has an effect, and CleanUp undoes it. BrushSizeManager is independent of this
 * and keeps just an index into its size list.
 */
#include "game/builder/PaintingControls.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/core/extensions/TransformExtensions.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModePaintingState.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"

namespace Tamsel::Racing {

// The steps lie in the x/z plane, so scrolling leaves the height alone; up on the screen is +z.
const Engine::Vector3 DPadManager::UP{0.0f, 0.0f, DIST};
const Engine::Vector3 DPadManager::DOWN{0.0f, 0.0f, -DIST};
const Engine::Vector3 DPadManager::LEFT{-DIST, 0.0f, 0.0f};
const Engine::Vector3 DPadManager::RIGHT{DIST, 0.0f, 0.0f};

namespace {

// Null when the context, its camera controller or the handler is missing; callers treat that as
// nothing to scroll.
DynamicCameraHandler* BuilderCamera(const BuilderModeContext* context) {
    BuilderModeCameraController* controller = context != nullptr ? context->GetBuilderModeCameraController() : nullptr;
    return controller != nullptr ? controller->GetDynamicCameraHandler() : nullptr;
}

}  // namespace

DPadManager::~DPadManager() = default;

// Each handler is removed before it is added, so calling this twice does not make one press or
// touch count twice. Either button may be absent from the scene.
void DPadManager::Initialize(BuilderModeContext* context) {
    m_BuilderModeContext = context;
    if (UI::UIButton* left = m_LeftButton.get()) {
        left->ButtonDownResponse.Remove({this, &DPadManager::OnLeftButtonDown});
        left->ButtonDownResponse.Add({this, &DPadManager::OnLeftButtonDown});
    }
    if (UI::UIButton* right = m_RightButton.get()) {
        right->ButtonDownResponse.Remove({this, &DPadManager::OnRightButtonDown});
        right->ButtonDownResponse.Add({this, &DPadManager::OnRightButtonDown});
    }
    Input::TouchManager* touches = Input::TouchManager::Instance();
    touches->OnTouchMoved.Remove({this, &DPadManager::OnTouchMoved});
    touches->OnTouchMoved.Add({this, &DPadManager::OnTouchMoved});
    touches->OnTouchEnded.Remove({this, &DPadManager::OnTouchEnded});
    touches->OnTouchEnded.Add({this, &DPadManager::OnTouchEnded});
    Utilities::GameEventDispatcher::RemoveEventHandler<GridPainterEvent>({this, &DPadManager::OnGridPainterEvent});
    Utilities::GameEventDispatcher::AddEventHandler<GridPainterEvent>({this, &DPadManager::OnGridPainterEvent});
    m_IsWired = true;
    if (UI::UIButton* right = m_RightButton.get()) {
        Engine::Transform* anchor =
            DeviceInfo::IsTablet() ? m_RightButtonTabletAnchor.get() : m_RightButtonPhoneAnchor.get();
        // Without an anchor for the device the button stays where the scene placed it.
        if (anchor != nullptr) {
            right->transform()->SetParent(anchor, false);
            Extensions::TransformExtensions::SetIdentity(right->transform());
        }
    }
}

// The destructor removes no handlers, so this has to run while the object is still alive. A second
// call, or one without Initialize, returns at the flag.
void DPadManager::CleanUp() {
    if (!m_IsWired) return;
    m_IsWired = false;
    if (UI::UIButton* left = m_LeftButton.get())
        left->ButtonDownResponse.Remove({this, &DPadManager::OnLeftButtonDown});
    if (UI::UIButton* right = m_RightButton.get())
        right->ButtonDownResponse.Remove({this, &DPadManager::OnRightButtonDown});
    // At teardown the touch manager may already be gone; then there is nothing to unsubscribe
    // from.
    if (!Input::TouchManager::IsInstanceNull()) {
        Input::TouchManager* touches = Input::TouchManager::Instance();
        touches->OnTouchMoved.Remove({this, &DPadManager::OnTouchMoved});
        touches->OnTouchEnded.Remove({this, &DPadManager::OnTouchEnded});
    }
    Utilities::GameEventDispatcher::RemoveEventHandler<GridPainterEvent>({this, &DPadManager::OnGridPainterEvent});
    m_LastPosition.reset();
    m_IsPainting = false;
    m_BuilderModeContext = nullptr;
}

void DPadManager::Show() { gameObject()->SetActive(true); }

void DPadManager::Hide() { gameObject()->SetActive(false); }

// The bands are tested independently, so a corner gives two steps: (0.05, 0.95) yields LEFT and
// UP, while (0.5, 0.5) yields an empty list.
std::vector<Engine::Vector3> DPadManager::EdgeSteps(Engine::Vector2 viewportPoint, bool isTablet) {
    const float x = viewportPoint.x;
    const float y = viewportPoint.y;
    std::vector<Engine::Vector3> steps;
    if (x < IPHONE_CORNER_RATIO) steps.push_back(LEFT);
    // The right band starts at 0.775 on a phone and at 0.9 on a tablet, so x = 0.8 scrolls on the
    // phone only.
    if (x > 1.0f - IPHONE_CORNER_RATIO ||
        (!isTablet && x > 1.0f - IPHONE_CORNER_RATIO - IPHONE_CORNER_RIGHT_EXTRA_RATIO))
        steps.push_back(RIGHT);
    // The bottom band ends at 0.2 on a tablet and at 0.1 on a phone, so y = 0.15 scrolls on the
    // tablet only.
    if ((isTablet && y < IPAD_CORNER_RATIO + IPAD_CORNER_BOTTOM_EXTRA_RATIO) || y < IPHONE_CORNER_RATIO)
        steps.push_back(DOWN);
    if (y > 1.0f - IPHONE_CORNER_RATIO) steps.push_back(UP);
    return steps;
}

void DPadManager::UpdateManager() {
    // The painting state needs no update here, as OnTouchEnded has already told it that the camera
    // stopped.
    if (!m_LastPosition) return;
    const std::vector<Engine::Vector3> steps = EdgeSteps(*m_LastPosition, DeviceInfo::IsTablet());
    for (const Engine::Vector3& step : steps) MoveCamera(step);
    // Also sent when no band matches, so a finger dragged back to the middle lets painting resume
    // without being lifted.
    SetPaintingCameraMoving(!steps.empty());
}

// The target is built from CurrentCameraPosition() in each call, not from a sum kept here, and the
// step is not scaled by frame time.
void DPadManager::MoveCamera(Engine::Vector3 movement) {
    DynamicCameraHandler* camera = BuilderCamera(m_BuilderModeContext);
    if (camera == nullptr) return;
    camera->SetDampingEnabled(true);
    camera->SetDeadZoneEnabled(false);
    camera->SetCameraTargetPosition(camera->CurrentCameraPosition() + movement);
}

void DPadManager::SetPaintingCameraMoving(bool moving) {
    if (m_BuilderModeContext == nullptr) return;
    // In any other builder state, or with none, the cast gives null and the report is dropped.
    if (auto* painting = dynamic_cast<BuilderModePaintingState*>(m_BuilderModeContext->CurrentState()))
        painting->SetIsCameraMoving(moving);
}

void DPadManager::SetArrowSprites(const char* spriteName) {
    for (const Engine::Ref<Sprites::TamselSprite>& sprite : m_ArrowSprites)
        if (Sprites::TamselSprite* s = sprite.get()) s->SetCurrentSprite(spriteName);
}

// Pressing an arrow poses as a finger at the screen's left edge: x = 0 falls in the left band, and
// y = 0.5 keeps clear of the top and bottom ones.
void DPadManager::OnLeftButtonDown() {
    m_LastPosition = Engine::Vector2(0.0f, 0.5f);
    SetArrowSprites(SPRITE_ON);
}

void DPadManager::OnRightButtonDown() {
    m_LastPosition = Engine::Vector2(1.0f, 0.5f);
    SetArrowSprites(SPRITE_ON);
}

// Moves outside painting are ignored, so a finger sliding on a held arrow does not replace the
// point the arrow set.
void DPadManager::OnTouchMoved(Input::TouchEvent touchEvent) {
    if (!m_IsPainting) return;
    const DynamicCameraHandler* handler = BuilderCamera(m_BuilderModeContext);
    const Engine::Camera* camera = handler != nullptr ? handler->Camera() : nullptr;
    if (camera == nullptr) return;
    const Engine::Vector3 viewport =
        camera->ScreenToViewportPoint(Engine::Vector3(touchEvent.Position.x, touchEvent.Position.y, 0.0f));
    m_LastPosition = Engine::Vector2(viewport.x, viewport.y);
}

// Reacts to the end of any touch, whichever finger began the scroll. m_IsPainting stays as it is,
// since only painter events and CleanUp change it.
void DPadManager::OnTouchEnded(Input::TouchEvent /*touchEvent*/) {
    m_LastPosition.reset();
    SetPaintingCameraMoving(false);
    SetArrowSprites(SPRITE_OFF);
}

void DPadManager::OnGridPainterEvent(GridPainterEvent& gameEvent) {
    // Every painting state other than PAINTING_STARTED counts as not painting.
    m_IsPainting = gameEvent.PaintingState() == GridPainterEvent::ePaintingState::PAINTING_STARTED;
}

void DPadManager::DescribeFields(Engine::FieldTable<DPadManager>& f) {
    f.Field("m_RightButtonPhoneAnchor", &DPadManager::m_RightButtonPhoneAnchor);
    f.Field("m_RightButtonTabletAnchor", &DPadManager::m_RightButtonTabletAnchor);
    f.Field("m_LeftButton", &DPadManager::m_LeftButton);
    f.Field("m_RightButton", &DPadManager::m_RightButton);
    f.Field("m_ArrowSprites", &DPadManager::m_ArrowSprites);
}

// --- Brush size

BrushSizeManager::~BrushSizeManager() = default;

void BrushSizeManager::InitializeManager() {
    if (UI::UIButton* button = m_BrushSizeButton.get()) {
        button->ButtonFiredResponse.Remove({this, &BrushSizeManager::OnBrushSizePressed});
        button->ButtonFiredResponse.Add({this, &BrushSizeManager::OnBrushSizePressed});
    }
}

void BrushSizeManager::CleanUp() {
    if (UI::UIButton* button = m_BrushSizeButton.get())
        button->ButtonFiredResponse.Remove({this, &BrushSizeManager::OnBrushSizePressed});
}

// The modulo keeps the index valid if the public list has been shortened: index 2 in a list of two
// reads entry 0. An empty list counts as size 1.
int BrushSizeManager::CurrentBrushSize() const {
    if (m_BrushSizes.empty()) return 1;
    return m_BrushSizes[static_cast<size_t>(m_CurrentIndex) % m_BrushSizes.size()];
}

// With sizes 1, 2, 3 the presses give 2, 3, then 1 again. The index is stored before the event is
// raised, so a listener calling CurrentBrushSize gets the new size.
void BrushSizeManager::OnBrushSizePressed() {
    if (m_BrushSizes.empty()) return;
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_BrushSizes.size());
    const int size = m_BrushSizes[static_cast<size_t>(m_CurrentIndex)];
    if (UI::Components::Text::BoundedText* text = m_Text.get()) text->UpdateText(std::to_string(size));
    m_OnToggled.Invoke(size);
}

// The index is not registered, so it starts at the first entry.
void BrushSizeManager::DescribeFields(Engine::FieldTable<BrushSizeManager>& f) {
    f.Field("m_BrushSizeButton", &BrushSizeManager::m_BrushSizeButton);
    f.Field("m_Text", &BrushSizeManager::m_Text);
    f.Field("m_BrushSizes", &BrushSizeManager::m_BrushSizes);
}

}  // namespace Tamsel::Racing
