// The rows of the "Actions and Sounds Overview": one per key frame of the
// current movie (frame groups have none), with its label, the time it
// starts, and the icon codes of what happens there: the frame's actions and
// the sounds that start or still play (eight cells), and the events of the
// buttons on it (fifteen cells, each with its button).
#pragma once

#include <array>
#include <string>
#include <vector>

class CShapeParent;
class CVKeyFrame;
class CZevDoc;

// Icon codes besides the actions' own kinds.
enum : int {
    kEventSoundStarts = 1,
    kEventSoundPlaysOn = 2,
    kEventGoToBack = 11,
    kEventGoToForward = 12,
};

struct EventRow {
    static constexpr int kFrameCells = 8;
    static constexpr int kButtonCells = 15;
    CVKeyFrame* keyFrame = nullptr;
    int keyFrameIndex = -1;  // in the movie's key-frame list, groups counted
    std::string label;       // name, or number within the scene, [scene] on a scene's first
    std::string start;       // start time, "%#5.1f" seconds
    std::array<int, kFrameCells> frameEvents{};
    std::array<int, kButtonCells> buttonEvents{};
    std::array<CShapeParent*, kButtonCells> buttons{};
};

// The rows with their labels and start times; `selected` becomes the row of
// the current key frame (-1 when none). The event cells are left empty.
std::vector<EventRow> BuildEventRows(CZevDoc& doc, int& selected);
// Fills every row's event cells from the model again.
void RebuildEventCodes(CZevDoc& doc, std::vector<EventRow>& rows);
// The duration cell: "7 tweens" or "0.500 sec" in the key frame's unit.
std::string EventDurationText(const CVKeyFrame& frame, unsigned frameRate);
// Where each strip icon of a code starts, -1 for a code drawn as nothing
// (2 draws a dot of its own).
int EventIconOffset(int code);
