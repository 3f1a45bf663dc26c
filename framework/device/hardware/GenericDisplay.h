// A display of the engine's display list as the hardware registry hands it
// out. Once per frame it looks at the rendering size: a change is recorded
// in its frame (when the app then fills the screen, the first aspect
// profile that fits the new aspect is applied; when the window shrank
// inside an unchanged screen on both sides, the split-screen profile is),
// and in the next frame, the size holding, the new aspect is stored and
// AspectRatioChanged raised. A zero-sized window keeps the aspect it had.
// Each display has a per-frame hook of its own, removed by Dispose (the
// registry disposes the displays it replaces); a disposed display reads as
// an empty one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/device/hardware/IDisplay.h"

namespace Engine {
class Display;
}

namespace Tamsel::Hardware {

class GenericDisplay : public IDisplay {
public:
    /// The per-frame hook's tag begins with this, followed by the display's number.
    static constexpr const char* HOOK_TAG_PREFIX = "Tamsel.Hardware.GenericDisplay#";

    /// A null display raises ArgumentNullException("display").
    explicit GenericDisplay(Engine::Display* display);
    ~GenericDisplay() override;
    GenericDisplay(const GenericDisplay&) = delete;
    GenericDisplay& operator=(const GenericDisplay&) = delete;

    /// Removes this display's per-frame hook and lets go of the engine's display.
    void Dispose();
    bool IsDisposed() const { return m_Display == nullptr; }
    const std::string& HookTag() const { return m_HookTag; }

    /// The per-frame check (the hook runs it every frame; main thread).
    void CheckRenderingSize();

    DisplayEvent& AspectRatioChanged() override { return m_AspectRatioChanged; }
    float AspectRatio() const override { return m_AspectRatio; }
    float Brightness() const override;
    Engine::Rect ContentArea() const override;
    float ContentAspectRatio() const override;
    float ContentPhysicalSize() const override;
    Engine::Rect ContentSafeArea() const override;
    std::vector<Engine::Rect> Cutouts() const override;
    float DensityDpi() const override;
    float DensityScale() const override { return GetDensityScale(DensityDpi()); }
    bool IsActive() const override;
    bool IsFullScreen() const override;
    void SetIsFullScreen(bool fullScreen) override;
    bool IsLandscape() const override { return GetIsLandscape(Orientation()); }
    bool IsMain() const override;
    bool IsPortrait() const override { return GetIsPortrait(Orientation()) && m_AspectRatio < 1.0f; }
    float MaxAspectRatio() const override { return _maxAspectRatio; }
    void SetMaxAspectRatio(float aspect) override { _maxAspectRatio = aspect < 0.0f ? 0.0f : aspect; }
    float MinAspectRatio() const override { return _minAspectRatio; }
    void SetMinAspectRatio(float aspect) override { _minAspectRatio = aspect < 0.0f ? 0.0f : aspect; }
    float NativeAspectRatio() const override;
    DisplayResolution NativeResolution() const override;
    Engine::ScreenOrientation Orientation() const override;
    float PhysicalSize() const override;
    DisplayResolution Resolution() const override;
    void SetResolution(DisplayResolution resolution) override;
    Engine::Rect SafeArea() const override;
    int SleepTimeout() const override;
    void SetSleepTimeout(int seconds) override;
    std::shared_ptr<const IScreenAspectProfile> SplitScreenAspectProfile() const override {
        return m_SplitScreenAspectProfile;
    }
    void SetSplitScreenAspectProfile(std::shared_ptr<const IScreenAspectProfile> profile) override {
        m_SplitScreenAspectProfile = std::move(profile);
    }
    void AddProfile(std::shared_ptr<const IScreenAspectProfile> profile) override;
    const std::vector<std::shared_ptr<const IScreenAspectProfile>>& Profiles() const { return _aspectProfiles; }

    /// Pixels over dots per inch; 0 when the density is not above 0.
    static float PixelsToInches(float pixels, float dpi);
    /// The overlap of two rectangles; rectangles that do not meet give a
    /// negative width or height.
    static Engine::Rect GetIntersection(const Engine::Rect& a, const Engine::Rect& b);
    static bool GetIsLandscape(Engine::ScreenOrientation orientation);
    static bool GetIsPortrait(Engine::ScreenOrientation orientation);
    /// 3 at 400 dpi or more, 2 at 326 or more, 1 at 163 or less, else 0.
    static float GetDensityScale(float dpi);
    /// The largest rectangle of the aspect centred in the size (the whole
    /// size for an empty size or an aspect not above 0).
    static Engine::Rect GetRectWithAspect(float aspect, DisplayResolution maxSize);
    /// The first profile in order that fits the aspect; false (and none)
    /// when none does. A negative aspect raises ArgumentOutOfRangeException("aspect").
    static bool TryGetAspectProfile(const std::vector<std::shared_ptr<const IScreenAspectProfile>>& profiles,
                                    float aspect, std::shared_ptr<const IScreenAspectProfile>& profile);

private:
    Engine::Display* m_Display;  // the engine's display; null once disposed
    std::string m_HookTag;       // this display's per-frame hook
    DisplayEvent m_AspectRatioChanged;
    std::vector<std::shared_ptr<const IScreenAspectProfile>> _aspectProfiles;  // in the order added
    float _maxAspectRatio;
    float _minAspectRatio = 0.0f;
    DisplayResolution _renderingSize;  // the rendering size the last check saw
    DisplayResolution _systemSize;     // the system size the last check saw
    float m_AspectRatio = 0.0f;        // width over height of the last size that had both
    std::shared_ptr<const IScreenAspectProfile> m_SplitScreenAspectProfile;
};

}  // namespace Tamsel::Hardware
