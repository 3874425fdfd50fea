// Symbol definitions: instances of a drawing, a movie or placed media, with
// button states, actions and a symbol flag.
#pragma once

#include "model/shape/ShapeParent.h"

class CShapeSymbol : public CShapeParent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSymbol)
    using CShapeParent::CShapeParent;
    int GetSymbolFlag() const override { return m_SymbolFlag; }
    CShapeParent* SetSymbolFlag(int value) override
    {
        m_SymbolFlag = value;
        return this;
    }
    int m_SymbolFlag = 0;
    // Button states ("$hs$" and the values kept with them).
    bool HasButtonStates() const override { return m_HasButtonStates != 0; }
    int AddButtonStates() override { return ChangeButtonStates(1); }
    int RemoveButtonStates() override { return ChangeButtonStates(0); }
    void SetHasButtonStates(int value) override { m_HasButtonStates = value; }
    int GetUpSoundLoops() const override { return m_UpSoundLoops; }
    int GetOverSoundLoops() const override { return m_OverSoundLoops; }
    int GetDownSoundLoops() const override { return m_DownSoundLoops; }
    void SetUpSoundLoops(int loops) override { m_UpSoundLoops = loops; }
    void SetOverSoundLoops(int loops) override { m_OverSoundLoops = loops; }
    void SetDownSoundLoops(int loops) override { m_DownSoundLoops = loops; }
    int GetHitAreaValue() const override { return m_HitAreaValue; }
    void SetHitAreaValue(int value) override { m_HitAreaValue = value; }

    int m_HasButtonStates = 0;
    int m_UpSoundLoops = 0;
    int m_OverSoundLoops = 0;
    int m_DownSoundLoops = 0;
    int m_HitAreaValue = 100;

protected:
    int ChangeButtonStates(int value)
    {
        if (m_HasButtonStates == value)
            return 0;
        m_HasButtonStates = value;
        return 1;
    }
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
