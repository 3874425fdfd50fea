// Vector shapes drawn for the picture tests: a curved outline with a border,
// and a square with a square hole (each contour opening with a restart point
// and ending on its start, as glyphs are built). Shared by the golden
// pictures and the comparison with an SVG renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "render/surface/DibSurface.h"

namespace shapescenes {

struct Shape {
    explicit Shape(int closed)
    {
        definition = std::make_unique<NSidedShape>("Shape", closed);
        definition->m_Visible = 1;
        record = std::make_unique<NSidedByFrame>(definition.get(), 0x3080E0, 0, 0x202020, 1);
    }
    ~Shape() { record.reset(); }
    std::unique_ptr<NSidedShape> definition;
    std::unique_ptr<NSidedByFrame> record;
};

inline std::vector<std::string> Names() { return {"shape-curve", "shape-hole"}; }

inline void Build(const std::string& name, Shape& shape)
{
    NSidedByFrame& r = *shape.record;
    if (name == "shape-curve") {
        r.m_X = 10;
        r.m_Y = 8;
        r.AddLineVertex(10, 60, 0);
        r.AddCurveVertex(70, 60, 40, 0, 0);
        r.AddCurveVertex(70, 100, 100, 80, 0);
        r.AddLineVertex(10, 100, 0);
        r.m_BorderThickness = 2;
    } else {
        r.AddLineVertex(10, 10, 1);
        r.AddLineVertex(110, 10, 0);
        r.AddLineVertex(110, 110, 0);
        r.AddLineVertex(10, 110, 0);
        r.AddLineVertex(10, 10, 0);
        r.AddLineVertex(40, 40, 1);
        r.AddCurveVertex(80, 40, 60, 20, 0);
        r.AddLineVertex(80, 80, 0);
        r.AddLineVertex(40, 80, 0);
        r.AddLineVertex(40, 40, 0);
    }
}

inline void Draw(const std::string& name, CDibSurface& surface)
{
    surface.Create(120, 120);
    surface.Clear(255, 255, 255);
    Shape shape(1);
    Build(name, shape);
    ShapeDrawRequest request;
    request.surface = &surface;
    shape.record->Draw(request);
}

}  // namespace shapescenes
