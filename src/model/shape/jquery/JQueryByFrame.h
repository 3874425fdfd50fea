// Per-frame records of the jQuery Mobile widgets.
#pragma once

#include "model/shape/symbol/SymbolByFrame.h"

class CJQueryByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CJQueryByFrame)
    bool IsJQuery() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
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
