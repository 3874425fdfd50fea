#include "model/gradient/GradientBand.h"

std::unique_ptr<CGradientBand> CGradientBand::Clone() const
{
    auto band = std::make_unique<CGradientBand>();
    band->m_Color = m_Color;
    band->m_Position = m_Position;
    band->m_Transparency = m_Transparency;
    return band;
}

std::unique_ptr<CGradientBand> CFilterGradientBand::Clone() const
{
    auto band = std::make_unique<CFilterGradientBand>();
    band->m_Color = m_Color;
    band->m_Position = m_Position;
    band->m_Transparency = m_Transparency;
    return band;
}
