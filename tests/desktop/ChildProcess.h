#pragma once
// Runs test code or the runner executable in a child process under conditions a test cannot
// set up for itself: a cap on the size of files it writes (how a full disk looks from the
// inside) or an ordinary user's rights (so read-only files stay read-only even when the
// tests run as root).

#include <functional>
#include <string>
#include <vector>

struct ChildConditions {
    long long maxFileBytes = -1; // writes past this size fail with EFBIG; -1 leaves no cap
    bool unprivileged = false;   // as root, become the "nobody" user first
};

struct ChildResult {
    int status = -1;    // the exit status, or -1 when the child died of a signal
    std::string output; // what it wrote to stdout
    std::string errors; // what it wrote to stderr (and the signal that ended it, if any)
};

/// Runs body in a forked child under conditions; its return value is the exit status.
ChildResult runInChild(const ChildConditions& conditions, const std::function<int()>& body);
/// Runs the runner executable with args in folder under conditions.
ChildResult runRunner(const std::vector<std::string>& args, const std::string& folder,
                      const ChildConditions& conditions = {});
