// Per-frame records of movie clips and the kinds built on them.
#pragma once

#include "model/shape/symbol/SymbolByFrame.h"

class CSpriteByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSpriteByFrame)
    int GetHandleRed() const override { return 90; }
    int GetHandleGreen() const override { return 215; }
    int GetHandleBlue() const override { return 60; }
    int GetHandleAlpha() const override { return 170; }
    bool IsSprite() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
};

class CButtonByFrame : public CSpriteByFrame {
public:
    PELLWICK_BYFRAME_KIND(CButtonByFrame)
    bool IsButton() const override { return true; }
};

class CFlvSpriteByFrame : public CSpriteByFrame {
public:
    PELLWICK_BYFRAME_KIND(CFlvSpriteByFrame)
    bool IsFlvSprite() const override { return true; }
};

class CSpriteImportByFrame : public CSpriteByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSpriteImportByFrame)
};

class CSpriteGlyph : public CSpriteByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSpriteGlyph)
    bool IsSpriteGlyph() const override { return true; }
    bool IsGlyphParent() const override { return true; }
};

class CGifSpriteByFrame : public CSpriteImportByFrame {
public:
    PELLWICK_BYFRAME_KIND(CGifSpriteByFrame)
    bool IsGifSprite() const override { return true; }
};

class CImported3DSpriteByFrame : public CSpriteImportByFrame {
public:
    PELLWICK_BYFRAME_KIND(CImported3DSpriteByFrame)
    bool IsImported3DSprite() const override { return true; }
};
