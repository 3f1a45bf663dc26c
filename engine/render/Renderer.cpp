/*
 * Keeps a process-wide list of active renderers, hands out per-renderer material copies and
 * computes world boxes. Lifecycle callbacks put a renderer on the list and take it off again, with
 * m_RegistryIndex tying the object to its place. m_Materials and m_Instances run in parallel by
 * slot: a slot counts as this renderer's own while both hold the same non-null pointer, and the
 * setters decide which state a slot starts in. Bounds come from the override if one is set, else
 * from DrawMesh and the transform.
 */
#include "engine/render/Renderer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

namespace {
std::vector<Renderer*>& ActiveRendererList() {
    // Never destroyed: objects that other statics hold (caches, scenes) unregister
    // from it as the process exits.
    static std::vector<Renderer*>& s_Renderers = *new std::vector<Renderer*>();
    return s_Renderers;
}
}  // namespace

// Gets the enclosing box from the matrix alone, without visiting the eight corners. The absolute
// values keep the terms from cancelling: for a quarter turn about z, m01 is -1 and m10 is 1, so
// extents (2, 1, 0) become (1, 2, 0).
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 center = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    // Each world extent is the sum of the absolute projections of the local axes.
    const Vector3 extents{std::abs(m.m00) * e.x + std::abs(m.m01) * e.y + std::abs(m.m02) * e.z,
                          std::abs(m.m10) * e.x + std::abs(m.m11) * e.y + std::abs(m.m12) * e.z,
                          std::abs(m.m20) * e.x + std::abs(m.m21) * e.y + std::abs(m.m22) * e.z};
    Bounds out;
    out.center = center;
    out.extents = extents;
    return out;
}

Renderer::Renderer() = default;

Renderer::~Renderer() { Unregister(); }

void Renderer::Register() {
    // Awake and activation can both ask for registration; this check keeps one entry per renderer.
    if (m_RegistryIndex >= 0) return;
    auto& registry = ActiveRendererList();
    m_RegistryIndex = static_cast<int>(registry.size());
    registry.push_back(this);
}

void Renderer::Unregister() {
    // The destructor can reach this after a deactivation or EngineDestroying has already removed
    // the entry; -1 means there is nothing left to do.
    if (m_RegistryIndex < 0) return;
    auto& registry = ActiveRendererList();
    // Keep the order: shift the later renderers down.
    registry.erase(registry.begin() + m_RegistryIndex);
    // With A, B, C at 0, 1, 2, removing B moves C to 1. Its stored index must follow, or C's own
    // removal would erase at the wrong position.
    for (std::size_t i = static_cast<std::size_t>(m_RegistryIndex); i < registry.size(); ++i)
        registry[i]->m_RegistryIndex = static_cast<int>(i);
    m_RegistryIndex = -1;
}

void Renderer::EngineAwake() {
    if (gameObject() && gameObject()->activeInHierarchy()) Register();
}
void Renderer::EngineActivated() { Register(); }
void Renderer::EngineDeactivated() { Unregister(); }
void Renderer::EngineDestroying() { Unregister(); }

const std::vector<Renderer*>& Renderer::ActiveRenderers() { return ActiveRendererList(); }

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty()) m_Materials.resize(1);
    m_Instances.resize(m_Materials.size(), nullptr);
    m_Materials[0] = std::move(material);
    // A null mark makes the slot shared again, so the next material() call copies the new asset.
    m_Instances[0] = nullptr;
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    m_Instances.assign(m_Materials.size(), nullptr);
}

std::shared_ptr<Material> Renderer::MakeInstance(std::size_t slot) {
    m_Instances.resize(m_Materials.size(), nullptr);
    const auto& current = m_Materials[slot];
    if (!current) return nullptr;
    // The slot already holds this renderer's own material, so repeated calls return the same
    // object. The mark is only compared, not dereferenced.
    if (m_Instances[slot] == current.get()) return current;
    auto copy = std::make_shared<Material>(*current);
    copy->setName(current->name() + " (Instance)");
    // `current` refers to this very slot, so the copy and its name had to be made before the slot
    // is overwritten.
    m_Materials[slot] = copy;
    m_Instances[slot] = copy.get();
    return copy;
}

std::shared_ptr<Material> Renderer::material() {
    if (m_Materials.empty()) return nullptr;
    return MakeInstance(0);
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    setSharedMaterial(material);
    // setSharedMaterial has made sure slot 0 exists and cleared its mark; setting the mark again
    // makes material() return this object uncopied.
    m_Instances[0] = material.get();
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    for (std::size_t i = 0; i < m_Materials.size(); ++i) out.push_back(MakeInstance(i));
    return out;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    m_Instances.clear();
    for (const auto& m : m_Materials) m_Instances.push_back(m.get());
}

bool Renderer::HasInstanceMaterial(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(m_Materials.size()) || slot >= static_cast<int>(m_Instances.size()))
        return false;
    // An empty slot has a null mark too, and the two would compare equal, so the material is
    // tested first.
    return m_Materials[static_cast<std::size_t>(slot)] &&
           m_Instances[static_cast<std::size_t>(slot)] == m_Materials[static_cast<std::size_t>(slot)].get();
}

Bounds Renderer::bounds() const {
    // The override is tested before the activity check, so it also applies on an inactive object.
    if (m_HasBoundsOverride) return m_BoundsOverride;
    // A renderer on an object inactive in the hierarchy covers nothing.
    if (gameObject() && !gameObject()->activeInHierarchy()) return Bounds();
    return ComputeWorldBounds();
}

void Renderer::setBounds(const Bounds& bounds) {
    m_BoundsOverride = bounds;
    m_HasBoundsOverride = true;
}

void Renderer::ResetBounds() { m_HasBoundsOverride = false; }

Bounds Renderer::localBounds() const {
    auto mesh = DrawMesh();
    return mesh ? mesh->bounds() : Bounds();
}

Bounds Renderer::ComputeWorldBounds() const {
    if (!transform()) return localBounds();
    auto mesh = DrawMesh();
    // Without a mesh the box has no size but still sits at the object's position.
    if (!mesh) {
        Bounds b;
        b.center = transform()->position();
        return b;
    }
    return TransformBounds(mesh->bounds(), transform()->localToWorldMatrix());
}

std::shared_ptr<Mesh> Renderer::MeshForCamera(const Camera&) const { return DrawMesh(); }

}  // namespace Engine
