/*
 * Wraps one engine display: sizes and the active state come from that display, while density, safe
 * area and orientation come from the static Engine::Screen. The constructor hangs
 * CheckRenderingSize on the player loop's Update phase and Dispose takes it off, so the object
 * must stay at its address in between. The check feeds m_AspectRatio; ContentAspectRatio clamps
 * that to the set limits, and the content area and its physical size follow from the clamped
 * value. Resolution reads the engine live, so just after a resize it can be ahead of the stored
 * aspect.
 */
#include "framework/device/hardware/GenericDisplay.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/PlayerLoop.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/utilities/PlayerLoopHooks.h"

namespace Tamsel::Hardware {

namespace {

// The counter is raised before it is read, so the first tag ends in 1, the next in 2. Tags must
// differ between displays, because Dispose removes the hook by phase and tag.
std::string NextHookTag() {
    static std::atomic<unsigned> s_Count{0};
    return GenericDisplay::HOOK_TAG_PREFIX + std::to_string(++s_Count);
}

// Two aspects are the same unless they differ by a relative 1e-6 (or by the
// least a float tells apart near zero).
bool ApproximatelyEqual(float a, float b) {
    // The tolerance scales with the larger aspect: near 1.78 it is about 0.0000018. The tiny floor
    // matters when both are 0, as the strict comparison below would otherwise call them different.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

bool HasArea(DisplayResolution size) { return size.Width > 0 && size.Height > 0; }

float Aspect(DisplayResolution size) { return static_cast<float>(size.Width) / static_cast<float>(size.Height); }

}  // namespace

GenericDisplay::GenericDisplay(Engine::Display* display)
    : m_Display(display), _maxAspectRatio(std::numeric_limits<float>::max()) {
    if (display == nullptr) throw ArgumentNullException("display");
    if (const DisplayResolution size = Resolution(); HasArea(size)) m_AspectRatio = Aspect(size);
    m_HookTag = NextHookTag();
    // The hook captures a bare this, so it must be gone before the object is; the destructor sees
    // to that through Dispose. Registering last means that a throw above leaves no hook behind.
    Utilities::PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase::Update, m_HookTag,
                                             [this] { CheckRenderingSize(); });
}

GenericDisplay::~GenericDisplay() { Dispose(); }

void GenericDisplay::Dispose() {
    if (m_Display == nullptr) return;
    m_Display = nullptr;
    Utilities::PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase::Update, m_HookTag);
}

// A turn from 1920 x 1080 to 1080 x 1920 takes two checks: the first records the size and may
// apply a profile for 0.5625; the second finds the size unchanged, stores 0.5625 over 1.78 and
// raises the event.
void GenericDisplay::CheckRenderingSize() {
    if (m_Display == nullptr) return;
    const DisplayResolution rendering{m_Display->renderingWidth(), m_Display->renderingHeight()};
    if (rendering == _renderingSize) {
        if (!HasArea(rendering)) return;  // a zero-sized window keeps the aspect it had
        const float aspect = Aspect(rendering);
        if (ApproximatelyEqual(aspect, m_AspectRatio)) return;
        m_AspectRatio = aspect;
        m_AspectRatioChanged.Invoke(this);
        return;
    }
    _renderingSize = rendering;
    // The system size is compared only in a check where the rendering size changed, so _systemSize
    // may lag behind until then.
    const DisplayResolution system{m_Display->systemWidth(), m_Display->systemHeight()};
    if (system != _systemSize) {
        _systemSize = system;
        std::shared_ptr<const IScreenAspectProfile> profile;
        if (rendering == system && HasArea(rendering) &&
            TryGetAspectProfile(_aspectProfiles, Aspect(rendering), profile))
            profile->Apply();
        return;
    }
    // The window shrank inside an unchanged screen: a split screen.
    if (rendering.Width < system.Width && rendering.Height < system.Height && m_SplitScreenAspectProfile)
        m_SplitScreenAspectProfile->Apply();
}

float GenericDisplay::Brightness() const { return Engine::Screen::brightness; }

// With limits 1.5 and 2.0, an aspect of 2.2 gives 2.0 and 1.3 gives 1.5. The initial limits, 0 and
// the largest float, change nothing.
float GenericDisplay::ContentAspectRatio() const {
    // The maximum wins over a minimum set above it.
    return std::min(std::max(m_AspectRatio, _minAspectRatio), _maxAspectRatio);
}

Engine::Rect GenericDisplay::ContentArea() const { return GetRectWithAspect(ContentAspectRatio(), Resolution()); }

// Measures the area's diagonal: 1920 x 1080 pixels have one of about 2203, which at 440 dpi makes
// about 5 inches.
float GenericDisplay::ContentPhysicalSize() const {
    const Engine::Rect area = ContentArea();
    return PixelsToInches(std::sqrt(area.width * area.width + area.height * area.height), DensityDpi());
}

Engine::Rect GenericDisplay::ContentSafeArea() const { return GetIntersection(ContentArea(), SafeArea()); }

std::vector<Engine::Rect> GenericDisplay::Cutouts() const { return Engine::Screen::cutouts(); }

float GenericDisplay::DensityDpi() const { return Engine::Screen::dpi(); }

bool GenericDisplay::IsActive() const { return m_Display != nullptr && m_Display->active(); }

bool GenericDisplay::IsFullScreen() const { return Engine::Screen::fullScreen(); }

void GenericDisplay::SetIsFullScreen(bool fullScreen) { Engine::Screen::setFullScreen(fullScreen); }

bool GenericDisplay::IsMain() const { return m_Display != nullptr && m_Display->isMain(); }

float GenericDisplay::NativeAspectRatio() const {
    const DisplayResolution native = NativeResolution();
    return HasArea(native) ? Aspect(native) : 0.0f;
}

DisplayResolution GenericDisplay::NativeResolution() const {
    if (m_Display == nullptr) return {};
    return {m_Display->systemWidth(), m_Display->systemHeight()};
}

Engine::ScreenOrientation GenericDisplay::Orientation() const { return Engine::Screen::orientation(); }

float GenericDisplay::PhysicalSize() const {
    const DisplayResolution size = Resolution();
    const float width = static_cast<float>(size.Width);
    const float height = static_cast<float>(size.Height);
    return PixelsToInches(std::sqrt(width * width + height * height), DensityDpi());
}

DisplayResolution GenericDisplay::Resolution() const {
    if (m_Display == nullptr) return {};
    return {m_Display->renderingWidth(), m_Display->renderingHeight()};
}

void GenericDisplay::SetResolution(DisplayResolution resolution) {
    if (m_Display != nullptr) m_Display->SetRenderingResolution(resolution.Width, resolution.Height);
}

Engine::Rect GenericDisplay::SafeArea() const { return Engine::Screen::safeArea(); }

int GenericDisplay::SleepTimeout() const { return Engine::Screen::sleepTimeout; }

void GenericDisplay::SetSleepTimeout(int seconds) { Engine::Screen::sleepTimeout = seconds; }

// Duplicates are found by pointer, so two profiles with the same content both stay. The order
// counts, since the first that fits wins.
void GenericDisplay::AddProfile(std::shared_ptr<const IScreenAspectProfile> profile) {
    if (profile == nullptr) throw ArgumentNullException("profile");
    if (std::find(_aspectProfiles.begin(), _aspectProfiles.end(), profile) == _aspectProfiles.end())
        _aspectProfiles.push_back(std::move(profile));
}

float GenericDisplay::PixelsToInches(float pixels, float dpi) { return dpi > 0.0f ? pixels / dpi : 0.0f; }

// Takes the later start and the earlier end on each axis: 0 to 100 against 50 to 150 starts at 50
// with width 50; against 150 to 250 it starts at 150 with width -50.
Engine::Rect GenericDisplay::GetIntersection(const Engine::Rect& a, const Engine::Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

bool GenericDisplay::GetIsLandscape(Engine::ScreenOrientation orientation) {
    return orientation == Engine::ScreenOrientation::LandscapeLeft ||
           orientation == Engine::ScreenOrientation::LandscapeRight;
}

bool GenericDisplay::GetIsPortrait(Engine::ScreenOrientation orientation) {
    return orientation == Engine::ScreenOrientation::Portrait ||
           orientation == Engine::ScreenOrientation::PortraitUpsideDown;
}

float GenericDisplay::GetDensityScale(float dpi) {
    if (dpi >= 400.0f) return 3.0f;
    if (dpi >= 326.0f) return 2.0f;
    if (dpi <= 163.0f) return 1.0f;
    return 0.0f;
}

// For 1920 x 1080, an aspect of 2 keeps the width and gives a height of 960 at y 60; 4:3 keeps the
// height and gives a width of 1440 at x 240.
Engine::Rect GenericDisplay::GetRectWithAspect(float aspect, DisplayResolution maxSize) {
    const float width = static_cast<float>(maxSize.Width);
    const float height = static_cast<float>(maxSize.Height);
    if (!HasArea(maxSize) || !(aspect > 0.0f)) return {0.0f, 0.0f, width, height};
    float areaWidth = width;
    float areaHeight = height;
    const float screenAspect = width / height;
    if (aspect > screenAspect)
        areaHeight = width / aspect;  // bands above and below
    else if (aspect < screenAspect)
        areaWidth = height * aspect;  // bands left and right
    return {(width - areaWidth) / 2.0f, (height - areaHeight) / 2.0f, areaWidth, areaHeight};
}

// Null entries are skipped, as a caller's list need not have gone through AddProfile. The out
// pointer is reset when nothing fits, so no earlier value survives a false result.
bool GenericDisplay::TryGetAspectProfile(const std::vector<std::shared_ptr<const IScreenAspectProfile>>& profiles,
                                         float aspect, std::shared_ptr<const IScreenAspectProfile>& profile) {
    if (aspect < 0.0f) throw ArgumentOutOfRangeException("aspect");
    for (const auto& candidate : profiles) {
        if (candidate != nullptr && candidate->IsApplicable(aspect)) {
            profile = candidate;
            return true;
        }
    }
    profile.reset();
    return false;
}

}  // namespace Tamsel::Hardware
