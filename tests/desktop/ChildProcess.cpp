/*
 * Forks a child whose stdout and stderr go into pipes, puts the wanted limits on it and runs the
 * body there, whose return value becomes the exit status. The limits are applied after the fork,
 * so the test process keeps its own rights and file sizes. The parent reads both pipes to their
 * ends and only then collects the child. Starting the runner takes the same path, with a body that
 * replaces the child with the executable.
 */
#include "ChildProcess.h"

#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uid_t kNobody = 65534;

// On false, errno still holds the reason, which the caller prints.
bool enterConditions(const ChildConditions& conditions) {
    if (conditions.maxFileBytes >= 0) {
        // Ignored, so a write past the cap fails with EFBIG the way a full disk fails with
        // ENOSPC, instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are the same, so an unprivileged child cannot raise the cap again.
        // The limit and the ignored signal both outlast execv.
        const auto cap = static_cast<rlim_t>(conditions.maxFileBytes);
        const rlimit limit{cap, cap};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return false;
    }
    if (conditions.unprivileged && geteuid() == 0) {
        // The user id goes last, since changing the groups needs the root rights it gives up.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            return false;
    }
    return true;
}

// Reads both pipes to their ends together, so a child that fills one never waits on us.
void drain(int outFd, int errFd, ChildResult& result) {
    pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    std::string* texts[2] = {&result.output, &result.errors};
    int open = 2;
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            // End of file or a real error closes the pipe; an interrupted read is tried again in
            // the next round.
            if (got > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

} // namespace

// Output goes through pipes rather than files: a cap on file sizes must not cut it short.
ChildResult runInChild(const ChildConditions& conditions, const std::function<int()>& body) {
    ChildResult result;
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        result.errors = "cannot make the pipes for the child's output";
        return result;
    }
    // Text still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        for (const int fd : {out[0], out[1], err[0], err[1]})
            close(fd);
        if (!enterConditions(conditions)) {
            std::fprintf(stderr, "cannot enter the child's conditions: %s\n", std::strerror(errno));
            _exit(126);
        }
        const int status = body();
        // _exit does not flush stdio, so this has to be done by hand.
        std::fflush(nullptr);
        _exit(status);
    }
    // While the parent held a write end, the pipes would never report their end and drain would
    // not return.
    close(out[1]);
    close(err[1]);
    drain(out[0], err[0], result);
    int raw = 0;
    if (pid > 0)
        waitpid(pid, &raw, 0);
    if (pid > 0 && WIFEXITED(raw))
        result.status = WEXITSTATUS(raw);
    else if (pid > 0 && WIFSIGNALED(raw))
        result.errors += "\nended by signal " + std::to_string(WTERMSIG(raw));
    return result;
}

ChildResult runRunner(const std::vector<std::string>& args, const std::string& folder,
                      const ChildConditions& conditions) {
    return runInChild(conditions, [&]() {
        if (chdir(folder.c_str()) != 0)
            return 125;
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(RUNNER_EXECUTABLE));
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(RUNNER_EXECUTABLE, argv.data());
        // Reached only when execv fails, as success replaces this code.
        std::fprintf(stderr, "cannot start the runner: %s\n", std::strerror(errno));
        return 127;
    });
}
