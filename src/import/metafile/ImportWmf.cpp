/*
 * Reads a Windows metafile held in memory and turns its drawing records into shapes through the
 * CMetafileImport base. ImportBytes checks the header and sends the same bytes through PlayPass
 * twice: the first pass follows only the mapping records to settle a scale, the second starts from
 * that scale and also keeps the object table and adds shapes. Mapping state lives in members that
 * ScaleX, ScaleY and PenUnits read, so a mapping record affects just the records after it. The
 * scale counts logical units per output unit and is therefore divided by, never multiplied.
 */
#include "import/metafile/ImportWmf.h"

#include <algorithm>
#include <cmath>

#include "model/movie/VKeyFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

constexpr uint32_t kPlaceableMagic = 0x9AC6CDD7;

// Assembled byte by byte in little-endian order, so a record may start at any address.
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
int16_t I16(const unsigned char* p) { return static_cast<int16_t>(U16(p)); }
uint32_t U32(const unsigned char* p) { return static_cast<uint32_t>(U16(p)) | static_cast<uint32_t>(U16(p + 2)) << 16; }

const char* kCannotOpen = "A problem, couldn't open wmf";

}  // namespace

CImportWmf::CImportWmf(std::string path, int level, CZevDoc& doc)
    : CMetafileImport(doc, level, false), m_SourcePath(std::move(path))
{
    m_EllipseInRecordUnits = true;
}

// With window origin 200, scale 4 and viewport origin 10, a logical 1000 becomes (1000 - 200) / 4
// + 10 = 210.
double CImportWmf::ScaleX(double v) const
{
    return vector_import::FiniteCoordinate((static_cast<int16_t>(v) - m_WindowOrgX) / m_ScaleX + m_ViewportOrgX);
}

double CImportWmf::ScaleY(double v) const
{
    return vector_import::FiniteCoordinate((static_cast<int16_t>(v) - m_WindowOrgY) / m_ScaleY + m_ViewportOrgY);
}

void CImportWmf::SetScale(double scale)
{
    // A scale of 0 or no number would put every point at infinity; the last
    // usable scale stays.
    if (!std::isfinite(scale) || scale <= 0)
        return;
    // Both axes share one value, so the drawing keeps its proportions.
    m_ScaleX = m_ScaleY = static_cast<float>(scale);
}

// Runs after each change of mode or extent, and once more when a pass ends. Extents that are still
// 0 may reach SetScale, which ignores the result and keeps the earlier scale.
void CImportWmf::ComputeScale(bool placeable)
{
    // A known physical width outranks the mapping mode: the whole window extent is spread over it.
    // An extent of 2880 over 109.47 pixels gives about 26.31 units per pixel.
    if (placeable && m_PixelWidth != 0) {
        SetScale(m_WindowExtX / static_cast<double>(m_PixelWidth));
        return;
    }
    // p is about 2.155 pixels per millimetre and q about 54.73 per inch. Mode 2 counts tenths of a
    // millimetre, so its scale is 10 / 2.155 = 4.64; mode 4 counts hundredths of an inch, giving
    // 100 / 54.73 = 1.83.
    const double p = 640.0 / 297.0, q = 640.0 / (297.0 / 25.4);
    // Units per inch for mode 6 and for modes 7 and 8 without extents. A 6000 by 4000 window takes
    // 1440 (scale 26.3), a 300 by 300 one takes 100 (scale 1.83).
    const double e = (m_WindowExtX < 400 || m_WindowExtY < 400) ? 100 : 1440;
    switch (m_MapMode) {
    case 1: SetScale(1.0); break;
    case 2: SetScale(1 / (p / 10)); break;
    case 3: SetScale(1 / (p / 100)); break;
    case 4: SetScale(1 / (q / 100)); break;
    case 5: SetScale(1 / (q / 1000)); break;
    case 6: SetScale(1 / (q / e)); break;
    case 7:
    case 8:
        // Logical units per device unit: window over viewport.
        if (m_ViewportExtX != 0 && m_WindowExtX != 0)
            SetScale(std::fabs(static_cast<double>(m_WindowExtX) / m_ViewportExtX));
        else
            SetScale(1 / (q / e));
        break;
    default: break;
    }
}

// Width 30 at scale 4 is 7.5, rounded to 8. The cap at 10000 is applied before the cast, so a tiny
// scale cannot overflow the int.
int CImportWmf::PenUnits(int width) const
{
    // -1 marks a null pen; a cosmetic pen (0) and a thin one draw one unit.
    if (width < 0)
        return 0;
    return std::max(1, static_cast<int>(std::fmin(width / m_ScaleX + 0.5, 10000.0)));
}

// Records name objects by slot number, and a new object takes the lowest free slot. After three
// creations fill 0, 1 and 2, deleting 1 makes the next creation land in 1. Returns -1 when the
// table is full.
int CImportWmf::FirstFreeObject() const
{
    for (int i = 0; i < kObjectCount; ++i)
        if (m_Objects[static_cast<std::size_t>(i)].kind == 0)
            return i;
    return -1;
}

// Returns 0 on success and -1 on failure, unlike CImportEmf, where 1 is success and 0 failure.
int CImportWmf::Import()
{
    std::string bytes, problem;
    if (!vector_import::ReadInputFile(m_SourcePath, vector_import::kMaxInputBytes, bytes, problem)) {
        AddMessage(std::string(kCannotOpen) + " (" + problem + ")");
        return -1;
    }
    return ImportBytes(bytes);
}

int CImportWmf::ImportBytes(const std::string& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t length = bytes.size();
    const bool placeable = length >= 4 && U32(data) == kPlaceableMagic;
    const std::size_t header = placeable ? 22 : 0;
    // The length test comes first because it makes the header reads below it valid. The header
    // gives its own size in 16-bit words: 9 words are the 18 bytes skipped later.
    if (length < header + 18 || U16(data + header + 2) != 9) {
        AddMessage(kCannotOpen);
        return -1;
    }
    const uint32_t largest = U32(data + header + 12);
    // Cleared so that a width from an earlier import cannot steer ComputeScale.
    m_PixelWidth = m_PixelHeight = 0;
    if (placeable) {
        const double inch = U16(data + 14);
        const double left = I16(data + 6), top = I16(data + 8), right = I16(data + 10), bottom = I16(data + 12);
        if (inch > 0) {
            // At 1440 units per inch the scale starts at 26.31, and a box 2880 units wide is 2
            // inches or 109.47 pixels.
            SetScale(inch / 54.734005);
            m_PixelWidth = static_cast<float>(std::fabs(right - left) / inch * 54.734005);
            m_PixelHeight = static_cast<float>(std::fabs(bottom - top) / inch * 58.057144);
        }
    }
    if (CVKeyFrame* frame = KeyFrame())
        frame->DeselectShapes();
    const std::size_t first = header + 18;
    if (!PlayPass(data, length, first, largest, true, placeable) ||
        !PlayPass(data, length, first, largest, false, placeable))
        return m_Drawing ? 0 : -1;
    if (!m_Drawing) {
        AddMessage("No vector drawing commands encountered. Most likely bitmap based clipart.");
        return -1;
    }
    // The box corners go through the same mapping as the shapes, so this must wait until the
    // passes have settled scale and origins.
    if (placeable)
        SetCanvas(ScaleX(I16(data + 6)), ScaleY(I16(data + 8)), ScaleX(I16(data + 10)), ScaleY(I16(data + 12)));
    if (TooManyShapes())
        AddMessage("Too many shapes so some not imported.");
    return 0;
}

bool CImportWmf::PlayPass(const unsigned char* data, std::size_t length, std::size_t offset, uint32_t largest,
                          bool measuring, bool placeable)
{
    // Origins, extents and mode start afresh in each pass, but the scale does not: the drawing
    // pass begins with the one the measuring pass ended on.
    m_WindowOrgX = m_WindowOrgY = 0;
    m_CurX = m_CurY = 0;
    m_ViewportOrgX = m_ViewportOrgY = m_ViewportExtX = m_ViewportExtY = m_WindowExtX = m_WindowExtY = 0;
    m_MapMode = 6;
    while (offset + 6 <= length) {
        const uint32_t size = U32(data + offset);
        const uint16_t function = U16(data + offset + 4);
        if (size == 0) {
            AddMessage("size was 0, giving up now silently");
            break;
        }
        const std::size_t parameters = offset + 6;
        // Sizes count 16-bit words and include the three words of size and function. An
        // implausible size moves on by only these six bytes and tries again, so the offset still
        // grows and the loop ends.
        if (size > largest || size < 3) {
            offset = parameters;
            continue;
        }
        const uint64_t words = size - 3;
        if (words * 2 > length - parameters) {
            // A record that runs past the end of the file ends the pass.
            break;
        }
        const unsigned char* p = data + parameters;
        // Parameters missing from a short record read as 0 instead of running into the next
        // record.
        auto word = [&](uint64_t i) -> int { return i < words ? I16(p + 2 * i) : 0; };
        auto uword = [&](uint64_t i) -> unsigned { return i < words ? U16(p + 2 * i) : 0u; };
        // Advanced before the record is handled, so every continue below already points at the
        // next one.
        offset = parameters + words * 2;
        if (function == 0)
            break;
        switch (function) {
        case META_SETMAPMODE: m_MapMode = word(0); ComputeScale(placeable); continue;
        // Parameters are stored last argument first, so y precedes x here and in the other mapping
        // records.
        case META_SETWINDOWORG: m_WindowOrgX = word(1), m_WindowOrgY = word(0); continue;
        case META_SETWINDOWEXT: m_WindowExtX = word(1), m_WindowExtY = word(0); ComputeScale(placeable); continue;
        case META_SETVIEWPORTORG: m_ViewportOrgX = word(1), m_ViewportOrgY = word(0); continue;
        case META_SETVIEWPORTEXT: m_ViewportExtX = word(1), m_ViewportExtY = word(0); ComputeScale(placeable); continue;
        default: break;
        }
        // Objects must be created in one pass only; doing it in both would fill slots twice and
        // shift the numbers that later records select by.
        if (measuring)
            continue;
        auto points = [&](uint64_t countAt, uint64_t count, uint64_t first) {
            std::vector<MetafilePoint> list;
            // A list that does not fit in the record comes back empty: 3 points from word 1 need 7
            // words.
            if (first + count * 2 > words)
                return list;
            (void)countAt;
            for (uint64_t i = 0; i < count; ++i)
                list.push_back({static_cast<double>(word(first + 2 * i)), static_cast<double>(word(first + 2 * i + 1))});
            return list;
        };
        switch (function) {
        case META_CREATEPENINDIRECT: {
            const int i = FirstFreeObject();
            if (i < 0)
                break;
            EmfObject& o = m_Objects[static_cast<std::size_t>(i)];
            o.kind = 1;
            // One word carries two colours: 0x80FF gives red 255 and green 128.
            o.red = static_cast<int>(uword(3) & 0xff), o.green = static_cast<int>(uword(3) >> 8);
            o.blue = static_cast<int>(uword(4) & 0xff);
            // The style decides only whether the pen draws at all.
            o.width = (uword(0) & 0xF) == 5 ? -1 : std::max(0, word(1));
            break;
        }
        case META_CREATEBRUSHINDIRECT: {
            const int i = FirstFreeObject();
            if (i < 0)
                break;
            EmfObject& o = m_Objects[static_cast<std::size_t>(i)];
            o.kind = 2;
            o.red = static_cast<int>(uword(1) & 0xff), o.green = static_cast<int>(uword(1) >> 8);
            o.blue = static_cast<int>(uword(2) & 0xff);
            break;
        }
        // These take a slot even though selecting a palette, font or region changes no drawing
        // state; without them the later object numbers would be off.
        case META_DIBCREATEPATTERNBRUSH:
        case META_CREATEPALETTE:
        case META_CREATEFONTINDIRECT:
        case META_CREATEREGION: {
            const int i = FirstFreeObject();
            if (i >= 0)
                m_Objects[static_cast<std::size_t>(i)].kind =
                    function == META_DIBCREATEPATTERNBRUSH ? 2 : function == META_CREATEPALETTE ? 5 : function == META_CREATEFONTINDIRECT ? 6 : 8;
            break;
        }
        case META_SELECTOBJECT: {
            const unsigned index = uword(0);
            if (index < kObjectCount) {
                m_LastSelected = static_cast<int>(index);
                const EmfObject& o = m_Objects[index];
                if (o.kind == 1) {
                    m_SelectedPen = static_cast<int>(index);
                    // The values are copied, so deleting the object or reusing its slot leaves the
                    // current pen as it was.
                    m_PenRed = o.red, m_PenGreen = o.green, m_PenBlue = o.blue, m_PenWidth = o.width;
                } else if (o.kind == 2) {
                    m_SelectedBrush = static_cast<int>(index);
                    m_FillRed = o.red, m_FillGreen = o.green, m_FillBlue = o.blue;
                }
            }
            break;
        }
        case META_DELETEOBJECT: {
            const unsigned index = uword(0);
            if (index < kObjectCount)
                m_Objects[index].kind = 0;
            break;
        }
        case META_MOVETO:
            m_CurX = ScaleX(word(1));
            m_CurY = ScaleY(word(0));
            break;
        case META_LINETO:
            m_Drawing = 1;
            // Takes record units, while m_CurX and m_CurY hold scaled ones. They still hold the
            // previous end during this call and move to the new point afterwards.
            AddLineTo(word(1), word(0));
            m_CurX = ScaleX(word(1));
            m_CurY = ScaleY(word(0));
            break;
        case META_RECTANGLE:
            m_Drawing = 1;
            AddRectangle(word(3), word(2), word(1), word(0));
            break;
        case META_ELLIPSE:
            m_Drawing = 1;
            AddEllipse(word(3), word(2), word(1), word(0));
            break;
        case META_POLYGON:
            m_Drawing = 1;
            // The cast undoes word's sign extension: a count of 40000 reads as -25536 and becomes
            // 40000 again.
            AddPolygon(points(0, static_cast<uint16_t>(word(0)), 1));
            break;
        case META_POLYLINE:
            m_Drawing = 1;
            AddPolyline(points(0, static_cast<uint16_t>(word(0)), 1), false);
            break;
        case META_POLYPOLYGON: {
            m_Drawing = 1;
            const uint64_t polygons = static_cast<uint16_t>(word(0));
            if (polygons + 1 > words)
                break;
            std::vector<uint32_t> counts;
            uint64_t total = 0;
            for (uint64_t i = 0; i < polygons; ++i) {
                counts.push_back(static_cast<uint16_t>(word(1 + i)));
                total += counts.back();
            }
            // The counts come first, then all points in one run. Counts 4 and 3 mean 7 points
            // starting at word 3, so the record needs 17 words.
            AddPolyPolygon(points(0, total, 1 + polygons), counts);
            break;
        }
        case META_FLOODFILL:
        case META_EXTFLOODFILL:
        case META_SETPOLYFILLMODE:
        default:
            break;
        }
    }
    // All extents are known by now whatever order their records came in, so this result suits the
    // whole drawing.
    ComputeScale(placeable);
    return true;
}
