// The built-in effects that change a whole object without any script: spin
// and rotate, and the transitions fade in and out, grow, shrink, zoom in
// and zoom out over the first or last key frames of the object's life.
#pragma once

#include <string>
#include <string_view>

#include "model/effect/Effect.h"

class CSpinRotateEffect : public CEffect {
public:
    PELLWICK_RUNTIME_CLASS(CSpinRotateEffect)
    bool IsBuiltInEffect() const override { return true; }
    bool IsSpinRotate() const override { return true; }
    bool AppliesAtStart() const override { return m_bInitialFrames != 0; }
    bool AppliesAtEnd() const override { return m_bFinalFrames != 0; }
    int GetAddFramesIfNeeded() const override { return m_bAddFrames; }
    int GetInitialFramesFlag() const override { return m_bInitialFrames; }
    int GetFinalFramesFlag() const override { return m_bFinalFrames; }
    int GetAllFramesFlag() const override { return m_bAllFrames; }
    int GetDirection() const override { return m_nDirection; }
    int GetDegrees() const override { return m_nDegrees; }
    int GetInitialFrameCount() const override { return m_nInitialFrames; }
    int GetFinalFrameCount() const override { return m_nFinalFrames; }
    void SetAddFramesIfNeeded(int value) override { m_bAddFrames = value; }
    void SetDirection(int value) override { m_nDirection = value; }
    void SetDegrees(int value) override { m_nDegrees = value; }
    void SetInitialFramesFlag(int value) override { m_bInitialFrames = value; }
    void SetFinalFramesFlag(int value) override { m_bFinalFrames = value; }
    void SetAllFramesFlag(int value) override { m_bAllFrames = value; }
    void SetInitialFrameCount(int value) override { m_nInitialFrames = value; }
    void SetFinalFrameCount(int value) override { m_nFinalFrames = value; }
    void CopyTo(CEffect& target) const override;

protected:
    int m_nDirection = 0;
    int m_nDegrees = 90;
    int m_bAddFrames = 1;
    int m_bInitialFrames = 0;
    int m_bFinalFrames = 0;
    int m_bAllFrames = 1;
    int m_nInitialFrames = 4;
    int m_nFinalFrames = 4;
};

class CSpinEffect : public CSpinRotateEffect {
public:
    PELLWICK_RUNTIME_CLASS(CSpinEffect)
    bool IsSpin() const override { return true; }
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer) const override;
    CEffect* Clone() const override;
    std::string GetDisplayName() const override { return "Spin"; }
    std::string GetShortName() const override { return "spin"; }
    int ApplyXScale(int k, int s, int K, int S, float& factor) const override;
    int ApplyYScale(int k, int s, int K, int S, float& factor) const override;
};

class CRotateEffect : public CSpinRotateEffect {
public:
    PELLWICK_RUNTIME_CLASS(CRotateEffect)
    bool IsRotate() const override { return true; }
    bool RotatesInInitialFrames() const override { return m_bInitialFrames != 0; }
    bool RotatesInFinalFrames() const override { return m_bFinalFrames != 0; }
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer) const override;
    CEffect* Clone() const override;
    std::string GetDisplayName() const override { return "Rotate"; }
    std::string GetShortName() const override { return "rotate"; }
    int ApplyXScale(int k, int s, int K, int S, float& factor) const override;
    int ApplyYScale(int k, int s, int K, int S, float& factor) const override;
    int GetRotateSkew0(int k, int s, int K, int S, float& value) const override;
    int GetRotateSkew1(int k, int s, int K, int S, float& value) const override;
    // The angle in whole degrees at the moment; false when it does not turn.
    bool AngleAt(int k, int s, int K, int S, int& degrees) const;
};

class CSimpleTransition : public CEffect {
public:
    PELLWICK_RUNTIME_CLASS(CSimpleTransition)
    bool IsBuiltInEffect() const override { return true; }
    bool IsSimpleTransition() const override { return true; }
    int GetAddFramesIfNeeded() const override { return m_bAddFrames; }
    int GetKeyFrameCount() const override { return m_nKeyFrames; }
    void SetAddFramesIfNeeded(int value) override { m_bAddFrames = value; }
    void SetKeyFrameCount(int value) override { m_nKeyFrames = value; }
    void SetTransitionFrameCount(int value) override { m_nKeyFrames = value; }
    std::string GetTitle() const override { return Names().title; }
    std::string GetDisplayName() const override;
    std::string GetShortName() const override { return Names().shortName; }
    void CopyTo(CEffect& target) const override;
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer) const override;
    void ApplyFade(int k, int s, int K, int S, int& a, int& b) const override;
    void ApplyScale(int k, int s, int K, int S, float& factor) const override;

    // The progress t at the moment (0 at the start of the change, 1 when
    // it is over); false when the moment is outside the transition.
    bool ProgressAt(int k, int s, int K, int S, float& t) const;

protected:
    struct KindNames {
        const char* tag;
        const char* title;
        const char* displayPrefix;
        const char* shortName;
    };
    virtual const KindNames& Names() const = 0;

    int m_bAddFrames = 1;
    int m_nKeyFrames = 2;
};

#define PELLWICK_TRANSITION(Name, Query, Base)                                 \
    class Name : public Base {                                                 \
    public:                                                                    \
        PELLWICK_RUNTIME_CLASS(Name)                                           \
        bool Query() const override { return true; }                           \
        bool AppliesAtStart() const override;                                  \
        bool AppliesAtEnd() const override { return !AppliesAtStart(); }       \
        CEffect* Clone() const override;                                       \
                                                                               \
    protected:                                                                 \
        const KindNames& Names() const override;                               \
    };

class CZoom : public CSimpleTransition {
public:
    PELLWICK_RUNTIME_CLASS(CZoom)
    int GetZoomPercent() const override { return m_nZoomPercent; }
    void SetZoomPercent(int value) override { m_nZoomPercent = value; }
    void CopyTo(CEffect& target) const override;
    int Load(CRecordReader& reader) override;
    int Save(CRecordWriter& writer) const override;
    void ApplyScale(int k, int s, int K, int S, float& factor) const override;

protected:
    int m_nZoomPercent = 500;
};

PELLWICK_TRANSITION(CFadeIn, IsFadeIn, CSimpleTransition)
PELLWICK_TRANSITION(CFadeOut, IsFadeOut, CSimpleTransition)
PELLWICK_TRANSITION(CExpand, IsExpand, CSimpleTransition)
PELLWICK_TRANSITION(CShrink, IsShrink, CSimpleTransition)
PELLWICK_TRANSITION(CZoomIn, IsZoomIn, CZoom)
PELLWICK_TRANSITION(CZoomOut, IsZoomOut, CZoom)
#undef PELLWICK_TRANSITION

// A built-in effect of the record tag `tag` with its defaults, or null when
// the tag is no built-in kind's.
CEffect* CreateBuiltInEffect(std::string_view tag);
