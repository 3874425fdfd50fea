// The script of an HTML5 component skin: the skin's definition file (in the
// program's skin folder of its component kind) filled with the values the
// document's skin record keeps.
#pragma once

#include <string>

class CHeldEffect;

namespace effects {

// Appends the filled template of `skin` (a "$ch5$" record) to `out`, with
// every "##" standing for `suffix`, the instance suffix of the component.
// False for any other record, a suffix that is no plain name or number, a
// definition that cannot be found or one that is not well-formed (told).
bool WriteComponentSkinScript(const CHeldEffect& skin, const std::string& suffix, std::string& out);

}  // namespace effects
