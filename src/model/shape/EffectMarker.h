// The frame the stage draws round an object that carries effects: violet
// for effects the stage does not show (scripts, 3D, filters, CSS, a blend),
// green for transitions and turns, which it does.
#pragma once

#include <cstdint>

#include "model/shape/ShapeParent.h"
#include "render/surface/PixelFormat.h"

// The marker's colour for the definition, or 0 when it carries no effect.
// Text counts its letter effects among the violet ones.
inline uint32_t EffectMarkerColor(const CShapeParent& d, bool textEffects = false)
{
    if (d.HasMotionScriptEffect() || d.Has3dEffect() || d.HasFilterEffectV8() || d.HasFilterEffectV10() ||
        d.HasCssEffect() || (textEffects && d.m_TextillateEffects.GetSize() > 0) || d.GetBlendMode() > 1)
        return render::MakeColorRef(150, 130, 255);
    if (d.m_Transitions.GetSize() > 0 || d.m_SpinRotateEffects.GetSize() > 0)
        return render::MakeColorRef(0, 155, 70);
    return 0;
}
