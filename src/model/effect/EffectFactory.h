// Creating an effect from its record tag. The built-in kinds live with the
// model; the library kinds belong to the effects area above the document,
// which hands its maker in here once at start-up.
#pragma once

#include <string_view>

class CEffect;

using EffectMaker = CEffect* (*)(std::string_view tag);

// Installs the maker of the kinds above the model; null removes it.
void SetEffectMaker(EffectMaker maker);
// A new effect of the kind `tag` names with its defaults: a built-in kind,
// else one of the installed maker's; null when neither knows the tag (the
// reader then keeps the record as read).
CEffect* CreateEffectForTag(std::string_view tag);
