#pragma once
// The runner executable started through the shell from a test's folder, as a player's command
// line would start it.

#include <string>

class TempFolder;

/// Runs the runner in folder (so relative paths in the arguments land there) with the folder's
/// profile.db, its stderr in stderr.txt; the exit status, or -1 when it did not exit.
int runner(const std::string& arguments, const TempFolder& folder);
