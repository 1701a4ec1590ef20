/*
 * Offers device services as static functions over SDL, the file system and system files, with
 * their state shared by the whole process. Clipboard, addresses and dialogs reach the desktop only
 * when SDL video is running and headless is off; otherwise a remembered text, a recorded address
 * or a preset answer stands in. The data folder is settled on first use and holds the device id
 * file, so choosing another folder also drops the id kept in memory.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef RINGSIDE_APP_VERSION
#define RINGSIDE_APP_VERSION "1.0.0"
#endif

namespace engine {

void Platform::SetClipboard(const std::string& text) {
    // Kept here as well, so GetClipboard has an answer when the desktop can't be asked or holds no
    // text.
    clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) && !headless)
        SDL_SetClipboardText(text.c_str());
}

std::string Platform::GetClipboard() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && !headless && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string s = t ? t : "";
        SDL_free(t);
        return s;
    }
    return clipboard;
}

bool Platform::IsOpenableURL(const std::string& url) {
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (unsigned char c : url) {
        if (c < 0x21 || c == 0x7f)
            return false;  // no spaces or control characters
    }
    auto starts = [&](const char* p) {
        return lower.rfind(p, 0) == 0 && lower.size() > std::string(p).size();
    };
    return starts("http://") || starts("https://") || starts("market://");
}

bool Platform::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url))
        return false;
    // Recorded before the system is asked, so LastOpenedURL also reports an address that then
    // failed to open.
    lastUrl = url;
    if (headless || !SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    return SDL_OpenURL(url.c_str()) == 0;
}

void Platform::SetUserDataDir(const std::string& dir) {
    dataDir = dir;
    if (!dataDir.empty() && dataDir.back() != '/')
        dataDir += '/';
    // The id belongs to the folder's file, so the next DeviceId must read or make the one in the
    // new folder.
    deviceId.clear();
}

std::string Platform::UserDataDir() {
    if (dataDir.empty()) {
        char* p = SDL_GetPrefPath("Ringside", "Ringside");
        // Without a preference path from SDL the working directory is used.
        dataDir = p ? p : "./";
        SDL_free(p);
        if (dataDir.back() != '/')
            dataDir += '/';
    }
    std::error_code ec;
    // The error code form doesn't throw; the path is returned even if the folder couldn't be made.
    std::filesystem::create_directories(dataDir, ec);
    return dataDir;
}

std::string Platform::DeviceId() {
    if (!deviceId.empty())
        return deviceId;
    std::string path = UserDataDir() + "device_id";
    {
        std::ifstream in(path);
        std::string line;
        if (in && std::getline(in, line)) {
            // Only 32 hex digits, the form written below, are accepted. An empty or cut file falls
            // through and is replaced by a new id.
            bool ok = line.size() == 32 && std::all_of(line.begin(), line.end(),
                                                       [](unsigned char c) { return std::isxdigit(c) != 0; });
            if (ok)
                return deviceId = line;
        }
    }
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        for (auto& b : bytes)
            b = static_cast<unsigned char>(SDL_GetPerformanceCounter() >> 3);
    }
    std::ostringstream hex;
    for (unsigned char b : bytes) {
        char buf[3];
        // Two digits with a leading zero, so 10 becomes "0a" and 16 bytes always fill the 32
        // digits expected on reading.
        std::snprintf(buf, sizeof buf, "%02x", b);
        hex << buf;
    }
    deviceId = hex.str();
    // Written to a temporary file first so a crash never leaves half an id.
    std::string tmp = path + ".tmp";
    {
        // The block closes the stream, and so flushes it, before the rename puts the file in
        // place.
        std::ofstream out(tmp, std::ios::trunc);
        out << deviceId << "\n";
    }
    std::error_code ec;
    // A failure here is ignored: the id still serves this run, but without a valid file the next
    // run makes another.
    std::filesystem::rename(tmp, path, ec);
    return deviceId;
}

std::string Platform::DeviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    if (in && std::getline(in, line) && !line.empty())
        return line;
    return "PC";
}

std::string Platform::OperatingSystem() {
    std::string name = SDL_GetPlatform();
    std::ifstream in("/etc/os-release");
    std::string line;
    while (in && std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // The prefix is 12 characters long; the value's quotes are removed next, so
            // PRETTY_NAME="Some OS 1" on Linux gives "Linux (Some OS 1)".
            std::string v = line.substr(12);
            v.erase(std::remove(v.begin(), v.end(), '"'), v.end());
            return name + " (" + v + ")";
        }
    }
    return name;
}

std::string Platform::AppVersion() {
    return RINGSIDE_APP_VERSION;
}

std::string Platform::PlatformName() {
    return SDL_GetPlatform();
}

void Platform::SetQualityLevel(int level) {
    quality = std::clamp(level, 0, QualityLevelCount() - 1);
}

int Platform::ShowDialog(const std::string& title, const std::string& message,
                         const std::vector<std::string>& buttons) {
    // Buttons after the third are dropped, and an empty list answers -1 without showing a box.
    int count = static_cast<int>(std::min<size_t>(buttons.size(), 3));
    if (count == 0)
        return -1;
    if (headless || !SDL_WasInit(SDL_INIT_VIDEO))
        return std::clamp(headlessAnswer, 0, count - 1);
    std::vector<SDL_MessageBoxButtonData> data(count);
    for (int i = 0; i < count; ++i) {
        data[i].flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        data[i].buttonid = i;
        // Points into the caller's strings, which stay alive because the box blocks until it is
        // answered.
        data[i].text = buttons[i].c_str();
    }
    SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(), count, data.data(), nullptr};
    int pressed = -1;
    // A box closed without choosing a button leaves pressed negative and gets the preset answer
    // too.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0)
        return std::clamp(headlessAnswer, 0, count - 1);
    return pressed;
}

}  // namespace engine
