// The movie overview's rows: the document, the main movie, its scenes, the
// key frames of each scene with their actions, first sound and objects (top
// of the stacking order first). Rebuilt from the model at every refresh;
// the find walks them in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CZevDoc;
class CMovieItem;
class CShapeParent;
class ShapeByFrame;

enum class OverviewKind { Document, Movie, Scene, KeyFrame, ActionsGroup, Action, SoundsGroup, Sound, ObjectsGroup, Object };

struct OverviewRow {
    OverviewKind kind;
    std::string label;
    int parent = -1;      // index of the parent row, -1 for the document
    int keyFrame = -1;    // the key frame the row belongs to (scenes: their first)
    ShapeByFrame* record = nullptr;  // object rows
    bool namedKeyFrame = false;  // a key frame with a name of its own
    std::shared_ptr<CMovieItem> item;  // action rows: the action the row stands for
};

std::vector<OverviewRow> BuildMovieOverview(CZevDoc& doc, const std::string& title);

// The row of the `occurrence`-th match (from 1) in row order: object rows by
// name and key frames with names of their own by that name, each when its
// search is on, letter case aside. -1 when there is none or the text is empty.
int FindOverviewMatch(const std::vector<OverviewRow>& rows, const std::string& text, bool objectNames,
                      bool keyFrameLabels, int occurrence);
