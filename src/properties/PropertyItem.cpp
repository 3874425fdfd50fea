#include "properties/PropertyItem.h"

#include <cstdio>
#include <cstdlib>

#include "common/TextUtils.h"
#include "platform/Messages.h"
#include "properties/PropertyRows.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"

namespace properties {

namespace {

platform::HWND g_MainWindow = nullptr;
constexpr unsigned kNotifyOwnerCommand = 837;
constexpr ui::COLORREF kWhite = ui::RGB(255, 255, 255);

void DrawLine(ui::CDC& dc, platform::RECT rect, const std::string& text, unsigned extra)
{
    dc.DrawText(text, &rect, ui::DT_SINGLELINE | ui::DT_VCENTER | ui::DT_NOPREFIX | extra);
}

}  // namespace

bool RejectValue(CPropertyItem& row, std::string& editText, const std::string& message, const std::string& corrected)
{
    platform::AfxMessageBox(message, platform::MB_OK);
    row.SetValueText(corrected);
    editText = corrected;
    return false;
}

std::string FitWithEllipsis(const ui::CDC& dc, const std::string& text, int width)
{
    if (width <= 0 || dc.GetTextExtent(text).cx <= width)
        return text;
    std::string cut = text;
    while (!cut.empty()) {
        cut.pop_back();
        // Never end inside a multi-byte character.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
            cut.pop_back();
        if (dc.GetTextExtent(cut + "...").cx <= width)
            return cut + "...";
    }
    return "...";
}

void DrawShortenedLine(ui::CDC& dc, const platform::RECT& rect, const std::string& text)
{
    DrawLine(dc, rect, FitWithEllipsis(dc, text, rect.right - rect.left), 0);
}

void SetMainCommandWindow(platform::HWND window) { g_MainWindow = window; }
platform::HWND GetMainCommandWindow() { return g_MainWindow; }

CPropertyItem::CPropertyItem(int id, std::string label, std::string help, bool enabled, bool group)
    : m_bEnabled(enabled), m_bGroup(group), m_nId(id), m_strLabel(std::move(label)), m_strHelp(std::move(help))
{
}

CPropertyItem::CPropertyItem(int id, std::string label, std::string value, std::string help, bool enabled, bool group)
    : CPropertyItem(id, std::move(label), std::move(help), enabled, group)
{
    m_strValue = std::move(value);
}

CPropertyItem::Editor CPropertyItem::GetEditor() const
{
    if (!m_bEnabled || m_bGroup || m_bReadOnly)
        return Editor::None;
    if (m_bChoiceEditor)
        return Editor::Choice;
    return m_bTextEditor ? Editor::Text : Editor::Browse;
}

void CPropertyItem::NotifyOwner() const
{
    if (m_pOwnerWnd)
        platform::PostMessage(m_pOwnerWnd, platform::WM_COMMAND, kNotifyOwnerCommand, 0);
}

void CPropertyItem::PostCommand(unsigned command) const
{
    platform::HWND target = m_pOwnerWnd ? m_pOwnerWnd : g_MainWindow;
    if (target && command)
        platform::PostMessage(target, platform::WM_COMMAND, command, 0);
}

void CPropertyItem::DrawValue(ui::CDC& dc, const platform::RECT& rect) const
{
    platform::RECT r = rect;
    r.right -= 2;
    dc.FillRect(r, kWhite);
    std::string shown;
    if (m_bEnabled)
        GetDisplayText(shown);
    DrawShortenedLine(dc, r, shown);
}

CStaticPropertyItem::CStaticPropertyItem(int id, std::string label, std::string value, std::string help, bool enabled)
    : CPropertyItem(id, std::move(label), std::move(value), std::move(help), enabled, false)
{
    m_bReadOnly = true;
}

void CStaticPropertyItem::DrawValue(ui::CDC& dc, const platform::RECT& rect) const
{
    const ui::COLORREF before = dc.SetTextColor(ui::RGB(90, 90, 90));
    DrawLine(dc, rect, m_bEnabled ? m_strValue : std::string(), 0);
    dc.SetTextColor(before);
}

CGroupPropertyItem::CGroupPropertyItem(int id, std::string label, std::string help, bool enabled)
    : CPropertyItem(id, std::move(label), std::move(help), enabled, true)
{
}

CCboPropertyItem::CCboPropertyItem(int id, std::string label, int current, std::string help, bool enabled,
                                   std::vector<unsigned> commands)
    : CPropertyItem(id, std::move(label), std::move(help), enabled, false), m_nCurrent(current),
      m_Commands(std::move(commands))
{
    m_bChoiceEditor = true;
}

int CCboPropertyItem::GetValue() const
{
    if (m_nCurrent < 0 || m_nCurrent >= GetChoiceCount())
        return 0;
    return m_Choices[static_cast<std::size_t>(m_nCurrent)].value;
}

void CCboPropertyItem::Activate()
{
    if (m_bEnabled && m_nCurrent >= 0 && static_cast<std::size_t>(m_nCurrent) < m_Commands.size())
        PostCommand(m_Commands[static_cast<std::size_t>(m_nCurrent)]);
}

void CCboPropertyItem::DrawValue(ui::CDC& dc, const platform::RECT& rect) const
{
    dc.FillRect(rect, kWhite);
    std::string shown;
    if (m_bEnabled)
        GetDisplayText(shown);
    DrawLine(dc, rect, shown, 0);
}

void CCboPropertyItem::GetDisplayText(std::string& out) const
{
    out.clear();
    if (m_nCurrent < 0 || m_Choices.empty())
        return;
    const std::size_t index = static_cast<std::size_t>(m_nCurrent) < m_Choices.size() ? m_nCurrent : 0;
    out = m_Choices[index].text;
}

void CCboPropertyItem::GetChoiceText(int index, std::string& out) const
{
    if (index >= 0 && index < GetChoiceCount())
        out = m_Choices[static_cast<std::size_t>(index)].text;
}

CColorPropertyItem::CColorPropertyItem(int id, std::string label, std::string value, std::string help, bool enabled,
                                       unsigned command)
    : CPropertyItem(id, std::move(label), std::move(value), std::move(help), enabled, false), m_nCommand(command)
{
}

CColorPropertyItem::CColorPropertyItem(const RowSpec& spec, std::string value, bool enabled, const char* label)
    : CColorPropertyItem(spec.id, label ? label : spec.label, std::move(value), spec.help, enabled,
                         spec.commands.empty() ? 0u : spec.commands[0])
{
}

void CColorPropertyItem::Activate() { PostCommand(m_nCommand); }

bool CColorPropertyItem::SwatchColour(platform::COLORREF& colour) const
{
    if (m_strValue.empty() || m_strValue[0] != '#' || !m_bEnabled)
        return false;
    const unsigned long n = std::strtoul(m_strValue.c_str() + 1, nullptr, 10) & 0xFFFFFFFFul;
    int channel[3] = {static_cast<int>(n >> 16 & 0xFF), static_cast<int>(n >> 8 & 0xFF), static_cast<int>(n & 0xFF)};
    const int t = 255 - static_cast<int>(n >> 24 & 0xFF);
    const bool white = channel[0] == 255 && channel[1] == 255 && channel[2] == 255;
    const bool black = channel[0] == 0 && channel[1] == 0 && channel[2] == 0;
    if (t == 0 && (white || black))
        return false;
    if (t > 0)
        for (int& c : channel)
            c = (c * 256 + (255 - c) * t) >> 8;
    colour = ui::RGB(channel[0], channel[1], channel[2]);
    return true;
}

std::string CColorPropertyItem::ShownText() const
{
    platform::COLORREF colour = 0;
    if (m_strValue.empty() || m_strValue[0] != '#')
        return m_strValue;
    if (!m_bEnabled || SwatchColour(colour))
        return "";
    const unsigned long n = std::strtoul(m_strValue.c_str() + 1, nullptr, 10);
    return (n & 0xFFFFFF) == 0xFFFFFF ? "white" : "black";
}

void CColorPropertyItem::DrawValue(ui::CDC& dc, const platform::RECT& rect) const
{
    platform::COLORREF colour = 0;
    if (SwatchColour(colour)) {
        platform::RECT r = rect;
        r.left -= 3;
        dc.FillRect(r, colour);
        return;
    }
    dc.FillRect(rect, kWhite);
    DrawLine(dc, rect, ShownText(), 0);
}

CTextPropertyItem::CTextPropertyItem(int id, std::string label, std::string value, std::string help, bool enabled,
                                     unsigned command)
    : CPropertyItem(id, std::move(label), std::move(value), std::move(help), enabled, false), m_nCommand(command)
{
    m_bTextEditor = true;
}

CTextPropertyItem::CTextPropertyItem(const RowSpec& spec, std::string value, bool enabled)
    : CTextPropertyItem(spec.id, spec.label, std::move(value), spec.help, enabled,
                        spec.commands.empty() ? 0u : spec.commands[0])
{
    m_bEnabledOnly = spec.enabledOnly;
}

void CTextPropertyItem::Activate()
{
    if (m_bEnabled || !m_bEnabledOnly)
        PostCommand(m_nCommand);
}

CIntegerPropertyItem::CIntegerPropertyItem(const RowSpec& spec, std::string value, bool enabled)
    : CTextPropertyItem(spec, std::move(value), enabled), m_nMin(spec.min), m_nMax(spec.max)
{
}

CNumericPropertyItem::CNumericPropertyItem(const RowSpec& spec, std::string value, bool enabled)
    : CTextPropertyItem(spec, std::move(value), enabled), m_fMin(static_cast<float>(spec.min)),
      m_fMax(static_cast<float>(spec.max))
{
}

bool CIntegerPropertyItem::Validate(std::string& editText)
{
    if (m_strValue.empty())
        return true;
    if (!IsValidIntegerText(m_strValue) || TrimWhiteSpace(m_strValue).empty())
        return RejectValue(*this, editText, "Value is not an integer. Re-enter.", "0");
    const long long n = std::strtoll(TrimWhiteSpace(m_strValue).c_str(), nullptr, 10);
    if (n > m_nMax)
        return RejectValue(*this, editText, "Value cannot be greater than " + std::to_string(m_nMax), std::to_string(m_nMax));
    if (n < m_nMin)
        return RejectValue(*this, editText, "Value cannot be less than " + std::to_string(m_nMin), std::to_string(m_nMin));
    return true;
}

bool CNumericPropertyItem::Validate(std::string& editText)
{
    if (m_strValue.empty())
        return true;
    if (!IsValidFloatText(m_strValue) || TrimWhiteSpace(m_strValue).empty())
        return RejectValue(*this, editText, "Value is not a number. Re-enter.", "0");
    std::string text = TrimWhiteSpace(m_strValue);
    const float v = StringToFloat(text);
    auto limit = [](float value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%#6.3f", static_cast<double>(value));
        return std::string(buffer);
    };
    if (v > m_fMax)
        return RejectValue(*this, editText, "Value cannot be greater than " + limit(m_fMax), limit(m_fMax));
    if (v < m_fMin)
        return RejectValue(*this, editText, "Value cannot be less than " + limit(m_fMin), limit(m_fMin));
    return true;
}

}  // namespace properties
