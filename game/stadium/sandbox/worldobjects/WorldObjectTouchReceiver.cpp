/*
 * Forwards each touch phase to the context after the base handler has dealt with it, while
 * navigation touches go straight to the context. Without a context the base handling still takes
 * place and only the forwarding is dropped.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchReceiver.h"

#include "game/stadium/sandbox/worldobjects/WorldObjectContext.h"

namespace KOVA::WorldObjects {

void WorldObjectTouchReceiver::Initialize(WorldObjectContext* context) {
    BaseTouchHandler::Initialize();
    // Set after the base initialisation, so a touch handled during that step is not forwarded to a
    // newly given context.
    m_Context = context;
}

void WorldObjectTouchReceiver::HandleTouchBegan() {
    BaseTouchHandler::HandleTouchBegan();
    if (WorldObjectContext* context = m_Context.get()) context->OnTouchBegan();
}

void WorldObjectTouchReceiver::HandleTouchMoved() {
    BaseTouchHandler::HandleTouchMoved();
    if (WorldObjectContext* context = m_Context.get()) context->OnTouchMoved();
}

void WorldObjectTouchReceiver::HandleTouchEnded() {
    BaseTouchHandler::HandleTouchEnded();
    if (WorldObjectContext* context = m_Context.get()) context->OnTouchEnded();
}

void WorldObjectTouchReceiver::HandleTouchTapped() {
    BaseTouchHandler::HandleTouchTapped();
    if (WorldObjectContext* context = m_Context.get()) context->OnTouchTapped();
}

// Has no base call, unlike the handlers above, because it is this class's own entry point and not
// an override.
void WorldObjectTouchReceiver::OnNavigationTouched() {
    if (WorldObjectContext* context = m_Context.get()) context->OnNaviationTouched();
}

}  // namespace KOVA::WorldObjects
