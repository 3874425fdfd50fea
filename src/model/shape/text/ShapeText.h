// Text definitions: text shapes, text fields and per-character text glyphs.
#pragma once

#include "model/shape/TextAlignment.h"
#include "model/shape/symbol/ShapeSymbol.h"

class CShapeText : public WithTextAlignment<CShapeSymbol> {
public:
    PELLWICK_RUNTIME_CLASS(CShapeText)
    using WithTextAlignment::WithTextAlignment;
    bool IsText() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    int GetLineSpacing() const override { return m_LineSpacing; }
    void SetLineSpacing(int spacing) override { m_LineSpacing = spacing; }
    int m_LineSpacing = 100;
};

class CTextField : public CShapeText {
public:
    PELLWICK_RUNTIME_CLASS(CTextField)
    using CShapeText::CShapeText;
    bool IsTextField() const override { return true; }
    // A field is laid out as a box, not drawn from outlines.
    bool IsText() const override { return false; }
    bool IsPlacedInstance() const override { return true; }
    // A text field keeps no button states.
    int GetActionCount() const override { return 0; }
    bool HasButtonStates() const override { return false; }
    int AddButtonStates() override { return 0; }
    int RemoveButtonStates() override { return 0; }
    void SetHasButtonStates(int) override {}
    void SetUpSoundLoops(int) override {}
    void SetOverSoundLoops(int) override {}
    void SetDownSoundLoops(int) override {}
    int GetUpSoundLoops() const override { return 0; }
    int GetOverSoundLoops() const override { return 0; }
    int GetDownSoundLoops() const override { return 0; }
    int GetHitAreaValue() const override { return 0; }
    void SetHitAreaValue(int) override {}
};

class CTextGlyphParent : public CShapeText {
public:
    PELLWICK_RUNTIME_CLASS(CTextGlyphParent)
    using CShapeText::CShapeText;
    bool IsGlyphParent() const override { return true; }
};
