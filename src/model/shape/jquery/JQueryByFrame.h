// Per-frame records of the jQuery Mobile widgets.
#pragma once

#include <memory>
#include <string_view>

#include "model/shape/symbol/SymbolByFrame.h"

// A widget is laid out as a box: it keeps the terms it is given but answers
// none, and no box edit turns or scales it.
class CJQueryByFrame : public CBoxedSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryByFrame)
    bool IsJQuery() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    // The symbol's per-frame lines, then the width and height.
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    void SetSymbolScaleX(float value) override { m_fSx = value; }
    void SetSymbolScaleY(float value) override { m_fSy = value; }
    void ScaleAbout(float, float, float) override {}
    void ScaleYAbout(float, float) override {}
    void StretchSelected(const CSymbolByFrame&, float, float, float, float, float, float, float, float) override {}
    float GetBoxWidth() const override { return m_Width; }
    float GetBoxHeight() const override { return m_Height; }
    void SetBoxWidth(float width) override { m_Width = width; }
    void SetBoxHeight(float height) override { m_Height = height; }
    int GetVerticalOffset() const override { return m_nVerticalOffset; }
    ShapeByFrame* ForceSelect() override
    {
        m_Selected = 1;
        return this;
    }

    float m_Width = 0.0f;
    float m_Height = 0.0f;
    int m_nVerticalOffset = 0;
};

class CJQueryTextByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryTextByFrame)
};

class CJQueryButtonByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryButtonByFrame)
};

class CJQueryTextInputByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryTextInputByFrame)
};

class CJQueryCheckBoxByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryCheckBoxByFrame)
};

class CJQueryRadioBoxByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryRadioBoxByFrame)
};

class CShapeJQuery;
class CShapeGroupParentJQuery;
class CJQueryShapeGroup;
