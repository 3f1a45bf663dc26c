// A fresh engine with the editor's types registered, and makers of a custom
// car's look in code: renderers for every part on their own materials, and
// car data with decal entries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/customization/CarCustomizationTypes.h"
#include "game/customization/CustomVehicleData.h"
#include "game/customization/CustomVehicleVisuals.h"
#include "tests/game/cars/CarsTestSupport.h"

namespace CustomizationTesting {

using CarCustomization::Vehicle::CustomVehicleData;
using CarCustomization::Vehicle::CustomVehicleVisuals;
using CarCustomization::Vehicle::TextureData;

class CustomizationTest : public CarsTesting::CarsTest {
protected:
    void SetUp() override {
        CarsTest::SetUp();
        Tamsel::Racing::RegisterCarCustomizationTypes();
    }

    static std::shared_ptr<Engine::Texture2D> Texture(const char* name) {
        auto texture = std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32, false);
        texture->setName(name);
        return texture;
    }

    /// One renderer of a part, on a material of its own kind.
    static Engine::Renderer* Part(Engine::GameObject* parent, const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name, parent->transform());
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        renderer->setSharedMaterial(std::make_shared<Engine::Material>(Tamsel::Racing::CUSTOM_CAR_RAMP_SHADER));
        return renderer;
    }

    /// A look with two body renderers and one of every other part.
    static CustomVehicleVisuals* MakeVisuals(std::shared_ptr<CustomVehicleData> data) {
        Engine::GameObject* root = Engine::GameObject::Create("Visual");
        auto* visuals = root->AddComponent<CustomVehicleVisuals>();
        visuals->_vehicleData = std::move(data);
        visuals->_primaryRenderers = {Part(root, "Body"), Part(root, "Bonnet")};
        visuals->_windowRenderers = {Part(root, "Windows")};
        visuals->_rimRenderers = {Part(root, "Rims")};
        visuals->_sideDecalRenderers = {Part(root, "SideDecal")};
        visuals->_roofDecalRenderer = {Part(root, "RoofDecal")};
        visuals->_hoodDecalRenderer = {Part(root, "HoodDecal")};
        return visuals;
    }

    static std::shared_ptr<CustomVehicleData> Data() {
        auto data = Engine::DataAsset::CreateInstance<CustomVehicleData>();
        data->VehicleType = Tamsel::Racing::GameEnums::eVehicleType::Pelmaro;
        data->DefaultWindowColorValue = 0.62f;
        data->DefaultRimColorValue = 0.56f;
        data->DefaultPrimaryColorValue = 0.7f;
        data->HasSideDecals = true;
        data->HasTopDecals = true;
        return data;
    }

    static float Ramp(const Engine::Renderer* renderer, const char* property = CustomVehicleVisuals::ColorRampValue) {
        return const_cast<Engine::Renderer*>(renderer)->material()->GetFloat(property);
    }
};

}  // namespace CustomizationTesting
