// The property rows' checks and the list's in-place editing, without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Window.h"
#include "properties/PropertyList.h"
#include "properties/PropertyPages.h"
#include "properties/PropertyRows.h"
#include "ui/Paint.h"

using namespace properties;

namespace {

struct NumberCase {
    bool integer;
    int min, max;  // fractional rows take them as floats
    std::string typed;
    bool accepted;
    std::string committed;
    std::string message;
};

TEST(PropertyRows, NumberRowsCorrectWhatTheyReject)
{
    const NumberCase cases[] = {
        {true, -4000, 4000, "", true, "", ""},
        {true, -4000, 4000, "12a", false, "0", "Value is not an integer. Re-enter."},
        {true, -4000, 4000, "5000", false, "4000", "Value cannot be greater than 4000"},
        {true, -360, 360, "-361", false, "-360", "Value cannot be less than -360"},
        {true, -360, 360, "360", true, "360", ""},
        {true, 0, 100, "1.5", false, "0", "Value is not an integer. Re-enter."},
        {false, 0, 100, "150", false, "100.000", "Value cannot be greater than 100.000"},
        {false, 0, 100, "-0.5", false, " 0.000", "Value cannot be less than  0.000"},
        {false, 0, 100, "99.5", true, "99.5", ""},
        {false, 0, 100, "x", false, "0", "Value is not a number. Re-enter."},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ScopedMessageRecorder messages;
        std::unique_ptr<CPropertyItem> row;
        if (c.integer) {
            row = std::make_unique<CIntegerPropertyItem>(130, "  X", "", "", true, 0u);
            row->SetMinimum(c.min), row->SetMaximum(c.max);
        } else {
            row = std::make_unique<CNumericPropertyItem>(133, "  Scaling", "", "", true, 0u);
            row->SetMinimum(static_cast<float>(c.min)), row->SetMaximum(static_cast<float>(c.max));
        }
        std::string edit = c.typed;
        row->SetValueText(c.typed);
        EXPECT_EQ(row->Validate(edit), c.accepted);
        EXPECT_EQ(row->m_strValue, c.committed);
        EXPECT_EQ(edit, c.committed);
        if (c.message.empty())
            EXPECT_TRUE(messages.shown.empty());
        else
            EXPECT_EQ(messages.LastText(), c.message);
    }
}

TEST(PropertyRows, ChoiceAndColourRowsShowTheirValue)
{
    CCboPropertyItem filled(2, "  Is filled", 1, "", true, {32862, 32862});
    filled.AddChoice("no", 0);
    filled.AddChoice("yes", 1);
    filled.AddChoice("");
    std::string text;
    filled.GetDisplayText(text);
    EXPECT_EQ(text, "yes");
    EXPECT_EQ(filled.GetValue(), 1);
    filled.SetValueText("no");  // a choice row's value is its index
    filled.SetCurSel(7);        // past the end: the first choice, value 0
    filled.GetDisplayText(text);
    EXPECT_EQ(text, "no");
    EXPECT_EQ(filled.GetValue(), 0);
    filled.SetCurSel(-1);
    filled.GetDisplayText(text);
    EXPECT_EQ(text, "");

    CPropertyItem plain(9, "  Plain", "", true, false);
    int index = 5;
    plain.GetCurSel(index);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(plain.GetEditor(), CPropertyItem::Editor::Browse);
    plain.SetEnabled(false);
    EXPECT_EQ(plain.GetEditor(), CPropertyItem::Editor::None);

    auto colour = [](const std::string& value) { return CColorPropertyItem(3, "  Color/fill", value, "", true); };
    EXPECT_EQ(colour("#" + std::to_string(0xFFFFFFFFu)).ShownText(), "white");
    EXPECT_EQ(colour("#" + std::to_string(0xFF000000u)).ShownText(), "black");
    EXPECT_EQ(colour("mixed colors").ShownText(), "mixed colors");
    platform::COLORREF swatch = 0;
    ASSERT_TRUE(colour("#" + std::to_string(0xFFFF0000u)).SwatchColour(swatch));
    EXPECT_EQ(swatch, 0x0000FFu);  // red, as RGB() packs it
    // Half transparent black lightens half-way to white.
    ASSERT_TRUE(colour("#" + std::to_string(0x80000000u)).SwatchColour(swatch));
    EXPECT_EQ(swatch & 0xFF, 126u);  // (255 * 127) >> 8
}

class PropertyListTest : public ::testing::Test {
protected:
    unsigned kFirstRecorded = 6000;
    void SetUp() override
    {
        platform::CreateParams p;
        p.className = "#32770";
        p.style = platform::WS_POPUP | platform::WS_VISIBLE;
        p.rect = platform::RECT{0, 0, 300, 200};
        p.proc = [this](platform::HWND h, platform::UINT msg, platform::WPARAM w, platform::LPARAM l) {
            if (msg == platform::WM_COMMAND && platform::LOWORD(w) >= kFirstRecorded)
                commands.push_back(static_cast<int>(platform::LOWORD(w)));
            return platform::CallClassProc(h, msg, w, l);
        };
        parent_.Attach(platform::CreateWindowEx(p));
        SetMainCommandWindow(parent_.m_hWnd);
        ASSERT_TRUE(list_.Create(&parent_, platform::RECT{0, 0, 300, 200}, 1218));
        auto* x = new CNumericPropertyItem(150, "  X", "10", "", true, 6050);
        x->SetMaximum(4000.0f);
        list_.AddItem(x);
        list_.AddItem(new CNumericPropertyItem(151, "  Y", "20", "", true, 6050));
        list_.AddItem(new CStaticPropertyItem(152, "  Name", "box", "", true));
    }
    void TearDown() override
    {
        SetMainCommandWindow(nullptr);
        list_.DestroyWindow();
        parent_.Detach();
        platform::ResetWindowLayer();
    }
    void Click(int row)
    {
        list_.SendMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(200, row * 19 + 5));
        list_.SendMessage(platform::WM_LBUTTONUP, 0, platform::MAKELPARAM(200, row * 19 + 5));
    }
    platform::HWND Edit() const { return platform::GetDlgItem(list_.m_hWnd, 1); }
    void Key(unsigned key) { platform::SendMessage(platform::GetFocus(), platform::WM_KEYDOWN, key, 0); }

    ui::CWnd parent_;
    CPropertyList list_;
    std::vector<int> commands;
};

TEST_F(PropertyListTest, EnterCommitsEscapeDropsArrowsMoveOn)
{
    Click(0);
    ASSERT_TRUE(platform::IsWindowVisible(Edit()));
    EXPECT_EQ(platform::GetFocus(), Edit());
    EXPECT_EQ(platform::GetWindowText(Edit()), "10");

    // Escape drops the typed text.
    platform::SetWindowText(Edit(), "99");
    Key(platform::VK_ESCAPE);
    platform::PumpPostedMessages();
    EXPECT_FALSE(platform::IsWindowVisible(Edit()));
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(list_.GetItem(0)->m_strValue, "10");

    // Enter commits: the row keeps the text and posts its command.
    Click(0);
    platform::SetWindowText(Edit(), "150");
    Key(platform::VK_RETURN);
    platform::PumpPostedMessages();
    EXPECT_EQ(commands, std::vector<int>{6050});
    EXPECT_EQ(list_.m_nLastId, 150);
    EXPECT_EQ(list_.m_strLastText, "150");
    EXPECT_EQ(list_.GetItem(0)->m_strValue, "150");

    // An arrow commits the pending text and opens the next row's editor.
    commands.clear();
    Click(0);
    platform::ScopedMessageRecorder messages;
    platform::SetWindowText(Edit(), "5000");
    Key(platform::VK_DOWN);
    platform::PumpPostedMessages();
    EXPECT_EQ(messages.LastText(), "Value cannot be greater than 4000.000");
    EXPECT_EQ(list_.m_strLastText, "4000.000");
    EXPECT_EQ(commands, std::vector<int>{6050});
    EXPECT_EQ(list_.GetCurRow(), 1);
    EXPECT_EQ(platform::GetWindowText(Edit()), "20");

    // A read-only row opens no editor; the rows read back for the window tree.
    Key(platform::VK_DOWN);
    EXPECT_EQ(list_.GetCurRow(), 2);
    EXPECT_FALSE(platform::IsWindowVisible(Edit()));
    const auto rows = list_.ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value, "4000.000");
    EXPECT_EQ(rows[2].label, "  Name");
    EXPECT_EQ(rows[2].value, "box");
    EXPECT_TRUE(rows[2].selected);
}

// A click below the last row commits the typed value: the value is not
// left in a hidden editor to be dropped when the next row is picked.
TEST_F(PropertyListTest, AClickBelowTheRowsCommitsTheTypedValue)
{
    Click(0);
    platform::SetWindowText(Edit(), "77");
    Click(5);
    platform::PumpPostedMessages();
    EXPECT_FALSE(platform::IsWindowVisible(Edit()));
    Click(1);
    platform::PumpPostedMessages();
    EXPECT_EQ(list_.GetItem(0)->m_strValue, "77");
    EXPECT_EQ(commands, std::vector<int>{6050});
}

// A row edited through a window shows the flat "..." button: a raised
// one-pixel border and three dots, not a caption.
TEST_F(PropertyListTest, ABrowseRowShowsTheFlatEllipsisButton)
{
    list_.AddItem(new CMotionPathPropertyItem());
    Click(3);
    const platform::HWND button = platform::GetDlgItem(list_.m_hWnd, CPropertyList::kBrowseButtonId);
    ASSERT_TRUE(platform::IsWindowVisible(button));
    CDibSurface look;
    ASSERT_TRUE(ui::PaintWindow(button, look));
    platform::RECT r{};
    platform::GetWindowRect(button, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    ASSERT_EQ(w, 16);
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(look.GetPixel(x, h - 1), ui::RGB(0, 0, 0)) << "bottom edge at " << x;
    for (int x = 0; x < w - 1; ++x)
        EXPECT_EQ(look.GetPixel(x, 0), ui::RGB(224, 224, 224)) << "top edge at " << x;
    const auto face = look.GetPixel(1, 1);
    for (int x = 1; x < w - 1; ++x)
        EXPECT_EQ(look.GetPixel(x, h - 6), x == 4 || x == 7 || x == 10 ? ui::RGB(0, 0, 0) : face) << "dot row at " << x;
}

// A read-only row draws its value grey and whole, cut only by the column's
// edge; an editable row's value too long for the column ends in dots.
TEST_F(PropertyListTest, ReadOnlyAndChoiceValuesRunToTheEdgeAnEditableOneEndsInDots)
{
    const std::string wide(60, 'W');
    list_.GetItem(1)->SetValueText(wide);
    list_.GetItem(2)->SetValueText(wide);
    // A choice is drawn over the whole value column and cut without dots.
    auto* choice = new CCboPropertyItem(153, "  Mode", 0, "", true);
    choice->AddChoice(wide);
    list_.AddItem(choice);
    // A disabled text row still shows its summary; a disabled plain row nothing.
    list_.AddItem(new CCheckBoxTextPropertyItem("Go\r\nnow", false));
    list_.AddItem(new CIsAMaskPropertyItem(1, false));
    // The two lines are drawn as one, joined by a single blank.
    list_.AddItem(new CCheckBoxTextPropertyItem("Go now", false));
    // The value column starts where the edit box opens.
    Click(0);
    platform::RECT edit;
    platform::GetWindowRect(Edit(), &edit);
    const int boundary = edit.left - platform::ClientToScreen(list_.m_hWnd, platform::POINT{0, 0}).x;
    list_.SendMessage(platform::WM_KEYDOWN, platform::VK_ESCAPE, 0);
    CDibSurface look;
    ASSERT_TRUE(ui::PaintWindow(list_.m_hWnd, look));
    const auto brightness = [](std::uint32_t c) { return int(c & 0xFF) + int(c >> 8 & 0xFF) + int(c >> 16 & 0xFF); };
    struct Ink {
        int darkest = 3 * 255, rightmost = -1, colour = 0;
        bool highAtEnd = false;
    };
    const auto ink = [&](int row) {
        Ink found;
        const int top = row * 19 + 2, bottom = row * 19 + 17;
        for (int x = boundary + 2; x < look.GetWidth(); ++x)
            for (int y = top; y < bottom; ++y) {
                const auto c = look.GetPixel(x, y);
                const int sum = brightness(c);
                if (sum < found.darkest)
                    found.darkest = sum, found.colour = static_cast<int>(c);
                if (sum < 3 * 160)
                    found.rightmost = std::max(found.rightmost, x);
            }
        // Ink in the upper half of the last few inked columns: letters, not dots.
        for (int x = std::max(0, found.rightmost - 6); x <= found.rightmost && x >= 0; ++x)
            for (int y = top; y < (top + bottom) / 2; ++y) {
                const auto c = look.GetPixel(x, y);
                found.highAtEnd = found.highAtEnd || brightness(c) < 3 * 160;
            }
        return found;
    };
    const Ink editable = ink(1), readOnly = ink(2);
    EXPECT_LT(editable.darkest, 3 * 40) << "an editable value is drawn black";
    EXPECT_FALSE(editable.highAtEnd) << "and ends in dots, at " << editable.rightmost;
    EXPECT_EQ(readOnly.colour, 0x5A5A5A) << "a read-only value is drawn grey";
    EXPECT_TRUE(readOnly.highAtEnd) << "and ends in a letter cut by the edge";
    EXPECT_GE(readOnly.rightmost, look.GetWidth() - 4);
    EXPECT_LT(editable.rightmost, readOnly.rightmost);
    const Ink chosen = ink(3);
    EXPECT_LT(chosen.darkest, 3 * 40) << "a choice is drawn black";
    EXPECT_TRUE(chosen.highAtEnd) << "and ends in a letter cut by the edge, at " << chosen.rightmost;
    EXPECT_EQ(chosen.rightmost, readOnly.rightmost);
    EXPECT_GE(ink(4).rightmost, 0) << "a disabled text row shows its summary";
    EXPECT_EQ(ink(5).rightmost, -1) << "a disabled choice row shows nothing";
    int differing = 0;
    for (int x = boundary + 2; x < look.GetWidth(); ++x)
        for (int y = 2; y < 17; ++y)
            differing += look.GetPixel(x, 4 * 19 + y) != look.GetPixel(x, 6 * 19 + y);
    EXPECT_EQ(differing, 0) << "\"Go\\r\\nnow\" is drawn as \"Go now\"";
}

TEST_F(PropertyListTest, TheColumnBoundaryDragsWithoutPickingARow)
{
    const int boundary = (300 - 42) / 2 + 8;  // half the owner, less its frame
    // A press near the boundary drags it; the row under it is not picked.
    list_.SendMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(boundary + 3, 5));
    EXPECT_TRUE(list_.IsDragging());
    EXPECT_EQ(list_.GetCurRow(), -1);
    list_.SendMessage(platform::WM_MOUSEMOVE, 0, platform::MAKELPARAM(120, 5));
    list_.SendMessage(platform::WM_LBUTTONUP, 0, platform::MAKELPARAM(150, 5));
    EXPECT_FALSE(list_.IsDragging());
    EXPECT_EQ(list_.m_nLabelWidth, 150);
    // The editors open at the new boundary.
    Click(0);
    platform::RECT edit;
    platform::GetWindowRect(Edit(), &edit);
    const platform::POINT origin = platform::ClientToScreen(list_.m_hWnd, platform::POINT{0, 0});
    EXPECT_EQ(edit.left - origin.x, 150);
}

// Rows below the fold: the scroll bar shows, its arrow, page area and
// thumb and the wheel move the top row within the rows, and scrolling drops
// a text typed but not committed.
TEST_F(PropertyListTest, TheScrollBarAndTheWheelScrollTheRows)
{
    const platform::HWND bar = platform::GetDlgItem(list_.m_hWnd, 3);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(platform::IsWindowVisible(bar)) << "three rows fit";
    for (int i = 0; i < 20; ++i)
        list_.AddItem(new CStaticPropertyItem(160 + i, "  Row " + std::to_string(i), "", "", true));
    ASSERT_TRUE(platform::IsWindowVisible(bar));
    const int visible = 200 / 19;
    EXPECT_EQ(list_.VisibleRows(), visible);
    platform::RECT shown;
    platform::GetWindowRect(bar, &shown);
    Click(0);
    platform::RECT edit;
    platform::GetWindowRect(Edit(), &edit);
    EXPECT_EQ(edit.right, shown.left) << "the edit box ends at the bar";
    list_.SendMessage(platform::WM_KEYDOWN, platform::VK_ESCAPE, 0);

    const auto scroll = [&](unsigned request, int position = 0) {
        list_.SendMessage(platform::WM_VSCROLL, platform::MAKEWPARAM(request, position),
                          reinterpret_cast<platform::LPARAM>(bar));
        return list_.GetTopIndex();
    };
    const int last = 23 - visible;
    const struct {
        unsigned request;
        int position, top;
    } cases[] = {
        {platform::SB_LINEDOWN, 0, 1}, {platform::SB_PAGEDOWN, 0, visible},  {platform::SB_LINEUP, 0, visible - 1},
        {platform::SB_THUMBTRACK, 7, 7}, {platform::SB_BOTTOM, 0, last},     {platform::SB_LINEDOWN, 0, last},
        {platform::SB_PAGEUP, 0, last - visible + 1}, {platform::SB_TOP, 0, 0}, {platform::SB_LINEUP, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        EXPECT_EQ(scroll(c.request, c.position), c.top);
        EXPECT_EQ(platform::GetScrollPos(bar), c.top) << "the thumb follows";
    }
    // The wheel: three rows a notch, towards the user scrolls down.
    list_.SendMessage(platform::WM_MOUSEWHEEL, platform::MAKEWPARAM(0, static_cast<std::uint16_t>(-120)), 0);
    EXPECT_EQ(list_.GetTopIndex(), 3);
    list_.SendMessage(platform::WM_MOUSEWHEEL, platform::MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(list_.GetTopIndex(), 0);
    // A row picked after scrolling is the one under the pointer.
    scroll(platform::SB_THUMBTRACK, 5);
    Click(0);
    EXPECT_EQ(list_.GetCurRow(), 5);

    // Typed into X, then scrolled: nothing committed, the editor gone.
    scroll(platform::SB_TOP);
    Click(0);
    ASSERT_TRUE(platform::IsWindowVisible(Edit()));
    platform::SetWindowText(Edit(), "77");
    scroll(platform::SB_LINEDOWN);
    platform::PumpPostedMessages();
    EXPECT_FALSE(platform::IsWindowVisible(Edit()));
    EXPECT_FALSE(list_.IsEditActive());
    scroll(platform::SB_LINEUP);
    Click(1);
    platform::PumpPostedMessages();
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(list_.GetItem(0)->m_strValue, "10");
}

// Each named row: its table entry, and the command each choice posts.
TEST_F(PropertyListTest, NamedRowsPostTheirCommands)
{
    kFirstRecorded = 1;
    struct Case {
        const char* what;
        std::unique_ptr<CPropertyItem> row;
        int index;  // -1: not a choice row
        std::vector<int> posted;
    };
    std::vector<Case> cases;
    auto choice = [&](const char* what, CPropertyItem* row, int index, std::vector<int> posted) {
        cases.push_back({what, std::unique_ptr<CPropertyItem>(row), index, std::move(posted)});
    };
    choice("filled no", new CIsFilledPropertyItem(1), 0, {32862});
    choice("filled yes", new CIsFilledPropertyItem(0), 1, {32862});
    choice("filled closing blank", new CIsFilledPropertyItem(0), 2, {});
    choice("line width 4", new CLineThicknessPropertyItem(0), 6, {32831});
    choice("line width 0", new CLineThicknessPropertyItem(3), 0, {32885});
    // The closing blank posts what its index gives: width 9 here, "full"
    // for a field's alignment whose list has no "full" of its own.
    choice("line width blank", new CLineThicknessPropertyItem(3), 11, {737});
    choice("symbol no", new CIsASymbolPropertyItem(1), 0, {509});
    choice("hit area 175", new CHitAreaPropertyItem(0), 3, {520});
    choice("alignment right", new CTextAlignPropertyItem(0), 2, {584});
    choice("alignment blank", new CTextAlignPropertyItem(0), 3, {585});
    choice("spacing 160", new CTextLeadingPropertyItem(0), 10, {581});
    choice("hide both", new CAutoHideBarItem(0), 3, {1009});
    choice("shadow 30", new CComponentShadowPropertyItem(0), 3, {6010});
    choice("sound mode 9", new CSlideSoundMode9PropertyItem(0), 1, {6046});
    choice("version 6", new CComponentVersion69Item(0), 1, {967});
    choice("embed", new CEmbedSwfPropertyItem(0), 1, {6190});
    choice("disabled mask", new CIsAMaskPropertyItem(0, false), 1, {});
    choice("fill colour", new CBodyColorPropertyItem("#0"), -1, {113});
    choice("peak colour", new CPeakColorItem("#0"), -1, {6155});
    choice("position/size", new CPositionPropertyItem("(1, 2)", false), -1, {6050});
    // A button's two rows open the editor its pop-up menu opens.
    choice("button actions", new CActionsPropertyItem("", true), -1, {767});
    choice("button sound", new CBtnSoundPropertyItem("", true), -1, {767});
    choice("list items", new CListItemsPropertyItem("3 items"), -1, {822});
    choice("line style disabled", new CBorderStylePropertyItem("", false), -1, {});
    choice("leading enabled", new CTextFieldLeadingPropertyItem(""), -1, {956});
    choice("masking depth disabled", new CClippingDepthPropertyItem("3", false), -1, {});
    choice("jQuery action, no target", new CJQueryBtnActionPropertyItem(nullptr, "  Action", "", "", true), -1, {6221});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        commands.clear();
        if (c.index >= 0)
            c.row->SetCurSel(c.index);
        c.row->Activate();
        platform::PumpPostedMessages();
        EXPECT_EQ(commands, c.posted);
    }

    // The ids, labels and editors the pages rely on.
    EXPECT_EQ(CIsClosedPropertyItem().m_nId, 7);
    EXPECT_EQ(CIsClosedPropertyItem().m_strLabel, "  Is closed");
    EXPECT_EQ(CVarNamePropertyItem().GetEditor(), CPropertyItem::Editor::Text);
    EXPECT_EQ(CAnimationPropertyItem().GetEditor(), CPropertyItem::Editor::Text);
    EXPECT_EQ(CMotionPathPropertyItem().GetEditor(), CPropertyItem::Editor::Browse);
    EXPECT_EQ(CHorizontalPropertyItem().GetChoiceCount(), 3);
    EXPECT_EQ(CBodyColorPropertyItem("", true, "  Color").m_strLabel, "  Color");

    // A jQuery row hands its option and index to the main window.
    commands.clear();
    CJQueryEnumeratedPropertyItem theme(nullptr, 150, "  theme", 2, "", true);
    theme.m_strKey = "data-theme";
    theme.Activate();
    platform::PumpPostedMessages();
    EXPECT_EQ(commands, std::vector<int>{6219});
    EXPECT_EQ(MainJQueryPending().key, "data-theme");
    EXPECT_EQ(MainJQueryPending().index, 2);
}

TEST(PropertyRows, NumberRowsKeepTheirLimitsAndSummariesOneLine)
{
    struct Case {
        std::unique_ptr<CPropertyItem> row;
        std::string typed, committed, message;
    };
    Case cases[] = {
        {std::make_unique<CCameraXPropertyItem>(), "5000", "4000", "Value cannot be greater than 4000"},
        {std::make_unique<CRotationYPropertyItem>(), "-361", "-360", "Value cannot be less than -360"},
        {std::make_unique<CScalingPropertyItem>(), "150", "100.000", "Value cannot be greater than 100.000"},
        {std::make_unique<CLoopsPropertyItem>(), "0", "1", "Value cannot be less than 1"},
        {std::make_unique<CAudioVolumePropertyItem>(), "100", "100", ""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ScopedMessageRecorder messages;
        std::string edit = c.typed;
        c.row->SetValueText(c.typed);
        c.row->Validate(edit);
        EXPECT_EQ(c.row->m_strValue, c.committed);
        EXPECT_EQ(messages.shown.empty() ? "" : messages.LastText(), c.message);
    }
    CCheckBoxTextPropertyItem label("Go\r\nnow", false);
    EXPECT_EQ(label.SummaryText(), "Go now");
}

// The sheet: four pages, each with its list from the start; leaving a tab
// commits what its list was editing.
// A click on another row commits the typed text first; two rows of one id
// answer with the earlier; a narrow value column gets a button as wide as
// itself; a disabled label is grey unless it is the picked row.
TEST_F(PropertyListTest, ClickingOnCommitsAndTheSmallRulesHold)
{
    Click(0);
    platform::SetWindowText(Edit(), "33");
    Click(1);
    platform::PumpPostedMessages();
    EXPECT_EQ(list_.GetItem(0)->m_strValue, "33");
    EXPECT_EQ(commands, std::vector<int>{6050});
    EXPECT_EQ(platform::GetWindowText(Edit()), "20") << "the second row's editor opens after the commit";
    Key(platform::VK_ESCAPE);

    list_.AddItem(new CStaticPropertyItem(152, "  Twin", "", "", false));
    EXPECT_EQ(list_.FindItemById(152), list_.GetItem(2));
    const auto labelPixels = [&](int row) {
        CDibSurface look;
        EXPECT_TRUE(ui::PaintWindow(list_.m_hWnd, look));
        std::vector<ui::COLORREF> pixels;
        for (int x = 3; x < 60; ++x)
            for (int y = row * 19 + 2; y < row * 19 + 16; ++y)
                pixels.push_back(look.GetPixel(x, y));
        return pixels;
    };
    const auto sum = [](ui::COLORREF c) { return (c & 0xFF) + (c >> 8 & 0xFF) + (c >> 16 & 0xFF); };
    const auto unpicked = labelPixels(3);
    EXPECT_EQ(*std::min_element(unpicked.begin(), unpicked.end(), [&](auto a, auto b) { return sum(a) < sum(b); }),
              ui::RGB(170, 170, 170))
        << "a disabled label";
    Click(3);
    const auto picked = labelPixels(3);
    EXPECT_EQ(std::count(picked.begin(), picked.end(), ui::RGB(170, 170, 170)), 0)
        << "the picked row's label is drawn in the highlight's text colour";
    EXPECT_GT(std::count(picked.begin(), picked.end(), ui::GetSysColor(ui::COLOR_HIGHLIGHTTEXT)), 0);

    list_.AddItem(new CMotionPathPropertyItem());
    platform::RECT client{};
    list_.GetClientRect(&client);
    list_.m_nLabelWidth = client.right - 22;  // a value column of 22 pixels
    Click(4);
    platform::RECT button{};
    platform::GetWindowRect(platform::GetDlgItem(list_.m_hWnd, CPropertyList::kBrowseButtonId), &button);
    EXPECT_EQ(button.right - button.left, 22);
    list_.DeleteAllItems();
    list_.DeleteAllItems();
    EXPECT_EQ(list_.GetItemCount(), 0);
}

// Every page of a sheet has its window and list from the start; the page
// chosen before the window was made is the one shown, its tab picked.
TEST_F(PropertyListTest, ASheetMakesEveryPageAndShowsThePageChosenBefore)
{
    CPropSheetText sheet;
    sheet.SetActivePage(2);
    ASSERT_TRUE(sheet.Create(&parent_, platform::RECT{0, 0, 300, 200}));
    CPropertyList* const lists[] = {sheet.GetAllList(), sheet.GetLookList(), sheet.GetEffectsList(),
                                    sheet.GetBehaviorList()};
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page) {
        ASSERT_TRUE(lists[page] && lists[page]->m_hWnd) << page;
        EXPECT_EQ(lists[page], sheet.ListOf(page));
        EXPECT_EQ(platform::IsWindowVisible(platform::GetParent(lists[page]->m_hWnd)), page == 2) << page;
    }
    const platform::HWND tabs = platform::GetDlgItem(sheet.m_hWnd, CPropertiesPropSheet::kTabsId);
    EXPECT_EQ(platform::TabGetCurSel(tabs), 2);
    // Short titles ("All", "Look") still get a tab wide enough to hit.
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page) {
        const platform::RECT tab = platform::TabGetItemRect(tabs, page);
        EXPECT_GE(tab.right - tab.left, 45) << platform::TabGetItemText(tabs, page);
    }
    sheet.DestroyWindow();
}

TEST_F(PropertyListTest, AGroupHeadingIsDrawnBoldInAWindowWithoutAFont)
{
    // The property window has no font of its own: the list falls back on the
    // interface font, and a heading must still stand out from the rows.
    list_.AddItem(new CGroupPropertyItem(1, "Look", "", true));
    list_.AddItem(new CStaticPropertyItem(2, "Look", "", "", true));
    CDibSurface look;
    ASSERT_TRUE(ui::PaintWindow(list_.m_hWnd, look));
    const auto ink = [&](int row) {
        int dark = 0;
        for (int x = 0; x < 60; ++x)
            for (int y = row * 19 + 1; y < row * 19 + 17; ++y) {
                const auto c = look.GetPixel(x, y);
                dark += int(c & 0xFF) + int(c >> 8 & 0xFF) + int(c >> 16 & 0xFF) < 3 * 128;
            }
        return dark;
    };
    const int heading = ink(3), plain = ink(4);
    EXPECT_GT(plain, 0);
    EXPECT_GT(heading, plain * 5 / 4) << "the heading's label is drawn as heavy as a row's";
}

TEST_F(PropertyListTest, LeavingATabCommitsItsEdit)
{
    CPropSheetNonText sheet;
    ASSERT_TRUE(sheet.Create(&parent_, platform::RECT{0, 0, 300, 200}));
    for (int page = 0; page < CPropertiesPropSheet::kPageCount; ++page)
        ASSERT_TRUE(sheet.ListOf(page) && sheet.ListOf(page)->m_hWnd) << page;
    CPropertyList& all = *sheet.GetAllList();
    all.AddItem(new CNumericPropertyItem(150, "  X", "10", "", true, 6050));
    all.SendMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(250, 5));
    const platform::HWND edit = platform::GetDlgItem(all.m_hWnd, 1);
    ASSERT_TRUE(platform::IsWindowVisible(edit));
    platform::SetWindowText(edit, "42");
    sheet.SetActivePage(1);
    platform::PumpPostedMessages();
    EXPECT_EQ(all.GetItem(0)->m_strValue, "42");
    EXPECT_EQ(commands, std::vector<int>{6050});
    EXPECT_EQ(sheet.GetActiveList(), sheet.GetLookList());
    EXPECT_FALSE(platform::IsWindowVisible(all.m_hWnd) && platform::IsWindowVisible(platform::GetParent(all.m_hWnd)));
    sheet.DestroyWindow();
}

}  // namespace
