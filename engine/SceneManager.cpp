/*
 * Owns the loaded scenes and their root objects, and turns load and unload requests into changes
 * made at frame boundaries. Requests wait in one first-in, first-out queue; ProcessPending takes
 * them from a later frame on, and Unload and PerformLoad do the work, raise the events and leave
 * the operation to be completed last. Everything lives in one static record, where scenes are
 * found by integer handle, so a Scene value is just a key that may no longer match anything.
 */
#include "engine/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/Debug.h"
#include "engine/EngineInternals.h"
#include "engine/SceneData.h"
#include "engine/Time.h"

namespace Engine {

Tamsel::Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Tamsel::Event<Scene> SceneManager::sceneUnloaded;
Tamsel::Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kDefaultSceneName = "Untitled";

struct Request {
    enum class Kind { Load, Unload } kind;
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    int sceneHandle = 0;  // for unloads
    bool async = false;
    // For an async load this is set again when the content counts as read, which pushes activation
    // to a later frame.
    int requestFrame = 0;
    bool loaded = false;  // async: content ready, waiting to activate
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneManagerData {
    std::map<int, std::unique_ptr<Internal::SceneData>> scenes;
    std::vector<int> loadOrder;  // loaded scenes, not the persistent one
    // 0 means that no scene is active.
    int activeHandle = 0;
    int persistentHandle = 0;
    // Starts at 1 so that 0, the handle of a default Scene, matches nothing. Reset leaves it
    // running, so a handle kept from before a reset does not come to name a new scene.
    int nextHandle = 1;
    // std::less<> allows lookups by string_view without building a string.
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
    SceneManager::SceneSource source;
    std::vector<std::string> buildScenes;
    std::deque<Request> pending;
};

SceneManagerData& SceneManagerStatics() {
    static SceneManagerData s_State;
    return s_State;
}

// The scene counts as loaded from here on, before it has content. It is not put in loadOrder;
// callers do that, except for the persistent scene. The returned reference stays good while other
// scenes come and go, since the data is on the heap.
Internal::SceneData& NewScene(std::string name, int buildIndex) {
    auto data = std::make_unique<Internal::SceneData>();
    data->handle = SceneManagerStatics().nextHandle++;
    data->name = std::move(name);
    data->buildIndex = buildIndex;
    data->loaded = true;
    auto& ref = *data;
    SceneManagerStatics().scenes[ref.handle] = std::move(data);
    return ref;
}

int BuildIndexOf(std::string_view name) {
    const auto& list = SceneManagerStatics().buildScenes;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

// A name in the build list is enough, even with no builder and no source; it then loads as an
// empty scene. The source is asked with an empty Scene and only its answer is used here;
// PerformLoad calls it again with the real one.
bool HasContent(std::string_view name) {
    return SceneManagerStatics().builders.find(name) != SceneManagerStatics().builders.end() ||
           BuildIndexOf(name) >= 0 || (SceneManagerStatics().source && SceneManagerStatics().source(name, Scene()));
}

void DestroyScene(Internal::SceneData& data) {
    // Destroy the roots, last first; each removes itself from the list.
    while (!data.roots.empty()) {
        GameObject* root = data.roots.back().get();
        Object::DestroyImmediate(root);
        // Drops the root if it is still last after the call, so the loop does not spin on the same
        // object.
        if (!data.roots.empty() && data.roots.back().get() == root) data.roots.pop_back();
    }
}

// An unknown handle does nothing. The entry stays in the map until both events have fired, so
// handlers can still read the scene's name, while isLoaded already answers false.
void Unload(int handle) {
    auto it = SceneManagerStatics().scenes.find(handle);
    if (it == SceneManagerStatics().scenes.end()) return;
    Internal::SceneData& data = *it->second;
    DestroyScene(data);
    data.loaded = false;
    Scene scene(handle);
    std::erase(SceneManagerStatics().loadOrder, handle);
    if (SceneManagerStatics().activeHandle == handle) {
        Scene previous = scene;
        // The oldest remaining scene takes over: with load order 3, 5, 7 and 5 active, unloading 5
        // makes 3 active.
        SceneManagerStatics().activeHandle =
            SceneManagerStatics().loadOrder.empty() ? 0 : SceneManagerStatics().loadOrder.front();
        SceneManager::activeSceneChanged.Invoke(previous, Scene(SceneManagerStatics().activeHandle));
    }
    SceneManager::sceneUnloaded.Invoke(scene);
    // Erased by handle and not through the iterator, because handlers have run since the lookup; a
    // key that is already gone is harmless.
    SceneManagerStatics().scenes.erase(handle);
}

void PerformLoad(const Request& request) {
    if (request.mode == LoadSceneMode::Single) {
        // A copy, since Unload erases from loadOrder. The persistent scene is not in that list and
        // so survives. With scenes 1 and 2 loaded and 1 active, loading scene 3 raises
        // activeSceneChanged three times: 1 to 2, 2 to 0, 0 to 3.
        auto order = SceneManagerStatics().loadOrder;
        for (int handle : order) Unload(handle);
    }
    int buildIndex = request.buildIndex >= 0 ? request.buildIndex : BuildIndexOf(request.name);
    Internal::SceneData& data = NewScene(request.name, buildIndex);
    SceneManagerStatics().loadOrder.push_back(data.handle);
    Scene scene(data.handle);
    // Done before the content is built, so that a builder asking for the active scene gets the new
    // one. An additive load becomes active only when nothing else is.
    if (request.mode == LoadSceneMode::Single || SceneManagerStatics().activeHandle == 0)
        SceneManager::SetActiveScene(scene);
    auto builder = SceneManagerStatics().builders.find(request.name);
    // A builder wins over the source. If either throws a std::exception, it is logged, the scene
    // stays loaded with whatever was built, and sceneLoaded still fires.
    try {
        if (builder != SceneManagerStatics().builders.end())
            builder->second(scene);
        else if (SceneManagerStatics().source)
            SceneManagerStatics().source(request.name, scene);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    SceneManager::sceneLoaded.Invoke(scene, request.mode);
}

// Returns null, with nothing queued, when the name has no content. Plain loads get an operation as
// well, which LoadScene ignores; ProcessPending can then complete every load in the same way.
std::shared_ptr<AsyncOperation> Queue(std::string_view name, int buildIndex, LoadSceneMode mode, bool async) {
    if (!HasContent(name)) {
        Debug::LogError(Tamsel::Format(
            "Scene '{0}' couldn't be loaded because it has not been added to the build settings or has no content.",
            name));
        return nullptr;
    }
    Request r;
    r.kind = Request::Kind::Load;
    r.name = std::string(name);
    r.buildIndex = buildIndex;
    r.mode = mode;
    r.async = async;
    r.requestFrame = Time::frameCount();
    r.operation = std::make_shared<AsyncOperation>();
    // Taken before the request is moved into the queue, which leaves r.operation empty.
    auto op = r.operation;
    SceneManagerStatics().pending.push_back(std::move(r));
    return op;
}

}  // namespace

namespace Internal {

SceneData* FindScene(int handle) {
    auto it = SceneManagerStatics().scenes.find(handle);
    return it == SceneManagerStatics().scenes.end() ? nullptr : it->second.get();
}

// Does not fail: with no active scene it makes an empty one and activates it without raising
// activeSceneChanged. Even a plain GetActiveScene can therefore add a scene.
SceneData& ActiveSceneData() {
    if (auto* data = FindScene(SceneManagerStatics().activeHandle)) return *data;
    SceneData& data = NewScene(kDefaultSceneName, -1);
    SceneManagerStatics().loadOrder.push_back(data.handle);
    SceneManagerStatics().activeHandle = data.handle;
    return data;
}

void AdoptRoot(SceneData& scene, std::unique_ptr<GameObject> object, int index) {
    object->SetSceneHandle(scene.handle);
    // With three roots, index 1 inserts before the second one, while -1 or 3 appends.
    if (index < 0 || index >= static_cast<int>(scene.roots.size()))
        scene.roots.push_back(std::move(object));
    else
        scene.roots.insert(scene.roots.begin() + index, std::move(object));
}

std::unique_ptr<GameObject> ReleaseRoot(SceneData& scene, GameObject* object) {
    auto it = std::find_if(scene.roots.begin(), scene.roots.end(), [&](const auto& p) { return p.get() == object; });
    if (it == scene.roots.end()) return nullptr;
    // The pointer is moved out before the erase, which would otherwise destroy the object. Until
    // it is adopted again, the object carries scene handle 0.
    auto owned = std::move(*it);
    scene.roots.erase(it);
    owned->SetSceneHandle(0);
    return owned;
}

void RunSceneLoading() { SceneManager::ProcessPending(); }

}  // namespace Internal

bool Scene::IsValid() const { return Internal::FindScene(m_Handle) != nullptr; }

// The reference points into the scene's own data, so copy the name if it must outlive the scene.
// An unknown handle gives a shared empty string.
const std::string& Scene::name() const {
    static const std::string s_Empty;
    auto* data = Internal::FindScene(m_Handle);
    return data ? data->name : s_Empty;
}

int Scene::buildIndex() const {
    auto* data = Internal::FindScene(m_Handle);
    return data ? data->buildIndex : -1;
}

bool Scene::isLoaded() const {
    auto* data = Internal::FindScene(m_Handle);
    return data && data->loaded;
}

int Scene::rootCount() const {
    auto* data = Internal::FindScene(m_Handle);
    return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (auto* data = Internal::FindScene(m_Handle))
        for (auto& root : data->roots) out.push_back(root.get());
    return out;
}

// A second builder under the same name replaces the first.
void SceneManager::RegisterSceneBuilder(std::string name, SceneBuilder builder) {
    SceneManagerStatics().builders[std::move(name)] = std::move(builder);
}

void SceneManager::SetSceneSource(SceneSource source) { SceneManagerStatics().source = std::move(source); }

bool SceneManager::SceneExists(std::string_view name) { return HasContent(name); }

void SceneManager::SetBuildScenes(std::vector<std::string> names) {
    SceneManagerStatics().buildScenes = std::move(names);
}
const std::vector<std::string>& SceneManager::BuildScenes() { return SceneManagerStatics().buildScenes; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(SceneManagerStatics().buildScenes.size()); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Queue(name, -1, mode, false); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError(Tamsel::Format("Cannot load scene: invalid scene build index {0}.", buildIndex));
        return;
    }
    // The index is passed along with the name, so a name listed twice keeps the requested
    // position; a lookup by name would give the first.
    Queue(SceneManagerStatics().buildScenes[static_cast<std::size_t>(buildIndex)], buildIndex, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Queue(name, -1, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError(Tamsel::Format("Cannot load scene: invalid scene build index {0}.", buildIndex));
        return nullptr;
    }
    return Queue(SceneManagerStatics().buildScenes[static_cast<std::size_t>(buildIndex)], buildIndex, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    if (!scene.IsValid() || scene.handle() == SceneManagerStatics().persistentHandle) {
        Debug::LogError("Scene to unload is invalid.");
        return nullptr;
    }
    // Counted when the request is made, and without the persistent scene, which is not in
    // loadOrder.
    if (SceneManagerStatics().loadOrder.size() <= 1) {
        Debug::LogWarning("Unloading the last loaded scene is not supported.");
        return nullptr;
    }
    Request r;
    r.kind = Request::Kind::Unload;
    r.sceneHandle = scene.handle();
    r.async = true;
    r.requestFrame = Time::frameCount();
    r.operation = std::make_shared<AsyncOperation>();
    auto op = r.operation;
    SceneManagerStatics().pending.push_back(std::move(r));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // An unknown name gives an empty Scene, which the overload above rejects with an error and
    // null.
    return UnloadSceneAsync(GetSceneByName(name));
}

// Takes effect at once, without the queue and without sceneLoaded. The new scene becomes active
// only if none is, and then without an event.
Scene SceneManager::CreateScene(std::string name) {
    if (GetSceneByName(name).IsValid()) {
        Debug::LogError(Tamsel::Format("A scene named '{0}' already exists.", name));
        return Scene();
    }
    Internal::SceneData& data = NewScene(std::move(name), -1);
    SceneManagerStatics().loadOrder.push_back(data.handle);
    if (SceneManagerStatics().activeHandle == 0) SceneManagerStatics().activeHandle = data.handle;
    return Scene(data.handle);
}

Scene SceneManager::GetActiveScene() { return Scene(Internal::ActiveSceneData().handle); }

bool SceneManager::SetActiveScene(Scene scene) {
    // Handle 0 and scenes in the middle of unloading fail the first test.
    if (!scene.isLoaded() || scene.handle() == SceneManagerStatics().persistentHandle) return false;
    if (scene.handle() == SceneManagerStatics().activeHandle) return true;
    Scene previous(SceneManagerStatics().activeHandle);
    // Stored before the event, so handlers that ask for the active scene see the new one. Choosing
    // the scene that is already active succeeds without an event.
    SceneManagerStatics().activeHandle = scene.handle();
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

// Additive loads may share a name; the one loaded earliest is returned. The persistent scene is
// not searched.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (int handle : SceneManagerStatics().loadOrder)
        if (auto* data = Internal::FindScene(handle); data && data->name == name) return Scene(handle);
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (int handle : SceneManagerStatics().loadOrder)
        if (auto* data = Internal::FindScene(handle); data && data->buildIndex == buildIndex) return Scene(handle);
    return Scene();
}

int SceneManager::sceneCount() { return static_cast<int>(SceneManagerStatics().loadOrder.size()); }

Scene SceneManager::GetSceneAt(int index) {
    if (index < 0 || index >= sceneCount()) return Scene();
    return Scene(SceneManagerStatics().loadOrder[static_cast<std::size_t>(index)]);
}

// Created on first use and kept out of loadOrder, which is why single loads, scene counts and
// lookups by name pass over it.
Scene SceneManager::PersistentScene() {
    if (!Internal::FindScene(SceneManagerStatics().persistentHandle)) {
        Internal::SceneData& data = NewScene(kPersistentSceneName, -1);
        data.persistent = true;
        SceneManagerStatics().persistentHandle = data.handle;
    }
    return Scene(SceneManagerStatics().persistentHandle);
}

std::vector<GameObject*> SceneManager::AllRootObjects() {
    std::vector<GameObject*> out;
    for (int handle : SceneManagerStatics().loadOrder)
        if (auto* data = Internal::FindScene(handle))
            for (auto& root : data->roots) out.push_back(root.get());
    if (auto* data = Internal::FindScene(SceneManagerStatics().persistentHandle))
        for (auto& root : data->roots) out.push_back(root.get());
    return out;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) {
    // Only root objects can move, because a scene owns just its roots and children follow their
    // parent.
    if (!IsAlive(object) || object->transform()->parent() != nullptr) return;
    auto* target = Internal::FindScene(scene.handle());
    auto* source = Internal::FindScene(object->SceneHandle());
    if (!target || !source || target == source) return;
    // The object is appended to the target's roots. If it is not in the source's list, nothing
    // changes.
    if (auto owned = Internal::ReleaseRoot(*source, object)) Internal::AdoptRoot(*target, std::move(owned));
}

// Strictly in order: a request at the front that cannot proceed holds back everything behind it,
// unloads included. A plain load requested in frame 10 runs in frame 11 at the earliest; an async
// one reports 0.9 in frame 11 and activates in frame 12 or later, once allowSceneActivation is
// true.
void SceneManager::ProcessPending() {
    auto& pending = SceneManagerStatics().pending;
    const int frame = Time::frameCount();
    while (!pending.empty()) {
        Request& r = pending.front();
        if (r.requestFrame >= frame) break;  // requested this frame: from the next one on
        if (r.kind == Request::Kind::Unload) {
            // r refers to the front element, so what is needed later is copied out before
            // pop_front destroys it.
            auto op = r.operation;
            int handle = r.sceneHandle;
            pending.pop_front();
            Unload(handle);
            if (op) op->Complete();
            continue;
        }
        if (r.async && !r.loaded) {
            // The content is read this frame; activation comes in a later one.
            r.loaded = true;
            r.requestFrame = frame;
            r.operation->SetProgress(0.9f);
            break;
        }
        if (r.async && !r.operation->allowSceneActivation) break;
        // Taken off the queue before builders and handlers run. A scene they request is stamped
        // with the current frame and waits for a later one, so a chain of loads cannot keep this
        // loop going.
        Request request = std::move(r);
        pending.pop_front();
        PerformLoad(request);
        // Completed only after the sceneLoaded handlers have run.
        request.operation->Complete();
    }
}

// Objects are destroyed while their scenes are still registered, so code that runs during
// destruction can look them up. No unload or active-scene events are raised by this path.
void SceneManager::Reset() {
    SceneManagerStatics().pending.clear();
    auto handles = SceneManagerStatics().loadOrder;
    for (int handle : handles)
        if (auto* data = Internal::FindScene(handle)) DestroyScene(*data);
    if (auto* data = Internal::FindScene(SceneManagerStatics().persistentHandle)) DestroyScene(*data);
    SceneManagerStatics().scenes.clear();
    SceneManagerStatics().loadOrder.clear();
    SceneManagerStatics().activeHandle = 0;
    SceneManagerStatics().persistentHandle = 0;
    SceneManagerStatics().builders.clear();
    SceneManagerStatics().source = nullptr;
    SceneManagerStatics().buildScenes.clear();
    // Subscribers are dropped too, so whoever needs these events must add its handlers again.
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
}

}  // namespace Engine
