#include "platform/Folders.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::temp_directory_path();
}

fs::path XdgFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    fs::path base = value && *value ? fs::path(value) : HomeFolder() / fallback;
    fs::path folder = base / "pellwick";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return ec ? fs::path() : folder;
}

struct TempFolderOwner {
    fs::path path;
    ~TempFolderOwner()
    {
        if (!path.empty()) {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    }
};

}  // namespace

fs::path ProgramFolder()
{
    const char* home = std::getenv("PELLWICK_HOME");
    if (home && *home)
        return fs::path(home);
    return fs::path(PELLWICK_DEFAULT_PROGRAM_FOLDER);
}

fs::path ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

fs::path AppDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

fs::path TempFolder()
{
    static TempFolderOwner owner;
    static std::once_flag once;
    std::call_once(once, [] {
        std::string pattern = (fs::temp_directory_path() / "pellwick-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data()))
            owner.path = made;
    });
    return owner.path;
}

}  // namespace platform
