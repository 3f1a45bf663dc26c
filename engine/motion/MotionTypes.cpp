/*
 * Describes the serialized fields of the animation and pose components by pairing each field name
 * with a getter and a setter, then registers both components and the director under their type
 * names. Values read from content thus pass through the components' own setters.
 * RegisterMotionTypes is the entry point and registers the animation and render types before its
 * own.
 */
#include "engine/motion/MotionTypes.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/motion/Animation.h"
#include "engine/motion/AnimatorPoses.h"
#include "engine/motion/Director.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

namespace {

void SetClips(Animation& animation, std::vector<std::shared_ptr<AnimationClip>> clips) {
    for (const auto& clip : animation.clips())
        if (clip) animation.RemoveClip(clip->name());
    // Null entries are skipped, so a list of three with one null adds two clips and leaves no
    // empty slot.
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

void DescribeAnimatorPoses(FieldTable<AnimatorPoses>& f) {
    f.Property("m_Clips", &AnimatorPoses::clips, &AnimatorPoses::setClips);
    f.Property(
        "m_Parameters", [](const AnimatorPoses& p) { return p.parameters(); },
        [](AnimatorPoses& p, std::vector<std::string> names) { p.setParameters(std::move(names)); });
}

}  // namespace

void RegisterMotionTypes() {
    // The function's own address serves as the key, so a repeated call returns before it registers
    // anything again.
    if (!Engine::FirstRegistration(&RegisterMotionTypes)) return;  // reached from every library above
    RegisterAnimationTypes();
    RegisterRenderTypes();
    TypeRegistry::Register<Animation, Behaviour>("Animation", &DescribeAnimation);
    TypeRegistry::Register<Director, Behaviour>("Director", &DescribeDirectorFields);
    TypeRegistry::Register<AnimatorPoses, Behaviour>("AnimatorPoses", &DescribeAnimatorPoses);
}

}  // namespace Engine
