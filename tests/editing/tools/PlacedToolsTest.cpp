// The tools that place sized objects, the text tools, the curve tools and
// the eye droppers, driven as the stage view drives them.
#include "ToolTestFrame.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "editing/tools/ComponentTools.h"
#include "editing/tools/CurveTools.h"
#include "editing/tools/Eyedropper.h"
#include "editing/tools/TextTools.h"
#include "model/font/ShapeFont.h"
#include "model/gradient/Gradient.h"
#include "model/movie/StageView.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/text/ShapeText.h"
#include "model/vertex/VertexByFrame.h"
#include "ui/UiHost.h"
#include "ui/Wnd.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

std::string NameOf(const ShapeByFrame* record)
{
    std::string name;
    if (record && record->GetShape())
        record->GetShape()->GetName(name);
    return name;
}

class PlacedToolTest : public ToolTest {
protected:
    // A tool command as the main window runs it.
    void Run(int id)
    {
        ui::CCmdTarget target;
        MapToolCommands(target, registry);
        ASSERT_TRUE(target.OnCmdMsg(static_cast<platform::UINT>(id), ui::CN_COMMAND, nullptr));
    }
    bool Saves()
    {
        const auto path = std::filesystem::temp_directory_path() / "pellwick-placed-tools.zev";
        const bool saved = doc.OnSaveDocument(path.string()) == 1;
        std::filesystem::remove(path);
        return saved;
    }
};

TEST_F(PlacedToolTest, ComponentsTakeTheDraggedBoxAsTheirKindAllows)
{
    // Zoom 2 with the stage at the view's corner: the drag (100, 40) to
    // (300, 140) is the stage box (50, 20) to (150, 70).
    frame.origin = {0, 0};
    frame.state.m_Zoom = 2.0f;
    struct Case {
        int tool;
        IntPoint a, b;
        float x, y, w, h;
        const char* name;
    };
    const Case cases[] = {
        {kToolListBox, {100, 40}, {300, 140}, 50, 20, 100, 50, "listbox1"},
        {kToolListBox, {300, 140}, {100, 40}, 50, 20, 100, 50, "listbox2"},  // drawn backwards
        {kToolScrollPane, {100, 40}, {160, 100}, 50, 20, 75, 75, "contentpane1"},
        {kToolCheckBox, {100, 40}, {300, 140}, 50, 20, 12, 12, "checkbox1"},
        // The last two exist only in ActionScript 3: arming the first switches the movie.
        {kToolDateChooser, {100, 40}, {300, 140}, 50, 20, 176, 176, "datechooser1"},
        {kToolKnob, {100, 40}, {102, 40}, 50, 20, 1, 0, "knob1"},  // two pixels are enough
    };
    recorder.Answer(platform::IDNO);  // the list box's offer of the newer form
    recorder.Answer(platform::IDNO);
    recorder.Answer(platform::IDNO);  // and the check box's
    for (const Case& c : cases) {
        Choose(c.tool);
        Drag(c.a, c.b);
        ShapeByFrame* record = Shape(ShapeCount() - 1);
        auto* box = dynamic_cast<CComponentByFrame*>(record);
        ASSERT_NE(box, nullptr) << c.name;
        EXPECT_EQ(NameOf(record), c.name);
        EXPECT_FLOAT_EQ(record->GetXTranslate(), c.x) << c.name;
        EXPECT_FLOAT_EQ(record->GetYTranslate(), c.y) << c.name;
        EXPECT_FLOAT_EQ(box->m_Width, c.w) << c.name;
        EXPECT_FLOAT_EQ(box->m_Height, c.h) << c.name;
        EXPECT_TRUE(record->IsSelected());
    }
    EXPECT_TRUE(doc.IsAS3());
    // One pixel makes nothing.
    const int count = ShapeCount();
    Choose(kToolKnob);
    Drag({100, 40}, {101, 41});
    EXPECT_EQ(ShapeCount(), count);
    // Every drag was one undo step (a save drops the history, so first).
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), count - 1);
    EXPECT_TRUE(Saves()) << recorder.LastText();
}

TEST_F(PlacedToolTest, EveryComponentToolPlacesAKindThatReopensTheSame)
{
    // Each component tool drags its box; the saved document opened again
    // holds every kind where it was put and saves the same bytes. The
    // ActionScript 3 kinds come first: the first switches the movie, so no
    // later kind offers its newer form.
    struct Case {
        int tool;
        const char* definitionTag;
        const char* recordTag;
    };
    const Case cases[] = {
        {kToolWindow, "$swn$", "$wns$"}, {kToolSpectrumAnalyzer, "$ssz$", "$szs$"},
        {kToolRichTextEditor, "$srt$", "$rts$"}, {kToolDateChooser, "$sdc$", "$dcs$"},
        {kToolColorPicker, "$scp$", "$cps$"}, {kToolKnob, "$skb$", "$kns$"}, {kToolMenu, "$smu$", "$mns$"},
        {kToolTree, "$ste$", "$trs$"}, {kToolPushButton, "$pbn$", "$pbs$"}, {kToolCheckBox, "$cbx$", "$cbs$"},
        {kToolSlider, "$sdr$", "$sls$"}, {kToolListBox, "$lbx$", "$lbs$"}, {kToolComboBox, "$obx$", "$obs$"},
        {kToolScrollPane, "$spn$", "$scs$"}, {kToolSlideShow, "$ssh$", "$sss$"},
        {kToolMediaPlayer, "$smp$", "$mps$"},
    };
    int i = 0;
    for (const Case& c : cases) {
        Choose(c.tool);
        const IntPoint a{20 + 110 * (i % 4), 20 + 110 * (i / 4)};
        Drag(a, {a.x + 90, a.y + 80});
        ++i;
    }
    ASSERT_EQ(ShapeCount(), static_cast<int>(std::size(cases)));
    ASSERT_TRUE(doc.IsAS3());
    struct Placed {
        std::string kind, name;
        float x, y, w, h;
    };
    const auto placed = [](CVKeyFrame& key) {
        std::vector<Placed> out;
        for (int k = 0; k < key.GetShapeCount(); ++k) {
            auto* box = dynamic_cast<CComponentByFrame*>(key.GetShapeAt(k));
            if (!box)
                return std::vector<Placed>{};
            std::string name;
            box->GetShape()->GetName(name);
            out.push_back({box->GetShape()->GetRuntimeClass(), name, box->GetXTranslate(), box->GetYTranslate(),
                           box->m_Width, box->m_Height});
        }
        return out;
    };
    const std::vector<Placed> before = placed(*doc.GetKeyFrame(0));
    const auto folder = std::filesystem::temp_directory_path() / ("every-tool-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_EQ(doc.SaveDocumentFile(folder / "first.zev", 0), 1) << recorder.LastText();
    const std::string first = read(folder / "first.zev");
    for (const Case& c : cases) {
        EXPECT_NE(first.find(std::string("\n") + c.definitionTag + "\r\n"), std::string::npos) << c.definitionTag;
        EXPECT_NE(first.find(std::string("\n") + c.recordTag + "\r\n"), std::string::npos) << c.recordTag;
    }
    CZevDoc reopened;
    CDocumentHost* previous = SetDocumentHost(&reopened);
    reopened.m_ComponentsLoaded = 1;
    const bool opened = reopened.OnOpenDocument((folder / "first.zev").string()) != 0;
    EXPECT_TRUE(opened) << recorder.LastText();
    if (opened) {
        const std::vector<Placed> after = placed(*reopened.GetKeyFrame(0));
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t k = 0; k < before.size(); ++k) {
            EXPECT_EQ(after[k].kind, before[k].kind);
            EXPECT_EQ(after[k].name, before[k].name);
            EXPECT_FLOAT_EQ(after[k].x, before[k].x) << before[k].name;
            EXPECT_FLOAT_EQ(after[k].y, before[k].y) << before[k].name;
            EXPECT_FLOAT_EQ(after[k].w, before[k].w) << before[k].name;
            EXPECT_FLOAT_EQ(after[k].h, before[k].h) << before[k].name;
        }
        EXPECT_EQ(reopened.SaveDocumentFile(folder / "second.zev", 0), 1) << recorder.LastText();
        EXPECT_EQ(read(folder / "second.zev"), first);
        reopened.GetMovie()->DeleteContents();
    }
    SetDocumentHost(previous);
    std::filesystem::remove_all(folder);
}

TEST_F(PlacedToolTest, SliderDirectionLabelAndTheNewerFormOffered)
{
    Choose(kToolSlider);
    Drag({110, 60}, {160, 70});
    Choose(kToolSlider);
    Drag({110, 60}, {130, 80});  // square: not horizontal
    auto slider = [this](int i) { return static_cast<CShapeSlider*>(Shape(i)->GetShape()); };
    EXPECT_EQ(slider(0)->m_Horizontal, 1);
    EXPECT_EQ(slider(1)->m_Horizontal, 0);
    // Yes to the offer moves the document to the newer version.
    recorder.Answer(platform::IDYES);
    Choose(kToolPushButton);
    Drag({110, 60}, {170, 90});
    EXPECT_TRUE(doc.IsAS3());
    auto* button = static_cast<CShapeComponent*>(Shape(2)->GetShape());
    EXPECT_EQ(button->ComponentValue("$tx$"), "Label");
    EXPECT_EQ(button->ComponentValue("$fn$"), ui::UiHost().MessageFace());
    EXPECT_TRUE(Saves()) << recorder.LastText();
}

TEST_F(PlacedToolTest, AnUndonePlacementLeavesNoDefinitionInTheSavedFile)
{
    const auto path = std::filesystem::temp_directory_path() / "pellwick-undone-component.zev";
    auto saved = [&] {
        EXPECT_EQ(doc.OnSaveDocument(path.string()), 1) << recorder.LastText();
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto count = [](const std::string& text, const char* tag) {
        std::size_t n = 0;
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
            ++n;
        return n;
    };
    Choose(kToolSlider);
    Drag({110, 60}, {160, 70});
    recorder.Answer(platform::IDNO);  // the list box stays in the older form
    Choose(kToolListBox);
    Drag({110, 100}, {200, 200});
    ASSERT_EQ(ShapeCount(), 2);
    ASSERT_TRUE(UndoToolEdit(frame));
    std::string text = saved();
    EXPECT_EQ(count(text, "\n$sdr$\r\n"), 1u);
    EXPECT_EQ(count(text, "\n$lbx$\r\n"), 0u) << "the undone list box is saved";
    // Redo after the save still has the list box to bring back.
    ASSERT_TRUE(RedoToolEdit(frame));
    ASSERT_EQ(ShapeCount(), 2);
    text = saved();
    EXPECT_EQ(count(text, "\n$lbx$\r\n"), 1u);
    EXPECT_EQ(count(text, "\n$lbs$\r\n"), 1u);
    std::filesystem::remove(path);
}

TEST_F(PlacedToolTest, LibraryPlacementCentresOnTheStage)
{
    registry.FindDrawTool(kToolSlideShow)->AddFromLibrary();
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_FLOAT_EQ(Shape(0)->GetXTranslate(), 4);
    EXPECT_FLOAT_EQ(Shape(0)->GetYTranslate(), -47);
    EXPECT_FLOAT_EQ(static_cast<CComponentByFrame*>(Shape(0))->m_Width, 600);
    // The library keeps its tool: no switch to Select/Move.
    EXPECT_TRUE(frame.posted.empty());
    // The user's action trail, for a bug report, says where it went.
    std::vector<std::string> trail(static_cast<std::size_t>(doc.m_AuditTrail.GetCount()));
    for (int i = 0; i < doc.m_AuditTrail.GetCount(); ++i)
        doc.m_AuditTrail.GetAction(i, trail[static_cast<std::size_t>(i)]);
    EXPECT_EQ(trail, (std::vector<std::string>{"Adding sprite from library inside main movie", "Add to Movie"}));
}

// New texts and text fields take the document's default text colour, not
// the line colour of new shapes.
TEST_F(PlacedToolTest, NewTextsTakeTheDocumentsDefaultTextColour)
{
    doc.m_DefaultTextColor = 0x0000FF;
    frame.state.m_nBorderColorDef = 0x00FF00;
    Choose(kToolText);
    frame.answer = "Hi";
    Click({150, 100});
    frame.answer.clear();
    Choose(kToolTextField);
    Drag({110, 160}, {210, 190});
    ASSERT_EQ(ShapeCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Shape(i)->GetBodyColor(), 0x0000FFu) << i;
}

TEST_F(PlacedToolTest, TextFieldsAndDivsAreBoxesWithNumberedNames)
{
    Choose(kToolTextField);
    Drag({110, 60}, {210, 90});
    Choose(kToolTextField);
    Drag({110, 160}, {210, 190});
    Choose(kToolHtmlDiv);
    Drag({300, 300}, {250, 250});
    ASSERT_EQ(ShapeCount(), 3);
    EXPECT_EQ(NameOf(Shape(0)), "txt1");
    EXPECT_EQ(NameOf(Shape(1)), "txt2");
    EXPECT_EQ(NameOf(Shape(2)), "div1");
    auto* field = static_cast<CTextField*>(Shape(0)->GetShape());
    EXPECT_EQ(field->m_VariableName, "txt1var");
    EXPECT_EQ(field->GetFontSize(), 16);
    EXPECT_FLOAT_EQ(Shape(0)->GetBoxWidth(), 100);
    EXPECT_FLOAT_EQ(Shape(0)->GetBoxHeight(), 30);
    EXPECT_FLOAT_EQ(Shape(2)->GetXTranslate(), 150);
    EXPECT_FLOAT_EQ(Shape(2)->GetBoxWidth(), 50);
    EXPECT_EQ(frame.posted.back(), kToolSelectObjects);
    EXPECT_TRUE(Saves()) << recorder.LastText();
}

TEST_F(PlacedToolTest, WidgetsKeepTheirSizeAndRefuseABlankCaption)
{
    Choose(kToolJQueryButton);
    frame.answers = {"", "Go"};  // the blank one is refused and asked again
    Drag({110, 60}, {300, 300});
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_EQ(frame.asked, (std::vector<std::string>{"Button Label", "Button Label"}));
    EXPECT_EQ(frame.messages, std::vector<std::string>{"Blank string is not allowed"});
    EXPECT_FLOAT_EQ(Shape(0)->GetYTranslate(), 2);  // 8 above the box's top
    // The button shows the size its caption gives it, whatever was dragged.
    int tw = 0, th = 0;
    static_cast<CShapeJQuery*>(Shape(0)->GetShape())->GetTextExtent(tw, th);
    EXPECT_FLOAT_EQ(Shape(0)->GetBoxWidth(), static_cast<float>(tw + 36));
    EXPECT_FLOAT_EQ(Shape(0)->GetBoxHeight(), static_cast<float>(th + 35));
    // Cancelled: nothing.
    Choose(kToolJQueryCheckBox);
    Drag({110, 60}, {300, 300});
    EXPECT_EQ(ShapeCount(), 1);
    // A text input goes on without a caption.
    Choose(kToolJQueryTextInput);
    Drag({110, 60}, {300, 300});
    ASSERT_EQ(ShapeCount(), 2);
    EXPECT_FLOAT_EQ(Shape(1)->GetBoxWidth(), 184);
    // Every widget caption takes the one semi-bold arial record.
    const CShapeFont* font = Shape(0)->GetShape()->GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetName(), "arial");
    EXPECT_EQ(font->GetWeight(), 600);
    EXPECT_EQ(font->GetCharSet(), 0);
    Choose(kToolJQueryButton);
    frame.answers = {"Stop"};
    Drag({110, 160}, {300, 300});
    ASSERT_EQ(ShapeCount(), 3);
    EXPECT_EQ(Shape(2)->GetShape()->GetFont(), font);
    EXPECT_TRUE(Saves()) << recorder.LastText();
}

TEST(TextCleanUp, TrailingBreaksAndTheDisplayName)
{
    std::string text = "ab\r\ncd\r\n\r\r\n";
    CTextTool::RemoveTrailingBreaks(text);
    EXPECT_EQ(text, "ab\r\ncd");
    EXPECT_EQ(CTextTool::DisplayName(text), "abcd");
    EXPECT_EQ(CTextTool::DisplayName("   abcdefghijklmnopqrst"), "abcdefghijkl");
}

TEST_F(PlacedToolTest, TextByClickAndByThePaletteCommand)
{
    Choose(kToolText);
    frame.answers = {"\r\n\r\n"};  // only line breaks: nothing, and the tool stays
    Click({150, 100});
    EXPECT_EQ(ShapeCount(), 0);
    EXPECT_TRUE(frame.posted.empty());
    frame.answers = {"Hello there, world"};
    Click({150, 100});
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_EQ(NameOf(Shape(0)), "Hello there,");
    // The palette's text goes to the middle of the stage.
    frame.answers = {"Mid"};
    Run(kCommandInsertText);
    ASSERT_EQ(ShapeCount(), 2);
    float left = 0, top = 0, right = 0, bottom = 0;
    Shape(1)->GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
    EXPECT_NEAR((left + right) / 2, 304, 1.0);
    EXPECT_NEAR((top + bottom) / 2, 203, 1.0);
    EXPECT_TRUE(Saves()) << recorder.LastText();
}

TEST_F(PlacedToolTest, TheWizardsTextFollowsTheBoxDownToNothing)
{
    // The wizard's box takes Return: its text may end in line breaks, or be
    // nothing else. The text object follows it all the same.
    CWizardText tool(registry);
    std::unique_ptr<ShapeByFrame> record(tool.CreateTextShape("Hi\r\n", 30, 400, 0, "DejaVu Sans", 0, 0, 0));
    ASSERT_NE(record, nullptr);
    auto* text = static_cast<CShapeText*>(record->GetShape());
    EXPECT_EQ(text->GetStoredText(), "Hi");
    ASSERT_TRUE(tool.RebuildTextShape(text, "\r\n", 30, 400, 0, "DejaVu Sans", 0, 0, 0));
    EXPECT_EQ(text->GetStoredText(), "");
    std::unique_ptr<ShapeByFrame> blank(tool.CreateTextShape("\r\n", 30, 400, 0, "DejaVu Sans", 0, 0, 0));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(static_cast<CShapeText*>(blank->GetShape())->GetStoredText(), "");
    EXPECT_EQ(blank->GetShape()->GetFont(), text->GetFont());
    EXPECT_EQ(text->GetFont()->GetGlyphCount(), 2);  // H and i only
    ASSERT_TRUE(doc.GetKeyFrame(0)->AddShape(blank.release()));
    EXPECT_TRUE(Saves()) << recorder.LastText();
}

TEST_F(PlacedToolTest, AddPointInAllFramesReachesEveryFrameShowingTheShape)
{
    Choose(kToolRectangle);
    Drag({140, 90}, {240, 150});
    ASSERT_TRUE(doc.AddCopyOfFrame(0, false));
    frame.state.m_CurrentFrame = 0;
    Choose(kToolAddPointAllFrames);
    Drag({190, 90}, {190, 80});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 5);
    CVKeyFrame* second = doc.GetKeyFrame(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetShapeAt(0)->GetVertexCount(), 5);
    // The press went on as the new point's drag.
    const std::vector<float> v = Vertices(0);
    EXPECT_NE(std::find(v.begin(), v.end(), 30.0f), v.end());
    // Off every segment: no step at all, so two undos take back the drag
    // and the insertion.
    Click({400, 400});
    EXPECT_EQ(Shape(0)->GetVertexCount(), 5);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Shape(0)->GetVertexCount(), 4);
}

TEST_F(PlacedToolTest, AddCurveBendsAStraightSegmentOnce)
{
    Choose(kToolRectangle);
    Drag({140, 90}, {240, 150});
    Choose(kToolAddCurve);
    Drag({190, 90}, {190, 70});
    int curves = 0;
    for (int i = 0; i < Shape(0)->GetVertexCount(); ++i)
        if (Shape(0)->GetVertexAt(i)->IsCurve()) {
            ++curves;
            // Pressed at stage y 40, dragged 20 up.
            EXPECT_FLOAT_EQ(Shape(0)->GetVertexAt(i)->GetControlY() + Shape(0)->GetYTranslate(), 20);
        }
    EXPECT_EQ(curves, 1);
    // The kind changed in every frame: the history is gone.
    EXPECT_FALSE(UndoToolEdit(frame));
    // A curved segment is not bent again.
    Click({190, 70});
    int after = 0;
    for (int i = 0; i < Shape(0)->GetVertexCount(); ++i)
        after += Shape(0)->GetVertexAt(i)->IsCurve() ? 1 : 0;
    EXPECT_EQ(after, 1);
    // The delete tool on the control point straightens the curve again.
    Choose(kToolDeletePoint);
    Click({190, 70});
    int left = 0;
    for (int i = 0; i < Shape(0)->GetVertexCount(); ++i)
        left += Shape(0)->GetVertexAt(i)->IsCurve() ? 1 : 0;
    EXPECT_EQ(left, 0);
    EXPECT_EQ(Shape(0)->GetVertexCount(), 4);
}

TEST_F(PlacedToolTest, ExtendCurveAppendsToTheNearerEndOfASelectedOpenLine)
{
    Choose(kToolLine);
    Click({300, 300});
    Click({350, 300});
    ASSERT_TRUE(registry.OnStageKeyDown(27, 1, 0));
    ASSERT_EQ(ShapeCount(), 1);
    ASSERT_TRUE(Shape(0)->IsSelected());
    Choose(kToolExtendCurve);
    Click({400, 320});
    ASSERT_EQ(Shape(0)->GetVertexCount(), 3);
    EXPECT_EQ(Vertices(0)[4], 300);
    EXPECT_EQ(Vertices(0)[5], 270);
    EXPECT_TRUE(Shape(0)->GetVertexAt(2)->IsCurve());
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Shape(0)->GetVertexCount(), 2);
    // A closed outline is never extended.
    Choose(kToolRectangle);
    Drag({140, 90}, {240, 150});
    Choose(kToolExtendCurve);
    Click({100, 300});
    EXPECT_EQ(Shape(1)->GetVertexCount(), 4);
}

// Append to Line is offered only while exactly one open line can grow: the
// line itself selected or one of its end points.
TEST_F(PlacedToolTest, AppendToLineWantsExactlyOneSelectedOpenLine)
{
    ui::CCmdTarget target;
    MapToolCommands(target, registry);
    auto offered = [&target] {
        ui::CCmdUI cmd;
        cmd.m_nID = kToolExtendCurve;
        target.OnCmdMsg(kToolExtendCurve, ui::CN_UPDATE_COMMAND_UI, &cmd);
        return cmd.m_bEnabled;
    };
    Choose(kToolRectangle);
    Drag({140, 90}, {240, 150});
    EXPECT_FALSE(offered()) << "a closed outline selected";
    Shape(0)->Deselect();
    EXPECT_FALSE(offered()) << "nothing selected";
    for (int x : {300, 500}) {
        Choose(kToolLine);
        Click({x, 300});
        Click({x + 50, 300});
        ASSERT_TRUE(registry.OnStageKeyDown(27, 1, 0));
    }
    ASSERT_EQ(ShapeCount(), 3);
    ASSERT_TRUE(Shape(2)->IsSelected());
    EXPECT_TRUE(offered()) << "one open line selected";
    Shape(1)->Select();
    EXPECT_FALSE(offered()) << "two open lines selected";
    Shape(1)->Deselect();
    Shape(2)->Deselect();
    Shape(1)->GetVertexAt(1)->Select();
    EXPECT_TRUE(offered()) << "an end point of one line selected";
}

TEST_F(PlacedToolTest, EyeDroppersFillTheOpenColourWindowOnly)
{
    Choose(kToolRectangle);
    Drag({140, 90}, {240, 150});
    Shape(0)->SetBodyColor(0x123456);
    Choose(kToolColorEyeDropper);
    Click({190, 120});  // no colour window: nothing
    CColorPickPage colour;
    frame.colorPage = &colour;
    Click({190, 120});
    EXPECT_EQ(colour.m_Color, 0x123456u);
    EXPECT_EQ(colour.m_SampleRedraws, 1);
    EXPECT_EQ(registry.GetCurrentToolId(), kToolColorEyeDropper);
    Click({600, 500});  // off the shape
    EXPECT_EQ(colour.m_SampleRedraws, 1);

    CGradient gradient;
    gradient.m_Linear = 0;
    Frame().ApplyGradientFill(&gradient);
    ASSERT_NE(Shape(0)->GetGradient(), nullptr);
    EXPECT_NE(Shape(0)->GetGradient(), &gradient);  // a copy
    CGradientPickPage page;
    frame.gradientPage = &page;
    Choose(kToolGradientEyeDropper);
    Click({190, 120});
    EXPECT_EQ(page.m_Radial, 1);
}

}  // namespace

namespace {

TEST_F(PlacedToolTest, WidgetBarsSpanTheMovieAndAPageTakesTwoOfEach)
{
    const IntPoint corner = StageTopLeftOf(doc.m_MovieWidth, doc.m_MovieHeight);
    for (int i = 0; i < 3; ++i)
        Run(kToolJQueryToolbar);
    ASSERT_EQ(ShapeCount(), 2);
    EXPECT_EQ(recorder.LastText(), "Page already has 2 Toolbars.");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Shape(i)->IsJQueryToolbar());
        EXPECT_FLOAT_EQ(Shape(i)->GetXTranslate(), static_cast<float>(corner.x));
        EXPECT_FLOAT_EQ(Shape(i)->GetYTranslate(), static_cast<float>(corner.y));
        EXPECT_FLOAT_EQ(Shape(i)->GetBoxWidth(), static_cast<float>(doc.m_MovieWidth));
        EXPECT_FLOAT_EQ(Shape(i)->GetBoxHeight(), 45);
    }
    EXPECT_EQ(NameOf(Shape(0)), "tbar1");
    // Navbars are counted apart from toolbars.
    Run(kToolJQueryNavbar);
    ASSERT_EQ(ShapeCount(), 3);
    EXPECT_TRUE(Shape(2)->IsJQueryNavbar());
    EXPECT_FLOAT_EQ(Shape(2)->GetBoxHeight(), 36);
    // A list view and a control group take the dragged box.
    Choose(kToolJQueryListView);
    Drag({110, 60}, {300, 300});
    Choose(kToolJQueryContainer);
    Drag({110, 60}, {200, 200});
    ASSERT_EQ(ShapeCount(), 5);
    EXPECT_TRUE(Shape(3)->IsJQueryListView());
    EXPECT_TRUE(Shape(4)->IsJQueryContainer());
    EXPECT_TRUE(Saves()) << recorder.LastText();
}

// Widgets are a page's: none in bones mode or in a symbol's timeline, where a
// dynamic text may still go; a disabled command places nothing.
TEST_F(PlacedToolTest, WidgetCommandsWaitForThePageWhereDynamicTextNeedNot)
{
    ui::CCmdTarget target;
    MapToolCommands(target, registry);
    auto enabled = [&target](int id) {
        ui::CCmdUI cmd;
        cmd.m_nID = static_cast<unsigned>(id);
        target.OnCmdMsg(static_cast<platform::UINT>(id), ui::CN_UPDATE_COMMAND_UI, &cmd);
        return cmd.m_bEnabled;
    };
    const struct {
        const char* where;
        bool bones, mainMovie, button, widgets, dynamicText;
    } cases[] = {
        {"bones mode", true, true, false, false, false},
        {"a movie clip's timeline", false, false, false, false, true},
        {"a button's timeline", false, true, true, false, true},
        {"the page", false, true, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        frame.bonesMode = c.bones;
        frame.mainMovie = c.mainMovie;
        frame.state.m_EditingButtonState = c.button ? 1 : 0;
        for (int id : {kToolJQueryButton, kToolJQueryToolbar, kToolJQueryNavbar, kToolJQueryListView,
                       kToolJQueryTextInput, kToolJQueryCheckBox, kToolJQueryRadioBox, kToolJQueryContainer})
            EXPECT_EQ(enabled(id), c.widgets) << id;
        EXPECT_EQ(enabled(kToolTextField), c.dynamicText);
        ASSERT_TRUE(target.OnCmdMsg(kToolJQueryToolbar, ui::CN_COMMAND, nullptr));
        EXPECT_EQ(ShapeCount(), c.widgets ? 1 : 0);
    }
}

}  // namespace
