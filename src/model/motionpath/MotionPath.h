// The route an object takes between its first and last occurrence on the
// timeline. Only the straight line places and maps anything; "none" exists
// while the motion-path dialog is open; the quadratic and cubic kinds carry
// names only and are offered nowhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Object.h"

class CRecordReader;
class CRecordWriter;

// A position and its parameter z (0...1) along the path.
struct MotionPathPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class CMotionPath : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CMotionPath)
    CMotionPath() = default;
    CMotionPath(const CMotionPath&) = delete;
    CMotionPath& operator=(const CMotionPath&) = delete;

    // Whether MapProgress stays within 0...1 (lets the SWF writer pick the
    // cheaper tween encoding).
    virtual int StaysInRange() const { return 1; }
    // Only the straight line has a record; the other kinds are never saved.
    virtual bool Save(CRecordWriter& /*out*/) const { return true; }
    virtual bool Load(CRecordReader& /*in*/) { return true; }
    // The progress a tween frame uses for the linear progress t.
    virtual float MapProgress(float /*t*/) const { return 0.0f; }
    // Sets the inner points from their parameters; the end points stay.
    virtual void ApplyToPoints(MotionPathPoint* /*points*/, int /*n*/) const {}
    virtual std::unique_ptr<CMotionPath> Clone() const { return nullptr; }

    // The kind's display name from the string table, and in lower case (as the
    // property grid shows it).
    void GetDisplayName(std::string& name) const;
    void GetDisplayNameLower(std::string& name) const;

    int32_t m_NameId = 0;
    int32_t m_Valid = 1;

protected:
    explicit CMotionPath(int32_t nameId) : m_NameId(nameId) {}
};

class CNoMotionPath : public CMotionPath {
public:
    PELLWICK_RUNTIME_CLASS(CNoMotionPath)
    CNoMotionPath() : CMotionPath(0) {}
    std::unique_ptr<CMotionPath> Clone() const override;
};

class CLinearMotionPath : public CMotionPath {
public:
    static constexpr int32_t kNameId = 6141;  // "Linear"

    PELLWICK_RUNTIME_CLASS(CLinearMotionPath)
    CLinearMotionPath() : CMotionPath(kNameId) {}
    // The single line "$lmp$".
    bool Save(CRecordWriter& out) const override;
    bool Load(CRecordReader& in) override;
    float MapProgress(float t) const override { return t; }
    void ApplyToPoints(MotionPathPoint* points, int n) const override;
    std::unique_ptr<CMotionPath> Clone() const override;
};

class CQuadraticMotionPath : public CMotionPath {
public:
    PELLWICK_RUNTIME_CLASS(CQuadraticMotionPath)
    CQuadraticMotionPath() : CMotionPath(6142) {}
    std::unique_ptr<CMotionPath> Clone() const override;
};

class CCubicMotionPath : public CMotionPath {
public:
    PELLWICK_RUNTIME_CLASS(CCubicMotionPath)
    CCubicMotionPath() : CMotionPath(6143) {}
    std::unique_ptr<CMotionPath> Clone() const override;
};

// The parameters of the points between an object's first key frame and its
// last: `frameSpans[k]` is the number of frames key frame k lasts (1 plus its
// tween count), for the key frames from the first up to, not including, the
// last. Point j lies at the frames before it over all frames; the last at 1.
std::vector<float> MotionPathFractions(const std::vector<int>& frameSpans);

// The progress a tween frame uses for its linear progress p: a chosen easing
// decides; without one a motion path maps p; otherwise p itself. `Easing` is
// anything with `Evaluate(float)`.
template <class Easing>
float MapTweenProgress(float p, const Easing* easing, const CMotionPath* path)
{
    if (easing)
        return easing->Evaluate(p);
    if (path)
        return path->MapProgress(p);
    return p;
}
