/*
 * Opening the view settles which resource to play, loads it and plays it, and the end of playback
 * is handled at most once per opening. OpenView reads the parameters and calls LoadVideoResource,
 * which reaches Play directly or through OnReferenceLoaded. Play listens either to the view's own
 * player or to a callbacks object given to the video screen. Completion, skipping, errors and
 * failed loads all meet in TriggerFlowActionOnClosed. Unlisten and ReleaseReference undo what Play
 * and the load set up, and both may run repeatedly.
 */
#include "framework/device/videos/VideoView.h"

#include <any>

#include "engine/assets/AssetReferenceFieldCodec.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoPlayerView.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Videos::Views {

using Assets::VideoResource;
using Engine::AssetCatalog::AssetReference;
using Engine::AssetCatalog::AsyncOperationHandle;

RALLUX_CONTENT_FIELD(FlowAction, "Tamsel.Videos.Views.VideoView", "m_FlowActionOnClosed");

// The strings are written apart from the member pointers, so renaming a member in C++ does not
// rename its field.
void VideoView::DescribeFields(Engine::FieldTable<VideoView>& fields) {
    fields.Field("m_VideoPlayer", &VideoView::m_VideoPlayer);
    fields.Field("_resourceReference", &VideoView::_resourceReference);
    fields.Field("m_VideoResource", &VideoView::m_VideoResource);
    fields.Field("m_FlowActionOnClosed", &VideoView::m_FlowActionOnClosed);
}

namespace {

// The parameter's catalog reference; null when the value is no reference.
std::shared_ptr<VideoResourceReference> ReferenceOf(const std::any& value) {
    // any_cast matches the exact stored type, so each accepted form needs its own test. A shared
    // typed reference is passed on as the same object; the other forms give a new one.
    if (const auto* typed = std::any_cast<std::shared_ptr<VideoResourceReference>>(&value)) return *typed;
    if (const auto* typed = std::any_cast<VideoResourceReference>(&value))
        return std::make_shared<VideoResourceReference>(*typed);
    // An untyped reference is rebuilt as a typed one from its asset GUID; a null pointer stays
    // null.
    if (const auto* plain = std::any_cast<std::shared_ptr<AssetReference>>(&value))
        return *plain ? std::make_shared<VideoResourceReference>((*plain)->AssetGUID()) : nullptr;
    if (const auto* plain = std::any_cast<AssetReference>(&value))
        return std::make_shared<VideoResourceReference>(plain->AssetGUID());
    return nullptr;
}

}  // namespace

void VideoView::OpenView(const Flow::ParameterDictionary& parameters) {
    View::OpenView(parameters);
    // A value that is not a std::string leaves the view's own path in place.
    if (const auto found = parameters.find(std::string(VIDEO_RESOURCE)); found != parameters.end())
        if (const auto* path = std::any_cast<std::string>(&found->second)) m_VideoResource = *path;
    // Unlike the path, a parameter that is present but holds no reference sets the view's own
    // reference to null, so loading falls back to the path.
    if (const auto found = parameters.find(std::string(VIDEO_RESOURCE_REFERENCE)); found != parameters.end())
        _resourceReference = ReferenceOf(found->second);
    if (const std::any* action = GetParameter(FLOW_ACTION_ON_CLOSED))
        m_FlowActionOnClosed = Flow::ParameterText(*action);
    // Both are reset before loading, because loading may end the view at once and
    // TriggerFlowActionOnClosed does nothing while the flag from an earlier opening is still set.
    m_IsVideoOver = false;
    _resource = nullptr;
    LoadVideoResource();
}

void VideoView::LoadVideoResource() {
    if (_resourceReference && _resourceReference->RuntimeKeyIsValid()) {
        // Kept apart from _resourceReference, which a later OpenView may replace, so that
        // ReleaseReference gives back the load that was really started. A valid reference also
        // rules out the path, even if its load yields nothing.
        m_Loading = _resourceReference;
        m_Loading->LoadAssetAsync().Completed().Add({this, &VideoView::OnReferenceLoaded});
        return;
    }
    if (_resourceReference)
        Detamsel::LogWarningFormat(LogTag, "{0}: the video reference {1} names nothing in the catalog.", name(),
                                   _resourceReference->ToString());
    std::shared_ptr<VideoResource> resource =
        m_VideoResource.empty() ? nullptr : Engine::Content::LoadAsset<VideoResource>(m_VideoResource);
    if (resource == nullptr) {
        TriggerFlowActionOnClosed();
        return;
    }
    Play(std::move(resource));
}

void VideoView::OnReferenceLoaded(AsyncOperationHandle<VideoResource> handle) {
    // A result that arrives after the view has ended must not start playback.
    if (m_IsVideoOver) return;
    std::shared_ptr<VideoResource> resource = handle.Result();
    if (resource == nullptr) {
        TriggerFlowActionOnClosed();
        return;
    }
    Play(std::move(resource));
}

void VideoView::Play(std::shared_ptr<VideoResource> resource) {
    // Set before any listening, since the handlers compare the resource they are told about with
    // this one.
    _resource = std::move(resource);
    if (TamselVideoPlayer* player = m_VideoPlayer.get()) {
        m_Listened = player;
        // The handlers are added before Play, so an event raised during that call is not missed.
        player->PlaybackCompleted.Add({this, &VideoView::OnVideoCompleted});
        player->PlaybackSkipped.Add({this, &VideoView::OnVideoSkipped});
        player->ErrorReceived.Add({this, &VideoView::OnError});
        player->Play(_resource);
        return;
    }
    // The view keeps its own share of the callbacks object so that Unlisten can still take its
    // handlers off.
    m_Callbacks = std::make_shared<VideoPlayerCallbacks>();
    m_Callbacks->PlaybackCompleted.Add({this, &VideoView::OnVideoCompleted});
    m_Callbacks->PlaybackSkipped.Add({this, &VideoView::OnVideoSkipped});
    m_Callbacks->ErrorReceived.Add({this, &VideoView::OnError});
    // If the video screen is not triggered, no callback can be waited for, so the view ends here.
    if (!TamselVideoPlayer::TriggerVideoView(_resource, m_Callbacks)) TriggerFlowActionOnClosed();
}

void VideoView::OnVideoCompleted(VideoResource* resource) {
    // Compared by address: events about a different resource on the same player do not end this
    // view.
    if (resource == _resource.get()) TriggerFlowActionOnClosed();
}

void VideoView::OnVideoSkipped(VideoResource* resource) {
    if (resource == _resource.get()) TriggerFlowActionOnClosed();
}

void VideoView::OnError(VideoResource* resource, VideoPlayerErrorType) {
    if (resource != _resource.get()) return;
    Detamsel::LogWarningFormat(LogTag, "{0}: the video cannot be played; the view moves on.", name());
    TriggerFlowActionOnClosed();
}

void VideoView::Unlisten() {
    // m_Listened is a raw pointer that keeps nothing alive, so it is compared but not
    // dereferenced.
    if (TamselVideoPlayer* player = m_VideoPlayer.get(); player != nullptr && player == m_Listened) {
        player->PlaybackCompleted.Remove({this, &VideoView::OnVideoCompleted});
        player->PlaybackSkipped.Remove({this, &VideoView::OnVideoSkipped});
        player->ErrorReceived.Remove({this, &VideoView::OnError});
    }
    m_Listened = nullptr;
    if (m_Callbacks) {
        m_Callbacks->PlaybackCompleted.Remove({this, &VideoView::OnVideoCompleted});
        m_Callbacks->PlaybackSkipped.Remove({this, &VideoView::OnVideoSkipped});
        m_Callbacks->ErrorReceived.Remove({this, &VideoView::OnError});
        m_Callbacks = nullptr;
    }
}

void VideoView::ReleaseReference() {
    if (!m_Loading) return;
    if (m_Loading->IsValid()) {
        // The handler comes off before the release, so a load completing later does not call into
        // a closed or destroyed view. The handle is wrapped again with its type to reach the typed
        // Completed event.
        AsyncOperationHandle<VideoResource>(m_Loading->Handle().Operation())
            .Completed()
            .Remove({this, &VideoView::OnReferenceLoaded});
        m_Loading->ReleaseAsset();
    }
    m_Loading = nullptr;
}

void VideoView::TriggerFlowActionOnClosed() {
    if (m_IsVideoOver) return;
    // Set first, so a nested call made while stopping or releasing returns at the guard above.
    m_IsVideoOver = true;
    Unlisten();
    // The player is stopped after Unlisten, so events from Stop do not come back here, and before
    // the reference is released, so the asset is not given back during playback. Without a
    // resource this view started nothing and leaves the player alone.
    if (TamselVideoPlayer* player = m_VideoPlayer.get(); player != nullptr && _resource) player->Stop();
    ReleaseReference();
    if (m_FlowActionOnClosed.empty() || Flow::FlowManager::IsInstanceNull()) return;
    const Flow::ParameterDictionary* own = Parameters();
    VideoPlayerViewFlow::TriggerAction(m_FlowActionOnClosed, own != nullptr ? *own : Flow::ParameterDictionary{});
}

void VideoView::OnViewClosed() {
    // Closing gives up the handlers and the load but triggers no flow action. If the video ended
    // first, both calls find nothing left to do.
    Unlisten();
    ReleaseReference();
    View::OnViewClosed();
}

void VideoView::OnDestroy() {
    Unlisten();
    ReleaseReference();
    View::OnDestroy();
}

}  // namespace Tamsel::Videos::Views
