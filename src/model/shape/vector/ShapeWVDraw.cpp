// Drawing a vector shape into the stage surface or the mask: the outline is
// flattened into the shared point buffer at a sub-pixel precision chosen by
// zoom, border and size, and handed to the polygon fills and the lines of
// the surface.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "common/Mask.h"
#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "model/shape/EffectMarker.h"
#include "model/shape/vector/OutlineMemo.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/OutlineBuffers.h"
#include "render/polygon/BitmapPolygon.h"
#include "render/polygon/CharGlyphPolygon.h"
#include "render/polygon/GradientPolygon.h"
#include "render/polygon/MaskPolygon.h"
#include "render/polygon/Polygon.h"
#include "render/polygon/ScanCache.h"
#include "render/polygon/SolidColorPolygon.h"
#include "render/polygon/TransparentCharGlyphPolygon.h"
#include "render/polygon/TransparentPolygon.h"
#include "render/stage/StageRenderers.h"
#include "render/surface/BandWorkers.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

int Faded(int transparency, int fade)
{
    return ShapeWVByFrame::FadeTransparency(transparency, fade);
}

struct Precision {
    int factor = 8;
    int shift = 3;
    int level = 4;
};

Precision ChoosePrecision(bool fastRectangle, bool glyph, bool outlineOnly, int vertices, int border, float zoom)
{
    if (fastRectangle)
        return {1, 0, 4};
    if (glyph)
        return outlineOnly ? Precision{1, 0, 4} : Precision{4, 2, 4};
    if (vertices > 200)
        return {1, 0, 2};
    if (border > 0 || outlineOnly || zoom >= 4.0f)
        return {1, 0, zoom > 10.0f ? 1 : (zoom >= 4.0f ? 2 : 4)};
    if (zoom >= 3.0f)
        return {2, 1, 3};
    if (zoom >= 2.0f)
        return {4, 2, 4};
    return {8, 3, 4};
}

// The definition's bitmap fill, read on first use; null, and the shape
// fills solid, while it cannot be read, has no size or its file is being
// looked for. The definition keeps it either way: a draw changes nothing.
const CShapeBitmap* FillBitmapOf(const CShapeParent& definition)
{
    CShapeBitmap* bitmap = definition.GetFillBitmap();
    if (!bitmap || !bitmap->ReadOnFirstUse(GetDocumentHost()))
        return nullptr;
    return bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0 ? bitmap : nullptr;
}

// A plain rectangle filled with its bitmap one to one, wholly inside the
// surface: the bitmap's pixels are copied instead of scan-converted. Only
// where the copy is exactly the fill: the bitmap starts at the rectangle's
// corner and is its size. False when it is not such a case.
bool CopyBitmapRectangle(CDibSurface& surface, const CShapeBitmap& bitmap, float scale, int fillX, int fillY,
                         const PolygonPoint* ints, int count)
{
    const std::vector<COLORREF>* pixels = bitmap.GetPixels();
    if (scale != 1.0f || !pixels || count < 4)
        return false;
    int left = ints[0].x, right = left, top = ints[0].y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, ints[i].x), right = std::max(right, ints[i].x);
        top = std::min(top, ints[i].y), bottom = std::max(bottom, ints[i].y);
    }
    const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
    if (fillX != left || fillY != top || right - left != w || bottom - top != h ||
        pixels->size() != static_cast<size_t>(w) * static_cast<size_t>(h))
        return false;
    if (left <= 0 || top <= 0 || right >= surface.GetWidth() || bottom >= surface.GetHeight())
        return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            surface.SetPixelRGB(left + x, top + y, (*pixels)[static_cast<size_t>(y) * w + x] & 0xFFFFFF);
    return true;
}

// A rectangle of four line vertices, each side along an axis, filled with
// a plain bitmap one to one, drawn without transform, transparency or mask.
bool IsFastBitmapRectangle(const ShapeWVByFrame& shape, const ShapeDrawRequest& request, const EffectTransform& e,
                           int body, bool filled)
{
    const CShapeBitmap* bitmap =
        shape.GetShape() && !shape.DrawnPlain(request) ? FillBitmapOf(*shape.GetShape()) : nullptr;
    if (!bitmap || bitmap->HasAlpha() || bitmap->IsTransparentInUse() || shape.GetVertexCount() != 4)
        return false;
    if (body != 0 || !filled || shape.DrawnMasked(request) || request.underMask || request.maskPass || request.fade != 0)
        return false;
    if (request.a != 1.0f || request.d != 1.0f || request.b != 0.0f || request.c != 0.0f || e.scaleX != 1.0f ||
        e.scaleY != 1.0f || e.rotation1 != 0.0f || e.rotation2 != 0.0f || e.offsetX != 0.0f || e.offsetY != 0.0f)
        return false;
    if (shape.GetBsx() != 1.0f || shape.GetBsy() != 1.0f || shape.GetBco() != 0.0f || shape.GetBsi() != 0.0f)
        return false;
    for (int i = 0; i < 4; ++i) {
        const CVertexByFrame* v = shape.GetVertexAt(i);
        const CVertexByFrame* next = shape.GetVertexAt((i + 1) % 4);
        if (!v || !next || v->IsCurve() || (v->GetX() != next->GetX() && v->GetY() != next->GetY()))
            return false;
    }
    return true;
}

// The border through the renderer the outline calls for: plain lines for
// axis-aligned one-pixel outlines, sub-paths and masked shapes, else the
// anti-aliased poly-line. Points are in pixels (a border draws at factor 1).
void StrokeBorder(CDibSurface& surface, CMask* mask, int masked, int antiAlias, int closed, int filled,
                  const PolygonPoint* ints, const OutlinePointF* floats, int mainCount, int count, uint32_t fillColor,
                  uint32_t color, int width, int transparency, float zoom)
{
    std::vector<OutlinePoint> plain(static_cast<size_t>(count));
    std::vector<OutlinePointF> smooth(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        plain[i] = {ints[i].x, ints[i].y, ints[i].move, 0};
        smooth[i] = {floats[i].x, floats[i].y, floats[i].restart, 0};
    }
    // The outline starts with its first vertex and ends back on it; the
    // choice counts each vertex once, so a rectangle is its four corners.
    const int chosen = count > 1 ? 1 : 0;
    switch (render::ChooseBorderRenderer(surface, mask, masked, width, count - chosen, plain.data() + chosen)) {
    case render::BorderRenderer::Plain:
        CRenderBorders(&surface, mask, masked, antiAlias, closed, filled, mainCount, count, plain.data(), fillColor,
                       color, width, transparency)
            .Render();
        break;
    case render::BorderRenderer::OpenGL:
        CRenderBordersGL(&surface, mask, masked, antiAlias, closed, filled, mainCount, count, smooth.data(),
                         fillColor, color, width, transparency)
            .Render();
        break;
    case render::BorderRenderer::Cairo:
        CRenderBordersGdiPlus(&surface, mask, masked, antiAlias, closed, filled, mainCount, count, smooth.data(),
                              fillColor, color, width, render::CairoBorderTransparency(zoom, transparency))
            .Render();
        break;
    }
}

// The sub-pixel columns a glyph's outline spans: from `left`, `span` wide.
// False when they reach further from the surface than its own width and a
// margin on either side (only absurd coordinates do): the sample buffer
// would cost as many columns, for pixels that are not there.
bool GlyphColumns(const OutlinePointF* points, int count, float F, int factor, int surfaceWidth, int& left,
                  int& span)
{
    float minX = points[0].x, maxX = minX;
    for (int i = 1; i < count; ++i)
        minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
    const double low = std::floor(minX / F), high = std::ceil(maxX / F);
    const double reach = static_cast<double>(surfaceWidth) + 4096;
    if (!(low >= -reach && high <= surfaceWidth + reach))
        return false;
    left = factor * static_cast<int>(low);
    span = factor * static_cast<int>(high) - left;
    return true;
}

}  // namespace

// The outline buffers, one set per drawing thread, allocated on first use.
OutlinePointF* SharedFloatOutline()
{
    thread_local const std::unique_ptr<OutlinePointF[]> buffer(new OutlinePointF[kOutlineBufferSize]);
    return buffer.get();
}

OutlinePoint* SharedOutline()
{
    thread_local const std::unique_ptr<OutlinePoint[]> buffer(new OutlinePoint[kOutlineBufferSize]);
    return buffer.get();
}

void TellTooManyPoints()
{
    if (!render::DrawsSideBand())
        common::Tell(ModelString(IDS_TOO_MANY_POINTS));
}

namespace {

// Drawings already told, until they are deleted: a new drawing made where a
// deleted one lay is told again. Never destroyed, so that drawings deleted
// while the program ends still find it.
std::set<const void*>& ToldDrawings()
{
    static auto* told = new std::set<const void*>;
    return *told;
}

}  // namespace

void TellTooManyPointsOnce(const void* drawing)
{
    if (!render::DrawsSideBand() && ToldDrawings().insert(drawing).second)
        TellTooManyPoints();
}

void ForgetTooManyPoints(const void* drawing)
{
    ToldDrawings().erase(drawing);
}

PolygonPoint* SharedPolygon()
{
    thread_local const std::unique_ptr<PolygonPoint[]> buffer(new PolygonPoint[kOutlineBufferSize]);
    return buffer.get();
}

void LetterOutlines::GrowExtent(CRectFloat& extent) const
{
    for (const Letter& letter : letters) {
        if (letter.count <= 0)
            continue;
        const OutlinePointF* p = points.data() + letter.first;
        float minX = p[0].x, maxX = minX, minY = p[0].y, maxY = minY;
        for (int i = 1; i < letter.count; ++i) {
            minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
            minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
        }
        const auto F = static_cast<float>(letter.transform.factor);
        extent.left = std::min(extent.left, minX / F);
        extent.right = std::max(extent.right, maxX / F);
        extent.top = std::min(extent.top, minY / F);
        extent.bottom = std::max(extent.bottom, maxY / F);
    }
}

PolygonPoint* PlaceOutline(const OutlinePointF* points, int count, int factor, const ShapeDrawRequest& request)
{
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (int i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
    }
    const auto F = static_cast<float>(factor);
    if (request.extent) {
        request.extent->left = std::min(request.extent->left, minX / F);
        request.extent->right = std::max(request.extent->right, maxX / F);
        request.extent->top = std::min(request.extent->top, minY / F);
        request.extent->bottom = std::max(request.extent->bottom, maxY / F);
    }
    const CDibSurface& surface = *request.surface;
    if (minX >= static_cast<float>(surface.GetWidth()) * F || maxX < 0 ||
        minY >= static_cast<float>(surface.GetHeight()) * F || maxY < 0) {
        if (request.maskPass && request.mask)
            request.mask->m_bUsed = 1;
        return nullptr;
    }
    PolygonPoint* ints = SharedPolygon();
    for (int i = 0; i < count; ++i)
        ints[i] = {PixelOf(points[i].x + 0.5f), PixelOf(points[i].y + 0.5f), points[i].restart};
    return ints;
}

int ShapeWVByFrame::FadeTransparency(int transparency, int fade)
{
    return std::clamp(transparency + ((255 - transparency) * fade >> 8), 0, 255);
}

int ShapeWVByFrame::ZoomedBorderWidth(int width, float zoom)
{
    if (zoom > 1.0f)
        return static_cast<int>(static_cast<float>(width) * zoom);
    if (zoom < 1.0f && width > 1)
        return std::max(1, static_cast<int>(static_cast<float>(width) * zoom));
    return width;
}

PixelRect ShapeWVByFrame::GradientBox(const ShapeDrawRequest& request) const
{
    PixelRect box;
    if (request.a == 1.0f && request.d == 1.0f && request.b == 0.0f && request.c == 0.0f) {
        GetEffectBoundingRect(box, IntPoint{0, 0}, request.zoom, request);
        return box;
    }
    // Measured under the caller matrix, then taken back through its inverse
    // so the gradient's own matrix and the caller's are not applied twice.
    EffectBoxInMatrix block;
    block.zoom = request.zoom;
    block.pointScale = request.pointScale;
    block.a = request.a, block.d = request.d, block.b = request.b, block.c = request.c;
    GetEffectBoundingRectInMatrix(block, request);
    double det = static_cast<double>(request.a) * request.d - static_cast<double>(request.b) * request.c;
    if (det == 0.0)
        det = 1.0;
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (const int x : {block.rect.left, block.rect.right})
        for (const int y : {block.rect.top, block.rect.bottom}) {
            const double u = (request.d * static_cast<double>(x) - request.c * static_cast<double>(y)) / det;
            const double v = (request.a * static_cast<double>(y) - request.b * static_cast<double>(x)) / det;
            left = first ? u : std::min(left, u), right = first ? u : std::max(right, u);
            top = first ? v : std::min(top, v), bottom = first ? v : std::max(bottom, v);
            first = false;
        }
    box.left = static_cast<int>(std::floor(left));
    box.top = static_cast<int>(std::floor(top));
    box.right = static_cast<int>(std::ceil(right));
    box.bottom = static_cast<int>(std::ceil(bottom));
    return box;
}

uint32_t ShapeWVByFrame::DrawnBodyColor(const ShapeDrawRequest& request) const
{
    return request.look ? request.look->bodyColor : m_BodyColor;
}

uint32_t ShapeWVByFrame::DrawnBorderColor(const ShapeDrawRequest& request) const
{
    return request.look ? request.look->borderColor : m_BorderColor;
}

int ShapeWVByFrame::DrawnBorderThickness(const ShapeDrawRequest& request) const
{
    return request.look ? request.look->borderThickness : m_BorderThickness;
}

bool ShapeWVByFrame::DrawnMasked(const ShapeDrawRequest& request) const
{
    return request.look && request.look->masked >= 0 ? request.look->masked != 0 : IsMasked();
}

void ShapeWVByFrame::KeepLetter(LetterOutlines& kept, int index, const EmitTransform& t, const OutlinePointF* points,
                                int count, int openCount, bool truncated, int factor, int reach) const
{
    if (kept.letters.size() <= static_cast<size_t>(index))
        kept.letters.resize(static_cast<size_t>(index) + 1);
    LetterOutlines::Letter& letter = kept.letters[static_cast<size_t>(index)];
    letter.glyph = this;
    letter.transform = t;
    letter.first = static_cast<int>(kept.points.size());
    letter.count = count;
    letter.open = openCount;
    letter.truncated = truncated;
    kept.points.insert(kept.points.end(), points, points + count);
    if (count <= 0)
        return;
    float low = points[0].y, high = low;
    for (int i = 1; i < count; ++i)
        low = std::min(low, points[i].y), high = std::max(high, points[i].y);
    const auto F = static_cast<float>(factor);
    low = low / F - static_cast<float>(reach), high = high / F + static_cast<float>(reach);
    if (kept.bottom < kept.top) {
        kept.top = low, kept.bottom = high;
        return;
    }
    kept.top = std::min(kept.top, low);
    kept.bottom = std::max(kept.bottom, high);
}

void ShapeWVByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!m_Shape || !request.surface)
        return;
    CShapeParent& definition = *m_Shape;
    const int thickness = DrawnBorderThickness(request);
    const uint32_t bodyColor = DrawnBodyColor(request);
    if (!(m_HasFill || thickness) || !definition.m_Visible)
        return;
    if (definition.IsMask() && request.mask) {
        request.mask->Clear();
        if (definition.m_MaskShown && !request.maskPass)
            return;
    }
    const int n = m_Vertices.GetSize();
    if (n == 0 || !m_Vertices.GetAt(0))
        return;

    EffectTransform e = ApplyEffectTransform(request);
    float fillOffsetX = request.fillOffsetX, fillOffsetY = request.fillOffsetY;
    // A member of a turning clip goes the way back to the clip's origin,
    // its picture tiles with it.
    float wayBackX = 0.0f, wayBackY = 0.0f;
    if (request.fold) {
        wayBackX = e.offsetX, wayBackY = e.offsetY;
        e.offsetX += e.tx, e.offsetY += e.ty;
        fillOffsetX -= e.tx, fillOffsetY -= e.ty;
        e.tx = e.ty = 0.0f;
    }
    (void)fillOffsetX;
    (void)fillOffsetY;

    const float zoom = request.zoom;
    int w = ZoomedBorderWidth(thickness, zoom);
    const float s = zoom * e.scale;
    bool filled = m_HasFill != 0;
    if (request.outlineOnly) {
        w = 1;
        filled = false;
    }
    int body = m_BodyTransparency, border = m_BorderTransparency;
    if (request.bodyTransparency != ShapeDrawRequest::kUnsetInt)
        body = request.bodyTransparency;
    if (request.borderTransparency != ShapeDrawRequest::kUnsetInt)
        border = request.borderTransparency;

    const bool fastRectangle = IsFastBitmapRectangle(*this, request, e, body, filled);
    const Precision pr = ChoosePrecision(fastRectangle, IsCharGlyph(), request.outlineOnly != 0, n, w, s);
    const float L = request.a * e.scaleX + request.b * e.rotation2;
    const float M = request.c * e.scaleX + request.d * e.rotation1;
    const float N = request.d * e.scaleY + request.c * e.rotation1;
    const float O = request.b * e.scaleY + request.a * e.rotation2;
    EmitTransform t;
    t.depth = pr.level;
    t.scale = s * request.pointScale;
    t.a11 = L, t.a12 = M, t.a21 = O, t.a22 = N;
    t.ox = e.offsetX, t.oy = e.offsetY;
    t.px = static_cast<double>(s) * e.tx, t.py = static_cast<double>(s) * e.ty;
    t.qx = request.origin.x, t.qy = request.origin.y;
    t.factor = static_cast<unsigned>(pr.factor);

    // A text's letters worked out for a playback step's bands are taken as
    // they were; an outline drawn before under the same transform from the
    // same vertices, as it was flattened then. A playback step's transforms
    // seldom come back: it neither looks in the memo nor keeps.
    const OutlinePointF* points = nullptr;
    int count = 0, openCount = 0;
    const LetterOutlines::Letter* kept = nullptr;
    if (request.letters && request.letterIndex >= 0 &&
        static_cast<size_t>(request.letterIndex) < request.letters->letters.size()) {
        kept = &request.letters->letters[static_cast<size_t>(request.letterIndex)];
        if (kept->count < 0 || kept->glyph != this || !(kept->transform == t))
            kept = nullptr;
    }
    COutlineMemo& memo = COutlineMemo::ForThisThread();
    const bool remembers = !kept && (!request.keepLetters || request.keepLetters->remembered) &&
                           !render::CScanCache::ForThisThread().Suspended();
    if (remembers) {
        memo.Begin(this, t, n);
        for (int j = 0; j < n; ++j)
            memo.Add(m_Vertices.GetAt(j));
    }
    const COutlineMemo::Kept* memoed = remembers ? memo.Find() : nullptr;
    if (kept) {
        points = request.letters->points.data() + kept->first;
        count = kept->count;
        openCount = kept->open;
        if (kept->truncated)
            TellTooManyPointsOnce(GetShape());
    } else if (memoed && request.keepLetters && request.letterIndex >= 0) {
        KeepLetter(*request.keepLetters, request.letterIndex, t, memoed->points.data(),
                   static_cast<int>(memoed->points.size()), memoed->openCount, false, pr.factor, 2 * w);
        return;
    } else if (memoed) {
        OutlinePointF* copied = SharedFloatOutline();
        count = static_cast<int>(memoed->points.size());
        std::copy(memoed->points.begin(), memoed->points.end(), copied);
        openCount = memoed->openCount;
        points = copied;
    } else {
        // Emit: the start point, then every segment, the closing one included.
        OutlinePointF* emitted = SharedFloatOutline();
        double sx = 0, sy = 0;
        t.Map(m_Vertices.GetAt(0)->GetX(), m_Vertices.GetAt(0)->GetY(), sx, sy);
        emitted[0].x = static_cast<float>(sx);
        emitted[0].y = static_cast<float>(sy);
        emitted[0].restart = 0;
        emitted[0].edge = 1;
        count = 1;
        float penX = emitted[0].x, penY = emitted[0].y;
        bool warned = false;
        for (int j = 1; j <= n; ++j) {
            if (count >= kOutlinePointLimit) {
                // A text's letters kept for later draws tell it when drawn.
                if (!warned && !request.keepLetters)
                    TellTooManyPointsOnce(GetShape());
                warned = true;
                break;
            }
            // Sub-paths need nothing here: the border choice counts the restarts.
            if (const CVertexByFrame* v = m_Vertices.GetAt(j == n ? 0 : j))
                v->EmitPointsF(penX, penY, t, emitted, count);
            if (j == n - 1)
                openCount = count;
        }
        if (n == 1)
            openCount = count;
        points = emitted;
        if (remembers && !warned)
            memo.Store(points, count, openCount);
        if (request.keepLetters && request.letterIndex >= 0) {
            KeepLetter(*request.keepLetters, request.letterIndex, t, points, count, openCount, warned, pr.factor,
                       2 * w);
            return;
        }
    }

    PolygonPoint* ints = PlaceOutline(points, count, pr.factor, request);
    if (!ints)
        return;
    CDibSurface& surface = *request.surface;
    const float F = static_cast<float>(pr.factor);
    const PolygonPointList list{count, ints};
    const bool masked = (DrawnMasked(request) || request.underMask) && request.mask && request.mask->IsActive();

    if (filled && count > 2) {
        const int bodyT = Faded(body, request.fade);
        if (definition.HasShadow() && !request.maskPass) {
            const int dx = static_cast<int>(static_cast<float>(definition.m_ShadowOffsetX) * s * F);
            const int dy = static_cast<int>(static_cast<float>(definition.m_ShadowOffsetY) * s * F);
            for (int i = 0; i < count; ++i)
                ints[i].x += dx, ints[i].y += dy;
            CTransparentPolygon shadow(&surface, request.mask, masked, 1, pr.factor, pr.shift,
                                       definition.m_ShadowColor, std::clamp(definition.m_ShadowTransparency, 0, 255), 0, 0);
            shadow.Fill(list);
            for (int i = 0; i < count; ++i)
                ints[i].x -= dx, ints[i].y -= dy;
        }
        const int antiAlias = w > 0 ? 0 : request.antiAlias;
        if (request.maskPass && request.mask) {
            request.mask->m_bUsed = 1;
            CMaskPolygon fill(request.mask, pr.factor, pr.shift);
            fill.Fill(list);
        } else if (const CShapeBitmap* bitmap = DrawnPlain(request) ? nullptr : FillBitmapOf(definition)) {
            // The fill origin in view pixels; the bitmap steps with the zoom.
            // A symbol's drawing keeps its fill in its own space: the placing
            // record's translation in place of the drawing's carries it.
            const float xo = GetFillBitmapX() + (request.look ? request.look->x - m_X
                                                 : request.noMarkers ? 0.0f : request.fillOffsetX);
            const float yo = GetFillBitmapY() + (request.look ? request.look->y - m_Y
                                                 : request.noMarkers ? 0.0f : request.fillOffsetY);
            // Rounded down from the half, left of the view's corner too. A
            // scaled or turned draw carries the origin with the outline: the
            // tiles stay where they lie on the shape.
            float ox = (xo + wayBackX) * s, oy = (yo + wayBackY) * s;
            // A zoom about the box's middle moves the tiles' origin as it
            // moves the outline.
            if (!request.fold) {
                const float baseX = request.look ? request.look->x : m_X;
                const float baseY = request.look ? request.look->y : m_Y;
                ox += s * (e.tx + e.offsetX) - s * (baseX + request.vertexOffsetX);
                oy += s * (e.ty + e.offsetY) - s * (baseY + request.vertexOffsetY);
            }
            if (L != 1.0f || N != 1.0f || M != 0.0f || O != 0.0f) {
                const float rx = (xo - e.tx + wayBackX) * t.scale, ry = (yo - e.ty + wayBackY) * t.scale;
                ox = s * e.tx + L * rx + M * ry;
                oy = s * e.ty + O * rx + N * ry;
            }
            ox = std::floor(ox + static_cast<float>(request.origin.x) + 0.5f);
            oy = std::floor(oy + static_cast<float>(request.origin.y) + 0.5f);
            const float vx = request.noMarkers ? 0.0f : -request.vertexOffsetX;
            const float vy = request.noMarkers ? 0.0f : -request.vertexOffsetY;
            if (!fastRectangle || !CopyBitmapRectangle(surface, *bitmap, s, static_cast<int>(ox), static_cast<int>(oy),
                                                       ints, count)) {
                CBitmapPolygon fill(&surface, request.mask, masked, antiAlias, pr.factor, pr.shift, bitmap, s, bodyT, 0,
                                    L, N, O, M, GetBsx(), GetBsy(), GetBco(), GetBsi(), 0, 0, vx, vy, ox, oy);
                fill.Fill(list);
            }
        } else if (CGradient* gradient = DrawnPlain(request) ? nullptr : GetGradient()) {
            // The faded tables are this draw's own: the gradient is the
            // document's, and another thread may be drawing it.
            thread_local GradientTables tables;
            tables = *gradient;
            gradient->BuildColorTable(bodyT, tables);
            // The gradient maps a pixel's offset from the origin, so its box
            // is measured from the origin too.
            PixelRect box = GradientBox(request);
            float m[4] = {L, N, O, M};
            CGradient::Terms f = gradient->GetTerms();
            if (definition.HasRotateEffect()) {
                // The turn goes into the fill's own terms, over the box of
                // the turned shape.
                f = gradient->TermsTurnedBy(e.scaleX, e.scaleY, e.rotation1, e.rotation2);
                m[0] = m[1] = 1.0f, m[2] = m[3] = 0.0f;
                GetEffectBoundingRect(box, IntPoint{0, 0}, request.zoom, request);
            }
            const auto ox = static_cast<float>(request.origin.x), oy = static_cast<float>(request.origin.y);
            if (gradient->m_Linear) {
                CLinGradientPolygon fill(&surface, request.mask, masked, antiAlias, pr.factor, pr.shift, &tables,
                                         box.left, box.top, box.right, box.bottom, 0, 0, s, m[0], m[1], m[2], m[3],
                                         f.scaleX, f.scaleY, f.skew0, f.skew1, 0, 0, 0, 0, ox, oy);
                fill.Fill(list);
            } else {
                CRadGradientPolygon fill(&surface, request.mask, masked, antiAlias, pr.factor, pr.shift, &tables,
                                         box.left, box.top, box.right, box.bottom, 0, 0, s, m[0], m[1], m[2], m[3],
                                         f.scaleX, f.scaleY, f.skew0, f.skew1, 0, 0, 0, 0, ox, oy);
                fill.Fill(list);
            }
        } else if (int left = 0, span = 0; IsCharGlyph() && pr.factor > 1 &&
                                           GlyphColumns(points, count, F, pr.factor, surface.GetWidth(), left, span)) {
            // Glyphs are supersampled over the columns their outline spans,
            // smooth whatever their border; one far off the surface fills as
            // any outline does.
            if (bodyT == 0) {
                CCharGlyphPolygon fill(&surface, request.mask, masked, request.antiAlias, pr.factor, pr.shift,
                                       bodyColor, left, span);
                fill.Fill(list);
            } else {
                CTransparentCharGlyphPolygon fill(&surface, request.mask, masked, request.antiAlias, pr.factor,
                                                  pr.shift, bodyColor, bodyT, 0, 0, left, span);
                fill.Fill(list);
            }
        } else if (bodyT == 0) {
            CSolidColorPolygon fill(&surface, request.mask, masked, antiAlias, pr.factor, pr.shift, bodyColor);
            fill.Fill(list);
        } else {
            CTransparentPolygon fill(&surface, request.mask, masked, antiAlias, pr.factor, pr.shift, bodyColor, bodyT,
                                     0, 0);
            fill.Fill(list);
        }
    }

    if (const uint32_t marker = request.noMarkers ? 0 : EffectMarkerColor(definition)) {
        CRect box;
        GetBoundingRect(box, CPoint{request.origin.x, request.origin.y}, zoom);
        DrawRectOutline(surface, box, static_cast<int>(4.0f * zoom), marker);
    }

    // A glyph filled at sub-pixel precision is smooth already: its border
    // shows only in outline-only mode, where it is the drawing.
    if (w <= 0 || request.maskPass || (IsCharGlyph() && pr.factor != 1))
        return;
    const bool closed = definition.m_Closed != 0;
    if (!closed && !filled && m_nLineStyle >= 1 && m_nLineStyle <= 3)
        return;
    const int borderT = Faded(border, request.fade);
    const uint32_t color = IsBones() ? request.boneBorderColor : DrawnBorderColor(request);
    StrokeBorder(surface, request.mask, masked, request.antiAlias, closed, filled, ints, points, openCount, count,
                 bodyColor, color, w, borderT, s);
    if (definition.HasShadow() && !filled) {
        const int dx = static_cast<int>(static_cast<float>(definition.m_ShadowOffsetX) * s);
        const int dy = static_cast<int>(static_cast<float>(definition.m_ShadowOffsetY) * s);
        std::vector<OutlinePoint> shadow(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            shadow[i] = {ints[i].x + dx, ints[i].y + dy, ints[i].move, 0};
        CRenderBorders(&surface, request.mask, masked, request.antiAlias, closed, filled, openCount, count,
                       shadow.data(), bodyColor, definition.m_ShadowColor, w,
                       std::clamp(definition.m_ShadowTransparency, 0, 255))
            .Render();
    }
}

void ShapeWVByFrame::DrawHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color,
                                 uint32_t unselectedColor, IntPoint origin, float zoom) const
{
    if (!m_Shape || !m_Shape->m_Visible || skip || m_Vertices.GetSize() == 0)
        return;
    if (m_Shape->IsMask() && m_Shape->m_MaskShown)
        return;
    const int offX = static_cast<int>(m_X * zoom), offY = static_cast<int>(m_Y * zoom);
    if (m_Shape->m_Locked)
        color = render::MakeColorRef(102, 102, 102);
    const uint32_t restartColor = render::MakeColorRef(102, 102, 204);
    const int h = GetHandleSize();
    surface.SetPenWidth(1);
    const bool shapeSelected = IsSelected();
    const bool showPoints = showUnselected && m_PointEditing;
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        const CVertexByFrame* v = m_Vertices.GetAt(i);
        if (!v)
            continue;
        const int x = static_cast<int>(v->GetX() * zoom) + origin.x + offX;
        const int y = static_cast<int>(v->GetY() * zoom) + origin.y + offY;
        if (shapeSelected || v->IsSelected()) {
            surface.SetPenColor(v->IsRestart() ? restartColor : color);
            surface.DrawFrameRect(x - h, y - h, x + h, y + h);
        } else if (showPoints) {
            const int dots[8][2] = {{-h, -h}, {0, -h}, {h, -h}, {h, 0}, {h, h}, {0, h}, {-h, h}, {-h, 0}};
            for (const auto& d : dots) {
                if (zoom <= 6.0f)
                    surface.SetPixelRGB(x + d[0], y + d[1], unselectedColor);
                else
                    surface.SetPixel3x3(x + d[0], y + d[1], unselectedColor);
            }
        }
        if (!v->IsCurve() || (i == 0 && !IsClosed() && !m_HasFill))
            continue;
        const int cx = static_cast<int>(v->GetControlX() * zoom) + origin.x + offX;
        const int cy = static_cast<int>(v->GetControlY() * zoom) + origin.y + offY;
        if (shapeSelected || v->IsControlSelected()) {
            surface.SetPenColor(color);
            surface.DrawChamferFrame(cx - h, cy - h, cx + h, cy + h);
        } else if (showPoints) {
            if (zoom <= 6.0f) {
                const int dots[8][2] = {{-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}};
                for (const auto& d : dots)
                    surface.SetPixelRGB(cx + d[0], cy + d[1], unselectedColor);
            } else {
                const int dots[8][2] = {{-3, -6}, {3, -6}, {6, -3}, {6, 3}, {3, 6}, {-3, 6}, {-6, 3}, {-6, -3}};
                for (const auto& d : dots)
                    surface.SetPixel3x3(cx + d[0], cy + d[1], unselectedColor);
            }
        }
    }
}
