/*
 * Turns JSON documents and picture files into materials, meshes, textures and render textures, and
 * shares the results through one cache keyed by resource path. A load first asks the cache, then
 * reads and builds, and stores the object only when building succeeded, so a failed load is tried
 * again on the next call. Materials pull in their textures while they are built, by a caller's
 * resolver or by the loaders here. The builders never add their own result to the cache; the
 * loaders do that. Bad input is mostly reported to the debug log and answered with null or a
 * default.
 */
#include "engine/render/RenderAssets.h"

#include <unordered_map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/JsonNumbers.h"
#include "engine/Resources.h"

namespace Engine {

namespace {
// Holds two views of the loaded assets: path to object, which owns a reference, and object address
// to path, which owns nothing and serves reverse lookup. Paths are compared as exact strings, so
// two spellings of one resource make two entries.
struct Cache {
    std::unordered_map<std::string, std::shared_ptr<Object>> byPath;
    std::unordered_map<const Object*, std::string> paths;

    void Add(const std::string& path, std::shared_ptr<Object> asset) {
        // Must come before the move on the next line, which leaves the pointer empty.
        paths[asset.get()] = path;
        byPath[path] = std::move(asset);
    }
};

// The cache is created on first use. The second static exists for its initialiser, which runs once
// and so registers a single reset hook however often this is called.
Cache& C() {
    static Cache s_Cache;
    static bool s_Hooked = [] {
        Application::AddResetHook("Engine.RenderAssets", [] { RenderAssets::UnloadAll(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Cache;
}

// Gives null when the path is not cached, when the cached object has been destroyed, or when it is
// of another type than asked for. Callers treat all three as a miss and load anew; the later Add
// then replaces the entry under that path.
template <typename T>
std::shared_ptr<T> Cached(std::string_view path) {
    auto& cache = C();
    auto it = cache.byPath.find(std::string(path));
    if (it == cache.byPath.end() || it->second->IsDestroyed()) return nullptr;
    return std::dynamic_pointer_cast<T>(it->second);
}

// The kind of asset in `what` is used only in the error text. A resource that resolves to
// something other than a .json file counts as missing.
std::optional<nlohmann::json> ReadJson(std::string_view path, const char* what) {
    auto resolved = Resources::Resolve(path);
    if (!resolved || resolved->extension() != ".json") {
        Debug::LogErrorFormat("No {0} resource '{1}'.", what, path);
        return std::nullopt;
    }
    return Resources::LoadJson(path);
}

// Needs at least `size` numbers and ignores further entries, so [1, 2, 3, 4] passes for size 3. On
// failure `out` may be partly written: [1, 2, "x"] has already stored 1 and 2.
bool ReadVector(const nlohmann::json& value, int size, float* out) {
    if (!value.is_array() || static_cast<int>(value.size()) < size) return false;
    for (int i = 0; i < size; ++i) {
        if (!value[static_cast<std::size_t>(i)].is_number()) return false;
        out[i] = value[static_cast<std::size_t>(i)].get<float>();
    }
    return true;
}

// An absent key is success and leaves the list empty, which lets a mesh omit optional data. A
// value that is no list, or one bad entry, fails the whole read.
template <typename V, int N>
bool ReadList(const nlohmann::json& document, const char* key, std::vector<V>& out, std::string_view name) {
    auto it = document.find(key);
    if (it == document.end()) return true;
    if (!it->is_array()) {
        Debug::LogErrorFormat("{0}: '{1}' must be a list.", name, key);
        return false;
    }
    for (const auto& item : *it) {
        float v[4] = {0, 0, 0, 1};
        if (!ReadVector(item, N, v)) {
            Debug::LogErrorFormat("{0}: '{1}' holds an entry that is not {2} numbers.", name, key, N);
            return false;
        }
        if constexpr (N == 2)
            out.emplace_back(v[0], v[1]);
        else if constexpr (N == 3)
            out.emplace_back(v[0], v[1], v[2]);
        else
            out.emplace_back(v[0], v[1], v[2], v[3]);
    }
    return true;
}
}  // namespace

// Only a document that is not an object yields null. Other problems are logged or skipped, and the
// material is still built from the rest.
std::shared_ptr<Material> RenderAssets::BuildMaterial(const nlohmann::json& document, std::string_view documentName,
                                                      const TextureResolver& resolveTexture) {
    if (!document.is_object()) {
        Debug::LogErrorFormat("{0}: a material document is a JSON object.", documentName);
        return nullptr;
    }
    const std::string shaderName = document.value("shader", std::string("Standard"));
    auto shader = Shader::Find(shaderName);
    if (!shader) {
        Debug::LogErrorFormat("{0}: no shader '{1}'; the material draws in the error colour.", documentName,
                              shaderName);
        shader = Shader::Find("Hidden/InternalErrorShader");
    }
    auto material = std::make_shared<Material>(shader);
    // The fallback name is the part after the last slash: "a/brick.json" gives "brick.json".
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    material->setName(document.value("name", std::string(documentName.substr(documentName.find_last_of('/') + 1))));
    // A queue that is not a JSON integer, such as 2000.5, is passed over silently; an integer too
    // large for int is logged.
    if (auto it = document.find("renderQueue"); it != document.end() && it->is_number_integer()) {
        if (const std::optional<int> queue = JsonNumbers::ToInt(*it))
            material->setRenderQueue(*queue);
        else
            Debug::LogErrorFormat("{0}: the render queue {1} is outside the int range; the shader's is used.",
                                  documentName, it->dump());
    }
    if (auto it = document.find("floats"); it != document.end() && it->is_object())
        for (auto f = it->begin(); f != it->end(); ++f)
            if (f->is_number()) material->SetFloat(f.key(), f->get<float>());
    // Both sections are stored as four-component vectors. Three numbers get a fourth of 1, so [1,
    // 0, 0] becomes (1, 0, 0, 1).
    for (const char* key : {"colors", "vectors"}) {
        auto it = document.find(key);
        if (it == document.end() || !it->is_object()) continue;
        for (auto c = it->begin(); c != it->end(); ++c) {
            float v[4] = {0, 0, 0, 1};
            if (ReadVector(*c, 3, v) || ReadVector(*c, 4, v))
                material->SetVector(c.key(), Vector4(v[0], v[1], v[2], c->size() > 3 ? (*c)[3].get<float>() : 1.0f));
            else
                Debug::LogErrorFormat("{0}: '{1}' is not a list of 3 or 4 numbers.", documentName, c.key());
        }
    }
    if (auto it = document.find("textures"); it != document.end() && it->is_object()) {
        for (auto t = it->begin(); t != it->end(); ++t) {
            if (!t->is_object()) continue;
            if (auto r = t->find("resource"); r != t->end() && r->is_string()) {
                const std::string path = r->get<std::string>();
                // The caller's resolver goes first; with no resolver, or a null answer from it,
                // the path goes through the cached loaders.
                std::shared_ptr<Texture> texture = resolveTexture ? resolveTexture(path) : nullptr;
                material->SetTexture(t.key(), texture ? texture : LoadAnyTexture(path));
            }
            // Left uninitialised because it is read only after ReadVector has filled both numbers.
            // Scale and offset apply even when the entry names no resource.
            float v[2];
            if (auto s = t->find("scale"); s != t->end() && ReadVector(*s, 2, v))
                material->SetTextureScale(t.key(), Vector2(v[0], v[1]));
            if (auto o = t->find("offset"); o != t->end() && ReadVector(*o, 2, v))
                material->SetTextureOffset(t.key(), Vector2(v[0], v[1]));
        }
    }
    if (auto it = document.find("keywords"); it != document.end() && it->is_array())
        for (const auto& k : *it)
            if (k.is_string()) material->EnableKeyword(k.get<std::string>());
    return material;
}

// Any malformed vertex list rejects the mesh before an object is created.
std::shared_ptr<Mesh> RenderAssets::BuildMesh(const nlohmann::json& document, std::string_view documentName) {
    if (!document.is_object()) {
        Debug::LogErrorFormat("{0}: a mesh document is a JSON object.", documentName);
        return nullptr;
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<Vector4> colors;
    if (!ReadList<Vector3, 3>(document, "vertices", vertices, documentName) ||
        !ReadList<Vector3, 3>(document, "normals", normals, documentName) ||
        !ReadList<Vector2, 2>(document, "uv", uv, documentName) ||
        !ReadList<Vector2, 2>(document, "uv2", uv2, documentName) ||
        !ReadList<Vector4, 4>(document, "colors", colors, documentName))
        return nullptr;
    std::vector<int> triangles;
    if (auto it = document.find("triangles"); it != document.end() && it->is_array())
        for (const auto& i : *it)
            if (const std::optional<int> index = JsonNumbers::ToInt(i)) triangles.push_back(*index);
    auto mesh = std::make_shared<Mesh>();
    mesh->setName(document.value("name", std::string(documentName.substr(documentName.find_last_of('/') + 1))));
    mesh->setVertices(std::move(vertices));
    mesh->setUv(std::move(uv));
    mesh->setUv2(std::move(uv2));
    std::vector<Color> meshColors;
    for (const auto& c : colors) meshColors.emplace_back(c);
    mesh->setColors(std::move(meshColors));
    mesh->setTriangles(std::move(triangles));
    // Normals are derived only when the document gives none, and this comes after the vertices and
    // triangles are set because they are computed from both.
    if (normals.empty())
        mesh->RecalculateNormals();
    else
        mesh->setNormals(std::move(normals));
    mesh->RecalculateBounds();
    return mesh;
}

// Repeated loads return the same shared object, so a change made through one holder is seen by the
// others.
std::shared_ptr<Material> RenderAssets::LoadMaterial(std::string_view path) {
    if (auto cached = Cached<Material>(path)) return cached;
    auto document = ReadJson(path, "material");
    if (!document) return nullptr;
    auto material = BuildMaterial(*document, path);
    if (material) C().Add(std::string(path), material);
    return material;
}

std::shared_ptr<Mesh> RenderAssets::LoadMesh(std::string_view path) {
    if (auto cached = Cached<Mesh>(path)) return cached;
    auto document = ReadJson(path, "mesh");
    if (!document) return nullptr;
    auto mesh = BuildMesh(*document, path);
    if (mesh) C().Add(std::string(path), mesh);
    return mesh;
}

std::shared_ptr<Texture2D> RenderAssets::LoadTexture(std::string_view path) {
    if (auto cached = Cached<Texture2D>(path)) return cached;
    auto bytes = Resources::LoadBytes(path);
    if (!bytes) {
        Debug::LogErrorFormat("No texture resource '{0}'.", path);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
    // Returning here, before the Add, keeps an undecodable picture out of the cache.
    if (!texture->LoadImage(*bytes)) {
        Debug::LogErrorFormat("The texture resource '{0}' is not a readable picture.", path);
        return nullptr;
    }
    texture->setName(std::string(path.substr(path.find_last_of('/') + 1)));
    C().Add(std::string(path), texture);
    return texture;
}

std::shared_ptr<RenderTexture> RenderAssets::LoadRenderTexture(std::string_view path) {
    if (auto cached = Cached<RenderTexture>(path)) return cached;
    auto document = ReadJson(path, "render texture");
    if (!document) return nullptr;
    if (!document->is_object()) {
        Debug::LogErrorFormat("{0}: a render texture document is a JSON object.", path);
        return nullptr;
    }
    // Missing keys fall back to 256 by 256 pixels, a depth of 24, one sample and no mipmaps.
    RenderTextureDescriptor d(document->value("width", 256), document->value("height", 256));
    d.depthBufferBits = document->value("depth", 24);
    d.msaaSamples = document->value("antiAliasing", 1);
    d.useMipMap = document->value("useMipMap", false);
    if (auto format = EnumTryParse<RenderTextureFormat>(document->value("format", std::string("ARGB32"))))
        d.colorFormat = *format;
    else
        Debug::LogErrorFormat("{0}: unknown render texture format; ARGB32 is used.", path);
    auto texture = std::make_shared<RenderTexture>(d);
    // Unlike the colour format, an unknown filter mode is not logged; the texture keeps the mode
    // it was constructed with.
    if (auto filter = EnumTryParse<FilterMode>(document->value("filterMode", std::string("Bilinear"))))
        texture->setFilterMode(*filter);
    texture->setName(std::string(path.substr(path.find_last_of('/') + 1)));
    C().Add(std::string(path), texture);
    return texture;
}

// The extension decides: .json means a render texture document, anything else a picture. An
// unresolved path also goes to the picture loader.
std::shared_ptr<Texture> RenderAssets::LoadAnyTexture(std::string_view path) {
    auto resolved = Resources::Resolve(path);
    if (resolved && resolved->extension() == ".json") return LoadRenderTexture(path);
    return LoadTexture(path);
}

// Looks up by address without dereferencing the pointer. Objects made directly with BuildMaterial
// or BuildMesh have no path here and give nullopt.
std::optional<std::string> RenderAssets::PathOf(const Object* asset) {
    auto& paths = C().paths;
    auto it = paths.find(asset);
    if (it == paths.end()) return std::nullopt;
    return it->second;
}

// Drops only the cache's references: an asset held elsewhere lives on, but PathOf no longer knows
// it and the next load of its path builds a new object.
void RenderAssets::UnloadAll() {
    auto& cache = C();
    cache.byPath.clear();
    cache.paths.clear();
}

}  // namespace Engine
