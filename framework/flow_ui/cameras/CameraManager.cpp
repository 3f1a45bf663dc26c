/*
 * Keeps one manager per running application and, through it, a dictionary from names to cameras.
 * The first Awake claims the instance, computes the screen fit, copies the two camera templates
 * and then fits everything registered. Other cameras come and go through RegisterCamera and
 * UnregisterCamera, which tell listeners by event. The dictionary does not own the cameras: an
 * entry can outlive its camera, so the methods that read it check for null or pass the null to
 * code that accepts it.
 */
#include "framework/flow_ui/cameras/CameraManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/flow_ui/cameras/SceneCameraSetup.h"

namespace Tamsel::Cameras {

namespace {

struct Statics {
    Engine::Ref<CameraManager> instance;
    Tamsel::Event<> sizeChanged;
};

Statics& S() {
    static Statics s_Statics;
    // A static initialiser runs once, so the reset hook is added on the first call and not again,
    // however often S() is used.
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Cameras.CameraManager", [] {
            s_Statics.instance.reset();
            s_Statics.sizeChanged.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_Statics;
}

}  // namespace

CameraManager* CameraManager::Instance() {
    // The result can still be null: Init creates nothing while the application is not playing.
    if (IsInstanceNull()) Init();
    return S().instance.get();
}

bool CameraManager::IsInstanceNull() { return S().instance.get() == nullptr; }

void CameraManager::Init() {
    if (!IsInstanceNull() || !Engine::Application::isPlaying()) return;
    Engine::GameObject* object = Engine::GameObject::Create("CameraManager");
    Engine::Object::DontDestroyOnLoad(object);
    object->AddComponent<CameraManager>();
}

Tamsel::Event<>& CameraManager::OnOrthograpicCameraSizeChanged() { return S().sizeChanged; }

void CameraManager::Awake() {
    if (!IsInstanceNull()) {
        Engine::Debug::LogWarning("CameraManager has already been initialized.");
        return;
    }
    S().instance = this;
    m_IsInstance = true;
    m_CameraSetup = SceneCameraSetup::GetCameraSetup();
    // Computed before PreAwake so that a camera registered from a handler already gets a valid
    // fit.
    _cameraResizer.CalculateAspect();
    PreAwake.Invoke();
    m_MainCamera = CreateCamera(MainCameraTemplatePath, MainCameraName);
    CreateCamera(GUICameraTemplatePath, GUICameraName);
    PostAwake.Invoke();
    // CreateCamera does not fit its cameras, so this pass gives the main and GUI cameras their
    // aspect and viewport.
    RecalculateAspect();
}

Engine::Camera* CameraManager::CreateCamera(std::string_view templatePath, std::string_view name) {
    if (!Engine::Resources::Exists(templatePath)) {
        Engine::Debug::LogWarning(Tamsel::Format("CameraManager: there is no camera template at '{0}'.", templatePath));
        return nullptr;
    }
    const Engine::GameObject* original = Engine::Content::LoadTemplate(templatePath);
    if (original == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(original);
    Engine::Camera* camera = copy->GetComponent<Engine::Camera>();
    const Engine::Vector3 world = original->transform()->position();
    copy->transform()->setLocalPosition({world.x, world.y, original->transform()->localPosition().z});
    Engine::Object::DontDestroyOnLoad(copy);
    if (camera == nullptr) {
        Engine::Debug::LogError(Tamsel::Format("CameraManager: the template '{0}' has no camera.", templatePath));
        return nullptr;
    }
    // Stored directly, so unlike RegisterCamera this raises no CameraAdded.
    _cameras.Set(std::string(name), Engine::Ref<Engine::Camera>(camera));
    return camera;
}

void CameraManager::OnDestroy() {
    // A duplicate that Awake turned away also ends here; it must neither raise the destroy events
    // nor clear the real instance.
    if (!m_IsInstance) return;
    PreDestroy.Invoke();
    if (S().instance.get() == this) S().instance.reset();
    PostDestroy.Invoke();
}

Engine::Camera* CameraManager::operator[](std::string_view name) const {
    const auto* found = _cameras.Find(std::string(name));
    if (found == nullptr || !*found) {
        Engine::Debug::LogError("Camera is not registered");
        return nullptr;
    }
    return found->get();
}

void CameraManager::RegisterCamera(std::string_view name, Engine::Camera* camera, bool applyAspect) {
    if (name.empty()) {
        Engine::Debug::LogError("Cannot register a camera with a null or empty string name.");
        return;
    }
    // An entry whose camera was destroyed still counts, so a name has to be unregistered before it
    // can be used again.
    if (_cameras.ContainsKey(std::string(name))) {
        Engine::Debug::LogError("Camera with this name already exists!");
        return;
    }
    // Fitted before CameraAdded is raised, so handlers see the final aspect and viewport.
    if (applyAspect) ApplyAspect(camera);
    const std::string key(name);
    _cameras.Add(key, Engine::Ref<Engine::Camera>(camera));
    CameraAdded.Invoke(key, camera);
}

void CameraManager::UnregisterCamera(std::string_view name) {
    const std::string key(name);
    const auto* found = _cameras.Find(key);
    if (found == nullptr) {
        Engine::Debug::LogWarning("Camera already removed!");
        return;
    }
    // Read before Remove, because found points into the dictionary. Handlers then run with the
    // name already gone, and get null if the camera was destroyed earlier.
    Engine::Camera* camera = found->get();
    _cameras.Remove(key);
    CameraRemoved.Invoke(key, camera);
}

void CameraManager::RecalculateAspect() {
    _cameraResizer.CalculateAspect();
    // This includes cameras registered with applyAspect false; ApplyAspect skips null ones.
    for (const auto& [name, camera] : _cameras) ApplyAspect(camera.get());
}

void CameraManager::ChangeOrthographicSize(float size) {
    if (Engine::Camera* main = MainCamera()) main->orthographicSize = size;
    // Find is used instead of GUICamera(), which would log an error when the camera is missing.
    // The size event is raised either way.
    const auto* gui = _cameras.Find(std::string(GUICameraName));
    if (gui != nullptr && *gui) (*gui)->orthographicSize = size;
    OnOrthograpicCameraSizeChanged().Invoke();
}

void CameraManager::SetAllCamerasEnabled(bool enabled, const std::vector<std::string>* excludedNames) {
    for (const auto& [name, camera] : _cameras) {
        if (!camera) continue;
        if (excludedNames != nullptr &&
            std::find(excludedNames->begin(), excludedNames->end(), name) != excludedNames->end())
            continue;
        camera->setEnabled(enabled);
    }
}

}  // namespace Tamsel::Cameras
