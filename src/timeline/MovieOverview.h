// The movie overview's rows: the document, the main movie (a clip's
// timeline first lists its clip events), its scenes, the key frames of each
// scene with their actions, first sound and objects (top of the stacking
// order first), what the paste buffer holds, then the movie's buttons with
// their actions, sounds and the objects of each state. Rebuilt from the model at every
// refresh; the find walks them in order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/tree/MovieItems.h"

class CZevDoc;
class CVKeyFrame;
class CShapeParent;
class ShapeByFrame;
class CZevMovieHolder;

enum class OverviewKind {
    Document, Movie, Scene, KeyFrame, ActionsGroup, Action, SoundsGroup, Sound, ObjectsGroup, Object,
    // The "Buttons" heading, a button, its Actions (a clip's: "on clip
    // events") and Sounds, one of its states.
    Buttons, Button, ButtonActions, ButtonSounds, ButtonState,
    // The heading of what the timeline's paste buffer holds.
    PasteClipboard
};

struct OverviewRow {
    OverviewKind kind;
    std::string label;
    int parent = -1;      // index of the parent row, -1 for the document
    int keyFrame = -1;    // the key frame the row belongs to (scenes: their first)
    ShapeByFrame* record = nullptr;  // object rows
    bool namedKeyFrame = false;  // a key frame with a name of its own
    std::shared_ptr<CMovieItem> item;  // action rows: the action the row stands for
    int scene = -1;  // scene rows: the scene's index
    CShapeParent* button = nullptr;  // a button's rows and the rows under them
    // The timeline the row's key frame belongs to; null for the document.
    CZevMovieHolder* holder = nullptr;
    // The row's picture, a cell of the row image strip (normal and selected).
    int image = 14;
    // The row shows the paste buffer: no menu, no properties, no rename.
    bool clipboard = false;
};

// Which groups open of themselves and which timelines show: with
// `allClips` every movie clip in use gets a branch of its own under the
// document, else the edited timeline hangs under its enclosing ones.
struct OverviewViews {
    bool actions = false;
    bool sounds = false;
    bool allClips = false;
};

// The clip or button whose timeline the holder is (a definition of the
// enclosing timeline's movie, or the library symbol opened for editing);
// null for the main movie.
CShapeParent* OwnerOfTimeline(const CZevMovieHolder& holder);

std::vector<OverviewRow> BuildMovieOverview(CZevDoc& doc, const std::string& title, const OverviewViews& views = {});

// The row of the `occurrence`-th match (from 1) in row order: object rows by
// name and key frames with names of their own by that name, each when its
// search is on, letter case aside. -1 when there is none or the text is empty.
int FindOverviewMatch(const std::vector<OverviewRow>& rows, const std::string& text, bool objectNames,
                      bool keyFrameLabels, int occurrence);

// A row's object in the overview tree: its kind answers the tree's
// questions; the search finds object names, key frames' own names and
// whole words of action texts.
class COverviewItem : public CMovieItem {
public:
    COverviewItem(const OverviewRow& row, int index, CVKeyFrame* key);
    bool IsFrameItem() const override { return m_Kind == OverviewKind::KeyFrame; }
    bool IsShapeItem() const override { return m_Kind == OverviewKind::Object; }
    bool IsShapeBlock() const override { return m_Kind == OverviewKind::ObjectsGroup; }
    bool IsFrameActionBlock() const override { return m_Kind == OverviewKind::ActionsGroup; }
    bool IsFrameSoundBlock() const override { return m_Kind == OverviewKind::SoundsGroup; }
    bool IsActionText() const override { return m_Kind == OverviewKind::Action; }
    bool MatchesSearch(const std::string& lowered) const override;
    bool IsShapeSelected() const override;
    ShapeByFrame* GetShapeRecord() const override { return m_Record; }
    // The row's key frame while the document still holds it there.
    CVKeyFrame* GetKeyFrame() const override;

    OverviewKind m_Kind;
    int m_nRow;
    std::string m_strLabel;
    bool m_bNamedKeyFrame;
    ShapeByFrame* m_Record;
    CVKeyFrame* m_Key;
    int m_nKeyFrame;
    // The document's key frame at an index now, or null.
    std::function<CVKeyFrame*(int)> m_FindKey;
    // An Actions row: the texts of its actions.
    std::vector<std::string> m_ActionTexts;
};
