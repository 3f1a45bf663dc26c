#include "framework/core/logging/DisplayDebugButtons.h"

#include "engine/PlayerPrefs.h"

namespace Tamsel::Debugging {

bool DisplayDebugButtons::DisplayDebugButton() { return Engine::PlayerPrefs::GetInt(SaveKey, 1) == 1; }

void DisplayDebugButtons::SetDisplayDebugButton(bool value) { Engine::PlayerPrefs::SetInt(SaveKey, value ? 1 : 0); }

std::string DisplayDebugButtons::ButtonLabel() {
    return std::string("Debug Buttons: ") + (DisplayDebugButton() ? "ON" : "OFF");
}

void DisplayDebugButtons::Press() { SetDisplayDebugButton(!DisplayDebugButton()); }

}  // namespace Tamsel::Debugging
