// A folder of the benchmark's own for the files it writes, named after the
// process so that two runs at once (the suite beside a benchmark run) never
// share one, and removed when the benchmark ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() / (name + "." + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace bench
