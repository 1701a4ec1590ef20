/*
 * Reads and writes whole files for the data tools and keeps a digest in each output folder. A tool
 * can compare that digest through StampMatches before its work and record it with WriteStamp once
 * the output is complete; a missing stamp counts as no match.
 */
#include "data/tools/ToolFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace datatools {

bool ToolFiles::Read(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool ToolFiles::Write(const std::string& path, const std::string& content) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out)
            return false;
    }
    // The stream is closed by the end of the block above, so its content is handed over before the
    // rename puts it in place.
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

bool ToolFiles::MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // looking at the path.
    return std::filesystem::is_directory(path, ec);
}

bool ToolFiles::StampMatches(const std::string& folder, const std::string& digest) {
    std::string text;
    return Read(folder + "/.stamp", text) && text == digest;
}

bool ToolFiles::WriteStamp(const std::string& folder, const std::string& digest) {
    return Write(folder + "/.stamp", digest);
}

std::vector<std::string> ToolFiles::Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

}  // namespace datatools
