#pragma once
// Writes a whole file so that readers see either the old file or the complete new one: the
// bytes go to a temporary file beside the target, every write, the flush to disk and the
// close are checked, and only then is the temporary renamed over the target. On any failure
// the temporary is removed and the previous file is left as it was.

#include <string>
#include <string_view>

namespace desktop {

class AtomicFile {
  public:
    /// Replaces the file at path with bytes; false with reason set (the system's words, e.g.
    /// "No space left on device") when anything fails. Refuses targets that are not regular
    /// files (folders, devices, pipes), so nothing outside a plain file is ever replaced.
    static bool write(const std::string& path, std::string_view bytes, std::string& reason);
};

} // namespace desktop
