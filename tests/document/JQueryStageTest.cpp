// The jQuery Mobile widgets on the stage: the size each kind takes from its
// caption and attributes, the groups' layouts, selection through the group,
// and the sketches drawn into a surface (kept as a PNG to look at).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../model/MovieServicesSupport.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "platform/Messages.h"
#include "platform/PngFile.h"
#include "render/surface/DibSurface.h"

namespace fs = std::filesystem;

namespace {

class JQueryStage : public ::testing::Test {
protected:
    JQueryStage() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
        m_Doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(m_Doc.OnNewDocument(), 1) << m_Messages.LastText();
        m_Font = new CShapeFont("DejaVu Sans", 400, 0, GetKeyboardCharSet(), 0);
        m_Doc.AddShapeFont(m_Font);
    }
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
        auto* widget = new Definition(name);
        widget->SetText(caption);
        widget->SetFontSize(18);
        widget->LoadWidgetDefinition();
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
        auto& button = Widget<CShapeJQueryButton, CJQueryButtonByFrame>(name, "", true, group == nullptr);
        button.GetShape()->SetNumberAttribute("data-icon", 0);
        if (group) {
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

struct Size {
    float width, height;
    bool operator==(const Size&) const = default;
};

Size SizeOf(const ShapeByFrame& record) { return {record.GetBoxWidth(), record.GetBoxHeight()}; }

std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << " x " << s.height; }

TEST_F(JQueryStage, EachKindTakesItsSizeFromCaptionAndAttributes)
{
    // data-icon: 0 none, 1 home; data-iconpos: 0 left, 2 top, 3 bottom.
    const struct {
        int icon, position;
        bool listed;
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
        EXPECT_EQ(button.m_Width, 300);
    }
    // A caption widens the button by its advance; without a font it counts
    // as 10 by 16.
    auto& ok = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("ok", "OK");
    int tw = 0, th = 0;
    static_cast<CShapeJQuery*>(ok.GetShape())->GetTextExtent(tw, th);
    EXPECT_GT(tw, 10);
    EXPECT_GT(th, 5);
    EXPECT_EQ(SizeOf(ok), (Size{static_cast<float>(tw + 36), static_cast<float>(th + 35)}));
    EXPECT_EQ(SizeOf(Widget<CShapeJQueryText, CJQueryTextByFrame>("t", "Title", false)), (Size{10, 63}));

    auto& input = Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>("i", "", false);
    input.m_Width = 150;
    input.m_Height = 90;
    EXPECT_EQ(SizeOf(input), (Size{150, 37}));
    input.GetShape()->SetNumberAttribute("data-mini", 0);  // "true"
    EXPECT_EQ(SizeOf(input), (Size{150, 33}));

    auto& check = Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>("c", "", false);
    auto& radio = Widget<CShapeJQueryRadioBox, CJQueryRadioBoxByFrame>("r", "", false);
    EXPECT_EQ(SizeOf(check), (Size{63, 46}));
    EXPECT_EQ(SizeOf(radio), (Size{63, 46}));
    // The box's 18 is the least height of the caption's row.
    auto& tall = Widget<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>("tall", "Tg");
    tall.GetShape()->SetFontSize(60);
    static_cast<CShapeJQuery*>(tall.GetShape())->GetTextExtent(tw, th);
    ASSERT_GT(th, 18);
    EXPECT_EQ(tall.GetBoxHeight(), static_cast<float>(th + 28));

    // The label room above the body is the kind's, and copies keep it.
    EXPECT_EQ(ok.GetVerticalOffset(), 8);
    EXPECT_EQ(input.GetVerticalOffset(), 8);
    EXPECT_EQ(check.GetVerticalOffset(), 8);
    std::unique_ptr<ShapeByFrame> copy(radio.Clone());
    EXPECT_EQ(copy->GetVerticalOffset(), 8);
    EXPECT_EQ(std::string(copy->GetRuntimeClass()), "CJQueryRadioBoxByFrame");
    EXPECT_TRUE(copy->IsJQueryRadioBox());
}

TEST_F(JQueryStage, GroupsMeasureTheirChildren)
{
    // data-type: 0 vertical, 1 horizontal.
    auto& column = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("col");
    EXPECT_EQ(SizeOf(column), (Size{100, 100}));
    for (const char* name : {"i1", "i2"}) {
        auto& input = Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>(name, "", false, false);
        input.m_Width = 120;
        input.GetShape()->MarkContainerItem();
        column.AddChild(&input);
    }
    EXPECT_EQ(SizeOf(column), (Size{120, 37 + 12 + 37}));

    // A text child brings a gap before it and one at the end.
    auto& mixed = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("mixed");
    auto& text = Widget<CShapeJQueryText, CJQueryTextByFrame>("t", "", false, false);
    text.GetShape()->MarkContainerItem();
    mixed.AddChild(&text);
    PlainButton("b", &mixed);
    EXPECT_EQ(mixed.GetBoxHeight(), 12 + 63 + 47 + 12);

    auto& row = Group<CShapeJQueryContainer, CJQueryContainerShapeGroup>("row");
    row.GetShape()->SetNumberAttribute("data-type", 1);
    PlainButton("r1", &row);
    PlainButton("r2", &row).GetShape()->SetNumberAttribute("data-icon", 1);
    PlainButton("r3", &row);
    EXPECT_EQ(SizeOf(row), (Size{80 + 20 + 105 + 20 + 80, 47}));

    // Buttons in a list view lose their padding and add room for the arrow.
    auto& list = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("list");
    EXPECT_EQ(SizeOf(list), (Size{100, 100}));
    PlainButton("l1", &list);
    PlainButton("l2", &list);
    EXPECT_EQ(SizeOf(list), (Size{2 * 17 + 44 + 25, 2 * 15 + 12 + 26 + 12}));
    auto& inputs = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("inputs");
    for (const char* name : {"li1", "li2"}) {
        auto& input = Widget<CShapeJQueryTextInput, CJQueryTextInputByFrame>(name, "", false, false);
        input.m_Width = 50;
        input.GetShape()->MarkListViewItem();
        inputs.AddChild(&input);
    }
    EXPECT_EQ(inputs.GetBoxWidth(), 84);
}

TEST_F(JQueryStage, RectanglesSelectionAndMovesTreatTheGroupAsOneObject)
{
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
    EXPECT_EQ(r.top, 216);
    EXPECT_EQ(r.bottom, 216 + 74);

    auto& list = Group<CShapeJQueryListView, CJQueryListViewShapeGroup>("list");
    auto& member = PlainButton("m", &list);
    member.m_X = 40;
    member.Select();
    EXPECT_EQ(member.m_Selected, 0) << "a grouped widget is selected through its group";
    member.ForceSelect();
    EXPECT_EQ(member.m_Selected, 1);
    member.m_Selected = 0;
    list.Select();
    EXPECT_EQ(list.m_Selected, 1);
    EXPECT_EQ(member.m_Selected, 0);
    list.MoveBy(10, 20);
    list.SetXTranslate(list.m_X + 1);
    EXPECT_EQ(list.m_X, 11);
    EXPECT_EQ(list.m_Y, 20);
    EXPECT_EQ(member.m_X, 40);
    std::unique_ptr<ShapeByFrame> copy(member.Clone());
    EXPECT_EQ(copy->m_Selected, 0);
}

TEST_F(JQueryStage, TheShownSizeGoesToEveryKeyFrame)
{
    m_Doc.AppendNewKeyFrame();
    ASSERT_GE(m_Doc.GetKeyFrameCount(), 2);
    auto& first = Widget<CShapeJQueryButton, CJQueryButtonByFrame>("b", "", true, false);
    first.GetShape()->SetNumberAttribute("data-icon", 0);
    auto* second = new CJQueryButtonByFrame;
    second->SetShape(first.GetShape());
    m_Doc.GetKeyFrame(0)->AddShape(&first);
    m_Doc.GetKeyFrame(1)->AddShape(second);
    first.CopySizeToAllFrames();
    EXPECT_EQ(first.m_Width, 80);
    EXPECT_EQ(second->m_Height, 47);
    second->SetWidthInAllFrames(12);
    EXPECT_EQ(first.m_Width, 12);
    // Only a selected widget takes a text edit.
    first.ApplyTextEdit("OK", 18);
    EXPECT_EQ(first.m_Height, 47);
    first.Select();
    first.ApplyTextEdit("", 18);
    EXPECT_EQ(first.m_Width, 45);
    EXPECT_EQ(first.m_Height, 35);
}

TEST_F(JQueryStage, SketchesAreDrawnWhereTheGroupsLayThemOut)
{
    CDibSurface surface;
    ASSERT_EQ(surface.Create(640, 360), 1);
    surface.FillRect(0, 0, 640, 360, 255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    request.origin = IntPoint{0, 0};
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

    CRectFloat drawn{1e9f, 1e9f, -1e9f, -1e9f};
    request.extent = &drawn;
    for (ShapeByFrame* record : m_Records)
        record->Draw(request);
    const fs::path png = fs::current_path() / "jquery-stage.png";
    ASSERT_TRUE(platform::WritePngFile(png, surface.GetWidth(), surface.GetHeight(), surface.GetBits(),
                                       surface.GetWidth()));
    EXPECT_EQ(drawn.left, 20);

    // The container wrote its layout into its children: side by side, the
    // body at the container's top (no label room of their own).
    const ShapeByFrame* small = group.GetChildAt(0);
    const ShapeByFrame* large = group.GetChildAt(1);
    EXPECT_EQ(small->m_X, 300);
    EXPECT_EQ(small->m_Y, 38);
    EXPECT_EQ(large->m_X, 300 + small->GetBoxWidth() + 20);
    EXPECT_EQ(list.GetChildAt(1)->m_Y, 140 + 15 + list.GetChildAt(0)->GetBoxHeight() + 26);

    auto pixel = [&](int x, int y) { return surface.GetPixel(x, y) & 0xffffff; };
    const COLORREF white = 0xffffff;
    // The button's frame starts 8 below its translation; its caption is
    // inside; the name label stands over it.
    EXPECT_EQ(pixel(20, 28), 0u);
    EXPECT_EQ(pixel(20, 27), white);
    auto inked = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += pixel(x, y) != white;
        return n;
    };
    const int bw = static_cast<int>(go.GetBoxWidth()), bh = static_cast<int>(go.GetBoxHeight());
    EXPECT_GT(inked(22, 30, 20 + bw - 2, 28 + bh - 2), 20) << "no caption inside the button";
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
    EXPECT_GT(grey(520, 228, 1, 0), 30);
    EXPECT_GT(grey(520, 328, 1, 0), 30);
    EXPECT_GT(grey(620, 228, 0, 1), 30);
    EXPECT_EQ(grey(520, 330, 1, 0), 0);
    // Check box and radio box draw alike (their names differ).
    const int cw = static_cast<int>(check.GetBoxWidth());
    int differ = 0;
    for (int y = 268; y <= 268 + 46; ++y)
        for (int x = 0; x <= cw; ++x)
            differ += pixel(20 + x, y) != pixel(240 + x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_GT(inked(20, 268, 20 + cw, 268 + 46), 40);
}

}  // namespace
