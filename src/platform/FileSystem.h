// Paths stored in documents and settings are Windows-style texts in the
// process code page ("C:\Movies\Intro.zev", "images\a.png"). MapPath is the one
// place where such a text becomes a path of this file system; every file the
// program opens goes through it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Folders.h"

namespace platform {

class LoadedText;

// Maps a stored Windows path to the file system:
// - The text is converted from the process code page to UTF-8, then every
//   "\" becomes "/".
// - A drive letter ("C:", "d:") maps to the file system root: "C:\tmp\a.txt"
//   is "/tmp/a.txt", whatever the letter, and "C:a.txt" is "/a.txt". A network
//   path "\\server\share\x" is "/server/share/x"; a rooted path without drive
//   ("\usr\x") starts at the root too. A relative path stays relative to the
//   current folder.
// - When the path does not exist as written, each component is looked up
//   without regard to case, from the first one on; the first component
//   that matches nothing, and everything after it, is kept as written, so the
//   result also names a file still to be created.
// - When nothing is found through the code page, and the raw text is itself
//   valid UTF-8 (a path that came from this file system), the raw text is
//   mapped the same way; it is taken when it names something, or a file still
//   to be created in a folder that only the raw text names.
std::filesystem::path MapPath(std::string_view windowsPath);

// The most ReadWholeFile reads: settings, lists and other files the program
// keeps beside documents, which are bounded the same way.
inline constexpr size_t kMaxWholeFile = size_t{64} << 20;

// Reads a whole regular file of at most kMaxWholeFile bytes. Returns false,
// with `error` set to an errno value, when the file cannot be opened or read:
// EISDIR for a folder, EINVAL for a device or FIFO (never waited on), EFBIG
// for a file past the limit.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, int* error = nullptr);

// Reads a whole regular file of at most `limit` bytes. A folder, a device or
// a FIFO is refused without waiting on it. On failure `problem` says why in
// words that can follow the file's name ("No such file or directory", "it is
// a folder, not a file", "it is larger than 16 MB").
bool ReadRegularFile(const std::filesystem::path& file, std::string& bytes, size_t limit, std::string& problem);
// Opens a regular file of at most `limit` bytes for a reader that goes
// through it piece by piece, refusing what ReadRegularFile refuses: null with
// `problem` set.
std::FILE* OpenRegularFile(const std::filesystem::path& file, size_t limit, std::string& problem);
// The largest sound or other media file read.
inline constexpr size_t kMaxMediaFile = size_t{256} << 20;
// The same into a text that can be given back as it is read. A file larger
// than a non-zero `window` is followed (LoadedText::Follow): only its first
// window is read here.
bool ReadRegularFile(const std::filesystem::path& file, LoadedText& bytes, size_t limit, std::string& problem,
                     size_t window = 0);
// A size for messages: "16 MB", "64 KB", "100 bytes".
std::string SizeText(size_t bytes);

// The rule every writer of a file follows, in words that can follow the
// target's name; empty when `target` may be written. Refused are a folder, a
// device, a FIFO or socket, a read-only file (whoever runs the program), a
// file that is one of `inputs` (by device and inode, whatever names lead to
// it), and a symbolic link that leads nowhere or that someone else planted in
// a shared sticky folder such as /tmp. A link to a regular file is written
// through: the file it names gets the new content, the link stays.
std::string OutputProblem(const std::filesystem::path& target,
                          const std::vector<std::filesystem::path>& inputs = {});
// The rule for a file the program adds beside the one the user named (a
// page's scripts and pictures, the frames of a sequence): a symbolic link of
// its name is replaced, never followed; anything else as OutputProblem.
std::string SideFileProblem(const std::filesystem::path& target);

// Copies the regular file `from` (at most `limit` bytes) as the whole new
// content of `to`, replacing whatever the name `to` holds: a link of that
// name is replaced, never followed. For backups beside a document.
bool CopyFileReplacingName(const std::filesystem::path& from, const std::filesystem::path& to, size_t limit,
                           std::string& problem);
// The same for the backup of a file that is about to be replaced by a rename
// (as a ReplacingFile replaces it): the name `to` is given to the file itself,
// which the rename leaves alone, so that no byte is read or written. A file
// with other names, which could be changed through them, and a folder that
// takes no second name are copied as CopyFileReplacingName copies.
bool KeepFileReplacingName(const std::filesystem::path& from, const std::filesystem::path& to, size_t limit,
                           std::string& problem);

enum class FileFault;

// What failed in WriteWholeFile.
enum class WriteFailure { None, Create, Write };

// A file written in pieces that replaces its target only when every piece,
// the flush to disk and the close succeeded: the bytes go to a new file of
// its own (created exclusively, never through a link) in the target's folder,
// which is renamed over the target at Commit. Until then, and after any
// failure, the target is untouched; a failed or abandoned file leaves no
// temporary behind. The target must pass OutputProblem; a symbolic link
// target is written through to the file it names, unless the link is to be
// replaced: LinkRule::ReplaceLink for a side file, which must pass
// SideFileProblem, and LinkRule::ReplaceName for files the program owns
// beside a document, such as backups, which replace whatever is not a
// folder. A new file gets the usual permissions (0666 less the umask); an
// existing one keeps its own.
class ReplacingFile {
public:
    enum class LinkRule { WriteThrough, ReplaceLink, ReplaceName };

    ReplacingFile() = default;
    ~ReplacingFile() { Abandon(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file; false (with Error() set) when it cannot be
    // made or the target may not be written.
    bool Open(const std::filesystem::path& target, LinkRule links = LinkRule::WriteThrough);
    // Gives the new file the permission bits `mode` in place of the target's.
    void SetMode(unsigned mode);
    // False once any write failed; later writes are dropped.
    bool Write(const void* data, size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes, closes and renames over the target.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Abandon();

    bool Ok() const { return m_Error == 0 && m_Fd >= 0; }
    int Error() const { return m_Error; }
    // Where the failure happened: creating, writing, flushing, closing or
    // renaming.
    const char* FailedStep() const { return m_FailedStep; }
    // Why it failed, in words: the target's problem or the system's text for
    // Error().
    std::string Problem() const;
    const std::filesystem::path& TemporaryPath() const { return m_Temp; }

private:
    bool Fail(const char* step, int error, std::string problem = {});
    bool Faulted(FileFault step) const;

    std::filesystem::path m_Target;
    std::filesystem::path m_Temp;
    RemovedOnSignal m_TempGuard;
    int m_Fd = -1;
    int m_Error = 0;
    const char* m_FailedStep = "";
    std::string m_Problem;
    LinkRule m_Links = LinkRule::WriteThrough;
};

// Files that appear together or not at all, as the files of a web page and
// its movie. While the object lives (until Commit), every ReplacingFile whose
// target lies in `destination` or below it writes into a private folder
// (0700) made in `destination` instead; Commit checks that every target may
// be written, then moves each file into place. The files the user `named`
// go through a link of their name, as ReplacingFile writes; every other one
// is a side file: it replaces a link of its name, and one whose folder below
// `destination` is a link fails the Commit. When the object ends without
// Commit, or a signal ends the program, the private folder goes and no
// target has changed. One object is active at a time.
class StagedFiles {
public:
    explicit StagedFiles(const std::filesystem::path& destination,
                         const std::vector<std::filesystem::path>& named = {});
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // False (with Problem()) when the private folder could not be made.
    bool Ok() const { return !m_Folder.empty(); }
    const std::string& Problem() const { return m_Problem; }
    // Moves the files into place; false with Problem() when a target may not
    // be written (then none moved) or a move failed.
    bool Commit();
    // Where the file meant for `target` is written meanwhile; empty when it
    // is not staged. `named` tells whether it is one the user named (true
    // when it is not staged). For ReplacingFile.
    static std::filesystem::path StagedPath(const std::filesystem::path& target, bool* named = nullptr);

private:
    std::filesystem::path m_Destination, m_Folder;
    std::vector<std::filesystem::path> m_Named;
    RemovedOnSignal m_Guard;
    // Staged file by target.
    std::map<std::filesystem::path, std::filesystem::path> m_Files;
    std::string m_Problem;
};

// Steps of ReplacingFile that tests can make fail once, as a full disk or a
// lost device would. The fault stays armed until that step runs.
enum class FileFault { None, Create, Write, Flush, Close, Rename };
// Arms `fault` with the error `error` (EIO unless given); FileFault::None
// disarms.
void InjectFileFault(FileFault fault, int error = 0);

// Writes `bytes` as the whole new content of `file` through a ReplacingFile.
// A file that may not be written is not replaced.
WriteFailure WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, int* error = nullptr);

}  // namespace platform
