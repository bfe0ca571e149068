// Peak memory of the real runner over a short and a very long headless run: a game that
// keeps anything per frame (a log of sounds, a list of touches) shows it here as a rise.
//
//   runner_memory_soak RUNNER [SHORT_FRAMES] [LONG_FRAMES]
//
// Prints the peak resident size of each run and the difference; exits 1 when the long run
// needs more than 1 MB beyond the short one.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long kAllowedRiseKb = 1024;

// The peak resident set in kB of one headless run of frames, or -1 when it failed.
long peakKbOfRun(const char* runner, long long frames) {
    char folder[] = "/tmp/runner-soak-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return -1;
    const std::string profile = std::string(folder) + "/profile.db";
    const std::string frameText = std::to_string(frames);
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<const char*> argv = {runner,      "--headless",    "--frames", frameText.c_str(),
                                         "--profile", profile.c_str(), nullptr};
        execv(runner, const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const bool ran =
        pid > 0 && wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::string cleanup = std::string("rm -rf '") + folder + "'";
    if (std::system(cleanup.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", folder);
    return ran ? usage.ru_maxrss : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s RUNNER [SHORT_FRAMES] [LONG_FRAMES]\n", argv[0]);
        return 2;
    }
    const long long shortFrames = argc > 2 ? std::atoll(argv[2]) : 10000;
    const long long longFrames = argc > 3 ? std::atoll(argv[3]) : 1000000;
    const long shortKb = peakKbOfRun(argv[1], shortFrames);
    const long longKb = peakKbOfRun(argv[1], longFrames);
    if (shortKb < 0 || longKb < 0) {
        std::fprintf(stderr, "a run of the runner failed\n");
        return 2;
    }
    std::printf("peak RSS, %lld frames: %ld kB\n", shortFrames, shortKb);
    std::printf("peak RSS, %lld frames: %ld kB\n", longFrames, longKb);
    std::printf("rise: %ld kB (allowed %ld kB)\n", longKb - shortKb, kAllowedRiseKb);
    return longKb - shortKb > kAllowedRiseKb ? 1 : 0;
}
