#pragma once
// Small file helpers shared by the data tools.

#include <cstdint>
#include <string>
#include <vector>

namespace datatools {

// File and stamp helpers.
class ToolFiles {
  public:
    // Reads a whole file; false when it cannot be read.
    static bool Read(const std::string& path, std::string& out);
    // Writes a whole file through a temporary name; false on failure.
    static bool Write(const std::string& path, const std::string& content);
    // Creates a folder and its parents.
    static bool MakeFolders(const std::string& path);
    // Whether the stamp file in a folder holds exactly this digest (an earlier run made the
    // same output from the same inputs).
    static bool StampMatches(const std::string& folder, const std::string& digest);
    // Records the digest of a finished run.
    static bool WriteStamp(const std::string& folder, const std::string& digest);
    // Lines of a text file, without line ends; empty when missing.
    static std::vector<std::string> Lines(const std::string& path);
};

}  // namespace datatools
