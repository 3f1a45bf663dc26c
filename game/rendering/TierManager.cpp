#include "game/rendering/TierManager.h"

#include "engine/Application.h"

namespace Tamsel::Racing {

namespace {

std::optional<bool>& TierManagerHighEndTransparent() {
    static std::optional<bool> s_Value = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.TierManager", [] { TierManagerHighEndTransparent().reset(); });
        return std::optional<bool>();
    }();
    return s_Value;
}

}  // namespace

bool TierManager::GetEnableHighEndTransparentRenderers() { return TierManagerHighEndTransparent().value_or(true); }

void TierManager::SetEnableHighEndTransparentRenderers(std::optional<bool> value) {
    TierManagerHighEndTransparent() = value;
}

}  // namespace Tamsel::Racing
