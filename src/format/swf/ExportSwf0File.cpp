// The file side of the writing writer: Begin, Finish and Abort.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "format/swf/ExportSwf0.h"
#include "format/swf/SwfDocument.h"
#include "format/swf/SwfMessages.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// Texts of the file-exception cause codes, by the errno that raised them.
const char* CauseText(int error)
{
    // A cause not listed here ends in the default text. EDQUOT shares the text of ENOSPC because a
    // used-up quota stops a write just as a full disk does.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return "All or part of the path is invalid.";
    case EMFILE:
    case ENFILE:
        return "The permitted number of open files was exceeded.";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
        return "The file could not be accessed.";
    case EBADF:
        return "There was an attempt to use an invalid file handle.";
    case EIO:
        return "There was a hardware error.";
    case ENOSPC:
    case EDQUOT:
        return "The disk is full.";
    default:
        return "An unspecified error occurred.";
    }
}

void ShowCantCreate(const fs::path& path, int error)
{
    swf_messages::Tell("Can't create " + path.string() + "\r\n\r\n" + CauseText(error));
}

void ShowErrno(const char* prefix, int error)
{
    swf_messages::Tell(std::string(prefix) + ": " + std::strerror(error));
}

// Opens a new file for writing only, never through a symbolic link.
std::FILE* CreateFile(const fs::path& path, int extraFlags, int* error)
{
    // O_RDWR matches the w+ mode given to fdopen below. O_NOFOLLOW makes the open fail with ELOOP
    // when the last part of the path is a link, and 0600 gives access to the owner alone.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | extraFlags, 0600);
    if (fd < 0) {
        *error = errno;
        return nullptr;
    }
    // Once this succeeds the stream owns the descriptor and fclose closes both. When it fails
    // nothing owns the descriptor, so it is closed by hand.
    std::FILE* file = ::fdopen(fd, "w+b");
    if (!file) {
        *error = errno;
        ::close(fd);
    }
    return file;
}

bool WriteAll(platform::ReplacingFile& file, const void* data, size_t size)
{
    return file.Write(data, size);
}

// Writes `produce`'s output to a fresh file beside `destination`, then puts
// it in place in one step, so a failed export never damages an existing file;
// the destination follows the rule every output does.
template <typename Produce>
bool ReplaceFile(const fs::path& destination, Produce produce)
{
    platform::ReplacingFile out;
    if (!out.Open(destination)) {
        ShowCantCreate(destination, out.Error() ? out.Error() : EIO);
        return false;
    }
    // The callback can answer false for reasons `out` may know nothing of, such as a read error in
    // its source; EIO then stands as the cause.
    const bool produced = produce(out);
    if (!produced || !out.Commit()) {
        // The cause is read before Abandon, so the cleanup cannot change what the user is told.
        const int error = out.Error() ? out.Error() : EIO;
        out.Abandon();
        ShowCantCreate(destination, error);
        return false;
    }
    return true;
}

}  // namespace

fs::path CExportSwf0::TempFilePath()
{
    // An empty folder has to give an empty path: joined as it is, the bare name would be relative
    // and point into the working directory.
    fs::path folder = platform::TempFolder();
    return folder.empty() ? fs::path() : folder / kTempFileName;
}

// The buffer comes from calloc, so it has to go back through free and not delete.
void CExportSwf0::FreeBuffer::operator()(uint8_t* buffer) const noexcept { std::free(buffer); }

int CExportSwf0::Begin(int version)
{
    if (!m_Buffer) {
        m_Buffer.reset(static_cast<uint8_t*>(std::calloc(kBufferSize, 1)));
        if (!m_Buffer) {
            swf_messages::Tell("Possible insufficient memory situation");
            return 0;
        }
    } else {
        std::memset(m_Buffer.get(), 0, kBufferSize);
    }
    m_Dirty = 0;
    // This removes a temporary file left by an earlier export. CreateFile gets O_EXCL below and
    // would fail with EEXIST if the file were still there.
    Abort(1);

    fs::path temp = TempFilePath();
    // This value stands when there is no temporary folder, since CreateFile is then not called,
    // and it selects the text about an invalid path.
    int error = ENOENT;
    if (!temp.empty())
        m_File = CreateFile(temp, O_EXCL, &error);
    if (!m_File) {
        ShowCantCreate(temp.empty() ? fs::path(kTempFileName) : temp, error);
        return 0;
    }

    std::memcpy(m_Buffer.get(), "FWS", 3);
    // Bytes 4 to 7 stay zero for now; Finish writes the length over them in the file.
    m_Buffer[3] = static_cast<uint8_t>(version);
    if (m_Doc) {
        m_Doc->ClearExportCounters();
        // CExportSwf1stPass::PushConstant turns this flag on when a text repeats, so a measuring
        // pass has to come after this call for its answer to last.
        m_Doc->ActionPool().m_UsesConstantPool = false;
    }
    // Compression starts at version 6, AS3 at 9 and a string version at 5. Version 8, for example,
    // can be compressed, is not AS3 and has string version 8; version 4 has string version -1.
    m_CanCompress = version > 5;
    m_IsAS3 = version > 8;
    m_StringVersion = version > 4 ? version : -1;
    m_Version = version;
    ResetExportCounters();
    m_Length = 8;
    return 1;
}

// Closed files are set to null, so a repeated call closes nothing twice. Finish passes 0 to close
// the temporary file and still read it back by name.
void CExportSwf0::Abort(int deleteFile)
{
    if (m_StreamFile) {
        std::fclose(m_StreamFile);
        m_StreamFile = nullptr;
    }
    m_StreamOpen = 0;
    if (m_File) {
        std::fclose(m_File);
        m_File = nullptr;
    }
    if (deleteFile) {
        fs::path temp = TempFilePath();
        std::error_code ec;
        if (!temp.empty())
            fs::remove(temp, ec);
    }
}

// The result tells Finish what to do with the temporary file: it is deleted after kCompressFailed
// and kept after kDestinationFailed. `written` is set once the destination has been tried.
CExportSwf0::CompressResult CExportSwf0::CompressTo(const fs::path& temp, const fs::path& destination, int length,
                                                    long long& written)
{
    std::FILE* in = std::fopen(temp.c_str(), "rb");
    if (!in) {
        int error = errno;
        ShowErrno("Open temp file", error);
        swf_messages::Tell(swf_messages::Text(IDS_CANT_OPEN_FILE) + " " + temp.string() +
                           "\r\nError number = " + std::to_string(error));
        return kCompressFailed;
    }
    uint8_t header[8] = {};
    unsigned headerId = 0;
    if (std::fread(header, 1, 8, in) != 8)
        headerId = IDS_CANT_READ_HEADER;
    else if (std::memcmp(header, "FWS", 3) != 0)
        headerId = IDS_ILLEGAL_SWF_HEADER;
    else if ((header[4] | header[5] << 8 | header[6] << 16 | uint32_t(header[7]) << 24) <= 20)
        headerId = IDS_FILE_TOO_SHORT;
    if (headerId) {
        std::fclose(in);
        swf_messages::Tell(headerId);
        return kCompressFailed;
    }

    // The body after the 8-byte header becomes one zlib stream, read and
    // deflated piece by piece rather than held whole in memory.
    z_stream zs{};
    int status = deflateInit(&zs, 9);
    if (status != Z_OK) {
        std::fclose(in);
        swf_messages::Tell(status == Z_MEM_ERROR ? "not enough memory"
                           : status == Z_STREAM_ERROR ? "the level parameter is invalid"
                                                      : "problem encountered in doing compress2");
        return kCompressFailed;
    }
    std::vector<uint8_t> input(1 << 16);
    std::vector<uint8_t> output;
    output.reserve(static_cast<size_t>(length) / 2 + 64);
    uint8_t chunk[1 << 16];
    long remaining = length - 8;
    bool readFailed = false;
    do {
        size_t want = remaining > static_cast<long>(input.size()) ? input.size() : static_cast<size_t>(remaining);
        size_t got = want ? std::fread(input.data(), 1, want, in) : 0;
        if (got != want)
            readFailed = true;
        remaining -= static_cast<long>(got);
        zs.next_in = input.data();
        zs.avail_in = static_cast<uInt>(got);
        // With a length of 100008 the body is 100000 bytes: the first turn reads 65536 with
        // Z_NO_FLUSH, the second reads 34464 with Z_FINISH. A short read also finishes, so that
        // the loop ends, and is reported after the cleanup.
        int flush = remaining <= 0 || readFailed ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled chunk can mean that deflate holds more output, so it is called again
        // until it leaves room.
        do {
            zs.next_out = chunk;
            zs.avail_out = sizeof chunk;
            status = deflate(&zs, flush);
            output.insert(output.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
        } while (zs.avail_out == 0);
    } while (status != Z_STREAM_END && status != Z_STREAM_ERROR);
    deflateEnd(&zs);
    std::fclose(in);
    if (readFailed) {
        swf_messages::Tell(IDS_CANT_READ_HEADER);
        return kCompressFailed;
    }
    if (status != Z_STREAM_END) {
        swf_messages::Tell("problem encountered in doing compress2");
        return kCompressFailed;
    }

    uint8_t cws[8] = {'C', 'W', 'S', static_cast<uint8_t>(m_Version)};
    // The header keeps the uncompressed length, low byte first: 100008 is 0x186A8 and gives A8 86
    // 01 00.
    for (int i = 0; i < 4; ++i)
        cws[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
    const bool replaced = ReplaceFile(destination, [&](platform::ReplacingFile& out) {
        return WriteAll(out, cws, 8) && WriteAll(out, output.data(), output.size());
    });
    written = 8 + static_cast<long long>(output.size());
    return replaced ? kCompressed : kDestinationFailed;
}

int CExportSwf0::Finish(const std::string& destination)
{
    // All pending output has to be in the file before the length is written, because m_Flushed is
    // that length and the seek moves away from the end to offset 4.
    FlushPending();
    FlushBuffer(1);
    if (!SeekFile(4))
        return 0;
    WriteFileUI32(static_cast<uint32_t>(m_Flushed));
    // Writes are buffered, so a full disk may show up only here. The check has to come before
    // Abort(0), which closes the file and sets m_File to null.
    bool flushed = m_File && std::fflush(m_File) == 0 && !std::ferror(m_File);
    Abort(0);

    fs::path temp = TempFilePath();
    int length = m_Flushed;
    if (!flushed) {
        ShowCantCreate(temp, errno ? errno : EIO);
        Abort(1);
        return 0;
    }

    bool compress = m_Doc && m_Doc->GetCompressSwf() && m_CanCompress;
    // The warning is about the file a viewer downloads: a compressed file's
    // size, not the length its header declares.
    long long fileSize = length;
    if (compress) {
        CompressResult result = CompressTo(temp, destination, length, fileSize);
        if (result == kDestinationFailed)
            return 0;  // the temporary file stays
        Abort(1);
        if (result != kCompressed)
            return 0;
    } else {
        std::FILE* in = std::fopen(temp.c_str(), "rb");
        if (!in) {
            ShowErrno("CopyFile", errno);
            return 0;
        }
        bool copied = ReplaceFile(destination, [&](platform::ReplacingFile& out) {
            char chunk[1 << 16];
            size_t got;
            // A count of zero means either the end or a read error. The ferror test after the loop
            // tells them apart, and answering false keeps ReplaceFile from committing a cut-off
            // copy.
            while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
                if (!WriteAll(out, chunk, got))
                    return false;
            }
            return !std::ferror(in);
        });
        std::fclose(in);
        if (!copied)
            return 0;  // the temporary file stays
        Abort(1);
    }
    if (fileSize > kLargeFileWarning)
        swf_messages::Tell(IDS_SWF_TOO_BIG, platform::MB_ICONINFORMATION);
    return 1;
}
