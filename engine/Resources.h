// The built-in resources: files under the resources folder, loaded by path
// without extension ("XML/Flow" is "XML/Flow.xml"). Paths are relative and
// never leave the folder: a path with ".." or a root is refused, and so is a
// file or folder that a link inside the folder leads outside it (the
// listings leave such links out).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Resources {
public:
    /// The folder resources are read from.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// The file a resource path names, if there is one. With several files of
    /// the same name the first of .json, .txt, .xml, .bytes, then any other
    /// extension in name order wins.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);
    static bool Exists(std::string_view path);

    static std::optional<std::string> LoadText(std::string_view path);
    /// The same bytes as LoadText; named for binary resources.
    static std::optional<std::string> LoadBytes(std::string_view path);
    /// A JSON resource parsed; nothing (and a logged error) when it is malformed.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    /// The resource paths (without extension) of every file under a folder,
    /// sub-folders included, sorted by path.
    static std::vector<std::string> LoadAllPaths(std::string_view folder);
};

}  // namespace Engine
