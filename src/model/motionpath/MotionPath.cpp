/*
 * Names, copies and saves the motion paths, and places points along the straight one. Clones are
 * built by default and take nothing over from the source object. MotionPathFractions stands apart
 * from the classes and turns frame spans into running shares of their total.
 */
#include "model/motionpath/MotionPath.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/ModelStrings.h"

void CMotionPath::GetDisplayName(std::string& name) const
{
    name = m_NameId ? ModelString(static_cast<unsigned>(m_NameId)) : std::string();
}

void CMotionPath::GetDisplayNameLower(std::string& name) const
{
    GetDisplayName(name);
    // Only A to Z change; other bytes, such as those of accented letters, stay as they are.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

std::unique_ptr<CMotionPath> CNoMotionPath::Clone() const
{
    return std::make_unique<CNoMotionPath>();
}

std::unique_ptr<CMotionPath> CLinearMotionPath::Clone() const
{
    return std::make_unique<CLinearMotionPath>();
}

std::unique_ptr<CMotionPath> CQuadraticMotionPath::Clone() const
{
    return std::make_unique<CQuadraticMotionPath>();
}

std::unique_ptr<CMotionPath> CCubicMotionPath::Clone() const
{
    return std::make_unique<CCubicMotionPath>();
}

bool CLinearMotionPath::Save(CRecordWriter& out) const
{
    if (m_Valid != 1) {
        out.ReportProblem("bad CLinearMotionPath pointer");
        return false;
    }
    out.Tag("$lmp$");
    return out.Ok();
}

bool CLinearMotionPath::Load(CRecordReader& in)
{
    in.SetClass("CLinearMotionPath");
    return true;
}

void CLinearMotionPath::ApplyToPoints(MotionPathPoint* points, int n) const
{
    // With fewer than three points there is none between the ends, and an empty array is not
    // touched.
    if (n < 3)
        return;
    const float x0 = points[0].x, y0 = points[0].y;
    const float x1 = points[n - 1].x, y1 = points[n - 1].y;
    for (int i = 1; i < n - 1; ++i) {
        // z holds the share of the way from first to last point: from x 10 to x 30, a z of 0.25
        // gives 15.
        points[i].x = x0 + (x1 - x0) * points[i].z;
        points[i].y = y0 + (y1 - y0) * points[i].z;
    }
}

std::vector<float> MotionPathFractions(const std::vector<int>& frameSpans)
{
    long long total = 0;
    for (int span : frameSpans)
        total += span;
    std::vector<float> fractions;
    fractions.reserve(frameSpans.size() + 1);
    long long sum = 0;
    for (int span : frameSpans) {
        // Each entry is the share before its span: spans 2, 3, 5 give 0, 0.2, 0.5 and the closing
        // 1. A total of 0 gives zeros here instead of a division by zero.
        fractions.push_back(total > 0 ? static_cast<float>(sum) / static_cast<float>(total) : 0.0f);
        sum += span;
    }
    fractions.push_back(1.0f);
    return fractions;
}
