/*
 * Builds one shell command that enters the test's folder, starts the runner with that folder's
 * profile and redirects its output, then unpacks the exit status.
 */
#include "RunnerShell.h"

#include <sys/wait.h>

#include <cstdlib>

#include "TempFolder.h"

int runner(const std::string& arguments, const TempFolder& folder) {
    // The arguments stay unquoted so that the shell splits them into words.
    const std::string command = "cd '" + folder.path().string() + "' && '" RUNNER_EXECUTABLE "' --profile '" +
                                folder.file("profile.db") + "' " + arguments + " >/dev/null 2>'" +
                                folder.file("stderr.txt") + "'";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
