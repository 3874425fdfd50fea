// The jQuery Mobile widgets on the stage: the size each kind takes from its
// caption and attributes, the groups' layouts, selection through the group,
// and the sketches drawn into a surface (kept as a PNG to look at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../model/MovieServicesSupport.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/PngFile.h"
#include "render/surface/DibSurface.h"

namespace fs = std::filesystem;

namespace {

// Fixture that opens a fresh document and makes it the document host for the length of one test.
// Member order matters: m_Doc is declared before m_Previous, so it already exists when its address
// is handed to SetDocumentHost, and the message recorder and frame state are built before it and
// destroyed after it.
class JQueryStage : public ::testing::Test {
protected:
    JQueryStage() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        // Uses EXPECT rather than ASSERT because a fatal assertion returns from the function,
        // which a constructor does not allow.
        EXPECT_EQ(m_Doc.OnNewDocument(), 1) << m_Messages.LastText();
        m_Font = new CShapeFont("DejaVu Sans", 400, 0, GetKeyboardCharSet(), 0);
        m_Doc.AddShapeFont(m_Font);
    }
    // The body runs before any member is destroyed, so the records are deleted while m_Doc is
    // still alive and still the host. The previous host is back in place before m_Doc goes.
    ~JQueryStage() override
    {
        for (ShapeByFrame* record : m_Records)
            delete record;
        SetDocumentHost(m_Previous);
    }

    // A widget of the current movie; its caption's outlines are in the font
    // unless `font` is false.
    template <class Definition, class Record>
    Record& Widget(const char* name, const char* caption, bool font = true, bool own = true)
    {
        // Builds the definition first, gives it to the document, then points a new record at it.
        // With `own` true the destructor deletes the record; callers that pass the record to a
        // group or a key frame use false, as it would otherwise be deleted from two places.
        auto* widget = new Definition(name);
        widget->SetText(caption);
        widget->SetFontSize(18);
        widget->LoadWidgetDefinition();
        // Outlines are built for this caption's characters only, so a test that needs other text
        // measured or drawn with real glyphs has to create the widget with that text.
        if (font) {
            widget->SetFont(m_Font);
            platform::LOGFONT description = DescribeForOutlines(*m_Font);
            BuildGlyphs(description, *m_Font, caption, 0);
        }
        m_Doc.AddShapeParent(widget);
        auto* record = new Record;
        record->SetShape(widget);
        if (own)
            m_Records.push_back(record);
        return *record;
    }
    template <class Definition, class Record>
    Record& Group(const char* name)
    {
        // Same steps as for a widget but without caption or font. The record is kept for deletion
        // by the fixture, so it must not also be added to a key frame.
        auto* group = new Definition(name);
        group->LoadWidgetDefinition();
        m_Doc.AddShapeParent(group);
        auto* record = new Record;
        record->SetShape(group);
        m_Records.push_back(record);
        return *record;
    }
    // A button without caption: 44 by 12 inside, no icon.
    CJQueryButtonByFrame& PlainButton(const char* name, ShapeByFrame* group = nullptr)
    {
        // The fixture keeps the record only when there is no group; with a group, AddChild below
        // takes it and m_Records must not list it.
        auto& button = Widget<CShapeJQueryButton, CJQueryButtonByFrame>(name, "", true, group == nullptr);
        button.GetShape()->SetNumberAttribute("data-icon", 0);
        if (group) {
            // The definition is marked as a member of the group's kind before it is added, since
            // the mark changes how the button is measured: 80 by 47 alone, 44 by 12 as a list
            // item.
            if (group->IsJQueryListView())
                button.GetShape()->MarkListViewItem();
            else
                button.GetShape()->MarkContainerItem();
            group->AddChild(&button);
        }
        return button;
    }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    CShapeFont* m_Font = nullptr;
    std::vector<ShapeByFrame*> m_Records;
};

// Width and height as one value, so that one EXPECT_EQ covers both. The comparison is exact float
// equality, which works because the expected sizes are whole numbers.
struct Size {
    float width, height;
    bool operator==(const Size&) const = default;
};

Size SizeOf(const ShapeByFrame& record) { return {record.GetBoxWidth(), record.GetBoxHeight()}; }

// Lets a failed EXPECT_EQ print the two sizes as numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << " x " << s.height; }

TEST_F(JQueryStage, EachKindTakesItsSizeFromCaptionAndAttributes)
{
    // data-icon: 0 none, 1 home; data-iconpos: 0 left, 2 top, 3 bottom.
    const struct {
        int icon, position;
        bool listed;
        // Expected size. An empty caption measures 44 by 12; a free button adds 36 and 35, giving
        // 80 by 47. A left icon adds 25 to the width (105), a top or bottom position adds 25 to
        // the height (72), even with icon 0 as in the fourth row. A list item drops the 36 and 35
        // but keeps the icon's 25.
        Size size;
    } buttons[] = {
        {0, 0, false, {80, 47}}, {1, 0, false, {105, 47}}, {1, 2, false, {80, 72}}, {0, 3, false, {80, 72}},
        {0, 0, true, {44, 12}},  {1, 0, true, {69, 12}},   {1, 2, true, {44, 37}},
    };
    for (const auto& c : buttons) {
        auto& button = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("b", "");
        button.GetShape()->SetNumberAttribute("data-icon", c.icon);
        button.GetShape()->SetNumberAttribute("data-iconpos", c.position);
        if (c.listed)
            button.GetShape()->MarkListViewItem();
        button.m_Width = 300;  // the stored size does not count
        EXPECT_EQ(SizeOf(button), c.size) << c.icon << " " << c.position << " " << c.listed;
        // Measuring must not write its result back into the record; storing the size is the job of
        // CopySizeToAllFrames.
        EXPECT_EQ(button.m_Width, 300);
    }
    // A caption widens the button by its advance; without a font it counts
    // as 10 by 16.
    auto& ok = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("ok", "OK");
    int tw = 0, th = 0;
    // GetShape returns a more general type, so the cast is needed to reach GetTextExtent.
    static_cast<CShapeJQuery*>(ok.GetShape())->GetTextExtent(tw, th);
    EXPECT_GT(tw, 10);
    EXPECT_GT(th, 5);
    // The same 36 and 35 of padding as for the empty button, now around the measured caption. The
    // advance depends on the font found on the machine, so the expectation is computed rather than
    // written out.
    EXPECT_EQ(SizeOf(ok), (Size{static_cast<float>(tw + 36), static_cast<float>(th + 35)}));
    EXPECT_EQ(SizeOf(Widget<CShapeJQueryText, CJQueryTextByFrame>("t", "Title", false)), (Size{10, 63}));

    auto& input = Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>("i", "", false);
    input.m_Width = 150;
    input.m_Height = 90;
    // A text input keeps its stored width but not its stored height: 150 stays, 90 is replaced by
    // 37.
    EXPECT_EQ(SizeOf(input), (Size{150, 37}));
    // The number is an index into the attribute's values, so 0 here switches the mini form on and
    // the height drops from 37 to 33.
    input.GetShape()->SetNumberAttribute("data-mini", 0);  // "true"
    EXPECT_EQ(SizeOf(input), (Size{150, 33}));

    auto& check = Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>("c", "", false);
    auto& radio = Widget<CShapeJQueryRadioBox, CJQueryRadioBoxByFrame>("r", "", false);
    // Without a font the caption counts as 10 by 16. The height is the larger of 16 and the box's
    // 18, plus 28, which makes 46; the width is 10 plus 53.
    EXPECT_EQ(SizeOf(check), (Size{63, 46}));
    EXPECT_EQ(SizeOf(radio), (Size{63, 46}));
    // The box's 18 is the least height of the caption's row.
    auto& tall = Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>("tall", "Tg");
    tall.GetShape()->SetFontSize(60);
    static_cast<CShapeJQuery*>(tall.GetShape())->GetTextExtent(tw, th);
    // If the caption were no taller than 18, the box's minimum would decide the height and the
    // next check would prove nothing about the caption.
    ASSERT_GT(th, 18);
    EXPECT_EQ(tall.GetBoxHeight(), static_cast<float>(th + 28));

    // The label room above the body is the kind's, and copies keep it.
    EXPECT_EQ(ok.GetVerticalOffset(), 8);
    EXPECT_EQ(input.GetVerticalOffset(), 8);
    EXPECT_EQ(check.GetVerticalOffset(), 8);
    // The clone belongs to the test, not to m_Records, so the unique_ptr is what frees it.
    std::unique_ptr<ShapeByFrame> copy(radio.Clone());
    EXPECT_EQ(copy->GetVerticalOffset(), 8);
    EXPECT_EQ(std::string(copy->GetRuntimeClass()), "CJQueryRadioBoxByFrame");
    EXPECT_TRUE(copy->IsJQueryRadioBox());
}

TEST_F(JQueryStage, GroupsMeasureTheirChildren)
{
    // data-type: 0 vertical, 1 horizontal.
    auto& column = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("col");
    // A container without children falls back to 100 by 100 instead of collapsing to nothing.
    EXPECT_EQ(SizeOf(column), (Size{100, 100}));
    for (const char* name : {"i1", "i2"}) {
        // The last argument is false because the column takes the record.
        auto& input = Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>(name, "", false, false);
        input.m_Width = 120;
        input.GetShape()->MarkContainerItem();
        column.AddChild(&input);
    }
    // A column is as wide as its widest child and puts 12 between two inputs: 37 + 12 + 37 = 86.
    EXPECT_EQ(SizeOf(column), (Size{120, 37 + 12 + 37}));

    // A text child brings a gap before it and one at the end.
    auto& mixed = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("mixed");
    auto& text = Widget<CShapeJQueryText, CJQueryTextByFrame>("t", "", false, false);
    text.GetShape()->MarkContainerItem();
    mixed.AddChild(&text);
    PlainButton("b", &mixed);
    // The text without a font is 63 high and the button 47, with 12 before the text and 12 at the
    // end: 134 in all. There is no gap between the text and the button, unlike between the two
    // inputs above.
    EXPECT_EQ(mixed.GetBoxHeight(), 12 + 63 + 47 + 12);

    auto& row = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("row");
    row.GetShape()->SetNumberAttribute("data-type", 1);
    PlainButton("r1", &row);
    // The icon is set after the button has joined the row, and the row still counts 105 for it, so
    // a group measures its children when asked and not when they are added.
    PlainButton("r2", &row).GetShape()->SetNumberAttribute("data-icon", 1);
    PlainButton("r3", &row);
    // In a row the widths add up with 20 between neighbours, 305 here, and the height is that of
    // the tallest child.
    EXPECT_EQ(SizeOf(row), (Size{80 + 20 + 105 + 20 + 80, 47}));

    // Buttons in a list view lose their padding and add room for the arrow.
    auto& list = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("list");
    EXPECT_EQ(SizeOf(list), (Size{100, 100}));
    PlainButton("l1", &list);
    PlainButton("l2", &list);
    // The width is 17 on both sides, the item's bare 44 and 25 for the arrow: 103. The height is
    // 15 above and below, two rows of 12 and 26 between them: 80.
    EXPECT_EQ(SizeOf(list), (Size{2 * 17 + 44 + 25, 2 * 15 + 12 + 26 + 12}));
    auto& inputs = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("inputs");
    for (const char* name : {"li1", "li2"}) {
        auto& input = Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>(name, "", false, false);
        input.m_Width = 50;
        input.GetShape()->MarkListViewItem();
        inputs.AddChild(&input);
    }
    // Inputs get no arrow room: 50 plus 17 on both sides is 84.
    EXPECT_EQ(inputs.GetBoxWidth(), 84);
}

TEST_F(JQueryStage, RectanglesSelectionAndMovesTreatTheGroupAsOneObject)
{
    // A record that has never been given a definition has nothing to measure. Its rectangle is
    // still one pixel square, and that pixel does not grow with the zoom.
    CJQueryByFrame empty;
    CRect r;
    for (const float zoom : {1.0f, 3.0f}) {
        empty.GetBoundingRect(r, CPoint{5, 7}, zoom);
        EXPECT_EQ(r.right - r.left, 1);
        EXPECT_EQ(r.bottom - r.top, 1);
    }
    auto& input = Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>("i", "", false);
    input.m_Y = 100;
    input.GetBoundingRect(r, CPoint{0, 0}, 2.0f);
    // The label room is added before zooming: (100 + 8) * 2 = 216. The height follows as 37 * 2 =
    // 74.
    EXPECT_EQ(r.top, 216);
    EXPECT_EQ(r.bottom, 216 + 74);

    auto& list = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("list");
    auto& member = PlainButton("m", &list);
    member.m_X = 40;
    member.Select();
    EXPECT_EQ(member.m_Selected, 0) << "a grouped widget is selected through its group";
    // ForceSelect skips the group check that makes Select leave a grouped widget alone.
    member.ForceSelect();
    EXPECT_EQ(member.m_Selected, 1);
    // Cleared by hand so that the check after list.Select() shows that selecting the group does
    // not select its members.
    member.m_Selected = 0;
    list.Select();
    EXPECT_EQ(list.m_Selected, 1);
    EXPECT_EQ(member.m_Selected, 0);
    list.MoveBy(10, 20);
    // MoveBy has already put the list at 10, so this sets 11. The vertical place stays at 20, and
    // the member keeps its own 40 through both calls.
    list.SetXTranslate(list.m_X + 1);
    EXPECT_EQ(list.m_X, 11);
    EXPECT_EQ(list.m_Y, 20);
    EXPECT_EQ(member.m_X, 40);
    std::unique_ptr<ShapeByFrame> copy(member.Clone());
    EXPECT_EQ(copy->m_Selected, 0);
}

// A group widget of the first key frame holding the given buttons, members
// of its kind.
template <class Definition, class Record>
Record& PlacedGroup(CZevDoc& doc, const char* name, const std::vector<const char*>& buttons)
{
    // Unlike the fixture's Group, this adds the record to the first key frame, which then holds
    // it, so it must not be put into m_Records as well. Each caption also serves as its button's
    // definition name, and no font is set.
    auto* definition = new Definition(name);
    definition->LoadWidgetDefinition();
    doc.AddShapeParent(definition);
    auto* group = new Record;
    group->SetShape(definition);
    // A height that no layout here produces, so a later check for 45 can only pass if the stored
    // value was copied.
    group->m_Height = 45;
    doc.GetKeyFrame(0)->AddShape(group);
    for (const char* caption : buttons) {
        auto* widget = new CShapeJQueryButton(caption);
        widget->SetText(caption);
        widget->LoadWidgetDefinition();
        widget->SetNumberAttribute("data-icon", 0);
        doc.AddShapeParent(widget);
        // The kind is asked of the group record, and anything that is neither list nor toolbar is
        // treated as a container. The mark goes on before AddChild.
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
    return *group;
}

// Name of the record's definition, or an empty string when the record has none.
std::string NameOf(const ShapeByFrame& record)
{
    std::string name;
    if (record.GetShape())
        record.GetShape()->GetName(name);
    return name;
}

// The first key frame's records of a document saved and opened again.
struct Reopened {
    // Saving and opening each run with their own document as host, so the host is switched to
    // `doc` for the save and back to m_Doc for the open. Afterwards m_Doc stays the host until
    // this object is destroyed.
    explicit Reopened(CZevDoc& doc, const std::string& file) : m_Previous(SetDocumentHost(&m_Doc))
    {
        const fs::path folder = platform::TempFolder() / "jquery-stage";
        fs::create_directories(folder);
        m_Path = folder / file;
        SetDocumentHost(&doc);
        saved = doc.OnSaveDocument(m_Path) == 1;
        SetDocumentHost(&m_Doc);
        // Both settings have to be in place before OnOpenDocument, as the fixture does before
        // OnNewDocument.
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        // A failed save skips the open, so `opened` can never be true for a file left over from an
        // earlier run.
        opened = saved && m_Doc.OnOpenDocument(m_Path) == 1;
    }
    // Runs before m_Doc is destroyed, so the host never points at a dead document.
    ~Reopened() { SetDocumentHost(m_Previous); }
    // Dereferences the first key frame without a check; call it only after `saved` and `opened`
    // have been asserted.
    CVKeyFrame& Frame() { return *m_Doc.GetKeyFrame(0); }

    // Has to stay ahead of m_Previous, whose initializer makes this document the host.
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
    fs::path m_Path;
    bool saved = false, opened = false;
};

TEST_F(JQueryStage, DeletingAndMovingTakeTheGroupAsOneObject)
{
    CVKeyFrame& frame = *m_Doc.GetKeyFrame(0);
    // The order of these three calls fixes the indices used below: 0 is the toolbar, 1 the list
    // and 2 the empty container.
    auto& bar = PlacedGroup<CShapeJQueryToolbar, CJQueryToolbarShapeGroup>(m_Doc, "bar", {"Back", "Home"});
    auto& list = PlacedGroup<CShapeJQueryListView, CJQueryListViewShapeGroup>(m_Doc, "fruit", {"Apple", "Pear"});
    auto& empty = PlacedGroup<CShapeJQueryContainer, CJQueryContainerShapeGroup>(m_Doc, "empty", {});
    list.m_X = 40;
    list.m_Y = 60;
    empty.m_X = 300;
    empty.m_Y = 200;
    // The children's places are written by hand because nothing draws the list in this test. They
    // follow its insets: 40 + 17 = 57 and 60 + 15 = 75.
    list.GetChildAt(0)->m_X = 57;
    list.GetChildAt(0)->m_Y = 75;
    list.GetChildAt(1)->m_X = 57;
    list.GetChildAt(1)->m_Y = 113;
    // Starts from an empty selection, so the move and the delete below act only on what the test
    // itself selects.
    frame.DeselectAll(0);

    // The plain group's extent is its children's; the box is the widget's.
    float l = 0, t = 0, r = 0, b = 0;
    list.GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
    CRect first, second, box;
    list.GetChildAt(0)->GetBoundingRect(first, CPoint{0, 0}, 1.0f);
    list.GetChildAt(1)->GetBoundingRect(second, CPoint{0, 0}, 1.0f);
    EXPECT_EQ(l, std::min(first.left, second.left));
    EXPECT_EQ(t, std::min(first.top, second.top));
    EXPECT_EQ(r, std::max(first.right, second.right));
    EXPECT_EQ(b, std::max(first.bottom, second.bottom));
    list.GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    EXPECT_EQ(box.left, 40);
    // The list's box starts at its own m_Y with no label room, unlike the text input, whose box
    // starts 8 lower.
    EXPECT_EQ(box.top, 60);
    // With no children to take an extent from, the result is the unit square at zero, whatever the
    // origin and the zoom.
    empty.GetBounds(l, t, r, b, CPoint{5, 5}, 2.0f);
    EXPECT_EQ((std::vector<float>{l, t, r, b}), (std::vector<float>{0, 0, 1, 1}));

    // A drag moves the selected group's own place; its children keep theirs
    // (the list lays them out again when drawn). Flips leave it alone.
    list.Select();
    int found = 0;
    EXPECT_TRUE(list.IsAnySelected(found));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(list.FindSelected(), &list);
    EXPECT_EQ(bar.FindSelected(), nullptr);
    // The step's records are copies of the ones before it.
    frame.BeginModification(0, "Move objects", 0);
    frame.MoveSelectionBy(10, 5);
    // Fetched again by index because the step works on copies; `list` refers to the record from
    // before it.
    ShapeByFrame& moved = *frame.GetShapeAt(1);
    EXPECT_EQ(moved.m_X, 50);
    EXPECT_EQ(moved.m_Y, 65);
    EXPECT_EQ(moved.GetChildAt(0)->m_X, 57);
    EXPECT_EQ(moved.GetChildAt(1)->m_Y, 113);
    EXPECT_EQ(moved.MoveByIfEditable(1, 1), 1);
    EXPECT_EQ(moved.m_X, 51);
    moved.FlipHorizontal(0);
    EXPECT_EQ(moved.m_X, 51);
    EXPECT_EQ(moved.GetChildAt(0)->m_X, 57);

    // A grouped widget selected by force is not deleted through the stage;
    // an unselected empty group stays; the selected list goes whole.
    ShapeByFrame& toolbar = *frame.GetShapeAt(0);
    ShapeByFrame& container = *frame.GetShapeAt(2);
    toolbar.GetChildAt(1)->ForceSelect();
    frame.DeleteSelectedShapes();
    // The list sat at index 1, so the container moves down from 2 to 1. The two address checks
    // show that the survivors are the same objects, not copies.
    ASSERT_EQ(frame.GetShapeCount(), 2);
    EXPECT_EQ(frame.GetShapeAt(0), &toolbar);
    EXPECT_EQ(toolbar.GetChildCount(), 2);
    EXPECT_EQ(frame.GetShapeAt(1), &container);
    // Undoes the forced selection, so that the container selected next is the only selected
    // object.
    toolbar.GetChildAt(1)->m_Selected = 0;

    container.Select();
    container.MoveByIfEditable(-20, 4);
    Reopened again(m_Doc, "deleted.zev");
    ASSERT_TRUE(again.saved && again.opened) << m_Messages.LastText();
    CVKeyFrame& read = again.Frame();
    ASSERT_EQ(read.GetShapeCount(), 2);
    EXPECT_EQ(NameOf(*read.GetShapeAt(0)), "bar");
    EXPECT_EQ(read.GetShapeAt(0)->GetChildCount(), 2);
    EXPECT_EQ(NameOf(*read.GetShapeAt(1)), "empty");
    // The container started at 300, 200 and was moved by -20, 4, so the file must give back 280,
    // 204.
    EXPECT_EQ(read.GetShapeAt(1)->m_X, 280);
    EXPECT_EQ(read.GetShapeAt(1)->m_Y, 204);
    for (int i = 0; i < again.m_Doc.GetMovie()->m_ShapeParents.GetSize(); ++i) {
        // The list of definitions may have null entries and ones no record uses, so only those
        // with a use count above zero are checked for the deleted name.
        if (const CShapeParent* d = again.m_Doc.GetMovie()->m_ShapeParents.GetAt(i); d && d->GetUseCount() > 0) {
            EXPECT_NE(d->Name(), "fruit") << "the deleted list is still in use";
        }
    }
}

TEST_F(JQueryStage, DuplicatesGetDefinitionsOfTheirOwnNamedByKind)
{
    auto& bar = PlacedGroup<CShapeJQueryToolbar, CJQueryToolbarShapeGroup>(m_Doc, "bar", {"Back", "Home"});
    bar.GetShape()->SetNumberAttribute("data-role", 1);
    bar.GetChildAt(0)->GetShape()->SetNumberAttribute("toolbar-position", 2);
    // Counted after the bar and its two buttons exist, so it is the base for the three definitions
    // a duplicate adds.
    const int before = m_Doc.GetMovie()->m_ShapeParents.GetSize();

    // A clone shares the definitions.
    std::unique_ptr<ShapeByFrame> clone(bar.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsJQueryToolbar());
    EXPECT_EQ(clone->GetShape(), bar.GetShape());
    ASSERT_EQ(clone->GetChildCount(), 2);
    EXPECT_EQ(clone->GetChildAt(1)->GetShape(), bar.GetChildAt(1)->GetShape());
    EXPECT_EQ(dynamic_cast<CJQueryShapeGroup&>(*clone).m_Height, 45);
    // CloneForShape gives a group of the same kind without its children, whereas Clone copies them
    // too.
    std::unique_ptr<ShapeByFrame> bare(bar.CloneForShape(bar.GetShape()));
    EXPECT_EQ(bare->GetChildCount(), 0);

    // A duplicate has three new definitions: the bar's of the "tbar" kind,
    // each button's of the button kind, still a toolbar member.
    ShapeByFrame* copy = bar.DuplicateWithNewDefinition();
    ASSERT_NE(copy, nullptr);
    // The key frame takes the copy here, which is also what gets it into the saved file checked at
    // the end.
    m_Doc.GetKeyFrame(0)->AddShape(copy);
    EXPECT_EQ(m_Doc.GetMovie()->m_ShapeParents.GetSize(), before + 3);
    EXPECT_TRUE(copy->IsJQueryToolbar());
    EXPECT_TRUE(dynamic_cast<CShapeJQueryToolbar*>(copy->GetShape()));
    // rfind with position 0 can only match at the start, so this tests for a prefix. The rest of
    // the name is left open.
    EXPECT_EQ(NameOf(*copy).rfind("tbar", 0), 0u) << NameOf(*copy);
    EXPECT_EQ(dynamic_cast<CJQueryShapeGroup&>(*copy).m_Height, 45);
    std::string role, originalRole;
    copy->GetShape()->GetAttribute("data-role", role);
    bar.GetShape()->GetAttribute("data-role", originalRole);
    EXPECT_EQ(role, originalRole);
    // Two failed reads would also compare equal, so the text must not be empty.
    EXPECT_FALSE(role.empty());
    ASSERT_EQ(copy->GetChildCount(), 2);
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        const ShapeByFrame* child = copy->GetChildAt(i);
        EXPECT_NE(child->GetShape(), bar.GetChildAt(i)->GetShape());
        EXPECT_TRUE(child->GetShape()->IsToolbarItem());
        // Each new button has to point at the new bar's definition; a link to the old one would
        // tie the duplicate to the original group.
        EXPECT_EQ(child->GetShape()->m_GroupDefinition, copy->GetShape());
        EXPECT_EQ(NameOf(*child).rfind("jbtn", 0), 0u) << NameOf(*child);
        names.push_back(NameOf(*child));
    }
    EXPECT_NE(names[0], names[1]);
    std::string position, originalPosition, plain;
    copy->GetChildAt(0)->GetShape()->GetAttribute("toolbar-position", position);
    bar.GetChildAt(0)->GetShape()->GetAttribute("toolbar-position", originalPosition);
    copy->GetChildAt(1)->GetShape()->GetAttribute("toolbar-position", plain);
    EXPECT_EQ(position, originalPosition);
    // The second button never had the attribute set, so a difference shows that the first button's
    // value was really copied and is not just the default.
    EXPECT_NE(position, plain);

    // A single widget duplicates alone too.
    std::unique_ptr<ShapeByFrame> single(bar.GetChildAt(1)->DuplicateWithNewDefinition());
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->IsJQueryButton());
    EXPECT_NE(single->GetShape(), bar.GetChildAt(1)->GetShape());

    Reopened again(m_Doc, "duplicated.zev");
    ASSERT_TRUE(again.saved && again.opened) << m_Messages.LastText();
    CVKeyFrame& read = again.Frame();
    // The original and its duplicate. The clones and the single button were never added to the
    // frame, so they are not in the file.
    ASSERT_EQ(read.GetShapeCount(), 2);
    const ShapeByFrame* dup = read.GetShapeAt(1);
    EXPECT_TRUE(dup->IsJQueryToolbar());
    EXPECT_EQ(NameOf(*dup), NameOf(*copy));
    ASSERT_EQ(dup->GetChildCount(), 2);
    EXPECT_EQ(NameOf(*dup->GetChildAt(1)), names[1]);
    EXPECT_TRUE(dup->GetChildAt(1)->GetShape()->IsToolbarItem());
    EXPECT_NE(dup->GetChildAt(0)->GetShape(), read.GetShapeAt(0)->GetChildAt(0)->GetShape());
}

TEST_F(JQueryStage, TheShownSizeGoesToEveryKeyFrame)
{
    m_Doc.AppendNewKeyFrame();
    ASSERT_GE(m_Doc.GetKeyFrameCount(), 2);
    auto& first = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("b", "", true, false);
    first.GetShape()->SetNumberAttribute("data-icon", 0);
    auto* second = new CJQueryButtonByFrame;
    // Both records share one definition, as the same widget does when it appears in two key
    // frames.
    second->SetShape(first.GetShape());
    m_Doc.GetKeyFrame(0)->AddShape(&first);
    m_Doc.GetKeyFrame(1)->AddShape(second);
    first.CopySizeToAllFrames();
    // The measured size is written into the stored one, here for the record itself and next for
    // its counterpart in the other key frame.
    EXPECT_EQ(first.m_Width, 80);
    EXPECT_EQ(second->m_Height, 47);
    // Called on the second frame's record to show that the change also travels back to the first.
    second->SetWidthInAllFrames(12);
    EXPECT_EQ(first.m_Width, 12);
    // Only a selected widget takes a text edit.
    first.ApplyTextEdit("OK", 18);
    // The edit came while nothing was selected, so the height stored by CopySizeToAllFrames is
    // still there.
    EXPECT_EQ(first.m_Height, 47);
    first.Select();
    first.ApplyTextEdit("", 18);
    // Once the widget is selected, the edit replaces the stored size: the 12 set above becomes 45
    // and the 47 becomes 35.
    EXPECT_EQ(first.m_Width, 45);
    EXPECT_EQ(first.m_Height, 35);
}

TEST_F(JQueryStage, SketchesAreDrawnWhereTheGroupsLayThemOut)
{
    CDibSurface surface;
    ASSERT_EQ(surface.Create(640, 360), 1);
    // The pixel checks below count everything that is not white, so the background has to be
    // filled first.
    surface.FillRect(0, 0, 640, 360, 255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    request.origin = IntPoint{0, 0};
    // At zoom 1 and origin 0 a stage coordinate is also a pixel coordinate.
    request.zoom = 1.0f;

    auto& go = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("go", "Next page");
    go.GetShape()->SetNumberAttribute("data-icon", 3);
    go.m_X = 20;
    go.m_Y = 20;
    auto& title = Widget<CShapeJQueryText, CJQueryTextByFrame>("title", "Widgets");
    title.m_X = 20;
    title.m_Y = 100;
    auto& input = Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>("name", "Your name");
    input.m_X = 20;
    input.m_Y = 190;
    input.m_Width = 200;
    auto& check = Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>("agree", "I agree");
    check.m_X = 20;
    check.m_Y = 260;
    // Has the same caption as the check box and the same vertical place, because the two drawings
    // are compared pixel by pixel below.
    auto& radio = Widget<CShapeJQueryRadioBox, CJQueryRadioBoxByFrame>("agree2", "I agree");
    radio.m_X = 240;
    radio.m_Y = 260;
    auto& group = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("sizes");
    group.GetShape()->SetNumberAttribute("data-type", 1);
    group.m_X = 300;
    group.m_Y = 30;
    for (const char* size : {"Small", "Large"}) {
        auto& box = Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>(size, size, true, false);
        box.GetShape()->MarkContainerItem();
        group.AddChild(&box);
    }
    auto& list = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("fruit");
    list.m_X = 300;
    list.m_Y = 140;
    for (const char* item : {"Apple", "Pear"}) {
        auto& button = Widget<CShapeJQueryButton, CJQueryButtonByFrame>(item, item, true, false);
        button.GetShape()->MarkListViewItem();
        list.AddChild(&button);
    }
    auto& empty = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("empty");
    empty.m_X = 520;
    empty.m_Y = 220;

    // Starts inside out, so the first thing drawn replaces all four sides. The leftmost widgets
    // stand at 20, which is the value checked later.
    CRectFloat drawn{1e9f, 1e9f, -1e9f, -1e9f};
    request.extent = &drawn;
    // Only free widgets and groups are in m_Records; the groups' children are drawn through their
    // group, which places them first.
    for (ShapeByFrame* record : m_Records)
        record->Draw(request);
    // The picture is written before the pixel checks, so it is there to look at when one of them
    // fails.
    const fs::path png = platform::TempFolder() / "jquery-stage.png";
    ASSERT_TRUE(platform::WritePngFile(png, surface.GetWidth(), surface.GetHeight(), surface.GetBits(),
                                       surface.GetWidth()));
    EXPECT_EQ(drawn.left, 20);

    // The container wrote its layout into its children: side by side, the
    // body at the container's top (no label room of their own).
    const ShapeByFrame* small = group.GetChildAt(0);
    const ShapeByFrame* large = group.GetChildAt(1);
    EXPECT_EQ(small->m_X, 300);
    // The container's 30 plus its 8 of label room.
    EXPECT_EQ(small->m_Y, 38);
    EXPECT_EQ(large->m_X, 300 + small->GetBoxWidth() + 20);
    // The list's 140 and its inset of 15, then the first row and the 26 between rows.
    EXPECT_EQ(list.GetChildAt(1)->m_Y, 140 + 15 + list.GetChildAt(0)->GetBoxHeight() + 26);

    // Masks off the top byte, so only the colour is compared.
    auto pixel = [&](int x, int y) { return surface.GetPixel(x, y) & 0xffffff; };
    const COLORREF white = 0xffffff;
    // The button's frame starts 8 below its translation; its caption is
    // inside; the name label stands over it.
    EXPECT_EQ(pixel(20, 28), 0u);
    EXPECT_EQ(pixel(20, 27), white);
    // Counts the pixels that are not white; the right and bottom limits are not included.
    auto inked = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += pixel(x, y) != white;
        return n;
    };
    const int bw = static_cast<int>(go.GetBoxWidth()), bh = static_cast<int>(go.GetBoxHeight());
    // The area is drawn in by 2 on each side so that the button's frame is not counted as caption.
    EXPECT_GT(inked(22, 30, 20 + bw - 2, 28 + bh - 2), 20) << "no caption inside the button";
    // Ends at row 27, above the frame's first row at 28, so only the label can be counted.
    EXPECT_GT(inked(20, 10, 20 + bw, 27), 5) << "no name label over the button";
    // A text has neither frame nor label: only its caption.
    EXPECT_EQ(inked(20, 85, 200, 100), 0);
    EXPECT_GT(inked(20, 100, 200, 163), 20);
    // The empty container is 100 pixels square, dotted in grey.
    auto grey = [&](int x0, int y0, int dx, int dy) {
        int n = 0;
        for (int i = 0; i <= 100; ++i)
            n += pixel(x0 + i * dx, y0 + i * dy) == 0x969696u;
        return n;
    };
    // The top edge lies at 220 + 8 = 228, the bottom one 100 lower at 328 and the right one at 520
    // + 100 = 620. Two rows below the bottom edge there must be none.
    EXPECT_GT(grey(520, 228, 1, 0), 30);
    EXPECT_GT(grey(520, 328, 1, 0), 30);
    EXPECT_GT(grey(620, 228, 0, 1), 30);
    EXPECT_EQ(grey(520, 330, 1, 0), 0);
    // Check box and radio box draw alike (their names differ).
    const int cw = static_cast<int>(check.GetBoxWidth());
    int differ = 0;
    // Starts at 260 + 8 = 268, below the name labels, which differ between the two widgets.
    for (int y = 268; y <= 268 + 46; ++y)
        for (int x = 0; x <= cw; ++x)
            differ += pixel(20 + x, y) != pixel(240 + x, y);
    EXPECT_EQ(differ, 0);
    // Two blank areas would also be equal, so this makes sure that something was drawn.
    EXPECT_GT(inked(20, 268, 20 + cw, 268 + 46), 40);
}

// A widget whose definition file is missing from the installation, or is
// not well-formed XML, says so when its document is opened, once, and keeps
// the attributes it was saved with.
TEST_F(JQueryStage, ADefinitionFileMissingOrMalformedIsToldAndTheSavedAttributesStay)
{
    // Created while the usual installation is still in effect, so its own definition loads
    // normally; only the reopening further down meets the broken one.
    auto& button = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("b", "OK", true, false);
    button.GetShape()->SetNumberAttribute("data-icon", 1);
    m_Doc.GetKeyFrame(0)->AddShape(&button);
    const fs::path home = platform::TempFolder() / "jquery-widgets";
    const fs::path file = home / "Bin" / "Html5" / "JQuery Mobile Widgets" / "button.xml";
    const struct {
        const char* text;  // null: no file
        std::string told;
    } cases[] = {
        {nullptr, "Could not open the file " + file.string()},
        {"<widget id=\"button\">\n<parameters>\n</widget>\n",
         " has the following xml error:\r\n line 4: Premature end of data in tag widget line 1"},
    };
    const char* installed = std::getenv("PELLWICK_HOME");
    // Copied at once, because a later setenv may invalidate the text getenv returned. After that,
    // `installed` is only tested for null.
    const std::string saved = installed ? installed : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        // Removes what the previous case or an earlier run left behind. The folders are made again
        // even for the missing file, so that only the file itself is absent.
        fs::remove_all(home);
        fs::create_directories(file.parent_path());
        if (c.text)
            std::ofstream(file, std::ios::binary) << c.text;
        ::setenv("PELLWICK_HOME", home.c_str(), 1);
        // The recorder gathers messages through the whole test, so each case compares against the
        // count at its own start.
        const size_t before = m_Messages.shown.size();
        Reopened again(m_Doc, "no-definition.zev");
        // Put back before the first ASSERT, which would leave the test and let the changed
        // variable reach later ones. A variable that was not set is removed, not set to an empty
        // string.
        if (installed)
            ::setenv("PELLWICK_HOME", saved.c_str(), 1);
        else
            ::unsetenv("PELLWICK_HOME");
        ASSERT_TRUE(again.saved && again.opened) << m_Messages.LastText();
        ASSERT_EQ(m_Messages.shown.size(), before + 1) << m_Messages.LastText();
        EXPECT_EQ(m_Messages.LastText(), c.told);
        // Asking again does not tell it twice.
        std::string icon = "unset";
        again.Frame().GetShapeAt(0)->GetShape()->GetAttribute("data-icon", icon);
        EXPECT_EQ(m_Messages.shown.size(), before + 1);
        const auto* read = dynamic_cast<const CShapeJQuery*>(again.Frame().GetShapeAt(0)->GetShape());
        ASSERT_NE(read, nullptr);
        std::string name, value;
        // Reads the stored parameter directly: the value is still the saved number 1, with no
        // definition needed to interpret it.
        ASSERT_TRUE(read->m_Parameters.GetNameValueAt(0, name, value));
        EXPECT_EQ(name + "=" + value, "data-icon=1");
    }
    fs::remove_all(home);
}

}  // namespace
