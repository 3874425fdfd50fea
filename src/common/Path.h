// A Windows-style file path, optionally followed by command-line arguments,
// split into drive, folder, file title and extension. The splitting and the
// relative and absolute forms are pure text logic on "\" separated paths ("/"
// is taken in the folder and turned into "\"); questions about the file itself
// go to the file system through platform::MapPath.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

class CPath {
public:
    // One command-line argument: a flag mark ("/" or "-"), a flag name and a value.
    class CArgument {
    public:
        virtual ~CArgument() = default;

        // The name becomes `flag` without any "/", "-" or blank; the mark
        // becomes the last kind removed ("-" wins), else stays.
        void SetFlag(const std::string& flag);
        // " /name" when there is a name, then " value" when there is a value,
        // the value in double quotes when it holds a blank.
        std::string GetString() const;

        char m_cFlag = '/';
        std::string m_sFlag;
        std::string m_sValue;
    };

    // The file facts FillFileInfo gathers.
    struct FileInfo {
        std::uint32_t attributes = 0;
        std::time_t creationTime = 0;
        std::time_t lastAccessTime = 0;
        std::time_t lastWriteTime = 0;
        std::uint64_t volumeSerialNumber = 0;
        std::uint32_t fileSizeHigh = 0;
        std::uint32_t fileSizeLow = 0;
        std::uint32_t numberOfLinks = 0;
        std::uint64_t fileIndex = 0;
    };

    // Sources for the CPath(int) constructor.
    enum { CommandLine = 0, ProgramFile = 1 };

    CPath() = default;
    explicit CPath(const std::string& path, bool bFolder = false, bool bArgs = false);
    explicit CPath(const char* path, bool bFolder = false, bool bArgs = false);
    // CommandLine: the process's command line with its arguments;
    // ProgramFile: the program's own file; anything else: empty.
    explicit CPath(int source);
    virtual ~CPath() = default;

    CPath(const CPath&) = default;
    CPath& operator=(const CPath&) = default;
    CPath& operator=(const char* path);
    CPath& operator=(const std::string& path);
    // The path as a C string, valid until the next conversion of this object.
    operator const char*();

    void SetPath(const std::string& path, bool bFolder = false, bool bArgs = false);

    std::string GetPath(bool bArgs = false, bool bOriginal = false) const;
    // This system has no short names: the path itself when the file exists.
    std::string GetShortPath() const;
    // The path with each component spelled as on disk; empty when a component
    // is missing.
    std::string GetLongPath() const;
    // This path resolved against `base`; empty for an absolute path or an empty base.
    std::string GetAbsolutePath(const std::string& base) const;
    // This path relative to the folder `from`; empty when they share no root.
    std::string GetRelativePath(const std::string& from) const;

    std::string GetDrive() const { return m_sDrive; }
    std::string GetDriveDirectory() const { return m_sDrive + m_sDir; }
    std::string GetLocation() const;
    int GetDirCount();
    std::string GetDir(int index = -1);
    std::string GetFileTitle() const { return m_sFileTitle; }
    std::string GetFileName() const { return m_sFileTitle + GetExtension(); }
    std::string GetExtension() const;
    std::string GetExtName() const;
    std::string GetDriveLabel(bool bServerForNetwork = false);

    bool IsLocalPath() const { return !m_sDrive.empty() && !m_bIsRelative; }
    bool IsRelativePath() const { return m_bIsRelative != 0; }
    bool HasFileName() const { return !m_sFileTitle.empty(); }
    bool FileExists() const;
    bool LocationExists() const;

    bool GetFileSize(std::uint64_t& size);
    // which: 0 creation, 2 last write, anything else last access.
    bool GetFileTime(std::time_t& time, int which = 2);

    int GetArgCount();
    std::string GetArgument(int index = -1, bool bFlag = false);
    void SetArguments(const std::string& arguments);
    void AddSetArgument(const std::string& flag, const std::string& value);
    void RemoveArgument(int index);
    int FindArgument(const std::string& flag);

private:
    void ParseDirs();
    void ParseArguments();
    bool FillFileInfo();
    std::string RebuiltArguments() const;

    std::string m_sOriginal;
    std::string m_sDrive;
    std::string m_sDriveLabel;
    std::vector<std::string> m_aDir;
    std::string m_sDir;
    std::string m_sFileTitle;
    std::string m_sExtension;
    std::string m_sArgs;
    std::vector<CArgument> m_aArgs;
    int m_bIsRelative = 0;
    FileInfo m_FileInfo;
    std::string m_sPathBuffer;
};

// Appends "/" (bForwardSlash) or "\" unless the path is empty or ends with either.
std::string AddTrailingSeparator(const std::string& path, bool bForwardSlash = false);
std::string RemoveTrailingSeparator(const std::string& path);
std::string GetFileTitleOf(const std::string& path);

// The path's length limit of the system the documents come from, which the
// relative forms they store keep to.
constexpr std::size_t kMaxPath = 260;
// The longest path this system opens: what a document's relative path
// resolves to keeps to it, so a document in a deep folder finds its files.
constexpr std::size_t kMaxSystemPath = 4096;
