// Per-frame records of symbols.
#pragma once

#include "model/shape/ShapeByFrame.h"

class CSymbolByFrame : public ShapeByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSymbolByFrame)
    bool IsSymbol() const override { return true; }
};

class CNonTextByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CNonTextByFrame)
    bool IsNonText() const override { return true; }
};

class CSwfByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSwfByFrame)
    bool IsSwf() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
};

class CFlvByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CFlvByFrame)
    bool IsPlacedInstance() const override { return true; }
};

class CDivByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CDivByFrame)
    bool IsDiv() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
};
