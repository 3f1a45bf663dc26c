/*
 * Makes the text components known to the type registry and then registers the clipping shaders.
 * The first call does the work and later ones return at once. The localization types go first, and
 * a base type is registered before the type that derives from it, as with BoundedText before
 * LocalizedText and TextArea before LocalizedTextArea; a new type should keep to that order.
 */
#include "framework/flow_ui/text/TextTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/localization/LocalizationTypes.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/DataInfoTextView.h"
#include "framework/flow_ui/text/LocalizedFontText.h"
#include "framework/flow_ui/text/LocalizedSprite.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "framework/flow_ui/text/LocalizedTextArea.h"
#include "framework/flow_ui/text/TextArea.h"
#include "framework/flow_ui/text/TextClippingShaders.h"

namespace Tamsel::UI::Components::Text {

void RegisterTextTypes() {
    // The function's own address is the key that tells this registration from others.
    if (!Engine::FirstRegistration(&RegisterTextTypes)) return;  // reached from every library above
    Localization::RegisterLocalizationTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<BoundedText, Engine::Behaviour>("Tamsel.UI.Components.Text.BoundedText");
    TypeRegistry::Register<LocalizedText, BoundedText>("Tamsel.UI.Components.Text.LocalizedText");
    TypeRegistry::Register<DataInfoTextView, Engine::Behaviour>("Tamsel.UI.Components.Text.DataInfoTextView",
                                                                Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<TextArea, Engine::Behaviour>("Tamsel.UI.Components.Text.TextArea");
    TypeRegistry::Register<LocalizedTextArea, TextArea>("Tamsel.UI.Components.Text.LocalizedTextArea");
    // This name and the next have no "Text" part, although the classes are used from the Text
    // namespace; the string given here is the registered name, whatever the namespace.
    TypeRegistry::Register<LocalizedFontText, Engine::Behaviour>("Tamsel.UI.Components.LocalizedFontText");
    TypeRegistry::Register<LocalizedSprite, Engine::Behaviour>("Tamsel.UI.Components.LocalizedSprite");
    TextClippingShaders::Register();
}

}  // namespace Tamsel::UI::Components::Text
