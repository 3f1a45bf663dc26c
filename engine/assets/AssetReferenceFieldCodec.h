// Catalog references as serialized fields: a shared reference is stored as
// its reference id (a string), and null or an empty string stands for no
// reference. Copies share the reference, and so its load.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/content/FieldCodecs.h"

namespace Engine {

template <typename T>
    requires std::is_base_of_v<AssetCatalog::AssetReference, T>
struct FieldCodec<std::shared_ptr<T>> {
    static constexpr bool kPlain = true;
    static bool Read(const nlohmann::json& json, std::shared_ptr<T>& out, ReadContext& context) {
        if (json.is_null() || (json.is_string() && json.get_ref<const std::string&>().empty())) {
            out.reset();
            return true;
        }
        if (!json.is_string()) {
            FieldCodecs::ReportWrongType(context, "a catalog reference id or null", json);
            return false;
        }
        out = std::make_shared<T>(json.get<std::string>());
        return true;
    }
    static nlohmann::json Write(const std::shared_ptr<T>& value, WriteContext&) {
        if (!value || value->AssetGUID().empty()) return nullptr;
        return value->AssetGUID();
    }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, CopyContext&) { to = from; }
};

}  // namespace Engine
