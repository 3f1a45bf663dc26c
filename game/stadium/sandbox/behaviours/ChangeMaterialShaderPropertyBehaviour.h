// Writes shader properties on the object's materials when its state begins
// or ends or a trigger fires it: a colour, a vector, a number, or a fade of
// the main colour's alpha to transparent. It works on private copies made
// through the sandbox's material duplicator, one per group
// "MaterialBehaviour_<renderer instance id>": the further renderers that
// share the main renderer's material share its copy, the others get their
// own, and the shared source materials are never changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/motion/Tween.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

#define KOVA_ESHADERTYPETOMODIFY_LIST(X) \
    X(NONE, 0) X(COLOR, 1) X(VECTOR, 2) X(VECTOR4, 3) X(FLOAT, 4) X(INT, 5) X(TWEEN_ALPHA, 6)
/// What a change writes on the materials.
ENGINE_ENUM(eShaderTypeToModify, int, KOVA_ESHADERTYPETOMODIFY_LIST)

/// One further change: its kind and the shader property it names.
struct OtherShaderTypeToModify {
    eShaderTypeToModify m_ShaderType = eShaderTypeToModify::NONE;
    std::string m_Tag;

    eShaderTypeToModify ShaderTypeToModify() const { return m_ShaderType; }
    const std::string& TagToModify() const { return m_Tag; }

    static void DescribeFields(Engine::FieldTable<OtherShaderTypeToModify>& fields);
};

class ChangeMaterialShaderPropertyBehaviour : public WorldObjectBehavior {
public:
    static constexpr std::string_view GROUP_PREFIX = "MaterialBehaviour_";

    // Scene data (tests set it before Initialize).
    void SetMaterialToModify(Engine::Renderer* renderer) { m_MaterialToModify = renderer; }
    void AddMoreMaterialToModify(Engine::Renderer* renderer) { m_MoreMaterialToModify.emplace_back(renderer); }
    void SetTagToModify(std::string tag) { m_TagToModify = std::move(tag); }
    eShaderTypeToModify ShaderTypeToModify() const { return m_ShaderTypeToModify; }
    void SetShaderTypeToModify(eShaderTypeToModify type) { m_ShaderTypeToModify = type; }
    std::vector<OtherShaderTypeToModify>& OtherShaderTypesToModify() { return m_OtherShaderTypesToModify; }
    void SetColor(Engine::Color color) { m_Color = color; }
    void SetVector3(Engine::Vector3 value) { m_Vector3 = value; }
    void SetVector4(Engine::Vector4 value) { m_Vector4 = value; }
    void SetFloat(float value) { m_Float = value; }
    void SetInt(int value) { m_Int = value; }
    void SetTweenDuration(float seconds) { m_TweenDuration = seconds; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetTriggerOnDeactivate(bool value) { m_TriggerOnDeativate = value; }

    const std::vector<std::shared_ptr<Engine::Material>>& DuplicatedMaterials() const { return m_DuplicatedMaterials; }
    bool IsFading() const { return m_AlphaTween.IsActive(); }

    void Initialize(WorldObjectContext* context) override;
    void CleanUp() override;
    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;

    /// Makes the private copies once (nothing without a material duplicator).
    void TryDuplicateMaterials();
    /// Applies one change to every copy.
    void ChangeShaderProperty(const OtherShaderTypeToModify& change);
    /// Completes the running fade.
    void KillTween();

    static void DescribeFields(Engine::FieldTable<ChangeMaterialShaderPropertyBehaviour>& fields);

private:
    static std::string GroupOf(const Engine::Renderer& renderer);

    Engine::Ref<Engine::Renderer> m_MaterialToModify;
    std::vector<Engine::Ref<Engine::Renderer>> m_MoreMaterialToModify;
    std::string m_TagToModify;
    eShaderTypeToModify m_ShaderTypeToModify = eShaderTypeToModify::NONE;
    std::vector<OtherShaderTypeToModify> m_OtherShaderTypesToModify;
    Engine::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Vector3 m_Vector3;
    Engine::Vector4 m_Vector4;
    float m_Float = 0.0f;
    int m_Int = 0;
    float m_TweenDuration = 0.0f;
    bool m_TriggerOnActivate = false;
    bool m_TriggerOnDeativate = false;

    std::vector<std::shared_ptr<Engine::Material>> m_DuplicatedMaterials;  // the private copies in use
    Engine::Tweening::Tween m_AlphaTween;                                  // the running fade
};

}  // namespace KOVA::WorldObjects
