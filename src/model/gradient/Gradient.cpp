/*
 * Turns a list of colour stops into four tables of 256 entries, for red, green, blue and
 * transparency, and copies, saves and loads the gradient. Stops are taken in list order and are
 * expected to ascend in position. The tables are derived data: they are neither saved nor cloned,
 * so BuildColorTable has to run after a load, a clone or a change to the stops. Load reads the
 * gradient's own fields only, while saving also writes the bands after them.
 */
#include "model/gradient/Gradient.h"

#include <algorithm>
#include <array>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

namespace {

// (int)(255 × position), kept inside the table whatever position a file held.
int TableIndex(float position)
{
    const float x = 255 * position;
    if (!(x >= 0))  // negative or NaN
        return 0;
    // Both limits are tested before the cast, because converting a float outside the int range is
    // undefined. Position 0.5 gives 127.5 and so index 127.
    if (x >= 255)
        return 255;
    return static_cast<int>(x);
}

struct Stop {
    int32_t channel[4] = {0, 0, 0, 0};  // red, green, blue, transparency
    float position = 0.0f;
};

}  // namespace

// Throws std::out_of_range for a bad index; a negative one turns into a huge size_t and is caught
// the same way. The gradient keeps ownership.
CGradientBand* CGradient::GetBand(int index) const
{
    return m_GradientBands.at(static_cast<size_t>(index)).get();
}

// The returned pointer stays valid when more bands are added, since the vector moves only the
// owning pointers and not the bands.
CGradientBand* CGradient::AddBand(std::unique_ptr<CGradientBand> band)
{
    m_GradientBands.push_back(std::move(band));
    return m_GradientBands.back().get();
}

std::unique_ptr<CGradient> CGradient::Clone() const
{
    auto copy = std::make_unique<CGradient>();
    for (const auto& band : m_GradientBands)
        copy->AddBand(band->Clone());
    copy->m_Linear = m_Linear;
    copy->m_ScaleX = m_ScaleX;
    copy->m_ScaleY = m_ScaleY;
    copy->m_RotateSkew0 = m_RotateSkew0;
    copy->m_RotateSkew1 = m_RotateSkew1;
    copy->m_CenterX = m_CenterX;
    copy->m_CenterY = m_CenterY;
    return copy;
}

// Shared by both record forms, which differ in the class tag alone. The order of the fields must
// match Load.
bool CGradient::SaveRecord(CRecordWriter& out, const char* classTag) const
{
    if (m_Valid != 1) {
        out.ReportProblem("bad CGradient pointer");
        return false;
    }
    out.Tag(classTag);
    out.Bool("$lin$", m_Linear);
    out.Real("$gxt$", m_CenterX);
    out.Real("$gyt$", m_CenterY);
    out.Real("$gsx$", m_ScaleX);
    out.Real("$gsy$", m_ScaleY);
    out.Real("$grb$", m_RotateSkew0);
    out.Real("$grc$", m_RotateSkew1);
    for (const auto& band : m_GradientBands) {
        if (!band->Save(out)) {
            out.ReportProblem("m_GradientBands -- pBand->Save(out)");
            return false;
        }
    }
    return out.Ok();
}

bool CGradient::Save(CRecordWriter& out) const
{
    return SaveRecord(out, "$gra$");
}

bool CGradient::SaveAsSample(CRecordWriter& out) const
{
    return SaveRecord(out, "$gsa$");
}

bool CGradient::Load(CRecordReader& in)
{
    in.SetClass("CGradient");
    // The chain reads in file order and stops at the first failure, leaving the later fields as
    // they were.
    return in.Bool(m_Linear, "$lin$") && in.Float(m_CenterX, "$gxt$") && in.Float(m_CenterY, "$gyt$")
        && in.Float(m_ScaleX, "$gsx$") && in.Float(m_ScaleY, "$gsy$") && in.Float(m_RotateSkew0, "$grb$")
        && in.Float(m_RotateSkew1, "$grc$");
}

void CGradient::BuildColorTable(int fade)
{
    BuildColorTable(fade, *this);
}

void CGradient::BuildColorTable(int fade, GradientTables& into) const
{
    const int n = GetBandCount();
    // Without stops the tables keep whatever they held before.
    if (n == 0)
        return;

    // Fills with one stop's values, both ends included.
    auto fill = [&into](int from, int to, const Stop& stop) {
        for (int c = 0; c < 4; ++c)
            std::fill(into.m_ColorTable[c] + from, into.m_ColorTable[c] + to + 1, stop.channel[c]);
    };

    Stop previous;
    int reached = -1;  // highest index written so far
    for (int i = 0; i < n; ++i) {
        const CGradientBand& band = *m_GradientBands[static_cast<size_t>(i)];
        Stop stop;
        stop.position = band.m_Position;
        // Kept within 0...255 even without a fade: a file may hold anything here.
        int64_t t = std::clamp<int64_t>(band.m_Transparency, 0, 255);
        // Moves the transparency toward 255 by fade/256 of the remaining distance: 100 with fade
        // 128 adds 155 * 128 >> 8 = 77 and gives 177. The clamp holds the result at 255 for a fade
        // above 256.
        if (fade > 0)
            t = std::clamp<int64_t>(t + ((255 - t) * fade >> 8), 0, 255);
        // Red sits in the lowest byte of the colour, so 0x0000FF is pure red.
        stop.channel[kRed] = static_cast<int32_t>(band.m_Color & 0xFF);
        stop.channel[kGreen] = static_cast<int32_t>((band.m_Color >> 8) & 0xFF);
        stop.channel[kBlue] = static_cast<int32_t>((band.m_Color >> 16) & 0xFF);
        stop.channel[kTransparency] = static_cast<int32_t>(t);

        const int e = TableIndex(stop.position);
        // Entries ahead of the first stop take its colour. A first stop at 0 needs no fill, as the
        // next ramp or the closing fill starts at entry 0.
        if (i == 0 && stop.position > 0.0f) {
            fill(0, e, stop);
            reached = std::max(reached, e);
        }
        if (i > 0) {
            const int s = TableIndex(previous.position);
            // Skipping also leaves previous unchanged, so the next ramp starts from the last stop
            // that was used.
            if (s >= e)
                continue;  // shares its index with the stop before: passed over
            const int d = e - s;
            for (int c = 0; c < 4; ++c) {
                // The step has 8 fraction bits: 0 to 100 across 4 entries gives 25600 / 4 = 6400,
                // hence 0, 25, 50, 75, 100. When the division leaves a remainder the ramp can end
                // slightly off, and a following ramp or fill rewrites entry e with the exact
                // value.
                const int32_t step = ((stop.channel[c] - previous.channel[c]) << 8) / d;
                // step * (j - s), added up: the same exact products without
                // a 32-bit multiply per entry.
                int32_t* to = into.m_ColorTable[c];
                int32_t along = 0;
                for (int j = s; j <= e; ++j, along += step)
                    to[j] = (along >> 8) + previous.channel[c];
            }
            reached = std::max(reached, e);
        }
        if (i == n - 1 && stop.position < 1.0f) {
            fill(e, 255, stop);
            reached = 255;
        }
        previous = stop;
    }
    // A last stop passed over leaves the end of the table unreached: it takes
    // the last stop that was reached rather than what an earlier build left.
    if (reached < 255)
        fill(reached + 1, 255, previous);
}

// Integer square root from a table built on the first call. Input is clamped to 0...65536, and
// 16384 gives 128.
int CGradient::SqrtIndex(int v)
{
    static const auto table = [] {
        std::array<uint8_t, 65537> t{};
        int root = 0;
        for (int i = 0; i <= 65536; ++i) {
            while ((root + 1) * (root + 1) <= i)
                ++root;
            // The root of 65536 is 256, which would wrap to 0 in a byte, so it is capped at 255.
            t[static_cast<size_t>(i)] = static_cast<uint8_t>(std::min(root, 255));
        }
        return t;
    }();
    return table[static_cast<size_t>(std::clamp(v, 0, 65536))];
}
