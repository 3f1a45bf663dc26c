#include "engine/ui/UITypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

void RegisterUITypes() {
    TypeRegistry::Register<Canvas, Behaviour>("Canvas");
    TypeRegistry::Register<EventSystem, Behaviour>("EventSystem");
}

}  // namespace Engine
