// The frame, as a list of phases each with ordered steps. The engine fills it
// with its own steps (component updates, routines, deferred destroys, and
// the steps its libraries add with their types: the immediate-mode GUI's
// frame, the profiler's sample); code
// above the engine reads it, inserts steps at an index (index 0 of the update
// phase runs before any component update), appends steps and removes them by
// tag. One tick of the application runs every phase in order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The phases of a frame, in the order they run.
enum class PlayerLoopPhase { PreUpdate = 0, Update = 1, PreLateUpdate = 2, PostLateUpdate = 3 };

/// One step of a phase: a tag that names it and the work it does.
struct PlayerLoopStep {
    std::string tag;
    std::function<void()> run;
};

/// A phase with its steps.
struct PlayerLoopSystem {
    PlayerLoopPhase phase;
    std::vector<PlayerLoopStep> steps;

    /// Index of the first step with the tag, or -1.
    int IndexOf(std::string_view tag) const;
};

/// Tags of the engine's own steps.
namespace PlayerLoopTags {
inline constexpr std::string_view SceneLoading = "Engine.SceneLoading";
/// The fixed steps of a frame (engine/FixedUpdate.h), first in the update phase.
inline constexpr std::string_view FixedUpdate = "Engine.FixedUpdate";
inline constexpr std::string_view ScriptRunBehaviourUpdate = "Engine.ScriptRunBehaviourUpdate";
inline constexpr std::string_view ScriptRunDelayedDynamicFrameRate = "Engine.ScriptRunDelayedDynamicFrameRate";
inline constexpr std::string_view ScriptRunBehaviourLateUpdate = "Engine.ScriptRunBehaviourLateUpdate";
inline constexpr std::string_view EndOfFrame = "Engine.EndOfFrame";
inline constexpr std::string_view DestroyPending = "Engine.DestroyPending";
}  // namespace PlayerLoopTags

class PlayerLoop {
public:
    /// A copy of the current loop, every phase in order.
    static std::vector<PlayerLoopSystem> GetCurrentPlayerLoop();
    /// Replaces the loop (phases missing from `loop` are left empty).
    static void SetPlayerLoop(std::vector<PlayerLoopSystem> loop);
    /// The loop with the engine's own steps only.
    static std::vector<PlayerLoopSystem> GetDefaultPlayerLoop();
    /// Makes a step one of the engine's own: the default loop has it at the
    /// start or the end of its phase. The first time, the current loop gets
    /// it there too; adding a tag again changes nothing. The engine's
    /// libraries add theirs with their types.
    enum class Place { First, Last };
    static void AddDefaultStep(PlayerLoopPhase phase, Place place, PlayerLoopStep step);

    /// Inserts a step at an index of a phase (clamped to the phase's size).
    static void InsertStep(PlayerLoopPhase phase, std::size_t index, PlayerLoopStep step);
    static void AppendStep(PlayerLoopPhase phase, PlayerLoopStep step);
    /// Removes the first step with the tag; false when there is none.
    static bool RemoveStep(PlayerLoopPhase phase, std::string_view tag);
    static bool HasStep(PlayerLoopPhase phase, std::string_view tag);

    /// Runs one frame's phases. Steps added or removed by a step take effect
    /// from the next phase on; a step that throws is logged and the frame goes on.
    static void RunFrame();

    /// Back to the default loop.
    static void Reset();
};

}  // namespace Engine
