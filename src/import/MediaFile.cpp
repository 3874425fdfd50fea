/*
 * Creates numbered files that did not exist before, writes them in full and deletes them again on
 * request. WriteNewFile runs the whole sequence of Create, Append and Close on a local NewFile,
 * while a caller with data in pieces takes the same three steps itself. The caller's counter is
 * passed by reference, so a run of files goes on after the last name used.
 */
#include "import/MediaFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace import_media {

namespace {

// Names tried before the folder is taken as full.
constexpr int kMaxNameTries = 100000;

std::string MediaReason(int error) { return std::strerror(error); }

}  // namespace

// Closes a descriptor that Close did not get to, for instance after a failed Append. An error goes
// unreported here, so call Close to learn of one.
NewFile::~NewFile()
{
    if (m_Fd >= 0)
        ::close(m_Fd);
}

bool NewFile::Create(const std::string& folder, const std::string& stem, int& number, const std::string& extension,
                     std::string& error)
{
    const std::filesystem::path base = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    // With number at 3 and files 3 and 4 present, 5 is created and number becomes 6. Only EEXIST
    // moves on to the next number.
    for (int tries = 0; tries < kMaxNameTries && number >= 0; ++tries, ++number) {
        const std::string path = (base / (stem + std::to_string(number) + extension)).string();
        // O_EXCL: an existing file, or a link of that name, is never reused.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            m_Fd = fd;
            m_Path = path;
            ++number;
            return true;
        }
        if (errno != EEXIST) {
            error = "cannot create " + path + ": " + MediaReason(errno);
            return false;
        }
    }
    error = "cannot create " + (base / (stem + "N" + extension)).string() + ": every name is taken";
    return false;
}

bool NewFile::Append(const char* data, size_t size, std::string& error)
{
    while (size > 0) {
        // write may take less than it was given, so the loop goes on from the first unwritten
        // byte.
        const ssize_t written = ::write(m_Fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = "cannot write " + m_Path + ": " + MediaReason(written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool NewFile::Close(std::string& error)
{
    if (m_Fd < 0)
        return true;
    const int fd = m_Fd;
    // Cleared before the close, so that the destructor cannot close the same descriptor again.
    m_Fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        error = "cannot write " + m_Path + ": " + MediaReason(errno);
        return false;
    }
    return true;
}

bool WriteNewFile(const std::string& folder, const std::string& stem, int& number, const std::string& extension,
                  const std::string& bytes, std::string& path, std::string& error)
{
    NewFile file;
    if (!file.Create(folder, stem, number, extension, error))
        return false;
    // Set before writing, because the removal below needs the path of a partly written file.
    path = file.Path();
    if (file.Append(bytes.data(), bytes.size(), error) && file.Close(error))
        return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

void RemoveFiles(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        std::error_code ignored;
        // A file only: never what a link of that name points to.
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)))
            std::filesystem::remove(path, ignored);
    }
}

}  // namespace import_media
