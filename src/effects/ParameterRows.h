// The edit cycle of a parameterised effect outside a dialog: its rows as
// the parameter grid shows them, and one row changed by its label and taken
// back into the effect's settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/MotionScriptEffect.h"

class CPreloaderEffect;

namespace effects {

struct ParameterRow {
    int labelId = 0;
    std::string label;
    // The row's text (a choice row's selected choice), and for a choice row
    // every choice it offers.
    std::string value;
    std::vector<std::string> choices;
    std::string min, max;
};

// Builds the effect's rows, reads them off the grid and empties the list
// again.
std::vector<ParameterRow> ListParameterRows(CMotionScriptEffect& effect);

// Sets the row labelled `label` to `value` (a choice by its text or its
// position) and takes the grid back into the effect. False, with the
// reason, for an unknown label or a value the row does not take; the
// effect is then unchanged.
bool EditParameterRow(CMotionScriptEffect& effect, const std::string& label, const std::string& value,
                      std::string& error);

// The document's preloader as its own kind, ready to edit: a copy of the
// kind, or the kind a held record stands for. Null for no preloader or a
// kind without rows.
std::unique_ptr<CPreloaderEffect> EditablePreloader(const CEffect* stored);

}  // namespace effects
