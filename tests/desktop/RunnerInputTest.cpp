// What the runner reads from outside (scripts, the profile) is held to limits it can keep and
// refused with a message that names it, and a profile it may read but not write still shows
// the player's progress.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "FileText.h"
#include "TempFolder.h"
#include "engine/store/SqliteStore.h"
#include "platform/desktop/ScriptParser.h"

namespace {

namespace fs = std::filesystem;

TEST(RunnerInput, WhatIsNoScriptFileIsRefusedWithStatusTwo) {
    TempFolder folder;
    // One byte over the limit before the first line break. That line is also over the line limit,
    // yet the message must be about the size of the file.
    const std::string tooLong = folder.write(
        "long.txt", std::string(desktop::ScriptParser::kMaxScriptBytes + 1, '#') + "\nframes 1\n");
    // With its "# " the second line is two bytes over the limit, and the message must give its
    // number, 2.
    const std::string longLine = folder.write(
        "line.txt", "frames 1\n# " + std::string(desktop::ScriptParser::kMaxLineBytes, 'x') + "\nframes 1\n");
    struct Case {
        const char* what;
        std::string script;
        std::string message;
    };
    // /dev/zero never ends and holds no line break, so the reader can pass this case only by
    // stopping at its own byte limit, 1024 * 1024.
    const Case cases[] = {
        {"a folder", folder.path().string(), "is a folder, not a script file"},
        {"an endless device", "/dev/zero", "'/dev/zero' is longer than 1048576 bytes"},
        {"a file over the limit", tooLong, "is longer than 1048576 bytes"},
        {"a line over the limit", longLine, "script:2: the line is longer than"},
    };
    for (const Case& c : cases) {
        const ChildResult result =
            runRunner({"--headless", "--profile", folder.file("profile.db"), "--script", c.script},
                      folder.path().string());
        EXPECT_EQ(result.status, 2) << c.what << "\n" << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << c.what << "\n" << result.errors;
    }
}

TEST(RunnerInput, AProfileThatCanBeReadButNotWrittenShowsItsProgress) {
    // Two folders, because the profile's folder loses its write permission while the dump still
    // has to be written somewhere.
    TempFolder profileFolder;
    TempFolder outputFolder;
    const std::string profile = profileFolder.file("profile.db");
    {
        // The inner block closes the store before the file's bytes are read and its permissions
        // change.
        engine::SqliteStore store(profile);
        store.setInt("_rubyNum", 42);
        store.setInt("_topFen", 1300);
        ASSERT_TRUE(store.flush());
    }
    const std::string before = readFile(profile);
    fs::permissions(profile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // SQLite puts its journal files next to the database, so the folder is write-protected along
    // with the file. The execute bits stay, as without them the profile could not be reached.
    fs::permissions(profileFolder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                              fs::perms::group_read | fs::perms::group_exec |
                                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(outputFolder.path(), fs::perms::all);
    const std::string script = outputFolder.write("script.txt", "frames 2\ndump state.json\n");
    fs::permissions(script, fs::perms::all);

    // The child runs unprivileged because root ignores permission bits and could still write the
    // profile.
    const ChildResult result = runRunner({"--headless", "--profile", profile, "--script", script},
                                         outputFolder.path().string(), {.unprivileged = true});
    ASSERT_EQ(result.status, 0) << result.errors;
    const auto state = nlohmann::json::parse(readFile(outputFolder.file("state.json")));
    EXPECT_EQ(state["profile"]["_rubyNum"], 42);
    EXPECT_EQ(state["profile"]["_topFen"], 1300);
    const std::string notice = "will not be saved";
    const std::size_t first = result.errors.find(notice);
    EXPECT_NE(first, std::string::npos) << result.errors;
    // Searching again from just behind the first hit proves that the notice is not repeated.
    EXPECT_EQ(result.errors.find(notice, first + 1), std::string::npos) << "said once\n" << result.errors;
    // Byte for byte the same, so the run left no trace in the profile.
    EXPECT_EQ(readFile(profile), before);
}

} // namespace
