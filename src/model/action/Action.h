// The interface the owners of actions see: key frames, button, clip and
// group definitions and the document write and copy their actions through
// it. The action kinds themselves live with the actions.
#pragma once

#include "model/Object.h"

class CRecordWriter;

class CAction : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CAction)
    // Writes the action's record; 0 when the kind has no record writer.
    virtual int Save(CRecordWriter& /*writer*/) const { return 0; }
    // A new action of the same kind and settings, or null.
    virtual CAction* Clone() const { return nullptr; }
};
