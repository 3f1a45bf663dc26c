/*
 * Recomputes an element's local position from a recorded start position and the size its camera
 * currently shows. Refresh measures with GetScreenSize, compares the result with the stored
 * ScreenWidth and ScreenHeight, and hands over to Reposition, which writes what GetNewPosition
 * returns and raises PositionUpdated. GetNewPosition scales, then corrects against the safe area,
 * then lets the reservations push. Each result starts from m_StartPosition, not from the current
 * place, so repeated calls do not add up; the start position therefore has to be recorded before
 * the first reposition.
 */
#include "framework/flow_ui/components/RepositionToResizeCam.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/components/IUIService.h"
#include "framework/flow_ui/components/SafeAreaScreenSpaceReservation.h"

namespace Tamsel::UI::Components {

namespace {

/// The first display of the registered hardware service, or null.
std::shared_ptr<Hardware::IDisplay> RepositionDisplay() {
    // Both pointers start null, so a device lookup that leaves display unset ends in a null
    // result, which callers take as "no display".
    std::shared_ptr<Hardware::IHardwareService> hardware;
    if (!Core::CoreServices::TryGet(hardware) || !hardware) return nullptr;
    std::shared_ptr<Hardware::IDisplay> display;
    hardware->TryGetDevice(display);
    return display;
}

/// Zero in the push-out's sense: not above the smallest positive float.
bool RepositionIsZero(float value) { return value <= std::numeric_limits<float>::denorm_min(); }

}  // namespace

void RepositionToResizeCam::Awake() {
    // Recorded up front because Refresh runs Setup only while Camera is empty; with an assigned
    // camera nothing else would record it before GetNewPosition reads it.
    RecordStartPosition();
    if (auto display = RepositionDisplay()) {
        m_Display = display;
        display->AspectRatioChanged().Add({this, &RepositionToResizeCam::OnAspectRatioChanged});
        // Called by hand after subscribing, so the first placement does not wait for an aspect
        // change.
        OnAspectRatioChanged(display.get());
    } else {
        Setup();
        // A failed measurement leaves zeros here. Repositioning with a zero width would make growX
        // -1 and pull x to -TweakOffset, whatever the start position was.
        if (ScreenWidth > 0.0f && ScreenHeight > 0.0f) Reposition();
    }
    Cameras::CameraManager::OnOrthograpicCameraSizeChanged().Add({this, &RepositionToResizeCam::OnCameraSizeChanged});
}

void RepositionToResizeCam::OnDestroy() {
    // The reference is weak: the component does not keep the display alive, and one that is
    // already gone needs no removal.
    if (auto display = m_Display.lock())
        display->AspectRatioChanged().Remove({this, &RepositionToResizeCam::OnAspectRatioChanged});
    m_Display.reset();
    Cameras::CameraManager::OnOrthograpicCameraSizeChanged().Remove(
        {this, &RepositionToResizeCam::OnCameraSizeChanged});
}

void RepositionToResizeCam::RecordStartPosition() {
    // The first call wins, so a later Setup cannot mistake an already moved position for the
    // authored one. A value given to SetStartPosition lasts only if it is set after this
    // recording.
    if (_initialized) return;
    _initialized = true;
    m_StartPosition = transform()->localPosition();
}

void RepositionToResizeCam::Setup() {
    if (!Camera && !Cameras::CameraManager::IsInstanceNull()) Camera = Cameras::CameraManager::Instance()->GUICamera();
    // The out-parameters take height before width; both are floats, so swapping them would still
    // compile.
    GetScreenSize(Camera.get(), RespectSafeArea, SafeAreaAxis, _scaler, ScreenHeight, ScreenWidth);
    RecordStartPosition();
}

void RepositionToResizeCam::Refresh(bool forceReposition) {
    if (!Camera) Setup();
    float height = 0.0f;
    float width = 0.0f;
    // Without a measurable camera there is nothing to fit to: keep the place.
    if (!GetScreenSize(Camera.get(), RespectSafeArea, SafeAreaAxis, _scaler, height, width)) return;
    if (!forceReposition && width == ScreenWidth && height == ScreenHeight) return;
    // Asked before the new size is stored, so after a veto the next unforced Refresh still sees a
    // change and asks again.
    if (!ShouldReposition()) return;
    // Stored before Reposition raises PositionUpdated, so a listener that calls Refresh() finds
    // the size unchanged and does not start another round.
    ScreenWidth = width;
    ScreenHeight = height;
    Reposition(width, height);
}

void RepositionToResizeCam::Reposition(float screenWidth, float screenHeight) {
    transform()->setLocalPosition(GetNewPosition(screenWidth, screenHeight));
    PositionUpdated.Invoke();
}

Engine::Vector3 RepositionToResizeCam::GetNewPosition(float screenWidth, float screenHeight) {
    const Engine::Vector3 p = m_StartPosition;
    const float t = TweakOffset;
    // A zero reference size cannot be compared against: that axis keeps its place.
    const float growX = DefaultSize.x != 0.0f ? screenWidth / DefaultSize.x - 1.0f : 0.0f;
    const float growY = DefaultSize.y != 0.0f ? screenHeight / DefaultSize.y - 1.0f : 0.0f;
    // With a reference width of 1024 and a visible width of 1280, growX is 0.25: a start x of 400
    // moves to 500, or to 510 with a TweakOffset of 40. The offset takes part in the scaling only
    // and is not added by itself.
    float x = RepositionAxis == RepositiontoResizeCamAxis::YOnly ? p.x : p.x + growX * (p.x + t);
    float y = RepositionAxis == RepositiontoResizeCamAxis::XOnly ? p.y : p.y + growY * (p.y + t);
    const float z = p.z;

    if (RespectSafeArea && Camera) {
        const Engine::Vector3 pixel = Camera->WorldToScreenPoint({x, y, z});
        // The extra pixel lets a point lying exactly on the safe area's border count as inside, so
        // it is not corrected.
        const Engine::Rect grown = GetIncreasedBorderSafeArea();
        const bool insideX = pixel.x >= grown.xMin() && pixel.x < grown.xMax();
        const bool insideY = pixel.y >= grown.yMin() && pixel.y < grown.yMax();
        if (!(insideX && insideY)) {
            const Engine::Rect safe = GetSafeArea(SafeAreaAxis, Camera.get());
            const float screenW = static_cast<float>(Engine::Screen::width());
            const float screenH = static_cast<float>(Engine::Screen::height());
            // Replaces the scaled x by one computed afresh from the start position: with 1800 safe
            // pixels of 2000 and no offset, a start x of 400 becomes 360. Passing the upper edge
            // triggers this for every RepositionAxis, passing the lower edge only when x is a
            // repositioned axis.
            if (screenW > 0.0f && (pixel.x > grown.xMax() ||
                                   (pixel.x < grown.xMin() && RepositionAxis != RepositiontoResizeCamAxis::YOnly)))
                x = safe.width / screenW * (p.x + t);
            if (screenH > 0.0f && (pixel.y > grown.yMax() ||
                                   (pixel.y < grown.yMin() && RepositionAxis != RepositiontoResizeCamAxis::XOnly)))
                y = safe.height / screenH * (p.y + t);
        }
    }
    return GetUpdatedSafeAreaReservationPosition({x, y, z});
}

bool RepositionToResizeCam::GetScreenSize(const Engine::Camera* camera, bool respectSafeArea,
                                          RepositiontoResizeCamAxis safeAreaAxis, Engine::Vector2 scaler, float& height,
                                          float& width) {
    // Cleared first so that the early returns hand back zeros; Setup passes the stored size
    // itself, and Awake tests it afterwards.
    height = 0.0f;
    width = 0.0f;
    if (!camera) return false;
    const Engine::Rect pixels = camera->pixelRect();
    // Written as negated comparisons so that NaN is rejected too; both sizes serve as divisors
    // below.
    if (!(pixels.width > 0.0f) || !(pixels.height > 0.0f)) return false;
    const float size = 2.0f * camera->orthographicSize;
    height = size;
    if (respectSafeArea) {
        const Engine::Rect safe = GetSafeArea(safeAreaAxis, camera);
        // For an orthographic size of 5 and a 2000 by 1000 pixel camera with 1800 safe pixels
        // across, this gives 10 * 2 * 0.9 = 18 units.
        width = size * camera->aspect() * (safe.width / pixels.width);
        height = height * (safe.height / pixels.height);
    } else {
        width = size * pixels.width / pixels.height;
    }
    width *= scaler.x;
    height *= scaler.y;
    // An empty safe area or scaler measures nothing to fit to.
    return width > 0.0f && height > 0.0f;
}

Engine::Rect RepositionToResizeCam::GetSafeArea(RepositiontoResizeCamAxis axis, const Engine::Camera* camera) {
    const auto display = RepositionDisplay();
    if (!display) {
        if (camera) return camera->pixelRect();
        return {0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    }
    const Engine::Rect content = display->ContentArea();
    const Engine::Rect safe = display->ContentSafeArea();
    // The chosen axis takes its origin and length from the safe area, the other one from the full
    // content area, so insets on that other axis have no effect.
    switch (axis) {
        case RepositiontoResizeCamAxis::XOnly:
            return {safe.x, content.y, safe.width, content.height};
        case RepositiontoResizeCamAxis::YOnly:
            return {content.x, safe.y, content.width, safe.height};
        case RepositiontoResizeCamAxis::XAndY:
            break;
    }
    return safe;
}

Engine::Rect RepositionToResizeCam::GetIncreasedBorderSafeArea() const {
    const Engine::Rect safe = GetSafeArea(SafeAreaAxis, Camera.get());
    return {safe.x - 1.0f, safe.y - 1.0f, safe.width + 2.0f, safe.height + 2.0f};
}

Engine::Vector3 RepositionToResizeCam::GetUpdatedSafeAreaReservationPosition(Engine::Vector3 position) {
    std::shared_ptr<IUIService> service;
    if (!Core::CoreServices::TryGet(service) || !service) return position;
    // The pushes chain: a position moved by one area is what the next area tests, so the order of
    // the reservations can change the result.
    for (IScreenSpaceReservation* entry : service->GetScreenSpaceReservations()) {
        auto* reservation = dynamic_cast<SafeAreaScreenSpaceReservation*>(entry);
        if (!reservation) continue;
        const Engine::Rect r = reservation->Area();
        // The half-open test finds no point inside an empty rectangle, such as that of a
        // reservation without a collider. Passing it also proves each minimum is below its
        // maximum, which std::clamp requires.
        const bool inside =
            position.x >= r.xMin() && position.x < r.xMax() && position.y >= r.yMin() && position.y < r.yMax();
        if (!inside) continue;
        // The corner (or edge point) of the area nearest the origin.
        const float vx = std::clamp(0.0f, r.xMin(), r.xMax());
        const float vy = std::clamp(0.0f, r.yMin(), r.yMax());
        const float dx = std::abs(vx - position.x);
        const float dy = std::abs(vy - position.y);
        if (RepositionIsZero(dx) && RepositionIsZero(dy)) continue;
        // Moves along one axis only, the one with the shorter way; an axis already in line is
        // passed over because moving it would change nothing. For an area spanning x 2 to 6 and y
        // 3 to 5, a position of (3, 4.5) has distances 1 and 1.5, so x becomes 2.
        if (RepositionIsZero(dx))
            position.y = vy;
        else if (RepositionIsZero(dy) || dx < dy)
            position.x = vx;
        else
            position.y = vy;
    }
    return position;
}

void RepositionToResizeCam::OnAspectRatioChanged(Hardware::IDisplay* display) {
    if (!display) throw ArgumentNullException("display");
    // Forcing skips only the size comparison; an unmeasurable camera or ShouldReposition can still
    // stop the move.
    Refresh(true);
}

// The last measured size and the start position stay out of the table, since they are worked out
// at run time.
void RepositionToResizeCam::DescribeFields(Engine::FieldTable<RepositionToResizeCam>& f) {
    f.Field("Camera", &RepositionToResizeCam::Camera);
    f.Field("RepositionAxis", &RepositionToResizeCam::RepositionAxis);
    f.Field("DefaultSize", &RepositionToResizeCam::DefaultSize);
    f.Field("TweakOffset", &RepositionToResizeCam::TweakOffset);
    f.Field("RespectSafeArea", &RepositionToResizeCam::RespectSafeArea);
    f.Field("SafeAreaAxis", &RepositionToResizeCam::SafeAreaAxis);
    f.Field("_scaler", &RepositionToResizeCam::_scaler);
}

}  // namespace Tamsel::UI::Components
