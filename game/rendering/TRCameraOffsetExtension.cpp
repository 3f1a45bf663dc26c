/*
 * Keeps a list of handlers without duplicates and calls them when the rig reports a pipeline
 * stage, ignoring the camera, stage, state and time step as well as the handlers' answers.
 */
#include "game/rendering/TRCameraOffsetExtension.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Cameras {

void TRCameraOffsetExtension::AddOnPostUpdate(const PostUpdateHandler& handler) {
    // Adding a handler again moves it to the end of the list, so it then runs last.
    RemoveOnPostUpdate(handler);
    m_OnPostUpdate.push_back(handler);
}

void TRCameraOffsetExtension::RemoveOnPostUpdate(const PostUpdateHandler& handler) {
    std::erase(m_OnPostUpdate, handler);
}

void TRCameraOffsetExtension::PostPipelineStageCallback(Engine::Rig::VirtualCameraBase& /*camera*/,
                                                        Engine::Rig::eStage /*stage*/,
                                                        Engine::Rig::CameraState& /*state*/, float /*deltaTime*/) {
    const std::vector<PostUpdateHandler> handlers = m_OnPostUpdate;  // a handler may remove itself
    // The loop walks the copy, so a handler removed by an earlier one still runs in this round.
    for (const PostUpdateHandler& handler : handlers) (void)handler();
}

void TRCameraOffsetExtension::DescribeFields(Engine::FieldTable<TRCameraOffsetExtension>& fields) {
    fields.Field("m_Offset", &TRCameraOffsetExtension::m_Offset);
    fields.Field("m_AngleCorrection", &TRCameraOffsetExtension::m_AngleCorrection);
}

}  // namespace Tamsel::Racing::Cameras
