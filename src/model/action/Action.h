// An action attached to a key frame, a button or a movie clip: what the
// movie writers ask of it. The action kinds live with the actions.
#pragma once

#include "model/Object.h"

class CExportSwf;

class CAction : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CAction)

    // Writes the action's ActionScript 1/2 byte code; a movie clip's script
    // writes its clip event handlers as clip action records.
    virtual void WriteAvm1(CExportSwf& /*writer*/) {}
};
