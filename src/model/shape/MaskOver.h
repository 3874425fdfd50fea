// The mask layer over a record as the player applies it.
#pragma once

#include "model/shape/ShapeByFrame.h"

// The record's own mask, or for a group the one over its members (a group
// takes its layer's mask member by member).
inline ShapeByFrame* MaskOver(const ShapeByFrame& record)
{
    if (record.m_MaskRecord || !record.IsGroup())
        return record.m_MaskRecord;
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (const ShapeByFrame* member = record.GetChildAt(i))
            if (ShapeByFrame* mask = MaskOver(*member))
                return mask;
    return nullptr;
}
