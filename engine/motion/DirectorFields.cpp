// The director in documents: its asset (a sequence resource or an inline
// sequence), its wrap and update modes, and its track bindings by track
// name. The asset is read before the bindings, so that each binding finds
// its track; one that does not is logged and left out.
#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldCodecs.h"
#include "engine/motion/Director.h"

namespace Engine {

namespace {

/// What a binding may point at: a component when the reference names one,
/// else a game object.
ReferenceTarget DirectorBindingTarget(const nlohmann::json& reference) {
    ReferenceTarget target;
    const bool component = reference.is_object() && reference.contains("component");
    target.kind = component ? ReferenceTarget::eKind::Component : ReferenceTarget::eKind::GameObject;
    if (component)
        target.accepts = [](const Object* object) { return dynamic_cast<const Component*>(object) != nullptr; };
    else
        target.accepts = [](const Object* object) { return dynamic_cast<const GameObject*>(object) != nullptr; };
    target.type = component ? std::type_index(typeid(Component)) : std::type_index(typeid(GameObject));
    return target;
}

/// A mode read as a number may name no mode; it is logged and the default kept.
template <typename E>
bool DirectorModeIsDefined(E mode, std::string_view what) {
    if (EnumIsDefined(mode)) return true;
    Debug::LogWarning(
        Tamsel::Format("Director: {0} is not a {1} mode; the default is kept.", static_cast<int>(mode), what));
    return false;
}

}  // namespace

bool FieldCodec<DirectorTrackBinding>::Read(const nlohmann::json& json, DirectorTrackBinding& out,
                                            ReadContext& context) {
    if (!json.is_object()) {
        FieldCodecs::ReportWrongType(context, "an object {\"track\", \"object\"}", json);
        return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "track" && it.key() != "object") {
            auto place = context.AtField(it.key());
            context.Report(eContentIssue::UnknownField, "no such field");
        }
    DirectorTrackBinding value;
    if (auto it = json.find("track"); it != json.end()) {
        auto place = context.AtField("track");
        if (!FieldCodec<std::string>::Read(*it, value.track, context)) return false;
    }
    if (auto it = json.find("object"); it != json.end()) {
        auto place = context.AtField("object");
        value.object = context.ResolveReference(*it, DirectorBindingTarget(*it));
    }
    out = std::move(value);
    return true;
}

nlohmann::json FieldCodec<DirectorTrackBinding>::Write(const DirectorTrackBinding& value, WriteContext& context) {
    return {{"track", value.track}, {"object", context.WriteReference(value.object.get())}};
}

void FieldCodec<DirectorTrackBinding>::Copy(const DirectorTrackBinding& from, DirectorTrackBinding& to,
                                            CopyContext& context) {
    to.track = from.track;
    to.object = context.Remap(from.object.get());
}

void DescribeDirectorFields(FieldTable<Director>& f) {
    f.Property(
        "m_PlayableAsset", [](const Director& d) { return d.playableAsset(); },
        [](Director& d, std::shared_ptr<SequenceAsset> asset) { d.setPlayableAsset(std::move(asset)); });
    f.Property("m_InitialTime", &Director::initialTime, &Director::setInitialTime);
    f.Property("m_WrapMode", &Director::extrapolationMode, [](Director& d, DirectorWrapMode mode) {
        if (DirectorModeIsDefined(mode, "wrap")) d.setExtrapolationMode(mode);
    });
    f.Property("m_UpdateMode", &Director::timeUpdateMode, [](Director& d, DirectorUpdateMode mode) {
        if (DirectorModeIsDefined(mode, "update")) d.setTimeUpdateMode(mode);
    });
    f.Property("m_PlayOnAwake", &Director::playOnAwake, &Director::setPlayOnAwake);
    f.Property("m_Speed", &Director::speed, &Director::setSpeed);
    f.Property("m_Bindings", &Director::trackBindings, &Director::setTrackBindings);
}

}  // namespace Engine
