#pragma once
// A fresh folder under the system temp folder for one test's fixture files, removed after.

#include <filesystem>
#include <string>

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder itself.
    const std::filesystem::path& path() const { return _path; }
    /// The full path of name inside the folder (not created).
    std::string file(const std::string& name) const { return (_path / name).string(); }
    /// Writes text into name inside the folder and returns its full path.
    std::string write(const std::string& name, const std::string& text) const;

  private:
    std::filesystem::path _path;
};
