/*
 * Gives the chosen renderers private material copies and writes the configured values into those
 * copies. Initialize makes the copies, and TriggerBehavior tries again if there are none yet, then
 * applies the main change followed by the further ones in list order. Activation and deactivation
 * lead to the same trigger, each behind its own flag. m_DuplicatedMaterials is shared by all of
 * this: it holds what a change is written to, and its being non-empty marks the copying as done.
 * CleanUp finishes the fade, deletes the groups and empties the list.
 */
#include "game/stadium/sandbox/behaviours/ChangeMaterialShaderPropertyBehaviour.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/MaterialTweens.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/MaterialDuplicator.h"

namespace KOVA::WorldObjects {

void OtherShaderTypeToModify::DescribeFields(Engine::FieldTable<OtherShaderTypeToModify>& fields) {
    fields.Field("m_ShaderType", &OtherShaderTypeToModify::m_ShaderType);
    fields.Field("m_Tag", &OtherShaderTypeToModify::m_Tag);
}

void ChangeMaterialShaderPropertyBehaviour::DescribeFields(
    Engine::FieldTable<ChangeMaterialShaderPropertyBehaviour>& fields) {
    using B = ChangeMaterialShaderPropertyBehaviour;
    fields.Field("m_MaterialToModify", &B::m_MaterialToModify);
    fields.Field("m_MoreMaterialToModify", &B::m_MoreMaterialToModify);
    fields.Field("m_TagToModify", &B::m_TagToModify);
    fields.Field("m_ShaderTypeToModify", &B::m_ShaderTypeToModify);
    fields.Field("m_OtherShaderTypesToModify", &B::m_OtherShaderTypesToModify);
    fields.Field("m_Color", &B::m_Color);
    fields.Field("m_Vector3", &B::m_Vector3);
    fields.Field("m_Vector4", &B::m_Vector4);
    fields.Field("m_Float", &B::m_Float);
    fields.Field("m_Int", &B::m_Int);
    fields.Field("m_TweenDuration", &B::m_TweenDuration);
    fields.Field("m_TriggerOnActivate", &B::m_TriggerOnActivate);
    fields.Field("m_TriggerOnDeativate", &B::m_TriggerOnDeativate);
}

// A renderer with instance id 42 gives "MaterialBehaviour_42". CleanUp builds the same name again
// from the renderer, so no group names are stored.
std::string ChangeMaterialShaderPropertyBehaviour::GroupOf(const Engine::Renderer& renderer) {
    return std::string(GROUP_PREFIX) + std::to_string(renderer.GetInstanceID());
}

void ChangeMaterialShaderPropertyBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    TryDuplicateMaterials();
}

void ChangeMaterialShaderPropertyBehaviour::TryDuplicateMaterials() {
    // With no duplicator, or no renderer that has a material, the list stays empty and the next
    // trigger tries again.
    if (!m_DuplicatedMaterials.empty()) return;
    Utilities::MaterialDuplicator* duplicator = Services::Locator::Get<Utilities::MaterialDuplicator>();
    if (duplicator == nullptr) return;
    Engine::Renderer* main = m_MaterialToModify.get();
    std::shared_ptr<Engine::Material> source;
    std::shared_ptr<Engine::Material> mainCopy;
    // Keeps the original in source, because the main renderer holds the copy from here on and
    // could no longer be compared with the others.
    if (main != nullptr && (source = main->sharedMaterial())) {
        mainCopy = duplicator->DuplicateMaterial(source, GroupOf(*main));
        main->setSharedMaterial(mainCopy);
        m_DuplicatedMaterials.push_back(mainCopy);
    }
    for (const auto& entry : m_MoreMaterialToModify) {
        Engine::Renderer* renderer = entry.get();
        if (renderer == nullptr) continue;
        const std::shared_ptr<Engine::Material> own = renderer->sharedMaterial();
        if (own == nullptr) continue;
        // If the main renderer and a second one use material M and a third uses N, the first two
        // share one copy of M, the third gets a copy of N, and the list ends with two entries.
        if (mainCopy != nullptr && own == source) {
            renderer->setSharedMaterial(mainCopy);
            continue;
        }
        std::shared_ptr<Engine::Material> copy = duplicator->DuplicateMaterial(own, GroupOf(*renderer));
        renderer->setSharedMaterial(copy);
        // A copy that is already listed is not added again, so each change is written to it once.
        if (std::find(m_DuplicatedMaterials.begin(), m_DuplicatedMaterials.end(), copy) == m_DuplicatedMaterials.end())
            m_DuplicatedMaterials.push_back(copy);
    }
}

void ChangeMaterialShaderPropertyBehaviour::ActivateBehavior() {
    if (m_TriggerOnActivate) TriggerBehavior();
}

void ChangeMaterialShaderPropertyBehaviour::DeactivateBehavior() {
    if (m_TriggerOnDeativate) TriggerBehavior();
}

void ChangeMaterialShaderPropertyBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    TryDuplicateMaterials();
    // The main change is packed as one more entry, so it takes the same path as the others; a type
    // of NONE writes nothing.
    ChangeShaderProperty({m_ShaderTypeToModify, m_TagToModify});
    for (const OtherShaderTypeToModify& change : m_OtherShaderTypesToModify) ChangeShaderProperty(change);
}

// The change supplies the kind and the property name, while the value comes from the behaviour's
// fields. Two COLOR changes with different tags therefore write the same m_Color to two
// properties.
void ChangeMaterialShaderPropertyBehaviour::ChangeShaderProperty(const OtherShaderTypeToModify& change) {
    const std::string& tag = change.m_Tag;
    for (const auto& material : m_DuplicatedMaterials) {
        if (material == nullptr) continue;
        switch (change.m_ShaderType) {
            case eShaderTypeToModify::COLOR:
                material->SetColor(tag, m_Color);
                break;
            case eShaderTypeToModify::VECTOR:
                // The fourth component is filled with 0, so (1, 2, 3) is written as (1, 2, 3, 0);
                // VECTOR4 is the kind that sets all four.
                material->SetVector(tag, {m_Vector3.x, m_Vector3.y, m_Vector3.z, 0.0f});
                break;
            case eShaderTypeToModify::VECTOR4:
                material->SetVector(tag, m_Vector4);
                break;
            case eShaderTypeToModify::FLOAT:
                material->SetFloat(tag, m_Float);
                break;
            case eShaderTypeToModify::INT:
                material->SetInt(tag, m_Int);
                break;
            case eShaderTypeToModify::TWEEN_ALPHA:
                KillTween();
                // The fade takes no property name, so the change's tag plays no part here.
                m_AlphaTween = Engine::Tweening::DOFade(material.get(), 0.0f, m_TweenDuration);
                break;
            case eShaderTypeToModify::NONE:
                break;
        }
    }
}

void ChangeMaterialShaderPropertyBehaviour::KillTween() {
    if (m_AlphaTween.IsActive()) m_AlphaTween.Kill(true);
    // Drops the finished tween, so that IsFading reports false and a second call finds nothing to
    // complete.
    m_AlphaTween = {};
}

void ChangeMaterialShaderPropertyBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    // Comes before the copies are given up, because the fade was started on a plain pointer to one
    // of them.
    KillTween();
    if (auto* duplicator = Services::Locator::Get<Utilities::MaterialDuplicator>()) {
        if (const Engine::Renderer* main = m_MaterialToModify.get()) duplicator->DeleteGroupMaterial(GroupOf(*main));
        // Goes through all further renderers, including those that took the main renderer's copy
        // and so had none made under their own group name.
        for (const auto& entry : m_MoreMaterialToModify)
            if (const Engine::Renderer* renderer = entry.get()) duplicator->DeleteGroupMaterial(GroupOf(*renderer));
    }
    m_DuplicatedMaterials.clear();
}

}  // namespace KOVA::WorldObjects
