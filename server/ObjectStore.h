#pragma once
// The object store's files: the data bundle and its manifest for each platform folder, read from a
// folder on disk. Only those names are served, and only as regular files inside the folder (never
// through a symbolic link); nothing else in the folder is reachable.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class ObjectStore {
  public:
    // Files bigger than this are not served.
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;

    explicit ObjectStore(std::filesystem::path root) : root_(std::move(root)) {}

    // True for "<platform>/data.manifest" and "<platform>/data" with platform Android, iOS or Desktop.
    static bool IsObjectName(std::string_view name);
    // The object's bytes; nullopt when the name is not an object or its file is missing, unreadable, a link
    // or not a regular file.
    std::optional<std::string> Read(std::string_view name) const;

    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace server
