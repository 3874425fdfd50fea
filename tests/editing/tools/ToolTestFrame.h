// A main window for the stage tools without a screen: a new document, the
// stage origin at (100, 50), and records of what the tools asked of it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "editing/tools/NumericTransformWnd.h"
#include "editing/tools/ToolCommands.h"
#include "editing/tools/ToolPalette.h"
#include "editing/tools/ToolRegistry.h"
#include "model/DocumentHost.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/DialogValues.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace tools_test {

class FakeFrame : public tools::CToolFrame {
public:
    // The model's questions are asked as the window asks them.
    FakeFrame() { state.m_AskUser = platform::AskYesNo; }
    CZevDoc* GetToolDocument() override { return doc; }
    CMainFrameState& ToolState() override { return state; }
    IntPoint GetStageOrigin() const override { return origin; }
    PixelRect GetMovieFrameRect() const override { return PixelRect{origin.x + 29, origin.y + 53, origin.x + 579, origin.y + 353}; }
    bool ShowsMainMovie() const override { return mainMovie; }
    platform::HWND GetStageWindow() override { return nullptr; }
    IntPoint GetViewSize() const override { return view; }
    void ZoomStageOn(float zoom, float sx, float sy) override
    {
        state.m_Zoom = zoom;
        zoomedOn = {sx, sy};
    }
    void CenterStage(float zoom) override
    {
        state.m_Zoom = zoom;
        ++centred;
    }
    void PanStage(int dx, int dy) override { panned.x += dx, panned.y += dy; }
    IntPoint GetMovieFrameOffset() const override { return frameOffset; }
    void SetMovieFrameOffset(IntPoint offset) override { frameOffset = offset; }
    bool IsBonesMode() const override { return bonesMode; }
    bool DragResizesMovieFrame() const override { return edgeDrags; }
    bool DrawsShapesAsSymbols() const override { return drawSymbols; }
    bool StaysInDrawMode() const override { return drawModeAfter; }
    void MovieResized(int width, int height) override { resized = {width, height}; }
    void RedrawStage() override { ++redraws; }
    void DocumentEdited() override { ++edits; }
    void PostToolCommand(int id) override { posted.push_back(id); }
    void RunToolCommand(int id) override { posted.push_back(id); }
    void ShowToolMessage(const std::string& text) override { messages.push_back(text); }
    void ShowOverlayStatus(const std::string& text) override { statuses.push_back(text); }
    bool AskToolText(const std::string& title, std::string& text) override
    {
        asked.push_back(title);
        if (!answers.empty()) {
            text = answers.front();
            answers.erase(answers.begin());
            return true;
        }
        text = answer;
        return !answer.empty();
    }
    // The text dialogs answer from `answers` unless the real ones are asked
    // for; the font is left as it was.
    bool AskTextFont(tools::TextFontRequest& request) override
    {
        if (realDialogs)
            return CToolFrame::AskTextFont(request);
        return AskToolText(request.templateId == 4296 ? "Dynamic Text Type" : "Text and Font", request.text);
    }
    void ShowToolOnPalette(int command) override
    {
        if (palette)
            palette->ShowDrawerCommand(command);
    }
    CColorPickPage* GetOpenColorPage() override { return colorPage; }
    CGradientPickPage* GetOpenGradientPage() override { return gradientPage; }

    CZevDoc* doc = nullptr;
    CScopedMainFrameState state;
    IntPoint origin{100, 50};
    IntPoint view{900, 600};
    std::array<float, 2> zoomedOn{0, 0};
    IntPoint panned{0, 0};
    IntPoint frameOffset{0, 0};
    bool bonesMode = false;
    bool mainMovie = true;
    bool realDialogs = false;
    bool edgeDrags = true;
    // Off: the tool tests check plain shapes unless they ask for symbols.
    bool drawSymbols = false;
    bool drawModeAfter = false;
    IntPoint resized{0, 0};
    int redraws = 0, edits = 0, centred = 0;
    std::vector<int> posted;
    std::vector<std::string> messages;
    std::vector<std::string> statuses;
    std::string answer;
    // Answered first, one a question, blank ones included.
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    CColorPickPage* colorPage = nullptr;
    CGradientPickPage* gradientPage = nullptr;
    tools::CToolPalette* palette = nullptr;
};

class ToolTest : public ::testing::Test {
protected:
    ToolTest() : m_Previous(SetDocumentHost(&doc))
    {
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(doc.OnNewDocument(), 1) << recorder.LastText();
        frame.doc = &doc;
        registry.CreateTools();
    }
    ~ToolTest() override
    {
        doc.GetMovie()->DeleteContents();
        SetDocumentHost(m_Previous);
    }

    CVKeyFrame& Frame() { return *doc.GetKeyFrame(0); }
    int ShapeCount() { return Frame().GetShapeCount(); }
    ShapeByFrame* Shape(int i) { return Frame().GetShapeAt(i); }
    // Vertices of record i in stage units: x, y pairs.
    std::vector<float> Vertices(int i)
    {
        std::vector<float> out;
        ShapeByFrame* s = Shape(i);
        for (int k = 0; s && k < s->GetVertexCount(); ++k) {
            out.push_back(s->GetVertexAt(k)->GetX() + s->GetXTranslate());
            out.push_back(s->GetVertexAt(k)->GetY() + s->GetYTranslate());
        }
        return out;
    }
    void Choose(int id) { ASSERT_TRUE(registry.SelectTool(id)); }
    // A rectangle of 150 x 100 view pixels drawn, selected, and the Numeric
    // Transform window made over it; null when the window could not be made.
    std::unique_ptr<tools::CNumericTransform> NumericWindowOverABox()
    {
        Choose(tools::kToolRectangle);
        Drag({110, 60}, {260, 160});
        auto window = std::make_unique<tools::CNumericTransform>(registry);
        if (!window->Create(nullptr, platform::POINT{40, 40}))
            return nullptr;
        return window;
    }
    // A press, moves on the way and a release, as the view forwards them.
    void Drag(IntPoint a, IntPoint b, unsigned flags = 0, int steps = 4)
    {
        registry.OnStageButtonDown(tools::kMkLButton | flags, a);
        for (int i = 1; i <= steps; ++i)
            registry.OnStageMouseMove(tools::kMkLButton | flags,
                                      IntPoint{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps});
        registry.OnStageButtonUp(flags, b);
    }
    void Click(IntPoint p, unsigned flags = 0)
    {
        registry.OnStageButtonDown(tools::kMkLButton | flags, p);
        registry.OnStageButtonUp(flags, p);
    }
    // A drag of a quarter turn clockwise on the screen about the point
    // (160.5, 85.5), the centre of the shape the transform tests draw.
    void DragQuarterTurn()
    {
        registry.OnStageButtonDown(tools::kMkLButton, {260, 85});
        for (int step = 1; step <= 6; ++step) {
            const double a = -step * 3.1415926535 / 12;
            registry.OnStageMouseMove(tools::kMkLButton, {static_cast<int>(160.5 + 100 * std::cos(a)),
                                                          static_cast<int>(85.5 - 100 * std::sin(a))});
        }
        registry.OnStageButtonUp(0, {160, 185});
    }
    // Where the first vertex of key frame `key`'s first object stands.
    std::vector<float> FirstCorner(int key)
    {
        const ShapeByFrame* r = doc.GetKeyFrame(key)->GetShapeAt(0);
        return {r->GetVertexAt(0)->GetX() + r->GetXTranslate(), r->GetVertexAt(0)->GetY() + r->GetYTranslate()};
    }

    platform::ScopedMessageRecorder recorder;
    CZevDoc doc;
    CDocumentHost* m_Previous;
    FakeFrame frame;
    tools::CToolRegistry registry{frame};
};

}  // namespace tools_test
