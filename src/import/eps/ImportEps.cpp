/*
 * Reads Encapsulated PostScript text line by line and starts an N-sided shape at each newpath.
 * Import loads the file and ImportLines does the work: the tokens of a line set operator flags,
 * and the branch for the first matching flag uses the operands in slots. The flags for stroke,
 * fill and closepath outlive their line and take effect when FinishShape ends the current shape.
 * Coordinates are multiplied by m_fScale, taken from the bounding box, and y becomes 500 minus y,
 * since PostScript counts upwards.
 */
#include "import/eps/ImportEps.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "common/geometry/CubicBezier.h"
#include "model/movie/VKeyFrame.h"
#include "platform/Messages.h"

namespace {

float Number(const std::string& text) { return CImportSvg::ParseNumber(text); }

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

CImportEps::CImportEps(std::string path, CZevDoc& doc) : CImportSvg(std::move(path), doc)
{
    // PostScript names are operators, not SVG keywords.
    m_Keywords = false;
    m_BlankAfterExponent = false;
}

// Styles the shape with the colour and line width in force at the time of the call. When both
// stroke and fill are set the stroke wins and the shape stays unfilled. The outline is opened
// first, so only closepath leaves it closed.
int CImportEps::FinishShape(NSidedByFrame* shape, bool stroke, bool fill, bool closepath)
{
    if (!shape)
        return 0;
    shape->OpenShape();
    shape->SetUnfilled();
    if (stroke) {
        shape->SetOutlineColor(m_nColor);
        shape->SetOutlineThickness(m_nLineWidth);
    } else if (fill) {
        shape->SetFilled();
        shape->SetBodyColor(m_nColor);
        shape->SetOutlineThickness(0);
    }
    if (closepath)
        shape->CloseShape();
    return 1;
}

int CImportEps::Import()
{
    if (CVKeyFrame* frame = KeyFrame())
        frame->DeselectShapes();
    std::string bytes, problem;
    if (!vector_import::ReadInputFile(m_FileName, vector_import::kMaxInputBytes, bytes, problem)) {
        platform::AfxMessageBox("Could not open the file " + m_FileName + " (" + problem + ")", platform::MB_OK);
        m_Failed = true;
        return 0;
    }
    return ImportLines(bytes);
}

// Draws the arc counter-clockwise from a1 to a2 as a chain of quadratic curves, each fitted to
// eight points of the circle. Centre and radius are scaled here, so the caller passes raw
// operands, while curX and curY come back in stage units.
void CImportEps::AddArc(NSidedByFrame& shape, float x, float y, float r, float a1, float a2, bool& closepath,
                        float& curX, float& curY)
{
    constexpr double kPi = 3.1415926535;
    const float cx = x * m_fScale, cy = 500 - y * m_fScale, radius = r * m_fScale;
    // An arc from 270 to 90 becomes 270 to 450, a sweep of 180 degrees.
    if (a1 > a2)
        a2 += 360;
    auto point = [&](double degrees, float& px, float& py) {
        const double t = degrees * kPi / 180.0;
        px = static_cast<float>(cx + radius * std::cos(t));
        py = static_cast<float>(cy - radius * std::sin(t));
    };
    float sx, sy, ex, ey;
    point(a1, sx, sy);
    if (a2 - a1 < 359.99f) {
        if (CheckVertexLimit(shape))
            AddLine(shape, sx, sy);
    } else {
        // A full circle adds no start vertex, since its last curve comes back there; the flag
        // makes FinishShape close the outline.
        closepath = true;
    }
    curX = sx, curY = sy;
    point(a2, ex, ey);
    const float d2 = (ex - sx) * (ex - sx) + (ey - sy) * (ey - sy);
    const double sweep = (a2 - a1) * kPi / 180.0;
    // d2 is the squared distance between the ends: a quarter circle of radius 30 has 1800 and gets
    // 4 pieces, one of radius 40 has 3200 and gets 8. For a full circle it is near 0, so the sweep
    // is tested as well, and radius 50 gets 16.
    int n = d2 < 2000 ? 4 : 8;
    if (a2 - a1 >= 350 && radius > 20)
        n = 16;
    else if (a2 - a1 > 180 && radius > 20)
        n = 8;
    // Seven steps separate the eight samples of a piece; a quarter circle in 4 pieces has steps of
    // 90 / 28, about 3.2 degrees.
    const double step = sweep / (7.0 * n);
    double angle = a1 * kPi / 180.0;
    for (int piece = 0; piece < n; ++piece) {
        BezierPoint samples[8];
        samples[0] = {curX, curY};
        for (int i = 1; i < 8; ++i) {
            angle += step;
            samples[i] = {static_cast<float>(cx + radius * std::cos(angle)),
                          static_cast<float>(cy - radius * std::sin(angle))};
        }
        CCubicBezier fitter;
        fitter.FitCurve(samples, 8, 0.5);
        const BezierPoint q = fitter.QuadraticControl();
        if (CheckVertexLimit(shape))
            AddCurve(shape, fitter.m_dEndX, fitter.m_dEndY, q.x, q.y);
        // The next piece starts at the exact circle point, so fitting errors do not add up.
        curX = static_cast<float>(samples[7].x);
        curY = static_cast<float>(samples[7].y);
    }
}

int CImportEps::ImportLines(const std::string& text)
{
    NSidedByFrame* current = nullptr;
    float curX = 0, curY = 0;
    bool skip = false, boundingBox = false;
    bool fNewpath = false, fMoveto = false, fRmoveto = false, fLineto = false, fRlineto = false, fArc = false;
    bool fSetrgb = false, fSetwidth = false, fStroke = false, fFill = false, fClose = false;
    std::vector<NSidedByFrame*> made;
    // Does nothing without a current shape, so the branches below may call it freely. The stroke,
    // fill and close flags stay set until the next newpath.
    auto finish = [&]() {
        if (FinishShape(current, fStroke, fFill, fClose))
            current = nullptr;
    };
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t eol = text.find('\n', position);
        if (eol == std::string::npos)
            eol = text.size();
        std::string line = text.substr(position, eol - position);
        position = eol + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // An over-long line ends the reading, as the end of the file would.
        if (line.size() >= 1024)
            break;
        if (line.size() <= 1)
            continue;
        const std::string lower = Lower(line);
        if (StartsWith(lower, "%%boundingbox:")) {
            // Leaves only the four numbers, so that they land in slots 1 to 4 and the comment test
            // below does not drop the line.
            line = line.substr(14);
            boundingBox = true;
        }
        if (StartsWith(lower, "%%beginbinary") || StartsWith(lower, "%%beginpreview:")) {
            skip = true;
            finish();
            continue;
        }
        if (line[0] == '%' && line.size() > 1 && (line[1] == '%' || line[1] == '!')) {
            finish();
            if (!boundingBox)
                continue;
        }
        if (line[0] == '/') {
            finish();
            continue;
        }
        if (skip) {
            if (lower == "gr" || lower == "end" || StartsWith(lower, "%endphotoshop"))
                skip = false;
            finish();
            continue;
        }
        if (lower == "image" || StartsWith(lower, "%beginphotoshop:") || StartsWith(lower, "displayimage")) {
            skip = true;
            finish();
            continue;
        }
        CSvgString source(line);
        ResetLexer();
        std::string slots[10];
        SvgTokenValue value;
        int tokenLine = 0;
        // An operator with operands counts only at the place their number gives: 10 20 moveto puts
        // 10 and 20 in slots 1 and 2 and the word at n = 3. Operators without operands are
        // accepted anywhere among the first nine tokens.
        for (int n = 1; n <= 9 && PeekToken(source) != SVG_END; ++n) {
            GetToken(source, value, tokenLine);
            slots[n] = value.text;
            const std::string& word = value.text;
            if (word == "setlinewidth" && n == 2)
                fSetwidth = true;
            if ((word == "moveto") && n == 3)
                fMoveto = true;
            if ((word == "rmoveto") && n == 3)
                fRmoveto = true;
            if ((word == "lineto") && n == 3)
                fLineto = true;
            if ((word == "rlineto") && n == 3)
                fRlineto = true;
            if (word == "setrgbcolor" && n == 4)
                fSetrgb = true;
            if (word == "arc" && n == 6)
                fArc = true;
            if (word == "stroke")
                fStroke = true;
            if (word == "newpath")
                fNewpath = true;
            if (word == "fill")
                fFill = true;
            if (word == "closepath")
                fClose = true;
        }
        // The open shape belongs to the old colour and width, so it must be finished before either
        // changes.
        if (fSetrgb || fSetwidth)
            finish();
        if (boundingBox) {
            // Measured in floats: a box past the integers still scales down.
            const float width = std::trunc(Number(slots[3]) - Number(slots[1]));
            const float height = std::trunc(Number(slots[4]) - Number(slots[2]));
            // For a box of 0 0 612 792 the scale stays 1 and the canvas is 0, -292, 612, 500; a
            // width of 2600 gives a scale of 0.5.
            m_fScale = 1.0f;
            if (width > 1300)
                m_fScale = 1300.0f / width;
            else if (height > 1300)
                m_fScale = 1300.0f / height;
            // The box is the drawing's page: it becomes the stage.
            if (width > 0 && height > 0)
                SetCanvas(Number(slots[1]) * m_fScale, 500 - Number(slots[4]) * m_fScale, Number(slots[3]) * m_fScale,
                          500 - Number(slots[2]) * m_fScale);
            boundingBox = false;
        } else if (fNewpath) {
            finish();
            current = NewVectorShape(1, 0, 1, 0, 1);
            if (!current) {
                if (TooManyShapes()) {
                    AddError(0, "The drawing holds more than " + std::to_string(m_Limit) + " shapes.");
                    m_Failed = true;
                    return 0;
                }
            } else {
                Info(current).m_nPathMark = 1;
                Info(current).m_nReservedSlots = 4000;
                made.push_back(current);
            }
            fNewpath = fMoveto = fRmoveto = fLineto = fRlineto = fArc = fStroke = fFill = fClose = false;
        } else if (fSetrgb) {
            // The low byte of the integer part, taken in floats: a component
            // far past 1 has no integer to convert.
            const auto component = [&](int slot) {
                const float low = std::fmod(std::trunc(Number(slots[slot]) * 255), 256.0f);
                return static_cast<uint32_t>(static_cast<int>(low) & 0xff);
            };
            // Red sits in the low byte: 1 0.5 0 gives 255, 127 and 0, hence 0x007FFF. A component
            // of 1.01 wraps to 1.
            m_nColor = component(1) | component(2) << 8 | component(3) << 16;
            fSetrgb = false;
        } else if (fSetwidth) {
            // Rounds to the nearest whole width, 1.5 to 2 and 0.4 to 0, and clamps before the
            // conversion so that a huge value cannot overflow the int.
            m_nLineWidth = static_cast<int>(std::fmin(std::fmax(Number(slots[1]) + 0.5f, 0.0f), 1.0e6f));
            fSetwidth = false;
        } else if (fArc) {
            if (current)
                AddArc(*current, Number(slots[1]), Number(slots[2]), Number(slots[3]), Number(slots[4]),
                       Number(slots[5]), fClose, curX, curY);
            fArc = false;
        } else if ((fMoveto || fRmoveto) && current && current->GetVertexCount() > 0) {
            // A further moveto ends the shape, and later segments find no current shape until the
            // next newpath.
            finish();
        } else if ((fMoveto || fRmoveto || fLineto || fRlineto) && current) {
            const float x = Number(slots[1]) * m_fScale;
            if (CheckVertexLimit(*current)) {
                if (fMoveto || fLineto) {
                    const float y = 500 - Number(slots[2]) * m_fScale;
                    AddLine(*current, x, y);
                    curX = x, curY = y;
                } else {
                    curX += x;
                    curY += -Number(slots[2]) * m_fScale;
                    AddLine(*current, curX, curY);
                }
            }
            fMoveto = fRmoveto = fLineto = fRlineto = false;
        }
    }
    if (current && fStroke)
        finish();
    // A path that returns to its start, such as 0 0, 10 0, 10 10, 0 0, loses its doubled fourth
    // vertex and is closed instead. A shape without two distinct points has nothing to draw and is
    // removed.
    for (NSidedByFrame* shape : made) {
        const int k = shape->GetVertexCount();
        if (k < 2) {
            RemoveShape(shape);
            continue;
        }
        const CVertexByFrame* first = shape->GetVertexAt(0);
        const CVertexByFrame* last = shape->GetVertexAt(k - 1);
        if (first->GetX() == last->GetX() && first->GetY() == last->GetY()) {
            if (k == 2) {
                RemoveShape(shape);
                continue;
            }
            shape->DeleteVertexAt(k - 1);
            shape->CloseShape();
        }
    }
    return 1;
}
