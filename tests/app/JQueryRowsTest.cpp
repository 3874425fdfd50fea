// The property window of the jQuery Mobile widgets: a row for each choice or
// Boolean attribute of the widget's kind, a choice applied to every selected
// widget as one undo step, kept by the saved document and written into the
// exported page.
#include "AppTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/PropertiesDlg.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "export/html5/page/FolderExport.h"
#include "export/html5/page/PageWriter.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "platform/ui/Window.h"
#include "properties/PropertyList.h"

namespace {

// Three buttons stand on the stage: go and back are selected, home is not. Their icons differ at
// the start, none for go and home and back for the second, so a test can see a mixed selection, a
// change to both and a widget that must stay as it was.
class JQueryRowsTest : public AppTest {
protected:
    JQueryRowsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        Shown().DeselectShapes();
        go = Place("go", "Go", true, 0);
        // The steps of 60 with a height of 40 keep the buttons apart: 0 to 40, 60 to 100 and 120
        // to 160.
        back = Place("back", "Back", true, 60);
        // Choice 6 of the icon attribute is the one named back, the value that undo must bring
        // back to this widget and not to the other.
        back->SetNumberAttribute("data-icon", 6);
        home = Place("home", "Home", false, 120);
    }
    ~JQueryRowsTest() override
    {
        // The application drops its pointer to the frame before the members, the frame among them,
        // are destroyed.
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    // The widget is returned, not its record: the attributes under test live on the widget, while
    // position and selection are on the record. A test that needs the record has to search the key
    // frame for it.
    CShapeJQueryButton* Place(const char* name, const char* caption, bool selected, float y)
    {
        auto* widget = new CShapeJQueryButton(name);
        widget->SetText(caption);
        widget->SetFontSize(16);
        widget->LoadWidgetDefinition();
        doc.CurrentMovie().AddShapeParent(widget);
        auto* record = new CJQueryButtonByFrame;
        record->SetShape(widget);
        record->m_Y = y;
        record->m_Width = 120;
        record->m_Height = 40;
        record->m_Selected = selected ? 1 : 0;
        Shown().AddShape(record);
        return widget;
    }
    CVKeyFrame& Shown() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    // The panel must have been opened before. It is asked for again on each call, so no reference
    // is kept across a change after which the window may have been built anew.
    properties::CPropertyList& All()
    {
        CPropertiesDlg* panel = frame.GetPropertiesPanel();
        EXPECT_NE(panel, nullptr);
        return *panel->GetAllList();
    }
    std::vector<std::string> Labels()
    {
        std::vector<std::string> out;
        for (int i = 0; i < All().GetItemCount(); ++i)
            out.push_back(All().GetItem(i)->m_strLabel);
        return out;
    }
    properties::CPropertyItem& Row(const std::string& label)
    {
        for (int i = 0; i < All().GetItemCount(); ++i)
            if (All().GetItem(i)->m_strLabel == label)
                return *All().GetItem(i);
        ADD_FAILURE() << "no row " << label;
        static properties::CPropertyItem none(0, "", "", true, false);
        return none;
    }
    int Shows(const std::string& label)
    {
        // The start value -2 is neither an index nor -1, which the row gives for differing values,
        // so a call that sets nothing cannot pass for either.
        int index = -2;
        Row(label).GetCurSel(index);
        return index;
    }
    // The user's pick in the row's drop-down.
    void Choose(const std::string& label, int index)
    {
        // Setting the index is not enough: Activate applies the pick, and the pump lets posted
        // work finish before the attributes are read.
        Row(label).SetCurSel(index);
        Row(label).Activate();
        platform::PumpPostedMessages();
    }
    // This reads the widget itself and not the window, so a row that merely looks changed does not
    // satisfy a check.
    static std::string Attribute(CShapeJQuery& widget, const char* name)
    {
        std::string value;
        widget.GetAttribute(name, value);
        return value;
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    CShapeJQueryButton* go = nullptr;
    CShapeJQueryButton* back = nullptr;
    CShapeJQueryButton* home = nullptr;
};

TEST_F(JQueryRowsTest, TheButtonsWindowHasARowPerChoiceOfItsKind)
{
    frame.OpenPropertiesPanel();
    CPropertiesDlg* panel = frame.GetPropertiesPanel();
    ASSERT_NE(panel, nullptr);
    // The selection holds two widgets of one kind, and the window is the one for that kind, not a
    // general one.
    EXPECT_STREQ(panel->ClassName(), "CJQueryButtonPropertiesDlg");
    EXPECT_TRUE(panel->IsJQueryButtonDlg());
    EXPECT_TRUE(panel->IsJQueryWidgetDlg());
    // A stand-alone button: no toolbar position.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Look", "  Position/size", "  Label", "  Icon", "  Icon position",
                                                  "  Inline", "  Mini", "  Rounded corners", "  Shadow", "  Theme",
                                                  "  Disabled", "Behavior", "  Action"}));
    // Number, key, choice count and help text are checked on one row. The key is the attribute's
    // own name, the same that the exported page writes.
    EXPECT_EQ(Row("  Icon").m_nId, 200);
    EXPECT_EQ(Row("  Icon").m_strKey, "data-icon");
    EXPECT_EQ(Row("  Icon").GetChoiceCount(), 20);
    EXPECT_EQ(Row("  Icon").m_strHelp, "The picture shown on the button.");
    // The two selected buttons' icons differ.
    EXPECT_EQ(Shows("  Icon"), -1);
    // Boolean rows list true first and false second, so index 1 is false here and 0 on the next
    // line is true. Both buttons agree on these values, so an index is shown and not -1.
    EXPECT_EQ(Shows("  Inline"), 1) << "false";
    EXPECT_EQ(Shows("  Rounded corners"), 0) << "true";
    EXPECT_EQ(Shows("  Theme"), 0);
    // A text row has one value to show even for two widgets. It takes that of back, which was
    // added to the frame after go.
    EXPECT_EQ(Row("  Label").m_strValue, "Back") << "the topmost widget's";
    EXPECT_EQ(panel->GetBehaviorList()->GetItemCount(), 1);
    EXPECT_EQ(panel->GetEffectsList()->GetItemCount(), 0);
}

TEST_F(JQueryRowsTest, AChoiceReachesEverySelectedWidgetAndUndoPutsItBack)
{
    frame.OpenPropertiesPanel();
    // The constructor's preparations may have marked the document, so the flag is cleared to make
    // the later check speak for the choice alone.
    doc.SetModifiedFlag(0);
    Choose("  Icon", 3);
    EXPECT_EQ(Attribute(*go, "data-icon"), "arrow-r");
    EXPECT_EQ(Attribute(*back, "data-icon"), "arrow-r");
    EXPECT_EQ(Attribute(*home, "data-icon"), "none") << "a widget not selected keeps its value";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Shows("  Icon"), 3) << "the window follows";
    Choose("  Inline", 0);
    EXPECT_EQ(Attribute(*go, "data-inline"), "true");
    EXPECT_EQ(Shows("  Inline"), 0);

    // Two choices made two steps, undone in reverse: the first undo returns Inline to false and
    // leaves the icon at arrow-r, the second returns the icons. Had one choice made a step per
    // widget, these values would not come back together.
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(Attribute(*go, "data-inline"), "false");
    EXPECT_EQ(Attribute(*go, "data-icon"), "arrow-r");
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(Attribute(*go, "data-icon"), "none");
    EXPECT_EQ(Attribute(*back, "data-icon"), "back") << "each widget gets its own value back";
    // The panel is brought up to date by hand before it is read. With none and back restored the
    // icons differ again, hence -1.
    frame.UpdatePropertiesPanel();  // as idle time does
    EXPECT_EQ(Shows("  Icon"), -1);
    // After two undos a single redo brings back the earlier choice, the icon, and not Inline.
    frame.RunCommand(editing::kCmdRedo);
    EXPECT_EQ(Attribute(*back, "data-icon"), "arrow-r");
}

TEST_F(JQueryRowsTest, TheChoiceIsSavedAndWrittenIntoThePage)
{
    frame.OpenPropertiesPanel();
    // Theme index 2 is the value b and Mini index 0 is true; these are the texts looked for in the
    // file and in the page.
    Choose("  Theme", 2);
    Choose("  Mini", 0);
    const std::filesystem::path saved = scratch.Path() / "widgets.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);

    CZevDoc again;
    ASSERT_EQ(again.OnOpenDocument(saved), 1);
    CShapeJQuery* reopened = nullptr;
    // The movie's shapes need not be jQuery widgets, so the cast skips other kinds, and the button
    // is then found by its name.
    for (int i = 0; i < again.CurrentMovie().GetShapeParentCount(); ++i)
        if (auto* widget = dynamic_cast<CShapeJQuery*>(again.CurrentMovie().GetShapeParent(i))) {
            std::string name;
            widget->GetName(name);
            if (name == "go")
                reopened = widget;
        }
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Attribute(*reopened, "data-theme"), "b");
    EXPECT_EQ(Attribute(*reopened, "data-mini"), "true");

    const std::filesystem::path page = scratch.Path() / "page" / "index.html";
    std::filesystem::create_directories(page.parent_path());
    // The reopened document is exported, not the one edited, so the values in the page have been
    // through the saved file.
    const html5::FolderExportResult result =
        html5::ExportHtml5ToFolder(again, page.string(), html5::PageStyle::MobilePages);
    ASSERT_TRUE(result.ok) << result.problem;
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    const std::string html = text.str();
    const std::size_t at = html.find("id=\"go\"");
    ASSERT_NE(at, std::string::npos) << html;
    // The text is cut from the id to the end of its tag. For id="go" data-theme="b"> it yields the
    // part before the closing bracket, so an attribute of a later element cannot match by mistake.
    const std::string tag = html.substr(at, html.find('>', at) - at);
    EXPECT_NE(tag.find("data-theme=\"b\""), std::string::npos) << tag;
    EXPECT_NE(tag.find("data-mini=\"true\""), std::string::npos) << tag;
    // The widget left alone keeps the defaults, which write nothing.
    const std::size_t other = html.find("id=\"home\"");
    ASSERT_NE(other, std::string::npos);
    EXPECT_EQ(html.substr(other, html.find('>', other) - other).find("data-theme=\"b\""), std::string::npos);
}

// A toolbar's window: its content in place of a caption, no place of its
// own (it spans the page), its own kind's attributes.
// A control group's Position/size row gives the box the stage draws, as a
// button put at the same place gives it, with or without members (it gave
// far-off numbers from its members' unplaced boxes).
TEST_F(JQueryRowsTest, AControlGroupsPositionIsTheBoxTheStageDraws)
{
    Shown().DeselectShapes();
    CJQueryButtonByFrame* probe = nullptr;
    // The fixture keeps home's widget but not its record, so the record is found through the shape
    // it places.
    for (ShapeByFrame* record : Shown().CurrentShapes())
        if (record && record->GetShape() == home)
            probe = static_cast<CJQueryButtonByFrame*>(record);
    ASSERT_NE(probe, nullptr);
    probe->m_X = 236;
    probe->m_Y = 167;
    probe->m_Selected = 1;
    // The values are taken while the button alone is selected. It is deselected at once, so that
    // the group is later the only selection measured.
    const CSelectionValues button = frame.SelectionValues();
    probe->m_Selected = 0;
    ASSERT_TRUE(button.any);

    auto* group = new CShapeJQueryContainer("sizes");
    group->LoadWidgetDefinition();
    doc.CurrentMovie().AddShapeParent(group);
    auto* record = new CJQueryContainerShapeGroup;
    record->SetShape(group);
    record->m_X = 236;
    record->m_Y = 167;
    record->m_Selected = 1;
    Shown().AddShape(record);
    // The first pass measures the empty group; the second adds one check box and measures again.
    // The position must be the same both times.
    for (int members = 0; members < 2; ++members) {
        SCOPED_TRACE(members);
        if (members) {
            auto* box = new CShapeJQueryCheckBox("small");
            box->SetText("Small");
            box->LoadWidgetDefinition();
            box->MarkContainerItem();
            doc.CurrentMovie().AddShapeParent(box);
            auto* member = new CJQueryCheckBoxByFrame;
            member->SetShape(box);
            record->AddChild(member);
        }
        const CSelectionValues values = frame.SelectionValues();
        ASSERT_TRUE(values.any);
        EXPECT_FLOAT_EQ(values.x, button.x);
        EXPECT_FLOAT_EQ(values.y, button.y);
        // Position is compared with the button's, but size with the group's own box, since a group
        // need not be as large as a button.
        EXPECT_FLOAT_EQ(values.width, record->GetBoxWidth());
        EXPECT_FLOAT_EQ(values.height, record->GetBoxHeight());
    }
}

TEST_F(JQueryRowsTest, AToolbarsWindowShowsItsContent)
{
    CShapeJQueryToolbar bar("hdr");
    bar.LoadWidgetDefinition();
    bar.SetNumberAttribute("data-theme", 2);
    // The selection is filled in by hand, so the window is tested without a document, a frame or a
    // placed toolbar.
    CSelectionValues values;
    values.any = true;
    values.summary.m_nCount = 1;
    values.dialogClass = "CJQueryToolbarPropertiesDlg";
    values.widget.attributes = bar.m_Parameters;
    // The choices are pushed in the order of the attributes, so entry i of one belongs to entry i
    // of the other.
    for (int i = 0; i < bar.m_Parameters.GetValueCount(); ++i)
        values.widget.choices.push_back(bar.m_Parameters.GetChoiceAt(i));
    values.widget.secondText = "Button [Home]";
    std::unique_ptr<CPropertiesDlg> panel = MakePropertiesDlg(values, {});
    ASSERT_TRUE(panel->Create(nullptr, platform::RECT{0, 0, 300, 400}, values));
    EXPECT_STREQ(panel->ClassName(), "CJQueryToolbarPropertiesDlg");
    properties::CPropertyList& all = *panel->GetAllList();
    std::vector<std::string> labels;
    for (int i = 0; i < all.GetItemCount(); ++i)
        labels.push_back(all.GetItem(i)->m_strLabel);
    EXPECT_EQ(labels, (std::vector<std::string>{"Look", "  Content", "  Place", "  Fixed", "  Theme", "  Disabled"}));
    // Indexes follow the label list above: 1 is Content, which shows the second text given, and 4
    // is Theme, which shows the index 2 set on the toolbar.
    EXPECT_EQ(all.GetItem(1)->m_strValue, "Button [Home]");
    int theme = -1;
    all.GetItem(4)->GetCurSel(theme);
    EXPECT_EQ(theme, 2);
    EXPECT_EQ(panel->GetBehaviorList()->GetItemCount(), 0);
    panel->DestroyWindow();
}

// What a group member's window leaves out, and what a widget alone shows.
TEST(JQueryAttributeFilter, MembersLeaveOutWhatTheirGroupDecides)
{
    // With no flag set, alone stands for a widget outside every group. The others raise the flags
    // of their place, and some of their own kind as well.
    CJQueryWidgetValues alone, toolbarButton, soleToolbarButton, navbarInToolbar, inNavbar, textInList, inGroup;
    toolbarButton.toolbarMember = true;
    soleToolbarButton.toolbarMember = soleToolbarButton.soleToolbarButton = true;
    navbarInToolbar.toolbarMember = navbarInToolbar.navbarWidget = true;
    inNavbar.navbarMember = true;
    textInList.listViewMember = textInList.textWidget = true;
    inGroup.containerMember = true;
    // Several cases come in pairs that differ by one flag: toolbar-position is hidden for a
    // toolbar button but shown for the sole one, and data-iconpos is hidden for a toolbar button
    // but shown for a navbar in the toolbar.
    const struct {
        const CJQueryWidgetValues& widget;
        const char* name;
        bool shown;
    } cases[] = {
        {alone, "data-icon", true},           {alone, "toolbar-position", false},
        {alone, "data-mini", true},           {alone, "htag", true},
        {toolbarButton, "data-iconpos", false}, {toolbarButton, "data-inline", false},
        {toolbarButton, "data-disabled", false}, {toolbarButton, "toolbar-position", false},
        {toolbarButton, "data-theme", true},  {soleToolbarButton, "toolbar-position", true},
        {navbarInToolbar, "data-role", false}, {navbarInToolbar, "data-iconpos", true},
        {inNavbar, "data-corners", false},    {inNavbar, "data-theme", false},
        {inNavbar, "data-shadow", false},     {inNavbar, "data-mini", false},
        {inNavbar, "data-icon", true},        {textInList, "htag", false},
        {textInList, "data-inline", false},   {inGroup, "data-mini", false},
        {inGroup, "data-theme", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowsWidgetAttribute(c.name, c.widget), c.shown) << c.name;
}

}  // namespace
