// Two states of one drawn shape for the tween tests: a start record with its
// own vertex definitions and an end record sharing them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace tweenscenes {

struct Point {
    float x, y;
};

struct Morph {
    explicit Morph(const std::vector<Point>& from, int closed = 1)
    {
        definition = std::make_unique<NSidedShape>("Morph", closed);
        definition->m_Visible = 1;
        start = std::make_unique<NSidedByFrame>(definition.get(), 0x3080E0, 0, 0x202020, 1);
        for (const Point& p : from)
            start->AddLineVertex(p.x, p.y, 0);
        end.reset(static_cast<NSidedByFrame*>(start->Clone()));
    }
    ~Morph()
    {
        start.reset();
        end.reset();
    }
    // Moves end vertex i.
    void MoveEnd(int i, float x, float y)
    {
        end->GetVertexAt(i)->SetX(x);
        end->GetVertexAt(i)->SetY(y);
    }
    // Drops end vertex i (its definition stays with the shape).
    void DropEnd(int i)
    {
        delete end->GetVertexAt(i);
        end->m_Vertices.RemoveAt(i);
    }
    // A vertex only the end state has, appended.
    void GainEnd(float x, float y)
    {
        auto* parent = new CLineVertexParent(0);
        definition->AddVertexParent(parent);
        end->AddVertex(new CLineVertexByFrame(parent, x, y));
    }
    std::unique_ptr<NSidedShape> definition;
    std::unique_ptr<NSidedByFrame> start, end;
};

// The one cubic through four values at parameters 0, 1/3, 2/3 and 1, at s.
inline double ThroughFour(const double (&v)[4], double s)
{
    const double x[4] = {0, 1 / 3.0, 2 / 3.0, 1};
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        double term = v[i];
        for (int j = 0; j < 4; ++j)
            if (j != i)
                term *= (s - x[j]) / (x[i] - x[j]);
        sum += term;
    }
    return sum;
}

}  // namespace tweenscenes
