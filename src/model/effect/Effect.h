// The interface the shapes see of an effect: what it does to a drawing at a
// frame and which kind it is. The effect kinds themselves live with the
// effects; until they exist every answer here is neutral.
#pragma once

#include <string>

#include "model/Object.h"

class CExportSwf;
class CRecordWriter;

class CEffect : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CEffect)

    // Per-frame values at `frame` of `intervals`; each multiplies into (or
    // adds to) the value given and leaves it when the kind has none.
    virtual void ApplySize(int /*frame*/, int /*segment*/, int /*intervals*/, int /*between*/, float& /*value*/) const {}
    virtual void ApplyScaleX(int /*segment*/, int /*frame*/, int /*intervals*/, int /*between*/, float& /*value*/) const {}
    virtual void ApplyScaleY(int /*segment*/, int /*frame*/, int /*intervals*/, int /*between*/, float& /*value*/) const {}
    // A transition's change of a transparency (0 opaque .. 255), given with a
    // second value it may change along.
    virtual void ApplyTransparency(int /*segment*/, int /*frame*/, int /*intervals*/, int /*between*/,
                                   int& /*value*/, int& /*other*/) const
    {
    }
    // The two angle terms of a rotation; answer whether the effect rotates.
    virtual bool ApplyAngle1(int /*frame*/, int /*intervals*/, float& /*value*/) const { return false; }
    virtual bool ApplyAngle2(int /*frame*/, int /*intervals*/, float& /*value*/) const { return false; }

    // Writes the effect's record; 0 when the kind has no record writer.
    virtual int Save(CRecordWriter& /*writer*/) const { return 0; }
    // A new effect of the same kind and settings, or null.
    virtual CEffect* Clone() const { return nullptr; }
    // A filter whose scheduled parameters change over its schedule.
    virtual bool IsAnimated() const { return false; }
    // A filter's SWF record (filter id and fields) at time 0..1 of its
    // schedule; kinds that are no filter write nothing.
    virtual void WriteSwfFilter(CExportSwf& /*writer*/, float /*time*/) const {}

    // The name the property panel lists the effect under.
    virtual std::string GetDisplayName() const { return {}; }

    // Kind tests.
    virtual bool IsFadeIn() const { return false; }
    virtual bool IsFadeOut() const { return false; }
    virtual bool IsExpand() const { return false; }
    virtual bool IsShrink() const { return false; }
    virtual bool IsZoomIn() const { return false; }
    virtual bool IsZoomOut() const { return false; }
    virtual bool IsSpin() const { return false; }
    virtual bool IsRotate() const { return false; }
    // A particles effect emits instances of a library clip; the name the
    // clip is exported by, empty for the default particle and other kinds.
    virtual bool IsParticles() const { return false; }
    virtual void GetEmittedClipName(std::string& out) const { out.clear(); }
};
