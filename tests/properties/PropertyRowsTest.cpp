// The property rows' checks and the list's in-place editing, without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "properties/PropertyList.h"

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
    void SetUp() override
    {
        platform::CreateParams p;
        p.className = "#32770";
        p.style = platform::WS_POPUP | platform::WS_VISIBLE;
        p.rect = platform::RECT{0, 0, 300, 200};
        p.proc = [this](platform::HWND h, platform::UINT msg, platform::WPARAM w, platform::LPARAM l) {
            if (msg == platform::WM_COMMAND && platform::LOWORD(w) >= 6000)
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

}  // namespace
