// The 31 easing equations: each turns a tween's linear progress t (0 at the
// first key frame, 1 at the next) into eased progress. Ids are the values
// stored in the per-frame records; command ids double as string ids.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Object.h"

class CDibSurface;

// What drawing a curve needs of the preview button: its surface and item
// rectangle, text in the button's font, and showing the result.
class CEasingCurveView {
public:
    struct Extent {
        int cx = 0, cy = 0;
    };
    virtual ~CEasingCurveView() = default;
    virtual CDibSurface& GetSurface() = 0;
    // Left, top, right, bottom of the item rectangle.
    virtual void GetItemRect(int& left, int& top, int& right, int& bottom) const = 0;
    virtual Extent GetTextExtent(const std::string& text) = 0;
    virtual void DrawText(int x, int y, const std::string& text, unsigned color) = 0;
    // Copies the surface to the button's window.
    virtual void Present() {}
};

class CEasingEqn : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CEasingEqn)
    static constexpr int kCount = 31;
    static constexpr int kFirstCommand = 3658;

    CEasingEqn(int id = 0, int samples = 20) : m_Id(id), m_CommandId(kFirstCommand + id), m_SampleCount(samples) {}

    virtual bool StaysInRange() const { return true; }
    virtual double Evaluate(float /*t*/) const { return 0.0; }
    virtual void DrawCurve(CEasingCurveView& view) const;
    // The display name in lower case.
    virtual std::string GetName() const;

    // A new object of the equation with that id; null outside 0 .. 30.
    static std::unique_ptr<CEasingEqn> Create(int id);

    int m_Id;
    int m_CommandId;
    int m_SampleCount;
};

// One object of every equation in id order, made once; for callers that
// have no document of their own.
const std::vector<std::unique_ptr<CEasingEqn>>& StandardEasingEqns();
