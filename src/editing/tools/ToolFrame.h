// What the stage tools need of the main window and its stage view. The main
// window implements it; tests use a small stand-in. Every point a tool gets
// is in client pixels of the stage view.
#pragma once

#include <string>

#include "model/MainFrameState.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/WinTypes.h"

class CZevDoc;
class CDibSurface;
class CColorPickPage;
class CGradientPickPage;

namespace tools {

// A text and its font for the text dialogs: what the tool has before, the
// user's choice after OK.
struct TextFontRequest {
    int templateId = 208;
    std::string text;
    std::string face;
    int weight = 400;
    int italic = 0;
    int size = 24;
    int sizeUnit = 0;
    int letterSpacing = 0;
    int charSet = 0;
    int dynamicMode = 0;
    // After OK: the face as the face box showed it ("_sans" ...), and
    // whether the user chose another face than the box opened on.
    std::string displayName;
    bool faceChanged = true;
    platform::LOGFONT description;
};

// The font a new static text starts from: the last one accepted for a new
// text ("PrevFontName", "nPrevFontSize", "nPrevFontCharSet",
// "nPrevFontSizeUnit").
struct TextFontChoice {
    std::string face = "Arial";
    int size = 24;
    int charSet = 0;
    int sizeUnit = 0;
};

class CToolFrame {
public:
    virtual ~CToolFrame() = default;

    // The document the stage shows; null when none is open.
    virtual CZevDoc* GetToolDocument() = 0;
    // The values the model reads (zoom, current frame, scope, drawing
    // settings).
    virtual CMainFrameState& ToolState() = 0;
    // The stage point (0, 0) in view pixels.
    virtual IntPoint GetStageOrigin() const = 0;
    // The movie frame in view pixels (the grid's origin is its top-left).
    virtual PixelRect GetMovieFrameRect() const = 0;
    // The stage shows the main movie, not a symbol's own timeline.
    virtual bool ShowsMainMovie() const = 0;
    // The stage view's window, for mouse capture.
    virtual platform::HWND GetStageWindow() = 0;
    // The stage view's client size in pixels.
    virtual IntPoint GetViewSize() const = 0;
    // Zooms the stage and brings the stage point (sx, sy) to the middle of
    // the view, as far as the view scrolls.
    virtual void ZoomStageOn(float zoom, float sx, float sy) = 0;
    // Zooms the stage and centres the canvas, as No Zoom does.
    virtual void CenterStage(float zoom) = 0;
    // Moves the stage in the view by pixels (positive: right, down).
    virtual void PanStage(int dx, int dy) = 0;
    // How far, in stage units, the movie frame (and the stage with it) lies
    // from where the view would place it; the view's state, not the
    // document's.
    virtual IntPoint GetMovieFrameOffset() const = 0;
    virtual void SetMovieFrameOffset(IntPoint offset) = 0;
    // The user lets the select tool drag the movie frame's edges.
    virtual bool DragResizesMovieFrame() const { return false; }
    // An edge drag gave the movie this size; new movies take it too.
    virtual void MovieResized(int /*width*/, int /*height*/) {}
    // The edge drag ended with a new size: one undo step gives the movie
    // the size it had.
    virtual void MovieResizeEnded(int /*oldWidth*/, int /*oldHeight*/) {}
    // The application's draw-as-symbol setting: new shapes become non-text
    // symbols.
    virtual bool DrawsShapesAsSymbols() const { return false; }
    // The application's setting "bDrawModeAfter": a drawing tool stays
    // current after a shape rather than give way to Select/Move.
    virtual bool StaysInDrawMode() const { return false; }
    // The application's setting "bDontShowHtml5Video": a placed media player
    // opens no HTML5 video hint. Asked at each placement, since the hint's
    // own box changes it while the tool stays current.
    virtual bool HidesHtml5VideoHelp() const { return false; }
    // The property window shows again, for the new object, shortly after.
    virtual void StartPlayTimer() {}
    virtual bool PropertiesWindowOpen() const { return false; }
    // The bones tools own the stage.
    virtual bool IsBonesMode() const = 0;
    // Repaints the stage (the frame and the tool's feedback).
    virtual void RedrawStage() = 0;
    // The document changed through a tool: title, modified mark, lists.
    virtual void DocumentEdited() = 0;
    // Runs a command after the current handler returns.
    virtual void PostToolCommand(int id) = 0;
    // Runs a command now (a tool choosing another tool).
    virtual void RunToolCommand(int id) = 0;
    // Shows a message to the user (refusals of the point tools).
    virtual void ShowToolMessage(const std::string& text) = 0;
    // The status bar's readout while an overlay drags (the rotate family's
    // angle), in place of the pointer's.
    virtual void ShowOverlayStatus(const std::string& /*text*/) {}
    // Asks for a line of text (the text tool); false when cancelled.
    virtual bool AskToolText(const std::string& title, std::string& text) = 0;
    // Asks for a widget's label or text, starting from `text`; false when
    // cancelled. An empty answer is refused unless `blankAllowed`.
    virtual bool AskWidgetText(const std::string& caption, std::string& text, bool /*blankAllowed*/)
    {
        return AskToolText(caption, text);
    }
    // Asks for a text and its font through the text dialogs; false when
    // cancelled.
    virtual bool AskTextFont(TextFontRequest& request);
    // Asks for the polygon tool's number of sides, starting from `sides`;
    // false when cancelled.
    virtual bool AskPolygonSides(int& sides);
    // The same for the star tool's number of points.
    virtual bool AskStarPoints(int& points);
    // The user's remembered text font, and a new choice to remember; kept
    // in memory unless the window keeps them in the settings.
    virtual TextFontChoice GetPrevTextFont() const { return m_PrevTextFont; }
    virtual void SetPrevTextFont(const TextFontChoice& font) { m_PrevTextFont = font; }
    // The open colour window's colour and gradient pages the eye droppers
    // fill; null while no colour window is open.
    virtual CColorPickPage* GetOpenColorPage() { return nullptr; }
    virtual CGradientPickPage* GetOpenGradientPage() { return nullptr; }
    // An eye dropper wrote into one of those pages: the window shows it.
    virtual void ColorPicked() {}
    // A tool became current without the palette (Shift at a press): the
    // drawer button that holds it shows it.
    virtual void ShowToolOnPalette(int /*command*/) {}

private:
    TextFontChoice m_PrevTextFont;
};

}  // namespace tools
