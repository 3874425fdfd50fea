// A shape's flattened outline, kept for its next draw under the same
// transform: a redraw of an unchanged frame would flatten every curve of it
// again, the larger part of its outline work. What is kept is found by the
// shape and the transform, and used only when the vertices it was made from
// (kind, point, control point, restart) have the same bits as now, so a shape
// edited in place, or another shape at a freed one's address, flattens
// afresh. Each drawing thread has its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/vertex/OutlinePoint.h"

class CVertexByFrame;

class COutlineMemo {
public:
    static COutlineMemo& ForThisThread();

    // Describes the outline about to be emitted: its owner, the transform and
    // the vertices in emission order (the first one's point starts it).
    void Begin(const void* owner, const EmitTransform& t, int vertices);
    void Add(const CVertexByFrame* vertex);
    // Whether it is worth keeping (a curve among the vertices) and every
    // vertex is of a kind whose points depend on what was described alone.
    bool Keeps() const { return m_Known && m_Curved; }

    // The points kept for what was described, or null.
    struct Kept {
        std::vector<std::uint32_t> words;
        std::vector<OutlinePointF> points;
        int openCount = 0;
    };
    const Kept* Find() const;
    void Store(const OutlinePointF* points, int count, int openCount);

    void Clear()
    {
        m_Kept.clear();
        m_Points = 0;
    }
    std::size_t Entries() const { return m_Kept.size(); }
    std::size_t Points() const { return m_Points; }
    // Kept outlines, and their points, before all go at once (records come
    // and go, and their addresses with them): about 16 MB at most.
    static constexpr std::size_t kMostKept = 8192;
    static constexpr std::size_t kMostPoints = std::size_t{1} << 20;

private:
    void Word(std::uint32_t w) { m_Words.push_back(w); }
    void Bits(float f);
    void Bits(double d);

    std::vector<std::uint32_t> m_Words;
    std::uint64_t m_Key = 0;
    bool m_Known = true, m_Curved = false;
    std::size_t m_Points = 0;
    std::unordered_map<std::uint64_t, Kept> m_Kept;
};
