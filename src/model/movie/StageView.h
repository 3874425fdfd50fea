// What a key frame draws the stage into: a view's client size, its surface
// and mask, the document and main-window values the drawing reads, and the
// main window's own parts of the picture. The editing view implements it; a
// headless view serves thumbnails and command-line renders.
#pragma once

#include <memory>

#include "common/Mask.h"
#include "model/vertex/OutlinePoint.h"
#include "render/surface/DibSurface.h"

class CVKeyFrame;
class CZevMovie;
class ShapeByFrame;
struct CSymbolTransformInfo;

struct CStageDrawSettings {
    // A file is being opened into the document: nothing is painted.
    int opening = 0;
    // Onion skin: on, and the key frames shown before and after.
    int onionSkin = 0;
    int onionBefore = 0;
    int onionAfter = 0;
    COLORREF stageColor = 0xFFFFFF;
    COLORREF workAreaColor = 0xC0C0C0;
    // The editing view paints the area around the movie frame in the
    // editing context's colour (main movie, bones, playback) in place of
    // the work-area colour.
    int contextSurround = 0;
    COLORREF contextColor = 0xC0C0C0;
    // The HTML5 slide-show-ad interface style: the work-area colour fills the
    // stage too, and there is no grid.
    int slideAdStyle = 0;
    // The slide-show style: the stage shows the slider's first slide, as
    // its page opens, under the movie.
    int slideShow = 0;
    int editingSymbol = 0;
    int playing = 0;
    // Bones are being created: the parked key frame shown and the record that
    // receives the bones.
    int creatingBones = 0;
    int bonesKeyFrame = 0;
    const ShapeByFrame* bonesRecord = nullptr;
    int currentFrame = 0;
    // The main movie behind an edited symbol: its frame and the fade.
    int showParentMovie = 0;
    CZevMovie* parentMovie = nullptr;
    int parentFrame = 0;
    int parentFade = 128;
    // Where an edited symbol's origin lies in the view, and the main window's
    // scroll and symbol-editing offsets.
    IntPoint symbolOrigin;
    IntPoint scrollOffset;
    IntPoint symbolEditOffset;
    // The main window's centred canvas position: a symbol's grid counts from
    // the stage origin minus it.
    IntPoint centredCanvas;
    int grid = 0;
    int gridOnTop = 0;
    // Grid step in unzoomed pixels, its colour and transparency percent.
    int gridSpacing = 10;
    COLORREF gridColor = 0xC0C0C0;
    int gridTransparency = 0;
    int antiAlias = 1;
    int wireframe = 0;
    COLORREF bonesColor = 0;
    // The movie size (stage top-left at 304 - W / 2, 203 - H / 2).
    unsigned movieWidth = 550;
    unsigned movieHeight = 400;
};

// The stage rectangle's top-left in stage coordinates: a stage of any
// size is centred on (304, 203). The stage view, `render`, the captures and
// the exports all place the movie by it.
inline IntPoint StageTopLeftOf(unsigned movieWidth, unsigned movieHeight)
{
    return {304 - static_cast<int>(movieWidth / 2), 203 - static_cast<int>(movieHeight / 2)};
}

class CStageView {
public:
    virtual ~CStageView() = default;
    virtual int GetClientWidth() const = 0;
    virtual int GetClientHeight() const = 0;
    virtual CDibSurface& GetDibSurface() = 0;
    virtual CMask& GetMask() = 0;
    virtual const CStageDrawSettings& GetDrawSettings() const = 0;

    // The stage colour, and on the main timeline the work-area colour
    // around the movie frame where the frame leaves the view.
    virtual void DrawStageBorder(CDibSurface& surface, IntPoint origin, float zoom, COLORREF stage, COLORREF workArea,
                                 bool mainTimeline);
    // The document's background image and trace image (through the
    // document host), the grid and the line around the movie frame.
    virtual void DrawBackgroundImage(CDibSurface& surface, IntPoint origin, float zoom);
    virtual void DrawOverlayImage(CDibSurface& surface, IntPoint origin, float zoom, int opacity);
    virtual void DrawGrid(CDibSurface& surface, IntPoint origin, float zoom, bool mainTimeline);
    virtual void DrawMovieFrameBorder(CDibSurface& surface, IntPoint origin, float zoom);
    // The main window's active transform overlay draws its handles.
    virtual void DrawOverlayHandles(CDibSurface& surface);
    // A record's point marks, or its skeleton's handles while a bones tool
    // is current.
    virtual void DrawRecordMarks(ShapeByFrame& record, CDibSurface& surface, IntPoint origin, float zoom);
    // After a paint: the frame asked for the object list or the overview to
    // be refreshed; the single selected symbol's transform.
    virtual void FrameDrawn(int /*refreshObjectList*/, int /*refreshOverview*/) {}
    virtual void SymbolTransformDrawn(const CSymbolTransformInfo& /*info*/) {}

    // The stage rectangle's top-left in stage coordinates (StageTopLeftOf).
    IntPoint StageTopLeft() const;
    // The movie frame in view pixels at `origin` and `zoom` (right and
    // bottom are the stage's far edges).
    PixelRect MovieFrame(IntPoint origin, float zoom) const;
    // The margin the stage colour and the frame line take around the movie
    // frame: two unzoomed pixels, at least one.
    static int StageMargin(float zoom);
};

// A view of its own size with its own surface and mask, for thumbnails and
// command-line renders.
class CHeadlessStageView : public CStageView {
public:
    CHeadlessStageView(int width, int height) : m_Width(width), m_Height(height) {}
    int GetClientWidth() const override { return m_Width; }
    int GetClientHeight() const override { return m_Height; }
    CDibSurface& GetDibSurface() override { return m_Surface; }
    CMask& GetMask() override { return m_Mask; }
    const CStageDrawSettings& GetDrawSettings() const override { return m_Settings; }
    CStageDrawSettings& Settings() { return m_Settings; }

private:
    int m_Width;
    int m_Height;
    CDibSurface m_Surface;
    CMask m_Mask;
    CStageDrawSettings m_Settings;
};
