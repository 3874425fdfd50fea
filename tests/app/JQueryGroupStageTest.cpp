// The jQuery Mobile group widgets on the main window's stage: a click on a
// widget inside a list view picks the list, Delete takes it with all it
// holds, Copy and Paste give a toolbar and its buttons new definitions
// named by kind, a drag moves a control group's own place; the saved
// document keeps every change.
#include "AppTestSupport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/MainFrame.h"
#include "app/ZevView.h"
#include "document/ZevDoc.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "render/surface/DibSurface.h"

namespace {

constexpr unsigned kDeleteObjects = 32796;
constexpr unsigned kUngroup = 32817;

class JQueryGroupStageTest : public AppTest {
protected:
    JQueryGroupStageTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        // Only the widgets of this test on the stage.
        for (ShapeByFrame* record : KeyFrame().CurrentShapes())
            if (record)
                record->m_Selected = 1;
        KeyFrame().DeleteSelectedShapes();
    }
    ~JQueryGroupStageTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    CVKeyFrame& KeyFrame() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    CZevView& View() { return *frame.GetZevView(); }

    // A group at (x, y) of the stage holding buttons, members of its kind.
    template <class Definition, class Record>
    Record* AddGroup(const char* name, float x, float y, const std::vector<const char*>& buttons)
    {
        auto* definition = new Definition(name);
        definition->LoadWidgetDefinition();
        definition->AssignTopLevel(doc.CurrentMovie());
        doc.CurrentMovie().AddShapeParent(definition);
        auto* group = new Record;
        group->SetShape(definition);
        group->m_X = x;
        group->m_Y = y;
        group->m_Height = 45;
        KeyFrame().AddShape(group);
        for (const char* caption : buttons) {
            auto* widget = new CShapeJQueryButton(caption);
            widget->SetText(caption);
            widget->LoadWidgetDefinition();
            widget->AssignTopLevel(doc.CurrentMovie());
            doc.CurrentMovie().AddShapeParent(widget);
            if (group->IsJQueryListView())
                widget->MarkListViewItem();
            else if (group->IsJQueryToolbar())
                widget->MarkToolbarItem();
            else
                widget->MarkContainerItem();
            auto* button = new CJQueryButtonByFrame;
            button->SetShape(widget);
            group->AddChild(button);
        }
        return group;
    }
    // The middle of the record's box in the view.
    IntPoint Middle(const ShapeByFrame& record)
    {
        const IntPoint o = View().StageOrigin();
        CRect r;
        record.GetBoundingRect(r, CPoint{o.x, o.y}, frame.State().m_Zoom);
        return IntPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Send(platform::UINT message, unsigned flags, IntPoint p)
    {
        platform::SendMessage(View().m_hWnd, message, flags, platform::MAKELPARAM(p.x, p.y));
    }
    void Click(IntPoint p)
    {
        Send(platform::WM_LBUTTONDOWN, tools::kMkLButton, p);
        Send(platform::WM_LBUTTONUP, 0, p);
    }
    void Drag(IntPoint from, IntPoint to)
    {
        Send(platform::WM_LBUTTONDOWN, tools::kMkLButton, from);
        // A move sooner after the press is still part of a click.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        Send(platform::WM_MOUSEMOVE, tools::kMkLButton, IntPoint{(from.x + to.x) / 2, (from.y + to.y) / 2});
        Send(platform::WM_MOUSEMOVE, tools::kMkLButton, to);
        Send(platform::WM_LBUTTONUP, 0, to);
    }
    static std::string NameOf(const ShapeByFrame& record)
    {
        std::string name;
        if (record.GetShape())
            record.GetShape()->GetName(name);
        return name;
    }
    // The shown key frame's record of the named definition (each edit's
    // undo step gives the frame records of its own).
    ShapeByFrame* Find(const std::string& name)
    {
        for (ShapeByFrame* record : KeyFrame().CurrentShapes())
            if (record && NameOf(*record) == name)
                return record;
        return nullptr;
    }
    std::vector<std::string> Names(CVKeyFrame& frame)
    {
        std::vector<std::string> out;
        for (ShapeByFrame* record : frame.CurrentShapes())
            if (record)
                out.push_back(NameOf(*record));
        return out;
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(JQueryGroupStageTest, AClickedMemberPicksItsGroupAndEditsTakeTheGroupWhole)
{
    ShapeByFrame* list = AddGroup<CShapeJQueryListView, CJQueryListViewShapeGroup>("fruit", 40, 40, {"Apple", "Pear"});
    ShapeByFrame* bar = AddGroup<CShapeJQueryToolbar, CJQueryToolbarShapeGroup>("bar", 0, 0, {"Back", "Home"});
    ShapeByFrame* sizes = AddGroup<CShapeJQueryContainer, CJQueryContainerShapeGroup>("sizes", 260, 60, {"S", "L"});
    ShapeByFrame* empty = AddGroup<CShapeJQueryContainer, CJQueryContainerShapeGroup>("empty", 420, 200, {});
    // Drawn, the groups lay their buttons out and the bar docks to the
    // movie's edge, as on the stage.
    CDibSurface surface;
    ASSERT_EQ(surface.Create(800, 600), 1);
    ShapeDrawRequest request;
    request.surface = &surface;
    request.zoom = 1.0f;
    for (ShapeByFrame* group : std::vector<ShapeByFrame*>{list, bar, sizes})
        group->Draw(request);
    ShapeByFrame* pear = list->GetChildAt(1);
    ASSERT_GT(pear->m_Y, list->m_Y);
    frame.RunCommand(tools::kToolSelectObjects);

    // A click on the second button selects the list, not the button.
    Click(Middle(*pear));
    EXPECT_TRUE(list->IsSelected());
    EXPECT_FALSE(pear->IsSelected());
    EXPECT_FALSE(empty->IsSelected());
    frame.State().UpdateSelectionKind();
    ASSERT_TRUE(frame.QueryCommand(kDeleteObjects).m_bEnabled);
    frame.RunCommand(kDeleteObjects);
    EXPECT_EQ(Names(KeyFrame()), (std::vector<std::string>{"bar", "sizes", "empty"}))
        << "the list goes whole; the unselected empty group stays";

    // Copy and Paste: a second toolbar with definitions of its own.
    KeyFrame().DeselectAll(0);
    bar = Find("bar");
    ASSERT_NE(bar, nullptr);
    bar->Select();
    frame.State().UpdateSelectionKind();
    EXPECT_FALSE(frame.QueryCommand(kUngroup).m_bEnabled) << "a toolbar is not broken into loose members";
    frame.RunCommand(ID_EDIT_COPY);
    frame.RunCommand(ID_EDIT_PASTE);
    ASSERT_EQ(KeyFrame().GetShapeCount(), 4);
    ShapeByFrame* pasted = nullptr;
    for (ShapeByFrame* record : KeyFrame().CurrentShapes())
        if (record && record != bar && record->IsJQueryToolbar())
            pasted = record;
    ASSERT_NE(pasted, nullptr);
    const std::string pastedName = NameOf(*pasted);
    EXPECT_EQ(pastedName.rfind("tbar", 0), 0u) << pastedName;
    ASSERT_EQ(pasted->GetChildCount(), 2);
    std::vector<std::string> buttons;
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(pasted->GetChildAt(i)->GetShape(), bar->GetChildAt(i)->GetShape());
        EXPECT_TRUE(pasted->GetChildAt(i)->GetShape()->IsToolbarItem());
        buttons.push_back(NameOf(*pasted->GetChildAt(i)));
        EXPECT_EQ(buttons.back().rfind("jbtn", 0), 0u) << buttons.back();
    }

    // Clicked, then dragged from inside, the control group moves its own
    // place only.
    KeyFrame().DeselectAll(0);
    bar = Find("bar");
    sizes = Find("sizes");
    ASSERT_TRUE(bar && sizes);
    frame.State().UpdateSelectionKind();
    const float x0 = sizes->m_X, y0 = sizes->m_Y, barY = bar->m_Y;
    const float childX = sizes->GetChildAt(0)->m_X;
    const IntPoint from = Middle(*sizes);
    Click(from);
    Drag(from, IntPoint{from.x + 30, from.y + 20});
    const float zoom = frame.State().m_Zoom;
    bar = Find("bar");
    sizes = Find("sizes");
    ASSERT_TRUE(bar && sizes);
    EXPECT_FLOAT_EQ(sizes->m_X, x0 + 30 / zoom);
    EXPECT_FLOAT_EQ(sizes->m_Y, y0 + 20 / zoom);
    EXPECT_EQ(sizes->GetChildAt(0)->m_X, childX);
    EXPECT_EQ(bar->m_Y, barY) << "the drag reached an object it did not start on";

    const std::filesystem::path saved = scratch.Path() / "groups.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    CZevDoc again;
    ASSERT_EQ(again.OnOpenDocument(saved), 1);
    CVKeyFrame& read = *again.GetKeyFrame(0);
    std::vector<std::string> names = Names(read);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "fruit"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), pastedName), 1);
    for (ShapeByFrame* record : read.CurrentShapes()) {
        if (NameOf(*record) == pastedName) {
            ASSERT_EQ(record->GetChildCount(), 2);
            EXPECT_EQ(NameOf(*record->GetChildAt(1)), buttons[1]);
        }
        if (NameOf(*record) == "sizes") {
            EXPECT_FLOAT_EQ(record->m_X, x0 + 30 / zoom);
            EXPECT_EQ(record->GetChildCount(), 2);
        }
    }
}

}  // namespace
