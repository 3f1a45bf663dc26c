// The hand that drags a piece (or a car) from a tray cell to the grid: it
// presses ("HandHint_Tap"), a copy of the item appears under it, it moves to
// the target, lets go ("Hand_UP") and hides; once hidden it destroys the copy
// and announces DragHintEndedGameEvent. The painting demonstration is the
// same hand drawing along a path of segments while the grid painter gets the
// matching touches, marked as a hint's, and one touch-end a second after the
// last segment. A stop ends everything at once: no touch-end, no event.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/flow_ui/input/TouchTypes.h"
#include "game/builder/hints/HandHint.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;

class DragHint : public HandHint {
public:
    static constexpr std::string_view HAND_HINT_TAP_TRIGGER = "HandHint_Tap";
    static constexpr std::string_view HAND_UP_TRIGGER = "Hand_UP";
    static constexpr float HAND_HINT_TAP_ANIMATION_DURATION = 0.167f;
    static constexpr float PAINTING_SWIPE_HINT_DURATION = 2.0f;
    static constexpr float PAINTING_HINT_START_Z_POSITION = 0.0f;
    static constexpr int MAXIMUM_NUMBER_OF_ROAD_TO_PAINT = 5;
    static constexpr float DELAY_TOUCH_END = 1.0f;
    static constexpr std::string_view VEHICLES_FOLDER_PATH = "GameScene/Prefabs/Vehicles/";
    static constexpr Engine::Vector3 DUPLICATED_CAR_VISUAL_ANGLE{290.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector3 DUPLICATED_CAR_VISUAL_SCALE{100.0f, 100.0f, 100.0f};
    /// The terrain demonstration's zig-zag, in viewport points of the builder camera.
    static constexpr std::array<Engine::Vector3, 8> ZIG_ZAG_VIEWPORT_POINTS{{{0.45f, 0.95f, 0.0f},
                                                                             {0.45f, 0.85f, 0.0f},
                                                                             {0.50f, 0.85f, 0.0f},
                                                                             {0.50f, 0.65f, 0.0f},
                                                                             {0.57f, 0.65f, 0.0f},
                                                                             {0.57f, 0.55f, 0.0f},
                                                                             {0.64f, 0.55f, 0.0f},
                                                                             {0.64f, 0.30f, 0.0f}}};

    DragHint();
    ~DragHint() override;

    void CleanUp() override;
    void StopHint() override;
    void KillTweens() override;
    void OnHideHintAnimationDone() override;
    void SpecificHintAnimation() override;

    void PlayTerrainPaintingHint();
    void PlayRoadPaintingHint();
    void ShowPaintingHint();
    void SetupZigZagPositions();
    void SetupRoadPaintingPositions(int startIndex);
    int GetClosestTrackIndexClosestToCenter() const;
    void RepositionHandHintTransform(Engine::Vector3 position, const std::function<void()>& delegateFunction);

    const std::vector<std::array<Engine::Vector3, 2>>& PaintingPositionsToGo() const { return m_PaintingPositionsToGo; }
    Engine::GameObject* DuplicatedItem() const;

protected:
    void SimulateTouchBegan();
    void SimulateTouchMove();
    void SimulateTouchEnded();
    void DelayTouchEnd(float delay);
    void Move(Engine::Vector3 endPosition, float duration, std::function<void()> onUpdateAction,
              std::function<void()> onCompleteAction);

private:
    void DuplicateItemVisual();
    void TryDestroyDuplicatedItemVisual();
    /// The hand's point as the builder camera's screen sees it.
    Engine::Vector3 HandScreenPoint() const;
    /// A grid point on the builder camera's screen, in the GUI camera's world at depth 0.
    Engine::Vector3 GridPointToGuiWorld(Engine::Vector3 worldPoint) const;
    void BeginSegment();
    void StopWaitEndTouch();

    Engine::Tweening::Sequence m_DragHintSequence;
    Engine::Tweening::Tween m_MoveTweener;
    Engine::Tweening::Tween m_ScaleTweener;
    Engine::Ref<GridObject> m_DuplicatedCarGridObject;           // the car the hand carries, owned
    Engine::Ref<Engine::GameObject> m_DuplicatedTrayItemVisual;  // the piece's picture it carries, owned
    Input::TouchEvent m_SimulTouch;                              // fed to the painter
    Engine::Vector3 m_PreviousSimulTouchPosition;
    float m_PreviousSimulTouchTimeStamp = 0.0f;                           // real seconds since start-up
    Engine::Tweening::Sequence m_WaitEndTouch;                            // the pausable wait before the touch ends
    std::vector<std::array<Engine::Vector3, 2>> m_PaintingPositionsToGo;  // the path's segments, grid points
    int m_CurrentPaintingPositionIndex = 0;
    std::vector<std::shared_ptr<Engine::Material>> m_DuplicatedTrayItemMaterials;  // the copy's own materials
};

}  // namespace Tamsel::Racing
