#include "engine/motion/MotionTypes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "engine/motion/Animation.h"

namespace Engine {

/// A clip field: a clip resource path or an inline clip document; written
/// inline; copies share the clip.
template <>
struct FieldCodec<std::shared_ptr<AnimationClip>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<AnimationClip>& out, ReadContext& context) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        if (json.is_string()) {
            out = AnimationClip::LoadAsset(json.get<std::string>());
            if (!out) context.Report(eContentIssue::DanglingReference, "no clip at '" + json.get<std::string>() + "'");
            return out != nullptr;
        }
        if (json.is_object()) {
            out = AnimationClip::FromJson(json, context.document() + context.place());
            return out != nullptr;
        }
        FieldCodecs::ReportWrongType(context, "a clip resource path or a clip", json);
        return false;
    }
    static nlohmann::json Write(const std::shared_ptr<AnimationClip>& value, WriteContext&) {
        return value ? value->ToJson() : nlohmann::json(nullptr);
    }
    static void Copy(const std::shared_ptr<AnimationClip>& from, std::shared_ptr<AnimationClip>& to, CopyContext&) {
        to = from;
    }
};

namespace {

void SetClips(Animation& animation, std::vector<std::shared_ptr<AnimationClip>> clips) {
    for (const auto& clip : animation.clips())
        if (clip) animation.RemoveClip(clip->name());
    for (auto& clip : clips)
        if (clip) animation.AddClip(std::move(clip));
}

void DescribeAnimation(FieldTable<Animation>& f) {
    f.Property("m_Animations", &Animation::clips, &SetClips);
    f.Property(
        "m_Animation", [](const Animation& a) { return a.sharedClip(); },
        [](Animation& a, std::shared_ptr<AnimationClip> clip) { a.setClip(std::move(clip)); });
    f.Property("m_PlayAutomatically", &Animation::playAutomatically, &Animation::setPlayAutomatically);
    f.Property("m_WrapMode", &Animation::wrapMode, &Animation::setWrapMode);
}

}  // namespace

void RegisterMotionTypes() { TypeRegistry::Register<Animation, Behaviour>("Animation", &DescribeAnimation); }

}  // namespace Engine
