// Opening addresses: only http and https (and schemes a setting allows) go
// to the system; they are logged and kept, and an opener program gets the
// address as its one argument, never through a shell.
#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Application;

class OpenURLTest : public EngineTesting::EngineTest {};

TEST_F(OpenURLTest, OnlyHttpAndHttpsAndTheAllowedSchemesAreOpened) {
    // Given here with a capital, while the address in the table begins with "market": the allowed
    // schemes match whatever their case, as "HTTPS" does for the built-in ones.
    Application::setAllowedURLSchemes({"Market"});
    struct Case {
        const char* url;
        const char* refusal;  // null: opened
    } cases[] = {
        {"https://www.example.com/privacy", nullptr},
        {"http://example.com", nullptr},
        {"HTTPS://EXAMPLE.COM/A?b=c#d", nullptr},
        {"market://details?id=com.tamsel.rallux", nullptr},
        {"file:///etc/passwd", "the scheme \"file\" is not allowed"},
        {"intent://scan/#Intent;scheme=zxing;end", "the scheme \"intent\" is not allowed"},
        {"javascript:alert(1)", "the scheme \"javascript\" is not allowed"},
        {"mailto:someone@example.com", "the scheme \"mailto\" is not allowed"},
        {"www.example.com", "it has no scheme"},
        {"-oProxyCommand=x:y", "it has no scheme"},
        {"", "it has no scheme"},
        {"https:example.com", "it names no host"},
        {"https:///path", "it names no host"},
        {"https://example.com/a b", "a control character or a blank"},
        {"https://example.com/\n--flag", "a control character or a blank"},
    };
    std::vector<std::string> opened;
    for (const auto& c : cases) {
        // A fresh capture for each address: several rows share a reason such as "it has no
        // scheme", and a message left from an earlier row would otherwise satisfy a later one.
        Engine::ScopedLogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.refusal == nullptr) << c.url;
        if (c.refusal) {
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.refusal)) << c.url;
        } else {
            opened.emplace_back(c.url);
            EXPECT_TRUE(log->Contains(Engine::LogType::Log, std::string("Application.OpenURL: ") + c.url));
        }
    }
    EXPECT_EQ(Application::openedURLs(), opened);

    Application::Reset();
    EXPECT_TRUE(Application::openedURLs().empty());
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(Application::OpenURL("market://details?id=x")) << "a reset forgets the allowed schemes";
}

TEST_F(OpenURLTest, TheOpenerGetsTheAddressAsItsOneArgumentWithoutAShell) {
    const fs::path out = dataDir() / "opened.txt";
    const fs::path marker = dataDir() / "pwned";
    const fs::path opener = dataDir() / "opener.sh";
    // The script writes its argument count, a bar and its first argument. The quotes around "$1"
    // matter, as without them the script itself would split the address.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << "'\n";
    ::chmod(opener.c_str(), 0755);
    Application::setURLOpener(opener);

    // Holds a command substitution, backquotes, a pipe, an ampersand and both kinds of quote.
    // ${IFS} stands where a blank would be, because a real blank is refused before the opener
    // starts. Were a shell to read this, touch would create the marker file.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + marker.string() + ");`id`|x&y'\"";
    ASSERT_TRUE(Application::OpenURL(url));
    // The file is read straight after the call, so this relies on OpenURL returning only once the
    // opener has ended. The exit code expected in the failing cases below relies on the same.
    EXPECT_EQ(Engine::FileUtil::ReadAll(out), "1|" + url) << "one argument, exactly the address";
    EXPECT_FALSE(fs::exists(marker)) << "nothing in the address ran";

    // An opener that fails or does not exist is an error; the address still counts as opened.
    struct Case {
        fs::path program;
        const char* error;
    } failing[] = {{"/bin/false", "ended with code 1"}, {dataDir() / "no-such-opener", "cannot start it"}};
    for (const auto& c : failing) {
        Application::setURLOpener(c.program);
        Engine::ScopedLogCapture log;
        EXPECT_TRUE(Application::OpenURL("https://example.com/"));
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error)) << c.program;
    }
    // One address from the first part plus the same address twice from the loop: repeats are kept,
    // and failed openers count.
    EXPECT_EQ(Application::openedURLs().size(), 3u);
}

}  // namespace
