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

namespace Engine {

template <typename T>
    requires std::is_base_of_v<RuntimeAnimatorController, T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<T>& out, ReadContext& context) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        const nlohmann::json* path = &json;
        if (json.is_object() && json.contains("resource")) path = &json["resource"];
        if (!path->is_string()) {
            FieldCodecs::ReportWrongType(context, "a controller resource path", json);
            return false;
        }
        const std::string where = path->get<std::string>();
        auto loaded = LoadRuntimeAnimatorController(where);
        out = std::dynamic_pointer_cast<T>(loaded);
        if (!loaded)
            context.Report(eContentIssue::DanglingReference, "no controller at " + Quote(where));
        else if (!out)
            context.Report(eContentIssue::WrongValue, "the controller at " + Quote(where) + " is of another kind");
        return out != nullptr;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& value, WriteContext&) {
        if (!value || value->resourcePath().empty()) return nullptr;
        return value->resourcePath();
    }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext&) { to = from; }
};

}  // namespace Engine
