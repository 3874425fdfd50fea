// The placement matrix of a symbol-like record in its frame ("$sx$", "$sy$",
// "$cos$", "$sin$"): a point (u, v) of the shape lies at
// x + sx·u + sin·v, y + cos·u + sy·v on the stage. Symbol records answer it.
#pragma once

struct CPlacementMatrix {
    float m_Sx = 1.0f, m_Sy = 1.0f, m_Cos = 0.0f, m_Sin = 0.0f;
};

class CSymbolPlacement {
public:
    virtual ~CSymbolPlacement() = default;
    virtual CPlacementMatrix GetPlacementMatrix() const = 0;
};
