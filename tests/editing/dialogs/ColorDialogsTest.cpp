// The colour windows on a real document: what the user types or picks goes
// to the selected shapes, the background or the chooser's caller; Preview
// shows it without an undo step and Cancel puts the old values back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "../commands/CommandsTestHost.h"
#include "colordialogs.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "contentdialogs.h"
#include "editing/dialogs/ColorDlgs.h"
#include "editing/dialogs/ContentDialogs.h"
#include "editing/dialogs/DrawOptionDlgs.h"
#include "shapedialogs.h"
#include "model/gradient/Gradient.h"
#include "model/gradient/GradientBand.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Trackbar.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "render/image/Image.h"
#include "platform/ui/Window.h"
#include "ui/Wnd.h"
#include "ui/controls/ColorMath.h"

using namespace editing;
using platform::COLORREF;

namespace {

// Three shapes in each of two key frames (steps.zev); the second selected.
class ColorDialogsTest : public ::testing::Test {
protected:
    // Members are constructed in declaration order, so m_Doc already exists when its address is
    // registered here. m_Host then takes m_Doc and m_Edit takes m_Host, so moving any of these
    // declarations would hand out a reference to an object not yet built.
    ColorDialogsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_TRUE(m_Doc.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "window" / "steps.zev"));
        // Whatever the loaded document had selected in this frame is cleared first, so that
        // Record(1) is its one selected shape. The tests rely on that when they check that
        // Record(0) stays untouched.
        Frame().DeselectAll(0);
        Record(1).Select();
    }
    // The body runs before the members are destroyed, so the window layer is reset while the
    // document and its host still exist. Putting the previous host back keeps the global host from
    // pointing at m_Doc after the fixture is gone.
    ~ColorDialogsTest() override
    {
        platform::ResetWindowLayer();
        SetDocumentHost(m_Previous);
    }

    // The frame is looked up on every call instead of being cached, so a check made after an undo
    // reads the movie as it is then.
    CVKeyFrame& Frame() { return *m_Doc.CurrentMovie().m_KeyFrames.GetAt(0); }
    // The index counts non-null entries, not slots: with slots {null, A, B}, Record(1) is B. An
    // index past the end throws from at() instead of reading stray memory. Like Frame, it searches
    // anew on each call, so do not keep the reference across an undo.
    ShapeByFrame& Record(int index)
    {
        std::vector<ShapeByFrame*> out;
        for (ShapeByFrame* r : Frame().CurrentShapes())
            if (r)
                out.push_back(r);
        return *out.at(static_cast<std::size_t>(index));
    }
    // A modeless colour window without a main window: its buttons end it by
    // destroying its window; the test keeps the object.
    template <class Dialog>
    std::unique_ptr<Dialog> Open(Dialog* dialog, platform::UINT templateId)
    {
        // An ASSERT cannot be used in a function that returns a value, so a failed Create is noted
        // here and the test carries on. The raw pointer becomes owned at the return, which is why
        // callers pass a fresh new expression.
        EXPECT_TRUE(dialog->Create(templateId, nullptr));
        dialog->ShowWindow(platform::SW_SHOW);
        return std::unique_ptr<Dialog>(dialog);
    }
    // The lookup goes through the colour page's window, not the dialog's. The gradient and image
    // pages have controls with the same ids, so their tests must look them up in their own page
    // window.
    static platform::HWND Edit(CFillDlg& dialog, int id) { return platform::GetDlgItem(dialog.m_pColorPage->m_hWnd, id); }
    // Types into an edit of the colour page as the user does.
    static void Type(CFillDlg& dialog, int id, const std::string& text)
    {
        // The whole text is replaced at once, so "300" arrives as a finished number and not as 3,
        // 30, 300.
        platform::SetWindowText(Edit(dialog, id), text);
    }
    static std::string Text(CFillDlg& dialog, int id) { return platform::GetWindowText(Edit(dialog, id)); }
    static void Press(CFillDlg& dialog, int id)
    {
        // The command is sent straight to the dialog and not through the button, so it arrives
        // even when the button is hidden or disabled. Some tests use this to prove that the
        // handler itself refuses. SendMessage returns after the handler has run, so results can be
        // checked on the next line.
        platform::SendMessage(dialog.m_hWnd, platform::WM_COMMAND, platform::MAKEWPARAM(id, platform::BN_CLICKED), 0);
    }
    // The edits change one after the other, so a dialog that follows them passes through other
    // colours on the way: from black to 10, 20, 30 it goes over 10, 0, 0 and 10, 20, 0.
    static void TypeColor(CFillDlg& dialog, int r, int g, int b)
    {
        Type(dialog, IDC_FILL_RED, std::to_string(r));
        Type(dialog, IDC_FILL_GREEN, std::to_string(g));
        Type(dialog, IDC_FILL_BLUE, std::to_string(b));
    }
    // Gives the label of the frame's current step, or an empty string when there is none, so a
    // test can compare before and after without caring whether a step existed. Two steps with the
    // same label look alike here.
    std::string LastLabel() { return Frame().GetCurrentModifiedFrame() ? Frame().GetCurrentModifiedFrame()->m_Label.str() : ""; }

    // Declared first, so it is in place before the document is opened and is destroyed after
    // everything else. It keeps the messages shown and supplies the answers queued with Answer.
    platform::ScopedMessageRecorder m_Messages;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    CommandsTestHost m_Host{m_Doc};
    CEditCommands m_Edit{m_Host};
};

TEST(ColorDialogValues, TransparencyPercentRoundsBothWays)
{
    // Transparency runs from 0 to 255 on a shape and from 0 to 100 in the edits. 128 is 50.2 per
    // cent and shows as 50, 3 is 1.2 and shows as 1, and 1 is 0.4 and shows as 0, so small values
    // do not survive a trip through per cent.
    const std::pair<int, int> toPercent[] = {{255, 100}, {128, 50}, {1, 0}, {0, 0}, {3, 1}};
    for (auto [t, percent] : toPercent)
        EXPECT_EQ(TransparencyToPercent(t), percent) << t;
    // Half of 255 is 127.5 and goes up to 128; cutting it off would give 127. The expectations of
    // 128 in the later tests come from this.
    EXPECT_EQ(PercentToTransparency(50), 128);
    EXPECT_EQ(PercentToTransparency(100), 255);
}

TEST_F(ColorDialogsTest, ShapeFillPreviewCancelLeavesNoTraceAndApplyUndoes)
{
    const COLORREF before = Record(1).GetBodyColor();
    const int beforeTrans = Record(1).GetBodyTransparency();
    const COLORREF other = Record(0).GetBodyColor();
    const std::string labelBefore = LastLabel();

    auto dialog = Open(new CFillBodyDlg(before, beforeTrans, &m_Host, nullptr), IDD_SHAPE_FILL);
    TypeColor(*dialog, 255, 0, 0);
    Type(*dialog, IDC_FILL_TRANSPARENCY, "50");
    Press(*dialog, IDC_FILL_PREVIEW);
    EXPECT_EQ(Record(1).GetBodyColor(), ui::RGB(255, 0, 0));
    // The 50 typed is per cent, while the shape stores the 0 to 255 value, hence 128.
    EXPECT_EQ(Record(1).GetBodyTransparency(), 128);
    EXPECT_EQ(Record(0).GetBodyColor(), other) << "only the selection previews";
    EXPECT_EQ(LastLabel(), labelBefore) << "a preview records nothing";
    Press(*dialog, IDC_FILL_CANCEL);
    EXPECT_EQ(Record(1).GetBodyColor(), before);
    EXPECT_EQ(Record(1).GetBodyTransparency(), beforeTrans);

    // Open builds the new window before the assignment deletes the old dialog object. By then
    // Cancel has already destroyed the old window, so two fill windows are not up at the same
    // time.
    dialog = Open(new CFillBodyDlg(before, beforeTrans, &m_Host, nullptr), IDD_SHAPE_FILL);
    TypeColor(*dialog, 0, 0, 255);
    // With the preview in place the shape is already blue when OK records its step. A step that
    // saved the colour found at that moment would undo to blue, which the last check of this test
    // would catch.
    Press(*dialog, IDC_FILL_PREVIEW);
    Press(*dialog, platform::IDOK);
    EXPECT_EQ(Record(1).GetBodyColor(), ui::RGB(0, 0, 255));
    EXPECT_EQ(Record(0).GetBodyColor(), other);
    EXPECT_EQ(LastLabel(), "Color fill");
    // OK writes the colour to two places: the selected shape, and the editing state's m_FillColor.
    EXPECT_EQ(m_Host.EditingState().m_FillColor, ui::RGB(0, 0, 255));
    EXPECT_TRUE(m_Doc.IsModified());
    // The step keeps the colour from before the preview.
    m_Edit.Undo();
    EXPECT_EQ(Record(1).GetBodyColor(), before);
}

// A text selected with the shape takes no gradient: the preview and OK each
// say so, the shape takes the gradient and the text keeps its fill; a
// colour fill says nothing.
TEST_F(ColorDialogsTest, ASelectedTextRefusesAGradientWithItsMessages)
{
    // A text consists of two objects: the definition, which is added to the movie, and the record
    // that refers to it and is added to the frame. Both are handed over and are not deleted here.
    auto* text = new CShapeText("label");
    m_Doc.CurrentMovie().AddShapeParent(text);
    auto* textRecord = new CTextByFrame;
    textRecord->SetShape(text);
    Frame().AddShape(textRecord);
    // Record(1) is still selected from the fixture, so the selection now mixes a shape that takes
    // a gradient with a text that does not.
    textRecord->Select();
    const bool textHadGradient = textRecord->GetGradient() != nullptr;
    const std::string preview = "Unfortunately, text cannot be filled with gradient color or a bitmap. Convert text "
                                "to a shape with points using Transforms > Break Apart Text > Convert Text to a "
                                "Shape with Points.";
    auto dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    Press(*dialog, IDC_FILL_GRADIENT);
    // Anything recorded so far is dropped, so the counts below are those of Preview and OK alone.
    m_Messages.shown.clear();
    Press(*dialog, IDC_FILL_PREVIEW);
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_EQ(m_Messages.LastText(), preview);
    Press(*dialog, platform::IDOK);
    // The list is not cleared between the two buttons, so 2 means one message from Preview and one
    // from OK. Their wordings differ: OK's is shorter and speaks of an image, not a bitmap.
    ASSERT_EQ(m_Messages.shown.size(), 2u);
    EXPECT_EQ(m_Messages.LastText(), "Unfortunately, text cannot be filled with gradient color or an image.");
    // The refusal concerns the text alone. The shape selected with it still gets its gradient, so
    // a mixed selection is not rejected as a whole.
    EXPECT_NE(Record(1).GetGradient(), nullptr);
    EXPECT_EQ(textRecord->GetGradient() != nullptr, textHadGradient);

    dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    TypeColor(*dialog, 0, 128, 0);
    Press(*dialog, IDC_FILL_PREVIEW);
    Press(*dialog, platform::IDOK);
    // The count is still the one from the gradient run, so neither Preview nor OK added a message
    // for the plain colour.
    EXPECT_EQ(m_Messages.shown.size(), 2u) << "a colour fill takes text too";
}

TEST_F(ColorDialogsTest, AChangeBeyondThisFrameAsksOnceAndNoKeepsItInThisFrame)
{
    const std::string question = "Are you sure you want to change other frames?";
    CMainFrameState& state = m_Host.EditingState();
    CVKeyFrame& second = *m_Doc.CurrentMovie().m_KeyFrames.GetAt(1);
    // The shape in the second key frame is selected too, so that the No answer has something to
    // deselect there. The index here counts slots in CurrentShapes, unlike Record, which skips
    // null entries.
    second.CurrentShapes().at(1)->Select();
    std::vector<CVKeyFrame*> changed;
    // Runs one change over scope 1 and lists the frames the callback was given, in order. The
    // scope is set again on every run because a No answer resets it to 0, and the next run would
    // then cover this frame alone.
    const auto change = [&] {
        changed.clear();
        state.m_SelectionScope = 1;
        ChangeOverScope(m_Host, "Color", [&](CVKeyFrame& frame) { changed.push_back(&frame); });
    };
    // No: the change stays in this frame as a one-frame step.
    state.m_ShapeSelectedByTool = 1;
    // The answer has to be queued before the change, because the question is asked and answered
    // inside ChangeOverScope. What arms the question is m_ShapeSelectedByTool, set just above.
    m_Messages.Answer(platform::IDNO);
    change();
    EXPECT_EQ(m_Messages.LastText(), question);
    EXPECT_EQ(changed, std::vector<CVKeyFrame*>{&Frame()});
    // The mark tells the two kinds of step apart: 0 for a step of this frame alone, 1 for one that
    // covers all frames.
    EXPECT_EQ(Frame().GetCurrentAllFramesMark(), 0);
    EXPECT_EQ(state.m_SelectionScope, 0);
    // No narrows more than the change: the scope falls back to 0 and the other frame loses its
    // selection, while the selection in this frame stays.
    EXPECT_FALSE(second.CurrentShapes().at(1)->IsSelected());
    EXPECT_TRUE(Record(1).IsSelected());
    // Asked once per selection: the next change goes on without asking.
    const std::size_t shown = m_Messages.shown.size();
    // The scope is back at 1 but m_ShapeSelectedByTool has not been set again, so no question
    // comes up and both frames are changed, although the last answer was No.
    change();
    EXPECT_EQ(changed, (std::vector<CVKeyFrame*>{&Frame(), &second}));
    EXPECT_EQ(m_Messages.shown.size(), shown);
    // Yes after a new selection.
    state.m_ShapeSelectedByTool = 1;
    m_Messages.Answer(platform::IDYES);
    change();
    EXPECT_EQ(m_Messages.shown.size(), shown + 1);
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(Frame().GetCurrentAllFramesMark(), 1);

    // A scope that ends at this frame still makes an all-frames step, and
    // the question stays armed for it.
    state.m_ShapeSelectedByTool = 1;
    state.m_SelectionScope = 2;
    m_Messages.Answer(platform::IDYES);
    // The callback does nothing because the checks concern the question and the kind of step
    // recorded. The count goes from shown + 1 to shown + 2, so the question came up again.
    ChangeOverScope(m_Host, "Color", [&](CVKeyFrame&) {});
    EXPECT_EQ(m_Messages.shown.size(), shown + 2);
    EXPECT_EQ(Frame().GetCurrentAllFramesMark(), 1);
    EXPECT_NE(Frame().GetCurrentStepId(), 0);
}

TEST_F(ColorDialogsTest, LineColorGoesToTheSelectedShapesInOneStep)
{
    const COLORREF before = Record(1).m_BorderColor;
    auto dialog = Open(new CBorderColorDlg(before, 0, &m_Host, nullptr), IDD_LINE_COLOR);
    TypeColor(*dialog, 0, 128, 0);
    Press(*dialog, IDC_FILL_PREVIEW);
    // The preview is read through GetOutlineColor, while the applied and the undone colour are
    // read from the field m_BorderColor itself.
    EXPECT_EQ(Record(1).GetOutlineColor(), ui::RGB(0, 128, 0));
    Press(*dialog, platform::IDOK);
    EXPECT_EQ(Record(1).m_BorderColor, ui::RGB(0, 128, 0));
    EXPECT_EQ(LastLabel(), "Color");
    m_Edit.Undo();
    EXPECT_EQ(Record(1).m_BorderColor, before);
}

TEST_F(ColorDialogsTest, BackgroundPreviewRevertsAndOkRecordsNoStep)
{
    const COLORREF before = m_Doc.GetBackgroundColor();
    const std::string label = LastLabel();
    auto dialog = Open(new CBackgroundColorDlg(before, &m_Host, nullptr), IDD_BACKGROUND_COLOR);
    // No transparency on this kind.
    EXPECT_FALSE(platform::IsWindowVisible(Edit(*dialog, IDC_FILL_TRANSPARENCY)));
    TypeColor(*dialog, 10, 20, 30);
    Press(*dialog, IDC_FILL_PREVIEW);
    EXPECT_EQ(m_Doc.GetBackgroundColor(), ui::RGB(10, 20, 30));
    // Closing the window by WM_CLOSE has to behave like Cancel and take the preview back;
    // otherwise the previewed background would stay in the document although nobody confirmed it.
    platform::SendMessage(dialog->m_hWnd, platform::WM_CLOSE, 0, 0);
    EXPECT_EQ(m_Doc.GetBackgroundColor(), before);

    dialog = Open(new CBackgroundColorDlg(before, &m_Host, nullptr), IDD_BACKGROUND_COLOR);
    TypeColor(*dialog, 10, 20, 30);
    Press(*dialog, platform::IDOK);
    EXPECT_EQ(m_Doc.GetBackgroundColor(), ui::RGB(10, 20, 30));
    // The background belongs to the document and not to a frame, so the frame's step label is the
    // same after OK as before, even though the colour has changed.
    EXPECT_EQ(LastLabel(), label);
}

// The gradient page: the dialog starts with white to black; the edits
// colour the current marker; OK gives the selected shape its own gradient.
TEST_F(ColorDialogsTest, GradientFillGoesToTheSelectionInOneStep)
{
    // Whether the shape had a gradient is read and not assumed, so the check after the undo holds
    // for either state of the test document.
    const bool hadGradient = Record(1).GetGradient() != nullptr;
    auto dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    ASSERT_EQ(dialog->GetMarkerCount(), 2);
    EXPECT_EQ(dialog->GetMarker(0)->m_crColor, ui::RGB(255, 255, 255));
    EXPECT_EQ(dialog->GetMarker(1)->m_crColor, ui::RGB(0, 0, 0));
    Press(*dialog, IDC_FILL_GRADIENT);
    ASSERT_NE(dialog->m_pGradientPage, nullptr);
    EXPECT_TRUE(platform::IsWindowVisible(dialog->m_pGradientPage->m_hWnd));
    EXPECT_FALSE(platform::IsWindowVisible(dialog->m_pColorPage->m_hWnd));
    CGradientPage& page = *dialog->m_pGradientPage;
    // The fixture's Type looks in the colour page, whose edits have the same ids, so the gradient
    // page needs a helper that looks in its own window.
    auto type = [&](int id, const std::string& text) { platform::SetWindowText(platform::GetDlgItem(page.m_hWnd, id), text); };
    type(IDC_FILL_RED, "255");
    type(IDC_FILL_GREEN, "0");
    type(IDC_FILL_BLUE, "0");
    // Marker 0 starts white. Typing 255, 0 and 0 leaves it red and shows that the first marker is
    // the current one when the page opens.
    EXPECT_EQ(dialog->GetMarker(0)->m_crColor, ui::RGB(255, 0, 0));
    // 300 is held to 255 and the edit is rewritten to match. The marker thus ends as 255, 0, 255,
    // which is the colour expected of the first band after OK.
    type(IDC_FILL_BLUE, "300");
    EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(page.m_hWnd, IDC_FILL_BLUE)), "255");
    platform::SendMessage(page.m_hWnd, platform::WM_COMMAND, platform::MAKEWPARAM(IDC_GRADIENT_RADIAL, platform::BN_CLICKED), 0);
    EXPECT_EQ(dialog->m_bRadial, 1);
    Press(*dialog, platform::IDOK);
    const CGradient* gradient = Record(1).GetGradient();
    ASSERT_NE(gradient, nullptr);
    ASSERT_EQ(gradient->GetBandCount(), 2);
    EXPECT_EQ(gradient->GetBand(0)->m_Color, ui::RGB(255, 0, 255));
    // The flags have opposite senses: m_bRadial 1 in the dialog becomes m_Linear 0 in the
    // gradient.
    EXPECT_EQ(gradient->m_Linear, 0);
    EXPECT_EQ(LastLabel(), "Gradient fill");
    m_Edit.Undo();
    EXPECT_EQ(Record(1).GetGradient() != nullptr, hadGradient);
}

// The gradient page's markers: delete is off at two, a picked gradient's
// first marker is current with its numbers loaded, and a deletion leaves
// the marker before the deleted one current (the first stays first).
TEST_F(ColorDialogsTest, GradientPageDeletesMarkersAndLoadsThePickedGradient)
{
    // What a gradient swatch's pick calls.
    struct PickingFill : CFillBodyDlg {
        using CFillBodyDlg::CFillBodyDlg;
        using CFillDlg::TakeGradient;
    };
    // Open is a template, so the pointer it returns keeps the type PickingFill. That is needed
    // because TakeGradient is made callable by the using declaration in that struct.
    auto dialog = Open(new PickingFill(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    Press(*dialog, IDC_FILL_GRADIENT);
    ASSERT_NE(dialog->m_pGradientPage, nullptr);
    CGradientPage& page = *dialog->m_pGradientPage;
    const auto item = [&](int id) { return platform::GetDlgItem(page.m_hWnd, id); };
    // Joins the current marker's edits into one string, red, green, blue, transparency and then
    // position, so one comparison covers the whole page: "10 20 30 0 0.000" is an opaque colour at
    // the very start.
    const auto numbers = [&] {
        std::string out;
        for (int id : {IDC_FILL_RED, IDC_FILL_GREEN, IDC_FILL_BLUE, IDC_FILL_TRANSPARENCY})
            out += platform::GetWindowText(item(id)) + " ";
        return out + platform::GetWindowText(item(IDC_GRADIENT_POSITION));
    };
    // Makes the given marker current and deletes it. The delete command asks for confirmation
    // before it returns, so the Yes must be waiting when the command is sent.
    const auto remove = [&](int selected) {
        page.m_Slider.m_nSelected = selected;
        m_Messages.Answer(platform::IDYES);
        platform::SendMessage(page.m_hWnd, platform::WM_COMMAND,
                              platform::MAKEWPARAM(IDC_GRADIENT_DELETE, platform::BN_CLICKED), 0);
    };
    ASSERT_EQ(dialog->GetMarkerCount(), 2);
    // A gradient keeps at least two markers, so the button is off at two, comes on at three or
    // more and goes off again when a deletion brings the count back to two.
    EXPECT_FALSE(platform::IsWindowEnabled(item(IDC_GRADIENT_DELETE)));

    CGradient gradient;
    gradient.m_Linear = 0;
    for (auto [pos, color] : {std::pair{0.0f, ui::RGB(10, 20, 30)}, std::pair{0.25f, ui::RGB(0, 255, 0)},
                              std::pair{0.5f, ui::RGB(0, 0, 255)}, std::pair{1.0f, ui::RGB(9, 9, 9)}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = pos;
        band->m_Color = color;
        // The band is moved into the gradient, which owns it from here on; the local pointer is
        // empty afterwards.
        gradient.AddBand(std::move(band));
    }
    // A marker other than the first is made current beforehand. Without this, a TakeGradient that
    // left the selection alone would also pass the check for 0 below.
    page.m_Slider.m_nSelected = 2;
    dialog->TakeGradient(gradient);
    EXPECT_EQ(dialog->m_bRadial, 1);
    EXPECT_EQ(platform::SendMessage(item(IDC_GRADIENT_RADIAL), platform::BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(page.m_Slider.m_nSelected, 0);
    EXPECT_EQ(numbers(), "10 20 30 0 0.000");
    EXPECT_TRUE(platform::IsWindowEnabled(item(IDC_GRADIENT_DELETE)));

    // Removes the marker at 0.5 and leaves 0, 0.25 and 1. The one before it, index 1, becomes
    // current, so the edits show green at 0.250.
    remove(2);
    ASSERT_EQ(dialog->GetMarkerCount(), 3);
    EXPECT_EQ(page.m_Slider.m_nSelected, 1);
    EXPECT_EQ(numbers(), "0 255 0 0 0.250");
    // The first marker has none before it, so index 0 stays current and now means the marker that
    // was at index 1. The edits therefore read the same as before, and the first marker keeps its
    // place at 0.25 and does not move to 0.
    remove(0);
    ASSERT_EQ(dialog->GetMarkerCount(), 2);
    EXPECT_EQ(page.m_Slider.m_nSelected, 0);
    EXPECT_EQ(numbers(), "0 255 0 0 0.250");
    EXPECT_FALSE(platform::IsWindowEnabled(item(IDC_GRADIENT_DELETE)));
    EXPECT_EQ(m_Messages.LastText(), "Are you sure you want to delete the selected color pointer?");
    // A transparency below 0 is written back as 0.
    platform::SetWindowText(item(IDC_FILL_TRANSPARENCY), "-5");
    EXPECT_EQ(platform::GetWindowText(item(IDC_FILL_TRANSPARENCY)), "0");
}

// The edits of the colour page: numbers held to their range, the hex text
// read once it is complete, and its mistakes reported.
TEST_F(ColorDialogsTest, ColourPageEditsAndHexText)
{
    auto dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    Type(*dialog, IDC_FILL_RED, "300");
    EXPECT_EQ(Text(*dialog, IDC_FILL_RED), "255");
    Type(*dialog, IDC_FILL_TRANSPARENCY, "150");
    // A typed 150 is held to 100 per cent, and the dialog hands that out as 255 on the other
    // scale.
    EXPECT_EQ(Text(*dialog, IDC_FILL_TRANSPARENCY), "100");
    EXPECT_EQ(dialog->GetTransparency(), 255);

    struct Case {
        const char* typed;
        const char* message;  // "" none
        COLORREF color;       // after the text
    };
    // The cases run in order on one dialog, so the last column is the colour that remains after
    // each text. A text shorter than seven characters, such as "#12", counts as unfinished and
    // passes in silence. At full length a missing # or a wrong digit is reported, and the colour
    // from the case before stays.
    const Case cases[] = {
        {"#ff8000", "", ui::RGB(255, 128, 0)},
        {"#12", "", ui::RGB(255, 128, 0)},
        {"1234567", "Start with #", ui::RGB(255, 128, 0)},
        {"#12345g", "The hex color contains an invalid character.", ui::RGB(255, 128, 0)},
        {"#0A0b0C", "", ui::RGB(10, 11, 12)},
    };
    for (const Case& c : cases) {
        // Cleared for every case, so an empty list means that this text caused no message and not
        // that an earlier one was missed.
        m_Messages.shown.clear();
        Type(*dialog, IDC_FILL_HEX, c.typed);
        EXPECT_EQ(m_Messages.shown.empty() ? std::string() : m_Messages.LastText(), c.message) << c.typed;
        EXPECT_EQ(dialog->GetColor(), c.color) << c.typed;
    }
    // An accepted hex text flows back into the rest of the page: the number edits and the sample
    // follow it, and the hex edit itself is rewritten in capitals, from "#0A0b0C" to "#0A0B0C".
    EXPECT_EQ(Text(*dialog, IDC_FILL_RED), "10");
    EXPECT_EQ(Text(*dialog, IDC_FILL_HEX), "#0A0B0C");
    EXPECT_EQ(dialog->m_Sample.m_Color, ui::RGB(10, 11, 12));
    Press(*dialog, IDC_FILL_CANCEL);
}

// The arrows beside the edits: a click adds one to (or takes one from) the
// number in its edit, clamped as typing is, and the fill follows; a number
// typed moves the arrows with it, so the next click starts from it.
TEST_F(ColorDialogsTest, SpinArrowsStepTheNumbersOfTheirEdits)
{
    // Clicks one half of a spin control: a point near the top is the up arrow, one near the bottom
    // the down arrow. A failed ASSERT in the lambda leaves the lambda and not the test, so the
    // value checks after it still run.
    auto click = [](platform::HWND page, int spinId, bool up) {
        const platform::HWND spin = platform::GetDlgItem(page, spinId);
        ASSERT_TRUE(spin && platform::IsWindowVisible(spin)) << spinId;
        platform::RECT r{};
        platform::GetClientRect(spin, &r);
        const int y = up ? 1 : r.bottom - 2;
        platform::SendMessage(spin, platform::WM_LBUTTONDOWN, 1, platform::MAKELPARAM(2, y));
        platform::SendMessage(spin, platform::WM_LBUTTONUP, 0, platform::MAKELPARAM(2, y));
    };
    auto dialog = Open(new CFillBodyDlg(ui::RGB(250, 10, 0), 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    const platform::HWND solid = dialog->m_pColorPage->m_hWnd;
    struct Step {
        int spin;
        bool up;
        int edit;
        const char* shown;
    };
    // Each step builds on the one before. Red goes from 250 to 251 and green from 10 to 9, blue is
    // already 0 and must not wrap below it, and two clicks on the same transparency arrow count 1
    // and then 2.
    const Step steps[] = {
        {IDC_FILL_RED_SPIN, true, IDC_FILL_RED, "251"},
        {IDC_FILL_GREEN_SPIN, false, IDC_FILL_GREEN, "9"},
        {IDC_FILL_BLUE_SPIN, false, IDC_FILL_BLUE, "0"},
        {IDC_FILL_TRANS_SPIN, true, IDC_FILL_TRANSPARENCY, "1"},
        {IDC_FILL_TRANS_SPIN, true, IDC_FILL_TRANSPARENCY, "2"},
    };
    for (const Step& step : steps) {
        click(solid, step.spin, step.up);
        EXPECT_EQ(Text(*dialog, step.edit), step.shown) << step.spin;
    }
    EXPECT_EQ(dialog->GetColor(), ui::RGB(251, 9, 0));
    // 2 per cent of 255 is 5.1, which rounds to 5.
    EXPECT_EQ(dialog->GetTransparency(), PercentToTransparency(2));
    EXPECT_EQ(Text(*dialog, IDC_FILL_HEX), "#FB0900");
    // Typed numbers carry the arrows along: down from a typed 100 gives 99,
    // up from 255 stays at 255.
    Type(*dialog, IDC_FILL_RED, "100");
    // The arrow has to start from the typed 100. Had it kept its own count from the earlier click,
    // it would step from 251 down to 250.
    click(solid, IDC_FILL_RED_SPIN, false);
    EXPECT_EQ(Text(*dialog, IDC_FILL_RED), "99");
    Type(*dialog, IDC_FILL_RED, "300");
    click(solid, IDC_FILL_RED_SPIN, true);
    EXPECT_EQ(Text(*dialog, IDC_FILL_RED), "255");
    EXPECT_EQ(dialog->GetColor(), ui::RGB(255, 9, 0));

    // The gradient page's arrows colour the current marker.
    Press(*dialog, IDC_FILL_GRADIENT);
    const platform::HWND gradient = dialog->m_pGradientPage->m_hWnd;
    const COLORREF first = dialog->m_pGradientPage->CurrentMarker()->m_crColor;
    // The direction depends on the start value so that the click cannot run into a limit: a green
    // of 0 goes up to 1, and any other value goes down by one, as 255 does to 254. The difference
    // is therefore exactly 1.
    click(gradient, IDC_FILL_GREEN_SPIN, ui::GetGValue(first) == 0);
    const int green = ui::GetGValue(dialog->m_pGradientPage->CurrentMarker()->m_crColor);
    EXPECT_EQ(std::abs(green - static_cast<int>(ui::GetGValue(first))), 1);
    EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(gradient, IDC_FILL_GREEN)), std::to_string(green));

    // The image page's arrow steps the transparency with its trackbar.
    Press(*dialog, IDC_FILL_IMAGE);
    const platform::HWND image = dialog->m_pBitmapPage->m_hWnd;
    // m_nTransparency is the number shown in the edit, in per cent, and not the 0 to 255 value
    // that GetTransparency returns.
    const int before = dialog->m_nTransparency;
    click(image, IDC_FILL_TRANS_SPIN, true);
    EXPECT_EQ(dialog->m_nTransparency, before + 1);
    EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(image, IDC_FILL_TRANSPARENCY)), std::to_string(before + 1));
    Press(*dialog, IDC_FILL_CANCEL);

    // A kind without transparency has no arrows for it either.
    auto background = Open(new CBackgroundColorDlg(0, &m_Host, nullptr), IDD_BACKGROUND_COLOR);
    EXPECT_FALSE(platform::IsWindowVisible(Edit(*background, IDC_FILL_TRANS_SPIN)));
    EXPECT_TRUE(platform::IsWindowVisible(Edit(*background, IDC_FILL_RED_SPIN)));
    Press(*background, IDC_FILL_CANCEL);
}

// The image page: a picture chosen from a file shows its size; the trackbar
// sets the transparency; Preview shows the fill and Cancel takes it back; OK
// fills the selected shape in one step that undo removes.
TEST_F(ColorDialogsTest, ImageFillChosenOnTheImagePageFillsTheShapeInOneStep)
{
    // The process id in the folder name keeps two runs on the same machine from writing into each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pellwick-imagefill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    render::Image image;
    // Width and height differ, so a page or fill that mixed them up would show 7 by 5 and fail.
    render::AllocateImage(image, 5, 7, false);
    image.bitCount = 24;
    for (auto& p : image.pixels)
        p = 0xFF00C000u;
    // The path must be static because the file chooser installed below is a lambda without
    // captures. Assigning a new value later changes what the next Browse returns.
    static std::string s_Chosen;
    s_Chosen = (dir / "leaf.png").string();
    ASSERT_EQ(render::WriteImageFile(s_Chosen, image), render::kImageOk);
    const CShapeBitmap* before = Record(1).GetShape()->GetFillBitmap();
    const std::string labelBefore = LastLabel();

    // Opens a fresh fill window on its image page and picks s_Chosen. The page's file chooser has
    // to be replaced before Browse is sent, since Browse calls it at once.
    const auto openImagePage = [&] {
        auto dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
        Press(*dialog, IDC_FILL_IMAGE);
        EXPECT_NE(dialog->m_pBitmapPage, nullptr);
        dialog->m_pBitmapPage->m_pChooseFile = [](CFillBitmapPage&) { return s_Chosen; };
        platform::SendMessage(dialog->m_pBitmapPage->m_hWnd, platform::WM_COMMAND,
                              platform::MAKEWPARAM(IDC_BITMAP_BROWSE, platform::BN_CLICKED), 0);
        return dialog;
    };
    const auto pageText = [](CFillDlg& dialog, int id) {
        return platform::GetWindowText(platform::GetDlgItem(dialog.m_pBitmapPage->m_hWnd, id));
    };

    auto dialog = openImagePage();
    EXPECT_TRUE(platform::IsWindowVisible(dialog->m_pBitmapPage->m_hWnd));
    EXPECT_FALSE(platform::IsWindowVisible(dialog->m_pColorPage->m_hWnd));
    // Kept relative to the document's folder, with ".." steps out of it.
    const std::string stored = dialog->m_strBitmapFile;
    // rfind with start position 0 can match at the very beginning alone, so this is a test for a
    // prefix. The stored path uses backslashes whatever separator the file system uses.
    EXPECT_EQ(stored.rfind("..\\", 0), 0u) << stored;
    EXPECT_TRUE(stored.ends_with("\\" + dir.filename().string() + "\\leaf.png")) << stored;
    EXPECT_EQ(pageText(*dialog, IDC_BITMAP_FILE), stored);
    EXPECT_EQ(pageText(*dialog, IDC_BITMAP_WIDTH), "5");
    EXPECT_EQ(pageText(*dialog, IDC_BITMAP_HEIGHT), "7");
    EXPECT_TRUE(dialog->m_Sample.HasPicture());

    // The trackbar dragged to its right end with the mouse.
    platform::HWND slider = platform::GetDlgItem(dialog->m_pBitmapPage->m_hWnd, IDC_BITMAP_TRANS_SLIDER);
    const platform::RECT thumb = platform::GetTrackbarThumbRect(slider);
    const platform::RECT channel = platform::GetTrackbarChannelRect(slider);
    const int y = (thumb.top + thumb.bottom) / 2;
    // Injected mouse events take screen coordinates, while the trackbar reports its thumb and
    // channel in its own client coordinates.
    const platform::POINT from = platform::ClientToScreen(slider, platform::POINT{(thumb.left + thumb.right) / 2, y});
    // The target lies 5 pixels beyond the end of the channel, so the drag also shows that the
    // thumb stops at 100.
    const platform::POINT to = platform::ClientToScreen(slider, platform::POINT{channel.right + 5, y});
    // Each event is pumped before the next is injected, so the trackbar has seen the press and
    // begun its drag by the time the move arrives.
    platform::InjectMouseDown(from);
    platform::PumpPostedMessages();
    platform::InjectMouseMove(to);
    platform::PumpPostedMessages();
    platform::InjectMouseUp(to);
    platform::PumpPostedMessages();
    EXPECT_EQ(pageText(*dialog, IDC_FILL_TRANSPARENCY), "100");
    EXPECT_EQ(dialog->GetTransparency(), 255);
    EXPECT_EQ(dialog->m_Sample.m_Transparency, 255);
    // Typed back down, the trackbar follows.
    platform::SetWindowText(platform::GetDlgItem(dialog->m_pBitmapPage->m_hWnd, IDC_FILL_TRANSPARENCY), "40");
    EXPECT_EQ(platform::SendMessage(slider, platform::TBM_GETPOS, 0, 0), 40);
    // 40 per cent of 255 is exactly 102, so no rounding is involved. The same number is expected
    // on the shape after OK.
    EXPECT_EQ(dialog->GetTransparency(), 102);

    Press(*dialog, IDC_FILL_PREVIEW);
    // The fill bitmap hangs on the shape returned by GetShape and not on the record, whereas the
    // transparency is read from the record itself. Preview, Cancel and undo have to look after
    // both.
    const CShapeBitmap* shown = Record(1).GetShape()->GetFillBitmap();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetFileName(), stored);
    EXPECT_EQ(LastLabel(), labelBefore) << "a preview records nothing";
    Press(*dialog, IDC_FILL_CANCEL);
    // Pointers are compared, so Cancel must put back the same bitmap object, or null if there was
    // none, and not a copy.
    EXPECT_EQ(Record(1).GetShape()->GetFillBitmap(), before);

    const int transparencyBefore = Record(1).GetBodyTransparency();
    dialog = openImagePage();
    platform::SetWindowText(platform::GetDlgItem(dialog->m_pBitmapPage->m_hWnd, IDC_FILL_TRANSPARENCY), "40");
    Press(*dialog, platform::IDOK);
    EXPECT_EQ(Record(1).GetBodyTransparency(), 102);
    const CShapeBitmap* filled = Record(1).GetShape()->GetFillBitmap();
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->GetFileName(), stored);
    EXPECT_EQ(filled->GetWidth(), 5);
    EXPECT_EQ(LastLabel(), "Bitmap fill");
    EXPECT_TRUE(m_Doc.IsModified());
    m_Edit.Undo();
    EXPECT_NE(LastLabel(), "Bitmap fill");
    EXPECT_EQ(Record(1).GetBodyTransparency(), transparencyBefore);
    // The image lives in the shared definition: undo and redo carry it too.
    EXPECT_EQ(Record(1).GetShape()->GetFillBitmap(), before);
    m_Edit.Redo();
    // Redo has to bring back the very object that undo took out, so that bitmap must stay alive
    // while it is not shown.
    EXPECT_EQ(Record(1).GetShape()->GetFillBitmap(), filled);
    m_Edit.Undo();
    EXPECT_EQ(Record(1).GetShape()->GetFillBitmap(), before);
    // A save between them keeps the image for Redo, and writes it only while shown.
    const auto saved = [&] {
        // Saves the document and returns the file's bytes as one string, so that two saves can be
        // compared as a whole and searched for a file name. Each call overwrites the same file.
        EXPECT_TRUE(m_Doc.OnSaveDocument(dir / "saved.zev"));
        std::ifstream in(dir / "saved.zev", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string undone = saved();
    // The undone image is still held in memory for Redo but must not reach the file, so its name
    // does not occur there.
    EXPECT_EQ(undone.find("leaf.png"), std::string::npos);
    m_Edit.Redo();
    EXPECT_EQ(Record(1).GetShape()->GetFillBitmap(), filled);
    EXPECT_NE(saved().find("leaf.png"), std::string::npos);
    m_Edit.Undo();
    // The bytes must equal those of the first undone save: saving, redoing and undoing may leave
    // nothing behind in what is written.
    EXPECT_EQ(saved(), undone);

    // A file the sample cannot take: its message, no path, size 0 by 0; OK
    // then changes no shape.
    m_Messages.shown.clear();
    s_Chosen = (dir / "leaf.jpeg").string();
    dialog = openImagePage();
    EXPECT_EQ(m_Messages.LastText(), "Not a supported image format");
    EXPECT_TRUE(dialog->m_strBitmapFile.empty());
    EXPECT_EQ(pageText(*dialog, IDC_BITMAP_WIDTH), "0");
    EXPECT_EQ(pageText(*dialog, IDC_BITMAP_FILE), "");
    // The label is read after the failed choice and before OK, so the comparison shows that OK
    // with an empty image path records no step.
    const std::string labelAfter = LastLabel();
    Press(*dialog, platform::IDOK);
    EXPECT_EQ(LastLabel(), labelAfter);
    std::filesystem::remove_all(dir);
}

// The swatch area: "Samples >>" opens it; Add keeps the current fill first in
// the document's list; a click on a cell selects, Select takes it into the
// page, Remove drops it; the gradient mode keeps its own list.
TEST_F(ColorDialogsTest, SwatchAreaAddsSelectsAndRemovesTheDocumentSwatches)
{
    auto dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    platform::HWND toggle = platform::GetDlgItem(dialog->m_hWnd, IDC_SAMPLES_TOGGLE);
    platform::HWND grid = platform::GetDlgItem(dialog->m_hWnd, IDC_SAMPLES_GRID);
    platform::RECT collapsed, expanded;
    platform::GetWindowRect(dialog->m_hWnd, &collapsed);
    EXPECT_EQ(platform::GetWindowText(toggle), "Samples >>");
    EXPECT_FALSE(platform::IsWindowEnabled(grid));
    Press(*dialog, IDC_SAMPLES_TOGGLE);
    platform::GetWindowRect(dialog->m_hWnd, &expanded);
    EXPECT_EQ(platform::GetWindowText(toggle), "Samples <<");
    EXPECT_TRUE(platform::IsWindowEnabled(grid));
    EXPECT_GT(expanded.bottom - expanded.top, collapsed.bottom - collapsed.top);

    // The document may bring swatches of its own, so all counts below are relative to this one.
    const int before = m_Doc.GetSolidSampleCount();
    TypeColor(*dialog, 10, 20, 30);
    Press(*dialog, IDC_SAMPLES_ADD);
    TypeColor(*dialog, 200, 100, 0);
    Type(*dialog, IDC_FILL_TRANSPARENCY, "50");
    Press(*dialog, IDC_SAMPLES_ADD);
    // Add inserts at the front: the second swatch takes index 0 and pushes the first to index 1.
    // Undoing the last Add therefore makes the first one number 0 again.
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), before + 2);
    // Each Add is one undo step, and Redo makes it again.
    m_Edit.Undo();
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), before + 1);
    EXPECT_EQ(m_Doc.GetSolidSample(0)->m_Color, ui::RGB(10, 20, 30));
    m_Edit.Redo();
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), before + 2);
    EXPECT_EQ(m_Doc.GetSolidSample(0)->m_Color, ui::RGB(200, 100, 0));
    EXPECT_EQ(m_Doc.GetSolidSample(0)->m_Transparency, 128);
    EXPECT_EQ(dialog->m_nSelSample, 0);
    {
        // The grid paints each swatch in its cell, the transparent one lightened.
        platform::RECT area;
        platform::GetClientRect(grid, &area);
        // The grid is drawn into a surface of the same size as its client area, because CellRect
        // computes the cells from that size. A different size would put the sampled pixels into
        // other cells.
        CDibSurface surface;
        ASSERT_TRUE(surface.Create(area.Width(), area.Height()));
        dialog->DrawSamples(surface);
        const platform::RECT first = CSamplesBtn::CellRect(0, area.Width(), area.Height());
        const platform::RECT second = CSamplesBtn::CellRect(1, area.Width(), area.Height());
        EXPECT_EQ(surface.GetPixel(second.left + 2, second.top + 2), ui::RGB(10, 20, 30));
        // A transparent swatch has two kinds of pixels: its area is lightened according to the
        // transparency, and lines in the pure colour run through it. Rows 2 and 6 of the cell hit
        // one of each, while the opaque swatch has its own colour at row 2.
        EXPECT_EQ(surface.GetPixel(first.left + 2, first.top + 2), ui::LightenForTransparency(ui::RGB(200, 100, 0), 128));
        EXPECT_EQ(surface.GetPixel(first.left + 2, first.top + 6), ui::RGB(200, 100, 0)) << "the grid line of the pure colour";
    }

    // A click just outside cell 1 (one pixel left of it) selects it.
    platform::RECT client;
    platform::GetClientRect(grid, &client);
    const platform::RECT cell = CSamplesBtn::CellRect(1, client.Width(), client.Height());
    const platform::POINT at = platform::ClientToScreen(grid, platform::POINT{cell.left - 1, cell.top + 2});
    platform::InjectMouseDown(at);
    platform::InjectMouseUp(at);
    platform::PumpPostedMessages();
    EXPECT_EQ(dialog->m_nSelSample, 1);
    Press(*dialog, IDC_SAMPLES_SELECT);
    EXPECT_EQ(dialog->GetColor(), ui::RGB(10, 20, 30));
    EXPECT_EQ(Text(*dialog, IDC_FILL_RED), "10");
    // The swatch was added before 50 per cent was typed, so taking it sets the transparency back
    // to 0: Select replaces the colour and the transparency together.
    EXPECT_EQ(Text(*dialog, IDC_FILL_TRANSPARENCY), "0");

    Press(*dialog, IDC_SAMPLES_REMOVE);
    EXPECT_EQ(m_Doc.GetSolidSampleCount(), before + 1);
    EXPECT_EQ(m_Doc.GetSolidSample(0)->m_Color, ui::RGB(200, 100, 0));
    // The removed swatch was number 1, and the selection falls back to the one before it.
    EXPECT_EQ(dialog->m_nSelSample, 0);
    m_Edit.Undo();
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), before + 2);
    // Undo returns the swatch to index 1, where it was, and not to the front as Add would.
    EXPECT_EQ(m_Doc.GetSolidSample(1)->m_Color, ui::RGB(10, 20, 30));
    m_Edit.Redo();
    EXPECT_EQ(m_Doc.GetSolidSampleCount(), before + 1);

    // Gradients go to their own list; the image mode keeps none.
    const int gradients = m_Doc.GetGradientSampleCount();
    Press(*dialog, IDC_FILL_GRADIENT);
    Press(*dialog, IDC_SAMPLES_ADD);
    ASSERT_EQ(m_Doc.GetGradientSampleCount(), gradients + 1);
    EXPECT_EQ(m_Doc.GetGradientSample(0)->m_Gradient->GetBandCount(), 2);
    Press(*dialog, IDC_FILL_IMAGE);
    EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(dialog->m_hWnd, IDC_SAMPLES_ADD)));
    // The button is hidden at this point, yet the command still reaches the dialog. Both counts
    // stay the same, so the handler itself has to refuse it in image mode.
    Press(*dialog, IDC_SAMPLES_ADD);
    EXPECT_EQ(m_Doc.GetGradientSampleCount(), gradients + 1);
    EXPECT_EQ(m_Doc.GetSolidSampleCount(), before + 1);

    Press(*dialog, IDC_FILL_SOLID);
    EXPECT_TRUE(platform::IsWindowVisible(platform::GetDlgItem(dialog->m_hWnd, IDC_SAMPLES_ADD)));
    EXPECT_TRUE(platform::IsWindowEnabled(platform::GetDlgItem(dialog->m_hWnd, IDC_SAMPLES_ADD)));
    Press(*dialog, IDC_SAMPLES_TOGGLE);
    EXPECT_EQ(platform::GetWindowText(toggle), "Samples >>");
    EXPECT_FALSE(platform::IsWindowEnabled(platform::GetDlgItem(dialog->m_hWnd, IDC_SAMPLES_ADD)));
    platform::RECT again;
    platform::GetWindowRect(dialog->m_hWnd, &again);
    // Collapsing must give back exactly the starting height; a difference of a pixel would let the
    // window grow or shrink with every toggle.
    EXPECT_EQ(again.bottom - again.top, collapsed.bottom - collapsed.top);
    Press(*dialog, IDC_FILL_CANCEL);
}

// The only swatch removed leaves no selection; expanding the area again
// clears the selection; a double click takes the swatch into the page.
TEST_F(ColorDialogsTest, SwatchSelectionFollowsRemoveExpandAndDoubleClick)
{
    // RemoveSolidSample hands the swatch to its caller, who has to delete it. Emptying the list
    // first makes the swatch added below the sole one.
    while (m_Doc.GetSolidSampleCount() > 0)
        delete m_Doc.RemoveSolidSample(0);
    auto dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    Press(*dialog, IDC_SAMPLES_TOGGLE);
    TypeColor(*dialog, 40, 50, 60);
    Press(*dialog, IDC_SAMPLES_ADD);
    ASSERT_EQ(m_Doc.GetSolidSampleCount(), 1);
    EXPECT_EQ(dialog->m_nSelSample, 0);
    Press(*dialog, IDC_SAMPLES_REMOVE);
    EXPECT_EQ(m_Doc.GetSolidSampleCount(), 0);
    // -1 stands for no selection, which is the state left when the list becomes empty.
    EXPECT_EQ(dialog->m_nSelSample, -1);

    // The colour typed earlier is still in the page, so this adds 40, 50, 60 again. The two
    // toggles after it close and reopen the area.
    Press(*dialog, IDC_SAMPLES_ADD);
    Press(*dialog, IDC_SAMPLES_TOGGLE);
    Press(*dialog, IDC_SAMPLES_TOGGLE);
    EXPECT_EQ(dialog->m_nSelSample, -1) << "expanding the area clears the selection";
    // Black is typed so that the page no longer holds the swatch's colour. Otherwise the 40
    // expected after the double click would prove nothing.
    TypeColor(*dialog, 0, 0, 0);
    const platform::HWND grid = platform::GetDlgItem(dialog->m_hWnd, IDC_SAMPLES_GRID);
    platform::RECT client;
    platform::GetClientRect(grid, &client);
    const platform::RECT cell = CSamplesBtn::CellRect(0, client.Width(), client.Height());
    const platform::LPARAM at = platform::MAKELPARAM(cell.left + 2, cell.top + 2);
    // The messages go straight to the grid, so the coordinates are its own client coordinates. A
    // double click comes as press, release and then the double click message, and the press
    // already selects the cell.
    platform::SendMessage(grid, platform::WM_LBUTTONDOWN, 0, at);
    platform::SendMessage(grid, platform::WM_LBUTTONUP, 0, at);
    platform::SendMessage(grid, platform::WM_LBUTTONDBLCLK, 0, at);
    platform::PumpPostedMessages();
    EXPECT_EQ(dialog->m_nSelSample, 0);
    EXPECT_EQ(Text(*dialog, IDC_FILL_RED), "40") << "the double click takes the swatch";
    Press(*dialog, IDC_FILL_CANCEL);
}

TEST_F(ColorDialogsTest, ModalChoosersHandTheColourToTheirCaller)
{
    // The colour of unselected points is the main window's.
    CUnselectedPointColorDlg points(ui::RGB(1, 2, 3), &m_Host, nullptr);
    ASSERT_TRUE(points.Create(IDD_COLOR_OPTION, nullptr));
    points.ShowWindow(platform::SW_SHOW);
    EXPECT_TRUE(platform::IsWindowVisible(platform::GetDlgItem(points.m_hWnd, platform::IDOK)));
    EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(points.m_hWnd, IDC_FILL_PREVIEW)));
    TypeColor(points, 200, 100, 0);
    Press(points, platform::IDOK);
    EXPECT_EQ(m_Host.EditingState().m_crUnselectedPoint, ui::RGB(200, 100, 0));

    // The bones page: OK gives the colour to the preferences and the
    // button; Cancel leaves both.
    struct Owner : CBonesColorOwner {
        COLORREF GetBonesColor() const override { return color; }
        void SetBonesColor(COLORREF c) override { color = c; }
        // Counts the calls. The page is expected to call it once for each click on the colour
        // button, whether the chooser then ends with OK or with Cancel, which gives 2 in the end.
        void CloseColorWindows() override { ++closed; }
        COLORREF color = 0x30009F;
        int closed = 0;
    } owner;
    auto* page = new CBonesOptionsPage(owner);
    ASSERT_TRUE(page->Create(IDD_BONES_OPTIONS, nullptr));
    EXPECT_EQ(page->m_BonesColor.m_Color, 0x30009Fu);
    EXPECT_EQ(page->m_JointColor.m_bShowColor, 0);
    // Static because the lambda below captures nothing; the loop sets it before each click.
    static bool confirm;
    // Takes the place of running the chooser modally: it creates the window, types a colour,
    // presses a button and returns 1 for OK or 2 for Cancel, the values of IDOK and IDCANCEL. The
    // page decides by this result whether to take the colour.
    page->m_pRunChooser = [](CBonesColorDlg& chooser) -> std::intptr_t {
        chooser.Create(IDD_COLOR_OPTION, nullptr);
        TypeColor(chooser, 0, 255, 0);
        Press(chooser, confirm ? platform::IDOK : IDC_FILL_CANCEL);
        return confirm ? 1 : 2;
    };
    for (bool ok : {false, true}) {
        confirm = ok;
        platform::SendMessage(page->m_hWnd, platform::WM_COMMAND,
                              platform::MAKEWPARAM(IDC_BONES_COLOR, platform::BN_CLICKED), 0);
    }
    EXPECT_EQ(owner.closed, 2);
    EXPECT_EQ(owner.color, ui::RGB(0, 255, 0));
    EXPECT_EQ(page->m_BonesColor.m_Color, ui::RGB(0, 255, 0));
    page->DestroyWindow();
}

// The scroll bar's four swatches: each opens its own colour dialog, whose
// OK stores that swatch's colour alone and whose Cancel keeps it.
TEST_F(ColorDialogsTest, ScrollBarSwatchesTakeTheirOwnColours)
{
    CScrollSpecs specs;
    // 51 is exactly 20 per cent of 255, so it comes through the conversion to per cent and back
    // unchanged, and the check at the end can ask for the same number.
    specs.sliderBorderTransparency = 51;
    CScrollBarSpecDlg dialog(specs, nullptr, &m_Host, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_SCROLL_BAR_SPEC));
    static bool confirm;
    static int red;
    // One function serves all four swatches, because each chooser arrives as a CFillDlg. The
    // colour and the button to press come in through the statics above.
    dialog.m_pRunChooser = [](CFillDlg& chooser) -> std::intptr_t {
        EXPECT_TRUE(chooser.Create(IDD_LINE_COLOR, nullptr));
        EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(chooser.m_hWnd, IDC_FILL_PREVIEW)));
        TypeColor(chooser, red, 0, 0);
        Press(chooser, confirm ? platform::IDOK : IDC_FILL_CANCEL);
        return confirm ? 1 : 2;
    };
    struct Case {
        int id;
        // A pointer to a member lets one loop set and check a different field of the specs for
        // each button.
        uint32_t CScrollSpecs::* color;
    } cases[] = {{IDC_SLIDER_BORDER_COLOR, &CScrollSpecs::sliderBorderColor},
                 {IDC_SLIDER_FILL_COLOR, &CScrollSpecs::sliderFillColor},
                 {IDC_TRACK_BORDER_COLOR, &CScrollSpecs::trackBorderColor},
                 {IDC_TRACK_FILL_COLOR, &CScrollSpecs::trackFillColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Taken anew for every swatch, so it includes the colours stored in the earlier rounds.
        // Comparing the whole structure then also proves that those are still there.
        const CScrollSpecs before = dialog.m_Specs;
        confirm = false;
        red = 7;
        platform::SendMessage(dialog.m_hWnd, platform::WM_COMMAND, platform::MAKEWPARAM(c.id, platform::BN_CLICKED), 0);
        EXPECT_EQ(dialog.m_Specs, before) << "Cancel keeps the colour";
        confirm = true;
        // The remainder keeps red between 10 and 209, so it fits a colour byte and cannot be the 7
        // typed before Cancel.
        red = 10 + c.id % 200;
        platform::SendMessage(dialog.m_hWnd, platform::WM_COMMAND, platform::MAKEWPARAM(c.id, platform::BN_CLICKED), 0);
        CScrollSpecs expected = before;
        expected.*c.color = ui::RGB(red, 0, 0);
        EXPECT_EQ(dialog.m_Specs, expected) << "OK changes this swatch's colour alone";
    }
    EXPECT_EQ(dialog.m_Specs.sliderBorderTransparency, 51) << "the transparency comes back as it went";
    dialog.DestroyWindow();
}

// The drawing tools' pages: each colour button opens its window, which
// replaces an open one; OK stores the colour new shapes take and the page's
// buttons show it.
TEST_F(ColorDialogsTest, DrawingColourButtonsOpenTheirWindows)
{
    // Static for the opener, which captures nothing. It owns every window object in the order of
    // opening and keeps closed ones, so a test can still see that opened[0] has lost its window.
    static std::vector<std::unique_ptr<CFillDlg>> opened;
    // A static outlives the test, so dialogs left from an earlier run in the same process are
    // dropped before counting starts.
    opened.clear();
    // The opener is registered under this fixture's address and must be released with the same
    // address at the end; otherwise a later test could still reach it.
    SetColorWindowOpener(
        [](void*, CFillDlg* dialog, platform::UINT templateId) {
            // An open window is destroyed before the next is created, so there is one colour
            // window at a time. Its handle is null after that, which also keeps it from being
            // destroyed twice.
            if (!opened.empty() && opened.back()->m_hWnd)
                opened.back()->DestroyWindow();
            opened.emplace_back(dialog);
            EXPECT_TRUE(dialog->Create(templateId, nullptr));
        },
        this);
    CMainFrameState& settings = m_Host.EditingState();
    auto* page = new CDrawShapeOptionDlg(settings);
    ASSERT_TRUE(page->Create(IDD_DRAW_SHAPE_OPTIONS, nullptr));
    auto click = [&](int id) {
        platform::SendMessage(page->m_hWnd, platform::WM_COMMAND, platform::MAKEWPARAM(id, platform::BN_CLICKED), 0);
    };
    click(IDC_DRAW_BORDER_COLOR);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(platform::GetWindowText(opened[0]->m_hWnd), "Border Color");
    click(IDC_DRAW_FILL_COLOR);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]->m_hWnd, nullptr) << "the border window made way for the fill window";
    EXPECT_EQ(platform::GetWindowText(opened[1]->m_hWnd), "Fill Color");
    TypeColor(*opened[1], 1, 2, 3);
    Type(*opened[1], IDC_FILL_TRANSPARENCY, "100");
    Press(*opened[1], platform::IDOK);
    EXPECT_EQ(settings.m_nFillColorDef, ui::RGB(1, 2, 3));
    EXPECT_EQ(settings.m_nFillTransDef, 255);
    // The page stays open the whole time, so its button has to be updated by the OK in the other
    // window.
    EXPECT_EQ(page->m_FillColor.m_Color, ui::RGB(1, 2, 3));
    EXPECT_EQ(page->m_FillColor.m_Transparency, 255);
    page->DestroyWindow();
    ReleaseColorWindowOpener(this);
}

TEST_F(ColorDialogsTest, LineThicknessListIndexIsTheThickness)
{
    CBorderThickDlg dialog(3);
    ASSERT_TRUE(dialog.Create(IDD_LINE_THICKNESS, nullptr));
    platform::HWND list = platform::GetDlgItem(dialog.m_hWnd, IDC_LINE_THICKNESS);
    // 25 entries give the thicknesses 0 to 24, and the index is used as it is: a start value of 3
    // selects entry 3, and entry 22 comes back as 22.
    EXPECT_EQ(platform::GetListItems(list).size(), 25u);
    EXPECT_EQ(platform::GetListSelection(list), 3);
    platform::SendMessage(list, platform::CB_SETCURSEL, 22, 0);
    dialog.OnOK();
    EXPECT_EQ(dialog.m_nThickness, 22);
}

}  // namespace

namespace {

// The eye dropper arms the stage's picker of the page shown and takes what
// it picked into the page; nothing for an image.
TEST_F(ColorDialogsTest, EyeDropperArmsThePickerAndTakesItsPick)
{
    // The number serves as a start value that differs from both eye dropper tools, so the change
    // of tool can be seen.
    m_Host.EditingState().m_nCurrentTool = 32882;
    auto dialog = Open(new CFillBodyDlg(ui::RGB(1, 2, 3), 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    int& tool = m_Host.EditingState().m_nCurrentTool;
    Press(*dialog, IDC_FILL_EYEDROPPER);
    EXPECT_EQ(tool, kToolColorEyeDropper);
    // The test fills in what the stage would have picked and calls TakePick itself. The page must
    // then show it in its own terms: 128 as 50 per cent, and 10, 200, 30 as "#0AC81E".
    dialog->m_ColorPick.m_Color = ui::RGB(10, 200, 30);
    dialog->m_ColorPick.m_Transparency = 128;
    dialog->TakePick();
    EXPECT_EQ(dialog->GetColor(), ui::RGB(10, 200, 30));
    EXPECT_EQ(Text(*dialog, IDC_FILL_GREEN), "200");
    EXPECT_EQ(Text(*dialog, IDC_FILL_TRANSPARENCY), "50");
    EXPECT_EQ(Text(*dialog, IDC_FILL_HEX), "#0AC81E");
    Press(*dialog, IDC_FILL_GRADIENT);
    Press(*dialog, IDC_FILL_EYEDROPPER);
    EXPECT_EQ(tool, kToolGradientEyeDropper);
    dialog->m_GradientPick.m_Radial = 1;
    dialog->m_GradientPick.m_Matrix = {0.25f, 0.75f, 2.0f, 3.0f, 0.5f, -0.5f};
    dialog->m_GradientPick.m_Markers = {{0.0f, ui::RGB(255, 0, 0), 0}, {0.5f, ui::RGB(0, 255, 0), 255}, {1.0f, 0, 0}};
    dialog->TakePick();
    ASSERT_EQ(dialog->GetMarkerCount(), 3);
    // The pick carries transparency from 0 to 255, while a marker holds per cent, so 255 arrives
    // as 100.
    EXPECT_EQ(dialog->GetMarker(1)->m_nTransparency, 100);
    EXPECT_EQ(dialog->m_bRadial, 1);
    // The same six terms are in a different order on each side: the pair 0.25, 0.75 comes first in
    // the pick and last in m_fGradient, and the other four keep their sequence.
    EXPECT_EQ(std::vector<float>(dialog->m_fGradient, dialog->m_fGradient + 6),
              (std::vector<float>{2.0f, 3.0f, 0.5f, -0.5f, 0.25f, 0.75f}));
    EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(dialog->m_pGradientPage->m_hWnd, IDC_FILL_RED)), "255");
    Press(*dialog, IDC_FILL_IMAGE);
    EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(dialog->m_hWnd, IDC_FILL_EYEDROPPER)));
    tool = 32882;
    // The tool is set back first and the hidden button's command is sent all the same. An
    // unchanged tool shows that the handler does nothing on the image page.
    Press(*dialog, IDC_FILL_EYEDROPPER);
    EXPECT_EQ(tool, 32882);
    // Closing ends the eye dropper (Shape Fill hands the stage back to
    // selecting).
    Press(*dialog, IDC_FILL_GRADIENT);
    Press(*dialog, IDC_FILL_EYEDROPPER);
    Press(*dialog, IDC_FILL_CANCEL);
    EXPECT_EQ(tool, 0);
}

TEST_F(ColorDialogsTest, FillTransformsTurnScaleAndShiftTheGradientOrImage)
{
    // Compares as many terms as are expected, with a small tolerance, because the rotations go
    // through floating point and need not give exact zeros.
    auto near = [](const float* got, std::vector<float> want) {
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 1e-5f) << "term " << i;
    };
    // The window is never created: the transforms work on the dialog's own arrays, and the tests
    // set m_nMode directly instead of pressing the page buttons.
    CFillDlg dialog(IDD_SHAPE_FILL, 0, 0, &m_Host, nullptr);
    // A solid colour has nothing to turn.
    dialog.RotateFill(90);
    dialog.ScaleFill(2.0f, 2.0f);
    dialog.ShiftFill(1.0f, 1.0f);
    // All three calls have left the start values alone: scale 1 and 1, no slant, and the centre at
    // 0.5, 0.5.
    near(dialog.m_fGradient, {1, 1, 0, 0, 0.5f, 0.5f});
    dialog.m_nMode = 1;
    dialog.RotateFill(90);
    // A quarter turn has cosine 0 and sine 1, so the two scale terms become 0 and the slant terms
    // 1 and -1. The gradient turns about its own centre, so the last pair stays.
    near(dialog.m_fGradient, {0, 0, 1, -1, 0.5f, 0.5f});
    dialog.ScaleFill(2.0f, 0.5f);
    // Each slant term takes the factor of the other axis: 1 times 0.5 is 0.5, and -1 times 2 is
    // -2. The scale terms are 0 and remain so.
    near(dialog.m_fGradient, {0, 0, 0.5f, -2, 0.5f, 0.5f});
    dialog.ShiftFill(0.25f, -0.5f);
    near(dialog.m_fGradient, {0, 0, 0.5f, -2, 0.75f, 0.0f});
    // The image: scaled on its own terms, turned about the selected shape's middle.
    dialog.m_nMode = 2;
    const float identity[6] = {1, 1, 0.5f, 0.25f, 10, 20};
    std::copy(identity, identity + 6, dialog.m_fBitmap);
    dialog.ScaleFill(2.0f, 0.5f);
    // The same rule with all terms filled: 1 and 1 become 2 and 0.5, the slants 0.5 and 0.25
    // become 0.25 and 0.5, and the offset 10, 20 is not scaled.
    near(dialog.m_fBitmap, {2, 0.5f, 0.25f, 0.5f, 10, 20});
    float left = 0, top = 0, right = 0, bottom = 0;
    Record(1).GetBounds(left, top, right, bottom, CPoint{0, 0}, 1.0f);
    const float cx = left + (right - left) * 0.5f, cy = top + (bottom - top) * 0.5f;
    dialog.RotateFill(180);
    // A half turn negates the four scale and slant terms and mirrors the offset at the middle of
    // the shape: the distance from 10 to cx is laid off on the other side, which gives 2 * cx -
    // 10.
    near(dialog.m_fBitmap, {-2, -0.5f, -0.25f, -0.5f, 2 * cx - 10, 2 * cy - 20});
    Frame().DeselectAll(0);
    dialog.RotateFill(90);  // no shape to turn about
    near(dialog.m_fBitmap, {-2, -0.5f, -0.25f, -0.5f, 2 * cx - 10, 2 * cy - 20});
}

TEST_F(ColorDialogsTest, TransformButtonsShowOnFillPagesOfTheStageStyles)
{
    // A button counts as offered when it is both visible and enabled; either one alone gives
    // false.
    auto shown = [](CFillDlg& dialog) {
        std::vector<bool> out;
        for (int id : {IDC_FILL_ROTATE, IDC_FILL_SCALE, IDC_FILL_SHIFT})
            out.push_back(platform::IsWindowVisible(platform::GetDlgItem(dialog.m_hWnd, id)) &&
                          platform::IsWindowEnabled(platform::GetDlgItem(dialog.m_hWnd, id)));
        return out;
    };
    const std::vector<bool> all(3, true), none(3, false);
    for (int style : {33096, 773, 6196, 6213, 33095}) {
        // Set before the window is made, so each style gets a new dialog that opens with it.
        m_Host.EditingState().m_SkillLevel = style;
        auto dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
        const bool offered = style != 33095;
        Press(*dialog, IDC_FILL_GRADIENT);
        EXPECT_EQ(shown(*dialog), offered ? all : none) << style;
        Press(*dialog, IDC_FILL_IMAGE);
        EXPECT_EQ(shown(*dialog), offered ? all : none) << style;
        Press(*dialog, IDC_FILL_SOLID);
        EXPECT_EQ(shown(*dialog), none) << style;
    }
}

// The gradient chooser of the effect dialogs: it opens on the gradient page
// with the caller's bands as markers, offers no linear or radial choice nor
// transforms, and gives the markers back in order; Cancel says so.
TEST_F(ColorDialogsTest, GradientOnlyChooserGivesBackItsMarkers)
{
    // With this level the ordinary fill window offers the transform buttons on its gradient page.
    // Their absence below therefore comes from the kind of chooser and not from the level.
    m_Host.EditingState().m_SkillLevel = 33096;
    CGradient gradient;
    for (auto [pos, color] : {std::pair{0.0f, ui::RGB(255, 0, 0)}, std::pair{0.4f, ui::RGB(0, 255, 0)},
                              std::pair{1.0f, ui::RGB(0, 0, 255)}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = pos;
        band->m_Color = color;
        gradient.AddBand(std::move(band));
    }
    for (int answer : {platform::IDOK, platform::IDCANCEL}) {
        SCOPED_TRACE(answer);
        platform::DialogDriver driver;
        // DoModal does not return until the dialog has ended, so what to do inside it is
        // registered beforehand. The callback runs while the dialog is open and must end it by
        // pressing a button.
        driver.ExpectDialog(IDD_COLOR_OPTION, [answer](platform::HWND d) {
            CFillDlg& dialog = *static_cast<CFillDlg*>(ui::CWnd::FromHandle(d));
            ASSERT_NE(dialog.m_pGradientPage, nullptr);
            const platform::HWND page = dialog.m_pGradientPage->m_hWnd;
            EXPECT_TRUE(platform::IsWindowVisible(page));
            for (int id : {IDC_GRADIENT_LINEAR, IDC_GRADIENT_RADIAL})
                EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(page, id))) << id;
            for (int id : {IDC_FILL_ROTATE, IDC_FILL_SCALE, IDC_FILL_SHIFT, IDC_FILL_PREVIEW})
                EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(d, id))) << id;
            for (int id : {IDC_FILL_TRANSPARENCY, IDC_FILL_TRANS_ICON})
                EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(page, id))) << id;
            Press(dialog, answer == platform::IDOK ? platform::IDOK : IDC_FILL_CANCEL);
        });
        CBasicGradientNoTransDlg dialog(&gradient, &m_Host, nullptr);
        EXPECT_EQ(dialog.DoModal(), answer);
        // What went wrong inside the driver is collected there and has to be reported to the test
        // by hand, or it would go unnoticed.
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
        // The dialog object outlives its window, so the caller can read the markers after DoModal.
        // No marker was touched, so both answers leave the caller's three bands in order.
        ASSERT_EQ(dialog.GetMarkerCount(), 3);
        EXPECT_EQ(dialog.GetMarker(0)->m_crColor, ui::RGB(255, 0, 0));
        EXPECT_FLOAT_EQ(dialog.GetMarker(1)->m_fPos, 0.4f);
        EXPECT_EQ(dialog.GetMarker(1)->m_crColor, ui::RGB(0, 255, 0));
        EXPECT_EQ(dialog.GetMarker(2)->m_crColor, ui::RGB(0, 0, 255));
    }

    // Deleting the middle marker (after the question) keeps the other two in order.
    platform::DialogDriver driver;
    // The callback needs the driver itself, because the question about the deletion comes up while
    // the dialog is open. Its answer has to be registered just before the command that asks.
    driver.ExpectDialog(IDD_COLOR_OPTION, [&driver](platform::HWND d) {
        CFillDlg& dialog = *static_cast<CFillDlg*>(ui::CWnd::FromHandle(d));
        CGradientPage& page = *dialog.m_pGradientPage;
        page.m_Slider.m_nSelected = 1;
        driver.ExpectMessage("", platform::IDYES);
        platform::SendMessage(page.m_hWnd, platform::WM_COMMAND,
                              platform::MAKEWPARAM(IDC_GRADIENT_DELETE, platform::BN_CLICKED), 0);
        Press(dialog, platform::IDOK);
    });
    CBasicGradientNoTransDlg dialog(&gradient, &m_Host, nullptr);
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ASSERT_EQ(dialog.GetMarkerCount(), 2);
    EXPECT_EQ(dialog.GetMarker(0)->m_crColor, ui::RGB(255, 0, 0));
    EXPECT_EQ(dialog.GetMarker(1)->m_crColor, ui::RGB(0, 0, 255));
}

// A kind may keep its swatch area as it is; it hears each change made.
TEST_F(ColorDialogsTest, AKindDecidesWhetherTheSwatchAreaOpens)
{
    // Overrides the two hooks around the swatch toggle and notes their arguments, so the test can
    // see when each is called and with what.
    struct Guarded : CFillBodyDlg {
        using CFillBodyDlg::CFillBodyDlg;
        // Asked before anything changes, with the present state of the area. Returning false
        // leaves the area, its flag and the button's caption as they are.
        bool CanToggleSamples(bool expanded) override
        {
            asked.push_back(expanded);
            return allow;
        }
        // Called after a change that was allowed, with the new state; a refused toggle does not
        // reach it.
        void OnSamplesToggled(bool expanded) override { told.push_back(expanded); }
        bool allow = false;
        std::vector<bool> asked, told;
    };
    auto dialog = Open(new Guarded(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL);
    Press(*dialog, IDC_SAMPLES_TOGGLE);
    EXPECT_EQ(dialog->m_bSamplesExpanded, 0);
    EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(dialog->m_hWnd, IDC_SAMPLES_TOGGLE)), "Samples >>");
    dialog->allow = true;
    Press(*dialog, IDC_SAMPLES_TOGGLE);
    EXPECT_EQ(dialog->m_bSamplesExpanded, 1);
    // The area was closed at both presses, so the question carried false twice. The single true in
    // told belongs to the second press, the one that was allowed.
    EXPECT_EQ(dialog->asked, (std::vector<bool>{false, false}));
    EXPECT_EQ(dialog->told, (std::vector<bool>{true}));
    Press(*dialog, IDC_FILL_CANCEL);
}

// The palette entry's window reports to its owner with the entry's index;
// Cancel tells the owner and hands nothing. The progress bar's modal window
// gives its owner colour and transparency on OK alone.
TEST_F(ColorDialogsTest, PaletteAndProgressBarColoursGoToTheirOwners)
{
    struct Palette : CPaletteColorOwner {
        void SetPaletteEntry(int entry, COLORREF color, int transparency) override
        {
            set.push_back({entry, static_cast<int>(color), transparency});
        }
        void CancelPaletteColor() override { ++cancelled; }
        std::vector<std::vector<int>> set;
        int cancelled = 0;
    } palette;
    // The 4 is the palette entry the window works for; it comes back unchanged as the first
    // argument to the owner.
    auto dialog = Open(new CPaletteColorDlg(ui::RGB(1, 2, 3), 0, &m_Host, nullptr, 4, &palette), IDD_PALETTE_COLOR);
    EXPECT_EQ(platform::GetWindowText(dialog->m_hWnd), "Palette Color");
    TypeColor(*dialog, 10, 20, 30);
    Type(*dialog, IDC_FILL_TRANSPARENCY, "50");
    Press(*dialog, platform::IDOK);
    ASSERT_EQ(palette.set.size(), 1u);
    EXPECT_EQ(palette.set[0][0], 4);
    EXPECT_EQ(palette.set[0][1], static_cast<int>(ui::RGB(10, 20, 30)));
    EXPECT_EQ(palette.set[0][2], dialog->GetTransparency());
    // 50 was typed as per cent. A value above 100 proves that the owner gets the 0 to 255 figure
    // and not the number from the edit.
    EXPECT_GT(palette.set[0][2], 100);
    EXPECT_EQ(palette.cancelled, 0);
    dialog = Open(new CPaletteColorDlg(ui::RGB(1, 2, 3), 0, &m_Host, nullptr, 5, &palette), IDD_PALETTE_COLOR);
    TypeColor(*dialog, 90, 90, 90);
    Press(*dialog, IDC_FILL_CANCEL);
    // Still the one call from the first window: entry 5 was never handed over, although a colour
    // had been typed for it.
    EXPECT_EQ(palette.set.size(), 1u);
    EXPECT_EQ(palette.cancelled, 1);

    struct Bar : CProgressBarColorOwner {
        void TakeBarColor(COLORREF c, int t) override { color = c, transparency = t, ++taken; }
        COLORREF color = 0;
        int transparency = -1, taken = 0;
    } bar;
    // Cancel has to come first. The owner lives across both rounds and its counter is not reset,
    // so it stands at 0 after Cancel and at 1 after OK; the other order would fail the check.
    for (int answer : {static_cast<int>(IDC_FILL_CANCEL), static_cast<int>(platform::IDOK)}) {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_LINE_COLOR, [answer](platform::HWND d) {
            auto& chooser = *static_cast<CFillDlg*>(ui::CWnd::FromHandle(d));
            EXPECT_FALSE(platform::IsWindowVisible(platform::GetDlgItem(d, IDC_FILL_PREVIEW)));
            TypeColor(chooser, 0, 128, 255);
            Press(chooser, answer);
        });
        CProgressBarColorDlg chooser(ui::RGB(9, 9, 9), 20, &m_Host, nullptr, &bar);
        chooser.DoModal();
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(bar.taken, answer == platform::IDOK ? 1 : 0) << answer;
    }
    EXPECT_EQ(bar.color, ui::RGB(0, 128, 255));
    // No transparency was typed, so the 20 given at the start comes back. As per cent it is 7.8,
    // shown as 8, and 8 per cent is 20.4, which rounds to 20 again.
    EXPECT_EQ(bar.transparency, 20);
}

}  // namespace

// Below 100 dots per inch the modeless colour windows take their larger
// layouts: the same caption and the same controls, shown and hidden alike,
// with more room; the modal choosers keep theirs.
TEST_F(ColorDialogsTest, SmallScreensTakeTheLargerLayouts)
{
    // In each pair the first template is the usual one and the second the one for small screens,
    // which is the larger layout. The limit is exclusive: 99 takes the second, 100 the first.
    // IDD_COLOR_OPTION, used by the modal choosers, maps to itself.
    const std::pair<platform::UINT, platform::UINT> layouts[] = {
        {IDD_SHAPE_FILL, IDD_SHAPE_FILL_SMALL_SCREEN},       {IDD_BACKGROUND_COLOR, IDD_BACKGROUND_COLOR_SMALL_SCREEN},
        {IDD_LINE_COLOR, IDD_LINE_COLOR_SMALL_SCREEN},       {IDD_SHADOW_COLOR, IDD_SHADOW_COLOR_SMALL_SCREEN},
        {IDD_PALETTE_COLOR, IDD_PALETTE_COLOR_SMALL_SCREEN}, {IDD_COLOR_OPTION, IDD_COLOR_OPTION}};
    for (auto [large, small] : layouts) {
        EXPECT_EQ(ScreenColorTemplate(large, 99), small) << large;
        EXPECT_EQ(ScreenColorTemplate(large, 100), large) << large;
        EXPECT_EQ(ScreenColorTemplate(large, 144), large) << large;
    }
    // Differs from the table above in the last pair: IDD_COLOR_OPTION has a small screen layout
    // too, and it is compared here although ScreenColorTemplate did not choose it at 99.
    const std::pair<platform::UINT, platform::UINT> pairs[] = {
        {IDD_SHAPE_FILL, IDD_SHAPE_FILL_SMALL_SCREEN},       {IDD_BACKGROUND_COLOR, IDD_BACKGROUND_COLOR_SMALL_SCREEN},
        {IDD_LINE_COLOR, IDD_LINE_COLOR_SMALL_SCREEN},       {IDD_SHADOW_COLOR, IDD_SHADOW_COLOR_SMALL_SCREEN},
        {IDD_PALETTE_COLOR, IDD_PALETTE_COLOR_SMALL_SCREEN}, {IDD_COLOR_OPTION, IDD_COLOR_OPTION_SMALL_SCREEN}};
    for (auto [large, small] : pairs) {
        const auto big = platform::LoadDialogTemplate(static_cast<int>(large));
        const auto little = platform::LoadDialogTemplate(static_cast<int>(small));
        ASSERT_TRUE(big && little) << small;
        EXPECT_EQ(little->title, big->title) << small;
        EXPECT_GT(little->cx, big->cx) << small;
        EXPECT_GT(little->cy, big->cy) << small;
        // A hard stop, because the loop below walks both lists by one index and would read past
        // the end of a shorter one.
        ASSERT_EQ(little->items.size(), big->items.size()) << small;
        for (std::size_t i = 0; i < big->items.size(); ++i) {
            // Controls are compared by position, so the two layouts must list them in the same
            // order and not merely contain the same ids. Equal styles mean that a control hidden
            // or disabled in one is so in the other.
            EXPECT_EQ(little->items[i].id, big->items[i].id) << small;
            EXPECT_EQ(little->items[i].style, big->items[i].style) << small << " control " << big->items[i].id;
        }
    }
    EXPECT_EQ(platform::LoadDialogTemplate(IDD_SHAPE_FILL_SMALL_SCREEN)->cx, 306);
    EXPECT_EQ(platform::LoadDialogTemplate(IDD_LINE_COLOR_SMALL_SCREEN)->cy, 199);

    // The fill window made from its larger layout works as from the other:
    // a colour typed and Apply fill the selected shape.
    auto dialog = Open(new CFillBodyDlg(0, 0, &m_Host, nullptr), IDD_SHAPE_FILL_SMALL_SCREEN);
    ASSERT_TRUE(dialog->m_pColorPage);
    TypeColor(*dialog, 10, 20, 30);
    Press(*dialog, platform::IDOK);
    EXPECT_EQ(Record(1).GetBodyColor(), ui::RGB(10, 20, 30));
}
