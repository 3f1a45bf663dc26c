// A screen that guides the player through the system's camera-permission
// popup: it lays its four guide texts (and their touch areas) around the
// popup, points its arrow at the popup's OK button, asks for the permission
// and closes itself ("CLOSE") once the permission is settled. Started alone,
// without a flow manager, it loads itself.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Flow {

class PermissionsGuide : public View {
public:
    /// The method the permission request calls back by name.
    static constexpr std::string_view CompleteMessage = "OnPermissionsComplete";
    static constexpr std::string_view CloseAction = "CLOSE";

    Engine::Ref<Engine::GameObject> Arrow;
    Engine::Ref<Engine::BoxCollider> TopText;
    Engine::Ref<Engine::BoxCollider> LeftText;
    Engine::Ref<Engine::BoxCollider> RightText;
    Engine::Ref<Engine::BoxCollider> BottomText;

    void Awake() override;
    void OnDestroy() override;
    void OnViewLoaded(const ParameterDictionary& parameters) override;

    virtual void RequestMicPermission();
    virtual void OnPermissionsComplete();

    static void DescribeFields(Engine::FieldTable<PermissionsGuide>& f);

private:
    void LayOut();
};

}  // namespace Tamsel::Flow
