// The content check: reads every content document under the resources
// folder and reports each problem (unknown types, unknown fields, values of
// the wrong kind, dangling references, syntax errors), so that broken
// content is caught before it reaches a player. Content documents are the
// JSON files under Scenes/ (scenes), Templates/ (templates, and data assets:
// those with a top-level "type") and Data/ (data assets), and any other JSON
// file whose top-level "type" names a registered data-asset type. Nothing is woken and nothing stays loaded,
// apart from templates and assets that documents refer to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/SerializationContext.h"

namespace Engine {

struct ContentReport {
    int documents = 0;                 // content documents read
    std::vector<ContentIssue> issues;  // every problem, document by document
    bool ok() const { return issues.empty(); }
    /// One line a problem.
    std::string ToString() const;
};

class ContentCheck {
public:
    static constexpr std::string_view kDataFolder = "Data";

    /// Checks every content document under the resources folder (the
    /// types they name must be registered first).
    static ContentReport Run();
    /// Checks one document; its kind follows from its folder or its "type".
    /// With `document`, the document as parsed (when it could be) is given
    /// back, so a caller that goes on to build it need not read it again.
    static ContentReport CheckDocument(std::string_view path, std::optional<nlohmann::json>* document = nullptr);
};

}  // namespace Engine
