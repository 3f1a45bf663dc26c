// The component of the initialization scene that runs start-up: when it
// wakes it queues its module initializers; each frame, while no module is
// running, it starts the next one (at most one start per frame); a failure of
// a module that halts on failure disables it and start-up stops there. When
// the queue is empty it runs the game initializer, then, on success, hides the
// initialization screen, runs the post-initialization actions in order and
// raises the static Initialized event. Its two lists are serialized fields,
// set by the initialization scene's document.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/Exceptions.h"
#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/core/initialization/ScriptableAction.h"

namespace Tamsel::Initialization {

class InitializationScreen;
class GameInitializer;

class AppInitializer : public Engine::Behaviour {
public:
    /// Raised once start-up has completed.
    static Tamsel::Event<>& Initialized();
    /// The live initialization screen, or null.
    static InitializationScreen* CurrentInitializationScreen();

    /// The modules in start order (set before the component wakes).
    const std::vector<std::shared_ptr<ModuleInitializer>>& ModuleInitializers() const { return _moduleInitializers; }
    void SetModuleInitializers(std::vector<std::shared_ptr<ModuleInitializer>> modules) {
        _moduleInitializers = std::move(modules);
    }
    /// The actions run after success, in run order.
    const std::vector<std::shared_ptr<ScriptableAction>>& PostInitializationActions() const {
        return _postInitializationActions;
    }
    void SetPostInitializationActions(std::vector<std::shared_ptr<ScriptableAction>> actions) {
        _postInitializationActions = std::move(actions);
    }

    /// The module started and not yet reported, or null.
    ModuleInitializer* CurrentInitializer() const { return _currentInitializer.get(); }
    /// The modules not yet started (none before waking and after the queue ran empty).
    std::size_t QueuedCount() const { return _queuedInitializers ? _queuedInitializers->size() : 0; }
    bool HasQueue() const { return _queuedInitializers.has_value(); }
    /// The game initializer that was run, if any.
    GameInitializer* CurrentGameInitializer() const { return m_GameInitializer.get(); }

    /// Copies the screen template, keeps the copy as the live screen and
    /// shows it. A null template raises ArgumentNullException("template").
    static void Show(const InitializationScreen* screenTemplate);

    /// Calls Invoke on every non-null action in order; null raises ArgumentNullException("actions").
    template <typename T>
    static void Invoke(const std::vector<std::shared_ptr<T>>* actions) {
        if (actions == nullptr) throw ArgumentNullException("actions");
        for (std::size_t i = 0; i < actions->size(); ++i)
            if (const auto& action = (*actions)[i]) action->Invoke();
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The handlers (public for the initializers' events); null raises ArgumentNullException.
    void OnInitializerSucceeded(ScriptableInitializer* initializer);
    void OnInitializerFailed(ScriptableInitializer* initializer);
    void OnGameInitializerSucceeded(ScriptableInitializer* initializer);
    static void OnInitializationScreenHidden(InitializationScreen* screen);

    static void DescribeFields(Engine::FieldTable<AppInitializer>& f);

private:
    void Step();
    void RunGameStep();
    void Unsubscribe(ScriptableInitializer* initializer);

    std::vector<std::shared_ptr<ModuleInitializer>> _moduleInitializers;
    std::vector<std::shared_ptr<ScriptableAction>> _postInitializationActions;
    std::shared_ptr<ModuleInitializer> _currentInitializer;
    std::optional<std::deque<std::shared_ptr<ModuleInitializer>>> _queuedInitializers;
    std::shared_ptr<GameInitializer> m_GameInitializer;
};

}  // namespace Tamsel::Initialization
