// The main window as the stage tools see it: the link that answers their
// questions from the frame, its view and the document.
#pragma once

#include <memory>

#include "editing/tools/NumericTransformWnd.h"
#include "editing/tools/ToolFrame.h"
#include "ui/Menu.h"

class CMainFrame;
// The numeric transform's command and key (N).
inline constexpr int kNumericTransformCommand = 33077;

class CMainFrameToolLink : public tools::CToolFrame {
public:
    explicit CMainFrameToolLink(CMainFrame& frame) : m_Frame(frame) {}
    ~CMainFrameToolLink() override;
    CZevDoc* GetToolDocument() override;
    CMainFrameState& ToolState() override;
    IntPoint GetStageOrigin() const override;
    PixelRect GetMovieFrameRect() const override;
    bool ShowsMainMovie() const override;
    platform::HWND GetStageWindow() override;
    IntPoint GetViewSize() const override;
    void ZoomStageOn(float zoom, float sx, float sy) override;
    void CenterStage(float zoom) override;
    bool DragResizesMovieFrame() const override;
    bool DrawsShapesAsSymbols() const override;
    bool StaysInDrawMode() const override;
    bool HidesHtml5VideoHelp() const override;
    void MovieResized(int width, int height) override;
    void MovieResizeEnded(int oldWidth, int oldHeight) override;
    CColorPickPage* GetOpenColorPage() override;
    CGradientPickPage* GetOpenGradientPage() override;
    void ColorPicked() override;
    void ShowToolOnPalette(int command) override;
    void PanStage(int dx, int dy) override;
    IntPoint GetMovieFrameOffset() const override;
    void SetMovieFrameOffset(IntPoint offset) override;
    bool IsBonesMode() const override;
    void RedrawStage() override;
    void DocumentEdited() override;
    void PostToolCommand(int id) override;
    void RunToolCommand(int id) override;
    void ShowToolMessage(const std::string& text) override;
    void ShowOverlayStatus(const std::string& text) override;
    bool AskToolText(const std::string& title, std::string& text) override;
    bool AskWidgetText(const std::string& caption, std::string& text, bool blankAllowed) override;
    bool AskTextFont(tools::TextFontRequest& request) override;
    bool AskPolygonSides(int& sides) override;
    bool AskStarPoints(int& points) override;
    tools::TextFontChoice GetPrevTextFont() const override;
    void SetPrevTextFont(const tools::TextFontChoice& font) override;
    void StartPlayTimer() override;
    bool PropertiesWindowOpen() const override;

    // N: the numeric transform window opens, or closes when it is open.
    void ToggleNumericTransform();
    bool IsNumericTransformOpen() const;

private:
    CMainFrame& m_Frame;
    std::unique_ptr<tools::CNumericTransform> m_pNumeric;
};

// The keys that choose tools: Space for Select/Move, R and S for the
// rotate and scale handles.
void AddToolAccelerators(ui::CAcceleratorTable& table);
