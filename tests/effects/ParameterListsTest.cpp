// The rows a parameter shows itself as and the lists of the effect dialogs,
// without a display: what a row posts to its dialog, its checks, the label
// column of each kind of list, the keyed getters and the third column.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/MotionScriptEffect.h"
#include "effects/ParameterItems.h"
#include "platform/Messages.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Dc.h"
#include "ui/Paint.h"

using namespace effects;
using properties::CPropertyItem;

namespace {

class ParameterListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::CreateParams p;
        p.className = "#32770";
        p.style = platform::WS_POPUP | platform::WS_VISIBLE;
        p.rect = platform::RECT{0, 0, 300, 200};
        p.proc = [this](platform::HWND h, platform::UINT msg, platform::WPARAM w, platform::LPARAM l) {
            if (msg == platform::WM_COMMAND && platform::LOWORD(w) >= 700)
                commands.push_back(static_cast<int>(platform::LOWORD(w)));
            return platform::CallClassProc(h, msg, w, l);
        };
        dialog.Attach(platform::CreateWindowEx(p));
    }
    void TearDown() override
    {
        dialog.Detach();
        platform::ResetWindowLayer();
    }
    std::vector<int> Posted()
    {
        platform::PumpPostedMessages();
        std::vector<int> out;
        out.swap(commands);
        return out;
    }

    ui::CWnd dialog;
    std::vector<int> commands;
};

template <class Parm>
std::unique_ptr<Parm> Make(int labelId, const std::string& value = {})
{
    auto parameter = std::make_unique<Parm>();
    parameter->SetLabelId(labelId);
    parameter->SetName("Row " + std::to_string(labelId));
    if (!value.empty())
        parameter->SetValueText(value);
    return parameter;
}

}  // namespace

// Each kind makes its row, with its id, and the row tells only its dialog.
TEST_F(ParameterListTest, EachKindMakesItsRowWhichPostsToItsDialog)
{
    CCboParm choice;
    choice.AddItemWithValue("low", 1);
    choice.AddItemWithValue("high", 3);
    choice.SetIntValue(1);
    const struct {
        std::unique_ptr<CParameter> parameter;
        int id;
        std::vector<int> posted;
    } cases[] = {
        {Make<CArrayParm>(1), 44, {756}},        {Make<CBooleanParm>(2), 45, {764}},
        {Make<CColorParm>(3), 46, {758}},        {Make<CFontParm>(4), 47, {759}},
        {Make<CNumericParm>(5), 48, {760}},      {Make<CIntegerParm>(6), 48, {836}},
        {Make<CSpreadIntegerParm>(7), 48, {836}}, {Make<CTextParm>(8), 49, {761}},
        {Make<CHexColorParm>(9), 49, {758}},     {choice.Clone(), 69, {829}},
        {Make<CGradientParm>(10), 89, {997}},    {Make<CZevFileParm>(11), 90, {1007}},
        {Make<CBooleanIntParm>(12), 142, {764}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto row = c.parameter->CreatePropertyItem(dialog.m_hWnd);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->m_nId, c.id);
        EXPECT_EQ(row->GetOwnerObject(), c.parameter.get());
        EXPECT_EQ(row->m_strLabel, c.parameter->GetName());
        row->Activate();
        EXPECT_EQ(Posted(), c.posted);
        std::unique_ptr<CParameter> copy(row->CloneObject());
        ASSERT_TRUE(copy);
        EXPECT_NE(copy.get(), c.parameter.get());
        EXPECT_EQ(copy->GetLabelId(), c.parameter->GetLabelId());
        // Without a dialog a row posts nowhere.
        auto alone = c.parameter->CreatePropertyItem(nullptr);
        alone->Activate();
        EXPECT_TRUE(Posted().empty());
    }
    // The spread button's command, and a disabled choice posts nothing.
    auto spread = Make<CSpreadIntegerParm>(7)->CreatePropertyItem(dialog.m_hWnd);
    spread->ActivateSpread();
    EXPECT_EQ(Posted(), std::vector<int>{999});
    auto off = choice.CreatePropertyItem(dialog.m_hWnd);
    off->SetEnabled(false);
    off->Activate();
    EXPECT_TRUE(Posted().empty());
    std::string text;
    off->GetDisplayText(text);
    EXPECT_EQ(text, "high");
    EXPECT_EQ(off->GetValue(), 3);
}

TEST(ParameterRows, BooleanRowsGiveTheirValueStrings)
{
    for (const bool whole : {false, true}) {
        std::unique_ptr<CParameter> parameter = whole ? Make<CBooleanIntParm>(1) : Make<CBooleanParm>(1);
        auto row = parameter->CreatePropertyItem(nullptr);
        ASSERT_EQ(row->GetChoiceCount(), 2);
        std::string first, second, value;
        row->GetChoiceText(0, first), row->GetChoiceText(1, second);
        EXPECT_EQ(first + "/" + second, "true/false");
        for (const int index : {0, 1, 5}) {
            row->SetCurSel(index);
            row->GetValueString(value);
            EXPECT_EQ(value, index == 0 ? (whole ? "1" : "true") : (whole ? "0" : "false"));
        }
    }
}

TEST(ParameterRows, RejectedValuesAreCorrectedWithTheirMessage)
{
    auto number = Make<CNumericParm>(1);
    number->SetRangeText("0.5", "10");
    auto integer = Make<CIntegerParm>(2);
    integer->SetRangeText("-3.7", "99.9");
    auto hex = Make<CHexColorParm>(3);
    // Limits that a float cannot hold exactly.
    auto inexact = Make<CNumericParm>(4);
    inexact->SetRangeText("0.7", "10.1");
    const struct {
        CParameter* parameter;
        std::string typed;
        bool accepted;
        std::string kept, message;
    } cases[] = {
        {number.get(), "12", false, "10", "Value cannot be greater than 10"},
        {number.get(), "0.25", false, "0.5", "Value cannot be less than 0.5"},
        {number.get(), "2.5", true, "2.5", ""},
        {number.get(), "", false, "0.5", "Value cannot be less than 0.5"},  // empty reads as 0
        {number.get(), "1e3", false, "0", "Value is not a number. Re-enter."},
        {inexact.get(), "10.1", true, "10.1", ""},
        {inexact.get(), "0.7", true, "0.7", ""},
        {inexact.get(), "10.11", false, "10.1", "Value cannot be greater than 10.1"},
        {inexact.get(), "0.69", false, "0.7", "Value cannot be less than 0.7"},
        {integer.get(), "100", false, "99", "Value cannot be greater than 99"},
        {integer.get(), "-4", false, "-3", "Value cannot be less than -3"},
        {integer.get(), "1.5", false, "0", "Value is not an integer. Re-enter."},
        {integer.get(), "-3", true, "-3", ""},
        {hex.get(), "#fA0", true, "#fA0", ""},
        {hex.get(), "#12345G", false, "#000000", "Require a hex number formatted like #CCCCCC or #FFF"},
        {hex.get(), "FFFFFF", false, "#000000", "Require a hex number formatted like #CCCCCC or #FFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ScopedMessageRecorder messages;
        auto row = c.parameter->CreatePropertyItem(nullptr);
        std::string edit = c.typed;
        row->SetValueText(c.typed);
        EXPECT_EQ(row->Validate(edit), c.accepted);
        EXPECT_EQ(row->m_strValue, c.kept);
        EXPECT_EQ(edit, c.kept);
        EXPECT_EQ(messages.shown.empty() ? std::string() : messages.LastText(), c.message);
    }
    // A whole-number row's index is its number.
    auto row = integer->CreatePropertyItem(nullptr);
    row->SetValueText("42");
    int index = 0;
    row->GetCurSel(index);
    EXPECT_EQ(index, 42);
}

// A stored value outside the limits (a file written elsewhere, limits
// changed since) is held to them when its row is made, and kept so.
TEST(ParameterRows, ANumberOutsideItsLimitsIsHeldToThemWhenItsRowIsMade)
{
    const struct {
        std::unique_ptr<CParameter> parameter;
        std::string value, min, max, held;
    } cases[] = {
        {Make<CNumericParm>(1), "150", "", "100", "100"},
        {Make<CNumericParm>(2), "-2.5", "0.5", "", "0.5"},
        {Make<CNumericParm>(3), "150", "", "", "150"},
        {Make<CNumericParm>(4), "7", "1", "10", "7"},
        // A minimum above the maximum: the value ends at the maximum.
        {Make<CNumericParm>(5), "0", "20", "10", "10"},
        {Make<CIntegerParm>(6), "150", "", "100", "100"},
        {Make<CSpreadIntegerParm>(7), "-4", "-3", "9", "-3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value + " in " + c.min + ".." + c.max);
        c.parameter->SetValueText(c.value);
        c.parameter->SetRangeText(c.min, c.max);
        auto row = c.parameter->CreatePropertyItem(nullptr);
        EXPECT_EQ(row->m_strValue, c.held);
        EXPECT_EQ(c.parameter->GetValueText(), c.held);
    }
}

// A copy keeps what its rows stand for: a number its limits, a choice the
// values behind its items (a preset's id, not 0).
TEST(ParameterRows, ACopyKeepsTheLimitsAndTheValuesOfItsChoices)
{
    auto number = Make<CIntegerParm>(1, "150");
    number->SetRangeText("0", "100");
    auto numberCopy = number->Clone();
    EXPECT_EQ(numberCopy->GetMinText(), "0");
    EXPECT_EQ(numberCopy->GetMaxText(), "100");
    EXPECT_EQ(numberCopy->CreatePropertyItem(nullptr)->m_strValue, "100");

    CCboParm choice;
    for (const auto& [text, value] : {std::pair{"sharpen", 3}, {"blur", 7}, {"emboss", 9}})
        choice.AddItemWithValue(text, value);
    choice.SetIntValue(1);
    auto choiceCopy = choice.Clone();
    ASSERT_EQ(choiceCopy->GetItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(choiceCopy->GetItemAt(i)->m_nValue, choice.GetItemAt(i)->m_nValue) << i;
    EXPECT_EQ(choiceCopy->CreatePropertyItem(nullptr)->GetValue(), 7);
}

TEST(ParameterRows, TheScheduleColumnSaysWhetherEveryFrameIsFull)
{
    EXPECT_TRUE(SpreadCoversAllFrames(""));
    EXPECT_TRUE(SpreadCoversAllFrames("#100|0#100|100"));
    EXPECT_FALSE(SpreadCoversAllFrames("#100|0#20|100"));
    EXPECT_FALSE(SpreadCoversAllFrames("#50|0"));
}

// Two rows of one key: the last one's value; no row: the output untouched.
TEST(ParameterLists, KeyedGettersReadTheLastRowOfTheKey)
{
    auto first = Make<CIntegerParm>(7, "3"), second = Make<CIntegerParm>(7, "9");
    auto other = Make<CTextParm>(8, "hello");
    CMotionScriptParmList list;
    for (CParameter* p : std::initializer_list<CParameter*>{first.get(), other.get(), second.get()})
        list.AddItem(p->CreatePropertyItem(nullptr).release());
    int index = -5;
    list.GetCurSelByKey(7, index);
    EXPECT_EQ(index, 9);
    std::string text = "kept";
    list.GetDisplayTextByKey(99, text);
    EXPECT_EQ(text, "kept");
    list.GetValueStringByKey(8, text);
    EXPECT_EQ(text, "hello");
    list.GetSpreadTextByKey(7, text);
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(list.FindItemByKey(7)->m_strValue, "3");  // the first
    EXPECT_EQ(list.FindItemByKey(99), nullptr);
    EXPECT_EQ(list.GetItemValue(99), 0);
}

// A list 300 pixels wide starts its label column where its kind says.
TEST_F(ParameterListTest, EachKindStartsItsLabelColumnWhereItsKindSays)
{
    CMotionScriptParmList motion;
    CFilterEffectParmList filter;
    CCSSEffectParmList css;
    CTextillateInParmList textillate;
    CParameterList clip;
    CScriptLibraryParmList library;
    const std::pair<properties::CBasePropertyList*, int> lists[] = {
        {&motion, 195}, {&filter, 105}, {&css, 135}, {&textillate, 165}, {&clip, 107}, {&library, 195}};
    for (const auto& [list, width] : lists) {
        ASSERT_TRUE(list->Create(&dialog, platform::RECT{0, 0, 304, 100}, 1200));
        platform::RECT client{};
        list->GetClientRect(&client);
        ASSERT_EQ(client.right, 300);
        int shown = 100;
        list->GetDefaultLabelWidth(client.right, &shown);
        EXPECT_EQ(shown, width);
        list->DestroyWindow();
    }
    EXPECT_EQ(filter.m_nSpreadLeft, 195);
}

// The filter list's third column: the button shows over a row with a
// schedule even when the row is disabled, and then does nothing.
TEST_F(ParameterListTest, TheScheduleButtonOpensTheScheduleOfAnEnabledRow)
{
    CFilterEffectParmList list;
    ASSERT_TRUE(list.Create(&dialog, platform::RECT{0, 0, 304, 100}, 1200));
    auto angle = Make<CSpreadIntegerParm>(3501, "45");
    angle->SetSpreadText("#100|0#20|100");
    auto plain = Make<CIntegerParm>(3502, "1");
    auto font = Make<CFontParm>(3503, "Arial");
    CMotionScriptEffect effect;
    effect.AddParameter(std::move(angle));
    effect.AddParameter(std::move(plain));
    effect.AddParameter(std::move(font));
    list.ShowParameters(effect, dialog.m_hWnd);
    // The third column: white where a row has a schedule, tinted elsewhere.
    CDibSurface look;
    ASSERT_TRUE(ui::PaintWindow(list.m_hWnd, look));
    EXPECT_EQ(look.GetPixel(296, 3), ui::RGB(255, 255, 255));
    EXPECT_EQ(look.GetPixel(296, 19 + 3), ui::RGB(247, 242, 242));
    std::string schedule;
    list.GetSpreadTextByKey(3501, schedule);
    EXPECT_EQ(schedule, "#100|0#20|100");

    const auto press = [&](int row) {
        list.SendMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(150, row * 19 + 5));
        list.SendMessage(platform::WM_LBUTTONUP, 0, platform::MAKELPARAM(150, row * 19 + 5));
    };
    press(0);
    ASSERT_TRUE(list.m_bSpreadCreated);
    EXPECT_TRUE(platform::IsWindowVisible(list.m_SpreadButton.m_hWnd));
    platform::RECT button{};
    list.m_SpreadButton.GetWindowRect(&button);
    EXPECT_EQ(button.right - button.left, 16);
    // The same flat "..." as a button row's own.
    CDibSurface schedulePicture, browsePicture;
    ASSERT_TRUE(ui::PaintWindow(list.m_SpreadButton.m_hWnd, schedulePicture));
    // The value's edit box ends where the third column begins.
    platform::RECT edit{};
    platform::GetWindowRect(platform::GetDlgItem(list.m_hWnd, 1), &edit);
    EXPECT_LE(edit.right, button.left);
    list.SendMessage(platform::WM_COMMAND, platform::MAKEWPARAM(998, platform::BN_CLICKED), 0);
    EXPECT_EQ(Posted(), std::vector<int>{999});
    EXPECT_EQ(list.m_nLastRow, 0);

    press(1);
    EXPECT_FALSE(platform::IsWindowVisible(list.m_SpreadButton.m_hWnd));
    press(2);
    const platform::HWND browse = platform::GetDlgItem(list.m_hWnd, properties::CBasePropertyList::kBrowseButtonId);
    ASSERT_TRUE(platform::IsWindowVisible(browse));
    ASSERT_TRUE(ui::PaintWindow(browse, browsePicture));
    ASSERT_EQ(schedulePicture.GetHeight(), browsePicture.GetHeight());
    for (int y = 0; y < browsePicture.GetHeight(); ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(schedulePicture.GetPixel(x, y), browsePicture.GetPixel(x, y)) << x << ", " << y;
    list.GetItem(0)->SetEnabled(false);
    press(0);
    Posted();  // what moving between the rows committed
    EXPECT_TRUE(platform::IsWindowVisible(list.m_SpreadButton.m_hWnd));
    list.SendMessage(platform::WM_COMMAND, platform::MAKEWPARAM(998, platform::BN_CLICKED), 0);
    EXPECT_TRUE(Posted().empty());
    list.DestroyWindow();
}

// Moving on from a typed row tells the script library dialog (837) and
// opens the next row's editor.
TEST_F(ParameterListTest, TheScriptLibraryListCommitsATypedRowBeforeMovingOn)
{
    CScriptLibraryParmList list;
    ASSERT_TRUE(list.Create(&dialog, platform::RECT{0, 0, 304, 100}, 1200));
    auto name = Make<CTextParm>(1, "old");
    auto size = Make<CIntegerParm>(2, "4");
    list.AddItem(name->CreatePropertyItem(dialog.m_hWnd).release());
    list.AddItem(size->CreatePropertyItem(dialog.m_hWnd).release());
    list.SendMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(250, 5));
    const platform::HWND edit = platform::GetDlgItem(list.m_hWnd, 1);
    platform::SetWindowText(edit, "new");
    list.SendMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(250, 19 + 5));
    EXPECT_EQ(Posted(), std::vector<int>{837});
    EXPECT_EQ(list.GetItem(0)->m_strValue, "new");
    EXPECT_EQ(list.m_strLastText, "new");
    EXPECT_EQ(list.m_nLastRow, 0);
    EXPECT_EQ(list.GetCurRow(), 1);
    EXPECT_EQ(platform::GetWindowText(edit), "4");
    list.DestroyWindow();
}

namespace {

constexpr ui::COLORREF kPaper = ui::RGB(255, 255, 255), kGrey = ui::RGB(200, 200, 200);

// A row's value (or its third column) painted on a 140 x 19 surface.
struct Painted {
    CDibSurface surface;
    Painted(ui::COLORREF background, const std::function<void(ui::CDC&, const platform::RECT&)>& paint)
    {
        surface.Create(140, 19);
        surface.Clear(background);
        ui::CDC dc(&surface);
        dc.SetBkMode(ui::TRANSPARENT);  // as the list paints its rows
        paint(dc, platform::RECT{10, 0, 140, 19});
    }
    std::vector<ui::COLORREF> Pixels() const
    {
        std::vector<ui::COLORREF> out;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 140; ++x)
                out.push_back(surface.GetPixel(x, y));
        return out;
    }
    int Count(ui::COLORREF colour, int fromX = 0) const
    {
        int n = 0;
        for (int y = 0; y < 19; ++y)
            for (int x = fromX; x < 140; ++x)
                n += surface.GetPixel(x, y) == colour;
        return n;
    }
};

// What a plain text row shows for `text` on white paper.
std::vector<ui::COLORREF> Words(const std::string& text)
{
    auto row = Make<CTextParm>(1, text)->CreatePropertyItem(nullptr);
    return Painted(kPaper, [&](ui::CDC& dc, const platform::RECT& r) { row->DrawValue(dc, r); }).Pixels();
}

}  // namespace

// The colour, gradient and file rows draw words or a swatch of their own;
// the schedule column tells whether every frame takes the full value.
TEST(ParameterRows, ColourGradientAndFileRowsDrawWhatTheirValueMeans)
{
    const struct {
        std::unique_ptr<CParameter> parameter;
        std::string value;
        bool enabled;
        std::string shown;  // the words a text row would show; "" for none
    } cases[] = {
        {Make<CHexColorParm>(1), "#FFFFFF", true, "white"},
        {Make<CHexColorParm>(1), "#ffffff", false, "white"},  // not blanked when disabled
        {Make<CHexColorParm>(1), "#000000", true, "black"},
        {Make<CHexColorParm>(1), "red", true, "red"},
        {Make<CGradientParm>(2), "#FF0000|#0000FF", true, "<click to view>"},
        {Make<CGradientParm>(2), "linear", true, "linear"},
        {Make<CGradientParm>(2), "#FF0000|#0000FF", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto row = c.parameter->CreatePropertyItem(nullptr);
        row->SetValueText(c.value);
        row->SetEnabled(c.enabled);
        const Painted shown(kPaper, [&](ui::CDC& dc, const platform::RECT& r) { row->DrawValue(dc, r); });
        EXPECT_EQ(shown.Pixels(), Words(c.shown));
    }
    // A colour other than white or black: a swatch reaching 3 pixels left of the value.
    auto red = Make<CHexColorParm>(1)->CreatePropertyItem(nullptr);
    red->SetValueText("#FF0000");
    const Painted swatch(kGrey, [&](ui::CDC& dc, const platform::RECT& r) { red->DrawValue(dc, r); });
    EXPECT_EQ(swatch.Count(ui::RGB(255, 0, 0), 7), 133 * 19);
    // A file row draws its name in black on what is there.
    auto file = Make<CZevFileParm>(3)->CreatePropertyItem(nullptr);
    file->SetValueText("intro.zev");
    const Painted name(kGrey, [&](ui::CDC& dc, const platform::RECT& r) { file->DrawValue(dc, r); });
    EXPECT_GT(name.Count(ui::RGB(0, 0, 0)), 10);
    EXPECT_EQ(name.Count(kPaper), 0) << "nothing is filled";

    // The schedule column, 2 pixels in from either side.
    for (const auto& [spread, words] :
         {std::pair{"#100|0#100|100", "100% all frames"}, {"#100|0#50|100", "varies by frame"}}) {
        auto angle = Make<CSpreadIntegerParm>(4, "45");
        angle->SetSpreadText(spread);
        auto row = angle->CreatePropertyItem(nullptr);
        const Painted column(kPaper, [&](ui::CDC& dc, const platform::RECT& r) {
            row->DrawSpread(dc, platform::RECT{r.left - 2, r.top, r.right, r.bottom});
        });
        EXPECT_EQ(column.Pixels(), Words(words)) << spread;
    }
}
