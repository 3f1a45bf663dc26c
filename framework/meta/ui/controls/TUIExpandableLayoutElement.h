// A layout element that opens and closes: its preferred size tweens
// between a closed and an opened size, a set of objects is switched on when
// it starts opening and off when a close ends, and its opened height can
// follow its content's tallest preferred height. Devices with 1023 MB of
// memory or less open and close it without animation. A layout pass while
// it is closed reports Closed again at the next late update.
//
// Sizes that are not finite numbers (from data or from the content) are
// refused with a logged error and the last good size stays.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Ease.h"
#include "framework/meta/ui/controls/TUIWrappers.h"

namespace Tamsel::UI {

class CanvasElementEvents;

class TUIExpandableLayoutElement : public TUILayoutElement {
public:
    /// Memory (MB) at or below which nothing animates.
    static constexpr int LowMemoryMegabytes = 1023;

    Tamsel::Event<> OpenStarted;
    Tamsel::Event<> Opened;
    Tamsel::Event<> Closed;

    void Open();
    void Close();
    /// The preferred height is above 0 and equals the opened height.
    bool IsOpen() const;
    /// The preferred height is unset (-1) or equals the closed height.
    bool IsClosed() const;
    /// Re-reads the opened size (from the content when asked) and applies
    /// it at once when open.
    void UpdateConstraints();

    float OpenDuration() const { return _openDuration; }
    float CloseDuration() const { return _closeDuration; }
    float OpenedHeight() const { return _openedHeight; }
    float OpenedWidth() const { return _openedWidth; }
    float ClosedHeight() const { return _closedHeight; }
    void SetOpenedHeight(float value);
    void SetClosedHeight(float value);
    void SetMatchContentHeight(bool value) { _matchContentHeight = value; }
    std::vector<Engine::Ref<Engine::GameObject>>& ToggleObjects() { return _toggleObjects; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUIExpandableLayoutElement>& f);

private:
    void ApplyRatio(float ratio);
    void CloseCompleted();
    void OnLayoutCompleted() { _wasLayoutRebuilt = true; }
    /// Puts back the last good value of every size that is not finite.
    void KeepFiniteSizes();

    float _closedWidth = 300.0f;
    float _closedHeight = 0.0f;
    float _openedWidth = 300.0f;
    float _openedHeight = 300.0f;
    bool _matchContentWidth = false;
    bool _matchContentHeight = false;
    float _openDuration = 0.25f;
    float _closeDuration = 0.25f;
    Engine::Tweening::Ease _openEaseType = Engine::Tweening::Ease::OutQuad;
    Engine::Tweening::Ease _closeEaseType = Engine::Tweening::Ease::InQuad;
    std::vector<Engine::Ref<Engine::GameObject>> _toggleObjects;
    Engine::Ref<CanvasElementEvents> _canvasElementEvents;
    bool _wasLayoutRebuilt = false;
    // The last finite sizes.
    float _goodClosedWidth = 300.0f;
    float _goodClosedHeight = 0.0f;
    float _goodOpenedWidth = 300.0f;
    float _goodOpenedHeight = 300.0f;
};

}  // namespace Tamsel::UI
