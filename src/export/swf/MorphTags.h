// A shape tween as one DefineMorphShape: the start and end key frames, which
// the player interpolates, and the same for the tween's drop shadow.
#pragma once

#include <array>

#include "format/swf/ExportSwf.h"
#include "format/swf/SwfRecords.h"

class CTweenShape;

// The outlines of a tween's two ends, at origin 0, as MorphEdgesFit found
// them: the morph's writers shift them rather than build them again.
using MorphEnds = std::array<SwfOutline, 2>;

// Each stores the id in the record of the tween's first key frame. With
// `ends`, those outlines are written instead of being built again.
void WriteDefineMorphShape(CExportSwf& writer, CTweenShape& tween, int id, int x0, int y0,
                           const MorphEnds* ends = nullptr);
void WriteDefineMorphShadow(CExportSwf& writer, CTweenShape& tween, int id, int x0, int y0,
                            const MorphEnds* ends = nullptr);

// The edge records of the two ends. The start edges of an outlined, filled
// tween walk twice (line, then fill); the end edges repeat that walk.
void WriteMorphStartEdges(CExportSwf& writer, CTweenShape& tween, int x0, int y0, const MorphEnds* ends = nullptr);
void WriteMorphEndEdges(CExportSwf& writer, CTweenShape& tween, int x0, int y0, const MorphEnds* ends = nullptr);
void WriteMorphShadowStartEdges(CExportSwf& writer, CTweenShape& tween, int x0, int y0,
                                const MorphEnds* ends = nullptr);
void WriteMorphShadowEndEdges(CExportSwf& writer, CTweenShape& tween, int x0, int y0,
                              const MorphEnds* ends = nullptr);

// Both ends of a morph need the same edges: an end with a straight edge
// longer than one edge record holds (it would be written in pieces) cannot
// be a morph. With `ends`, the two outlines are kept there.
bool MorphEdgesFit(CTweenShape& tween, MorphEnds* ends = nullptr);

// A band's transparency combined with its key frame's fill transparency.
int MergedBandTransparency(int band, int fill);
