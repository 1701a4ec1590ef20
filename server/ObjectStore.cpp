/*
 * Turns a requested name into the whole contents of a file below the root folder, or into nullopt.
 * Read lets IsObjectName check the name against a fixed list first, then opens the root, the
 * platform folder and the file in turn, each relative to the descriptor before it. The bytes are
 * handed out only after the open file has passed its checks and has been read to the size that
 * fstat gave.
 */
#include "server/ObjectStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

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
    // Opened a folder at a time without following links: a link in the folder (to a file elsewhere, or
    // to the players' database beside it) is never served, only a regular file that is really there.
    auto slash = name.find('/');
    std::string platform(name.substr(0, slash));
    std::string object(name.substr(slash + 1));
    int root = open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return std::nullopt;
    int folder = openat(root, platform.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    close(root);
    if (folder < 0)
        return std::nullopt;
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the S_ISREG test below
    // then turns it away.
    int fd = openat(folder, object.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    close(folder);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) <= kMaxFileBytes) {
        std::string content(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t got = 0;
        // One read may return less than was asked for, so this goes on until the buffer is full. A
        // file that shrank after fstat ends with n == 0 and gives nullopt, not a string padded
        // with zeros.
        while (got < content.size()) {
            ssize_t n = ::read(fd, content.data() + got, content.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got == content.size())
            bytes = std::move(content);
    }
    close(fd);
    return bytes;
}

}  // namespace server
