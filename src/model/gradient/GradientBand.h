// One colour stop of a gradient, and the stop kind that filter and preloader
// effects own (same data, three record tags to choose from).
#pragma once

#include <cstdint>
#include <memory>

class CGradientBand {
public:
    CGradientBand() = default;
    virtual ~CGradientBand() = default;

    virtual std::unique_ptr<CGradientBand> Clone() const;

    int32_t m_Valid = 1;
    int32_t m_Transparency = 0;  // 0 opaque ... 255 fully transparent
    float m_Position = 0.0f;     // 0.0 ... 1.0 along the gradient
    uint32_t m_Color = 0;        // 0x00BBGGRR

protected:
    CGradientBand(const CGradientBand&) = default;
    CGradientBand& operator=(const CGradientBand&) = default;
};

class CFilterGradientBand : public CGradientBand {
public:
    CFilterGradientBand() = default;

    std::unique_ptr<CGradientBand> Clone() const override;
};
