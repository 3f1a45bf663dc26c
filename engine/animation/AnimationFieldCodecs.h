// Controllers as serialized fields, for the files that describe field
// tables: a controller field of any controller type holds null or a
// controller resource path (or {"resource": path}). Copies share the
// controller, as every user of an asset does. (A clip field's codec is
// declared with the clip, in AnimationClip.h.)
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/ResourceReferenceCodec.h"

namespace Engine {

template <typename T>
    requires std::is_base_of_v<RuntimeAnimatorController, T>
struct FieldCodec<std::shared_ptr<T>> : ResourceReferenceCodec<T> {
    static bool Read(const nlohmann::json& json, std::shared_ptr<T>& out, ReadContext& context) {
        static constexpr ResourceReferenceKind<RuntimeAnimatorController> kControllerReference{
            .expected = "a controller resource path",
            .missing = "no controller at ",
            .load = &LoadRuntimeAnimatorController,
            .ofAnotherKind = "the controller at "};
        return ResourceReferenceCodec<T>::Read(json, out, context, kControllerReference);
    }
    static nlohmann::json Write(const std::shared_ptr<T>& value, WriteContext&) {
        if (!value || value->resourcePath().empty()) return nullptr;
        return value->resourcePath();
    }
};

}  // namespace Engine
