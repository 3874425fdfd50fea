// Per-frame records of text shapes, text glyphs and text fields.
#pragma once

#include "model/shape/symbol/SymbolByFrame.h"

class CTextByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTextByFrame)
    bool IsText() const override { return true; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    void GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin, float zoom) const override;
    int GetWidth() const;
    void Draw(const ShapeDrawRequest& request) override;
    // One text element per line, the symbol's terms applied.
    int WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const override;
};

class CTextGlyph : public CTextByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTextGlyph)
    bool IsTextGlyph() const override { return true; }
    bool IsGlyphParent() const override { return true; }
    // A record of its own: the definition among the movie's symbol outline
    // definitions, place, colour and terms.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
};

class CTextFieldByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CTextFieldByFrame)
    bool IsTextField() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
};
