// What the "Button Actions Overview" shows and changes: per key frame the
// buttons whose go-to-frame actions aim at it and whether it stops the
// movie; per button get-URL action its link and its button. The edits go
// into the movie's buttons and key frames at once.
#pragma once

#include <string>
#include <vector>

class CAction;
class CShapeParent;
class CVKeyFrame;
class CZevDoc;

struct FrameNavRow {
    CVKeyFrame* keyFrame = nullptr;
    int keyFrameIndex = 0;  // in the movie's key-frame list: what the actions aim at
    std::string label;
    std::string firstButton;
    std::string secondButton;
    std::string stopText;
    CAction* firstAction = nullptr;
    CAction* secondAction = nullptr;
    CAction* stopAction = nullptr;
    CShapeParent* firstHolder = nullptr;
    CShapeParent* secondHolder = nullptr;
};

struct UrlNavRow {
    std::string text;
    std::string buttonName;
    CAction* action = nullptr;
    CShapeParent* button = nullptr;
};

inline constexpr int kMaxFrameNavRows = 4096;
inline constexpr int kMaxUrlNavRows = 500;

// One row per key frame of the current movie (group heads left out), labelled
// by name or number, numbered per scene with the scene's name on each first
// row when there are scenes. `selected` is the current key frame's row, or -1.
std::vector<FrameNavRow> BuildFrameNavRows(CZevDoc& doc, int& selected);
// The button and stop cells again from the movie.
void RefreshFrameNavRows(CZevDoc& doc, std::vector<FrameNavRow>& rows);
// The buttons a button cell offers: every button definition of the current movie in order.
std::vector<CShapeParent*> NavigationButtons(CZevDoc& doc);
// A button cell of the row aiming at `target` set from `oldButton` to
// `newButton` (either may be null): the old button loses every go-to-frame
// action, the new one keeps only one aimed at `target`, made on release
// when it had none. False when nothing changed.
bool SetFrameNavButton(int target, CShapeParent* oldButton, CShapeParent* newButton);
// Adds a stop action to the key frame, or removes all of them. False when nothing changed.
bool SetFrameNavStop(CVKeyFrame& keyFrame, bool stop);

// One row per button get-URL action of the current movie's definitions, in order.
std::vector<UrlNavRow> BuildUrlNavRows(CZevDoc& doc);
// Moves the links of `oldButton` to `newButton`: the old one loses every
// get-URL action; the new one ends with exactly one, with the url, window and
// events of the old one's first. False when nothing changed.
bool MoveUrlLinks(CShapeParent* oldButton, CShapeParent* newButton);
// Whether a placed button can take a new link.
bool CanAddGoToUrl(CZevDoc& doc);
