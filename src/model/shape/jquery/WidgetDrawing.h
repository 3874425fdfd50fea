// What the stage drawings of single and group widgets both ask of a record.
#pragma once

#include <string>

#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/ShapeParent.h"

namespace jquery_drawing {

// The widget's attribute as its definition holds it; empty without one.
inline std::string WidgetAttribute(const ShapeByFrame& record, const char* name)
{
    std::string value;
    if (CShapeParent* d = record.GetShape())
        d->GetAttribute(name, value);
    return value;
}

// Whether the record draws at all: a visible definition and a surface.
inline bool WidgetShown(const ShapeByFrame& record, const ShapeDrawRequest& request)
{
    return record.GetShape() && request.surface && record.GetShape()->m_Visible;
}

}  // namespace jquery_drawing
