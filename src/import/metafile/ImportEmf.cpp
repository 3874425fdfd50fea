/*
 * Converts an enhanced metafile held in memory into N-sided shapes on the current key frame.
 * ImportBytes first walks the records to check their sizes, then walks them again and hands each
 * to HandleRecord, which updates the mapping, the object table and the current point or adds
 * shapes. Coordinates go from logical units through DeviceX and DeviceY to device pixels and then
 * through m_Scale to stage units, so records must be handled in file order. Embedded bitmaps are
 * written out as BMP files and used as fills. Tidy runs last, on the selected shapes only, to fit
 * the finished drawing.
 */
#include "import/metafile/ImportEmf.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "document/ZevDoc.h"
#include "import/MediaFile.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/FileSystem.h"

#include <filesystem>

namespace {

constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"

uint32_t U32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
int32_t I32(const unsigned char* p) { return static_cast<int32_t>(U32(p)); }
int16_t I16(const unsigned char* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// The points of a poly record: a count at `countAt`, then pairs of 32-bit
// (or 16-bit) values; empty when the record is too short for them.
std::vector<MetafilePoint> Points(const unsigned char* r, uint32_t size, uint32_t countAt, uint32_t count,
                                  uint32_t first, bool small)
{
    std::vector<MetafilePoint> points;
    const uint64_t pair = small ? 4 : 8;
    // Dividing the space left, rather than multiplying count, keeps a huge count from wrapping
    // round. With size 44 and first 28, sixteen bytes remain: two 32-bit points or four 16-bit
    // ones. A larger count gives an empty list.
    if (countAt + 4 > size || first > size || count > (size - first) / pair)
        return points;
    points.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const unsigned char* p = r + first + i * pair;
        if (small)
            points.push_back({static_cast<double>(I16(p)), static_cast<double>(I16(p + 2))});
        else
            points.push_back({static_cast<double>(I32(p)), static_cast<double>(I32(p + 4))});
    }
    return points;
}

// The messages of the conversion step's result codes.
const char* kNotEmf = "Unexpected file format encountered; the header does not correspond to the expected file type.";
const char* kDamaged = "File is damaged. An identifiable header was encountered but the actual data does not match "
                       "the expected file structure for the format associated with that header.";

}  // namespace

CImportEmf::CImportEmf(std::string path, std::string imageFolder, int level, CZevDoc& doc)
    : CMetafileImport(doc, level, true), m_SourcePath(std::move(path)), m_ImageFolder(std::move(imageFolder))
{
}

namespace {

// Device pixels (at 96 per inch) of one logical unit of the fixed modes.
double ModeFactor(int mode)
{
    // Mode 2 has 254 units to the inch, so 254 logical units make 96 pixels. A mode not listed
    // counts one unit as one pixel.
    switch (mode) {
    case 2: return 96.0 / 254.0;    // 0.1 mm
    case 3: return 96.0 / 2540.0;   // 0.01 mm
    case 4: return 0.96;            // 0.01 inch
    case 5: return 0.096;           // 0.001 inch
    case 6: return 96.0 / 1440.0;   // twips
    default: return 1.0;
    }
}

}  // namespace

// Takes a logical x to device pixels. The two modes with free extents stretch the window to the
// viewport: with origins at 0, a window extent of 2000 and a viewport extent of 500, 400 becomes
// 100. A window extent of 0 would divide by zero, so such a mapping uses the plain factor instead.
double CImportEmf::DeviceX(double v) const
{
    if ((m_MapMode == 7 || m_MapMode == 8) && m_WindowExtX != 0 && m_ViewportExtX != 0)
        return (v - m_WindowOrgX) * m_ViewportExtX / m_WindowExtX + m_ViewportOrgX;
    return (v - m_WindowOrgX) * ModeFactor(m_MapMode) + m_ViewportOrgX;
}

// Works as DeviceX does. The fixed modes count y upwards, which is left as it is here and turned
// over for the whole drawing at the end of Tidy.
double CImportEmf::DeviceY(double v) const
{
    if ((m_MapMode == 7 || m_MapMode == 8) && m_WindowExtY != 0 && m_ViewportExtY != 0)
        return (v - m_WindowOrgY) * m_ViewportExtY / m_WindowExtY + m_ViewportOrgY;
    return (v - m_WindowOrgY) * ModeFactor(m_MapMode) + m_ViewportOrgY;
}

// Takes a logical x to stage units. With m_Scale at 0.5 a device x of 5000 gives 2500 and is held
// at 2000, so a stray point cannot stretch the drawing without limit.
double CImportEmf::ScaleX(double v) const
{
    return std::clamp(static_cast<double>(static_cast<float>(DeviceX(v) * m_Scale)), -2000.0, 2000.0);
}

double CImportEmf::ScaleY(double v) const
{
    return std::clamp(static_cast<double>(static_cast<float>(DeviceY(v) * m_Scale)), -2000.0, 2000.0);
}

int CImportEmf::PenUnits(int width) const
{
    // -1: a null pen; -2: a pen the interpreter draws one unit wide; else
    // logical units, a cosmetic (0) or thin pen still one unit.
    if (width == -1)
        return 0;
    if (width == -2)
        return 1;
    // The difference of two mapped points cancels the origins and leaves the stage units per
    // logical unit; fabs covers a mirrored axis. At a scale of 0.25 a width of 20 gives 5.5, cut
    // to 5, and a width of 1 gives 0, raised to 1.
    const double scale = std::fabs(DeviceX(1) - DeviceX(0)) * m_Scale;
    return std::max(1, static_cast<int>(std::fmin(width * scale + 0.5, 10000.0)));
}

// True for a pen coded -2 and for a width that rounds to nothing, which PenUnits has to raise to
// 1. At a scale of 0.25 a width of 1 qualifies (0.75), while a width of 3 (1.25) does not,
// although both are drawn one unit wide.
bool CImportEmf::IsOneUnitPen(int width) const
{
    if (width == -2)
        return true;
    const double scale = std::fabs(DeviceX(1) - DeviceX(0)) * m_Scale;
    return width >= 0 && width * scale + 0.5 < 1.0;
}

int CImportEmf::Import()
{
    std::string bytes, problem;
    if (!vector_import::ReadInputFile(m_SourcePath, vector_import::kMaxInputBytes, bytes, problem)) {
        AddMessage("Error opening the file; could be a file-not-found error.  This error could occur on occasion "
                   "when illegal or unrecognized file formats are encountered. (" + problem + ")");
        return 0;
    }
    return ImportBytes(bytes);
}

int CImportEmf::ImportBytes(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t length = bytes.size();
    // The length is tested first, because the reads of the record type and of the signature at
    // byte 40 depend on it.
    if (length < 88 || U32(data) != 1 || U32(data + 40) != kEmfSignature) {
        AddMessage(kNotEmf);
        return 0;
    }
    // Every record is checked before any is drawn, so a damaged file adds
    // nothing.
    std::size_t offset = 0;
    while (offset < length) {
        if (length - offset < 8) {
            AddMessage(kDamaged);
            return 0;
        }
        const uint32_t type = U32(data + offset), size = U32(data + offset + 4);
        // A size of at least 8 makes the walk advance, and one within the bytes left lets the
        // second walk and HandleRecord read the record without testing for the end of the file
        // again.
        if (size < 8 || size % 4 != 0 || size > length - offset) {
            AddMessage(kDamaged);
            return 0;
        }
        offset += size;
        // Bytes after the end record are neither checked nor drawn. A file without one passes when
        // its last record ends exactly at the end of the file.
        if (type == EMR_EOF)
            break;
    }
    // From here on, selected means made by this import, which Tidy relies on.
    if (CVKeyFrame* frame = KeyFrame())
        frame->DeselectShapes();
    offset = 0;
    while (offset < length) {
        const uint32_t size = U32(data + offset + 4);
        const uint32_t type = U32(data + offset);
        if (!HandleRecord(data + offset, size))
            break;
        offset += size;
        if (type == EMR_EOF)
            break;
    }
    // A picture that could not be written fails the import, which keeps none of its files.
    if (m_MediaFailed)
        return 0;
    if (m_UnconvertedCount > 0)
        AddMessage(std::to_string(m_UnconvertedCount) + " uncoded functions were encountered.");
    // This counts records met, not shapes made, so a file with only bitmap records passes even
    // when its bitmaps were left out.
    if (m_ConvertedCount == 0) {
        AddMessage("No vector drawing commands encountered. Most likely bitmap based clipart.");
        return 0;
    }
    if (m_RasterCount > m_BitmapCount)
        AddMessage(std::to_string(m_RasterCount - m_BitmapCount) + " bitmap records were not imported.");
    if (m_TooManyShapes)
        AddMessage("Too many shapes so some not imported.");
    Tidy();
    return 1;
}

int CImportEmf::HandleRecord(const unsigned char* r, uint32_t size)
{
    if (!r)
        return 0;
    CVKeyFrame* frame = KeyFrame();
    if (!frame)
        return 0;
    // The count includes shapes that were in the frame before the import. Returning 1 lets the
    // walk go on, but from then on mapping and object records are passed over too.
    if (frame->GetShapeCount() > 4096) {
        m_TooManyShapes = 1;
        return 1;
    }
    const uint32_t type = U32(r);
    // A field beyond the end of a short record reads as 0 instead of taking bytes of the next
    // record.
    auto field = [&](uint32_t at) -> uint32_t { return at + 4 <= size ? U32(r + at) : 0; };
    auto sfield = [&](uint32_t at) -> int32_t { return static_cast<int32_t>(field(at)); };
    switch (type) {
    case EMR_HEADER: {
        const double width = static_cast<double>(sfield(16)) - sfield(8);
        // Bounds from 0 to 2000 give a scale of 0.5 and, as the last pixel counts, a right canvas
        // edge of 2001 * 0.5 = 1000.5. The width is taken in double, because the difference of two
        // 32-bit values can overflow.
        m_Scale = width > 1000 ? 1000.0 / width : 1.0;
        // The bounds are device units and inclusive.
        for (int i = 0; i < 4; ++i)
            m_HeaderBounds[i] = sfield(8 + 4 * i);
        SetCanvas(sfield(8) * m_Scale, sfield(12) * m_Scale, (sfield(16) + 1.0) * m_Scale, (sfield(20) + 1.0) * m_Scale);
        break;
    }
    case EMR_POLYBEZIER: case EMR_POLYBEZIER16:
    case EMR_POLYGON: case EMR_POLYGON16:
    case EMR_POLYLINE: case EMR_POLYLINE16:
    case EMR_POLYBEZIERTO: case EMR_POLYBEZIERTO16:
    case EMR_POLYLINETO: case EMR_POLYLINETO16: {
        const bool small = type >= EMR_POLYBEZIER16;
        // The 16-bit types lie at one fixed distance from their 32-bit twins: EMR_POLYGON16 is 86,
        // less 83 gives EMR_POLYGON, 3.
        const uint32_t base = small ? type - (EMR_POLYBEZIER16 - EMR_POLYBEZIER) : type;
        const std::vector<MetafilePoint> points = Points(r, size, 24, field(24), 28, small);
        ++m_ConvertedCount;
        if (base == EMR_POLYBEZIER || base == EMR_POLYBEZIERTO)
            AddPolyBezier(points, base == EMR_POLYBEZIERTO);
        else if (base == EMR_POLYGON)
            AddPolygon(points);
        else
            AddPolyline(points, base == EMR_POLYLINETO);
        break;
    }
    case EMR_POLYPOLYLINE: case EMR_POLYPOLYLINE16: case EMR_POLYDRAW: case EMR_POLYDRAW16:
        ++m_UnconvertedCount;
        break;
    case EMR_POLYPOLYGON: case EMR_POLYPOLYGON16: {
        // The 16-bit form is what PostScript converters write for filled paths.
        const bool small = type == EMR_POLYPOLYGON16;
        const uint32_t polygons = field(24), total = field(28);
        // Tested before the vector is sized, so a false count cannot ask for gigabytes. The counts
        // start at byte 32 and the points follow them, at 44 for three polygons.
        if (polygons > (size - std::min<uint32_t>(size, 32)) / 4) {
            ++m_ConvertedCount;
            break;
        }
        std::vector<uint32_t> counts(polygons);
        for (uint32_t i = 0; i < polygons; ++i)
            counts[i] = field(32 + 4 * i);
        ++m_ConvertedCount;
        AddPolyPolygon(Points(r, size, 28, total, 32 + 4 * polygons, small), counts);
        break;
    }
    case EMR_SETPIXELV: case EMR_PAINTRGN: case EMR_MASKBLT: case EMR_PLGBLT:
        ++m_RasterCount;
        break;
    case EMR_SETMAPMODE:
        m_MapMode = sfield(8);
        break;
    case EMR_SETWINDOWEXTEX: m_WindowExtX = sfield(8), m_WindowExtY = sfield(12); break;
    case EMR_SETWINDOWORGEX: m_WindowOrgX = sfield(8), m_WindowOrgY = sfield(12); break;
    case EMR_SETVIEWPORTEXTEX: m_ViewportExtX = sfield(8), m_ViewportExtY = sfield(12); break;
    case EMR_SETVIEWPORTORGEX: m_ViewportOrgX = sfield(8), m_ViewportOrgY = sfield(12); break;
    case EMR_MOVETOEX:
        // Stored in stage units, so a later change of the mapping does not move the current point.
        m_CurX = ScaleX(sfield(8));
        m_CurY = ScaleY(sfield(12));
        break;
    case EMR_SELECTOBJECT: {
        const uint32_t index = field(8);
        // The high bit marks a stock object, which no create record describes. Its row in kStock
        // holds red, green, blue, a fill or width flag and the kind: 0x80000007 gives a black pen
        // of width -2, one unit wide.
        if (index & 0x80000000u) {
            static const int kStock[9][5] = {{255, 255, 255, 1, 2}, {204, 204, 204, 1, 2}, {127, 127, 127, 1, 2},
                                             {51, 51, 51, 1, 2},    {0, 0, 0, 1, 2},       {255, 255, 255, 0, 2},
                                             {255, 255, 255, 1, 1}, {0, 0, 0, 1, 1},       {0, 0, 0, 0, 1}};
            const uint32_t stock = index & 0x7FFFFFFFu;
            if (stock > 8)
                break;
            const int kind = kStock[stock][4];
            // Entry 0 can hold the stock brush, since index 0 stands for the metafile itself and
            // created objects start at 1.
            const int entry = kind == 2 ? 0 : kStockPenEntry;
            EmfObject& o = m_Objects[entry];
            o.red = kStock[stock][0], o.green = kStock[stock][1], o.blue = kStock[stock][2];
            o.kind = kind;
            if (kind == 2)
                o.fill = kStock[stock][3];
            else
                o.width = kStock[stock][3] ? -2 : -1;
            SelectObject(entry);
        } else if (index < kObjectCount) {
            SelectObject(static_cast<int>(index));
        }
        break;
    }
    case EMR_CREATEPEN:
    case EMR_EXTCREATEPEN: {
        const uint32_t index = field(8);
        if (index >= kObjectCount)
            break;
        const uint32_t style = type == EMR_CREATEPEN ? field(12) : field(28);
        const int width = type == EMR_CREATEPEN ? sfield(16) : sfield(32);
        const uint32_t colour = type == EMR_CREATEPEN ? field(24) : field(40);
        EmfObject& o = m_Objects[index];
        o.kind = 1;
        if (style == 0 || style == 2 || style == 3 || style == 4 || style == 6) {
            o.red = static_cast<int>(colour & 0xff), o.green = static_cast<int>(colour >> 8 & 0xff);
            o.blue = static_cast<int>(colour >> 16 & 0xff);
            // Widths are logical units like the coordinates (PenUnits).
            o.width = std::max(0, width);
        } else if (style == 5) {
            o.red = o.green = o.blue = 0, o.width = -1;
        } else {
            o.red = o.green = o.blue = 0, o.width = -2;
        }
        break;
    }
    case EMR_CREATEBRUSHINDIRECT: {
        const uint32_t index = field(8);
        if (index >= kObjectCount)
            break;
        const uint32_t style = field(12), colour = field(16);
        EmfObject& o = m_Objects[index];
        o.kind = 2;
        // A hatched brush, style 2, fills with its plain colour; the null brush, style 1, does not
        // fill.
        if (style == 0 || style == 2) {
            o.red = static_cast<int>(colour & 0xff), o.green = static_cast<int>(colour >> 8 & 0xff);
            o.blue = static_cast<int>(colour >> 16 & 0xff);
            o.fill = 1;
        } else if (style == 1) {
            o.red = o.green = o.blue = 0, o.fill = 0;
        } else {
            o.red = o.green = o.blue = 255, o.fill = 0;
        }
        break;
    }
    case EMR_DELETEOBJECT: {
        const uint32_t index = field(8);
        if (index < kObjectCount)
            m_Objects[index].kind = 0;
        break;
    }
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
        ++m_ConvertedCount;
        if (type == EMR_ELLIPSE)
            AddEllipse(sfield(8), sfield(12), sfield(16), sfield(20));
        else
            AddRectangle(sfield(8), sfield(12), sfield(16), sfield(20));
        break;
    case EMR_LINETO:
        ++m_ConvertedCount;
        AddLineTo(sfield(8), sfield(12));
        m_CurX = ScaleX(sfield(8));
        m_CurY = ScaleY(sfield(12));
        break;
    case EMR_BEGINPATH:
        // Clears old marks, so that the next PaintPath leaves shapes from before this record
        // alone. The lookup uses find because Info would make an entry for shapes this import did
        // not create.
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record)
                if (auto it = m_Info.find(record); it != m_Info.end())
                    it->second.m_nPathMark = 0;
        m_CurrentShape = nullptr;
        break;
    case EMR_CLOSEFIGURE:
        if (m_CurrentShape)
            m_CurrentShape->CloseShape();
        break;
    case EMR_FILLPATH: PaintPath(true, false); break;
    case EMR_STROKEANDFILLPATH: PaintPath(true, true); break;
    case EMR_STROKEPATH: PaintPath(false, true); break;
    case EMR_BITBLT: case EMR_STRETCHBLT: case EMR_SETDIBITSTODEVICE: case EMR_STRETCHDIBITS:
        ++m_RasterCount;
        ++m_ConvertedCount;
        if (AddBitmapRecord(r, size, type))
            ++m_BitmapCount;
        else if (m_MediaFailed)
            return 0;
        break;
    default:
        break;
    }
    return 1;
}

bool CImportEmf::AddBitmapRecord(const unsigned char* r, uint32_t size, uint32_t type)
{
    // Where each record keeps its destination and its device-independent
    // bitmap: the header (BITMAPINFO) and the pixel bits.
    struct Layout {
        uint32_t dest, destSize, info, bits;
        bool sizeIsSource;
    };
    Layout layout{};
    switch (type) {
    case EMR_BITBLT: layout = {24, 32, 84, 92, false}; break;
    case EMR_STRETCHBLT: layout = {24, 32, 84, 92, false}; break;
    case EMR_SETDIBITSTODEVICE: layout = {24, 40, 48, 56, true}; break;
    default: layout = {24, 72, 48, 56, false}; break;
    }
    auto field = [&](uint32_t at) -> uint32_t { return at + 4 <= size ? U32(r + at) : 0; };
    // Each of the two offsets is followed by its byte count. The tests below compare a count with
    // size minus its offset, after checking the offset, so that no sum can wrap.
    const uint32_t infoAt = field(layout.info), infoSize = field(layout.info + 4);
    const uint32_t bitsAt = field(layout.bits), bitsSize = field(layout.bits + 4);
    // A raster operation without a source bitmap paints no picture.
    if (infoSize < 40 || bitsSize == 0 || infoAt > size || infoSize > size - infoAt || bitsAt > size ||
        bitsSize > size - bitsAt)
        return false;
    // A negative height means rows stored top down; the lower limit also keeps the std::abs below
    // within range.
    const int32_t width = I32(r + infoAt + 4), height = I32(r + infoAt + 8);
    if (width <= 0 || height == 0 || width > 16384 || height > 16384 || height < -16384)
        return false;
    if (m_ImageFolder.empty()) {
        AddMessage("A bitmap was left out: no folder for extracted images.");
        return false;
    }
    CZevMovie* movie = Doc().GetCurrentMovie();
    if (!movie)
        return false;
    // The bitmap as a BMP file: the file header, then the record's own
    // BITMAPINFO and bits.
    std::string file = "BM";
    auto put32 = [&file](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    // The 14-byte header is the two letters, the file size, a zero and the offset of the pixels.
    // With a 40-byte info block and 1200 bytes of pixels, size and offset are 1254 and 54.
    put32(14 + infoSize + bitsSize);
    put32(0);
    put32(14 + infoSize);
    file.append(reinterpret_cast<const char*>(r + infoAt), infoSize);
    file.append(reinterpret_cast<const char*>(r + bitsAt), bitsSize);
    std::string path;
    // A file that cannot be written fails the whole import, while a bitmap that cannot be read
    // back below is only left out.
    if (!WriteImageFile(file, path)) {
        m_MediaFailed = true;
        return false;
    }
    auto* bitmap = new CShapeBitmap(path);
    if (!bitmap->LoadImage(Doc(), 1, 0, 1) || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0) {
        delete bitmap;
        // A picture nothing fills with is not left beside the document.
        import_media::RemoveFiles({path});
        AddMessage("Cannot read the bitmap that was written; it is left out");
        return false;
    }
    // Recorded as soon as the picture is in use, so that a later failure can remove the file.
    m_MediaFiles.push_back(path);
    movie->AddShapeBitmap(bitmap);
    // The picture fills its destination rectangle.
    const double left = ScaleX(static_cast<int32_t>(field(layout.dest)));
    const double top = ScaleY(static_cast<int32_t>(field(layout.dest + 4)));
    const int32_t destWidth = static_cast<int32_t>(field(layout.destSize));
    const int32_t destHeight = static_cast<int32_t>(field(layout.destSize + 4));
    const double right = ScaleX(static_cast<int32_t>(field(layout.dest)) + (destWidth ? destWidth : width));
    const double bottom =
        ScaleY(static_cast<int32_t>(field(layout.dest + 4)) + (destHeight ? destHeight : std::abs(height)));
    NSidedByFrame* shape = NewVectorShape(1, 0xFFFFFF, 0, 0, 1);
    if (!shape) {
        m_TooManyShapes = 1;
        return false;
    }
    shape->GetShape()->SetFillBitmap(bitmap);
    AddLine(*shape, left, top);
    AddLine(*shape, right, top);
    AddLine(*shape, right, bottom);
    AddLine(*shape, left, bottom);
    shape->SetBsx(static_cast<float>((right - left) / bitmap->GetWidth()));
    shape->SetBsy(static_cast<float>((bottom - top) / bitmap->GetHeight()));
    shape->SetFillBitmapX(vector_import::FiniteCoordinate(std::min(left, right)));
    shape->SetFillBitmapY(vector_import::FiniteCoordinate(std::min(top, bottom)));
    return true;
}

bool CImportEmf::WriteImageFile(const std::string& bytes, std::string& path)
{
    import_media::NewFile file;
    std::string error;
    // For plan.emf and a counter of 3 the file is plan_Img3.bmp, or the next free number; the
    // counter then stands one past it.
    if (!file.Create(m_ImageFolder, std::filesystem::path(m_SourcePath).stem().string() + "_Img", m_ImageCounter,
                     ".bmp", error)) {
        AddMessage("Cannot open file for writing! " + error);
        return false;
    }
    path = file.Path();
    if (file.Append(bytes.data(), bytes.size(), error) && file.Close(error))
        return true;
    AddMessage("Cannot write to file! " + error);
    import_media::RemoveFiles({path});
    return false;
}

// Gives the marked shapes the brush and pen selected now, whatever was selected when they were
// made, because a path gets its look from the record that paints it.
void CImportEmf::PaintPath(bool fill, bool stroke)
{
    if (!m_CurrentShape)
        return;
    m_CurrentShape->CloseShape();
    CVKeyFrame* frame = KeyFrame();
    for (ShapeByFrame* record : frame->CurrentShapes()) {
        const vector_import::ImportedShape* info = record ? FindInfo(record) : nullptr;
        auto* shape = dynamic_cast<NSidedByFrame*>(record);
        if (!info || !info->m_nPathMark || !shape)
            continue;
        if (fill) {
            shape->SetBodyColor(BrushColor());
            ApplyFillDecision(*shape);
        }
        if (stroke) {
            if (!fill)
                shape->SetUnfilled();
            shape->SetOutlineColor(PenColor());
            shape->SetOutlineThickness(PenWidth(1));
            // Remembered for FrameLogicalBounds, which must not widen such a pen.
            Info(shape).m_bOneUnitPen = SelectedPenIsOneUnit() ? 1 : 0;
        }
    }
}

void CImportEmf::FrameLogicalBounds(const std::vector<NSidedByFrame*>& shapes, float& left, float& top, float& right,
                                    float& bottom)
{
    float l, t, r, b;
    const auto overlaps = [&](double cl, double ct, double cr, double cb) {
        return left < cr && right > cl && top < cb && bottom > ct;
    };
    // A drawing that already overlaps the canvas needs no correction, and a scale that is not
    // positive could not be inverted below.
    if (!GetCanvas(l, t, r, b) || overlaps(l, t, r, b) || m_Scale <= 0)
        return;
    // Some producers write the header bounds in logical units: when the
    // drawing lies off the bounds as device units but on them taken through
    // the window and viewport, those are its frame, and the header's
    // shrinking (meant for device units) is undone.
    const double ml = std::min(DeviceX(m_HeaderBounds[0]), DeviceX(m_HeaderBounds[2] + 1.0));
    const double mr = std::max(DeviceX(m_HeaderBounds[0]), DeviceX(m_HeaderBounds[2] + 1.0));
    const double mt = std::min(DeviceY(m_HeaderBounds[1]), DeviceY(m_HeaderBounds[3] + 1.0));
    const double mb = std::max(DeviceY(m_HeaderBounds[1]), DeviceY(m_HeaderBounds[3] + 1.0));
    if (!overlaps(ml * m_Scale, mt * m_Scale, mr * m_Scale, mb * m_Scale) || mr - ml < 1 || mb - mt < 1)
        return;
    // Say the header gives 5000 to 7000, so m_Scale is 0.5 and the canvas starts at 2500, while a
    // window origin of 5000, a window extent of 2000 and a viewport extent of 500 put the drawing
    // at 0 to 250. The mapped frame is 0 to 500.25 pixels, so the drawing grows by 2 and reaches 0
    // to 500.
    const auto grow = static_cast<float>(1.0 / m_Scale);
    // The frame's corner at the origin, so that only its size decides the fit.
    const auto dx = static_cast<float>(-ml), dy = static_cast<float>(-mt);
    for (NSidedByFrame* shape : shapes) {
        if (grow != 1.0f) {
            shape->ScaleAbout(grow, 0, 0);
            // A cosmetic pen stays one unit wide; a pen of logical width
            // grows with the drawing.
            const vector_import::ImportedShape* info = FindInfo(shape);
            if (!info || !info->m_bOneUnitPen)
                shape->SetOutlineThickness(
                    static_cast<int>(static_cast<float>(shape->GetOutlineThickness()) * grow + 0.5f));
        }
        shape->MoveBy(dx, dy);
    }
    // The bounds follow the shapes, because Tidy goes on to fit the drawing by them.
    left = left * grow + dx, right = right * grow + dx, top = top * grow + dy, bottom = bottom * grow + dy;
    SetCanvas(0, 0, mr - ml, mb - mt);
}

void CImportEmf::Tidy()
{
    CVKeyFrame* frame = KeyFrame();
    if (!frame)
        return;
    // Invisible outlines go.
    for (int i = frame->GetShapeCount() - 1; i >= 0; --i) {
        // The walk runs backwards, because RemoveShape takes the record out of the list being
        // walked.
        ShapeByFrame* record = frame->GetShapeAt(i);
        auto* shape = dynamic_cast<NSidedByFrame*>(record);
        if (!shape || !shape->IsSelected() || shape->HasFill() || shape->GetOutlineThickness() != 0)
            continue;
        RemoveShape(shape);
    }
    float left = 3e38f, top = 3e38f, right = -3e38f, bottom = -3e38f;
    std::vector<NSidedByFrame*> selected;
    for (ShapeByFrame* record : frame->CurrentShapes()) {
        auto* shape = dynamic_cast<NSidedByFrame*>(record);
        float l, t, r, b;
        if (!shape || !shape->IsSelected() || !OutlineBounds(*shape, l, t, r, b))
            continue;
        selected.push_back(shape);
        left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
    }
    if (selected.empty())
        return;
    FrameLogicalBounds(selected, left, top, right, bottom);
    // s is below 1 here. A drawing from 0,0 to 1200,400 gets s = 0.5 and the centre 600,200:
    // scaling leaves 300 to 900 across, and the move by -300 puts it at 0 to 600, centred on
    // 300,200. Drawings with raster records are not fitted.
    if (m_RasterCount == 0 && (right > 600 || bottom > 400) && right > 0 && bottom > 0) {
        const float s = std::min(600.0f / right, 400.0f / bottom);
        const int cx = static_cast<int>((left + right) / 2 + 0.5f), cy = static_cast<int>((top + bottom) / 2 + 0.5f);
        for (NSidedByFrame* shape : selected) {
            shape->ScaleAbout(s, static_cast<float>(cx), static_cast<float>(cy));
            shape->MoveBy(static_cast<float>(300 - cx), static_cast<float>(200 - cy));
            const int t = shape->GetOutlineThickness();
            int scaled = static_cast<int>(static_cast<float>(t) * s + 0.5f);
            // A visible outline must not vanish: a thickness of 1 at 0.25 gives 0.75, cut to 0,
            // and is set back to 1.
            if (t > 0 && scaled == 0)
                scaled = 1;
            shape->SetOutlineThickness(scaled);
        }
        float l, t, r, b;
        if (GetCanvas(l, t, r, b)) {
            // The canvas goes through the same scaling and move as the shapes, or it would no
            // longer frame them. With s = 0.5 and cx = 600, an edge at 1200 becomes 600.
            auto fit = [&](float v, int c, int to) { return c + s * (v - static_cast<float>(c)) + static_cast<float>(to - c); };
            SetCanvas(fit(l, cx, 300), fit(t, cy, 200), fit(r, cx, 300), fit(b, cy, 200));
        }
    }
    float l, t, r, b;
    if (m_MapMode >= 2 && m_MapMode <= 6 && GetCanvas(l, t, r, b))
        SetCanvas(l, 400 - t, r, 400 - b);
    if (m_MapMode >= 2 && m_MapMode <= 6)
        for (NSidedByFrame* shape : selected)
            for (int i = 0; i < shape->GetVertexCount(); ++i)
                if (CVertexByFrame* v = shape->GetVertexAt(i)) {
                    // A vertex is stored relative to the record's translation, so the mirror from
                    // y to 400 - y is solved for the stored value. With ty = 50 a stored 100 lies
                    // at 150, has to go to 250 and is stored as 200. The control point is mirrored
                    // alike, or the curve would change its shape.
                    const float ty = shape->GetYTranslate();
                    v->SetY(400 - 2 * ty - v->GetY());
                    if (v->IsCurve())
                        v->SetControlY(400 - 2 * ty - v->GetControlY());
                }
}
