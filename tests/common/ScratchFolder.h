// A fresh folder for one test, inside the process's private temporary folder.
#pragma once

#include "platform/Folders.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder {
public:
    ScratchFolder()
    {
        static std::atomic<int> counter{0};
        path_ = platform::TempFolder() / ("scratch-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes `bytes` to `name` below the folder and returns its full path.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    static std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The Windows form of a path of this file system: a drive letter, then
    // the path with backslashes ("/tmp/a" becomes "C:\tmp\a").
    static std::string AsWindowsPath(const std::filesystem::path& file)
    {
        std::string text = file.string();
        for (char& c : text)
            if (c == '/')
                c = '\\';
        return "C:" + text;
    }

private:
    std::filesystem::path path_;
};
