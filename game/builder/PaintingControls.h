// The controls of terrain painting, owned and driven by the builder's
// interface manager. DPadManager scrolls the builder camera while the player
// paints: a painting finger resting in an edge band of the screen, or one of
// the two arrow buttons held, moves the camera target DIST units along the
// grid each frame, and tells the painting state that the camera is moving
// (the painter draws nothing meanwhile). BrushSizeManager is the brush-size
// button: each press cycles the size through its list and announces it.
#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/flow_ui/input/TouchTypes.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::UI {
class UIButton;
namespace Components::Text {
class BoundedText;
}
}  // namespace Tamsel::UI

namespace Tamsel::Racing {

class BuilderModeContext;
class GridPainterEvent;

class DPadManager : public Engine::Behaviour {
public:
    static constexpr float DIST = 2.0f;
    static constexpr float IPHONE_CORNER_RATIO = 0.1f;
    static constexpr float IPHONE_CORNER_RIGHT_EXTRA_RATIO = 0.125f;
    static constexpr float IPAD_CORNER_RATIO = 0.1f;
    static constexpr float IPAD_CORNER_BOTTOM_EXTRA_RATIO = 0.1f;
    static constexpr const char* SPRITE_ON = "UI_PuzzleMode_Arrow02_Push";
    static constexpr const char* SPRITE_OFF = "UI_PuzzleMode_Arrow02";
    static const Engine::Vector3 UP;
    static const Engine::Vector3 DOWN;
    static const Engine::Vector3 LEFT;
    static const Engine::Vector3 RIGHT;

    ~DPadManager() override;

    /// Keeps the context, wires the arrow buttons, the global touch moves and
    /// ends and the painting events, and puts the right arrow under the
    /// device's anchor.
    void Initialize(BuilderModeContext* context);
    /// Removes every handler Initialize added.
    void CleanUp();
    /// The frame: while a scroll is asked for, the edge test moves the
    /// camera and tells the painting state whether it moves.
    void UpdateManager();
    void Show();
    void Hide();

    /// The steps the edge bands of a viewport point ask for, each matching
    /// band once, in the order left, right, down, up.
    static std::vector<Engine::Vector3> EdgeSteps(Engine::Vector2 viewportPoint, bool isTablet);

    /// The viewport point a scroll is asked for at, or none.
    std::optional<Engine::Vector2> LastPosition() const { return m_LastPosition; }
    bool IsPainting() const { return m_IsPainting; }

    Engine::Ref<Engine::Transform> m_RightButtonPhoneAnchor;
    Engine::Ref<Engine::Transform> m_RightButtonTabletAnchor;
    Engine::Ref<UI::UIButton> m_LeftButton;
    Engine::Ref<UI::UIButton> m_RightButton;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_ArrowSprites;

    static void DescribeFields(Engine::FieldTable<DPadManager>& f);

private:
    void OnLeftButtonDown();
    void OnRightButtonDown();
    void OnTouchMoved(Input::TouchEvent touchEvent);
    void OnTouchEnded(Input::TouchEvent touchEvent);
    void OnGridPainterEvent(GridPainterEvent& gameEvent);
    void SetArrowSprites(const char* spriteName);
    void MoveCamera(Engine::Vector3 movement);
    void SetPaintingCameraMoving(bool moving);

    std::optional<Engine::Vector2> m_LastPosition;  // 0..1 viewport point; none without a scroll
    BuilderModeContext* m_BuilderModeContext = nullptr;
    bool m_IsPainting = false;
    bool m_IsWired = false;
};

class BrushSizeManager : public Engine::Behaviour {
public:
    ~BrushSizeManager() override;

    /// Wires the brush-size button (once).
    void InitializeManager();
    void CleanUp();
    /// Raised with the new size on every press.
    Tamsel::Event<int>& OnToggled() { return m_OnToggled; }
    int CurrentBrushSize() const;

    Engine::Ref<UI::UIButton> m_BrushSizeButton;
    Engine::Ref<UI::Components::Text::BoundedText> m_Text;
    std::vector<int> m_BrushSizes{1, 2, 3};

    static void DescribeFields(Engine::FieldTable<BrushSizeManager>& f);

private:
    void OnBrushSizePressed();

    Tamsel::Event<int> m_OnToggled;
    int m_CurrentIndex = 0;
};

}  // namespace Tamsel::Racing
