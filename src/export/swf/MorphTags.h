// A shape tween as one DefineMorphShape: the start and end key frames, which
// the player interpolates, and the same for the tween's drop shadow.
#pragma once

#include "format/swf/ExportSwf.h"

class CTweenShape;

// Each stores the id in the record of the tween's first key frame.
void WriteDefineMorphShape(CExportSwf& writer, CTweenShape& tween, int id, int x0, int y0);
void WriteDefineMorphShadow(CExportSwf& writer, CTweenShape& tween, int id, int x0, int y0);

// The edge records of the two ends. The start edges of an outlined, filled
// tween walk twice (line, then fill); the end edges repeat that walk.
void WriteMorphStartEdges(CExportSwf& writer, CTweenShape& tween, int x0, int y0);
void WriteMorphEndEdges(CExportSwf& writer, CTweenShape& tween, int x0, int y0);
void WriteMorphShadowStartEdges(CExportSwf& writer, CTweenShape& tween, int x0, int y0);
void WriteMorphShadowEndEdges(CExportSwf& writer, CTweenShape& tween, int x0, int y0);

// Both ends of a morph need the same edges: an end with a straight edge
// longer than one edge record holds (it would be written in pieces) cannot
// be a morph.
bool MorphEdgesFit(CTweenShape& tween);

// A band's transparency combined with its key frame's fill transparency.
int MergedBandTransparency(int band, int fill);
