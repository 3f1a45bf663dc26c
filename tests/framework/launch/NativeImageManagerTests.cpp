// The photo library and the image files: on Android 9 a picture waits for
// the storage permission, then goes to the gallery's Sharing folder and is
// scanned, the Android side answering by message; from Android 10 on the
// media store imports it without a permission and answers through its
// proxy; a platform without a gallery writes nothing. The image files are
// deleted and moved only as asked, and a render with no camera changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeCalls.h"
#include "engine/render/Texture2D.h"
#include "framework/device/images/AndroidMediaProvider.h"
#include "framework/device/images/ImageManager.h"
#include "framework/device/images/NativeImageManager.h"
#include "framework/device/images/NativeImageWorker.h"
#include "framework/device/permissions/Permissions.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Tamsel::Device::AndroidMediaProvider;
using Tamsel::Device::AndroidNativeImageWorker;
using Tamsel::Device::ImageManager;
using Tamsel::Device::ImageSaveResult;
using Tamsel::Device::NativeImageManager;
using Tamsel::Platform::Permissions;
using Tamsel::Platform::PermissionStatusType;

class NativeImageManagerTest : public EngineTesting::EngineTest {
protected:
    /// An Android phone of that SDK level whose gallery is a folder of the test.
    void Phone(int sdkLevel) {
        Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
        Engine::JavaBridge::Script(std::string(AndroidMediaProvider::SdkVersionClassName))
            ->SetField("SDK_INT", sdkLevel);
        worker = Engine::JavaBridge::Script(std::string(AndroidNativeImageWorker::JavaClassName));
        worker->Returns("GetPhotoGalleryPath", (dataDir() / "Gallery").string());
        worker->On("InitCallback", [] {});
        worker->On("ScanImage", [] {});
        permissions = Engine::JavaBridge::Script(std::string(Permissions::JAVA_CLASS));
        permissions->On("CheckPermission", [this] { return granted; });
        permissions->On("RequestPermission", [] {});
    }

    NativeImageManager* Manager() {
        NativeImageManager* manager = NativeImageManager::Instance();
        manager->ImageSaveResultCallback = [this](ImageSaveResult r) { results.push_back(r); };
        manager->OnPhotosAuthorization = [this](PermissionStatusType s) { answers.push_back(s); };
        return manager;
    }

    std::vector<fs::path> SharedPictures() const {
        std::vector<fs::path> files;
        const fs::path folder = dataDir() / "Gallery" / "Sharing";
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }

    static std::shared_ptr<Engine::Texture2D> Picture() {
        return std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32, false);
    }

    std::shared_ptr<Engine::ScriptedJavaClass> worker, permissions;
    bool granted = false;
    std::vector<ImageSaveResult> results;
    std::vector<PermissionStatusType> answers;
};

TEST_F(NativeImageManagerTest, OnAndroid9APictureWaitsForThePermissionThenIsSavedAndScanned) {
    Phone(28);
    NativeImageManager* manager = Manager();
    EXPECT_EQ(manager->MediaProvider(), nullptr) << "no media store before Android 10";
    ASSERT_EQ(worker->CallCount("InitCallback"), 1);
    EXPECT_EQ(worker->Calls().front().args.at(0).As<std::string>("objectName"), "NativeImageManager");

    manager->SaveImageToLibrary(Picture(), "Track");
    EXPECT_TRUE(SharedPictures().empty()) << "nothing written before the answer";
    ASSERT_EQ(permissions->CallCount("RequestPermission"), 1);
    const auto request = permissions->Calls().back();
    EXPECT_EQ(request.args.at(1).As<std::string>("object"), "NativeImageManager");
    EXPECT_EQ(request.args.at(2).As<std::string>("method"), "OnAuthorizationCallback");
    EXPECT_EQ(manager->ImageToSaveName, "Track");

    Engine::NativeCalls::SendMessage("NativeImageManager", "OnAuthorizationCallback", "Granted");
    Frame();
    EXPECT_EQ(answers, std::vector<PermissionStatusType>{PermissionStatusType::Granted});
    EXPECT_TRUE(SharedPictures().empty()) << "the answer alone saves nothing";
    Engine::NativeCalls::SendMessage("NativeImageManager", "OnAuthorizationCallback", "granted");
    Frame();
    EXPECT_EQ(answers.back(), PermissionStatusType::Unknown) << "names are case-sensitive";

    granted = true;
    manager->SaveImageToLibrary(Picture(), "Track");
    const auto files = SharedPictures();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(
        std::regex_match(files[0].filename().string(), std::regex(R"(Track\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
        << files[0];
    ASSERT_EQ(worker->CallCount("ScanImage"), 1);
    EXPECT_EQ(worker->Calls().back().args.at(0).As<std::string>("path"), files[0].string());

    Engine::NativeCalls::SendMessage("NativeImageManager", "SaveResult", "Success");
    Frame();
    Engine::ScopedLogCapture log;
    Engine::NativeCalls::SendMessage("NativeImageManager", "SaveResult", "Saved");
    Frame();
    EXPECT_EQ(results, (std::vector<ImageSaveResult>{ImageSaveResult::Success, ImageSaveResult::Failure}));
    EXPECT_TRUE(log->Contains("The result: Saved for saving an image on the device isn't valid"));
}

TEST_F(NativeImageManagerTest, FromAndroid10TheMediaStoreImportsWithoutAPermission) {
    Phone(29);
    std::shared_ptr<Engine::JavaProxy> proxy;
    const auto provider = Engine::JavaBridge::Script(std::string(AndroidMediaProvider::ProviderClassName));
    provider->InstanceMembers().On("setProxy", [&proxy](const Engine::JavaArgs& args) {
        if (const auto* p = std::get_if<std::shared_ptr<Engine::JavaProxy>>(&args.at(0).storage())) proxy = *p;
    });
    provider->InstanceMembers().On("addImageToMediaStore", [] {});
    NativeImageManager* manager = Manager();
    ASSERT_NE(manager->MediaProvider(), nullptr);
    ASSERT_NE(proxy, nullptr);

    manager->SaveImageToLibrary(Picture(), "Car");
    EXPECT_EQ(permissions->CallCount("RequestPermission"), 0);
    const auto files = SharedPictures();
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(provider->Instances().size(), 1u);
    EXPECT_EQ(provider->Instances()[0]->CallCount("addImageToMediaStore"), 1);
    EXPECT_EQ(worker->CallCount("ScanImage"), 0);

    Engine::JavaBridge::CallProxy(proxy, "OnAddImageSucceeded", {});
    Engine::JavaBridge::CallProxy(proxy, "OnAddImageFailed", {});
    EXPECT_TRUE(results.empty()) << "the answers run in the next frame step";
    Frame();
    EXPECT_EQ(results, (std::vector<ImageSaveResult>{ImageSaveResult::Success, ImageSaveResult::Failure}));

    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_TRUE(provider->Instances()[0]->disposed()) << "the tear-down lets the provider go";
}

TEST_F(NativeImageManagerTest, WithoutAGalleryNothingIsWrittenOrAsked) {
    NativeImageManager* manager = Manager();
    manager->SaveImageToLibrary(Picture(), "Track");
    Frame();
    EXPECT_TRUE(SharedPictures().empty());
    EXPECT_TRUE(Permissions::Requests().empty());
    EXPECT_TRUE(results.empty());
    EXPECT_THROW(NativeImageManager::SaveImage({}, Picture().get()), Tamsel::ArgumentNullException);
    EXPECT_THROW(NativeImageManager::SaveImage(dataDir() / "a.png", nullptr), Tamsel::ArgumentNullException);
}

TEST_F(NativeImageManagerTest, ImageFilesAreDeletedAndMovedOnlyAsAsked) {
    const fs::path folder = dataDir() / "Shots";
    ASSERT_TRUE(ImageManager::SaveTextureToDisk(folder, "a.png", Picture().get()));
    ASSERT_TRUE(ImageManager::SaveTextureToDisk(folder, "b.png", Picture().get()));
    EXPECT_EQ(ImageManager::LoadTextureFromDisk(folder, "none.png"), nullptr);
    EXPECT_TRUE(ImageManager::DeleteFileFromDisk(folder, "none.png")) << "a missing file: nothing to do";

    {
        Engine::ScopedLogCapture log;
        EXPECT_FALSE(ImageManager::RenameFileFromDisk(folder, "a.png", folder, "b.png"));
        EXPECT_TRUE(log->Contains("already exists"));
    }
    EXPECT_TRUE(fs::is_regular_file(folder / "a.png") && fs::is_regular_file(folder / "b.png")) << "both kept";
    EXPECT_TRUE(ImageManager::RenameFileFromDisk(folder, "a.png", dataDir() / "Moved", "c.png"));
    EXPECT_FALSE(fs::exists(folder / "a.png"));
    EXPECT_NE(ImageManager::LoadTextureFromDisk(dataDir() / "Moved", "c.png"), nullptr);
    EXPECT_FALSE(ImageManager::RenameFileFromDisk(folder, "a.png", folder, "d.png")) << "nothing left to move";
    EXPECT_TRUE(ImageManager::DeleteFileFromDisk(folder, "b.png"));
    EXPECT_FALSE(fs::exists(folder / "b.png"));
    EXPECT_FALSE(ImageManager::DeleteFileFromDisk(folder, "../b.png")) << "only names inside the folder";

    const auto destination = Picture();
    EXPECT_EQ(
        ImageManager::RenderToTexture(nullptr, 4, 4, Engine::TextureFormat::RGB24, Engine::RenderTextureFormat::ARGB32,
                                      destination, true, false, {}, 24, false, true),
        destination)
        << "no camera, nothing rendered";
}

}  // namespace
