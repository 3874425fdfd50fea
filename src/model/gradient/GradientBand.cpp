/*
 * Writes, reads and copies a single colour stop. The save methods differ only in the record tag
 * and report text they pass to SaveRecord, which does the writing; the plain stop writes under its
 * primary tag alone, the filter stop under three. One Load serves both classes, because the pairs
 * are the same under each tag.
 */
#include "model/gradient/GradientBand.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

bool CGradientBand::SaveRecord(CRecordWriter& out, const char* classTag, const char* invalidReport) const
{
    if (m_Valid != 1) {
        out.ReportProblem(invalidReport);
        return false;
    }
    out.Tag(classTag);
    out.Unsigned("$col$", m_Color);
    out.Real("$pos$", m_Position);
    out.Int("$tra$", m_Transparency);
    return out.Ok();
}

bool CGradientBand::Save(CRecordWriter& out) const
{
    return SaveRecord(out, "$gbd$", "bad CGradientBand pointer");
}

bool CGradientBand::SaveSecondary(CRecordWriter&) const
{
    return true;
}

bool CGradientBand::SaveTertiary(CRecordWriter&) const
{
    return true;
}

bool CGradientBand::Load(CRecordReader& in)
{
    in.SetClass("CGradientBand");
    // Reads in the order SaveRecord writes. The first pair that fails ends the chain, so the
    // fields after it keep their old values.
    return in.Unsigned(m_Color, "$col$") && in.Float(m_Position, "$pos$") && in.Int(m_Transparency, "$tra$");
}

void CGradientBand::CopyValuesTo(CGradientBand& target) const
{
    // m_Valid is left out: a clone starts with its own default of 1.
    target.m_Color = m_Color;
    target.m_Position = m_Position;
    target.m_Transparency = m_Transparency;
}

std::unique_ptr<CGradientBand> CGradientBand::Clone() const
{
    auto band = std::make_unique<CGradientBand>();
    CopyValuesTo(*band);
    return band;
}

bool CFilterGradientBand::Save(CRecordWriter& out) const
{
    return SaveRecord(out, "$fbd$", "bad CFilterGradientBand pointer");
}

bool CFilterGradientBand::SaveSecondary(CRecordWriter& out) const
{
    return SaveRecord(out, "$fbi$", "bad CFilterGradientBand pointer");
}

bool CFilterGradientBand::SaveTertiary(CRecordWriter& out) const
{
    return SaveRecord(out, "$fbo$", "bad CFilterGradientBand pointer");
}

std::unique_ptr<CGradientBand> CFilterGradientBand::Clone() const
{
    auto band = std::make_unique<CFilterGradientBand>();
    CopyValuesTo(*band);
    return band;
}
