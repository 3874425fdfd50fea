// One colour stop of a gradient, and the stop kind that filter and preloader
// effects own (same data, three record tags to choose from).
#pragma once

#include <cstdint>
#include <memory>

#include "model/Object.h"

class CRecordReader;
class CRecordWriter;

class CGradientBand : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CGradientBand)
    CGradientBand() = default;
    CGradientBand(const CGradientBand&) = delete;
    CGradientBand& operator=(const CGradientBand&) = delete;

    // The record under the primary tag ("$gbd$"); the other two write nothing
    // here. False, with a line in the problem report, for an invalid band.
    virtual bool Save(CRecordWriter& out) const;
    virtual bool SaveSecondary(CRecordWriter& out) const;
    virtual bool SaveTertiary(CRecordWriter& out) const;
    // The pairs after the class tag line, whichever of the four tags it was.
    virtual bool Load(CRecordReader& in);
    virtual std::unique_ptr<CGradientBand> Clone() const;

    int32_t m_Valid = 1;
    int32_t m_Transparency = 0;  // 0 opaque ... 255 fully transparent
    float m_Position = 0.0f;     // 0.0 ... 1.0 along the gradient
    uint32_t m_Color = 0;        // 0x00BBGGRR

protected:
    bool SaveRecord(CRecordWriter& out, const char* classTag, const char* invalidReport) const;
    void CopyValuesTo(CGradientBand& target) const;
};

// Filter effects save their band list under "$fbd$"; the preloader its two
// lists under "$fbi$" and "$fbo$".
class CFilterGradientBand : public CGradientBand {
public:
    PELLWICK_RUNTIME_CLASS(CFilterGradientBand)
    CFilterGradientBand() = default;

    bool Save(CRecordWriter& out) const override;
    bool SaveSecondary(CRecordWriter& out) const override;
    bool SaveTertiary(CRecordWriter& out) const override;
    std::unique_ptr<CGradientBand> Clone() const override;
};
