/*
 * Hands a piece's listed renderers to the builder scene, to be left out of its effect for
 * disconnected track.
 */
#include "game/tracks/utility/IgnoreDisconnectedRenderersComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/grid/GridObject.h"

namespace RXN {

void IgnoreDisconnectedRenderersComponent::Initialize(Tamsel::Racing::GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    using Tamsel::Racing::GameSceneContextWrapperService;
    auto* builder = GameSceneContextWrapperService::SceneContextAs<Tamsel::Racing::IBuilderModeQueries>();
    // A scene that does not offer the builder queries has no such effect to be kept out of, so
    // nothing is registered there.
    if (builder == nullptr) return;
    // The list is read once per Initialize: a renderer added to it afterwards is not passed on
    // until Initialize runs again.
    for (const auto& renderer : _renderersToIgnore)
        if (renderer) builder->AddRendererToDisconnectedTrackEffectIgnore(renderer.get());
}

void IgnoreDisconnectedRenderersComponent::DescribeFields(
    Engine::FieldTable<IgnoreDisconnectedRenderersComponent>& fields) {
    fields.Field("_renderersToIgnore", &IgnoreDisconnectedRenderersComponent::_renderersToIgnore);
}

}  // namespace RXN
