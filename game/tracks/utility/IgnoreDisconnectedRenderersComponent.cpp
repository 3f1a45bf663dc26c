#include "game/tracks/utility/IgnoreDisconnectedRenderersComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/render/MeshRenderer.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"

namespace RXN {

void IgnoreDisconnectedRenderersComponent::Initialize(Tamsel::Racing::GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    const auto* wrapper = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::GameSceneContextWrapperService>();
    auto* builder =
        wrapper != nullptr ? wrapper->GetGameSceneContext<Tamsel::Racing::FreePlayBuilderModeContext>() : nullptr;
    if (builder == nullptr) return;
    for (const auto& renderer : _renderersToIgnore)
        if (renderer) builder->m_DisconnectedTrackEffect.AddRendererToIgnore(renderer.get());
}

void IgnoreDisconnectedRenderersComponent::DescribeFields(
    Engine::FieldTable<IgnoreDisconnectedRenderersComponent>& fields) {
    fields.Field("_renderersToIgnore", &IgnoreDisconnectedRenderersComponent::_renderersToIgnore);
}

}  // namespace RXN
