/*
 * Switches the optional root object and then raises the matching event, even when no root is set.
 */
#include "framework/core/initialization/InitializationScreen.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Initialization {

void InitializationScreen::Hide() {
    if (Root) Root->SetActive(false);
    OnHidden();
}

void InitializationScreen::Show() {
    if (Root) Root->SetActive(true);
    OnShown();
}

// Removes the object that carries this component, not just Root.
void InitializationScreen::Destroy() { Engine::Object::Destroy(gameObject()); }

void InitializationScreen::DescribeFields(Engine::FieldTable<InitializationScreen>& f) {
    f.Field("_root", &InitializationScreen::Root);
}

}  // namespace Tamsel::Initialization
