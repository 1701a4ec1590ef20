#include "server/ObjectStore.h"

#include <array>
#include <fstream>
#include <system_error>

namespace server {

bool ObjectStore::IsObjectName(std::string_view name) {
    static constexpr std::array<std::string_view, 3> kPlatforms{"Android/", "iOS/", "Desktop/"};
    for (auto platform : kPlatforms) {
        if (!name.starts_with(platform))
            continue;
        auto object = name.substr(platform.size());
        return object == "data.manifest" || object == "data";
    }
    return false;
}

std::optional<std::string> ObjectStore::Read(std::string_view name) const {
    if (!IsObjectName(name))
        return std::nullopt;
    std::filesystem::path path = root_ / std::filesystem::path(std::string(name));
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        return std::nullopt;
    return bytes;
}

}  // namespace server
