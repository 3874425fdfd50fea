/*
 * Finds, reads and holds the image files a document uses, and writes and reads their records. On
 * first use the file is located, then the virtual LoadImage opens what PathToOpen gives and leaves
 * either a pixel copy or a device bitmap. The device bitmap is rebuilt from the pixel copy when
 * GetBitmapObject is asked for it. Failures set m_LoadFailed, which stops later first-use reads.
 * WriteRecord and Load must agree on the order of the pairs. GetImageSize stands apart and needs
 * no record.
 */
#include "model/bitmap/ShapeBitmap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "common/Notices.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/movie/ZevMovie.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"
#include "render/image/BmpFile.h"

namespace {

constexpr std::string_view kResourcePrefix = "res://";

// "res://<program>.exe/<name>": the name inside the program folder, or empty
// when it would leave it (an absolute name, a ".." step).
std::string ResourceFilePath(const std::string& path)
{
    // The caller must have checked the prefix, since it is cut off by length alone. The program
    // name up to the first slash is dropped without being compared.
    std::string rest = path.substr(kResourcePrefix.size());
    const std::size_t slash = rest.find_first_of("/\\");
    if (slash == std::string::npos)
        return {};
    rest = rest.substr(slash + 1);
    // Done before the checks, so that a step written with backslashes is split like any other.
    std::replace(rest.begin(), rest.end(), '\\', '/');
    // An absolute name joined to the program folder would replace it, and a colon could name a
    // drive.
    if (rest.empty() || rest[0] == '/' || rest.find(':') != std::string::npos)
        return {};
    std::size_t at = 0;
    while (at <= rest.size()) {
        const std::size_t next = std::min(rest.find('/', at), rest.size());
        // Whole steps are compared: "a/../b" is refused, while "a..b" is an ordinary name. The
        // last step ends at the string's size, which puts `at` past it and ends the loop.
        if (rest.compare(at, next - at, "..") == 0)
            return {};
        at = next + 1;
    }
    return (platform::ProgramFolder() / rest).string();
}

}  // namespace

int CShapeBitmap::IsFileNewer(CDocumentHost& document)
{
    std::string path = document.ResolvePath(sImageFile);
    if (path.empty())
        return 0;
    struct stat info {};
    if (::stat(platform::MapPath(path).c_str(), &info) != 0) {
        m_LoadFailed = 1;
        return 0;
    }
    // The file must be strictly later; an equal time counts as unchanged.
    return info.st_mtime > document.GetReferenceTime() ? 1 : 0;
}

int CShapeBitmap::LocateFile(CDocumentHost& document)
{
    if (LocateStoredFile(document, sImageFile, ModelString(IDS_CANT_FIND_IMAGE_FILE), CDocumentHost::MissingFileKind::Image))
        return 1;
    // ReadOnFirstUse gives up at once on this mark, so the user is not asked again at each draw.
    m_LoadFailed = 1;
    return 0;
}

int CShapeBitmap::ReadOnFirstUse(CDocumentHost& document)
{
    // Two threads drawing one picture read it once. Recursive: locating the
    // file may redraw the stage on this thread.
    static std::recursive_mutex reading;
    // One lock serves all records, so different pictures are also read one after another here.
    const std::lock_guard<std::recursive_mutex> lock(reading);
    // Tested under the lock: a thread that waited while another read this picture finds the pixels
    // and does not read again.
    if (HasImageData())
        return 1;
    // The recursive lock lets a redraw on the same thread come back in while LocateFile runs.
    // m_Locating turns it away here, so the search does not start twice.
    if (m_LoadFailed || m_Locating)
        return 0;
    m_Locating = 1;
    const int found = LocateFile(document);
    m_Locating = 0;
    return found && LoadImage(document, 1, 1, 0) && !m_LoadFailed ? 1 : 0;
}

std::string CShapeBitmap::PathToOpen(CDocumentHost& document, int resolvePath) const
{
    std::string path = sImageFile;
    // Converted kinds have their own rule, which may add the resource prefix even when resolvePath
    // is 0.
    if (IsConverted())
        ResolveFilePath(path, resolvePath, document);
    else if (resolvePath)
        path = document.ResolvePath(path);
    // Tested last because the prefix may only just have been added. An empty result makes
    // LoadImage fail without opening anything.
    if (path.compare(0, kResourcePrefix.size(), kResourcePrefix) == 0)
        return ResourceFilePath(path);
    return path;
}

void CShapeBitmap::LoadFailed(const std::string& path, const std::string& reason)
{
    m_LoadFailed = 1;
    struct stat info {};
    m_ReadProblem.clear();
    // The problem text is set only when something is there at the path; for a missing file it
    // stays empty. A closing full stop is dropped from the reason.
    if (!path.empty() && ::stat(platform::MapPath(path).c_str(), &info) == 0)
        m_ReadProblem = "the picture " + platform::ShownPathOf(path) + " cannot be read: " +
                        (reason.ends_with('.') ? reason.substr(0, reason.size() - 1) : reason);
}

void CShapeBitmap::ReleaseImage(int keepPixels)
{
    m_Bitmap.reset();
    m_Palette.clear();
    // The placeholder mark describes m_Pixels, so the two are kept or cleared together.
    if (!keepPixels) {
        m_Pixels.clear();
        m_Placeholder = 0;
    }
}

void CShapeBitmap::CopyPixels(int readPixels)
{
    if (!readPixels || !m_Bitmap) {
        // The single element makes GetPixels return a vector although there is no picture;
        // HasImageData tells the two apart through m_Placeholder. The device bitmap is kept in
        // this case.
        m_Pixels.assign(1, 0);
        m_Placeholder = 1;
        return;
    }
    // Width and height must already match the device bitmap, as they decide how many words are
    // read from it: 640 by 480 gives 307200.
    m_PixelCount = m_Width * m_Height;
    m_Pixels.resize(static_cast<std::size_t>(m_PixelCount));
    const std::uint32_t* bits = m_Bitmap->GetBits();
    for (std::size_t i = 0; i < m_Pixels.size(); ++i)
        m_Pixels[i] = render::ColorRefFromPixel(bits[i] & 0x00FFFFFFu);
    m_Placeholder = 0;
    m_Bitmap.reset();
}

// The record owns the result, which is valid until the next load, release or pixel copy drops it.
// The lock keeps two threads from each making one.
const CDibSurface* CShapeBitmap::GetBitmapObject() const
{
    const std::lock_guard<std::mutex> lock(m_BitmapMaking);
    // Returns the bitmap already held, or null when the pixel copy is absent or does not fit the
    // size.
    if (m_Bitmap || !HasImageData() || m_Pixels.size() != static_cast<std::size_t>(m_Width) * m_Height)
        return m_Bitmap.get();
    auto bitmap = std::make_unique<CDibSurface>();
    // Nothing is stored on failure, so a later call tries again.
    if (!bitmap->Create(m_Width, m_Height))
        return nullptr;
    std::uint32_t* bits = bitmap->GetBits();
    for (std::size_t i = 0; i < m_Pixels.size(); ++i)
        bits[i] = render::PixelFromColorRef(m_Pixels[i]);
    m_Bitmap = std::move(bitmap);
    return m_Bitmap.get();
}

int CShapeBitmap::LoadImage(CDocumentHost& document, int readPixels, int resolvePath, int /*keepPixels*/)
{
    // This kind ignores keepPixels: the old pixel copy always goes.
    ReleaseImage(0);
    const std::string path = PathToOpen(document, resolvePath);
    auto bitmap = std::make_unique<CDibSurface>();
    if (path.empty() || !render::LoadBmpFile(path, *bitmap, &m_Palette, 1)) {
        LoadFailed(path, "it is not a bitmap file of more than 16 colours");
        common::Tell(ModelString(IDS_PROBLEM_LOADING_BITMAP) + (path.empty() ? sImageFile : platform::ShownPathOf(path)));
        return 0;
    }
    m_ReadProblem.clear();
    m_Bitmap = std::move(bitmap);
    // The size is taken before CopyPixels, which counts by it and may drop the bitmap.
    m_Width = m_Bitmap->GetWidth();
    m_Height = m_Bitmap->GetHeight();
    CopyPixels(readPixels);
    return 1;
}

int CShapeBitmap::SaveImageFile(const std::string& /*path*/) { return 1; }
int CShapeBitmap::SaveBmp(const std::string& /*path*/) { return 0; }

int CShapeBitmap::GetAlpha(int /*x*/, int /*y*/) const { return 255; }

// PathToOpen does not call this for a kind that is not converted; it resolves through the document
// instead.
void CShapeBitmap::ResolveFilePath(std::string& /*path*/, int /*resolve*/, const CDocumentHost& /*document*/) const {}

COLORREF CShapeBitmap::GetPixel(int x, int y) const
{
    if (m_Width <= 0 || m_Height <= 0 || m_Pixels.size() != static_cast<std::size_t>(m_Width) * m_Height)
        return 0xFFFFFF;
    // In a picture 10 wide, x = -3 reads column 0 and x = 12 reads column 9.
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    return m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
}

void CShapeBitmap::GetExportInfo(std::string& linkage, std::string& className, std::string& baseClass, int& option,
                                 int& exported) const
{
    linkage = m_strLinkage;
    className = m_strClass;
    baseClass = m_strBaseClass;
    option = m_ExportOption;
    exported = m_bExport;
}

// The linkage name that GetExportInfo also returns is not a parameter here and keeps its value.
void CShapeBitmap::SetExportInfo(const std::string& className, const std::string& baseClass, int option, int exported)
{
    m_strClass = className;
    m_strBaseClass = baseClass;
    m_ExportOption = option;
    m_bExport = exported;
}

CShapeBitmap* CShapeBitmap::Clone() const { return CopyInto(new CShapeBitmap(sImageFile)); }

// The caller passes a new record of its own class, so the virtual LoadImage picks the matching
// reader. The picture is read from its file again, not copied from memory. Name, linkage and class
// names are not carried over.
CShapeBitmap* CShapeBitmap::CopyInto(CShapeBitmap* copy) const
{
    copy->m_LoadFailed = m_LoadFailed;
    copy->m_ReadProblem = m_ReadProblem;
    copy->m_Value1 = m_Value1;
    copy->m_ExportId = m_ExportId;
    copy->m_Value50 = m_Value50;
    // A failed source is not tried again, which would show its message a second time; the copy
    // takes over its mark and reason.
    if (!m_LoadFailed)
        copy->LoadImage(GetDocumentHost(), 1, 1, 0);
    return copy;
}

CShapeBitmap* CShapeBitmap::CloneIntoMovie(CZevMovie& movie) const
{
    // Clone is virtual, so the movie receives a record of the source's own class.
    CShapeBitmap* copy = Clone();
    movie.AddShapeBitmap(copy);
    return copy;
}

// ---- records ----

int CShapeBitmap::WriteRecord(CRecordWriter& writer, const char* tag, const char* badPointer) const
{
    // Tested before the tag, so a refused record writes nothing.
    if (m_Valid != 1) {
        writer.ReportProblem(badPointer);
        return 0;
    }
    writer.Tag(tag);
    // Load reads the pairs in this same order; a change here needs the matching change there.
    writer.Text("$fi$", sImageFile);
    writer.Text("$n$", m_strName);
    writer.Text("$lk$", m_strLinkage);
    writer.Text("$cl$", m_strClass);
    writer.Text("$bc$", m_strBaseClass);
    writer.Int("$ex$", m_bExport);
    return writer.Ok() ? 1 : 0;
}

int CShapeBitmap::Save(CRecordWriter& writer) const { return WriteRecord(writer, "$b$", "bad CShapeBitmap pointer"); }

int CShapeBitmap::SaveLibrary(CRecordWriter& writer) const
{
    return WriteRecord(writer, "$blb$", "bad CShapeBitmap pointer");
}

int CShapeBitmap::Load(CRecordReader& reader)
{
    reader.SetClass("CShapeBitmap");
    const int version = reader.Version();
    if (!reader.Text(sImageFile, "$fi$", "$file$", "$file$"))
        return 0;
    // Older files hold fewer pairs: version 62 has the file name only, version 80 adds name and
    // linkage, and from 96 on the class names and export flag follow. Fields a file lacks keep
    // their values.
    if (version >= 63 && (!reader.Text(m_strName, "$n$") || !reader.Text(m_strLinkage, "$lk$")))
        return 0;
    if (version >= 96 && (!reader.Text(m_strClass, "$cl$") || !reader.Text(m_strBaseClass, "$bc$") ||
                          !reader.Bool(m_bExport, "$ex$")))
        return 0;
    return 1;
}

// ---- header sizes ----

int CShapeBitmap::GetImageSize(const std::string& path, int& width, int& height)
{
    // O_NONBLOCK keeps the open from hanging on a named pipe; the regular-file test below then
    // turns it away.
    const int fd = ::open(platform::MapPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, because the calls that show the message may change errno.
        const int error = errno;
        common::Tell("Unable to open sImageFile in CShapeBitmap in GetImageSize");
        common::Tell("Error number = " + std::to_string(error));
        return 0;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    const long long size = info.st_size;
    // Reads at a given offset and refuses any range that leaves the file, which is also what ends
    // the segment walk on a cut-off JPEG.
    auto readAt = [&](long long offset, unsigned char* out, std::size_t n) {
        return offset >= 0 && offset + static_cast<long long>(n) <= size &&
               ::pread(fd, out, n, static_cast<off_t>(offset)) == static_cast<ssize_t>(n);
    };
    unsigned char b[24];
    // 24 bytes reach to the end of the PNG height, the furthest field read from this buffer.
    if (size < 24 || !readAt(0, b, 24))
        return 0;
    if (b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        // Every JPEG: walk the segments to the first frame header.
        long long at = 2;
        unsigned char m[9];
        while (readAt(at, m, 4)) {
            if (m[0] != 0xFF)
                return 0;
            const int marker = m[1];
            if (marker == 0xFF) {  // fill byte
                ++at;
                continue;
            }
            // C4, C8 and CC lie within the range of frame markers but are not frame headers.
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                if (!readAt(at, m, 9))
                    return 0;
                // After marker, length and one precision byte come height and then width, high
                // byte first: 01 E0 is 480.
                height = m[5] << 8 | m[6];
                width = m[7] << 8 | m[8];
                return 1;
            }
            // These markers stand alone with no length field, so only their two bytes are skipped.
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
                at += 2;
                continue;
            }
            if (marker == 0xD9 || marker == 0xDA)
                return 0;  // no frame header before the data
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 puts the next one at 20. Each step moves forward, so the walk ends.
            at += 2 + (m[2] << 8 | m[3]);
        }
        return 0;
    }
    if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F') {
        // GIF stores the low byte first: 40 01 is 320.
        width = b[6] | b[7] << 8;
        height = b[8] | b[9] << 8;
        return 1;
    }
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The first chunk's type follows the 8-byte signature and a 4-byte length, hence offset 12;
    // its data starts at 16.
    if (std::memcmp(b, png, 8) == 0 && std::memcmp(b + 12, "IHDR", 4) == 0) {
        auto be = [&](int i) {
            // High byte first, so 00 00 02 80 is 640. The bytes are widened to unsigned before
            // shifting, so a high first byte does not overflow an int.
            return static_cast<int>(std::uint32_t(b[i]) << 24 | std::uint32_t(b[i + 1]) << 16 |
                                    std::uint32_t(b[i + 2]) << 8 | b[i + 3]);
        };
        width = be(16);
        height = be(20);
        return 1;
    }
    return 0;
}
