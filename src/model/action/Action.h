// An action attached to a key frame, a button, a movie clip or a group: what
// the movie writers and the owners ask of it. The action kinds live with the
// actions.
#pragma once

#include "model/Object.h"

class CExportSwf;
class CRecordWriter;

class CAction : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CAction)

    // Writes the action's ActionScript 1/2 byte code; a movie clip's script
    // writes its clip event handlers as clip action records.
    virtual void WriteAvm1(CExportSwf& /*writer*/) {}
    // Writes the action's record; 0 when the kind has no record writer.
    virtual int Save(CRecordWriter& /*writer*/) const { return 0; }
    // A new action of the same kind and settings, or null.
    virtual CAction* Clone() const { return nullptr; }
    // The kinds an ActionScript 3 movie can run: play, stop, stop sounds,
    // go to frame, the get-URL kinds, click tag, load and send variables.
    virtual bool HasAs3Form() const { return false; }
    // The kind number the score and the frame-sound schedule list actions
    // by (6 unload movie, 7 stop sounds, 10 go to frame, ...); 0 unknown.
    virtual int GetKind() const { return 0; }
    // A go-to-frame action's target: the previous key frame, the next one,
    // else the key frame numbered here.
    virtual bool GoesToPreviousFrame() const { return false; }
    virtual bool GoesToNextFrame() const { return false; }
    virtual int GetTargetFrame() const { return 0; }
};
