/*
 * Ties the frame's raw touches to a fixed set of scene objects and lends those out. UpdateFingers
 * binds a queued tracker to a touch that began and queues it again when that touch ends. In
 * between it stays in ActiveFingers, but in AvailableFingers only while nobody has taken it. A
 * taken tracker keeps moving by itself in Update, and its borrower hears of the end through a
 * callback that runs before the tracker is unbound.
 */
#include "framework/flow_ui/scrolling/draggable/FingerController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Tamsel::UI::Scrollers::Draggable {

namespace {
constexpr float kFingerMovingThreshold = 0.001f;
constexpr float kFingerStillSquared = 1e-10f;
constexpr float kFingerDirectionEpsilon = 1e-5f;

Engine::Vector3 FingerDirection(Engine::Vector3 delta) {
    const float length = delta.magnitude();
    // A nearly still finger gets the zero vector, which also avoids dividing by zero. Its dot
    // product with the other direction is then 0, so IsMovingInSameDirection answers true for it.
    return length > kFingerDirectionEpsilon ? delta / length : Engine::Vector3::zero;
}
}  // namespace

// --- Tracker ------------------------------------------------------------------

Engine::Vector3 FingerComponent::Position() const { return transform()->position(); }

void FingerComponent::SetFingerId(int fingerId) {
    if (fingerId >= 0) FingerId = fingerId;
}

void FingerComponent::SetPosition() {
    if (!IsActive()) return;
    const Engine::Camera* camera = _camera.get();
    if (camera == nullptr) return;
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        if (touch.fingerId != FingerId) continue;
        // The tracker's present depth goes back into the conversion, so it slides at that depth
        // instead of jumping to the camera. If its touch is not in the list, it stays where it
        // was.
        const float depth = camera->WorldToScreenPoint(Position()).z;
        transform()->setPosition(camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth}));
        return;
    }
}

void FingerComponent::InitPosition() {
    SetPosition();
    LastPosition = Position();
}

void FingerComponent::SetInactive() {
    FingerId = InactiveFingerId;
    OnFingerEndedDelegate = nullptr;
}

void FingerComponent::SetOnFingerEnded(std::function<void()> onFingerEndedDelegate) {
    OnFingerEndedDelegate = std::move(onFingerEndedDelegate);
}

void FingerComponent::OnFingerEnded() {
    // The callback may replace itself: run a copy.
    if (const std::function<void()> ended = OnFingerEndedDelegate) ended();
}

bool FingerComponent::IsMoving(bool useThreshold) const {
    const Engine::Vector3 delta = DeltaPosition();
    return useThreshold ? delta.magnitude() > kFingerMovingThreshold : delta.sqrMagnitude() >= kFingerStillSquared;
}

bool FingerComponent::IsMovingInSameDirection(const FingerComponent& finger) const {
    return Engine::Vector3::Dot(FingerDirection(DeltaPosition()), FingerDirection(finger.DeltaPosition())) >= 0.0f;
}

void FingerComponent::Awake() { LastPosition = Position(); }

void FingerComponent::Update() {
    LastPosition = Position();
    if (_camera.get() == nullptr) _camera = Engine::Camera::main();
    SetPosition();
}

void FingerComponent::DescribeFields(Engine::FieldTable<FingerComponent>& f) {
    f.Field("FingerId", &FingerComponent::FingerId);
}

// --- Pool ------------------------------------------------------------------------

void FingerController::CreateFingers() {
    // Start and UpdateFingers both come here, because a controller may call UpdateFingers on a
    // pool it has just added, before the pool's Start.
    if (_created) return;
    _created = true;
    for (int i = 0; i < MaxFingerCount; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Finger" + std::to_string(i), transform());
        go->transform()->setLocalPosition(Engine::Vector3::zero);
        auto* finger = go->AddComponent<FingerComponent>();
        finger->SetCamera(Engine::Camera::main());
        InactiveFingers.push_back(finger);
    }
}

void FingerController::Start() { CreateFingers(); }
void FingerController::Update() { UpdateFingers(); }

void FingerController::Release(FingerComponent* finger) {
    // The callback has to run first: it may hand the tracker back through SetFingerAvailable, and
    // the erase below then removes it again. The map entry must go while FingerId still holds its
    // key, since SetInactive overwrites it.
    finger->OnFingerEnded();
    ActiveFingers.erase(finger->FingerId);
    finger->SetInactive();
    std::erase(AvailableFingers, finger);
    InactiveFingers.push_back(finger);
}

void FingerController::UpdateFingers() {
    CreateFingers();
    const std::vector<Engine::Touch>& touches = Engine::Input::touches();
    // With six or more touches down no new one is bound, though ended ones are still released.
    // Only the Began phase binds, so a touch passed over then stays untracked.
    const bool tooMany = touches.size() > static_cast<std::size_t>(MaxFingerCount);
    for (const Engine::Touch& touch : touches) {
        if (touch.phase != Engine::TouchPhase::Began || tooMany) {
            const bool over = touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
            const auto active = ActiveFingers.find(touch.fingerId);
            if (over && active != ActiveFingers.end()) Release(active->second);
            continue;
        }
        // The map check lets UpdateFingers run twice in a frame without giving one touch two
        // trackers.
        if (InactiveFingers.empty() || ActiveFingers.contains(touch.fingerId)) continue;
        FingerComponent* finger = InactiveFingers.front();
        InactiveFingers.pop_front();
        finger->SetFingerId(touch.fingerId);
        AvailableFingers.push_back(finger);
        ActiveFingers[touch.fingerId] = finger;
    }
}

FingerComponent* FingerController::Take(std::vector<FingerComponent*>::iterator at) {
    FingerComponent* finger = *at;
    AvailableFingers.erase(at);
    finger->transform()->setLocalRotation(Engine::Quaternion{});
    finger->transform()->setLocalScale(Engine::Vector3::one);
    return finger;
}

FingerComponent* FingerController::GetAvailableFinger() {
    if (AvailableFingers.empty()) return nullptr;
    return Take(AvailableFingers.end() - 1);
}

FingerComponent* FingerController::GetFinger(int fingerId) {
    const auto last = std::find_if(AvailableFingers.rbegin(), AvailableFingers.rend(),
                                   [fingerId](const FingerComponent* f) { return f->FingerId == fingerId; });
    if (last == AvailableFingers.rend()) return nullptr;
    // A reverse iterator's base() lies one past its element, hence the extra step. For a match at
    // index 1 of 3, last.base() is index 2 and std::next(last).base() is index 1.
    return Take(std::next(last).base());
}

void FingerController::SetFingerAvailable(FingerComponent* finger) {
    if (finger == nullptr) return;
    AvailableFingers.push_back(finger);
    finger->OnFingerEndedDelegate = nullptr;
}

void FingerController::DescribeFields(Engine::FieldTable<FingerController>&) {}

}  // namespace Tamsel::UI::Scrollers::Draggable
