// HTML5 component skins: the "$ch5$" record a slide show keeps, and the
// program's skins found in its skin folders.
#pragma once

#include <string>

#include "model/effect/HeldEffect.h"

class CComponentSkinHtml5Parameters : public CHeldEffect {
public:
    PELLWICK_RUNTIME_CLASS(CComponentSkinHtml5Parameters)
    // A skin without values named `name` (its file's title) for the kind of
    // component whose folder is `component`.
    CComponentSkinHtml5Parameters(const std::string& name, const std::string& component);
    // The component folder ("$c$") and the definition's id ("$id$").
    std::string GetSkinComponent() const;
    std::string GetDefinitionId() const;
    void SetDefinitionId(const std::string& id);
    // Takes the id from the definition file: the first double-quoted value
    // of its first line. False when the file cannot be read.
    bool ReadDefinitionId(const std::string& path);
};
