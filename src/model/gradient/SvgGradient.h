// A gradient as an SVG document declares it; it lives only while an SVG file
// is imported, and the importer turns it into a CGradient.
#pragma once

#include "common/Matrix.h"
#include "model/Object.h"
#include "model/gradient/GradientBand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CSvgGradient : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CSvgGradient)
    CSvgGradient() = default;
    CSvgGradient(const CSvgGradient&) = delete;
    CSvgGradient& operator=(const CSvgGradient&) = delete;

    int GetBandCount() const { return static_cast<int>(m_GradientBands.size()); }
    // An index outside the list throws std::out_of_range.
    CGradientBand* GetBand(int index) const { return m_GradientBands.at(static_cast<size_t>(index)).get(); }
    CGradientBand* AddBand(std::unique_ptr<CGradientBand> band)
    {
        m_GradientBands.push_back(std::move(band));
        return m_GradientBands.back().get();
    }

    std::vector<std::unique_ptr<CGradientBand>> m_GradientBands;  // the "stop" elements
    int32_t m_Valid = 1;
    int32_t m_Linear = 1;             // linear or radial gradient element
    int32_t m_HasTransform = 0;       // a gradient transform was read or inherited
    int32_t m_ObjectBoundingBox = 1;  // units "objectBoundingBox" (1) or "userSpaceOnUse" (0)
    float m_X1 = 0.0f, m_Y1 = 0.0f, m_X2 = 1.0f, m_Y2 = 0.0f;
    float m_Cx = 0.5f, m_Cy = 0.5f, m_R = 0.5f, m_Fx = 0.5f, m_Fy = 0.5f;
    std::string m_Id;
    CMatrix m_Transform;
};
