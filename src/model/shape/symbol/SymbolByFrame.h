// Per-frame records of symbols.
#pragma once

#include "model/movie/SymbolPlacement.h"
#include "model/shape/ShapeByFrame.h"

// A symbol in one key frame: its translation and a 2-by-2 transform of its
// own coordinates, x' = sx·x + sin·y + tx, y' = cos·x + sy·y + ty.
class CSymbolByFrame : public ShapeByFrame, public CSymbolPlacement {
public:
    PELLWICK_BYFRAME_KIND(CSymbolByFrame)
    bool IsSymbol() const override { return true; }
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    CPlacementMatrix GetPlacementMatrix() const override { return {m_fSx, m_fSy, m_fCos, m_fSin}; }

    // The 2-by-2 transform as every per-frame kind answers it.
    float GetScaleX() const override { return m_fSx; }
    float GetScaleY() const override { return m_fSy; }
    float GetSkew0() const override { return m_fCos; }
    float GetSkew1() const override { return m_fSin; }
    virtual float GetSymbolScaleX() const { return m_fSx; }
    virtual float GetSymbolScaleY() const { return m_fSy; }
    virtual float GetSymbolSkew0() const { return m_fCos; }
    virtual float GetSymbolSkew1() const { return m_fSin; }
    virtual void SetSymbolScaleX(float value) { m_fSx = value; }
    virtual void SetSymbolScaleY(float value) { m_fSy = value; }
    virtual void SetSymbolSkew0(float value) { m_fCos = value; }
    virtual void SetSymbolSkew1(float value) { m_fSin = value; }
    // A stage offset from the translation back into the symbol's own
    // coordinates, in 512ths as the stage works, whole units toward zero.
    void InverseTransformPoint(int& x, int& y) const;
    void FlipSelectedHorizontally(float x);
    void FlipSelectedVertically(float y);
    void ScaleAbout(float factor, float x, float y);
    void ScaleYAbout(float factor, float y);
    // This transform after an outer one (same order of terms).
    CPlacementMatrix ComposeWith(const CPlacementMatrix& outer) const;

    float m_fSx = 1.0f;
    float m_fSy = 1.0f;
    float m_fCos = 0.0f;
    float m_fSin = 0.0f;

protected:
    // "$sx$", "$sy$", "$cos$", "$sin$" after the per-frame block.
    int SaveTransform(CRecordWriter& writer);
    int LoadTransform(CRecordReader& reader);
};

class CNonTextByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CNonTextByFrame)
    bool IsNonText() const override { return true; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    // The drawing: the current shape of the definition's glyph holder.
    ShapeByFrame* GetOutline() const;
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
