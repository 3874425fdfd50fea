// Symbol definitions: instances of a drawing, a movie or placed media, with
// button states, actions and a symbol flag.
#pragma once

#include "model/shape/ButtonStates.h"

class CShapeSymbol : public WithButtonStates<CShapeParent> {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSymbol)
    using WithButtonStates::WithButtonStates;
    int GetSymbolFlag() const override { return m_SymbolFlag; }
    CShapeParent* SetSymbolFlag(int value) override
    {
        m_SymbolFlag = value;
        return this;
    }
    int m_SymbolFlag = 0;
};

class CShapeNonText : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeNonText)
    using CShapeSymbol::CShapeSymbol;
    bool IsNonText() const override { return true; }
    bool IsSymbolKind() const override { return true; }
};

class CShapeSwf : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSwf)
    using CShapeSymbol::CShapeSymbol;
    bool IsSwf() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
};

class CShapeFlv : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeFlv)
    using CShapeSymbol::CShapeSymbol;
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
};

class CShapeDiv : public CShapeSymbol {
public:
    PELLWICK_RUNTIME_CLASS(CShapeDiv)
    using CShapeSymbol::CShapeSymbol;
    bool IsDiv() const override { return true; }
    bool IsSymbolKind() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    bool HasButtonStates() const override { return false; }
};
