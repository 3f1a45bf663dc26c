/*
 * Edits the frame loop by taking a copy, changing the first system of the wanted phase and setting
 * the whole loop back. Removal goes straight to the engine instead, and the index lookup only
 * reads.
 */
#include "framework/core/utilities/PlayerLoopHooks.h"

#include <string>

#include "framework/core/Exceptions.h"

namespace Tamsel::Utilities {

namespace {
void RequireType(std::string_view type) {
    // Only a view with no data at all is refused; an empty literal "" has a data pointer and
    // passes.
    if (type.data() == nullptr) throw ArgumentNullException("type");
}

template <typename F>
void ChangePhase(Engine::PlayerLoopPhase phase, F&& change) {
    auto loop = Engine::PlayerLoop::GetCurrentPlayerLoop();
    for (auto& system : loop) {
        if (system.phase != phase) continue;
        // If the change throws, the loop is not set back, so the engine keeps the one it had.
        change(system);
        break;
    }
    Engine::PlayerLoop::SetPlayerLoop(std::move(loop));
}
}  // namespace

void PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase phase, std::string_view type,
                                   std::function<void()> updateDelegate) {
    RequireType(type);
    ChangePhase(phase, [&](Engine::PlayerLoopSystem& system) {
        system.steps.push_back({std::string(type), std::move(updateDelegate)});
    });
}

void PlayerLoopHooks::InsertSubsystem(Engine::PlayerLoopPhase phase, std::string_view type, int index,
                                      std::function<void()> updateDelegate) {
    RequireType(type);
    // Checked ahead of the phase search, so a negative index raises even when the phase is
    // missing.
    if (index < 0) throw ArgumentOutOfRangeException("index");
    ChangePhase(phase, [&](Engine::PlayerLoopSystem& system) {
        // An index equal to the size appends: with 3 steps, 3 is accepted and 4 raises.
        if (static_cast<std::size_t>(index) > system.steps.size()) throw ArgumentOutOfRangeException("index");
        system.steps.insert(system.steps.begin() + index, {std::string(type), std::move(updateDelegate)});
    });
}

bool PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase phase, std::string_view type) {
    RequireType(type);
    return Engine::PlayerLoop::RemoveStep(phase, type);
}

int PlayerLoopHooks::GetSubsystemIndex(Engine::PlayerLoopPhase phase, std::string_view type) {
    for (const auto& system : Engine::PlayerLoop::GetCurrentPlayerLoop())
        if (system.phase == phase) return system.IndexOf(type);
    return -1;
}

}  // namespace Tamsel::Utilities
