#include "framework/core/initialization/InitializationScreen.h"

namespace Tamsel::Initialization {

void InitializationScreen::Hide() {
    if (Root) Root->SetActive(false);
    OnHidden();
}

void InitializationScreen::Show() {
    if (Root) Root->SetActive(true);
    OnShown();
}

void InitializationScreen::Destroy() { Engine::Object::Destroy(gameObject()); }

}  // namespace Tamsel::Initialization
