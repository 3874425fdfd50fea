#include "effects/ParameterRows.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "effects/Preloaders.h"
#include "model/effect/HeldEffect.h"

namespace effects {

namespace {

// Builds the rows into `grid`; the effect's list is emptied again, as the
// dialogs do after reading back.
void ShowRows(CMotionScriptEffect& effect, CMotionScriptParmList& grid)
{
    effect.RemoveAllParameters();
    effect.BuildParameters();
    grid.ShowParameters(effect);
    effect.RemoveAllParameters();
}

bool ParseInteger(const std::string& text, long& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

bool SetRowValue(CParameter& row, const std::string& value, std::string& error)
{
    if (row.IsChoice()) {
        for (int i = 0; i < row.GetItemCount(); ++i)
            if (row.GetItemAt(i)->m_Text == value) {
                row.SetIntValue(i);
                return true;
            }
        long index = 0;
        if (ParseInteger(value, index) && index >= 0 && index < row.GetItemCount()) {
            row.SetIntValue(static_cast<int>(index));
            return true;
        }
        error = "offers no choice '" + value + "'";
        return false;
    }
    if (row.IsColor()) {
        // A colour is given as #RRGGBB.
        if (value.size() != 7 || value[0] != '#' ||
            value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            error = "takes a colour as #RRGGBB, not '" + value + "'";
            return false;
        }
        row.SetValueText(ColorValueText(static_cast<int>(std::strtol(value.c_str() + 1, nullptr, 16))));
        return true;
    }
    if (const auto* integer = dynamic_cast<const CIntegerParm*>(&row)) {
        long number = 0;
        if (!ParseInteger(value, number)) {
            error = "takes a whole number, not '" + value + "'";
            return false;
        }
        const std::string min = integer->GetMinText(), max = integer->GetMaxText();
        if (!min.empty() && !max.empty() && (number < std::strtod(min.c_str(), nullptr) ||
                                             number > std::strtod(max.c_str(), nullptr))) {
            error = "takes " + min + " to " + max + ", not " + value;
            return false;
        }
        row.SetIntValue(static_cast<int>(number));
        return true;
    }
    row.SetValueText(value);
    return true;
}

}  // namespace

std::vector<ParameterRow> ListParameterRows(CMotionScriptEffect& effect)
{
    CMotionScriptParmList grid;
    ShowRows(effect, grid);
    std::vector<ParameterRow> rows;
    for (int i = 0; i < grid.GetRowCount(); ++i) {
        const CMotionScriptPropertyItem& item = *grid.GetRow(i);
        const CParameter& parameter = item.Parameter();
        ParameterRow row{item.GetLabelId(), parameter.GetName(), item.GetValueText(), {}, parameter.GetMinText(),
                         parameter.GetMaxText()};
        if (parameter.IsColor())
            row.value = "#" + [](int rgb) {
                char text[8];
                std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb) & 0xFFFFFFu);
                return std::string(text);
            }(ColorFromValueText(row.value));
        for (int c = 0; c < parameter.GetItemCount(); ++c)
            row.choices.push_back(parameter.GetItemAt(c)->m_Text);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool EditParameterRow(CMotionScriptEffect& effect, const std::string& label, const std::string& value,
                      std::string& error)
{
    CMotionScriptParmList grid;
    ShowRows(effect, grid);
    CMotionScriptPropertyItem* target = nullptr;
    for (int i = 0; i < grid.GetRowCount(); ++i)
        if (grid.GetRow(i)->Parameter().GetName() == label)
            target = grid.GetRow(i);
    if (!target) {
        error = "has no row '" + label + "'";
        return false;
    }
    if (!SetRowValue(target->Parameter(), value, error)) {
        error = "'" + label + "' " + error;
        return false;
    }
    effect.ReadParameters(grid);
    return true;
}

std::unique_ptr<CPreloaderEffect> EditablePreloader(const CEffect* stored)
{
    if (!stored)
        return nullptr;
    if (const auto* held = dynamic_cast<const CHeldEffect*>(stored))
        return PreloaderFromHeld(*held);
    if (const auto* kind = dynamic_cast<const CPreloaderEffect*>(stored)) {
        CEffect* copy = kind->Clone();
        if (auto* preloader = dynamic_cast<CPreloaderEffect*>(copy))
            return std::unique_ptr<CPreloaderEffect>(preloader);
        delete copy;
    }
    return nullptr;
}

}  // namespace effects
