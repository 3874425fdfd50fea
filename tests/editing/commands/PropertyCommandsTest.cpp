// The paint, property-row, stage and frame-cut commands on a real
// document, reached through the command ids the menus and property rows
// post.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CommandsTestHost.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/PropertyCommands.h"
#include "editing/commands/SymbolContexts.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "ui/Wnd.h"

using namespace editing;

namespace {

// A document with three shapes (S1 to S3 from the bottom) in each of two
// key frames; the commands mapped on a bare window, as the main window maps
// them.
class PropertyCommandsTest : public ::testing::Test {
protected:
    PropertyCommandsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        platform::SetSystemClipboardText("");
        EXPECT_TRUE(m_Doc.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "window" / "steps.zev"));
        m_Commands.Map(m_Window);
        m_Edit.Map(m_Window);
    }
    ~PropertyCommandsTest() override { SetDocumentHost(m_Previous); }

    CVKeyFrame& Frame(int index) { return *m_Doc.CurrentMovie().m_KeyFrames.GetAt(index); }
    ShapeByFrame& Record(int index, int frame = 0) { return ObjectAt(Frame(frame), index); }
    void Select(std::initializer_list<int> which)
    {
        Frame(0).DeselectAll(0);
        for (int i : which)
            Record(i).Select();
    }
    void Run(unsigned id) { m_Window.OnCmdMsg(id, ui::CN_COMMAND, nullptr); }
    ui::CCmdUI Query(unsigned id)
    {
        ui::CCmdUI state;
        state.m_nID = id;
        m_Window.OnCmdMsg(id, ui::CN_UPDATE_COMMAND_UI, &state);
        return state;
    }
    CTextField* AddField(const std::string& name, bool selected)
    {
        auto* field = new CTextField(name);
        field->m_Visible = 1;
        m_Doc.CurrentMovie().AddShapeParent(field);
        auto* record = new CTextFieldByFrame;
        record->SetShape(field);
        record->SetBoxWidth(100);
        record->SetBoxHeight(40);
        Frame(0).AddShape(record);
        if (selected)
            record->Select();
        return field;
    }
    CMainFrameState& State() { return m_Host.EditingState(); }

    platform::ScopedMessageRecorder m_Messages;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    CommandsTestHost m_Host{m_Doc};
    ui::CWnd m_Window;
    CPropertyCommands m_Commands{m_Host};
    CEditCommands m_Edit{m_Host};
};

TEST_F(PropertyCommandsTest, TextFieldOptionsReachTheSelectedFieldsOnly)
{
    Select({0});
    CTextField* first = AddField("a", true);
    CTextField* second = AddField("b", true);
    CTextField* unselected = AddField("c", false);
    const CTextField defaults;
    // Each option's member on a field, by the table's option.
    auto member = [](CTextField& f, FieldOption option) -> int& {
        switch (option) {
        case FieldOption::ReadOnly: return f.m_ReadOnly;
        case FieldOption::Selectable: return f.m_Selectable;
        case FieldOption::WordWrap: return f.m_WordWrap;
        case FieldOption::Html: return f.m_Html;
        case FieldOption::Multiline: return f.m_MultiLine;
        case FieldOption::Border: return f.m_Border;
        case FieldOption::Password: return f.m_Password;
        case FieldOption::ScrollBar: return f.m_ScrollBar;
        }
        return f.m_ReadOnly;
    };
    for (const FieldOptionCommand& c : kFieldOptionCommands) {
        // Start from the other value so that the command must change it.
        member(*first, c.option) = member(*second, c.option) = 1 - c.value;
        const int before = member(*unselected, c.option);
        m_Doc.SetModifiedFlag(0);
        Run(c.id);
        EXPECT_EQ(member(*first, c.option), c.value) << c.id;
        EXPECT_EQ(member(*second, c.option), c.value) << c.id;
        EXPECT_EQ(member(*unselected, c.option), before) << c.id;
        EXPECT_TRUE(m_Doc.IsModified()) << c.id;
    }
    // The selected rectangle took none of it, and the panel reads them back.
    EXPECT_FALSE(Record(0).GetShape()->IsReadOnly());
    first->m_ReadOnly = 1;
    EXPECT_TRUE(static_cast<CShapeParent*>(first)->IsReadOnly());
    EXPECT_EQ(defaults.m_Selectable, 1);
}

TEST_F(PropertyCommandsTest, AnEmptyFrameIsMarkedModifiedWithoutARedraw)
{
    // The third key frame is blank.
    m_Edit.AddKeyFrame(false, true);
    ASSERT_EQ(State().m_CurrentFrame, 2);
    m_Doc.SetModifiedFlag(0);
    const int redraws = m_Host.m_Redraws;
    Run(653);
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_EQ(m_Host.m_Redraws, redraws);
}

// Add Blank Frame to End in the middle one of three scenes puts the frame
// after that scene's last one and grows that scene alone.
TEST_F(PropertyCommandsTest, AFrameAddedAtTheEndGoesToTheEndOfTheCurrentScene)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    while (movie.m_KeyFrames.GetSize() < 6)
        movie.AppendNewKeyFrame();
    while (m_Doc.GetSceneCount() < 3)
        m_Doc.AddScene(new CScene("more"));
    for (int i = 0; i < 3; ++i)
        m_Doc.GetScene(i)->SetFrameCount(2);
    m_Doc.m_CurrentScene = 1;
    State().m_CurrentFrame = 2;
    const CVKeyFrame* next = &Frame(4);
    EXPECT_EQ(m_Edit.AddKeyFrame(false, true), 4);
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 7);
    EXPECT_EQ(&Frame(5), next);
    EXPECT_EQ(m_Doc.GetScene(0)->GetFrameCount(), 2);
    EXPECT_EQ(m_Doc.GetScene(1)->GetFrameCount(), 3);
    EXPECT_EQ(m_Doc.GetScene(2)->GetFrameCount(), 2);
}

// Inside a symbol bitmap caching is refused before anything is marked.
TEST_F(PropertyCommandsTest, BitmapCachingIsRefusedWhileASymbolIsEdited)
{
    Record(0).Select();
    State().m_EditedSymbol = Record(0).GetShape();
    m_Doc.SetModifiedFlag(0);
    Run(1010);
    EXPECT_EQ(m_Messages.LastText(), "Effect cannot be applied to an object in a button state.");
    EXPECT_FALSE(m_Doc.IsModified());
    State().m_EditedSymbol = nullptr;
}

TEST_F(PropertyCommandsTest, IsASymbolRowsConvertTheSelectionInPlace)
{
    const int count = Frame(0).GetShapeCount();
    const CShapeParent* old = Record(1).GetShape();
    const int level = old->GetLevel();
    Select({1});
    m_Doc.SetModifiedFlag(0);
    Run(kCmdIsSymbol);
    ASSERT_EQ(Frame(0).GetShapeCount(), count);
    EXPECT_TRUE(Record(1).IsNonText());
    EXPECT_NE(Record(1).GetShape(), old);
    EXPECT_EQ(Record(1).GetShape()->GetLevel(), level);
    EXPECT_FALSE(Record(0).IsNonText());
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_FALSE(Frame(0).CanUndo());
    // Saved and opened again, the record is still a symbol.
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("is-symbol-" + std::to_string(::getpid()) + ".zev");
    ASSERT_EQ(m_Doc.OnSaveDocument(saved), 1);
    {
        CZevDoc reopened;
        reopened.m_ComponentsLoaded = 1;
        SetDocumentHost(&reopened);
        ASSERT_TRUE(reopened.OnOpenDocument(saved));
        EXPECT_TRUE(ObjectAt(*reopened.CurrentMovie().m_KeyFrames.GetAt(0), 1).IsNonText());
        SetDocumentHost(&m_Doc);
    }
    std::filesystem::remove(saved);
    // And back: a drawing again, at the same place.
    Select({1});
    Run(kCmdIsNotSymbol);
    ASSERT_EQ(Frame(0).GetShapeCount(), count);
    EXPECT_FALSE(Record(1).IsNonText());
    EXPECT_EQ(Record(1).GetShape()->GetLevel(), level);
    // A selection inside a group is refused with a message.
    Select({0, 2});
    Run(kCmdGroup);
    const int grouped = Frame(0).GetShapeCount();
    Run(kCmdIsSymbol);
    EXPECT_EQ(m_Messages.LastText(), "It is not possible to make this symbol conversion because the selection is "
                                     "inside a group. The alternative is to ungroup, make the conversion, regroup.");
    EXPECT_EQ(Frame(0).GetShapeCount(), grouped);
}

TEST_F(PropertyCommandsTest, HasStatesRowsReachTheOneSelectedButton)
{
    CSymbolContexts contexts{m_Host};
    std::vector<CShapeButton*> buttons;
    for (const char* name : {"S1", "S3"}) {
        Frame(0).DeselectAll(0);
        for (ShapeByFrame* r : Frame(0).CurrentShapes()) {
            std::string n;
            if (r && r->GetShape())
                r->GetShape()->GetName(n);
            if (n == name)
                r->Select();
        }
        buttons.push_back(dynamic_cast<CShapeButton*>(contexts.ConvertSelectionToButton()));
        ASSERT_NE(buttons.back(), nullptr) << m_Messages.LastText();
    }
    auto selectButtons = [this](std::initializer_list<const CShapeParent*> which) {
        Frame(0).DeselectAll(0);
        for (ShapeByFrame* r : Frame(0).CurrentShapes())
            for (const CShapeParent* b : which)
                if (r && r->GetShape() == b)
                    r->Select();
    };
    selectButtons({buttons[0]});
    m_Doc.SetModifiedFlag(0);
    Run(kCmdHasStates);
    EXPECT_EQ(buttons[0]->m_HasButtonStates, 1);
    EXPECT_EQ(buttons[1]->m_HasButtonStates, 0);
    EXPECT_TRUE(m_Doc.IsModified());
    Run(kCmdNoStates);
    EXPECT_EQ(buttons[0]->m_HasButtonStates, 0);

    // Two buttons: a message, nothing changed, not even the modified mark.
    selectButtons({buttons[0], buttons[1]});
    m_Doc.SetModifiedFlag(0);
    Run(kCmdHasStates);
    EXPECT_EQ(m_Messages.LastText(),
              "Button states can only be viewed or edited for a single button. Reduce the selections to one.");
    EXPECT_EQ(buttons[0]->m_HasButtonStates + buttons[1]->m_HasButtonStates, 0);
    EXPECT_FALSE(m_Doc.IsModified());
    // No button: only the modified mark.
    selectButtons({});
    Run(kCmdHasStates);
    EXPECT_TRUE(m_Doc.IsModified());
}

TEST_F(PropertyCommandsTest, ResetScopeKeepsOnlyTheCurrentFramesSelection)
{
    Select({1});
    Record(0, 1).Select();
    Record(1, 1).Select();
    State().m_SelectionScope = 1;
    State().m_PostedCommands.clear();
    Run(kCmdResetScope);
    EXPECT_EQ(State().m_PostedCommands, (std::vector<int>{static_cast<int>(kCmdScopeThisFrame)}));
    EXPECT_TRUE(Record(1).IsSelected());
    // The other frame keeps only what the current frame has selected.
    EXPECT_FALSE(Record(0, 1).IsSelected());
    EXPECT_FALSE(Record(1, 1).IsSelected());

    // Select All goes back to this frame only when the scope was elsewhere
    // (the posted command would have set it).
    State().m_SelectionScope = 0;
    State().m_PostedCommands.clear();
    Run(kCmdSelectAll);
    EXPECT_TRUE(State().m_PostedCommands.empty());
    State().m_SelectionScope = 2;
    Run(kCmdSelectAll);
    EXPECT_EQ(State().m_PostedCommands, (std::vector<int>{static_cast<int>(kCmdScopeThisFrame)}));
}

TEST_F(PropertyCommandsTest, GridSizesAndSnappingFollowTheMenu)
{
    struct Step {
        unsigned id;
        float size;
        int snap;
        bool snapOffered;
    };
    // 12 pixels, snap on, no grid (snap off), then 18: snapping stays off.
    const Step steps[] = {{32970, 12, 0, true}, {kCmdSnapToGrid, 12, 1, true}, {kCmdNoGrid, 0, 0, false},
                          {kCmdSnapToGrid, 0, 0, false}, {32968, 18, 0, true}, {33187, 10, 0, true},
                          {32969, 6, 0, true}, {32971, 24, 0, true}};
    for (const Step& s : steps) {
        Run(s.id);
        EXPECT_EQ(State().m_GridSize, s.size) << s.id;
        EXPECT_EQ(State().m_bGrid, s.size > 0 ? 1 : 0) << s.id;
        EXPECT_EQ(State().m_SnapToGrid, s.snap) << s.id;
        EXPECT_EQ(Query(kCmdSnapToGrid).m_bEnabled, s.snapOffered) << s.id;
        for (const ValueCommand& grid : kGridCommands)
            EXPECT_EQ(Query(grid.id).m_nCheck, grid.value == static_cast<int>(s.size) ? 1 : 0) << s.id;
    }
    m_Host.m_Playing = true;
    Run(32970);
    EXPECT_EQ(State().m_GridSize, 24.0f);
    EXPECT_FALSE(Query(32970).m_bEnabled);
}

TEST_F(PropertyCommandsTest, FillAndOutlineCommandsToggleTheirCheck)
{
    Select({0});
    // An undo step may replace the records: each check looks them up again.
    auto rect = [this]() -> ShapeByFrame& { return Record(0); };
    ASSERT_TRUE(rect().HasFill());
    Run(kCmdFilledShape);
    EXPECT_FALSE(rect().HasFill());
    EXPECT_EQ(Query(kCmdFilledShape).m_nCheck, 0);
    Run(kCmdFilledShape);
    EXPECT_TRUE(rect().HasFill());
    EXPECT_EQ(Query(kCmdFilledShape).m_nCheck, 1);
    // Transparent Fill always unfills and leaves Filled Shape's check.
    Run(kCmdTransparentFill);
    Run(kCmdTransparentFill);
    EXPECT_FALSE(rect().HasFill());
    EXPECT_EQ(Query(kCmdFilledShape).m_nCheck, 1);
    EXPECT_EQ(Query(kCmdTransparentFill).m_nCheck, 0);

    Run(kCmdLastSegmentClosed);
    EXPECT_FALSE(rect().IsClosed());
    EXPECT_EQ(Frame(0).GetCurrentModifiedFrame()->m_Label.str(), "Open border");
    Run(kCmdLastSegmentClosed);
    EXPECT_TRUE(rect().IsClosed());
    // An unselected record keeps its outline.
    EXPECT_TRUE(Record(1).IsClosed());

    // On an empty frame only the check changes; no step is recorded.
    m_Edit.AddKeyFrame(false, true);
    const int steps = Frame(2).GetModifiedFrameCount();
    Run(kCmdLastSegmentClosed);
    EXPECT_EQ(Query(kCmdLastSegmentClosed).m_nCheck, 0);
    EXPECT_EQ(Frame(2).GetModifiedFrameCount(), steps);
}

// A fill or border command that changes nothing, or that every selected
// object refuses for want of a fill or a border, records no step; Filled
// Shape's check stays when refused and follows objects already so.
TEST_F(PropertyCommandsTest, RefusedOrIdleFillAndBorderCommandsRecordNoStep)
{
    const std::string refusal = "No fill with no border is not allowed.";
    Select({0});
    Run(kCmdNoBorder);
    ASSERT_EQ(Record(0).GetOutlineThickness(), 0);
    struct Case {
        const char* what;
        unsigned id;
        bool refused;
        int check;  // Filled Shape's after it
    };
    // Filled Shape's check is on: it would unfill the filled, borderless shape.
    const Case filled[] = {{"No Border again", kCmdNoBorder, false, 1},
                           {"Filled Shape", kCmdFilledShape, true, 1},
                           {"Transparent Fill", kCmdTransparentFill, true, 1},
                           {"Hide Selection", kCmdHideSelection, false, 1}};
    // Unfilled, with a border: a border of 0 is refused; Filled Shape, whose
    // check Transparent Fill left on, finds the shape unfilled already.
    const Case unfilled[] = {{"Transparent Fill again", kCmdTransparentFill, false, 1},
                             {"No Border", kCmdNoBorder, true, 1},
                             {"Filled Shape", kCmdFilledShape, false, 0}};
    auto check = [this, &refusal](const Case& c) {
        SCOPED_TRACE(c.what);
        const int steps = Frame(0).GetModifiedFrameCount();
        const bool fill = Record(0).HasFill();
        const int border = Record(0).GetOutlineThickness();
        const std::size_t shown = m_Messages.shown.size();
        Run(c.id);
        EXPECT_EQ(Frame(0).GetModifiedFrameCount(), steps);
        EXPECT_EQ(Record(0).HasFill(), fill);
        EXPECT_EQ(Record(0).GetOutlineThickness(), border);
        EXPECT_EQ(Query(kCmdFilledShape).m_nCheck, c.check);
        EXPECT_EQ(m_Messages.shown.size(), shown + (c.refused ? 1u : 0u));
        if (c.refused) {
            EXPECT_EQ(m_Messages.LastText(), refusal);
        }
    };
    for (const Case& c : filled)
        check(c);
    Run(kCmdHideSelection);
    Run(32830);
    Run(kCmdTransparentFill);
    ASSERT_FALSE(Record(0).HasFill());
    for (const Case& c : unfilled)
        check(c);
}

// Filled Shape and Transparent Fill reach every frame of the selection
// scope in one step "Fill".
TEST_F(PropertyCommandsTest, FillCommandsReachEveryFrameOfTheScope)
{
    State().m_SelectionScope = 1;
    for (unsigned id : {unsigned(kCmdFilledShape), unsigned(kCmdTransparentFill)}) {
        SCOPED_TRACE(id);
        Select({0});
        Frame(1).DeselectAll(0);
        Record(0, 1).Select();
        ASSERT_TRUE(Record(0).HasFill() && Record(0, 1).HasFill());
        Run(id);
        EXPECT_FALSE(Record(0).HasFill());
        EXPECT_FALSE(Record(0, 1).HasFill());
        EXPECT_TRUE(Record(1, 1).HasFill()) << "an object not selected keeps its fill";
        EXPECT_EQ(Frame(1).GetCurrentModifiedFrame()->m_Label.str(), "Fill");
        m_Edit.Undo();
        EXPECT_TRUE(Record(0).HasFill());
        EXPECT_TRUE(Record(0, 1).HasFill());
        // Filled Shape's check goes back for the next case.
        if (id == kCmdFilledShape)
            Run(kCmdFilledShape), m_Edit.Undo();
    }
}

// A drawn symbol's fill is its drawing's, shared by the key frames: Filled
// Shape after Transparent Fill fills it again, and the next Transparent Fill
// unfills it, each in every frame that shows the symbol.
TEST_F(PropertyCommandsTest, FillCommandsRefillAndUnfillADrawnSymbolAfterEachOther)
{
    State().m_SelectionScope = 1;
    Select({0});
    Frame(1).DeselectAll(0);
    Record(0, 1).Select();
    m_Messages.Answer(platform::IDYES);
    Run(kCmdIsSymbol);
    ASSERT_TRUE(Record(0).IsNonText());
    ASSERT_TRUE(Record(0, 1).IsNonText());
    ASSERT_EQ(Record(0).GetSymbolHolder(), Record(0, 1).GetSymbolHolder());
    Record(0).Select();
    Record(0, 1).Select();
    auto filled = [this] { return Record(0).GetSymbolDrawing()->HasFill(); };
    ASSERT_TRUE(filled());
    Run(kCmdTransparentFill);
    ASSERT_FALSE(filled());
    // Filled Shape's check is on: the first one finds the symbol unfilled.
    Run(kCmdFilledShape);
    ASSERT_EQ(Query(kCmdFilledShape).m_nCheck, 0);
    Run(kCmdFilledShape);
    EXPECT_EQ(Query(kCmdFilledShape).m_nCheck, 1);
    EXPECT_TRUE(filled()) << "Filled Shape fills the symbol's drawing";
    Run(kCmdTransparentFill);
    EXPECT_FALSE(filled()) << "Transparent Fill unfills it again";
}

// A group of drawn symbols copied and pasted comes with its children.
TEST_F(PropertyCommandsTest, APastedGroupOfDrawnSymbolsKeepsItsChildren)
{
    Select({0, 1});
    m_Messages.Answer(platform::IDYES);
    Run(kCmdIsSymbol);
    Frame(0).DeselectAll(0);
    Record(0).Select();
    Record(1).Select();
    ASSERT_TRUE(Record(0).IsNonText() && Record(1).IsNonText());
    Run(kCmdGroup);
    const int before = Frame(0).GetShapeCount();
    Run(kCmdCopyObjects);
    Run(kCmdPasteObjects);
    ASSERT_EQ(Frame(0).GetShapeCount(), before + 1);
    const ShapeByFrame* group = nullptr;
    const ShapeByFrame* pasted = nullptr;
    for (int i = 0; i < Frame(0).GetShapeCount(); ++i)
        if (Record(i).GetChildCount() > 0 || Record(i).IsSelected())
            (Record(i).IsSelected() ? pasted : group) = &Record(i);
    ASSERT_TRUE(group && pasted);
    ASSERT_EQ(pasted->GetChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const ShapeByFrame* child = pasted->GetChildAt(i);
        ASSERT_TRUE(child && child->IsNonText()) << i;
        EXPECT_NE(child->GetShape(), group->GetChildAt(i)->GetShape()) << "a definition of its own, " << i;
        EXPECT_NE(child->GetSymbolDrawing(), nullptr) << i;
    }
}

// A drawn symbol's question declined before is asked afresh by the fill
// and line-width commands.
TEST_F(PropertyCommandsTest, FillAndLineWidthCommandsAskTheSymbolQuestionAfresh)
{
    Select({1});
    for (unsigned id : {unsigned(kCmdFilledShape), unsigned(kCmdTransparentFill), 746u}) {
        State().m_ChangeAllAnswer = 0;
        State().m_ChangeAllAsked = 1;
        Run(id);
        EXPECT_EQ(State().m_ChangeAllAnswer, 1) << id;
        EXPECT_EQ(State().m_ChangeAllAsked, 0) << id;
    }
}

TEST_F(PropertyCommandsTest, LineWidthsSetTheBorderOfTheSelectionInOneStep)
{
    struct Case {
        unsigned id;
        int width;
        float factor;
    };
    const Case cases[] = {{746, 1, 0.25f}, {747, 1, 0.5f}, {32830, 3, 1.0f}, {32844, 8, 1.0f}, {737, 9, 1.0f},
                          {744, 8, 1.0f},  {kCmdNoBorder, 0, 1.0f}};
    Select({1});
    const int otherFrame = Record(1, 1).GetOutlineThickness();
    for (const Case& c : cases) {
        Run(c.id);
        EXPECT_EQ(Record(1).GetOutlineThickness(), c.width) << c.id;
        EXPECT_FLOAT_EQ(Record(1).GetSu(), c.factor) << c.id;
        EXPECT_EQ(Frame(0).GetCurrentModifiedFrame()->m_Label.str(), "Border") << c.id;
        // The other records and the second frame keep theirs.
        EXPECT_EQ(Record(0).GetOutlineThickness(), 3) << c.id;
        EXPECT_EQ(Record(1, 1).GetOutlineThickness(), otherFrame) << c.id;
    }
    EXPECT_EQ(m_Commands.CurrentBorderWidth(), 8);
    // The scope "all frames" reaches the second frame too.
    State().m_SelectionScope = 1;
    Record(1, 1).Select();
    Run(32831);
    EXPECT_EQ(Record(1, 1).GetOutlineThickness(), 4);
    EXPECT_EQ(Frame(1).GetCurrentModifiedFrame()->m_Label.str(), "Border");
}

TEST_F(PropertyCommandsTest, MaskRowsAndShowAllMasking)
{
    Select({1});
    Run(kCmdMaskYes);
    CShapeParent& mask = *Record(1).GetShape();
    EXPECT_TRUE(mask.IsMask());
    EXPECT_EQ(mask.GetMaskDepth(), 1);
    EXPECT_EQ(mask.GetShadowTransparency(), 75);
    EXPECT_FALSE(Record(0).GetShape()->IsMask());

    m_Window.OnCmdMsg(kCmdShowAllMasking, ui::CN_COMMAND, nullptr);
    EXPECT_EQ(mask.m_MaskShown, 1);
    EXPECT_EQ(Query(kCmdShowAllMasking).m_nCheck, 1);
    Run(kCmdShowAllMasking);
    EXPECT_EQ(mask.m_MaskShown, 0);

    Run(kCmdMaskNo);
    EXPECT_FALSE(mask.IsMask());
    EXPECT_EQ(mask.GetMaskDepth(), -1);

    struct Depth {
        const char* text;
        int depth;
    };
    for (const Depth& d : {Depth{"3abc", 3}, Depth{"", 0}, Depth{"  -2", -2}, Depth{"+7x", 7}, Depth{"abc", 0},
                           Depth{"99999999999", 2147483647}})
        EXPECT_EQ(ParseMaskDepth(d.text), d.depth) << d.text;
    m_Commands.MaskDepth(" 4 masks");
    EXPECT_EQ(mask.GetMaskDepth(), 4);
    EXPECT_EQ(Record(0).GetShape()->GetMaskDepth(), -1);
}

TEST_F(PropertyCommandsTest, StageDisplayCommandsKeepTheirState)
{
    for (unsigned id : {kCmdSelectionAreaSmall, kCmdSelectionAreaBig, kCmdSelectionAreaMedium}) {
        Run(id);
        EXPECT_EQ(State().m_PointSelectionArea, static_cast<int>(id - kCmdSelectionAreaSmall) + 2);
        EXPECT_EQ(Query(id).m_nCheck, 1);
    }
    Run(kCmdHideSelection);
    EXPECT_EQ(State().m_SelectionHidden, 1);
    EXPECT_EQ(m_Host.m_Texts[kCmdHideSelection], "Show Points");
    Run(kCmdHideSelection);
    EXPECT_EQ(m_Host.m_Texts[kCmdHideSelection], "Hide Points");
    Run(kCmdWireFrame);
    EXPECT_TRUE(m_Commands.WireFrame());
    State().m_EditingButtonState = 1;
    EXPECT_FALSE(Query(kCmdWireFrame).m_bEnabled);
    State().m_EditingButtonState = 0;
    // The default colour of unselected points is the one a new window shows checked.
    EXPECT_EQ(Query(kCmdUnselectedPointsDefault).m_nCheck, 1);
    State().m_UnselectedPointChoice = static_cast<int>(kCmdUnselectedPointsCustom);
    EXPECT_EQ(Query(kCmdUnselectedPointsDefault).m_nCheck, 0);
    Run(kCmdUnselectedPointsDefault);
    EXPECT_EQ(State().m_UnselectedPointChoice, static_cast<int>(kCmdUnselectedPointsDefault));

    // The button flag and the rotate-centre reset hand on to their commands.
    Select({0});
    Run(kCmdButtonFlag);
    Run(kCmdResetRotateCenter);
    EXPECT_EQ(State().m_PostedCommands, (std::vector<int>{33222, static_cast<int>(kCmdRotate)}));
    EXPECT_EQ(Record(0).GetShape()->m_Rx, -1.0f);
}

TEST_F(PropertyCommandsTest, CutFramesKeepsOneFrameOfTheSceneAndPastesBack)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    Frame(0).m_Selected = Frame(1).m_Selected = 1;
    Run(kCmdCutFrames);
    EXPECT_EQ(m_Messages.LastText(), "Not allowed to cut all the frames.");
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 2);
    EXPECT_EQ(movie.GetBufferKeyFrameCount(), 0);

    CVKeyFrame* second = &Frame(1);
    Frame(0).m_Selected = 0;
    State().m_CurrentFrame = 1;
    Run(kCmdCutFrames);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 1);
    ASSERT_EQ(movie.GetBufferKeyFrameCount(), 1);
    EXPECT_EQ(movie.GetBufferKeyFrame(0), second);
    EXPECT_EQ(State().m_CurrentFrame, 0);
    EXPECT_TRUE(m_Doc.IsModified());

    // Nothing selected: the frames go back where they were cut from.
    Frame(0).m_Selected = 0;
    Run(kCmdPasteFrames);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 2);
    EXPECT_EQ(Record(2, 1).GetShape(), Record(2, 0).GetShape());
}

// The definitions' stacking numbers need not run 0, 1, 2: the cut squeezes
// them together, and Ctrl+Z must give back the document of before.
TEST_F(PropertyCommandsTest, UndoAndRedoOfCutFramesGiveBackTheSavedDocument)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    int level = 0;
    for (int i = 0; i < 3; ++i, level += 4)
        Record(i).GetShape()->m_Level = level;
    const auto saved = [this](const char* name) {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("cut-" + std::string(name) + std::to_string(::getpid()) + ".zev");
        EXPECT_EQ(m_Doc.OnSaveDocument(path), 1);
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(path);
        return bytes;
    };
    const std::string before = saved("before");
    Frame(0).m_Selected = 0;
    Frame(1).m_Selected = 1;
    State().m_CurrentFrame = 1;
    Run(kCmdCutFrames);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 1);
    const std::string after = saved("after");
    ASSERT_NE(after, before);
    ASSERT_TRUE(Query(kCmdUndo).m_bEnabled);
    Run(kCmdUndo);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 2);
    EXPECT_TRUE(saved("undone") == before);
    ASSERT_TRUE(Query(kCmdRedo).m_bEnabled);
    Run(kCmdRedo);
    EXPECT_TRUE(saved("redone") == after);
}

// With nothing marked Delete Frame takes the current key frame; a No to its
// question, or a refusal, leaves it unmarked as it was.
TEST_F(PropertyCommandsTest, ADeclinedDeleteLeavesTheCurrentFrameUnmarked)
{
    Frame(0).m_Selected = Frame(1).m_Selected = 0;
    State().m_CurrentFrame = 1;
    m_Messages.Answer(platform::IDNO);
    Run(kCmdDeleteFrames);
    EXPECT_EQ(m_Doc.CurrentMovie().m_KeyFrames.GetSize(), 2);
    EXPECT_EQ(Frame(1).m_Selected, 0);
}

TEST_F(PropertyCommandsTest, DeletedFramesComeBackOnUndoUntilTheNextEdit)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    // Five key frames 0..4 from the two: copies of the first.
    for (int i = 0; i < 3; ++i) {
        State().m_CurrentFrame = 0;
        m_Edit.AddKeyFrame(true, false);
    }
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 5);
    std::vector<CVKeyFrame*> before;
    for (int k = 0; k < 5; ++k)
        before.push_back(&Frame(k));

    // Every frame selected: refused before the question.
    for (CVKeyFrame* f : before)
        f->m_Selected = 1;
    Run(kCmdDeleteFrames);
    EXPECT_EQ(m_Messages.LastText(), "Not allowed to delete all the frames.");
    for (CVKeyFrame* f : before)
        f->m_Selected = 0;

    // Frames 1 and 3; No keeps them, Yes deletes: frame 1 (the old 2) shows.
    before[1]->m_Selected = before[3]->m_Selected = 1;
    m_Messages.Answer(platform::IDNO);
    Run(kCmdDeleteFrames);
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 5);
    m_Messages.Answer(platform::IDYES);
    Run(kCmdDeleteFrames);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 3);
    EXPECT_EQ(&Frame(1), before[2]);
    EXPECT_EQ(State().m_CurrentFrame, 1);

    // Undo puts them back in place; the next Undo is the frame's own.
    ASSERT_TRUE(Query(kCmdUndo).m_bEnabled);
    Run(kCmdUndo);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(&Frame(k), before[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(movie.GetBufferKeyFrameCount(), 0);

    // An edit after the delete ends the way back.
    Frame(0).DeselectAll(0);
    before[1]->m_Selected = 1;
    before[3]->m_Selected = 0;
    m_Messages.Answer(platform::IDYES);
    Run(kCmdDeleteFrames);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 4);
    State().m_CurrentFrame = 0;
    Select({0});
    Run(kCmdFilledShape);
    Run(kCmdUndo);
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 4);
    EXPECT_TRUE(Record(0).HasFill());
}

TEST_F(PropertyCommandsTest, ReverseSwapsTheSelectedKeyFramesAndAddedFramesUndo)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    for (int i = 0; i < 3; ++i) {
        State().m_CurrentFrame = movie.m_KeyFrames.GetSize() - 1;
        m_Edit.AddKeyFrame(false, true);
    }
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 5);
    std::vector<CVKeyFrame*> before;
    for (int k = 0; k < 5; ++k)
        before.push_back(&Frame(k));
    // Frames 0, 1 and 3 selected: 3 and 0 swap, 1 stays.
    for (int k : {0, 1, 3})
        before[static_cast<std::size_t>(k)]->m_Selected = 1;
    Run(kCmdReverseFrames);
    const std::vector<CVKeyFrame*> reversed{before[3], before[1], before[2], before[0], before[4]};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(&Frame(k), reversed[static_cast<std::size_t>(k)]) << k;
    // One key frame selected stays, and the document counts as changed.
    m_Doc.SetModifiedFlag(0);
    for (CVKeyFrame* frame : before)
        frame->m_Selected = 0;
    before[2]->m_Selected = 1;
    Run(kCmdReverseFrames);
    EXPECT_EQ(&Frame(2), before[2]);
    EXPECT_TRUE(m_Doc.IsModified());

    // Undo right after Add Blank Frame removes it; after a frame change it
    // does not.
    State().m_CurrentFrame = 0;
    const int at = m_Edit.AddKeyFrame(false, false);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 6);
    Run(kCmdUndo);
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 5);
    State().m_CurrentFrame = 0;
    m_Edit.AddKeyFrame(false, false);
    State().m_CurrentFrame = at + 1;
    Run(kCmdUndo);
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 6);
}

TEST_F(PropertyCommandsTest, UndoLeavesAFrameEditEntryInTheActionTrail)
{
    const CAuditTrail& trail = m_Doc.m_AuditTrail;
    const auto last = [&trail] {
        std::string text;
        trail.GetAction(trail.GetCount() - 1, text);
        return text;
    };
    State().m_CurrentFrame = 0;
    m_Edit.AddKeyFrame(false, false);
    const int before = trail.GetCount();
    Run(kCmdUndo);
    ASSERT_EQ(trail.GetCount(), before + 1);
    EXPECT_EQ(last(), "Undo frame edit");
    // An ordinary undo is tried as a frame edit first.
    State().m_CurrentFrame = 0;
    Select({0});
    Run(kCmdFilledShape);
    const int edited = trail.GetCount();
    Run(kCmdUndo);
    ASSERT_EQ(trail.GetCount(), edited + 2);
    std::string first;
    trail.GetAction(edited, first);
    EXPECT_EQ(first, "Undo frame edit");
    EXPECT_EQ(last(), "Undo");
}

}  // namespace


namespace {

class ContentCommandsTest : public PropertyCommandsTest {
protected:
    CShapeDiv* AddDiv(const std::string& html, bool selected)
    {
        auto* div = new CShapeDiv("div");
        div->m_Visible = 1;
        div->m_strHtml = html;
        m_Doc.CurrentMovie().AddShapeParent(div);
        auto* record = new CDivByFrame;
        record->SetShape(div);
        Frame(0).AddShape(record);
        if (selected)
            record->Select();
        return div;
    }
};

TEST_F(ContentCommandsTest, DefaultTweensStoresAChangedCount)
{
    struct Case {
        int answer;
        bool ok;
        int tweens;
        bool modified;
        int stored;
    };
    const int start = m_Doc.m_DefaultTweens;
    const Case cases[] = {
        {start + 4, true, start + 4, true, start + 4},
        {start + 4, true, start + 4, false, start + 4},  // the same again: not modified
        {0, false, start + 4, false, -1},                 // Cancel
    };
    for (const Case& c : cases) {
        m_Doc.SetModifiedFlag(0);
        m_Host.m_StoredTweens = -1;
        int shown = -1;
        m_Commands.m_AskDefaultTweens = [&](int& tweens) {
            shown = tweens;
            tweens = c.answer;
            return c.ok;
        };
        Run(kCmdDefaultTweens);
        EXPECT_EQ(m_Doc.m_DefaultTweens, c.tweens);
        EXPECT_EQ(m_Doc.IsModified(), c.modified);
        EXPECT_EQ(m_Host.m_StoredTweens, c.stored);
        EXPECT_GE(shown, 0);
    }
    // Not offered while a symbol is edited or the player runs.
    EXPECT_TRUE(Query(kCmdDefaultTweens).m_bEnabled);
    m_Host.m_Playing = true;
    EXPECT_FALSE(Query(kCmdDefaultTweens).m_bEnabled);
}

TEST_F(ContentCommandsTest, IncreaseMovieLengthAddsTheCountAsked)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    const int start = movie.GetKeyFrameCount();
    struct Case {
        unsigned command;
        bool ok;
        int answer;
        int frames;
        bool modified;
    };
    const Case cases[] = {
        {kCmdAddBlankFrames, true, 3, start + 3, true},
        {kCmdDuplicateLastFrame, true, 2, start + 5, true},
        {kCmdAddBlankFrames, false, 4, start + 5, false},  // Cancel
    };
    for (const Case& c : cases) {
        m_Doc.SetModifiedFlag(0);
        int shown = -1;
        m_Commands.m_AskFrameCount = [&](int& count) {
            shown = count;
            count = c.answer;
            return c.ok;
        };
        Run(c.command);
        EXPECT_EQ(shown, 1) << c.command;
        EXPECT_EQ(movie.GetKeyFrameCount(), c.frames) << c.command;
        EXPECT_EQ(m_Doc.IsModified(), c.modified) << c.command;
    }
    m_Host.m_Playing = true;
    EXPECT_FALSE(Query(kCmdAddBlankFrames).m_bEnabled);
    EXPECT_FALSE(Query(kCmdDuplicateLastFrame).m_bEnabled);
    m_Host.m_Playing = false;
    // Nor in bone mode, nor in a symbol's own frames edited in place, which
    // a command that still arrives leaves as they are.
    m_Host.m_Bones = true;
    EXPECT_FALSE(Query(kCmdAddBlankFrames).m_bEnabled);
    m_Host.m_Bones = false;
    movie.m_ExportsInline = 1;
    EXPECT_FALSE(Query(kCmdDuplicateLastFrame).m_bEnabled);
    m_Commands.m_AskFrameCount = [](int& count) {
        count = 2;
        return true;
    };
    Run(kCmdDuplicateLastFrame);
    EXPECT_EQ(movie.GetKeyFrameCount(), start + 5);
    movie.m_ExportsInline = 0;
    EXPECT_TRUE(Query(kCmdAddBlankFrames).m_bEnabled);
}

TEST_F(ContentCommandsTest, DivHtmlGoesToEverySelectedDiv)
{
    Select({0});
    CShapeDiv* lower = AddDiv("<p>lower</p>", true);
    CShapeDiv* other = AddDiv("<p>other</p>", false);
    CShapeDiv* top = AddDiv("<p>top</p>\n<br>", true);
    std::string shown;
    m_Commands.m_AskDivHtml = [&](std::string& html) {
        shown = html;
        html = "<b>new</b>\r\n";
        return true;
    };
    m_Doc.SetModifiedFlag(0);
    Run(kCmdHtmlDiv);
    // The dialog showed the topmost selected div's text, line break kept.
    EXPECT_EQ(shown, "<p>top</p>\n<br>");
    EXPECT_EQ(top->m_strHtml, "<b>new</b>\r\n");
    EXPECT_EQ(lower->m_strHtml, "<b>new</b>\r\n");
    EXPECT_EQ(other->m_strHtml, "<p>other</p>");
    EXPECT_TRUE(m_Doc.IsModified());

    // Unchanged text: nothing marked; Cancel: nothing changes.
    m_Doc.SetModifiedFlag(0);
    m_Commands.m_AskDivHtml = [](std::string&) { return true; };
    Run(kCmdHtmlDiv);
    EXPECT_FALSE(m_Doc.IsModified());
    m_Commands.m_AskDivHtml = [](std::string& html) {
        html = "lost";
        return false;
    };
    Run(kCmdHtmlDiv);
    EXPECT_EQ(top->m_strHtml, "<b>new</b>\r\n");
    EXPECT_FALSE(m_Doc.IsModified());

    // No selection: the dialog does not open.
    Frame(0).DeselectAll(0);
    bool asked = false;
    m_Commands.m_AskDivHtml = [&](std::string&) { return asked = true; };
    Run(kCmdHtmlDiv);
    EXPECT_FALSE(asked);
}

TEST_F(ContentCommandsTest, ScrollBarDetailsReachTheSelectedFields)
{
    Select({0});
    CTextField* first = AddField("a", true);
    CTextField* second = AddField("b", true);
    CTextField* unselected = AddField("c", false);
    first->m_ScrollSpecs.sliderSize = 20;
    CScrollSpecs shown;
    m_Commands.m_AskScrollSpecs = [&](CScrollSpecs& specs) {
        shown = specs;
        specs.trackWidth = 30;
        specs.trackFillShown = 0;
        return true;
    };
    m_Doc.SetModifiedFlag(0);
    Run(kCmdScrollBarDetails);
    // The topmost selected field's values were shown and go to both fields.
    EXPECT_EQ(shown.sliderSize, 12);
    EXPECT_EQ(second->m_ScrollSpecs.trackWidth, 30);
    EXPECT_EQ(first->m_ScrollSpecs.trackWidth, 30);
    EXPECT_EQ(first->m_ScrollSpecs.sliderSize, 12);
    EXPECT_EQ(first->m_ScrollSpecs.trackFillShown, 0);
    EXPECT_EQ(unselected->m_ScrollSpecs, CScrollSpecs{});
    EXPECT_TRUE(m_Doc.IsModified());

    // Cancel changes nothing; without a selected field nothing opens.
    m_Doc.SetModifiedFlag(0);
    m_Commands.m_AskScrollSpecs = [](CScrollSpecs& specs) {
        specs.trackWidth = 40;
        return false;
    };
    Run(kCmdScrollBarDetails);
    EXPECT_EQ(first->m_ScrollSpecs.trackWidth, 30);
    EXPECT_FALSE(m_Doc.IsModified());
    Select({0});
    bool asked = false;
    m_Commands.m_AskScrollSpecs = [&](CScrollSpecs&) { return asked = true; };
    Run(kCmdScrollBarDetails);
    EXPECT_FALSE(asked);
}

TEST_F(ContentCommandsTest, AddCopyOfFramePostsTheActiveOverlayAgain)
{
    Select({0});
    State().m_nCurrentOverlay = 4148;
    Run(kCmdAddCopyOfFrame);
    ASSERT_FALSE(State().m_PostedCommands.empty());
    EXPECT_EQ(State().m_PostedCommands.back(), 4148);
    EXPECT_EQ(State().m_RepostCommand, 0);
    // A blank frame arms nothing.
    State().m_PostedCommands.clear();
    State().m_OverlayRepost = 0;
    Run(kCmdAddBlankFrame);
    EXPECT_TRUE(State().m_PostedCommands.empty());
}

TEST_F(ContentCommandsTest, DepthDialogsMoveTheSelectionToTheChosenObject)
{
    auto names = [this] {
        std::string out;
        for (ShapeByFrame* r : Frame(0).CurrentShapes())
            if (r)
                out += r->GetShape()->Name() + " ";
        return out;
    };
    const std::string before = names();
    CShapeParent* top = Record(2).GetShape();
    CShapeParent* bottom = Record(0).GetShape();
    Select({0});
    EXPECT_TRUE(Query(kCmdBringForwardChosen).m_bEnabled);
    EXPECT_FALSE(Query(kCmdSendBackwardChosen).m_bEnabled);
    bool raised = false;
    m_Edit.m_AskDepthTarget = [&](bool raise, CShapeParent*& chosen) {
        raised = raise;
        chosen = top;
        return true;
    };
    Run(kCmdBringForwardChosen);
    EXPECT_TRUE(raised);
    EXPECT_EQ(Record(2).GetShape(), bottom) << names();
    // Cancel leaves the order.
    const std::string now = names();
    m_Edit.m_AskDepthTarget = [&](bool, CShapeParent*& chosen) {
        chosen = top;
        return false;
    };
    Select({2});
    Run(kCmdSendBackwardChosen);
    EXPECT_EQ(names(), now);
    EXPECT_NE(now, before);
}

}  // namespace
