// The shared pool of finger trackers the two-finger transform follows its
// second finger with. A FingerComponent is a scene object that, while bound
// to a raw touch, moves every frame to the world point under that finger (at
// its own screen depth). The FingerController keeps five of them ("Finger0"
// to "Finger4"): bound to a touch and free for a controller (available),
// bound (active, by finger id), or not bound (inactive, queued).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace Engine {
class Camera;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Scrollers::Draggable {

class FingerComponent : public Engine::Behaviour {
public:
    /// The finger id of an unbound tracker.
    static constexpr int InactiveFingerId = -1;

    std::function<void()> OnFingerEndedDelegate;  // run once when its touch ends
    int FingerId = InactiveFingerId;
    Engine::Vector3 LastPosition;  // the position before this frame's move

    bool IsActive() const { return FingerId != InactiveFingerId; }
    Engine::Vector3 Position() const;
    Engine::Vector3 DeltaPosition() const { return Position() - LastPosition; }

    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    /// Negative ids are ignored.
    void SetFingerId(int fingerId);
    /// While bound: moves to the world point under its touch, at its own screen depth.
    void SetPosition();
    /// SetPosition, then the first delta is zero.
    void InitPosition();
    /// Unbound and without a callback.
    void SetInactive();
    void SetOnFingerEnded(std::function<void()> onFingerEndedDelegate);
    void OnFingerEnded();
    /// With the threshold: moved more than 0.001; without: moved at all.
    bool IsMoving(bool useThreshold) const;
    /// The two deltas (normalised; a tiny one counts as none) point no more than 90 degrees apart.
    bool IsMovingInSameDirection(const FingerComponent& finger) const;

    void Awake() override;
    void Update() override;

    static void DescribeFields(Engine::FieldTable<FingerComponent>& fields);

private:
    Engine::Ref<Engine::Camera> _camera;  // the main camera when none is set
};

class FingerController : public Engine::Behaviour {
public:
    static constexpr int MaxFingerCount = 5;

    std::vector<FingerComponent*> AvailableFingers;  // bound and not taken, in the order they came
    std::deque<FingerComponent*> InactiveFingers;    // not bound
    std::map<int, FingerComponent*> ActiveFingers;   // bound, by finger id

    bool FingerIsAvailable() const { return !AvailableFingers.empty(); }
    /// The most recently bound free tracker (its rotation and scale reset); none when there is none.
    FingerComponent* GetAvailableFinger();
    /// The free tracker bound to the finger id, or none.
    FingerComponent* GetFinger(int fingerId);
    /// Gives a taken tracker back (its ended callback dropped).
    void SetFingerAvailable(FingerComponent* finger);
    /// Binds trackers to beginning touches and frees those of ended ones.
    void UpdateFingers();

    void Start() override;
    void Update() override;

    static void DescribeFields(Engine::FieldTable<FingerController>& fields);

private:
    /// Makes the five trackers (once).
    void CreateFingers();
    FingerComponent* Take(std::vector<FingerComponent*>::iterator at);
    void Release(FingerComponent* finger);

    bool _created = false;
};

}  // namespace Tamsel::UI::Scrollers::Draggable
