/*
 * Implements the rows of a property list through which the parameters of an effect are shown,
 * checked and edited. TParameterItem adds to a generic row the parameter, the owner window and a
 * key made from the label id. Typed rows work from the text in m_strValue, which Validate either
 * accepts or passes to RejectValue with a message and a replacement. Choice rows work from the
 * selected index. Activating a choice row posts a command number to the owner window, so the
 * editing that follows is up to that window's WM_COMMAND handling.
 */
#include "effects/ParameterItems.h"

#include <cstdlib>

#include "common/TextUtils.h"
#include "effects/Parameters.h"
#include "platform/Messages.h"
#include "ui/Dc.h"

namespace effects {

namespace {

constexpr ui::COLORREF kWhite = ui::RGB(255, 255, 255);
// DT_VCENTER takes effect only together with DT_SINGLELINE, and DT_NOPREFIX makes an ampersand in
// a value appear as typed instead of underlining the next character.
constexpr unsigned kLine = ui::DT_SINGLELINE | ui::DT_VCENTER | ui::DT_NOPREFIX;

void DrawLine(ui::CDC& dc, platform::RECT rect, const std::string& text) { dc.DrawText(text, &rect, kLine); }

// Accepts "#FFF" and "#CCCCCC" but not "#12G". The size test comes first, so an empty text is
// refused before text[0] is looked at.
bool IsHexColorText(const std::string& text)
{
    return (text.size() == 4 || text.size() == 7) && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

}  // namespace

// Checks the number after each '#', up to the next '|' or the end of the text. "#100|#100" gives
// true and "#100|#50" gives false. A text without any '#' gives true, since nothing contradicts
// it.
bool SpreadCoversAllFrames(const std::string& spread)
{
    for (size_t hash = spread.find('#'); hash != std::string::npos; hash = spread.find('#', hash + 1)) {
        const size_t bar = spread.find('|', hash);
        const std::string percent = spread.substr(hash + 1, bar == std::string::npos ? bar : bar - hash - 1);
        if (std::atoi(percent.c_str()) != 100)
            return false;
    }
    return true;
}

template <class Base>
template <class... Args>
TParameterItem<Base>::TParameterItem(platform::HWND owner, CParameter* parameter, Args&&... args)
    : Base(std::forward<Args>(args)...)
{
    this->m_pObject = parameter;
    this->m_pOwnerWnd = owner;
    // The list finds a row by its parameter's label id.
    if (parameter)
        this->m_strKey = std::to_string(parameter->GetLabelId());
}

template <class Base>
CParameter* TParameterItem<Base>::Parameter() const
{
    return static_cast<CParameter*>(this->m_pObject);
}

// The caller receives a raw pointer to a new copy and owns it, because release() gives up the
// smart pointer. The result is null for a row without a parameter.
template <class Base>
CParameter* TParameterItem<Base>::CloneObject() const
{
    return Parameter() ? Parameter()->Clone().release() : nullptr;
}

// The message is posted, not sent, so this returns before the owner handles it. A command of 0 or
// a missing owner posts nothing.
template <class Base>
void TParameterItem<Base>::Post(unsigned command) const
{
    if (this->m_pOwnerWnd && command)
        platform::PostMessage(this->m_pOwnerWnd, platform::WM_COMMAND, command, 0);
}

// The member bodies live in this .cpp, so each base used elsewhere needs a line here or its users
// fail to link. The constructor is itself a template and is not covered by these lines; the item
// constructors below instantiate it.
template class TParameterItem<properties::CPropertyItem>;
template class TParameterItem<properties::CCboPropertyItem>;
template class TParameterItem<properties::CColorPropertyItem>;

#define PELLWICK_PLAIN_PARM_ITEM(Name, Command, TextEditor)                                                      \
    Name::Name(platform::HWND owner, CParameter* parameter, int id, std::string label, std::string value,         \
               std::string help, bool enabled)                                                                    \
        : CPlainParmItemBase(owner, parameter, id, std::move(label), std::move(value), std::move(help), enabled,  \
                             false)                                                                               \
    {                                                                                                             \
        m_nCommand = Command;                                                                                     \
        m_bTextEditor = TextEditor;                                                                               \
    }

PELLWICK_PLAIN_PARM_ITEM(CArrayParmItem, 756, true)
PELLWICK_PLAIN_PARM_ITEM(CFontParmItem, 759, false)
PELLWICK_PLAIN_PARM_ITEM(CTextParmItem, 761, true)
PELLWICK_PLAIN_PARM_ITEM(CNumericParmItem, 760, true)
PELLWICK_PLAIN_PARM_ITEM(CIntegerParmItem, 836, true)
PELLWICK_PLAIN_PARM_ITEM(CHexColorParmItem, 758, false)
PELLWICK_PLAIN_PARM_ITEM(CGradientParmItem, 997, false)
PELLWICK_PLAIN_PARM_ITEM(CZevFileParmItem, 1007, false)
#undef PELLWICK_PLAIN_PARM_ITEM

bool CNumericParmItem::Validate(std::string& editText)
{
    if (!IsValidFloatText(m_strValue))
        return properties::RejectValue(*this, editText, "Value is not a number. Re-enter.", "0");
    std::string typed = m_strValue;
    const float value = StringToFloat(typed);
    const std::string max = Parameter() ? Parameter()->GetMaxText() : std::string();
    const std::string min = Parameter() ? Parameter()->GetMinText() : std::string();
    // The limit at the typed value's precision, so that the limit itself passes.
    const auto limit = [](const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); };
    // An empty limit means no limit. The float nearest to 0.1 is slightly above the double 0.1, so
    // without the cast a typed 0.1 would fail a maximum of 0.1.
    if (!max.empty() && limit(max) < value)
        return properties::RejectValue(*this, editText, "Value cannot be greater than " + max, max);
    if (!min.empty() && limit(min) > value)
        return properties::RejectValue(*this, editText, "Value cannot be less than " + min, min);
    return true;
}

bool CIntegerParmItem::Validate(std::string& editText)
{
    if (!IsValidIntegerText(m_strValue))
        return properties::RejectValue(*this, editText, "Value is not an integer. Re-enter.", "0");
    const long value = std::strtol(m_strValue.c_str(), nullptr, 10);
    const std::string max = Parameter() ? Parameter()->GetMaxText() : std::string();
    const std::string min = Parameter() ? Parameter()->GetMinText() : std::string();
    // A fractional limit is shown and kept without its fraction.
    const auto whole = [](const std::string& limit) {
        return std::to_string(static_cast<int>(std::strtod(limit.c_str(), nullptr)));
    };
    // The comparison uses the limit with its fraction: with a maximum of 10.7, 10 passes and 11 is
    // refused, and the message names 10.
    if (!max.empty() && std::strtod(max.c_str(), nullptr) < static_cast<double>(value))
        return properties::RejectValue(*this, editText, "Value cannot be greater than " + whole(max), whole(max));
    if (!min.empty() && std::strtod(min.c_str(), nullptr) > static_cast<double>(value))
        return properties::RejectValue(*this, editText, "Value cannot be less than " + whole(min), whole(min));
    return true;
}

// Answers with the typed number itself, not with a position in a list. Text that does not start
// with a number gives 0.
void CIntegerParmItem::GetCurSel(int& index) const { index = std::atoi(m_strValue.c_str()); }

CSpreadIntegerParmItem::CSpreadIntegerParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label,
                                               int spreadMode, std::string value, std::string spread,
                                               std::string help, bool enabled)
    : CIntegerParmItem(owner, parameter, id, std::move(label), std::move(value), std::move(help), enabled),
      m_nSpreadMode(spreadMode), m_strSpread(std::move(spread))
{
}

void CSpreadIntegerParmItem::DrawSpread(ui::CDC& dc, const platform::RECT& rect) const
{
    platform::RECT r = rect;
    r.left += 2;
    r.right -= 2;
    // The parameter's own spread takes precedence; m_strSpread is used only for a row without a
    // parameter.
    const std::string spread = Parameter() ? Parameter()->GetSpreadText() : m_strSpread;
    properties::DrawShortenedLine(dc, r, SpreadCoversAllFrames(spread) ? "100% all frames" : "varies by frame");
}

bool CHexColorParmItem::Validate(std::string& editText)
{
    if (IsHexColorText(m_strValue))
        return true;
    return properties::RejectValue(*this, editText, "Require a hex number formatted like #CCCCCC or #FFF", "#000000");
}

void CHexColorParmItem::DrawValue(ui::CDC& dc, const platform::RECT& rect) const
{
    if (m_strValue.empty() || m_strValue[0] != '#') {
        dc.FillRect(rect, kWhite);
        DrawLine(dc, rect, m_strValue);
        return;
    }
    const unsigned long rgb = std::strtoul(m_strValue.c_str() + 1, nullptr, 16);
    const int red = static_cast<int>((rgb >> 16) & 0xFF), green = static_cast<int>((rgb >> 8) & 0xFF),
              blue = static_cast<int>(rgb & 0xFF);
    // Pure white and pure black are written as words on a white ground. Other colours fill the
    // cell, so "#FF8000" is painted as 255, 128, 0.
    if ((red == 255 && green == 255 && blue == 255) || (red == 0 && green == 0 && blue == 0)) {
        dc.FillRect(rect, kWhite);
        DrawLine(dc, rect, red == 255 ? "white" : "black");
        return;
    }
    platform::RECT swatch = rect;
    swatch.left -= 3;
    dc.FillRect(swatch, ui::RGB(red, green, blue));
}

void CGradientParmItem::DrawValue(ui::CDC& dc, const platform::RECT& rect) const
{
    // The ground is filled before the enabled test, so a disabled row is blanked and does not keep
    // old content.
    dc.FillRect(rect, kWhite);
    if (!m_bEnabled)
        return;
    DrawLine(dc, rect, !m_strValue.empty() && m_strValue[0] == '#' ? std::string("<click to view>") : m_strValue);
}

void CZevFileParmItem::DrawValue(ui::CDC& dc, const platform::RECT& rect) const
{
    const ui::COLORREF before = dc.SetTextColor(ui::RGB(0, 0, 0));
    DrawLine(dc, rect, m_strValue);
    // The device context outlives this call, so the earlier text colour is put back for whatever
    // is drawn next.
    dc.SetTextColor(before);
}

CColorParmItem::CColorParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label,
                               std::string value, std::string help, bool enabled)
    : TParameterItem(owner, parameter, id, std::move(label), std::move(value), std::move(help), enabled, 758u)
{
    m_nCommand = 758;
}

CBooleanParmItem::CBooleanParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label,
                                   int current, std::string help, bool enabled)
    : CChoiceParmItemBase(owner, parameter, id, std::move(label), current, std::move(help), enabled)
{
    // The order is fixed: Activate and both GetValueString versions take index 0 as true.
    AddChoice("true");
    AddChoice("false");
}

// Posts 764 for "true" and 765 for "false". The index starts at -1, so a row without a valid
// selection posts nothing.
void CBooleanParmItem::Activate()
{
    int index = -1;
    GetCurSel(index);
    if (m_bEnabled && (index == 0 || index == 1))
        Post(index == 0 ? 764 : 765);
}

void CBooleanParmItem::GetValueString(std::string& out) const
{
    int index = -1;
    GetCurSel(index);
    out = index == 0 ? "true" : "false";
}

// The text is the reverse of the index: selection 0 is written as "1", and anything else,
// including -1, as "0".
void CBooleanIntParmItem::GetValueString(std::string& out) const
{
    int index = -1;
    GetCurSel(index);
    out = index == 0 ? "1" : "0";
}

CCboParmItem::CCboParmItem(platform::HWND owner, CParameter* parameter, int id, std::string label, int current,
                           std::string help, bool enabled)
    : CChoiceParmItemBase(owner, parameter, id, std::move(label), current, std::move(help), enabled)
{
    // The null test is part of the loop condition, so a row without a parameter simply gets no
    // choices.
    for (int i = 0; parameter && i < parameter->GetItemCount(); ++i)
        AddChoice(parameter->GetItemAt(i)->m_Text, parameter->GetItemAt(i)->m_nValue);
}

// Posts the same command whatever is selected, so the owner has to find out the selection itself.
void CCboParmItem::Activate()
{
    if (m_bEnabled)
        Post(829);
}

}  // namespace effects
