// A fixture for engine types read from documents: builds a template from a
// document text, keeping the content issues the reading reported.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "tests/support/EngineTestFixture.h"

namespace EngineTesting {

class ContentDocumentTest : public EngineTest {
protected:
    /// The template built from the document; its issues are collected (`source` names it in them).
    std::unique_ptr<Engine::GameObject> Build(const std::string& document, const char* source) {
        issues.clear();
        return Engine::Content::BuildTemplate(nlohmann::json::parse(document), source, &issues);
    }
    bool Reported(std::string_view text) const {
        for (const Engine::ContentIssue& issue : issues)
            if (issue.ToString().find(text) != std::string::npos) return true;
        return false;
    }
    std::string Issues() const {
        std::string out;
        for (const Engine::ContentIssue& issue : issues) out += issue.ToString() + "\n";
        return out;
    }

    std::vector<Engine::ContentIssue> issues;
};

}  // namespace EngineTesting
