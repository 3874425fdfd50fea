// Placed SWF and FLV files and HTML elements: their records, boxes and the
// placeholders the stage shows for them.
#include <algorithm>
#include <cmath>

#include "common/Mask.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/FrameBox.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/TextBlock.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "render/surface/DibSurface.h"

namespace {

// Effect lists by number: the CSS effects are list 6, the textillate
// effects list 7.
constexpr int kCssList = 6;
// One bit for each effect list: 0x7F sets bits 0 to 6, which takes in the CSS list and leaves out
// list 7.
constexpr unsigned kAllButTextillate = 0x7F;

void WidenEmpty(PixelRect& r)
{
    // Equal edges are moved one pixel apart, so that a box scaled down to nothing still has an
    // area.
    if (r.right == r.left)
        ++r.right;
    if (r.bottom == r.top)
        ++r.bottom;
}

}  // namespace

// ---- Definitions ----

CShapeSwf::CShapeSwf(const std::string& name, const std::string& path, const CRect& frame)
    : CShapeSymbol(name), m_rcFrame(frame), m_strSwfPath(path)
{
}

// The order of the fields is the file format: Load reads them back in the same order, so a new
// field needs its place in both, and a version test in Load for older documents.
int CShapeSwf::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeSwf pointer");
        return 0;
    }
    writer.Tag("$swp$");
    if (!CShapeParent::Save(writer, wholeDocument))
        return 0;
    writer.Int("$lef$", m_rcFrame.left);
    writer.Int("$top$", m_rcFrame.top);
    writer.Int("$rig$", m_rcFrame.right);
    writer.Int("$bot$", m_rcFrame.bottom);
    writer.Text("$swfp$", m_strSwfPath);
    writer.Text("$parm$", m_strParameters);
    writer.Int("$em$", m_bEmbed);
    return SaveEffectsAndPath(writer, kAllButTextillate);
}

// Starts after the $swp$ tag, which must have been read already to know which class to create.
// Reading stops at the first field that fails; those read before it keep their new values.
int CShapeSwf::Load(CRecordReader& reader)
{
    if (!CShapeParent::Load(reader))
        return 0;
    reader.SetClass("CShapeSwf");
    if (!reader.Int(m_rcFrame.left, "$lef$") || !reader.Int(m_rcFrame.top, "$top$") ||
        !reader.Int(m_rcFrame.right, "$rig$") || !reader.Int(m_rcFrame.bottom, "$bot$") ||
        !reader.Text(m_strSwfPath, "$swfp$"))
        return 0;
    const int version = reader.Version();
    // Documents up to version 82 carry no parameters and those up to 103 no embed flag; the
    // members then keep the values they had before loading.
    if (version > 82 && !reader.Text(m_strParameters, "$parm$"))
        return 0;
    if (version > 103) {
        std::string line;
        // The flag may be absent even above version 103, so its tag is read ahead as a plain line
        // before anything is decided.
        reader.ReadLine(line);
        if (line == "$em$")
            return reader.ReadBool(m_bEmbed, "$em$") ? 1 : 0;
        // Not the embed flag: the line starts the next record.
        reader.PutBack(line);
    }
    return 1;
}

void CShapeSwf::CopyAttributesTo(CShapeParent& target) const
{
    // The base attributes are copied to any target, the SWF fields only to another CShapeSwf. A
    // target of a different kind is thus filled in part, without an error.
    CShapeSymbol::CopyAttributesTo(target);
    if (auto* swf = dynamic_cast<CShapeSwf*>(&target)) {
        swf->m_strSwfPath = m_strSwfPath;
        swf->m_rcFrame = m_rcFrame;
        swf->m_strParameters = m_strParameters;
        swf->m_bEmbed = m_bEmbed;
    }
}

CShapeParent* CShapeSwf::Duplicate() const
{
    // The copy is a bare new object, not added to any movie here, and the caller takes it over.
    auto* copy = new CShapeSwf;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CShapeSwf::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    // The name is set after copying, so nothing taken over from the source can replace it.
    copy->SetName(name);
    return copy;
}

CShapeFlv::CShapeFlv(const std::string& name, const std::string& path, int width, int height)
    : CShapeSymbol(name), m_nWidth(width), m_nHeight(height), m_strFlvPath(path)
{
}

int CShapeFlv::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeFlv pointer");
        return 0;
    }
    writer.Tag("$flv$");
    // The base record comes directly after the tag and ahead of the FLV fields, matching Load,
    // which calls the base class first.
    if (!CShapeParent::Save(writer, wholeDocument))
        return 0;
    writer.Int("$w$", m_nWidth);
    writer.Int("$h$", m_nHeight);
    writer.Text("$flp$", m_strFlvPath);
    return SaveEffectsAndPath(writer, kAllButTextillate);
}

int CShapeFlv::Load(CRecordReader& reader)
{
    if (!CShapeParent::Load(reader))
        return 0;
    reader.SetClass("CShapeFlv");
    // The chain stops at the first field that fails, so the three reads must stay in the order
    // Save writes them.
    return reader.Int(m_nWidth, "$w$") && reader.Int(m_nHeight, "$h$") &&
                   reader.Text(m_strFlvPath, "$flp$", nullptr, "$Flp$")
               ? 1
               : 0;
}

void CShapeFlv::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSymbol::CopyAttributesTo(target);
    // As with the SWF definition, a target of another kind receives the base attributes alone.
    if (auto* flv = dynamic_cast<CShapeFlv*>(&target)) {
        flv->m_strFlvPath = m_strFlvPath;
        flv->m_nWidth = m_nWidth;
        flv->m_nHeight = m_nHeight;
    }
}

CShapeParent* CShapeFlv::Duplicate() const
{
    auto* copy = new CShapeFlv;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CShapeFlv::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

// Writes the markup in one of two forms, depending on whether it has line breaks, and Load tells
// them apart by the tag. Failure at any stage returns 0.
int CShapeDiv::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeDiv pointer");
        return 0;
    }
    writer.Tag("$div$");
    if (!CShapeParent::Save(writer, wholeDocument))
        return 0;
    // Markup over several lines keeps them: one value line cannot.
    if (m_strHtml.find_first_of("\r\n") != std::string::npos)
        WriteTextBlock(writer, "$hm$", "$hme$", m_strHtml);
    else
        writer.Text("$h$", m_strHtml);
    // Only CSS effects; an element has no motion path.
    if (m_MotionPath) {
        // The save fails with a message naming the element rather than dropping the path without
        // notice.
        writer.ReportProblem("no record writer for the motion path of CShapeDiv " + m_Name);
        return 0;
    }
    // Bit 6 alone, 0x40: effects in other lists of an element are not written.
    return SaveEffects(writer, 1u << kCssList);
}

int CShapeDiv::Load(CRecordReader& reader)
{
    if (!CShapeParent::Load(reader))
        return 0;
    reader.SetClass("CShapeDiv");
    std::string line;
    // The line read here decides the form: $h$ for markup on one line, $hm$ for a block that runs
    // up to $hme$. Any other line is reported as a missing $h$.
    reader.ReadLine(line);
    if (line == "$h$") {
        m_strHtml = reader.ReadText();
        return 1;
    }
    if (line == "$hm$") {
        ReadTextBlock(reader, "$hme$", m_strHtml);
        return 1;
    }
    return reader.Expected("$h$");
}

void CShapeDiv::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSymbol::CopyAttributesTo(target);
    if (auto* div = dynamic_cast<CShapeDiv*>(&target))
        div->m_strHtml = m_strHtml;
}

CShapeParent* CShapeDiv::Duplicate() const
{
    auto* copy = new CShapeDiv;
    // The copy's type is fixed by the line above, so the cast inside CopyAttributesTo succeeds and
    // the markup comes along.
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CShapeDiv::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

// ---- SWF and FLV per frame ----

int CSwfByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$sws$", "CSwfByFrame");
}

CRect CSwfByFrame::GetMediaBox() const
{
    // The cast fails if there is no definition or if it is of another kind; the box is then a
    // default CRect, so callers need no null check.
    const auto* swf = dynamic_cast<const CShapeSwf*>(m_Shape.Get());
    return swf ? swf->m_rcFrame : CRect{};
}

int CFlvByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$fls$", "CFlvByFrame");
}

CRect CFlvByFrame::GetMediaBox() const
{
    const auto* flv = dynamic_cast<const CShapeFlv*>(m_Shape.Get());
    // A video has only a size, so its box starts at (0, 0). GetBoundsAt relies on this when it
    // uses the right and bottom edges as width and height.
    return flv ? CRect{0, 0, flv->m_nWidth, flv->m_nHeight} : CRect{};
}

void CFlvByFrame::GetBoundsAt(float& left, float& top, float& right, float& bottom, float dx, float dy) const
{
    const CRect box = GetMediaBox();
    // The place is cut to whole units before the size is added, so the box keeps its exact size:
    // dx 12.8 and a width of 320 give 12 to 332. Neither the symbol's position nor its terms enter
    // here.
    left = static_cast<float>(static_cast<int>(dx));
    top = static_cast<float>(static_cast<int>(dy));
    right = left + static_cast<float>(box.right);
    bottom = top + static_cast<float>(box.bottom);
}

// Finds the upright rectangle around a media box after placement by carrying all four corners
// through the matrix. It always succeeds, and the incoming `rect` does not matter.
bool CSymbolByFrame::GetMediaBoxRect(PixelRect& rect, const CRect& box, IntPoint origin, float zoom,
                                     const CPlacementMatrix& outer, float dx, float dy, int addTranslation) const
{
    const CPlacementMatrix a = ComposeWith(outer);
    float tx = m_X, ty = m_Y;
    // The flag decides whether the position is transformed. With a box from 0 to 100, m_X 50, dx
    // 0, a scale of 2 and zoom 1, the box runs from 50 to 250 without it, as the position is added
    // last, and from 100 to 300 with it.
    if (addTranslation) {
        dx += tx;
        dy += ty;
        tx = ty = 0;
    }
    // The offset is cut to whole units before the corners are built, so position and offset lose
    // their fractions together when addTranslation is set.
    const int ix = static_cast<int>(dx), iy = static_cast<int>(dy);
    const float xs[2] = {static_cast<float>(ix + box.left), static_cast<float>(ix + box.right)};
    const float ys[2] = {static_cast<float>(iy + box.top), static_cast<float>(iy + box.bottom)};
    bool first = true;
    // Once the box is turned or slanted, any of its corners can be the outermost one, so two
    // opposite corners would not do.
    for (const float x : xs)
        for (const float y : ys) {
            const int X = static_cast<int>(x * zoom * a.m_Sx + y * zoom * a.m_Sin + tx * zoom + static_cast<float>(origin.x));
            const int Y = static_cast<int>(x * zoom * a.m_Cos + y * zoom * a.m_Sy + ty * zoom + static_cast<float>(origin.y));
            // The first corner starts the rectangle off; starting from zeros would pull the box
            // towards the stage origin.
            if (first) {
                rect = PixelRect{X, Y, X, Y};
                first = false;
            }
            rect.left = std::min(rect.left, X);
            rect.right = std::max(rect.right, X);
            rect.top = std::min(rect.top, Y);
            rect.bottom = std::max(rect.bottom, Y);
        }
    WidenEmpty(rect);
    return true;
}

void CPlacedMediaByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    PixelRect r;
    GetBoundingRect(r, IntPoint{origin.x, origin.y}, zoom, CPlacementMatrix{}, 0, 0, 0);
    rect = CRect{r.left, r.top, r.right, r.bottom};
}

// Draws the placeholder for media the stage does not play: a black frame with both diagonals,
// placed like the symbol itself.
void CSymbolByFrame::DrawMediaBox(const CRect& box, const ShapeDrawRequest& request)
{
    if (!m_Shape || !request.surface || !m_Shape->m_Visible)
        return;
    const CShapeParent& definition = *m_Shape;
    // Clearing comes before the return, so a shown mask still empties the old mask contents
    // outside the mask pass.
    if (definition.IsMask() && request.mask) {
        request.mask->Clear();
        if (definition.m_MaskShown && !request.maskPass)
            return;
    }
    // Starts fully from the request, with 0 if it sets nothing; the fade is worked in afterwards,
    // on top of a requested transparency.
    int e = 0;
    if (request.bodyTransparency != ShapeDrawRequest::kUnsetInt)
        e = request.bodyTransparency;
    if (request.fade > 0)
        e = ShapeWVByFrame::FadeTransparency(e, request.fade);
    const EffectTransform t = ApplyEffectTransform(request);
    const CPlacementMatrix a = DrawMatrix(request, t);
    float dx = t.offsetX, dy = t.offsetY, tx = t.tx, ty = t.ty;
    // For a folded request the translation joins the offset before the matrix, so it is scaled and
    // turned with the corners; otherwise it is added after them.
    if (request.fold) {
        dx += tx;
        dy += ty;
        tx = ty = 0;
    }
    const float z = request.zoom * t.scale;
    const int ix = static_cast<int>(dx), iy = static_cast<int>(dy);
    // The effect's scale applies to the corner including its offset, so it moves the box as well
    // as sizing it. An offset of 10, edges 0 and 100 and a scaleX of 1.5 give 15 and 165. The
    // values are cut to whole units both before and after scaling.
    const float x0 = static_cast<float>(static_cast<int>(static_cast<float>(ix + box.left) * t.scaleX));
    const float x1 = static_cast<float>(static_cast<int>(static_cast<float>(ix + box.right) * t.scaleX));
    const float y0 = static_cast<float>(static_cast<int>(static_cast<float>(iy + box.top) * t.scaleY));
    const float y1 = static_cast<float>(static_cast<int>(static_cast<float>(iy + box.bottom) * t.scaleY));
    auto map = [&](float x, float y) {
        return IntPoint{
            static_cast<int>(x * z * a.m_Sx + y * z * a.m_Sin + tx * z + static_cast<float>(request.origin.x)),
            static_cast<int>(x * z * a.m_Cos + y * z * a.m_Sy + ty * z + static_cast<float>(request.origin.y))};
    };
    // The corners go round the box in order. The side loop and the diagonals depend on this:
    // neighbours form sides, and corners two apart form diagonals.
    const IntPoint c[4] = {map(x0, y0), map(x1, y0), map(x1, y1), map(x0, y1)};
    CDibSurface& surface = *request.surface;
    const COLORREF black = render::MakeColorRef(0, 0, 0);
    // The remainder closes the frame: for i = 3 the line runs from the last corner back to corner
    // 0.
    for (int i = 0; i < 4; ++i)
        surface.DrawThickLineAA(c[i].x, c[i].y, c[(i + 1) % 4].x, c[(i + 1) % 4].y, black, 1, e);
    surface.DrawThickLineAA(c[0].x, c[0].y, c[2].x, c[2].y, black, 1, e);
    surface.DrawThickLineAA(c[1].x, c[1].y, c[3].x, c[3].y, black, 1, e);
    // The extent is only ever widened, so one extent can gather several shapes; it has to hold
    // sensible start values before the first of them.
    if (request.extent) {
        for (const IntPoint& p : c) {
            request.extent->left = std::min(request.extent->left, static_cast<float>(p.x));
            request.extent->right = std::max(request.extent->right, static_cast<float>(p.x));
            request.extent->top = std::min(request.extent->top, static_cast<float>(p.y));
            request.extent->bottom = std::max(request.extent->bottom, static_cast<float>(p.y));
        }
    }
    if (request.noMarkers)
        return;
    DrawEffectMarker(surface, request.origin, request.zoom);
    CRect bounds;
    // The label goes by the symbol's resting box at the request's origin and zoom, without the
    // request's matrix or effects, so it need not sit on a box that an effect has moved.
    GetBoundingRect(bounds, CPoint{request.origin.x, request.origin.y}, request.zoom);
    DrawNameLabel(surface, bounds.left, bounds.right, bounds.top, 12);
}

// ---- Div per frame ----

ShapeByFrame* CDivByFrame::Clone() const
{
    auto* copy = new CDivByFrame;
    CopyTo(*copy);
    // The element's size is not part of the linear terms, so it is copied explicitly beside what
    // CopyTo brings over.
    copy->m_fDivWidth = m_fDivWidth;
    copy->m_fDivHeight = m_fDivHeight;
    return copy;
}

int CDivByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (!SaveTagged(writer, wholeDocument, "$dvf$", "CDivByFrame"))
        return 0;
    // The size follows the common symbol record, in the order Load expects. The single writes are
    // not checked one by one; writer.Ok at the end answers for them.
    writer.Real("$wd$", m_fDivWidth);
    writer.Real("$ht$", m_fDivHeight);
    return writer.Ok() ? 1 : 0;
}

int CDivByFrame::Load(CRecordReader& reader)
{
    if (!CSymbolByFrame::Load(reader))
        return 0;
    reader.SetClass("CDivByFrame");
    // The conditional covers the whole && chain, so the result is 1 only if both sizes were read.
    return reader.Float(m_fDivWidth, "$wd$") && reader.Float(m_fDivHeight, "$ht$") ? 1 : 0;
}

// The box comes from position and size alone, with the size cut to whole units. The symbol's
// linear terms are not used: an element is resized by its width and height.
void CDivByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    rect = framebox::BoxRect(m_X, m_Y, static_cast<int>(m_fDivWidth), static_cast<int>(m_fDivHeight), origin, zoom);
    framebox::WidenEmpty(rect);
}

void CDivByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!m_Shape || !request.surface || !m_Shape->m_Visible)
        return;
    CRect r;
    // The box is measured with the request's origin and zoom, so drawing and hit box come from the
    // same calculation.
    GetBoundingRect(r, CPoint{request.origin.x, request.origin.y}, request.zoom);
    framebox::Draw(*this, r, r, request);
}

void CDivByFrame::SetXTranslateInAllFrames(float x)
{
    // Sets an absolute value, not an offset: frame states that had different x positions end up
    // with the same one. The other three setters work alike.
    framebox::ForEachFrameState(*this, [x](CDivByFrame& s) { s.m_X = x; });
}

void CDivByFrame::SetYTranslateInAllFrames(float y)
{
    framebox::ForEachFrameState(*this, [y](CDivByFrame& s) { s.m_Y = y; });
}

void CDivByFrame::SetWidthInAllFrames(float width)
{
    framebox::ForEachFrameState(*this, [width](CDivByFrame& s) { s.m_fDivWidth = width; });
}

void CDivByFrame::SetHeightInAllFrames(float height)
{
    framebox::ForEachFrameState(*this, [height](CDivByFrame& s) { s.m_fDivHeight = height; });
}

// Scales position and size by k so that the point (x, y) stays put. With k 2 and x 100, an element
// at m_X 130 and 50 wide moves to 100 - (100 - 130) * 2 = 160 and becomes 100 wide.
void CDivByFrame::ScaleAbout(float k, float x, float y)
{
    const float tx = x - (x - m_X) * k, ty = y - (y - m_Y) * k;
    // All results are worked out before the first setter runs, so no setter can change a member
    // that a later result still depends on.
    const float w = m_fDivWidth * k, h = m_fDivHeight * k;
    SetXTranslateInAllFrames(tx);
    SetYTranslateInAllFrames(ty);
    SetWidthInAllFrames(w);
    SetHeightInAllFrames(h);
}

void CDivByFrame::ScaleYAbout(float k, float y)
{
    // Vertical part of ScaleAbout alone; x and width keep their values in every frame.
    const float ty = y - (y - m_Y) * k, h = m_fDivHeight * k;
    SetYTranslateInAllFrames(ty);
    SetHeightInAllFrames(h);
}

void CDivByFrame::StretchSelected(const CSymbolByFrame& from, float a, float b, float c, float d, float e, float f,
                                  float g, float h)
{
    const auto* source = dynamic_cast<const CDivByFrame*>(&from);
    // A source of another kind is ignored. A zero width or height is refused, since no stretch
    // factor can give such a box a size.
    if (!source || !CanEditTransform() || source->m_fDivWidth == 0 || source->m_fDivHeight == 0)
        return;
    // The new box is computed from the source state, not from this object's current values, so
    // repeated steps of one drag do not add up. The result then goes to the frame states as
    // absolute values.
    const framebox::Stretch s = framebox::StretchBox(source->m_X, source->m_Y, source->m_fDivWidth,
                                                     source->m_fDivHeight, a, b, c, d, e, f, g, h);
    SetXTranslateInAllFrames(s.x);
    SetYTranslateInAllFrames(s.y);
    SetWidthInAllFrames(s.width);
    SetHeightInAllFrames(s.height);
}

// ---- Property changes passed to the definition ----

void CSwfByFrame::ApplyParameters(const std::string& parameters)
{
    // The parameters live in the definition, so the change reaches every placement that uses it,
    // although only a selected and editable placement may trigger it.
    if (auto* swf = dynamic_cast<CShapeSwf*>(m_Shape.Get()); swf && IsSelected() && IsEditable())
        swf->m_strParameters = parameters;
}

void CSwfByFrame::ApplyEmbed(int embed)
{
    // Same conditions as for the parameters; a definition of another kind fails the cast and
    // nothing is changed.
    if (auto* swf = dynamic_cast<CShapeSwf*>(m_Shape.Get()); swf && IsSelected() && IsEditable())
        swf->m_bEmbed = embed;
}

void CDivByFrame::ApplyHtml(const std::string& html)
{
    // The markup too is stored once in the definition and not per frame, so no loop over frame
    // states is needed here.
    if (auto* div = dynamic_cast<CShapeDiv*>(m_Shape.Get()); div && IsSelected() && IsEditable())
        div->m_strHtml = html;
}
