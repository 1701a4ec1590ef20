/*
 * Keeps bundle files on disk, named after the cache and the version. Store checks the bytes, tests
 * the folder with Ready, writes a temporary file, renames it and opens the result through Load, so
 * a fresh download and a later boot read the same way. When the disk fails along that path, Store
 * builds the bundle from the bytes in memory instead. File system calls report through error codes
 * that are mostly ignored, so a failed delete stops nothing.
 */
#include "shell/boot/BundleCache.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "model/bundle/Manifest.h"

namespace fs = std::filesystem;

namespace shell {

BundleCache::BundleCache(std::string folder_, std::string name_)
    : folder(std::move(folder_)), name(std::move(name_)) {}

bool BundleCache::Ready(std::string* why) {
    auto fail = [why](std::string reason) {
        if (why)
            *why = std::move(reason);
        return false;
    };
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Decides alone whether the folder is usable, since create_directories also reports no
    // creation for a folder that already exists.
    if (!fs::is_directory(folder, ec))
        return fail(ec ? ec.message() : "it is not a folder");
    // A file made and removed: a folder the game may not write fails here, not at the download.
    std::string probe = (fs::path(folder) / (name + ".probe")).string();
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!(out << 'p') || !out.flush())
            return fail("files cannot be written there");
    }
    fs::remove(probe, ec);
    return true;
}

std::string BundleCache::PathOf(uint32_t version) const {
    // Version 7 of the cache "data" lives in "data.7"; Versions and RemoveOthers rely on this
    // prefix and dot.
    return (fs::path(folder) / (name + "." + std::to_string(version))).string();
}

std::optional<model::Bundle> BundleCache::Load(uint32_t version) {
    std::string path = PathOf(version);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    auto bundle = model::Bundle::ReadFile(path);
    if (!bundle) {
        fs::remove(path, ec);
        return std::nullopt;
    }
    // The path is captured by value because the callback can run long after this call has
    // returned.
    bundle->OnDamage([path] {
        std::error_code e;
        fs::remove(path, e);
    });
    return bundle;
}

std::optional<model::Bundle> BundleCache::Store(uint32_t version, std::string_view bytes) {
    if (!model::Bundle::Check(bytes))
        return std::nullopt;
    auto inMemory = [&] { return model::Bundle::Read(std::vector<uint8_t>(bytes.begin(), bytes.end())); };
    if (!Ready())
        return inMemory();
    std::string path = PathOf(version);
    // The temporary file sits in the same folder, so the rename stays within one file system and a
    // half-written file never bears the final name.
    std::string temp = path + ".part";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return inMemory();
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return inMemory();
    }
    // The stored copy is what the game reads from now on.
    if (auto mapped = Load(version))
        return mapped;
    return inMemory();
}

std::vector<uint32_t> BundleCache::Versions() const {
    std::vector<uint32_t> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string file = entry.path().filename().string();
        if (file.rfind(name + ".", 0) != 0)
            continue;
        // The text after the prefix must parse as a version; other names are left out.
        if (auto v = model::Manifest::ParseVersion(file.substr(name.size() + 1)))
            out.push_back(*v);
    }
    return out;
}

void BundleCache::RemoveOthers(uint32_t keep) {
    std::error_code ec;
    std::string kept = fs::path(PathOf(keep)).filename().string();
    // Paths are gathered first because it is unspecified whether a directory iterator notices
    // files removed during the walk. Keeping version 7 of "data" dooms "data.6", "data.7.part" and
    // "data.probe".
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        std::string file = entry.path().filename().string();
        if (file.rfind(name + ".", 0) == 0 && file != kept)
            doomed.push_back(entry.path());
    }
    for (const auto& p : doomed)
        fs::remove(p, ec);
}

}  // namespace shell
