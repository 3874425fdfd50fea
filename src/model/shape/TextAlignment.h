// The alignment band that text shapes and text groups answer alike ("$al$":
// 0 left, 1 centre, 2 right, 3 justified).
#pragma once

#include "model/shape/ShapeParent.h"

template <class Base>
class WithTextAlignment : public Base {
public:
    using Base::Base;
    int GetTextAlignment() const override { return m_TextAlignment; }
    void SetTextAlignment(int alignment) override { m_TextAlignment = alignment; }
    bool IsAlignedLeft() const override { return m_TextAlignment == 0; }
    bool IsAlignedCenter() const override { return m_TextAlignment == 1; }
    bool IsAlignedRight() const override { return m_TextAlignment == 2; }
    bool IsJustified() const override { return m_TextAlignment == 3; }

    int m_TextAlignment = 0;
};
