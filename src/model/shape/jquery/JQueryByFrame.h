// Per-frame records of the jQuery Mobile widgets.
#pragma once

#include <memory>
#include <string_view>

#include "model/shape/symbol/SymbolByFrame.h"

class CJQueryByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryByFrame)
    bool IsJQuery() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    // The symbol's per-frame lines, then the width and height.
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;

    float m_Width = 0.0f;
    float m_Height = 0.0f;
};

class CJQueryTextByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryTextByFrame)
    bool IsJQueryText() const override { return true; }
};

class CJQueryButtonByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryButtonByFrame)
    bool IsJQueryButton() const override { return true; }
};

class CJQueryTextInputByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryTextInputByFrame)
    bool IsJQueryTextInput() const override { return true; }
};

class CJQueryCheckBoxByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryCheckBoxByFrame)
    bool IsJQueryCheckBox() const override { return true; }
};

class CJQueryRadioBoxByFrame : public CJQueryByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryRadioBoxByFrame)
    bool IsJQueryRadioBox() const override { return true; }
};

class CShapeJQuery;
class CShapeGroupParentJQuery;
class CJQueryShapeGroup;

// The widget definition or per-frame record read under `tag`, or null.
std::unique_ptr<CShapeParent> MakeJQueryDefinition(std::string_view tag);
std::unique_ptr<ShapeByFrame> MakeJQueryRecord(std::string_view tag);
