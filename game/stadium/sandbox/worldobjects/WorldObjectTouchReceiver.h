// Hands the touches that reach a world object's touch handler, and the
// navigation touches of the touch navigation, to its context.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/touches/BaseTouchHandler.h"

namespace KOVA::WorldObjects {

class WorldObjectContext;

class WorldObjectTouchReceiver : public Touches::BaseTouchHandler {
public:
    using BaseTouchHandler::Initialize;
    /// The handler's initialisation, then the context.
    void Initialize(WorldObjectContext* context);
    void HandleTouchBegan() override;
    void HandleTouchMoved() override;
    void HandleTouchEnded() override;
    void HandleTouchTapped() override;
    void OnNavigationTouched();

    static void DescribeFields(Engine::FieldTable<WorldObjectTouchReceiver>&) {}

private:
    Engine::Ref<WorldObjectContext> m_Context;
};

}  // namespace KOVA::WorldObjects
