// Drawing a key frame: the stage picture of the editing view (Draw), its
// plain form without marks or side effects (DrawPlain), and the thumbnails
// of preview buttons, gallery and story-board cells. Every picture is
// composed in the view's surface and copied out in one block.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/edit/GlobalChange.h"
#include "model/effect/Effect.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/MaskOver.h"
#include "model/shape/FilterDraw.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/EffectMarker.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/shape/vector/TaperedBand.h"
#include "model/vertex/VertexByFrame.h"
#include "render/surface/BandWorkers.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfaceFill.h"

namespace {

constexpr float kEmptyLow = 2147483648.0f;
constexpr float kEmptyHigh = -2147483648.0f;

struct RecordPass {
    CDibSurface* surface = nullptr;
    CMask* mask = nullptr;
    int antiAlias = 1;
    int wireframe = 0;
    COLORREF bonesColor = 0;
    IntPoint origin;
    float zoom = 1.0f;
    // The movie as the player shows it: no effect frames round objects.
    int noMarkers = 0;
    int maskPass = 0;
};

// The stage's marks of a record (its effect frame), unfiltered on top:
// the pixels where the record drawn with them differs from it drawn
// without.
void DrawMarksOver(ShapeByFrame& record, ShapeDrawRequest request, CDibSurface& target)
{
    CDibSurface marked, plain;
    if (!marked.Create(target.GetWidth(), target.GetHeight()) || !plain.Create(target.GetWidth(), target.GetHeight()))
        return;
    marked.Clear(0, 0, 0);
    plain.Clear(0, 0, 0);
    request.surface = &marked;
    record.Draw(request);
    request.surface = &plain;
    request.noMarkers = 1;
    record.Draw(request);
    const std::uint32_t *with = marked.GetBits(), *without = plain.GetBits();
    std::uint32_t* out = target.GetBits();
    if (!with || !without || !out)
        return;
    const std::size_t n = static_cast<std::size_t>(target.GetWidth()) * static_cast<std::size_t>(target.GetHeight());
    for (std::size_t i = 0; i < n; ++i)
        if (with[i] != without[i])
            out[i] = with[i];
}

// The stage shows the filters it knows of the record's definition, on the
// record alone: its marks are no part of what the filters see.
bool DrawFiltered(ShapeByFrame& record, ShapeDrawRequest request)
{
    if (!request.surface)
        return false;
    CDibSurface& target = *request.surface;
    ShapeDrawRequest alone = request;
    alone.noMarkers = 1;
    if (!DrawWithFilters(record.GetShape(), record.m_EffectFrame, target, request.zoom, [&](CDibSurface& surface) {
            alone.surface = &surface;
            record.Draw(alone);
        }))
        return false;
    if (!request.noMarkers)
        DrawMarksOver(record, request, target);
    return true;
}

// With `keep`, the record's outline (a text's, its letters') is kept there in
// place of drawing it; with `letters`, such an outline is drawn as it was kept.
void DrawRecord(ShapeByFrame& record, const RecordPass& pass, int fade, int onionBefore, int onionAfter,
                CRectFloat* extent, LetterOutlines* keep = nullptr, const LetterOutlines* letters = nullptr)
{
    ShapeDrawRequest request;
    request.surface = pass.surface;
    request.mask = pass.mask;
    request.antiAlias = pass.antiAlias;
    request.outlineOnly = pass.wireframe;
    request.passThrough1 = onionBefore;
    request.passThrough2 = onionAfter;
    request.boneBorderColor = pass.bonesColor;
    request.origin = pass.origin;
    request.zoom = pass.zoom;
    request.extent = extent;
    request.fade = fade;
    request.noMarkers = pass.noMarkers;
    request.maskPass = pass.maskPass;
    request.keepLetters = keep;
    request.letters = letters;
    if (keep || letters)
        request.letterIndex = 0;
    const CDocumentHost& host = GetDocumentHost();
    request.bonesCreation = host.m_BonesDrawStep;
    request.rotationJoints = host.m_BonesOrientStep;
    // A fade of the record's definition, by the record's place among the
    // key frames that show it.
    if (const CShapeParent* d = record.GetShape(); d && d->m_AppearanceCount > 0) {
        const int body = record.GetBodyTransparency(), border = record.GetOutlineTransparency();
        int fadedBody = body, fadedBorder = border;
        for (int i = 0; i < d->GetTransitionCount(); ++i)
            if (const CEffect* effect = d->GetTransitionAt(i))
                effect->ApplyTransparency(record.m_EffectFrame, 0, d->m_AppearanceCount, 0, fadedBody, fadedBorder);
        if (fadedBody != body)
            request.bodyTransparency = fadedBody;
        if (fadedBorder != border)
            request.borderTransparency = fadedBorder;
    }
    if (!pass.wireframe && !pass.maskPass && DrawFiltered(record, request))
        return;
    // A group hands its own effects on to its members; as a mask it is
    // drawn plain, since its members' own drawing leaves the mask pass.
    if (record.IsGroup() && !pass.maskPass)
        record.DrawWithMask(request);
    else
        record.Draw(request);
}

// Puts `over` into the coverage buffer for the records it cuts out, unless
// it is there already; `inMask` is the mask last put there.
void PutMaskOver(ShapeByFrame* over, const RecordPass& pass, const ShapeByFrame*& inMask)
{
    if (over == inMask || !pass.mask)
        return;
    inMask = over;
    pass.mask->Clear();
    if (!over)
        return;
    RecordPass maskPass = pass;
    maskPass.maskPass = 1;
    maskPass.antiAlias = 1;
    maskPass.wireframe = 0;
    CRectFloat scratch;
    DrawRecord(*over, maskPass, 0, 0, 0, &scratch);
    // A mask drawn nowhere on the stage hides all it covers.
    pass.mask->m_bUsed = 1;
}

// The stage cuts a record out by its mask only while the mask is shown as
// one; a mask record's own drawing clears the buffer.
void PutShownMaskOver(ShapeByFrame& record, const RecordPass& pass, const ShapeByFrame*& inMask)
{
    if (record.IsMask()) {
        inMask = nullptr;
        return;
    }
    ShapeByFrame* over = MaskOver(record);
    PutMaskOver(over && over->IsMaskShown() ? over : nullptr, pass, inMask);
}

// Whether a record draws its outline (a text, its letters) and nothing more
// that another band could need, so that a banded redraw works the outline out
// once before the bands draw it. A record drawn through the filters draws into
// surfaces of its own; bones and a tapered band are drawings of their own.
bool DrawsOutlineAlone(const ShapeByFrame* record)
{
    if (!record)
        return true;
    if (!DrawsRecordInBands(record))
        return false;
    if (const CShapeParent* d = record->GetShape(); d && d->GetFilterEffectV8Count() > 0)
        return false;
    if (typeid(*record) != typeid(NSidedByFrame))
        return true;
    const auto& sided = static_cast<const NSidedByFrame&>(*record);
    return !sided.HasSkeleton() && !DrawsTaperedBand(sided);
}

// A record's outline worked out before the bands of a redraw, with the rows
// it covers; a record whose drawing may reach past its outline (a mask clears
// the coverage buffer, a shadow or an effect's frame lie beside it) or that
// tells of too many points is drawn by every band.
struct RecordOutline {
    LetterOutlines letters;
    long long top = 0, bottom = -1;
    bool everyBand = true;
};

void KeepOutline(ShapeByFrame* record, const RecordPass& pass, RecordOutline& out)
{
    out.letters.Clear();
    out.letters.remembered = true;
    out.everyBand = true;
    if (!record)
        return;
    // Nothing is drawn while the outline is kept: no coverage buffer is
    // cleared, no effect's frame drawn.
    RecordPass keep = pass;
    keep.mask = nullptr;
    keep.noMarkers = 1;
    CRectFloat scratch;
    DrawRecord(*record, keep, 0, 0, 0, &scratch, &out.letters, nullptr);
    const CShapeParent* d = record->GetShape();
    const bool text = typeid(*record) == typeid(CTextByFrame);
    bool truncated = false;
    for (const LetterOutlines::Letter& letter : out.letters.letters)
        truncated = truncated || letter.truncated;
    out.everyBand = !d || d->IsMask() || d->HasShadow() || EffectMarkerColor(*d, text) != 0 || truncated ||
                    out.letters.bottom < out.letters.top;
    // The fill's rows and a few to spare, as a playback step's.
    out.top = render::RowAtOrAbove(out.letters.top) - 4;
    out.bottom = render::RowAtOrBelow(out.letters.bottom) + 4;
}

// Every record's outline, shared out among the drawing threads sixteen
// records at a time, each thread the same records from one redraw to the
// next, so that its memo of outlines finds them again.
void KeepOutlines(const std::vector<ShapeByFrame*>& records, const RecordPass& pass,
                  std::vector<RecordOutline>& kept, int slices)
{
    constexpr int kTaken = 16;
    const int count = static_cast<int>(records.size());
    kept.resize(records.size());
    render::RunBands(slices, [&](int slice) {
        for (int first = slice * kTaken; first < count; first += slices * kTaken)
            for (int i = first; i < std::min(first + kTaken, count); ++i)
                KeepOutline(records[static_cast<size_t>(i)], pass, kept[static_cast<size_t>(i)]);
    });
}

void DrawAll(const CVKeyFrame& frame, const RecordPass& pass, int fade, int onionBefore = 0, int onionAfter = 0)
{
    CRectFloat scratch;
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record)
            DrawRecord(*record, pass, fade, onionBefore, onionAfter, &scratch);
}

// The movie being drawn: the document's current one.
CZevMovie* MovieOf(const CVKeyFrame&)
{
    return GetDocumentHost().GetCurrentMovie();
}

// Onion-skin frames on one side: every key frame from `from` stepping by
// `direction`, frame groups skipped, at most `count` of them.
void DrawOnion(CZevMovie& movie, int from, int direction, int count, int total, const RecordPass& pass, bool before)
{
    int drawn = 0;
    for (int i = from; count > 0 && i >= 0 && i < movie.GetKeyFrameCount() && drawn < count; i += direction) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        ++drawn;
        DrawAll(*frame, pass, CVKeyFrame::OnionFade(total, drawn), before ? 1 : 0, before ? 0 : 1);
    }
}

void DrawOriginCross(CDibSurface& surface, IntPoint o)
{
    surface.SetPenWidth(1);
    surface.SetPenColor(0);
    surface.SetLineStyle(0);
    surface.DrawLine(o.x - 6, o.y, o.x - 2, o.y, 0, 0, 0);
    surface.DrawLine(o.x + 6, o.y, o.x + 2, o.y, 0, 0, 0);
    surface.DrawLine(o.x, o.y - 6, o.x, o.y - 2, 0, 0, 0);
    surface.DrawLine(o.x, o.y + 6, o.x, o.y + 2, 0, 0, 0);
}

float SafeRatio(float numerator, float denominator)
{
    return denominator > 0.0f ? numerator / denominator : 0.0f;
}

// The smaller of two fits, 0 when neither is defined: an empty movie or
// content never scales a thumbnail without limit.
float FitScale(float width, float w, float height, float h)
{
    const float a = SafeRatio(width, w), b = SafeRatio(height, h);
    if (w <= 0.0f)
        return b;
    if (h <= 0.0f)
        return a;
    return std::min(a, b);
}

}  // namespace

PixelRect CStageView::MovieFrame(IntPoint origin, float zoom) const
{
    const CStageDrawSettings& s = GetDrawSettings();
    const int w2 = static_cast<int>(s.movieWidth / 2), h2 = static_cast<int>(s.movieHeight / 2);
    auto at = [zoom](int v, int o) { return static_cast<int>(static_cast<float>(v) * zoom) + o; };
    return {at(304 - w2, origin.x), at(203 - h2, origin.y), at(304 + w2, origin.x), at(203 + h2, origin.y)};
}

int CStageView::StageMargin(float zoom)
{
    return std::max(1, static_cast<int>(2.0f * zoom));
}

namespace {

// The view's picture and mask at its client size; false when there is no picture to draw on.
bool SizeToView(CStageView& view)
{
    view.GetDibSurface().EnsureSize(view.GetClientWidth(), view.GetClientHeight());
    view.GetMask().EnsureSize(view.GetClientWidth(), view.GetClientHeight());
    return view.GetDibSurface().IsCreated();
}

}  // namespace

namespace {

// The frame encloses the view strictly on all four sides.
bool EnclosesView(const PixelRect& frame, int width, int height)
{
    return frame.left < 0 && frame.right > width && frame.top < 0 && frame.bottom > height;
}

}  // namespace

void CStageView::DrawStageBorder(CDibSurface& surface, IntPoint origin, float zoom, COLORREF stage,
                                 COLORREF workArea, bool mainTimeline)
{
    const CStageDrawSettings& s = GetDrawSettings();
    const PixelRect frame = MovieFrame(origin, zoom);
    // In the slide-show-ad style the stage shares the work area's colour.
    const bool context = s.contextSurround && !s.slideAdStyle;
    // A symbol's timeline has no movie frame: its whole canvas shows the context.
    if (s.editingSymbol || !mainTimeline) {
        surface.Clear(context ? s.contextColor : stage);
        return;
    }
    if (EnclosesView(frame, surface.GetWidth(), surface.GetHeight())) {
        surface.Clear(stage);
        return;
    }
    const int t = StageMargin(zoom);
    const COLORREF around = context ? s.contextColor : workArea;
    render::ClearAroundRect(surface, around, frame.left - t, frame.top - t, frame.Width() + 2 * t,
                            frame.Height() + 2 * t, render::RedOf(stage), render::GreenOf(stage),
                            render::BlueOf(stage));
}

void CStageView::DrawMovieFrameBorder(CDibSurface& surface, IntPoint origin, float zoom)
{
    const CStageDrawSettings& s = GetDrawSettings();
    if (s.slideAdStyle)
        return;
    PixelRect line = MovieFrame(origin, zoom);
    ++line.right;
    ++line.bottom;
    if (EnclosesView(line, surface.GetWidth(), surface.GetHeight()))
        return;
    const int t = StageMargin(zoom);
    const int r = 204, g = 204, b = 153;
    surface.FillRect(line.left - t, line.top - t, line.Width() + 2 * t, t, r, g, b);
    surface.FillRect(line.left - t, line.bottom, line.Width() + 2 * t, t, r, g, b);
    surface.FillRect(line.left - t, line.top, t, line.Height(), r, g, b);
    surface.FillRect(line.right, line.top, t, line.Height(), r, g, b);
}

void CStageView::DrawGrid(CDibSurface& surface, IntPoint origin, float zoom, bool mainTimeline)
{
    const CStageDrawSettings& s = GetDrawSettings();
    const int step = static_cast<int>(static_cast<float>(s.gridSpacing) * zoom);
    if (step < 1)
        return;
    IntPoint from{origin.x - s.centredCanvas.x, origin.y - s.centredCanvas.y};
    if (mainTimeline) {
        const PixelRect frame = MovieFrame(origin, zoom);
        from = {frame.left, frame.top};
    }
    const int w = surface.GetWidth(), h = surface.GetHeight();
    const int r = render::RedOf(s.gridColor), g = render::GreenOf(s.gridColor), b = render::BlueOf(s.gridColor);
    const bool opaque = s.gridTransparency < 2;
    const int a = std::clamp(255 - static_cast<int>(s.gridTransparency * 255 / 100.0 + 0.5), 0, 255);
    for (int y = from.y % step + step; y < h; y += step)
        opaque ? surface.HorzLine(0, y, w - 1, r, g, b) : surface.BlendHorzLine(0, y, w, r, g, b, a);
    for (int x = from.x % step + step; x < w; x += step)
        opaque ? surface.VertLine(x, 0, h - 1, r, g, b) : surface.BlendVertLine(x, 0, h, r, g, b, a);
}

void CStageView::DrawBackgroundImage(CDibSurface& surface, IntPoint origin, float zoom)
{
    GetDocumentHost().DrawBackgroundImage(surface, origin, zoom);
    if (GetDrawSettings().slideShow)
        GetDocumentHost().DrawFirstSlide(surface, origin, zoom);
}

void CStageView::DrawOverlayImage(CDibSurface& surface, IntPoint origin, float zoom, int /*opacity*/)
{
    GetDocumentHost().DrawTraceImage(surface, origin, zoom);
}

void CStageView::DrawOverlayHandles(CDibSurface& surface)
{
    GetMainFrameState().DrawActiveOverlay(surface);
}

void CStageView::DrawRecordMarks(ShapeByFrame& record, CDibSurface& surface, IntPoint origin, float zoom)
{
    CMainFrameState& frame = GetMainFrameState();
    const uint32_t selected = CGlobalPointColor(frame).GetPointColor();
    const uint32_t other = CGlobalGreyPointColor(frame).GetPointColor();
    constexpr int kFirstBonesTool = 625, kLastBonesTool = 628;
    if (frame.m_nCurrentTool >= kFirstBonesTool && frame.m_nCurrentTool <= kLastBonesTool)
        record.DrawSkeletonHandles(surface, frame.m_SelectionHidden, frame.m_ShowPoints, selected, other, origin,
                                   zoom);
    else
        record.DrawHandles(surface, frame.m_SelectionHidden, frame.m_ShowPoints, selected, other, origin, zoom);
}

IntPoint CStageView::StageTopLeft() const
{
    const CStageDrawSettings& s = GetDrawSettings();
    return StageTopLeftOf(s.movieWidth, s.movieHeight);
}

int CVKeyFrame::OnionFade(int frames, int nth)
{
    const int step = frames > 1 ? 102 / (frames - 1) : 0;
    return 230 - (frames - nth) * step;
}

namespace {

// The timeline that holds the edited symbol: the view's, else the parent
// of the document's current holder.
CZevMovieHolder* ParentHolder()
{
    CZevMovieHolder* current = GetDocumentHost().m_CurrentHolder;
    return current ? current->GetParentHolder() : nullptr;
}

// The frame of the parent timeline around the edited movie, faded, with
// the edited symbol's own instance left out. The parent's timeline is made
// current while its records draw.
void DrawParentLayer(const CStageDrawSettings& s, CZevMovie* movie, const RecordPass& pass, bool plain)
{
    CZevMovieHolder* holder = s.parentMovie ? nullptr : ParentHolder();
    CZevMovie* parent = s.parentMovie ? s.parentMovie : holder ? holder->GetMovie() : nullptr;
    if (!parent || s.parentFrame < 0 || s.parentFrame >= parent->GetKeyFrameCount())
        return;
    CVKeyFrame* shown = parent->m_KeyFrames.GetAt(s.parentFrame);
    if (!shown)
        return;
    CCurrentMovieGuard guard;
    if (holder)
        guard.SwitchTo(holder);
    auto isEdited = [movie](const ShapeByFrame* record) {
        return record->GetShape() && record->GetShape()->GetMovie() == movie;
    };
    IntPoint at{304, 203};
    for (ShapeByFrame* record : shown->CurrentShapes())
        if (record && isEdited(record)) {
            at = {static_cast<int>(record->GetXTranslate()), static_cast<int>(record->GetYTranslate())};
            break;
        }
    RecordPass parentPass = pass;
    if (plain) {
        parentPass.origin = s.symbolEditOffset;
    } else {
        parentPass.origin = {s.symbolOrigin.x - at.x, s.symbolOrigin.y - at.y};
        if (!parent->m_IsMainMovie)
            parentPass.origin.x += s.scrollOffset.x, parentPass.origin.y += s.scrollOffset.y;
    }
    CRectFloat scratch;
    for (ShapeByFrame* record : shown->CurrentShapes())
        if (record && !isEdited(record))
            DrawRecord(*record, parentPass, s.parentFade, 0, 0, &scratch);
    if (holder)
        guard.Restore();
}

// Commands whose overlay follows the mouse itself: the movie frame's edge
// feedback is not redone after a paint.
bool OverlayTracksMouse(int command)
{
    constexpr int kRotate = 4148, kRotateImageFill = 32999, kRotateGradientFill = 32950;
    return command == kRotate || command == kRotateImageFill || command == kRotateGradientFill;
}

}  // namespace

bool CVKeyFrame::GetSingleSelectedPoint(float& x, float& y) const
{
    x = y = 0.0f;
    if (!GetMainFrameState().m_PointEditMode)
        return false;
    const ShapeByFrame* holder = nullptr;
    for (ShapeByFrame* record : CurrentShapes())
        if (record && record->HasSelectedPoints()) {
            if (holder)
                return false;
            holder = record;
        }
    if (!holder || !holder->GetSingleSelectedPointParent())
        return false;
    float right = 0.0f, bottom = 0.0f;
    GetSelectedPointsBoundsF(x, y, right, bottom, CPoint{0, 0}, 1.0f);
    return true;
}

bool CVKeyFrame::HasSingleOpenPathSelected() const
{
    const bool points = GetMainFrameState().m_PointEditMode != 0;
    bool single = false;
    for (const ShapeByFrame* record : CurrentShapes()) {
        if (!record || record->IsClosed() || !record->IsEditable())
            continue;
        const int n = record->GetVertexCount();
        const CVertexByFrame* first = points && n > 0 ? record->GetVertexAt(0) : nullptr;
        const CVertexByFrame* last = points && n > 0 ? record->GetVertexAt(n - 1) : nullptr;
        // Each hit flips the answer; the record stops at the flip that
        // clears it.
        for (const bool hit : {record->IsSelected(), first && first->IsSelected(), last && last->IsSelected()})
            if (hit && !(single = !single))
                break;
    }
    return single;
}

void CVKeyFrame::DrawStage(CStageView& view, CDibSurface* dc, IntPoint origin, float zoom, bool plain)
{
    const CStageDrawSettings& s = view.GetDrawSettings();
    if (s.opening)
        return;
    CMainFrameState& frame = GetMainFrameState();
    PrepareForDraw();
    if (!plain) {
        ResolveMasks(0);
        frame.m_SelectionBounds = {kEmptyLow, kEmptyLow, kEmptyHigh, kEmptyHigh};
        frame.m_SelectionBoundsAll = frame.m_SelectionBounds;
    }
    const bool mainView = !s.editingSymbol && !s.creatingBones;
    const int before = s.onionSkin && mainView ? s.onionBefore : 0;
    const int after = s.onionSkin && mainView ? s.onionAfter : 0;

    CDibSurface& surface = view.GetDibSurface();
    if (!SizeToView(view))
        return;
    CZevMovie* movie = MovieOf(*this);
    const bool isMain = !movie || movie->m_IsMainMovie;
    // The one background layer.
    const bool firstFrameBehind = plain ? s.editingSymbol != 0 : movie && movie->m_ExportsInline != 0;
    const bool firstFrameLayer = movie && firstFrameBehind && s.currentFrame > 0;
    const bool bonesLayer = !firstFrameLayer && movie && s.creatingBones;
    const bool parentLayer = !firstFrameLayer && !bonesLayer && !isMain && s.showParentMovie &&
                             (!plain || !movie->m_ExportsInline);
    const int n = GetShapeCount();
    const std::vector<ShapeByFrame*> records = CurrentShapes();
    // The records and what lies under them are shared out in bands when every
    // one draws the same there; the layers of other frames and timelines stay
    // on one thread. The records' outlines are worked out once, before the
    // bands, and each band draws those that meet its rows. The marks are
    // drawn over the whole picture afterwards.
    thread_local std::vector<RecordOutline> kept;
    // Set while the outlines are in use: a redraw inside this one draws on
    // one thread.
    thread_local bool keeping = false;
    // In two bands a redraw gains little where both cores are free, and loses
    // much where another program holds one of them (the caller then waits for
    // a band whose thread is off its core): three bands or more.
    constexpr int kLeastBands = 3;
    const int bands = keeping ? 1 : render::BandsFor(surface.GetHeight());
    const bool inBands = bands >= kLeastBands && !firstFrameLayer && !bonesLayer && !parentLayer && before == 0 && after == 0 &&
                         n > 0 && std::all_of(records.begin(), records.end(), DrawsOutlineAlone);
    const std::vector<RecordOutline>* outlines = nullptr;
    if (inBands) {
        keeping = true;
        RecordPass pass{&surface, nullptr, s.antiAlias, s.wireframe, s.bonesColor, origin, zoom};
        KeepOutlines(records, pass, kept, bands);
        outlines = &kept;
    }
    DrawViewInBands(view, inBands, [&](CDibSurface& target, CMask& mask) {
        view.DrawStageBorder(target, origin, zoom, s.slideAdStyle && !plain ? s.workAreaColor : s.stageColor,
                             s.workAreaColor, isMain);
        if (mainView && isMain)
            view.DrawBackgroundImage(target, origin, zoom);
        if (s.grid && !s.gridOnTop && !s.slideAdStyle)
            view.DrawGrid(target, origin, zoom, isMain);

        RecordPass pass{&target, &mask, s.antiAlias, s.wireframe, s.bonesColor, origin, zoom};
        if (firstFrameLayer) {
            if (CVKeyFrame* first = movie->GetKeyFrameCount() > 0 ? movie->m_KeyFrames.GetAt(0) : nullptr)
                DrawAll(*first, pass, 180);
        } else if (bonesLayer) {
            if (s.bonesKeyFrame >= 0 && s.bonesKeyFrame < movie->m_ParkedKeyFrames.GetSize())
                if (CVKeyFrame* parked = movie->m_ParkedKeyFrames.GetAt(s.bonesKeyFrame)) {
                    CRectFloat scratch;
                    for (ShapeByFrame* record : parked->CurrentShapes())
                        if (record)
                            DrawRecord(*record, pass, record == s.bonesRecord ? 130 : 210, 0, 0, &scratch);
                    if (!plain)
                        for (ShapeByFrame* record : parked->CurrentShapes())
                            if (record && record == s.bonesRecord)
                                view.DrawRecordMarks(*record, target, origin, zoom);
                }
        } else if (parentLayer) {
            DrawParentLayer(s, movie, pass, plain);
        }
        if (n <= 0)
            return;
        const int frames = std::max(before, after);
        if (movie)
            DrawOnion(*movie, s.currentFrame - 1, -1, before, frames, pass, true);
        CRectFloat scratch;
        const ShapeByFrame* inMask = nullptr;
        mask.m_bUsed = 0;
        if (outlines) {
            for (size_t i = 0; i < records.size(); ++i) {
                const RecordOutline& o = (*outlines)[i];
                if (records[i] && (o.everyBand || target.MeetsBand(o.top, o.bottom))) {
                    PutShownMaskOver(*records[i], pass, inMask);
                    DrawRecord(*records[i], pass, 0, 0, 0, &scratch, nullptr, &o.letters);
                }
            }
        } else {
            for (ShapeByFrame* record : records)
                if (record) {
                    PutShownMaskOver(*record, pass, inMask);
                    DrawRecord(*record, pass, 0, 0, 0,
                               !plain && record->IsSelected() ? &frame.m_SelectionBounds : &scratch);
                }
        }
        mask.m_bUsed = 0;
        if (movie)
            DrawOnion(*movie, s.currentFrame + 1, 1, after, frames, pass, false);
    });
    if (outlines && !plain) {
        // The selection's bounds, from the outlines the bands drew.
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i] && records[i]->IsSelected())
                kept[i].letters.GrowExtent(frame.m_SelectionBounds);
    }
    if (outlines)
        keeping = false;
    if (n > 0 && !plain) {
        for (ShapeByFrame* record : records)
            if (record)
                view.DrawRecordMarks(*record, surface, origin, zoom);
        float px = 0.0f, py = 0.0f;
        if (frame.m_JointDisplay && GetSingleSelectedPoint(px, py)) {
            ClearBoundBoneMarks();
            MarkBoundBones();
            for (ShapeByFrame* record : records)
                if (record)
                    record->DrawSkeletonBindingMarkers(surface, origin, zoom);
        }
    }
    if (mainView && !s.playing) {
        IntPoint at = origin;
        if (!isMain)
            at = {at.x - s.scrollOffset.x - s.symbolEditOffset.x, at.y - s.scrollOffset.y - s.symbolEditOffset.y};
        view.DrawOverlayImage(surface, at, zoom, 127);
    }
    if (s.grid && s.gridOnTop && !s.slideAdStyle)
        view.DrawGrid(surface, origin, zoom, isMain);
    if (mainView && isMain)
        view.DrawMovieFrameBorder(surface, origin, zoom);
    if (!plain && n > 0)
        view.DrawOverlayHandles(surface);
    if (!isMain && !(plain && movie && movie->m_ExportsInline))
        DrawOriginCross(surface, s.symbolOrigin);
    if (dc && dc != &surface) {
        dc->EnsureSize(surface.GetWidth(), surface.GetHeight());
        dc->CopyFrom(surface);
    }
    if (plain)
        return;
    view.FrameDrawn(m_NeedsRedraw, m_NeedsRebuild);
    if (mainView) {
        CSymbolTransformInfo info;
        GetSingleSymbolTransform(info);
        view.SymbolTransformDrawn(info);
    }
    if (frame.m_ShowsSelectionReadout)
        frame.ShowSelectionReadout();
    else if (!OverlayTracksMouse(frame.m_nCurrentOverlay))
        frame.HitTestMovieFrame(frame.m_LastMouseX, frame.m_LastMouseY);
}

void CVKeyFrame::Draw(CStageView& view, CDibSurface* dc, IntPoint origin, float zoom)
{
    DrawStage(view, dc, origin, zoom, false);
}

void CVKeyFrame::DrawPlain(CStageView& view, CDibSurface* dc, IntPoint origin, float zoom)
{
    DrawStage(view, dc, origin, zoom, true);
}

void CVKeyFrame::DrawMovie(CStageView& view, IntPoint origin, float zoom)
{
    const CStageDrawSettings& s = view.GetDrawSettings();
    PrepareForDraw();
    ResolveMasks(0);
    CDibSurface& surface = view.GetDibSurface();
    CMask& mask = view.GetMask();
    if (!SizeToView(view))
        return;
    view.DrawStageBorder(surface, origin, zoom, s.stageColor, s.workAreaColor, true);
    view.DrawBackgroundImage(surface, origin, zoom);
    RecordPass pass{&surface, &mask, s.antiAlias, 0, s.bonesColor, origin, zoom, 1, 0};
    // A mask shape only cuts out the layers under it, whether or not the
    // stage shows the mask; the mask in the coverage buffer is drawn again
    // only when the next record has another.
    const ShapeByFrame* inMask = nullptr;
    mask.m_bUsed = 0;
    CRectFloat scratch;
    for (ShapeByFrame* record : CurrentShapes()) {
        if (!record || record->IsMask())
            continue;
        PutMaskOver(MaskOver(*record), pass, inMask);
        DrawRecord(*record, pass, 0, 0, 0, &scratch);
    }
    mask.m_bUsed = 0;
}

// ---- thumbnails ----

void CVKeyFrame::DrawThumbnailRecords(CStageView& wnd, IntPoint origin, float scale, int antiAlias, int wireframe,
                                      COLORREF bonesColor)
{
    CDibSurface& surface = wnd.GetDibSurface();
    RecordPass pass{&surface, &wnd.GetMask(), antiAlias, wireframe, bonesColor, origin, scale};
    for (ShapeByFrame* record : CurrentShapes())
        if (record) {
            CRectFloat extent;
            DrawRecord(*record, pass, 0, 0, 0, &extent);
        }
}

static bool PrepareThumbnail(CStageView& wnd)
{
    wnd.GetDibSurface().EnsureSize(wnd.GetClientWidth(), wnd.GetClientHeight());
    wnd.GetMask().EnsureSize(wnd.GetClientWidth(), wnd.GetClientHeight());
    return wnd.GetDibSurface().IsCreated();
}

CVKeyFrame::ThumbnailFit CVKeyFrame::DrawStagePreview(CStageView& wnd)
{
    PrepareForDraw();
    ResolveMasks(0);
    const CStageDrawSettings& s = wnd.GetDrawSettings();
    const float cw = static_cast<float>(wnd.GetClientWidth()), ch = static_cast<float>(wnd.GetClientHeight());
    ThumbnailFit fit;
    fit.scale = FitScale(cw, static_cast<float>(s.movieWidth), ch, static_cast<float>(s.movieHeight));
    fit.origin = {static_cast<int>((cw - 638.0f * fit.scale) / 2.0f), static_cast<int>((ch - 406.0f * fit.scale) / 2.0f)};
    CZevMovie* movie = MovieOf(*this);
    if (movie && !movie->m_IsMainMovie) {
        fit.origin.x += static_cast<int>(static_cast<float>(s.symbolEditOffset.x) * fit.scale);
        fit.origin.y += static_cast<int>(static_cast<float>(s.symbolEditOffset.y) * fit.scale);
    }
    if (!PrepareThumbnail(wnd))
        return fit;
    wnd.GetDibSurface().Clear(s.stageColor);
    DrawThumbnailRecords(wnd, fit.origin, fit.scale, s.antiAlias, s.wireframe, s.bonesColor);
    return fit;
}

CVKeyFrame::ThumbnailFit CVKeyFrame::DrawSymbolPreview(CStageView& wnd, int width, int height)
{
    PrepareForDraw();
    const CStageDrawSettings& s = wnd.GetDrawSettings();
    const float cw = static_cast<float>(wnd.GetClientWidth()), ch = static_cast<float>(wnd.GetClientHeight());
    const int w = static_cast<int>(static_cast<float>(width) * 1.2f);
    const int h = static_cast<int>(static_cast<float>(height) * 1.2f);
    ThumbnailFit fit;
    fit.scale = w <= 0 && h <= 0 ? 1.0f : std::min(FitScale(cw, static_cast<float>(w), ch, static_cast<float>(h)), 1.0f);
    fit.origin = {static_cast<int>(cw * 0.5f), static_cast<int>(ch * 0.5f)};
    if (!PrepareThumbnail(wnd))
        return fit;
    wnd.GetDibSurface().Clear(s.stageColor);
    DrawThumbnailRecords(wnd, fit.origin, fit.scale, s.antiAlias, s.wireframe, s.bonesColor);
    return fit;
}

CVKeyFrame::ThumbnailFit CVKeyFrame::DrawContentFit(CStageView& wnd, int columns, int col, int row, CRect content,
                                                    bool limit)
{
    ThumbnailFit fit;
    const int cell = columns > 0 ? static_cast<int>(static_cast<float>(wnd.GetClientWidth()) / static_cast<float>(columns)) : 0;
    const int inner = static_cast<int>(static_cast<float>(cell) * 0.8f);
    const float w = static_cast<float>(content.right - content.left), h = static_cast<float>(content.bottom - content.top);
    fit.scale = FitScale(static_cast<float>(inner), w, static_cast<float>(inner), h);
    if (w <= 0.0f && h <= 0.0f)
        fit.scale = 1.0f;
    if (limit)
        fit.scale = std::min(fit.scale, 1.0f);
    fit.origin = {cell * col + static_cast<int>(-static_cast<float>(content.left) * fit.scale +
                                                (static_cast<float>(cell) - w * fit.scale) / 2.0f),
                  cell * row + static_cast<int>(-static_cast<float>(content.top) * fit.scale +
                                                (static_cast<float>(cell) - h * fit.scale) / 2.0f)};
    if (PrepareThumbnail(wnd))
        DrawThumbnailRecords(wnd, fit.origin, fit.scale, 1, 0, render::MakeColorRef(255, 255, 255));
    return fit;
}

CVKeyFrame::ThumbnailFit CVKeyFrame::DrawContentInCell(CStageView& wnd, int columns, int col, int row)
{
    PrepareForDraw();
    if (GetShapeCount() == 0)
        return {};
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->Select();
    CRect box;
    GetSelectedShapesRect(box, CPoint{0, 0}, 1.0f);
    return DrawContentFit(wnd, columns, col, row, box, true);
}

CVKeyFrame::ThumbnailFit CVKeyFrame::DrawContentInRect(CStageView& wnd, int columns, int col, int row, CRect rect,
                                                       CPoint offset)
{
    PrepareForDraw();
    if (GetShapeCount() == 0)
        return {};
    const CRect moved{rect.left - offset.x, rect.top - offset.y, rect.right - offset.x, rect.bottom - offset.y};
    return DrawContentFit(wnd, columns, col, row, moved, false);
}

CVKeyFrame::ThumbnailFit CVKeyFrame::DrawThumbnailCell(CStageView& wnd, int columns, int col, int row, int gapX,
                                                       int gapY, float scale, CRect stageRect, IntPoint canvas)
{
    PrepareForDraw();
    const int cellW = static_cast<int>(static_cast<float>(stageRect.right - stageRect.left) * scale + 0.5f);
    const int cellH = static_cast<int>(static_cast<float>(stageRect.bottom - stageRect.top) * scale + 0.5f);
    ThumbnailFit fit;
    fit.scale = scale;
    fit.origin = {static_cast<int>(static_cast<float>(canvas.x - stageRect.left) * scale + 0.5f) + cellW * col,
                  static_cast<int>(static_cast<float>(canvas.y - stageRect.top) * scale + 0.5f) + cellH * row};
    const float slack = static_cast<float>(wnd.GetClientWidth() - columns * (cellW + gapX - 1));
    const float spread = columns > 0 ? slack / static_cast<float>(columns) : 0.0f;
    fit.origin.x += static_cast<int>(spread * 0.5f + static_cast<float>(col) * spread);
    fit.origin.y += row * gapY + 5;
    if (!PrepareThumbnail(wnd))
        return fit;
    CDibSurface& surface = wnd.GetDibSurface();
    const int left = static_cast<int>(static_cast<float>(stageRect.left - canvas.x) * scale + 0.5f) + fit.origin.x;
    const int top = static_cast<int>(static_cast<float>(stageRect.top - canvas.y) * scale + 0.5f) + fit.origin.y;
    const int right = left + cellW, bottom = top + cellH;
    // The page around the cells keeps its own colour; the cell is the stage.
    surface.FillRect(CRect{left, top, right, bottom}, wnd.GetDrawSettings().stageColor);
    wnd.DrawBackgroundImage(surface, fit.origin, scale);
    DrawThumbnailRecords(wnd, fit.origin, scale, 1, 0, render::MakeColorRef(255, 255, 255));
    surface.SetPenWidth(1);
    surface.SetPenColor(0);
    surface.DrawFrameRect(left, top, right, bottom);
    surface.FillRect(right, top + 2, gapX, bottom - top, 204, 204, 204);
    surface.FillRect(left + 2, bottom, right - left, gapX, 204, 204, 204);
    return fit;
}
