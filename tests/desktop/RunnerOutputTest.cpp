// What the runner writes (screenshots, dumps) is written whole or not at all: a full disk or
// a target that is no plain file is reported with the path and the reason and a failing
// status, and the file that was there before stays as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "ChildProcess.h"
#include "FileText.h"
#include "TempFolder.h"
#include "engine/store/SqliteStore.h"
#include "platform/desktop/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// Directory iteration comes in no fixed order, so the names go into a set and two listings can be
// compared directly. Subfolders are listed by name but not entered.
std::set<std::string> namesIn(const TempFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

constexpr const char* kOldFile = "the previous file";
// Far below a screenshot or a dump, above nothing the test itself needs written.
constexpr long long kNearlyFullDisk = 64;

// Each row gives the runner a file size limit smaller than what it has to write, which stands in
// for a full disk. The reason in the messages is therefore "File too large", the system's text for
// a write past that limit. A failed --screenshot option ends with status 1, a failed script
// command with status 2 and the script line it stands on.
TEST(RunnerOutput, WhatCannotBeWrittenIsReportedAndLeavesThePreviousFile) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* script; // written as script.txt when not null
        const char* target; // the file that must keep its old content
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"--screenshot on a full disk",
         {"--headless", "--frames", "10", "--screenshot", "shot.png"},
         nullptr,
         "shot.png",
         1,
         "screenshot 'shot.png': cannot write (File too large)"},
        {"script screenshot on a full disk",
         {"--headless"},
         "frames 2\nscreenshot shot.png\nframes 2\n",
         "shot.png",
         2,
         "script:2: screenshot: cannot write 'shot.png'"},
        {"script dump on a full disk",
         {"--headless"},
         "frames 2\ndump state.json\n",
         "state.json",
         2,
         "script:2: dump: cannot write 'state.json' (File too large)"},
    };
    for (const Case& c : cases) {
        // A new folder for each row, so a file left by one case cannot turn up in the listing of
        // the next.
        TempFolder folder;
        std::vector<std::string> args = c.args;
        if (c.script) {
            args.push_back("--script");
            args.push_back(folder.write("script.txt", c.script));
        }
        args.push_back("--profile");
        args.push_back(folder.file("profile.db"));
        // The old target and the script are written before the listing is taken, so both belong to
        // the names expected afterwards. The profile is not there yet, which is why its files are
        // erased from the second listing.
        folder.write(c.target, kOldFile);
        const std::set<std::string> before = namesIn(folder);
        // The folder is the child's working directory, so the relative "shot.png" and "state.json"
        // name the files prepared here. The limit is passed for the child alone; the test goes on
        // to write the next row's files without it.
        const ChildResult result = runRunner(args, folder.path().string(), {.maxFileBytes = kNearlyFullDisk});
        EXPECT_EQ(result.status, c.status) << c.what << "\n" << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << c.what << "\n" << result.errors;
        // The success message contains "written", as the test of a good screenshot below shows, so
        // that word must not appear after a failure.
        EXPECT_EQ(result.output.find("written"), std::string::npos) << c.what;
        EXPECT_EQ(readFile(folder.file(c.target)), kOldFile) << c.what;
        // No half-written temporary is left behind (the profile may have come and gone).
        std::set<std::string> after = namesIn(folder);
        // SQLite keeps a write-ahead log and a shared memory file beside a database in WAL mode,
        // and whether they remain depends on how the process ended. Erasing a name that is not in
        // the set does nothing.
        for (const char* profileFile : {"profile.db", "profile.db-wal", "profile.db-shm"})
            after.erase(profileFile);
        EXPECT_EQ(after, before) << c.what;
    }
}

// /dev/full can be opened but fails writes with "No space left on device". The expected reason
// names the kind of file instead, so the target has to be turned down for what it is and not
// because a write to it failed.
TEST(RunnerOutput, AScreenshotIntoADeviceIsRefused) {
    TempFolder folder;
    const ChildResult result = runRunner(
        {"--headless", "--frames", "2", "--profile", folder.file("profile.db"), "--screenshot", "/dev/full"},
        folder.path().string());
    EXPECT_EQ(result.status, 1) << result.errors;
    EXPECT_NE(result.errors.find("screenshot '/dev/full': cannot write (it is not a regular file)"),
              std::string::npos)
        << result.errors;
    EXPECT_EQ(result.output.find("written"), std::string::npos);
}

TEST(RunnerOutput, AWrittenScreenshotIsACompletePngThatReplacesTheOldFile) {
    TempFolder folder;
    folder.write("shot.png", kOldFile);
    const ChildResult result = runRunner(
        {"--headless", "--frames", "2", "--profile", folder.file("profile.db"), "--screenshot", "shot.png"},
        folder.path().string());
    // Stops here on failure, since the old file would still be in place and the checks below would
    // only report its text as a bad PNG.
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_NE(result.output.find("screenshot written to 'shot.png'"), std::string::npos) << result.output;
    const std::string png = readFile(folder.file("shot.png"));
    // Guards the subtraction below: with fewer than 8 bytes, size() - 8 would wrap round to a huge
    // offset and substr would throw.
    ASSERT_GT(png.size(), 8u);
    // The fixed 8-byte PNG signature. The hex escape ends at 'P', which is no hex digit, so the
    // literal is exactly 8 characters long.
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // A PNG ends with the IEND chunk: 4 bytes of length, 4 of type, no data and 4 of checksum. The
    // type therefore starts 8 bytes before the end, and a file cut short anywhere would not have
    // it there.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND") << "cut short";
}

TEST(RunnerOutput, ADumpOfAProfileWithKeysThatAreNotTextStillWrites) {
    TempFolder folder;
    {
        // The store lives in its own block so that it is closed before the runner opens the same
        // database.
        engine::SqliteStore store(folder.file("profile.db"));
        store.setInt("_rubyNum", 12);
        // The bytes 0xff and 0xfe occur nowhere in valid UTF-8, while JSON text has to be UTF-8,
        // so this key cannot go into the dump as it stands.
        store.setInt("bad\xff\xfekey", 3);
        ASSERT_TRUE(store.flush());
    }
    const std::string script = folder.write("script.txt", "frames 1\ndump state.json\n");
    const ChildResult result = runRunner(
        {"--headless", "--profile", folder.file("profile.db"), "--script", script}, folder.path().string());
    ASSERT_EQ(result.status, 0) << result.errors;
    // parse throws on malformed JSON, invalid UTF-8 included, so reaching the next line already
    // shows that the dump is well formed.
    const auto state = nlohmann::json::parse(readFile(folder.file("state.json")));
    EXPECT_EQ(state["profile"]["_rubyNum"], 12);
    // Both entries must be there. How the unreadable key is spelled in the dump is left open, so
    // only the count is checked.
    EXPECT_EQ(state["profile"].size(), 2u);
}

TEST(AtomicFile, ReplacesPlainFilesWholeAndRefusesEverythingElse) {
    TempFolder folder;
    folder.write("kept.txt", kOldFile);
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement
    // that forgot to carry the permissions over would show.
    fs::permissions(folder.file("kept.txt"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    folder.write("real.txt", kOldFile);
    fs::create_symlink(folder.file("real.txt"), folder.file("link.txt"));
    fs::create_directory(folder.file("folder"));
    struct Case {
        const char* what;
        std::string path;
        bool written;
        const char* reason;
    };
    const Case cases[] = {
        {"a new file", folder.file("new.txt"), true, ""},
        {"an existing file", folder.file("kept.txt"), true, ""},
        {"a link, through it", folder.file("link.txt"), true, ""},
        {"a folder", folder.file("folder"), false, "it is a folder"},
        {"a device", "/dev/null", false, "it is not a regular file"},
        {"a missing folder", folder.file("nowhere/x.txt"), false, "cannot create a file beside it"},
        {"no name", "", false, "no file name given"},
    };
    // The rows share one folder and run first, and the state they leave behind is checked as a
    // whole after the loop.
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(desktop::AtomicFile::write(c.path, "fresh bytes", reason), c.written) << c.what;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    }
    EXPECT_EQ(readFile(folder.file("new.txt")), "fresh bytes");
    EXPECT_EQ(readFile(folder.file("kept.txt")), "fresh bytes");
    // The mask keeps just the read, write and execute bits of owner, group and others for the
    // comparison.
    EXPECT_EQ(fs::status(folder.file("kept.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "a replaced file keeps its permissions";
    // Writing to link.txt must change the file it points to. If the link itself were replaced,
    // real.txt would keep its old text and link.txt would become a plain file.
    EXPECT_EQ(readFile(folder.file("real.txt")), "fresh bytes");
    EXPECT_TRUE(fs::is_symlink(folder.file("link.txt"))) << "the link stays a link";
    // The exact listing shows that neither the successful nor the refused writes left a temporary
    // file, and that the missing folder "nowhere" was not created.
    EXPECT_EQ(namesIn(folder),
              (std::set<std::string>{"folder", "kept.txt", "link.txt", "new.txt", "real.txt"}));
}

} // namespace
