/*
 * Holds the behaviour of the typed parameters: editing their definition, making their list rows
 * and writing them for a script. Each kind's CreatePropertyItem picks a row class and goes through
 * TextRow or ChoiceRow, or builds the row itself. Rows get copies of the name and value but a
 * plain pointer to the parameter, which must outlive them. Numeric kinds are first brought within
 * their limits by HeldInRange, so making a row can change the stored value.
 */
#include "effects/Parameters.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "effects/MotionScriptEffect.h"
#include "effects/ParameterItems.h"
#include "effects/ScriptText.h"
#include "platform/Messages.h"
#include "ui/dialogs/ParameterDialogs.h"

namespace effects {

// Returns 1 when there is something to keep: a changed text, or a new parameter accepted as it
// was. Cancelling returns 0 and leaves the members alone, even for a new one.
int CParameter::Edit(int isNew)
{
    ui::CParameterNameDlg dialog(GetKindLabel(), m_Name, m_Description);
    if (dialog.DoModal() != platform::IDOK)
        return 0;
    // Compared before the assignments below, which would make both sides equal.
    const bool changed = dialog.m_Name != m_Name || dialog.m_Description != m_Description;
    m_Name = dialog.m_Name;
    m_Description = dialog.m_Description;
    return changed || isNew ? 1 : 0;
}

int CNumericParm::Edit(int isNew)
{
    ui::CParmNumericName dialog(GetKindLabel(), m_Name, m_Description, m_Min, m_Max);
    if (dialog.DoModal() != platform::IDOK)
        return 0;
    // Limits are compared as text, so "1" changed to "1.0" counts as a change.
    const bool changed = dialog.m_Name != m_Name || dialog.m_Description != m_Description ||
                         dialog.m_Min != m_Min || dialog.m_Max != m_Max;
    m_Name = dialog.m_Name;
    m_Description = dialog.m_Description;
    m_Min = dialog.m_Min;
    m_Max = dialog.m_Max;
    return changed || isNew ? 1 : 0;
}

// Copies what all kinds share; a value, limits or choices are not carried over here.
void CParameter::CopyTo(CParameter& target) const
{
    target.SetLabelId(m_nLabelId);
    target.SetName(m_Name);
    target.SetDescription(m_Description);
}

namespace {

using Row = std::unique_ptr<properties::CPropertyItem>;

template <class Item>
Row TextRow(CParameter& parameter, platform::HWND owner, int id, bool help = true)
{
    return std::make_unique<Item>(owner, &parameter, id, parameter.GetName(), parameter.GetValueText(),
                                  help ? parameter.GetDescription() : std::string(), true);
}

template <class Item>
Row ChoiceRow(CParameter& parameter, platform::HWND owner, int id)
{
    // GetIntValue becomes the row's current selection, where TextRow passes the value text.
    return std::make_unique<Item>(owner, &parameter, id, parameter.GetName(), parameter.GetIntValue(),
                                  parameter.GetDescription(), true);
}

// A value stored beyond the limits (an older file, limits changed since) is
// held to them before its row shows it; a minimum above the maximum leaves
// the maximum.
CParameter& HeldInRange(CParameter& parameter)
{
    std::string value = parameter.GetValueText();
    double number = std::strtod(value.c_str(), nullptr);
    const std::string min = parameter.GetMinText(), max = parameter.GetMaxText();
    // An empty limit means no limit on that side. `number` follows the value so that the maximum
    // is tested against the raised one: 7 with minimum 10 and maximum 5 goes to 10, then to 5.
    if (!min.empty() && std::strtod(min.c_str(), nullptr) > number) {
        value = min;
        number = std::strtod(min.c_str(), nullptr);
    }
    if (!max.empty() && std::strtod(max.c_str(), nullptr) < number)
        value = max;
    // A value within the limits keeps its own spelling; one outside takes the limit's text, so 20
    // with maximum "10.000" becomes "10.000".
    if (value != parameter.GetValueText())
        parameter.SetValueText(value);
    return parameter;
}

}  // namespace

// A kind that does not override this has no row, and ShowParameters passes over it.
Row CParameter::CreatePropertyItem(platform::HWND /*owner*/) { return nullptr; }
Row CArrayParm::CreatePropertyItem(platform::HWND owner) { return TextRow<CArrayParmItem>(*this, owner, 44); }
Row CFontParm::CreatePropertyItem(platform::HWND owner) { return TextRow<CFontParmItem>(*this, owner, 47); }
Row CGradientParm::CreatePropertyItem(platform::HWND owner) { return TextRow<CGradientParmItem>(*this, owner, 89); }
Row CColorParm::CreatePropertyItem(platform::HWND owner) { return TextRow<CColorParmItem>(*this, owner, 46); }
Row CTextParm::CreatePropertyItem(platform::HWND owner) { return TextRow<CTextParmItem>(*this, owner, 49); }
Row CHexColorParm::CreatePropertyItem(platform::HWND owner) { return TextRow<CHexColorParmItem>(*this, owner, 49); }
Row CTextParmNoHelp::CreatePropertyItem(platform::HWND owner)
{
    return TextRow<CTextParmItem>(*this, owner, 49, false);
}
Row CNumericParm::CreatePropertyItem(platform::HWND owner)
{
    return TextRow<CNumericParmItem>(HeldInRange(*this), owner, 48);
}
Row CIntegerParm::CreatePropertyItem(platform::HWND owner)
{
    return TextRow<CIntegerParmItem>(HeldInRange(*this), owner, 48);
}
Row CSpreadIntegerParm::CreatePropertyItem(platform::HWND owner)
{
    // Must come before the row is made, since GetValueText() is read for it below. The schedule
    // text is passed on without being held to the limits.
    HeldInRange(*this);
    return std::make_unique<CSpreadIntegerParmItem>(owner, this, 48, GetName(), m_nSpreadMode, GetValueText(),
                                                    m_Spread, GetDescription(), true);
}
Row CZevFileParm::CreatePropertyItem(platform::HWND owner) { return TextRow<CZevFileParmItem>(*this, owner, 90); }
Row CBooleanParm::CreatePropertyItem(platform::HWND owner) { return ChoiceRow<CBooleanParmItem>(*this, owner, 45); }
Row CBooleanIntParm::CreatePropertyItem(platform::HWND owner)
{
    return ChoiceRow<CBooleanIntParmItem>(*this, owner, 142);
}
Row CCboParm::CreatePropertyItem(platform::HWND owner) { return ChoiceRow<CCboParmItem>(*this, owner, 69); }

// Escaped for use inside a quoted script string; GetName() gives the plain name.
std::string CParameter::GetNameForScript() const
{
    return EscapeQuoted(m_Name);
}

std::string CTextParm::GetValueForScript() const
{
    return EscapeQuoted(m_Value);
}

std::string CColorParm::GetScriptDeclaration() const
{
    // "#" and the unsigned decimal of 0xAARRGGBB, as the colour rows write it.
    const char* digits = m_Value.c_str() + (m_Value.empty() ? 0 : 1);
    // The mask drops the alpha, so "#4294901760" is declared as 16711680. An empty value gives 0.
    const auto argb = static_cast<uint32_t>(std::strtoull(digits, nullptr, 10));
    return m_Name + " = " + std::to_string(argb & 0xFFFFFFu) + ";";
}

void CNumericParm::SetRange(float min, float max)
{
    const auto format = [](float value) {
        char text[64];
        // Pads to eight characters with three decimals, and the padding is then removed: 1 becomes
        // "1.000". Finer steps are lost, so 0.0004 becomes "0.000".
        std::snprintf(text, sizeof text, "%#8.3f", static_cast<double>(value));
        std::string out = text;
        out.erase(0, out.find_first_not_of(' '));
        return out;
    };
    m_Min = format(min);
    m_Max = format(max);
}

// The items are owned through unique_ptr, so each is copied anew. Pointers to the other
// parameter's items do not belong to this one.
CCboParm::CCboParm(const CCboParm& other) : CParameter(other), m_nIndex(other.m_nIndex)
{
    for (const auto& item : other.m_Items)
        m_Items.push_back(std::make_unique<CCboItem>(*item));
}

// The text is a position, not a choice's wording. With three items "2" selects the last, while
// "3", "-1" and "abc" select the first. Items must be added before the value is set, because an
// empty list turns every position into 0.
void CCboParm::SetValueText(const std::string& text)
{
    const long index = std::strtol(text.c_str(), nullptr, 10);
    m_nIndex = index >= 0 && index < GetItemCount() ? static_cast<int>(index) : 0;
}

// The parameter keeps ownership; the pointer is valid until that item is removed, and adding
// others does not disturb it.
const CCboItem* CCboParm::GetItemAt(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_Items[static_cast<size_t>(index)].get() : nullptr;
}

void CCboParm::AddItemWithValue(const std::string& text, int value)
{
    m_Items.push_back(std::make_unique<CCboItem>(text, value));
}

// Matches by address, so an equal item from a copy is not found. Returns 1 when an item was
// removed, otherwise 0.
int CCboParm::RemoveItem(const CCboItem* item)
{
    for (size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i].get() == item)
            return RemoveItemAt(static_cast<int>(i));
    return 0;
}

int CCboParm::RemoveItemAt(int index)
{
    if (index < 0 || index >= GetItemCount())
        return 0;
    // Deletes the item and moves the later ones down by one position.
    m_Items.erase(m_Items.begin() + index);
    return 1;
}

void CCboParm::RemoveAllItems()
{
    while (!m_Items.empty())
        m_Items.pop_back();
}

}  // namespace effects
