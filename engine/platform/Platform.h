#pragma once
// Services of the device: clipboard, opening addresses, device id and texts, app version, quality level
// and a native dialog with up to three buttons.

#include <string>
#include <vector>

namespace engine {

// The device and operating system around the game.
class Platform {
  public:
    static void SetClipboard(const std::string& text);
    static std::string GetClipboard();

    // Opens an http, https or market: address; any other address is refused (false).
    static bool OpenURL(const std::string& url);
    // Whether OpenURL would accept the address.
    static bool IsOpenableURL(const std::string& url);
    // The last address opened (headless runs open nothing and only record it).
    static const std::string& LastOpenedURL() { return lastUrl; }

    // A random id made on first use and kept in a file in the user data folder.
    static std::string DeviceId();
    // Folder for the game's files (created when missing); ends with '/'.
    static std::string UserDataDir();
    // Places the user data folder elsewhere (tests).
    static void SetUserDataDir(const std::string& dir);
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static std::string AppVersion();
    // "Android", "iOS", "Windows", "Linux" …
    static std::string PlatformName();

    // Graphics quality, 0 (low) to QualityLevelCount() - 1.
    static int QualityLevel() { return quality; }
    static void SetQualityLevel(int level);
    static int QualityLevelCount() { return 3; }

    // A blocking message box with one to three buttons; the index of the button pressed.
    // Headless runs (or a failing box) answer headlessAnswer.
    static int ShowDialog(const std::string& title, const std::string& message,
                          const std::vector<std::string>& buttons);
    static inline int headlessAnswer = 0;
    static inline bool headless = false;

  private:
    static inline std::string lastUrl;
    static inline std::string clipboard;
    static inline std::string dataDir;
    static inline std::string deviceId;
    static inline int quality = 2;
};

}  // namespace engine
