// The batch-capture settings read from a document as the editor writes them:
// both snapshot captures (with their anchors), the vehicle anchor, the save
// path and the vehicle list, under the registered type names.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "game/customization/CarCapture.h"
#include "tests/support/ContentDocumentTest.h"
#include "tools/capture/BatchCapture.h"
#include "tools/capture/CaptureTypes.h"

namespace BatchCaptureTesting {

using Tamsel::Racing::BatchCapture;

class BatchCaptureTest : public EngineTesting::ContentDocumentTest {};

TEST_F(BatchCaptureTest, ReadsItsCapturesAnchorAndVehicleList) {
    Tamsel::Racing::RegisterCaptureTypes();
    auto batch = Build(R"({"name": "Batch", "components": [{"type": "Tamsel.Racing.BatchCapture", "fields": {
        "m_CarCapture": {"ref": "Cars", "component": "CarCapture"},
        "m_MonsterTruckCapture": {"ref": "Trucks", "component": "CarCapture"},
        "m_CarAnchor": {"ref": "Anchor", "component": "Transform"},
        "m_SavePath": "Captures/Vehicles", "m_VehiclePaths": ["Cars/Buggy", "Trucks/Crusher"]}}],
      "children": [
        {"name": "Cars", "components": [{"type": "CarCapture", "fields": {"m_Anchors": [{"Filename": "side"}]}}]},
        {"name": "Trucks", "components": [{"type": "CarCapture"}]},
        {"name": "Anchor"}]})",
                       "Batch");
    ASSERT_TRUE(batch);
    EXPECT_TRUE(issues.empty()) << Issues();
    const auto* settings = batch->GetComponent<BatchCapture>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->CarCapture(), nullptr);
    ASSERT_NE(settings->MonsterTruckCapture(), nullptr);
    EXPECT_NE(settings->CarCapture(), settings->MonsterTruckCapture());
    ASSERT_EQ(settings->CarCapture()->Anchors().size(), 1u);
    // An anchor the document leaves unsized keeps the scenes' default size.
    EXPECT_EQ(settings->CarCapture()->Anchors()[0].TextureSize, Engine::Vector2Int(512, 512));
    EXPECT_EQ(settings->CarCapture()->Anchors()[0].Filename, "side");
    ASSERT_NE(settings->CarAnchor(), nullptr);
    EXPECT_EQ(settings->CarAnchor()->name(), "Anchor");
    EXPECT_EQ(settings->SavePath(), "Captures/Vehicles");
    EXPECT_EQ(settings->VehiclePaths(), (std::vector<std::string>{"Cars/Buggy", "Trucks/Crusher"}));
}

}  // namespace BatchCaptureTesting
