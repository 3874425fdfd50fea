/*
 * Runs a parameter grid without a dialog, to list an effect's rows or to change one of them. Both
 * entry points build the parameters and rows with ShowRows, work on the grid and tear it down with
 * Finish. An edit goes into the row first, and ReadParameters then carries the whole grid back
 * into the effect. EditablePreloader supplies a separate preloader object to run such edits on.
 */
#include "effects/ParameterRows.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "effects/ParameterItems.h"
#include "effects/Preloaders.h"
#include "model/effect/HeldEffect.h"

namespace effects {

namespace {

// Builds the effect's parameters and their rows into `grid`; the rows point
// at the parameters, so the caller empties the effect's list only when done
// with the grid (`Finish`), as the dialogs do after reading back.
void ShowRows(CMotionScriptEffect& effect, CMotionScriptParmList& grid)
{
    effect.RemoveAllParameters();
    effect.BuildParameters();
    // No owner window is passed, so these rows post no commands while they are changed.
    grid.ShowParameters(effect);
}

void Finish(CMotionScriptEffect& effect, CMotionScriptParmList& grid)
{
    // Rows go before parameters, because each row points at its parameter.
    grid.DeleteAllItems();
    effect.RemoveAllParameters();
}

const CParameter* ParameterOf(const properties::CPropertyItem& row)
{
    // Null when the row has no owner object or one that is not a parameter.
    return dynamic_cast<const CParameter*>(row.GetOwnerObject());
}

// Takes the whole text or fails: "12" passes, while "", "12a" and a number too large for long do
// not. `out` may be written even on failure.
bool ParseInteger(const std::string& text, long& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// A choice by its text, its value string ("1"/"0" for the whole-number
// booleans) or its position.
bool SetChoice(properties::CPropertyItem& row, const std::string& value, std::string& error)
{
    // GetValueString reports on the selected choice, so the loop has to select each one to ask.
    // The old selection is kept for the case that nothing fits.
    const int before = [&] { int i = 0; row.GetCurSel(i); return i; }();
    for (int i = 0; i < row.GetChoiceCount(); ++i) {
        std::string text, stored;
        row.GetChoiceText(i, text);
        row.SetCurSel(i);
        row.GetValueString(stored);
        // A value string equal to its own position is left to the position step below. In a
        // whole-number boolean row "true" is position 0 with value "1", so "1" selects "true" here
        // instead of position 1.
        if (text == value || (stored == value && stored != std::to_string(i)))
            return true;
    }
    long index = 0;
    if (ParseInteger(value, index) && index >= 0 && index < row.GetChoiceCount()) {
        row.SetCurSel(static_cast<int>(index));
        return true;
    }
    row.SetCurSel(before);
    error = "offers no choice '" + value + "'";
    return false;
}

bool SetRowValue(properties::CPropertyItem& row, const std::string& value, std::string& error)
{
    // Choices come first: a row that offers any is set by selection, never by free text.
    if (row.GetChoiceCount() > 0)
        return SetChoice(row, value, error);
    const CParameter* parameter = ParameterOf(row);
    if (parameter && parameter->IsColor()) {
        // A colour is given as #RRGGBB.
        if (value.size() != 7 || value[0] != '#' ||
            value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            error = "takes a colour as #RRGGBB, not '" + value + "'";
            return false;
        }
        // The digits after "#" are read as one hexadecimal number, so "#FF8000" passes 0xFF8000 on
        // to ColorValueText.
        row.SetValueText(ColorValueText(static_cast<int>(std::strtol(value.c_str() + 1, nullptr, 16))));
        return true;
    }
    if (const auto* integer = dynamic_cast<const CIntegerParm*>(parameter)) {
        long number = 0;
        if (!ParseInteger(value, number)) {
            error = "takes a whole number, not '" + value + "'";
            return false;
        }
        // Limits are texts and may hold decimals, hence strtod. They apply only when both are
        // given; with "1.000" and "10.000", 10 passes and 11 is refused.
        const std::string min = integer->GetMinText(), max = integer->GetMaxText();
        if (!min.empty() && !max.empty() && (number < std::strtod(min.c_str(), nullptr) ||
                                             number > std::strtod(max.c_str(), nullptr))) {
            error = "takes " + min + " to " + max + ", not " + value;
            return false;
        }
        // Written back from the number, so "+07" is stored as "7".
        row.SetValueText(std::to_string(number));
        return true;
    }
    // Other kinds, fractional numbers among them, take the text as it stands, with no check here.
    row.SetValueText(value);
    return true;
}

}  // namespace

std::vector<ParameterRow> ListParameterRows(CMotionScriptEffect& effect)
{
    CMotionScriptParmList grid;
    ShowRows(effect, grid);
    std::vector<ParameterRow> rows;
    for (int i = 0; i < grid.GetItemCount(); ++i) {
        const properties::CPropertyItem& item = *grid.GetItem(i);
        // Relies on every row in the grid belonging to a parameter.
        const CParameter& parameter = *ParameterOf(item);
        ParameterRow row{parameter.GetLabelId(), parameter.GetName(), {}, {}, parameter.GetMinText(),
                         parameter.GetMaxText()};
        item.GetDisplayText(row.value);
        if (parameter.IsColor())
            row.value = "#" + [](int rgb) {
                // Six digits and the terminator fit because the mask drops everything above 24
                // bits.
                char text[8];
                std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(rgb) & 0xFFFFFFu);
                return std::string(text);
            }(ColorFromValueText(row.value));
        for (int c = 0; c < item.GetChoiceCount(); ++c)
            item.GetChoiceText(c, row.choices.emplace_back());
        rows.push_back(std::move(row));
    }
    // The collected rows hold copies of the texts, so the grid and parameters can go before they
    // are returned.
    Finish(effect, grid);
    return rows;
}

bool EditParameterRow(CMotionScriptEffect& effect, const std::string& label, const std::string& value,
                      std::string& error)
{
    CMotionScriptParmList grid;
    ShowRows(effect, grid);
    properties::CPropertyItem* target = nullptr;
    for (int i = 0; i < grid.GetItemCount(); ++i)
        if (ParameterOf(*grid.GetItem(i))->GetName() == label)
            target = grid.GetItem(i);
    bool changed = false;
    if (!target)
        error = "has no row '" + label + "'";
    else if (!SetRowValue(*target, value, error))
        error = "'" + label + "' " + error;
    else {
        // Reached only after the row took the value; a refused value never gets to the effect's
        // settings.
        effect.ReadParameters(grid);
        changed = true;
    }
    Finish(effect, grid);
    return changed;
}

std::unique_ptr<CPreloaderEffect> EditablePreloader(const CEffect* stored)
{
    if (!stored)
        return nullptr;
    // A held record is converted to the kind it stands for, while a real preloader is cloned
    // below. Either way `stored` is not changed.
    if (const auto* held = dynamic_cast<const CHeldEffect*>(stored))
        return PreloaderFromHeld(*held);
    if (const auto* kind = dynamic_cast<const CPreloaderEffect*>(stored)) {
        CEffect* copy = kind->Clone();
        if (auto* preloader = dynamic_cast<CPreloaderEffect*>(copy))
            return std::unique_ptr<CPreloaderEffect>(preloader);
        // Clone hands over a plain pointer, so a copy of the wrong type has to be deleted here.
        delete copy;
    }
    return nullptr;
}

}  // namespace effects
