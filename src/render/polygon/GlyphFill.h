// True supersampling for text glyphs, which are small and full of thin
// strokes: each pixel row is rendered into an n × n sample grid per pixel over
// the row's background and averaged back. The edge table, activation,
// stepping and sorting are the scan converter's; the row loop is this one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "render/polygon/Polygon.h"
#include "render/surface/DibSurface.h"

namespace render {

template <class Base>
class GlyphFill : public Base {
public:
    // `left` is the sub-pixel x of the sample buffer's first column and
    // `width` its number of sub-pixel columns.
    template <class... Args>
    GlyphFill(int left, int width, Args... args) : Base(args...), m_nLeft(left), m_nBufferWidth(std::max(width, 0)) {}

    int Fill(const PolygonPointList& list) override {
        this->PrepareFill();
        if (list.count < 3 || !list.points)
            return 1;
        if (!this->BuildEdges(list))
            return 0;
        if (!this->HasEdges()) {
            this->FreeEdges();
            return 1;
        }
        const int n = this->m_nFactor;
        int y = this->FirstEdgeTop();
        LoadRowBackground(y);
        while (this->HasEdges()) {
            this->ActivateEdges(y);
            ScanRow(y);
            this->StepEdges();
            this->SortActiveEdges();
            ++y;
            if ((y & (n - 1)) == 0) {
                ResolveRow(y - n);
                LoadRowBackground(y);
            }
        }
        // The last pixel row is resolved even when it is only partly sampled:
        // otherwise the bottom of every glyph not ending on a pixel boundary
        // would lose its anti-aliased row.
        if ((y & (n - 1)) != 0)
            ResolveRow(y);
        this->FreeEdges();
        return 1;
    }

protected:
    // Writes the averaged colour of a pixel that differs from the surface.
    virtual void WriteResolved(int column, int row, COLORREF average, COLORREF current) = 0;

    void PrepareFill() override {
        const std::size_t count = static_cast<std::size_t>(this->m_nFactor) * m_nBufferWidth;
        m_Samples.reset(count ? new (std::nothrow) COLORREF[count] : nullptr);
        if (!m_Samples)
            m_nBufferWidth = 0;
    }

    void ScanRow(int y) override {
        for (const auto* e = this->ActiveEdges(); e && e->next; e = e->next->next)
            FillSubSpan(y, e->x, e->next->x - 1, 0, 0);
    }

    int FillSubSpan(int y, int x1, int x2, int, int) override {
        FillSpan(x1, x2, y);
        return 1;
    }

    // Sub-pixel columns x1..x2 of sub-row y.
    void FillSpan(int x1, int x2, int y) override {
        const long long first = std::max<long long>(static_cast<long long>(x1) - m_nLeft, 0);
        const long long last = std::min<long long>(static_cast<long long>(x2) - m_nLeft, m_nBufferWidth - 1);
        if (first > last)
            return;
        COLORREF* row = m_Samples.get() + static_cast<std::size_t>(y & (this->m_nFactor - 1)) * m_nBufferWidth;
        std::fill(row + first, row + last + 1, this->m_FillColor);
    }

private:
    static int PixelRow(int y, int shift) { return y < 0 ? 0 : y >> shift; }

    void LoadRowBackground(int y) {
        const int n = this->m_nFactor, s = this->m_nShift;
        const int r = PixelRow(y, s);
        for (int i = 0; i < m_nBufferWidth; ++i) {
            const int x = i + m_nLeft;
            const COLORREF bg = this->m_pSurface->GetPixel(x < 0 ? 0 : x >> s, r);
            for (int k = 0; k < n; ++k)
                m_Samples[static_cast<std::size_t>(k) * m_nBufferWidth + i] = bg;
        }
    }

    void ResolveRow(int y) {
        const int n = this->m_nFactor, s = this->m_nShift;
        const int r = PixelRow(y, s);
        for (int i = 0; i < (m_nBufferWidth >> s); ++i) {
            const int x = (i << s) + m_nLeft;
            const int c = x < 0 ? 0 : x >> s;
            int red = 0, green = 0, blue = 0;
            for (int k = 0; k < n; ++k) {
                const COLORREF* sample = m_Samples.get() + static_cast<std::size_t>(k) * m_nBufferWidth + i * n;
                for (int j = 0; j < n; ++j) {
                    red += RedOf(sample[j]);
                    green += GreenOf(sample[j]);
                    blue += BlueOf(sample[j]);
                }
            }
            const COLORREF average = MakeColorRef(red >> (2 * s), green >> (2 * s), blue >> (2 * s));
            const COLORREF current = this->m_pSurface->GetPixel(c, r);
            if (average != current)
                WriteResolved(c, r, average, current);
        }
    }

    int m_nLeft;
    int m_nBufferWidth;
    std::unique_ptr<COLORREF[]> m_Samples;
};

}  // namespace render
