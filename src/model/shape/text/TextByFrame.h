// Per-frame records of text shapes, text glyphs and text fields.
#pragma once

#include "model/shape/symbol/SymbolByFrame.h"

class CTextByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTextByFrame)
    bool IsText() const override { return true; }
};

class CTextGlyph : public CTextByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTextGlyph)
    bool IsTextGlyph() const override { return true; }
    bool IsGlyphParent() const override { return true; }
};

class CTextFieldByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTextFieldByFrame)
    bool IsTextField() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
};
