// The photo library and the image files: on Android 9 a picture waits for
// the storage permission, then goes to the gallery's Sharing folder and is
// scanned, the Android side answering by message; from Android 10 on the
// media store imports it without a permission and answers through its
// proxy; a platform without a gallery writes nothing. The image files are
// deleted and moved only as asked, and a render with no camera changes nothing.
#include <gtest/gtest.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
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
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/platform/UtcClock.h"
#include "framework/device/images/AndroidMediaProvider.h"
#include "framework/device/images/AndroidVideoLibrary.h"
#include "framework/device/images/ImageManager.h"
#include "framework/device/images/NativeImageManager.h"
#include "framework/device/images/NativeImageWorker.h"
#include "framework/device/images/PlatformVideoLibrary.h"
#include "framework/device/permissions/Permissions.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Tests picture and video saving against scripted Java classes and a gallery folder inside the
// test's data directory. Phone sets the platform, the SDK level and the Java answers, and must run
// before Manager, because the manager contacts the Java side as it is created. Manager then routes
// results and permission answers into the fixture's lists. Answers from the Java side are queued,
// so a test sends a message or calls a proxy and steps a frame before it looks at those lists.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
using Tamsel::Device::AndroidMediaProvider;
using Tamsel::Device::AndroidNativeImageWorker;
using Tamsel::Device::ImageManager;
using Tamsel::Device::ImageSaveResult;
using Tamsel::Device::NativeImageManager;
using Tamsel::Platform::Permissions;
using Tamsel::Platform::PermissionStatusType;

// Holds the scripted Java classes and the lists of answers that the tests compare, in order of
// arrival.
class NativeImageManagerTest : public EngineTesting::EngineTest {
protected:
    /// An Android phone of that SDK level whose gallery is a folder of the test.
    void Phone(int sdkLevel) {
        Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
        // The level decides the route a picture takes: 28 is Android 9, 29 is Android 10.
        Engine::JavaBridge::Script(std::string(AndroidMediaProvider::SdkVersionClassName))
            ->SetField("SDK_INT", sdkLevel);
        worker = Engine::JavaBridge::Script(std::string(AndroidNativeImageWorker::JavaClassName));
        worker->Returns("GetPhotoGalleryPath", (dataDir() / "Gallery").string());
        worker->On("InitCallback", [] {});
        worker->On("ScanImage", [] {});
        permissions = Engine::JavaBridge::Script(std::string(Permissions::JAVA_CLASS));
        // Reads the flag at each call, so a test can grant the permission halfway through by
        // setting it.
        permissions->On("CheckPermission", [this] { return granted; });
        // Does nothing, so a request stays open until the test sends the answer itself.
        permissions->On("RequestPermission", [] {});
    }

    NativeImageManager* Manager() {
        NativeImageManager* manager = NativeImageManager::Instance();
        // Both callbacks capture the fixture and only append, so repeated or unexpected answers
        // show up as extra entries.
        manager->ImageSaveResultCallback = [this](ImageSaveResult r) { results.push_back(r); };
        manager->OnPhotosAuthorization = [this](PermissionStatusType s) { answers.push_back(s); };
        return manager;
    }

    std::vector<fs::path> SharedPictures() const {
        std::vector<fs::path> files;
        const fs::path folder = dataDir() / "Gallery" / "Sharing";
        // A folder that was not created counts as no pictures; iterating over it would throw. The
        // order of the files is unspecified, so tests index the list only after checking that it
        // has one entry.
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }

    // Contents are left unset, since the tests using it look at files and outcomes rather than
    // colours.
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
    // The manager tells the Java side its object name once, and the messages below are addressed
    // to that name.
    ASSERT_EQ(worker->CallCount("InitCallback"), 1);
    EXPECT_EQ(worker->Calls().front().args.at(0).As<std::string>("objectName"), "NativeImageManager");

    // The permission is still missing, so this call only asks for it and keeps the image name.
    manager->SaveImageToLibrary(Picture(), "Track");
    EXPECT_TRUE(SharedPictures().empty()) << "nothing written before the answer";
    ASSERT_EQ(permissions->CallCount("RequestPermission"), 1);
    const auto request = permissions->Calls().back();
    EXPECT_EQ(request.args.at(1).As<std::string>("object"), "NativeImageManager");
    EXPECT_EQ(request.args.at(2).As<std::string>("method"), "OnAuthorizationCallback");
    EXPECT_EQ(manager->ImageToSaveName, "Track");

    // Stands for the user's answer. It is handed over in the following frame, not within this
    // call.
    Engine::NativeCalls::SendMessage("NativeImageManager", "OnAuthorizationCallback", "Granted");
    Frame();
    EXPECT_EQ(answers, std::vector<PermissionStatusType>{PermissionStatusType::Granted});
    EXPECT_TRUE(SharedPictures().empty()) << "the answer alone saves nothing";
    Engine::NativeCalls::SendMessage("NativeImageManager", "OnAuthorizationCallback", "granted");
    Frame();
    EXPECT_EQ(answers.back(), PermissionStatusType::Unknown) << "names are case-sensitive";

    // Now the permission check succeeds, so the same save goes straight through to the file and
    // the scan.
    granted = true;
    manager->SaveImageToLibrary(Picture(), "Track");
    const auto files = SharedPictures();
    ASSERT_EQ(files.size(), 1u);
    // The time follows the name with no separator, as in Track2024-03-05_14-07-09.png. The pattern
    // leaves the digits open because the clock is not fixed here.
    EXPECT_TRUE(
        std::regex_match(files[0].filename().string(), std::regex(R"(Track\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
        << files[0];
    ASSERT_EQ(worker->CallCount("ScanImage"), 1);
    // The scan gets the full path of the written file, not just its name.
    EXPECT_EQ(worker->Calls().back().args.at(0).As<std::string>("path"), files[0].string());

    Engine::NativeCalls::SendMessage("NativeImageManager", "SaveResult", "Success");
    Frame();
    Engine::ScopedLogCapture log;
    // Not the name of a result, so it is logged and counted as a failure; the caller still gets an
    // answer.
    Engine::NativeCalls::SendMessage("NativeImageManager", "SaveResult", "Saved");
    Frame();
    EXPECT_EQ(results, (std::vector<ImageSaveResult>{ImageSaveResult::Success, ImageSaveResult::Failure}));
    EXPECT_TRUE(log->Contains("The result: Saved for saving an image on the device isn't valid"));
}

TEST_F(NativeImageManagerTest, FromAndroid10TheMediaStoreImportsWithoutAPermission) {
    Phone(29);
    std::shared_ptr<Engine::JavaProxy> proxy;
    // Scripted before Manager(), because creating the manager already makes the provider and hands
    // it the proxy.
    const auto provider = Engine::JavaBridge::Script(std::string(AndroidMediaProvider::ProviderClassName));
    provider->InstanceMembers().On("setProxy", [&proxy](const Engine::JavaArgs& args) {
        // Keeps the proxy so the test can answer in the Java side's place. An argument of another
        // type leaves it null, which the check below catches.
        if (const auto* p = std::get_if<std::shared_ptr<Engine::JavaProxy>>(&args.at(0).storage())) proxy = *p;
    });
    provider->InstanceMembers().On("addImageToMediaStore", [] {});
    NativeImageManager* manager = Manager();
    ASSERT_NE(manager->MediaProvider(), nullptr);
    ASSERT_NE(proxy, nullptr);

    manager->SaveImageToLibrary(Picture(), "Car");
    // The permission is not granted in this test, yet the save neither asks for it nor stops.
    EXPECT_EQ(permissions->CallCount("RequestPermission"), 0);
    const auto files = SharedPictures();
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(provider->Instances().size(), 1u);
    EXPECT_EQ(provider->Instances()[0]->CallCount("addImageToMediaStore"), 1);
    // The media store import takes the place of the scan, so a picture is not announced twice.
    EXPECT_EQ(worker->CallCount("ScanImage"), 0);

    Engine::JavaBridge::CallProxy(proxy, "OnAddImageSucceeded", {});
    Engine::JavaBridge::CallProxy(proxy, "OnAddImageFailed", {});
    EXPECT_TRUE(results.empty()) << "the answers run in the next frame step";
    Frame();
    EXPECT_EQ(results, (std::vector<ImageSaveResult>{ImageSaveResult::Success, ImageSaveResult::Failure}));

    // Destroys at once rather than at the end of a frame, so the release can be checked on the
    // next line.
    Engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_TRUE(provider->Instances()[0]->disposed()) << "the tear-down lets the provider go";
}

TEST_F(NativeImageManagerTest, WithoutAGalleryNothingIsWrittenOrAskedAndTheSaveFails) {
    // Phone is not called, so the platform stays the test's default, which has no gallery.
    NativeImageManager* manager = Manager();
    manager->SaveImageToLibrary(Picture(), "Track");
    Frame();
    EXPECT_TRUE(SharedPictures().empty());
    EXPECT_TRUE(Permissions::Requests().empty());
    EXPECT_EQ(results, std::vector<ImageSaveResult>{ImageSaveResult::Failure}) << "the caller hears an outcome";
    // An empty path and a null texture are caller errors and throw, unlike the failed save above,
    // which is reported through the callback.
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
        // The target exists, so the move is refused and neither file is touched.
        EXPECT_FALSE(ImageManager::RenameFileFromDisk(folder, "a.png", folder, "b.png"));
        EXPECT_TRUE(log->Contains("already exists"));
    }
    EXPECT_TRUE(fs::is_regular_file(folder / "a.png") && fs::is_regular_file(folder / "b.png")) << "both kept";
    // The Moved folder does not exist yet; the move creates it.
    EXPECT_TRUE(ImageManager::RenameFileFromDisk(folder, "a.png", dataDir() / "Moved", "c.png"));
    EXPECT_FALSE(fs::exists(folder / "a.png"));
    EXPECT_NE(ImageManager::LoadTextureFromDisk(dataDir() / "Moved", "c.png"), nullptr);
    EXPECT_FALSE(ImageManager::RenameFileFromDisk(folder, "a.png", folder, "d.png")) << "nothing left to move";
    EXPECT_TRUE(ImageManager::DeleteFileFromDisk(folder, "b.png"));
    EXPECT_FALSE(fs::exists(folder / "b.png"));
    // A missing file would give true, as none.png did, so this false comes from the name being
    // refused.
    EXPECT_FALSE(ImageManager::DeleteFileFromDisk(folder, "../b.png")) << "only names inside the folder";
    // The source exists here, so the refusal is about the target name that leads out of the
    // folder.
    EXPECT_FALSE(ImageManager::RenameFileFromDisk(dataDir() / "Moved", "c.png", folder, "../c.png"));
    // A file with the right extension but no image data loads as null, just like a missing one.
    WriteFile(folder / "bad.png", "no picture");
    EXPECT_EQ(ImageManager::LoadTextureFromDisk(folder, "bad.png"), nullptr);

    // The destination passed in is returned even when nothing is rendered, so a result that isn't
    // null does not prove that a picture was taken.
    const auto destination = Picture();
    EXPECT_EQ(
        ImageManager::RenderToTexture(nullptr, 4, 4, Engine::TextureFormat::RGB24, Engine::RenderTextureFormat::ARGB32,
                                      destination, true, false, {}, 24, false, true),
        destination)
        << "no camera, nothing rendered";
}

TEST_F(NativeImageManagerTest, TheGalleryNameIsTheImageNameAndTheLocalTime) {
    // An hour east of UTC all year (a zone without daylight saving), put back afterwards.
    struct LocalZone {
        // Held by pointer so the destructor can restore TZ first and call tzset after it. A plain
        // member would be restored only after the destructor's body, leaving the C library on the
        // old zone. In this notation the sign is reversed: CET-1 is one hour ahead of UTC.
        std::unique_ptr<EngineTesting::ScopedEnvironment> environment =
            std::make_unique<EngineTesting::ScopedEnvironment>(
                std::initializer_list<std::pair<const char*, const char*>>{{"TZ", "CET-1"}});
        LocalZone() { tzset(); }
        ~LocalZone() {
            environment.reset();
            tzset();
        }
    } zone;
    // 13:07:09 UTC, which must come out as 14:07:09 in the file name.
    Tamsel::Platform::SetUtcClock(
        [] { return Tamsel::Platform::DateTime(2024, 3, 5, 13, 7, 9, 0, Tamsel::Platform::eDateTimeKind::Utc); });
    Phone(28);
    granted = true;
    NativeImageManager* manager = Manager();
    manager->SaveImageToLibrary(Picture(), "Track");
    // An empty function ends the fixed time.
    Tamsel::Platform::SetUtcClock({});
    const auto files = SharedPictures();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "Track2024-03-05_14-07-09.png") << "14:07:09 an hour east of UTC";
    EXPECT_NE(ImageManager::LoadTextureFromDisk(files[0].parent_path(), files[0].filename().string()), nullptr);

    // A name that would leave the folder, and a target that is no regular file.
    manager->SaveImageToLibrary(Picture(), "../Track");
    // A directory under exactly the name the next save will build, so the file can't be written
    // there. That works only with the clock fixed to the same second again.
    fs::create_directories(dataDir() / "Gallery" / "Sharing" / "Dir2024-03-05_14-07-09.png");
    Tamsel::Platform::SetUtcClock(
        [] { return Tamsel::Platform::DateTime(2024, 3, 5, 13, 7, 9, 0, Tamsel::Platform::eDateTimeKind::Utc); });
    manager->SaveImageToLibrary(Picture(), "Dir");
    Tamsel::Platform::SetUtcClock({});
    // Just the two refused saves: the first one wrote its file, but no SaveResult message was sent
    // for it.
    EXPECT_EQ(results, (std::vector<ImageSaveResult>{ImageSaveResult::Failure, ImageSaveResult::Failure}));
    EXPECT_EQ(worker->CallCount("ScanImage"), 1) << "nothing more scanned";
}

TEST_F(NativeImageManagerTest, ARenderPutsTheCamerasAspectBack) {
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // The aspect that follows the screen, kept for comparison after a render at 64 by 32, whose
    // aspect of 2 may replace it only for the shot.
    const float own = camera->aspect();
    auto shot =
        ImageManager::RenderToTexture(camera, 64, 32, Engine::TextureFormat::RGB24, Engine::RenderTextureFormat::ARGB32,
                                      nullptr, true, true, {}, 24, true, false, 2);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 32);
    EXPECT_FALSE(camera->hasCustomAspect()) << "the screen's aspect again";
    EXPECT_EQ(camera->aspect(), own);
    // An aspect set by hand must come back as well, rather than being reset to the screen's.
    camera->setAspect(0.75f);
    ImageManager::RenderToTexture(camera, 64, 32, Engine::TextureFormat::RGB24, Engine::RenderTextureFormat::ARGB32,
                                  shot, true, true, {}, 24, false, false);
    EXPECT_EQ(camera->aspect(), 0.75f);
    EXPECT_EQ(camera->targetTexture, nullptr) << "the temporary target is let go";

    // A render texture of the resources stays the camera's target; a missing one renders nothing.
    const auto kept = ImageManager::RenderToTexture(camera, 512, 512, Engine::TextureFormat::RGB24,
                                                    Engine::RenderTextureFormat::ARGB32, nullptr, true, false,
                                                    "ImageManager/Capture", 24, true, false);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(camera->targetTexture, nullptr);
    // The texture's own name, which differs from the last part of the path it was loaded by.
    EXPECT_EQ(camera->targetTexture->name(), "ImageManager");
    EXPECT_EQ(camera->targetTexture->width(), 512);
    // Cleared so that the null check at the end shows the missing texture left no target behind.
    camera->targetTexture = nullptr;
    Engine::ScopedLogCapture log;
    // With the render texture not found, the destination is handed back and the reason is logged.
    EXPECT_EQ(
        ImageManager::RenderToTexture(camera, 8, 8, Engine::TextureFormat::RGB24, Engine::RenderTextureFormat::ARGB32,
                                      shot, true, false, "ImageManager/None", 24, false, false),
        shot);
    EXPECT_TRUE(log->Contains("no render texture"));
    EXPECT_EQ(camera->targetTexture, nullptr);
}

// The written PNG as other tools read it: pngcheck accepts it and Pillow
// reads back the same pixels (each check skips where its tool is missing).
TEST_F(NativeImageManagerTest, WrittenPicturesAreValidPngsOfTheSamePixels) {
    auto picture = std::make_shared<Engine::Texture2D>(3, 2, Engine::TextureFormat::RGBA32, false);
    // Six different pixels, with row 0 first. Mixed alphas down to 0 would expose swapped
    // channels, swapped rows or colour multiplied by alpha: the third pixel would lose its blue.
    const std::vector<Engine::Color32> pixels = {{255, 0, 0, 255},  {0, 255, 0, 128},  {0, 0, 255, 0},
                                                 {10, 20, 30, 255}, {200, 100, 50, 7}, {1, 2, 3, 4}};
    picture->SetPixels32(pixels);
    ASSERT_TRUE(ImageManager::SaveTextureToDisk(dataDir(), "check.png", picture.get()));
    const fs::path file = dataDir() / "check.png";
    bool checked = false;
    // The shell's command -v exits with 0 only if the tool is found.
    if (std::system("command -v pngcheck > /dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("pngcheck -q " + file.string() + " > /dev/null").c_str()), 0);
        checked = true;
    }
    if (std::system("/usr/bin/python3 -c 'import PIL' > /dev/null 2>&1") == 0) {
        // Pillow lists the rows from the top; the texture's row 0 is the bottom one.
        const std::string command = "/usr/bin/python3 -c \"from PIL import Image; im = Image.open('" + file.string() +
                                    "').convert('RGBA'); print(' '.join('%d,%d,%d,%d' % p for p in im.getdata()))\"";
        std::FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        // Room to spare: a pixel prints as at most 15 characters, so six with their separators
        // stay below 100. Zero filling and reading one byte less keep the text terminated.
        char buffer[512] = {};
        const std::size_t read = std::fread(buffer, 1, sizeof(buffer) - 1, pipe);
        pclose(pipe);
        std::string expected;
        // Top row first to match Pillow, so the expected text begins with the fourth pixel,
        // "10,20,30,255".
        for (int row : {1, 0})
            for (int x = 0; x < 3; ++x) {
                const auto& p = pixels[row * 3 + x];
                expected += (expected.empty() ? "" : " ") + std::to_string(p.r) + "," + std::to_string(p.g) + "," +
                            std::to_string(p.b) + "," + std::to_string(p.a);
            }
        // The added line break is the one Python's print puts at the end.
        EXPECT_EQ(std::string(buffer, read), expected + "\n");
        checked = true;
    }
    // Skips only when both tools are missing; one that ran is enough for a result.
    if (!checked) GTEST_SKIP() << "neither pngcheck nor Pillow is installed";
}

TEST_F(NativeImageManagerTest, OnAndroidAVideoFileGoesThroughAProviderOfItsOwn) {
    Phone(30);
    // A list, because each video gets its own provider and so its own proxy, in the order of the
    // calls.
    std::vector<std::shared_ptr<Engine::JavaProxy>> proxies;
    const auto provider = Engine::JavaBridge::Script(std::string(AndroidMediaProvider::ProviderClassName));
    provider->InstanceMembers().On("setProxy", [&proxies](const Engine::JavaArgs& args) {
        if (const auto* p = std::get_if<std::shared_ptr<Engine::JavaProxy>>(&args.at(0).storage()))
            proxies.push_back(*p);
    });
    provider->InstanceMembers().On("addVideoToMediaStore", [] {});
    // Needed before TryCreate, which can only make a library for a platform that has a constructor
    // bound.
    Tamsel::Device::AndroidVideoLibrary::Initialize();
    std::unique_ptr<Tamsel::Device::IPlatformVideoLibrary> library;
    ASSERT_TRUE(Tamsel::Device::PlatformVideoLibrary::TryCreate(library));
    // PendingCount is read through the concrete type at the end of the test.
    auto* android = dynamic_cast<Tamsel::Device::AndroidVideoLibrary*>(library.get());
    ASSERT_NE(android, nullptr);

    std::vector<std::optional<fs::path>> added;
    library->VideoFileAdded().Add([&](Tamsel::Device::IPlatformVideoLibrary* from, std::optional<fs::path> file) {
        EXPECT_EQ(from, library.get());
        added.push_back(std::move(file));
    });
    int allowed = 0;
    library->WriteAccessAllowed().Add([&](Tamsel::Device::IPlatformVideoLibrary*) { ++allowed; });
    EXPECT_TRUE(library->HasWriteAccess());
    library->RequestWriteAccess();
    // Access is already there, so the event is raised within the call, without waiting for a
    // frame.
    EXPECT_EQ(allowed, 1);

    const fs::path first = dataDir() / "first.mp4", second = dataDir() / "second.mp4";
    WriteFile(first, "video");
    WriteFile(second, "video");
    library->AddVideoFile(first);
    library->AddVideoFile(second);
    ASSERT_EQ(provider->Instances().size(), 2u) << "a provider per file";
    ASSERT_EQ(proxies.size(), 2u);
    EXPECT_EQ(provider->Instances()[0]->Calls().back().args.at(0).As<std::string>("path"), first.string());
    // Answered in reverse order on purpose: the failure of the second file arrives first, and the
    // success must still be matched to the first file through its own proxy.
    Engine::JavaBridge::CallProxy(proxies[1], "OnAddVideoFailed", {});
    Engine::JavaBridge::CallProxy(proxies[0], "OnAddVideoSucceeded", {});
    Frame();
    // A failure is reported as an empty path, a success with the file that was added.
    EXPECT_EQ(added, (std::vector<std::optional<fs::path>>{std::nullopt, first}));
    // An answer ends its provider: both are released and nothing is left pending.
    EXPECT_TRUE(provider->Instances()[0]->disposed() && provider->Instances()[1]->disposed());
    EXPECT_EQ(android->PendingCount(), 0u);

    // Caught by hand instead of with EXPECT_THROW because the message has to name the missing
    // file.
    try {
        library->AddVideoFile(dataDir() / "gone.mp4");
        ADD_FAILURE() << "a missing file is an error";
    } catch (const Tamsel::FileNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("gone.mp4"), std::string::npos) << e.what();
    }
    EXPECT_THROW(library->AddVideoFile({}), Tamsel::ArgumentNullException);
    EXPECT_EQ(provider->Instances().size(), 2u) << "no provider for a refused file";
}

TEST_F(NativeImageManagerTest, APlatformWithoutAVideoLibraryCreatesNone) {
    using Tamsel::Device::PlatformVideoLibrary;
    std::unique_ptr<Tamsel::Device::IPlatformVideoLibrary> library;
    EXPECT_FALSE(PlatformVideoLibrary::TryCreate(Engine::RuntimePlatform::WindowsPlayer, library));
    EXPECT_EQ(library, nullptr);
    // An empty constructor is refused when it is bound, rather than when a library is first asked
    // for.
    EXPECT_THROW(PlatformVideoLibrary::BindConstructor(Engine::RuntimePlatform::WindowsPlayer, {}),
                 Tamsel::ArgumentNullException);
    // Any platform can be bound to any library type; here the Android one serves to show that the
    // binding is used.
    PlatformVideoLibrary::BindConstructor(Engine::RuntimePlatform::WindowsPlayer,
                                          [] { return std::make_unique<Tamsel::Device::AndroidVideoLibrary>(); });
    EXPECT_TRUE(PlatformVideoLibrary::TryCreate(Engine::RuntimePlatform::WindowsPlayer, library));
    // Takes the binding out again, so the platform has no library as before; the last check
    // confirms it.
    PlatformVideoLibrary::UnbindConstructor(Engine::RuntimePlatform::WindowsPlayer);
    EXPECT_FALSE(PlatformVideoLibrary::TryCreate(Engine::RuntimePlatform::WindowsPlayer, library));
}

}  // namespace
