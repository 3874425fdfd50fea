// The definition of one outline point, shared by every key frame of a vector
// shape: whether the segment ending here is straight or a quadratic curve,
// whether a new sub-path starts here, the selection that holds in every key
// frame, and how many per-frame vertices use it. The shape definition owns
// it; its index in the definition's list is the point's identity.
#pragma once

#include "model/CountedUse.h"
#include "model/Object.h"

class CRecordReader;
class CRecordWriter;
class CTweenVertex;
class CVertexByFrame;

class CVertexParent : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CVertexParent)
    explicit CVertexParent(int restart = 0) : m_bRestart(restart ? 1 : 0) {}
    CVertexParent(const CVertexParent&) = delete;
    CVertexParent& operator=(const CVertexParent&) = delete;

    // The whole record, class tag first; 0 (with a problem-report line) when
    // the definition is not valid.
    virtual int Save(CRecordWriter& writer) const;
    // The record after its class tag.
    virtual int Load(CRecordReader& reader);
    virtual bool IsCurve() const { return false; }
    virtual int GetReverseNormal() const { return 0; }
    virtual void SetReverseNormal(int /*flag*/) {}
    // Same kind and restart flag; no uses, no selection.
    virtual CVertexParent* Clone() const { return nullptr; }
    // A vertex of the matching kind for this definition (one use added).
    virtual CVertexByFrame* CreateVertexByFrame() { return nullptr; }
    // Tween vertices point here without counting a use.
    virtual CTweenVertex* CreateTweenVertex() { return nullptr; }
    virtual CTweenVertex* CreateCubicTweenVertex() { return nullptr; }
    // A definition of the other kind with the same restart flag, selection
    // flags and use count.
    virtual CVertexParent* CreateConverted() const { return nullptr; }

    void AddRef() { m_nUseCount.Take(); }
    // Never deletes: the shape definition owns its vertex definitions.
    void Release() { m_nUseCount.Give(); }
    void ResetUseCount() { m_nUseCount.Set(0); }
    int GetUseCount() const { return m_nUseCount; }
    void SetRestart(int flag) { m_bRestart = flag ? 1 : 0; }
    bool IsRestart() const { return m_bRestart != 0; }
    int GetControlSelectedInAllFrames() const { return m_bControlSelectedInAllFrames; }

    int m_bSelectedInAllFrames = 0;
    int m_bControlSelectedInAllFrames = 0;
    CUseCount m_nUseCount;
    int m_nValid = 1;
    int m_bMarked = 0;
    int m_bRestart = 0;

protected:
    int SaveRestart(CRecordWriter& writer) const;
    void CopySelectionTo(CVertexParent& target) const;
};

class CLineVertexParent : public CVertexParent {
public:
    PELLWICK_RUNTIME_CLASS(CLineVertexParent)
    using CVertexParent::CVertexParent;
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    int GetReverseNormal() const override { return m_bReverseNormal; }
    void SetReverseNormal(int flag) override { m_bReverseNormal = flag ? 1 : 0; }
    CVertexParent* Clone() const override;
    CVertexByFrame* CreateVertexByFrame() override;
    CTweenVertex* CreateTweenVertex() override;
    CTweenVertex* CreateCubicTweenVertex() override;
    CVertexParent* CreateConverted() const override;

    int m_bReverseNormal = 0;
};

class CSplineVertexParent : public CVertexParent {
public:
    PELLWICK_RUNTIME_CLASS(CSplineVertexParent)
    using CVertexParent::CVertexParent;
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    bool IsCurve() const override { return true; }
    CVertexParent* Clone() const override;
    CVertexByFrame* CreateVertexByFrame() override;
    CTweenVertex* CreateTweenVertex() override;
    CTweenVertex* CreateCubicTweenVertex() override;
    CVertexParent* CreateConverted() const override;
};
