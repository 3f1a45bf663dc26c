// Clips and controllers as serialized fields. A clip field holds null, a
// clip resource path (or {"resource": path}), or an inline clip document; a
// controller field of any controller type holds null or a controller
// resource path (or {"resource": path}). Copies share the clip or controller,
// as every user of an asset does.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/content/FieldCodec.h"

namespace Engine {

template <>
struct FieldCodec<std::shared_ptr<AnimationClip>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<AnimationClip>& out, ReadContext& context) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        if (json.is_object() && !json.contains("resource")) {
            out = AnimationClip::FromJson(json, "an inline clip");
            return out != nullptr;
        }
        const nlohmann::json* path = json.is_object() ? &json["resource"] : &json;
        if (!path->is_string()) {
            FieldCodecs::ReportWrongType(context, "a clip resource path, an inline clip or null", json);
            return false;
        }
        out = AnimationClip::LoadAsset(path->get<std::string>());
        if (!out) context.Report(eContentIssue::DanglingReference, "no clip at '" + path->get<std::string>() + "'");
        return out != nullptr;
    }
    static nlohmann::json Write(const std::shared_ptr<AnimationClip>& value, WriteContext&) {
        if (!value) return nullptr;
        return value->ToJson();
    }
    static void Copy(const std::shared_ptr<AnimationClip>& from, std::shared_ptr<AnimationClip>& to, CopyContext&) {
        to = from;
    }
};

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
            context.Report(eContentIssue::DanglingReference, "no controller at '" + where + "'");
        else if (!out)
            context.Report(eContentIssue::WrongValue, "the controller at '" + where + "' is of another kind");
        return out != nullptr;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& value, WriteContext&) {
        if (!value || value->resourcePath().empty()) return nullptr;
        return value->resourcePath();
    }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext&) { to = from; }
};

}  // namespace Engine
