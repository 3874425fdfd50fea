// The editing commands on a real document: the edit buffer with its undo
// steps and its way through the desktop clipboard, depth order and
// alignment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CommandsTestHost.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/MainFrameState.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "shapedialogs.h"

namespace fs = std::filesystem;
using namespace editing;

namespace {

struct Box {
    float left, top, right, bottom;
};

std::string NameOf(const ShapeByFrame& record)
{
    std::string name;
    record.GetShape()->GetName(name);
    return name;
}

Box BoundsOf(const ShapeByFrame& record)
{
    CRect r;
    record.GetBoundingRect(r, CPoint(0, 0), 1.0f);
    return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
            static_cast<float>(r.bottom)};
}

// A document with three shapes (a rectangle, a circle, a triangle, from the
// bottom) in each of two key frames.
class EditCommandsTest : public ::testing::Test {
protected:
    EditCommandsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Data = fs::temp_directory_path() / ("edit-commands-" + std::to_string(::getpid()));
        fs::create_directories(m_Data);
        ::setenv("XDG_DATA_HOME", m_Data.c_str(), 1);
        m_Doc.m_ComponentsLoaded = 1;
        platform::SetSystemClipboardText("");
        Open(m_Doc);
    }
    ~EditCommandsTest() override
    {
        SetDocumentHost(m_Previous);
        std::error_code ec;
        fs::remove_all(m_Data, ec);
    }
    static void Open(CZevDoc& doc)
    {
        ASSERT_TRUE(doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "window" / "steps.zev"));
    }
    CVKeyFrame& Frame(int index) { return *m_Doc.CurrentMovie().m_KeyFrames.GetAt(index); }
    std::vector<ShapeByFrame*> Records(int index)
    {
        std::vector<ShapeByFrame*> out;
        for (ShapeByFrame* r : Frame(index).CurrentShapes())
            if (r)
                out.push_back(r);
        return out;
    }
    std::vector<std::string> Names(int index)
    {
        std::vector<std::string> out;
        for (ShapeByFrame* r : Records(index))
            out.push_back(NameOf(*r));
        return out;
    }
    void Select(std::initializer_list<int> which)
    {
        const auto records = Records(0);
        for (ShapeByFrame* r : records)
            r->Deselect();
        for (int i : which)
            records.at(static_cast<std::size_t>(i))->Select();
    }

    // The frame's objects from the bottom, a group with its members:
    // "S1 G(S2 S3)".
    std::string Layout(int index)
    {
        std::string out;
        for (ShapeByFrame* r : Records(index))
            out += (out.empty() ? "" : " ") + Describe(*r);
        return out;
    }
    static std::string Describe(const ShapeByFrame& record)
    {
        std::string out = NameOf(record);
        if (!record.IsGroup())
            return out;
        out += "(";
        for (int i = 0; i < record.GetChildCount(); ++i)
            out += (i ? " " : "") + Describe(*record.GetChildAt(i));
        return out + ")";
    }
    // `count` pasted copies of the frame's object at `index`, named from
    // `names`, on top of frame 0 only.
    void PasteCopies(int index, std::initializer_list<const char*> names)
    {
        Select({index});
        m_Commands.CopyObjects();
        for (const char* name : names) {
            ASSERT_TRUE(m_Commands.PasteObjects(false));
            Records(0).back()->GetShape()->SetName(name);
        }
    }
    // Groups the objects at `which` of frame 0 and names the group.
    void GroupAs(std::initializer_list<int> which, const char* name)
    {
        Select(which);
        m_Commands.Group();
        for (ShapeByFrame* r : Records(0))
            if (r->IsSelected() && r->IsGroup())
                r->GetShape()->SetName(name);
    }

    platform::ScopedMessageRecorder m_Messages;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    fs::path m_Data;
    CommandsTestHost m_Host{m_Doc};
    CEditCommands m_Commands{m_Host};
};

TEST_F(EditCommandsTest, CopyPastesDuplicatesThatStepThreePixelsAndUndoWalksBack)
{
    Select({0});
    const Box original = BoundsOf(*Records(0)[0]);
    m_Commands.CopyObjects();
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    const auto records = Records(0);
    ASSERT_EQ(records.size(), 5u);
    std::vector<ShapeByFrame*> pasted;
    for (ShapeByFrame* r : records)
        if (r->IsSelected())
            pasted.push_back(r);
    // Only the last paste stays selected; both have definitions of their own.
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_NE(pasted[0]->GetShape(), Records(0)[0]->GetShape());
    std::vector<float> shifts;
    for (ShapeByFrame* r : records)
        if (NameOf(*r) != "S2" && NameOf(*r) != "S3")
            shifts.push_back(BoundsOf(*r).left - original.left);
    std::sort(shifts.begin(), shifts.end());
    EXPECT_EQ(shifts, (std::vector<float>{0.0f, 3.0f, 6.0f}));

    m_Commands.Undo();
    EXPECT_EQ(Records(0).size(), 4u);
    m_Commands.Undo();
    EXPECT_EQ(Records(0).size(), 3u);
    EXPECT_FALSE(m_Commands.CanUndo());
    m_Commands.Redo();
    EXPECT_EQ(Records(0).size(), 4u);
    // The other key frame never took part.
    EXPECT_EQ(Records(1).size(), 3u);
}

// Each paste leaves its objects selected, and the commands that need a
// selection know it without another click on the stage.
TEST_F(EditCommandsTest, APasteMakesThePastedObjectsTheSelection)
{
    const struct {
        const char* paste;
        std::function<bool()> run;
    } pastes[] = {
        {"Paste Objects", [this] { return m_Commands.PasteObjects(false); }},
        {"Paste Objects Complete Copy", [this] { return m_Commands.PasteObjects(true); }},
        {"Paste Objects to End", [this] { return m_Commands.PasteObjectsToFrames(0, 1); }},
    };
    Select({0});
    m_Commands.CopyObjects();
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.paste);
        Select({});
        m_Host.EditingState().m_bShapesSelected = 0;
        ASSERT_TRUE(p.run());
        EXPECT_EQ(m_Host.EditingState().m_bShapesSelected, 1);
    }
}

TEST_F(EditCommandsTest, CutThenPasteLandsInPlaceOnTheSameDefinition)
{
    Select({1});
    const CShapeParent* circle = Records(0)[1]->GetShape();
    const Box before = BoundsOf(*Records(0)[1]);
    m_Commands.CutObjects();
    ASSERT_EQ(Names(0), (std::vector<std::string>{"S1", "S3"}));
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    ASSERT_EQ(Names(0), (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(Records(0)[1]->GetShape(), circle);
    EXPECT_EQ(BoundsOf(*Records(0)[1]).left, before.left);
    // Undo takes back the paste, then the cut.
    m_Commands.Undo();
    EXPECT_EQ(Names(0), (std::vector<std::string>{"S1", "S3"}));
    m_Commands.Undo();
    EXPECT_EQ(Names(0), (std::vector<std::string>{"S1", "S2", "S3"}));
}

TEST_F(EditCommandsTest, PasteToTheEndMakesOneNewDefinitionForTheRange)
{
    Select({0});
    const Box original = BoundsOf(*Records(0)[0]);
    m_Commands.CopyObjects();
    ASSERT_TRUE(m_Commands.PasteObjectsToFrames(0, 1));
    ASSERT_EQ(Records(0).size(), 4u);
    ASSERT_EQ(Records(1).size(), 4u);
    ShapeByFrame* first = nullptr;
    ShapeByFrame* second = nullptr;
    for (ShapeByFrame* r : Records(0))
        if (r->IsSelected())
            first = r;
    for (ShapeByFrame* r : Records(1))
        if (NameOf(*r) != "S1" && NameOf(*r) != "S2" && NameOf(*r) != "S3")
            second = r;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetShape(), second->GetShape());
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(BoundsOf(*first).left - original.left, 3.0f);
    // One step across both frames.
    m_Commands.Undo();
    EXPECT_EQ(Records(0).size(), 3u);
    EXPECT_EQ(Records(1).size(), 3u);
}

TEST_F(EditCommandsTest, RefusalsLeaveTheFrameAsItWas)
{
    // Nothing selected.
    Frame(0).DeselectAll(0);
    m_Commands.CopyObjects();
    EXPECT_EQ(m_Messages.LastText(), "First select a shape.");
    // Text of another program on the clipboard.
    Select({0});
    m_Commands.CopyObjects();
    platform::SetSystemClipboardText("some words from an editor");
    EXPECT_TRUE(m_Commands.CanPaste());
    EXPECT_FALSE(m_Commands.PasteObjects(false));
    EXPECT_NE(m_Messages.LastText().find("clipboard"), std::string::npos);
    EXPECT_EQ(Records(0).size(), 3u);
    // While the player runs nothing is enabled or done.
    platform::SetSystemClipboardText("");
    m_Host.m_Playing = true;
    EXPECT_FALSE(m_Commands.CanPaste());
    EXPECT_FALSE(m_Commands.PasteObjects(false));
    EXPECT_EQ(Records(0).size(), 3u);
    // A member picked on its own inside a group (the property window's
    // member choice leaves it so): the group message, not the empty one.
    m_Host.m_Playing = false;
    GroupAs({1, 2}, "G");
    Frame(0).DeselectAll(0);
    Records(0)[1]->GetChildAt(0)->Select();
    const std::string layout = Layout(0);
    m_Commands.CopyObjects();
    EXPECT_EQ(m_Messages.LastText(), "Not yet working for group items.") << "copy";
    m_Messages.shown.clear();
    m_Commands.CutObjects();
    EXPECT_EQ(m_Messages.LastText(), "Not yet working for group items.") << "cut";
    EXPECT_EQ(Layout(0), layout);
}

// A shape drawn in an HTML5 style is a symbol of its drawing (the walk's
// document has an ellipse drawn so): a copy pastes as any shape's does.
TEST_F(EditCommandsTest, AShapeDrawnAsASymbolPastesBesideItself)
{
    ASSERT_TRUE(m_Doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "window" / "command-walk.zev"));
    ShapeByFrame* drawn = nullptr;
    for (ShapeByFrame* r : Records(0)) {
        r->Deselect();
        if (r->IsNonText())
            drawn = r;
    }
    ASSERT_NE(drawn, nullptr);
    drawn->Select();
    const std::size_t before = Records(0).size();
    m_Commands.CopyObjects();
    ASSERT_TRUE(m_Commands.PasteObjects(false)) << m_Messages.LastText();
    ASSERT_EQ(Records(0).size(), before + 1);
    ShapeByFrame* pasted = Records(0).back();
    EXPECT_TRUE(pasted->IsNonText());
    EXPECT_TRUE(pasted->IsSelected());
    EXPECT_NE(pasted->GetShape(), drawn->GetShape());
    EXPECT_EQ(BoundsOf(*pasted).left, BoundsOf(*drawn).left + 3.0f);
    m_Commands.Undo();
    EXPECT_EQ(Records(0).size(), before);
}

// A pasted component is named after its kind, as the tool that draws one
// names it; a slider has no name of its own and is named as a symbol.
TEST_F(EditCommandsTest, PastedComponentsAreNamedAfterTheirKind)
{
    ASSERT_TRUE(m_Doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "document" / "every-component.zev"));
    std::vector<std::string> originals;
    for (ShapeByFrame* r : Records(0)) {
        r->Select();
        originals.push_back(NameOf(*r));
    }
    m_Commands.CopyObjects();
    ASSERT_TRUE(m_Commands.PasteObjects(false)) << m_Messages.LastText();
    const auto records = Records(0);
    ASSERT_EQ(records.size(), 2 * originals.size());
    std::map<std::string, std::string> pasted;
    for (std::size_t i = 0; i < originals.size(); ++i)
        pasted[originals[i]] = NameOf(*records[originals.size() + i]);
    const std::map<std::string, std::string> expected = {{"okButton", "pushbutton2"}, {"fruit", "listbox2"},
        {"volume", "S1"}, {"pane", "contentpane2"}, {"show", "slideshow2"}, {"player", "mediaplayer2"},
        {"menu", "menu2"}, {"tree", "tree2"}, {"panel", "window2"}, {"scroller", "scrollbar2"},
        {"agree", "checkbox2"}, {"colour", "combobox2"}, {"spectrum", "spectrumanalyzer2"},
        {"notes", "texteditor2"}, {"when", "datechooser2"}, {"tint", "colorpicker2"}, {"dial", "knob2"}};
    EXPECT_EQ(pasted, expected);

    // A static text takes the text shapes' name.
    ASSERT_TRUE(m_Doc.OnOpenDocument(fs::path(PELLWICK_TEST_DATA) / "document" / "justified.zev"));
    ASSERT_EQ(Records(0).size(), 1u);
    Records(0)[0]->Select();
    m_Commands.CopyObjects();
    ASSERT_TRUE(m_Commands.PasteObjects(false)) << m_Messages.LastText();
    EXPECT_EQ(Names(0), (std::vector<std::string>{NameOf(*Records(0)[0]), "T2"}));
}

TEST_F(EditCommandsTest, ACopyOutlivesTheProgramThroughTheDataFolder)
{
    Select({0, 2});
    m_Commands.CopyObjects();
    EXPECT_EQ(CEditCommands::ClipboardHolds(), ClipboardContent::Ours);
    ASSERT_TRUE(fs::exists(m_Data / "pellwick" / "editbuffer.zev"));

    // A new run: another document, an empty buffer, and the desktop
    // clipboard gone with the program that owned it.
    platform::SetSystemClipboardText("");
    CZevDoc other;
    other.m_ComponentsLoaded = 1;
    SetDocumentHost(&other);
    Open(other);
    CommandsTestHost host(other);
    CEditCommands commands(host);
    EXPECT_TRUE(commands.CanPaste());
    ASSERT_TRUE(commands.PasteObjects(false));
    std::vector<std::string> names;
    for (ShapeByFrame* r : other.CurrentMovie().m_KeyFrames.GetAt(0)->CurrentShapes())
        if (r)
            names.push_back(NameOf(*r));
    EXPECT_EQ(names.size(), 5u);

    // A document for the other script language takes none of them, as
    // opening it drops the edit buffer.
    CZevDoc as3;
    as3.m_ComponentsLoaded = 1;
    SetDocumentHost(&as3);
    Open(as3);
    as3.m_SwfVersion = 9;
    CommandsTestHost as3Host(as3);
    CEditCommands as3Commands(as3Host);
    EXPECT_FALSE(as3Commands.CanPaste());
    EXPECT_FALSE(as3Commands.PasteObjects(false));
    EXPECT_EQ(as3.CurrentMovie().m_KeyFrames.GetAt(0)->CurrentShapes().size(), 3u);
    SetDocumentHost(&m_Doc);
}

TEST_F(EditCommandsTest, DepthCommandsReorderEveryKeyFrame)
{
    struct Case {
        std::initializer_list<int> selected;
        unsigned command;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {{0}, kCmdBringForward, {"S2", "S1", "S3"}},
        {{1}, kCmdSendBackward, {"S2", "S1", "S3"}},
        {{0}, kCmdBringToFront, {"S2", "S3", "S1"}},
        {{1, 2}, kCmdSendToBack, {"S2", "S3", "S1"}},
    };
    for (const Case& c : cases) {
        Open(m_Doc);
        Select(c.selected);
        switch (c.command) {
        case kCmdBringForward: m_Commands.BringForward(); break;
        case kCmdSendBackward: m_Commands.SendBackward(); break;
        case kCmdBringToFront: m_Commands.BringToFront(); break;
        default: m_Commands.SendToBack(); break;
        }
        EXPECT_EQ(Names(0), c.order) << c.command;
        EXPECT_EQ(Names(1), c.order) << c.command;
    }
    // The topmost record selected: nothing to raise it above.
    Open(m_Doc);
    Select({2});
    EXPECT_FALSE(m_Commands.CanBringForward());
    EXPECT_TRUE(m_Commands.CanSendBackward());
    // A member picked inside a group below S3: Bring Forward is offered,
    // then refuses with the group message and changes nothing.
    Open(m_Doc);
    GroupAs({0, 1}, "G");
    ASSERT_EQ(Layout(0), "G(S1 S2) S3");
    Frame(0).DeselectAll(0);
    Records(0)[0]->GetChildAt(0)->Select();
    EXPECT_TRUE(m_Commands.CanBringForward());
    m_Commands.BringForward();
    EXPECT_EQ(m_Messages.LastText(), "Not yet working for group items.");
    EXPECT_EQ(Layout(0), "G(S1 S2) S3");
}

// A mask and the objects it covers keep their order: a depth change that
// would put a mask between masked objects, or a masked object out from
// under its mask, is not offered.
TEST_F(EditCommandsTest, DepthChangesKeepAMaskAndTheObjectsItCovers)
{
    const struct Case {
        const char* what;
        std::vector<int> masks;   // mask depth per object from the bottom, -1: not a mask
        std::vector<bool> masked;
        int selected;
        bool forward, backward;
    } cases[] = {
        {"plain objects", {-1, -1, -1}, {false, false, false}, 1, true, true},
        {"a mask under the object it covers", {1, -1, -1}, {false, true, false}, 0, false, false},
        {"a masked object over its mask", {1, -1, -1}, {false, true, false}, 1, true, false},
        {"a masked object under a mask whose reach ends on a mask", {1, -1, 1}, {false, true, false}, 1, false, false},
        {"a masked object under a mask reaching a plain object", {-1, -1, 1}, {false, true, false}, 1, true, true},
        {"a mask whose reach ends above another mask", {1, -1, 1}, {false, false, false}, 2, false, false},
        {"a mask whose reach ends above a plain object", {-1, -1, 1}, {false, false, false}, 2, false, true},
    };
    for (const Case& c : cases) {
        Open(m_Doc);
        const auto records = Records(0);
        ASSERT_EQ(records.size(), 3u);
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i]->GetShape()->SetIsMask(c.masks[i] >= 0 ? 1 : 0)->SetMaskDepth(std::max(0, c.masks[i]));
            records[i]->m_MaskRecord = c.masked[i] ? records[i == 0 ? 1 : i - 1] : nullptr;
        }
        Select({c.selected});
        EXPECT_EQ(m_Commands.CanBringForward(), c.forward) << c.what;
        EXPECT_EQ(m_Commands.CanSendBackward(), c.backward) << c.what;
        for (ShapeByFrame* r : records)
            r->m_MaskRecord = nullptr;
    }
}

TEST_F(EditCommandsTest, ADepthChangeIsOneUndoStepOfTheOrderAndTheLevels)
{
    const auto levels = [this] {
        std::vector<std::pair<std::string, int>> out;
        for (ShapeByFrame* r : Records(0))
            out.emplace_back(NameOf(*r), r->GetShape()->GetLevel());
        return out;
    };
    const std::vector<std::string> order = Names(0);
    const auto before = levels();
    for (const unsigned command : {kCmdBringForward, kCmdSendBackward}) {
        Open(m_Doc);
        Select({command == kCmdBringForward ? 0 : 1});
        command == kCmdBringForward ? m_Commands.BringForward() : m_Commands.SendBackward();
        const std::vector<std::string> moved = Names(0);
        const auto after = levels();
        ASSERT_NE(moved, order) << command;
        ASSERT_TRUE(m_Commands.CanUndo()) << command;
        m_Commands.Undo();
        EXPECT_EQ(Names(0), order) << command;
        EXPECT_EQ(Names(1), order) << command;
        EXPECT_EQ(levels(), before) << command;
        EXPECT_FALSE(m_Commands.CanUndo()) << command;
        m_Commands.Redo();
        EXPECT_EQ(Names(0), moved) << command;
        EXPECT_EQ(Names(1), moved) << command;
        EXPECT_EQ(levels(), after) << command;
    }
}

TEST_F(EditCommandsTest, GroupGathersTheSelectionAndUngroupRestoresIt)
{
    // The circle between the two selected shapes goes below them first.
    Select({0, 2});
    ASSERT_TRUE(m_Commands.CanGroup());
    m_Commands.Group();
    for (int frame : {0, 1}) {
        const auto records = Records(frame);
        ASSERT_EQ(records.size(), 2u) << frame;
        EXPECT_EQ(NameOf(*records[0]), "S2");
        ASSERT_TRUE(records[1]->IsGroup());
        ASSERT_EQ(records[1]->GetChildCount(), 2);
        EXPECT_EQ(NameOf(*records[1]->GetChildAt(0)), "S1");
        EXPECT_EQ(NameOf(*records[1]->GetChildAt(1)), "S3");
    }
    EXPECT_TRUE(Records(0)[1]->IsSelected());
    EXPECT_FALSE(Records(1)[1]->IsSelected());
    EXPECT_TRUE(m_Commands.CanUngroup());
    m_Commands.Ungroup();
    EXPECT_EQ(Names(0), (std::vector<std::string>{"S2", "S1", "S3"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"S2", "S1", "S3"}));
    // One selected object is no group.
    Select({1});
    EXPECT_FALSE(m_Commands.CanGroup());
}

TEST_F(EditCommandsTest, AddToGroupTakesObjectsFromBelowAndAboveInOneUndoStep)
{
    PasteCopies(2, {"P1", "P2"});
    GroupAs({1, 2}, "G");
    ASSERT_EQ(Layout(0), "S1 G(S2 S3) P1 P2");
    ASSERT_EQ(Layout(1), "S1 G(S2 S3)");
    // The group alone is not enough.
    Select({1});
    EXPECT_FALSE(m_Commands.CanAddToGroup());

    // P1, unselected between the group and P2, gets out of the way above.
    Select({0, 1, 3});
    ASSERT_TRUE(m_Commands.CanAddToGroup());
    m_Commands.AddToGroup();
    EXPECT_EQ(Layout(0), "G(S1 S2 S3 P2) P1");
    EXPECT_EQ(Layout(1), "G(S1 S2 S3)");
    EXPECT_TRUE(Records(0)[0]->IsSelected());
    EXPECT_FALSE(Records(0)[1]->IsSelected());
    EXPECT_EQ(Records(0)[0]->GetShape()->GetLevel() + 1, Records(0)[1]->GetShape()->GetLevel());

    m_Commands.Undo();
    EXPECT_EQ(Layout(0), "S1 G(S2 S3) P2 P1");
    EXPECT_EQ(Layout(1), "S1 G(S2 S3)");
    // The objects taken back out belong to no group any more.
    EXPECT_EQ(Records(0)[0]->GetShape()->m_GroupDefinition, nullptr);
    EXPECT_EQ(Records(0)[2]->GetShape()->m_GroupDefinition, nullptr);
    m_Commands.Redo();
    EXPECT_EQ(Layout(0), "G(S1 S2 S3 P2) P1");
    EXPECT_EQ(Layout(1), "G(S1 S2 S3)");
    EXPECT_EQ(Records(1)[0]->GetChildAt(0)->GetShape()->m_GroupDefinition, Records(1)[0]->GetShape());
}

TEST_F(EditCommandsTest, AddToGroupNeedsAGroupAndBringsItIntoFramesWithoutIt)
{
    PasteCopies(2, {"P1", "P2"});
    GroupAs({3, 4}, "G");
    ASSERT_EQ(Layout(0), "S1 S2 S3 G(P1 P2)");
    ASSERT_EQ(Layout(1), "S1 S2 S3");

    Select({0, 2});
    m_Commands.AddToGroup();
    EXPECT_EQ(m_Messages.LastText(),
              "No group was selected. Select the group to be added to and all objects to add to the group.");
    EXPECT_EQ(Layout(0), "S1 S2 S3 G(P1 P2)");

    // The triangle is also in frame 1, where the group comes along for it.
    Select({2, 3});
    m_Commands.AddToGroup();
    EXPECT_EQ(Layout(0), "S1 S2 G(S3 P1 P2)");
    EXPECT_EQ(Layout(1), "S1 S2 G(S3)");
    EXPECT_FALSE(Records(1)[2]->IsSelected());
    // Nothing lay between, so the history before stays: Undo takes back
    // this step alone.
    ASSERT_TRUE(m_Commands.CanUndo());
    m_Commands.Undo();
    EXPECT_EQ(Layout(0), "S1 S2 S3 G(P1 P2)");
    EXPECT_EQ(Layout(1), "S1 S2 S3");
}

TEST_F(EditCommandsTest, DeselectingAFrameLetsGoOfAGroupsMembersSoCopyWorksAfterwards)
{
    PasteCopies(2, {"P1"});
    GroupAs({1, 2}, "G");
    ASSERT_EQ(Layout(0), "S1 G(S2 S3) P1");
    // A member picked inside the group, as the group tools do.
    Records(0)[1]->GetChildAt(0)->Select();
    Frame(0).DeselectAll(0);
    EXPECT_FALSE(Records(0)[1]->GetChildAt(0)->IsSelected());

    Records(0)[2]->Select();
    m_Messages.shown.clear();
    m_Commands.CopyObjects();
    EXPECT_TRUE(m_Messages.shown.empty());
    ASSERT_TRUE(m_Commands.PasteObjects(false));
    EXPECT_EQ(Records(0).size(), 4u);
}

TEST_F(EditCommandsTest, AddToGroupAsksWhichOfSeveralGroups)
{
    GroupAs({0, 1}, "G1");
    PasteCopies(1, {"P1", "P2", "Q1", "Q2"});
    GroupAs({2, 3}, "G2");
    GroupAs({3, 4}, "G3");
    ASSERT_EQ(Layout(0), "G1(S1 S2) S3 G2(P1 P2) G3(Q1 Q2)");

    // Every group of the frame is offered, topmost first, the unselected
    // one too; the first is chosen and previewed at the start.
    for (const int end : {platform::IDCANCEL, platform::IDOK}) {
        Select({0, 1, 2});
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_ADD_TO_GROUP, [end](platform::HWND dialog) {
            EXPECT_EQ(platform::GetWindowText(dialog), "Select Group");
            platform::HWND list = platform::GetDlgItem(dialog, IDC_BRING_LIST);
            EXPECT_EQ(platform::GetListItems(list), (std::vector<std::string>{"G3", "G2", "G1"}));
            EXPECT_EQ(platform::GetListSelection(list), 0);
            platform::SelectListItem(list, 2);
            platform::ClickButton(platform::GetDlgItem(dialog, end));
        });
        m_Commands.AddToGroup();
        EXPECT_TRUE(driver.Failures().empty());
        platform::ResetWindowLayer();
        if (end == platform::IDCANCEL) {
            EXPECT_EQ(Layout(0), "G1(S1 S2) S3 G2(P1 P2) G3(Q1 Q2)");
        }
    }
    // The other selected group goes in like any object.
    EXPECT_EQ(Layout(0), "G1(S1 S2 S3 G2(P1 P2)) G3(Q1 Q2)");
}

TEST_F(EditCommandsTest, AlignmentMovesEachRecordToTheSelectionsEdge)
{
    struct Case {
        unsigned command;
        // The value every record must share, from its bounds.
        float (*measure)(const Box&);
        // The same value of the selection's box before.
        float (*expected)(const Box&);
    };
    const Case cases[] = {
        {kCmdAlignLeft, [](const Box& b) { return b.left; }, [](const Box& b) { return b.left; }},
        {kCmdAlignRight, [](const Box& b) { return b.right; }, [](const Box& b) { return b.right; }},
        {kCmdAlignTop, [](const Box& b) { return b.top; }, [](const Box& b) { return b.top; }},
        {kCmdAlignBottom, [](const Box& b) { return b.bottom; }, [](const Box& b) { return b.bottom; }},
        {kCmdAlignHorizCenter, [](const Box& b) { return (b.left + b.right) / 2; },
         [](const Box& b) { return (b.left + b.right) / 2; }},
    };
    for (const Case& c : cases) {
        Open(m_Doc);
        Select({0, 1, 2});
        Box all{1e9f, 1e9f, -1e9f, -1e9f};
        for (ShapeByFrame* r : Records(0)) {
            const Box b = BoundsOf(*r);
            all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                   std::max(all.bottom, b.bottom)};
        }
        const float circleLeft = BoundsOf(*Records(0)[1]).left;
        m_Commands.Align(c.command);
        for (ShapeByFrame* r : Records(0))
            EXPECT_NEAR(c.measure(BoundsOf(*r)), c.expected(all), 1.0f) << c.command << " " << NameOf(*r);
        m_Commands.Undo();
        EXPECT_EQ(BoundsOf(*Records(0)[1]).left, circleLeft) << c.command;
    }
}

TEST_F(EditCommandsTest, SpacingEvensTheGapsAndKeepsTheOuterRecords)
{
    Select({0, 1, 2});
    // Left edges in order: rectangle, triangle, circle. Put them apart first.
    Records(0)[0]->MoveBy(-100.0f, 0.0f);
    Records(0)[1]->MoveBy(200.0f, 0.0f);
    std::vector<Box> before;
    for (ShapeByFrame* r : Records(0))
        before.push_back(BoundsOf(*r));
    m_Commands.Align(kCmdSpaceHorizontally);
    std::vector<Box> after;
    for (ShapeByFrame* r : Records(0))
        after.push_back(BoundsOf(*r));
    std::vector<Box> sorted = after;
    std::sort(sorted.begin(), sorted.end(), [](const Box& a, const Box& b) { return a.left < b.left; });
    EXPECT_NEAR(sorted[1].left - sorted[0].right, sorted[2].left - sorted[1].right, 0.01f);
    EXPECT_EQ(after[0].left, before[0].left);
    EXPECT_EQ(after[1].left, before[1].left);
}

TEST_F(EditCommandsTest, FlipsTurnsAndCentringKeepOrMoveTheSelectionsBox)
{
    // The rectangle alone: its box after each command, from its box before.
    struct Case {
        unsigned command;
        Box (*expected)(const Box&);
    };
    const Case cases[] = {
        // A mirror image fills the same box.
        {kCmdFlipHorizontally, [](const Box& b) { return b; }},
        {kCmdFlipVertically, [](const Box& b) { return b; }},
        // A quarter turn about the centre swaps width and height.
        {kCmdRotateLeft90, [](const Box& b) {
             const float cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
             const float w = b.right - b.left, h = b.bottom - b.top;
             return Box{cx - h / 2, cy - w / 2, cx + h / 2, cy + w / 2};
         }},
        {kCmdRotateRight90, [](const Box& b) {
             const float cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
             const float w = b.right - b.left, h = b.bottom - b.top;
             return Box{cx - h / 2, cy - w / 2, cx + h / 2, cy + w / 2};
         }},
        // Its centre goes to the movie frame's centre.
        {kCmdCenter, [](const Box& b) {
             const float w = b.right - b.left, h = b.bottom - b.top;
             return Box{304 - w / 2, 203 - h / 2, 304 + w / 2, 203 + h / 2};
         }},
    };
    for (const Case& c : cases) {
        Open(m_Doc);
        Select({0});
        const Box before = BoundsOf(*Records(0)[0]);
        const Box circle = BoundsOf(*Records(0)[1]);
        m_Commands.Transform(c.command);
        const Box after = BoundsOf(*Records(0)[0]);
        const Box want = c.expected(before);
        EXPECT_NEAR(after.left, want.left, 2.0f) << c.command;
        EXPECT_NEAR(after.top, want.top, 2.0f) << c.command;
        EXPECT_NEAR(after.right, want.right, 2.0f) << c.command;
        EXPECT_NEAR(after.bottom, want.bottom, 2.0f) << c.command;
        // Only the selection moves, and one undo step takes it back.
        EXPECT_EQ(BoundsOf(*Records(0)[1]).left, circle.left) << c.command;
        m_Commands.Undo();
        EXPECT_EQ(BoundsOf(*Records(0)[0]).left, before.left) << c.command;
        EXPECT_EQ(BoundsOf(*Records(0)[0]).bottom, before.bottom) << c.command;
    }
    // Flipping twice gives the drawing back point for point: a flip that
    // only kept the box would pass the table.
    Open(m_Doc);
    Select({2});
    const Box triangle = BoundsOf(*Records(0)[2]);
    m_Commands.Transform(kCmdFlipVertically);
    const Box flipped = BoundsOf(*Records(0)[2]);
    EXPECT_NEAR(flipped.top, triangle.top, 1.0f);
    m_Commands.Transform(kCmdFlipVertically);
    EXPECT_NEAR(BoundsOf(*Records(0)[2]).bottom, triangle.bottom, 1.0f);
}

// The places and points of a key frame's records.
std::vector<float> PointsOf(const std::vector<ShapeByFrame*>& records)
{
    std::vector<float> out;
    for (const ShapeByFrame* r : records)
        out.insert(out.end(), {r->m_X, r->m_Y});
    for (const ShapeByFrame* r : records)
        for (int i = 0; i < r->GetVertexCount(); ++i)
            out.insert(out.end(), {r->GetVertexAt(i)->GetX(), r->GetVertexAt(i)->GetY()});
    return out;
}

TEST_F(EditCommandsTest, SelectionWideChangesReachEveryFrameOfTheScopeAndUndoAsOne)
{
    struct Case {
        unsigned command;
        bool transform;
    };
    const Case cases[] = {{kCmdFlipVertically, true}, {kCmdRotateLeft90, true}, {kCmdAlignLeft, false},
                          {kCmdSpaceHorizontally, false}};
    for (const Case& c : cases) {
        Open(m_Doc);
        m_Host.EditingState().m_SelectionScope = 1;
        Select({0, 1, 2});
        Records(0)[1]->MoveBy(-40.0f, 0.0f);
        for (ShapeByFrame* r : Records(1))
            r->Select();
        Records(1)[1]->MoveBy(-40.0f, 0.0f);
        const std::vector<float> first = PointsOf(Records(0)), second = PointsOf(Records(1));
        c.transform ? m_Commands.Transform(c.command) : m_Commands.Align(c.command);
        EXPECT_NE(PointsOf(Records(0)), first) << c.command;
        EXPECT_NE(PointsOf(Records(1)), second) << c.command;
        // One undo takes both frames back.
        m_Commands.Undo();
        EXPECT_EQ(PointsOf(Records(0)), first) << c.command;
        EXPECT_EQ(PointsOf(Records(1)), second) << c.command;
    }
    // "This frame" leaves the second frame alone.
    Open(m_Doc);
    m_Host.EditingState().m_SelectionScope = 0;
    Select({2});
    for (ShapeByFrame* r : Records(1))
        r->Select();
    const std::vector<float> second = PointsOf(Records(1));
    m_Commands.Transform(kCmdFlipHorizontally);
    EXPECT_EQ(PointsOf(Records(1)), second);

    // Delete takes the objects selected in each frame of the scope, in one step.
    Open(m_Doc);
    m_Host.EditingState().m_SelectionScope = 1;
    Select({1});
    Records(1)[1]->Select();
    m_Commands.DeleteObjects();
    EXPECT_EQ(Names(0), (std::vector<std::string>{"S1", "S3"}));
    EXPECT_EQ(Records(1).size(), 2u);
    m_Commands.Undo();
    EXPECT_EQ(Records(0).size(), 3u);
    EXPECT_EQ(Records(1).size(), 3u);
}

TEST_F(EditCommandsTest, DeleteAndUnselectActOnTheSelectionOnly)
{
    Frame(0).DeselectAll(0);
    m_Commands.DeleteObjects();
    EXPECT_NE(m_Messages.LastText().find("First select a shape."), std::string::npos);
    EXPECT_EQ(Records(0).size(), 3u);
    Select({1});
    m_Commands.DeleteObjects();
    EXPECT_EQ(Names(0), (std::vector<std::string>{"S1", "S3"}));
    EXPECT_EQ(Records(1).size(), 3u);
    m_Commands.Undo();
    EXPECT_EQ(Names(0), (std::vector<std::string>{"S1", "S2", "S3"}));
    Select({0, 2});
    m_Commands.UnselectAll();
    EXPECT_EQ(m_Commands.SelectedCount(), 0);
}

TEST_F(EditCommandsTest, CopiedKeyFramesPasteInFrontOfTheSelectedFrameAsOftenAsAsked)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    // Nothing selected: nothing to copy, nothing to paste.
    EXPECT_FALSE(m_Commands.CopyFrames());
    EXPECT_FALSE(m_Commands.PasteFrames());

    // The second frame, without an action: no question.
    Frame(1).m_Selected = 1;
    const std::size_t shown = m_Messages.shown.size();
    ASSERT_TRUE(m_Commands.CopyFrames());
    EXPECT_EQ(m_Messages.shown.size(), shown);
    Frame(1).m_Selected = 0;
    Frame(0).m_Selected = 1;
    ASSERT_TRUE(m_Commands.PasteFrames());
    ASSERT_TRUE(m_Commands.PasteFrames());
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 4);
    // Two copies in front of the first frame, sharing its definitions; the
    // pasted records come unselected.
    for (int k : {0, 1}) {
        EXPECT_EQ(Names(k), Names(3)) << k;
        EXPECT_EQ(Records(k)[0]->GetShape(), Records(3)[0]->GetShape()) << k;
        EXPECT_NE(Records(k)[0], Records(3)[0]) << k;
        EXPECT_FALSE(Records(k)[0]->IsSelected()) << k;
        EXPECT_FALSE(Frame(k).IsSelected()) << k;
    }
    EXPECT_TRUE(Frame(2).IsSelected());
    EXPECT_TRUE(m_Doc.IsModified());

    // Each paste is one step: Undo takes the last copy away, Redo brings it back.
    ASSERT_TRUE(m_Commands.CanUndo());
    m_Commands.Undo();
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 3);
    EXPECT_EQ(Names(0), Names(2));
    EXPECT_TRUE(Frame(1).IsSelected());
    ASSERT_TRUE(m_Commands.CanRedo());
    m_Commands.Redo();
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 4);
    EXPECT_EQ(Names(1), Names(3));
    EXPECT_TRUE(Frame(2).IsSelected());
}

TEST_F(EditCommandsTest, FramesPastedAtAFrameInsideAGroupGoAfterTheGroup)
{
    // The second key frame goes into a group: K0, G, K1.
    CZevMovie& movie = m_Doc.CurrentMovie();
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 2);
    auto* group = new CFrameGroup;
    movie.InsertKeyFrameBefore(1, group);
    Frame(2).SetGroup(group);
    CVKeyFrame* member = &Frame(2);
    Frame(0).m_Selected = 1;
    ASSERT_TRUE(m_Commands.CopyFrames());
    Frame(0).m_Selected = 0;
    // Pasted with the group's frame selected: in front of the first key
    // frame after the group, here the end.
    member->m_Selected = 1;
    ASSERT_TRUE(m_Commands.PasteFrames());
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 4);
    EXPECT_EQ(&Frame(2), member);
    EXPECT_EQ(Names(3), Names(0));
    EXPECT_EQ(Frame(3).GetGroup(), nullptr);
}

TEST_F(EditCommandsTest, AddedKeyFramesGoAfterTheCurrentOneOrAtTheEndAndBecomeCurrent)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    struct Case {
        bool copy, atEnd;
        int index;    // where it goes, from the first frame
        int objects;  // what it holds
    };
    const Case cases[] = {{true, false, 1, 3}, {false, false, 1, 0}, {true, true, 2, 3}, {false, true, 2, 0}};
    for (const Case& c : cases) {
        Open(m_Doc);
        m_Host.EditingState().m_CurrentFrame = 0;
        Select({0});
        ASSERT_EQ(m_Commands.AddKeyFrame(c.copy, c.atEnd), c.index) << c.copy << c.atEnd;
        ASSERT_EQ(movie.m_KeyFrames.GetSize(), 3);
        EXPECT_EQ(m_Host.EditingState().m_CurrentFrame, c.index);
        EXPECT_EQ(Records(c.index).size(), static_cast<std::size_t>(c.objects));
        // A copy shares the definitions and keeps the selection, so a
        // transform goes on there; the frame it came from lost it.
        if (c.copy) {
            EXPECT_EQ(Records(c.index)[0]->GetShape(), Records(0)[0]->GetShape());
        }
        EXPECT_EQ(m_Commands.SelectedCount(), c.copy ? 1 : 0);
        EXPECT_FALSE(Records(0)[0]->IsSelected());
        // Undo shows the frame now at the added one's place, or the last.
        m_Commands.Undo();
        ASSERT_EQ(movie.m_KeyFrames.GetSize(), 2) << c.copy << c.atEnd;
        EXPECT_EQ(m_Host.EditingState().m_CurrentFrame, 1) << c.copy << c.atEnd;
    }
}

TEST_F(EditCommandsTest, CopyToNextFrameAddsAFrameOnlyAfterTheLastAndUndoTakesBackOnlyThat)
{
    CZevMovie& movie = m_Doc.CurrentMovie();
    Open(m_Doc);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 2);
    m_Host.EditingState().m_CurrentFrame = 0;
    EXPECT_EQ(m_Commands.CopySelectionToNextFrame(), -1);  // nothing selected
    EXPECT_EQ(m_Messages.LastText(), "First select a shape.");

    // Into the frame that follows: no frame added, and no frame edit; the
    // copy is a step of the key frames' own histories.
    Select({0});
    ASSERT_EQ(m_Commands.CopySelectionToNextFrame(), 1);
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 2);
    EXPECT_EQ(m_Host.EditingState().m_CurrentFrame, 1);
    EXPECT_FALSE(m_Commands.UndoFrameEdit());
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 2);

    // From the last frame a new one holds the copy; Ctrl+Z removes it again
    // and Ctrl+Y brings it back.
    const std::size_t shown = Records(1).size();
    ASSERT_GT(shown, 0u);
    for (ShapeByFrame* r : Records(1))
        r->Select();
    ASSERT_EQ(m_Commands.CopySelectionToNextFrame(), 2);
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 3);
    CVKeyFrame* added = movie.m_KeyFrames.GetAt(2);
    EXPECT_EQ(Records(2).size(), shown);
    ASSERT_TRUE(m_Commands.CanUndo());
    m_Commands.Undo();
    EXPECT_EQ(movie.m_KeyFrames.GetSize(), 2);
    EXPECT_EQ(Records(1).size(), shown);
    ASSERT_TRUE(m_Commands.CanRedo());
    m_Commands.Redo();
    ASSERT_EQ(movie.m_KeyFrames.GetSize(), 3);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(2), added);
    EXPECT_EQ(Records(2).size(), shown);
}

}  // namespace

namespace {

// The buffer carried through its selection document (as into another
// timeline) comes back on definitions marked pasted; the first paste that
// shares such a definition takes the mark off, by either paste.
TEST_F(EditCommandsTest, ACarriedDefinitionIsMarkedPastedUntilAPasteSharesIt)
{
    const struct {
        const char* paste;
        std::function<bool(CEditCommands&)> run;
    } pastes[] = {{"Paste Objects", [](CEditCommands& c) { return c.PasteObjects(false); }},
                  {"Paste Objects to End", [](CEditCommands& c) { return c.PasteObjectsToFrames(0, 1); }}};
    for (const auto& p : pastes) {
        Select({0});
        m_Commands.CopyObjects();
        CZevMovie& movie = m_Doc.CurrentMovie();
        std::string buffer = m_Doc.GetWorkingFolder();
        if (!buffer.empty() && buffer.back() != '\\')
            buffer += '\\';
        ASSERT_EQ(movie.WriteSelectionDocument(buffer + "~tempbuf.zev", 1), 1) << p.paste;
        movie.DeleteBufferObjects();
        ASSERT_EQ(movie.ReadSelectionDocument(1, 0, 0), 1) << p.paste;
        ASSERT_EQ(movie.GetBufferShapeCount(), 1) << p.paste;
        CShapeParent* carried = movie.GetBufferShape(0)->GetShape();
        EXPECT_EQ(carried->m_PastedMark, 1) << p.paste;
        EXPECT_EQ(Records(0)[0]->GetShape()->m_PastedMark, 0) << p.paste << ": the copied one is not pasted";
        ASSERT_TRUE(p.run(m_Commands)) << p.paste;
        EXPECT_EQ(Records(0).back()->GetShape(), carried) << p.paste << ": the paste shares the definition";
        EXPECT_EQ(carried->m_PastedMark, 0) << p.paste;
    }
}

}  // namespace
