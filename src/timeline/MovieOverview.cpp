#include "timeline/MovieOverview.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <utility>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/tree/MovieTree.h"
#include "model/tree/RowImages.h"
#include "model/tween/FrameTweens.h"
#include "common/TextUtils.h"

namespace {

int Add(std::vector<OverviewRow>& rows, OverviewKind kind, std::string label, int parent, int keyFrame, int image)
{
    OverviewRow row{kind, std::move(label), parent, keyFrame, nullptr, false, nullptr, -1, nullptr, nullptr, image, false};
    rows.push_back(std::move(row));
    return static_cast<int>(rows.size()) - 1;
}

// The key frame's mask links as the stage would draw them, for the rows
// and what their properties show; worked out in its own timeline, which
// the caller makes current.
void UpdateMaskLinks(CVKeyFrame& key)
{
    if (key.CurrentShapes().empty())
        return;
    key.ResolveMasks(0);
}

// The rows the actions and the per-frame records add of themselves, each
// with its item and picture, under the row a handle names.
class ItemRows : public CMovieTree {
public:
    ItemRows(std::vector<OverviewRow>& rows, OverviewKind kind, int keyFrame, CShapeParent* button)
        : m_Rows(rows), m_Kind(kind), m_KeyFrame(keyFrame), m_Button(button)
    {
    }
    static HTREEITEM Handle(int row) { return reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(row) + 1); }
    void AddItemObject(std::unique_ptr<CMovieItem> item) override
    {
        m_Item = std::shared_ptr<CMovieItem>(item.release(), &CMovieItem::CheckedDelete);
    }
    HTREEITEM InsertItem(const std::string& text, int image, HTREEITEM parent, CMovieItem* item) override
    {
        const int row = Add(m_Rows, m_Kind, text, static_cast<int>(reinterpret_cast<std::uintptr_t>(parent)) - 1,
                            m_KeyFrame, image);
        OverviewRow& added = m_Rows[static_cast<std::size_t>(row)];
        added.button = m_Button;
        if (const auto* shape = dynamic_cast<const CMovieShape*>(item))
            added.record = shape->GetShape();
        added.item = std::move(m_Item);
        return Handle(row);
    }

private:
    std::vector<OverviewRow>& m_Rows;
    OverviewKind m_Kind;
    int m_KeyFrame;
    CShapeParent* m_Button;
    std::shared_ptr<CMovieItem> m_Item;
};

// An Objects row under `parent` with the rows the key frame's objects add
// of themselves, top of the stacking order first (a group's members under
// it); none when no object adds a row.
void AddObjects(std::vector<OverviewRow>& rows, const std::vector<ShapeByFrame*>& records, int parent, int index,
                CShapeParent* button, CZevMovieHolder* holder)
{
    if (std::none_of(records.begin(), records.end(), [](const ShapeByFrame* r) { return r != nullptr; }))
        return;
    const int group = Add(rows, OverviewKind::ObjectsGroup, "Objects", parent, index, rowimage::Objects);
    rows[static_cast<std::size_t>(group)].button = button;
    ItemRows tree(rows, OverviewKind::Object, index, button);
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (ShapeByFrame* record = *it; record && record->GetShape())
            record->AddToMovieTree(tree, ItemRows::Handle(group), nullptr, holder, 0);
    // Only kinds without rows: no Objects row either.
    if (static_cast<int>(rows.size()) == group + 1)
        rows.pop_back();
}

void AddActions(std::vector<OverviewRow>& rows, int group, int index, CZevMovieHolder* holder, int count,
                const std::function<CAction*(int)>& actionAt)
{
    ItemRows tree(rows, OverviewKind::Action, index, nullptr);
    for (int i = 0; i < count; ++i)
        if (CAction* action = actionAt(i))
            action->AddToOverview(tree, ItemRows::Handle(group), holder);
}

// Under a "Buttons" heading, each button of the movie: its actions, its up,
// over and down sounds and its three states with their objects. Button rows
// belong to no key frame of the edited timeline.
void AddButtons(std::vector<OverviewRow>& rows, CZevDoc& doc, const CZevMovie& movie, int parent)
{
    int heading = -1;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* button = movie.GetShapeParent(i);
        if (!button || !button->IsButton())
            continue;
        if (heading < 0)
            heading = Add(rows, OverviewKind::Buttons, "Buttons", parent, -1, rowimage::Button);
        const int row = Add(rows, OverviewKind::Button, button->Name(), heading, -1, rowimage::Button);
        const auto mark = [&](int added) {
            rows[static_cast<std::size_t>(added)].button = button;
            return added;
        };
        mark(row);
        if (button->GetActionCount() > 0) {
            const int group = mark(Add(rows, OverviewKind::ButtonActions, "Actions", row, -1, rowimage::Actions));
            AddActions(rows, group, -1, button->GetMovieHolder(), button->GetActionCount(),
                       [button](int a) { return button->GetActionAt(a); });
        }
        const std::pair<const CSwfSound*, const char*> sounds[] = {
            {button->GetUpSound(), " (up)"}, {button->GetOverSound(), " (over)"}, {button->GetDownSound(), " (down)"}};
        if (std::any_of(std::begin(sounds), std::end(sounds), [](const auto& s) { return s.first != nullptr; })) {
            const int group = mark(Add(rows, OverviewKind::ButtonSounds, "Sounds", row, -1, rowimage::Sounds));
            for (const auto& [sound, which] : sounds)
                if (sound)
                    mark(Add(rows, OverviewKind::Sound, sound->GetFileNameOnly() + which, group, -1, rowimage::Item));
        }
        // Each state shows the objects of its own key frame of the button's
        // timeline: its rows belong to that timeline, at the state's frame.
        CZevMovieHolder* holder = button->GetMovieHolder();
        const CZevMovie* own = holder ? holder->GetMovie() : nullptr;
        static const char* const kStates[] = {"Up State", "Over State", "Down State"};
        for (int s = 0; s < 3; ++s) {
            const std::size_t first = rows.size();
            const int state =
                mark(Add(rows, OverviewKind::ButtonState, kStates[s], row, holder ? s : -1, rowimage::Button));
            if (CVKeyFrame* key = own && s < own->GetKeyFrameCount() ? own->m_KeyFrames.GetAt(s) : nullptr) {
                CCurrentMovieGuard guard(doc);
                guard.SwitchTo(holder);
                UpdateMaskLinks(*key);
                guard.Restore();
                AddObjects(rows, key->CurrentShapes(), state, s, button, holder);
            }
            for (std::size_t i = first; i < rows.size(); ++i)
                rows[i].holder = holder;
        }
    }
}

// A key frame's row with its actions, its first sound and its objects;
// `index` is its place in the movie (-1 for one of the paste buffer, whose
// mask links are left as they are), the row shows `number` + 1 unless the
// key frame has a name of its own.
void AddKeyFrameRows(std::vector<OverviewRow>& rows, CVKeyFrame& key, int index, int number, int parent,
                     CZevMovieHolder* holder)
{
    std::string own;
    key.GetName(own);
    const int frameRow = Add(rows, OverviewKind::KeyFrame, own.empty() ? "Key frame " + std::to_string(number + 1) : own,
                             parent, index, rowimage::KeyFrame);
    rows[static_cast<std::size_t>(frameRow)].namedKeyFrame = !own.empty();
    if (key.IsGroup())
        return;
    if (key.GetActionCount() > 0) {
        const int group = Add(rows, OverviewKind::ActionsGroup, "Actions", frameRow, index, rowimage::Actions);
        AddActions(rows, group, index, holder, key.GetActionCount(), [&key](int a) { return key.GetActionAt(a); });
    }
    if (key.GetSoundCount() > 0) {
        const int group = Add(rows, OverviewKind::SoundsGroup, "Sounds", frameRow, index, rowimage::Sounds);
        if (const CSwfSound* sound = key.GetSoundAt(0))
            Add(rows, OverviewKind::Sound, sound->GetFileNameOnly(), group, index, rowimage::Item);
    }
    if (index >= 0)
        UpdateMaskLinks(key);
    AddObjects(rows, key.CurrentShapes(), frameRow, index, nullptr, holder);
}

void AddKeyFrame(std::vector<OverviewRow>& rows, CZevMovie& movie, int index, int number, int parent,
                 CZevMovieHolder* holder)
{
    if (CVKeyFrame* key = movie.m_KeyFrames.GetAt(index))
        AddKeyFrameRows(rows, *key, index, number, parent, holder);
}

// "on clip events": the actions of the clip whose timeline this is.
void AddClipEvents(std::vector<OverviewRow>& rows, CShapeParent* clip, int movieRow, CZevMovieHolder* holder)
{
    if (!clip || clip->GetActionCount() == 0)
        return;
    const int group = Add(rows, OverviewKind::ButtonActions, "on clip events", movieRow, -1, rowimage::Actions);
    rows[static_cast<std::size_t>(group)].button = clip;
    AddActions(rows, group, -1, holder, clip->GetActionCount(), [clip](int a) { return clip->GetActionAt(a); });
}

// What the timeline's paste buffer holds: its objects (last first) and its
// key frames, under a "Paste clipboard" row. The rows belong to no key
// frame of the timeline and carry the clipboard mark.
void AddPasteClipboard(std::vector<OverviewRow>& rows, const CZevMovie& movie, int movieRow, CZevMovieHolder* holder)
{
    if (movie.GetBufferShapeCount() == 0 && movie.GetBufferKeyFrameCount() == 0)
        return;
    const std::size_t first = rows.size();
    const int clipboard = Add(rows, OverviewKind::PasteClipboard, "Paste clipboard", movieRow, -1, rowimage::PasteClipboard);
    std::vector<ShapeByFrame*> shapes;
    for (int i = 0; i < movie.GetBufferShapeCount(); ++i)
        shapes.push_back(movie.GetBufferShape(i));
    AddObjects(rows, shapes, clipboard, -1, nullptr, holder);
    for (int i = 0; i < movie.GetBufferKeyFrameCount(); ++i)
        if (CVKeyFrame* key = movie.GetBufferKeyFrame(i)) {
            AddKeyFrameRows(rows, *key, -1, i, clipboard, holder);
        }
    for (std::size_t i = first; i < rows.size(); ++i)
        rows[i].clipboard = true;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

CShapeParent* OwnerOfTimeline(const CZevMovieHolder& holder)
{
    // A library timeline opened for editing belongs to no definition of the
    // movie around it: its own stands in.
    if (const CMainFrameState& state = GetMainFrameState(); state.m_EditedSymbol && state.m_EditedSymbolHolder == &holder)
        return state.m_EditedSymbol;
    const CZevMovieHolder* parent = holder.GetParentHolder();
    const CZevMovie* movie = parent ? parent->GetMovie() : nullptr;
    for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie->GetShapeParent(i); p && p->GetMovieHolder() == &holder)
            return p;
    return nullptr;
}

namespace {

// A timeline row labelled with its name and the timelines around it;
// `context` becomes "in <name> <context>" for the timelines inside it.
int AddTimelineRow(std::vector<OverviewRow>& rows, CZevMovieHolder* holder, std::string& context, int parent)
{
    const CShapeParent* owner = holder ? OwnerOfTimeline(*holder) : nullptr;
    const std::string name = owner ? owner->Name() : "Main movie";
    const bool root = !holder || !holder->GetParentHolder();
    const int row = Add(rows, OverviewKind::Movie, context.empty() ? name : name + " (" + context + ")", parent, -1,
                        root ? rowimage::MainMovie : rowimage::MovieClip);
    rows[static_cast<std::size_t>(row)].holder = holder;
    context = "in " + name + (context.empty() ? "" : " " + context);
    return row;
}

// The key frames (by scene in the main movie) and buttons of a timeline.
void AddTimelineContents(std::vector<OverviewRow>& rows, CZevDoc& doc, CZevMovieHolder* holder, int movieRow)
{
    // Scenes and their ranges are read of the timeline made current.
    CCurrentMovieGuard guard(doc);
    if (holder)
        guard.SwitchTo(holder);
    CZevMovie& movie = doc.CurrentMovie();
    const std::size_t first = rows.size();
    AddClipEvents(rows, holder ? OwnerOfTimeline(*holder) : nullptr, movieRow, holder);
    const int keyFrames = movie.GetKeyFrameCount();
    if (!doc.UsesSceneFrames() || doc.GetSceneCount() == 0) {
        for (int i = 0; i < keyFrames; ++i)
            AddKeyFrame(rows, movie, i, i, movieRow, holder);
    } else {
        for (int s = 0; s < doc.GetSceneCount(); ++s) {
            const CScene* scene = doc.GetScene(s);
            std::string name;
            if (scene)
                scene->GetName(name);
            const int start = std::clamp(doc.GetSceneStartFrame(s), 0, keyFrames);
            // The last scene runs to the movie's end, as the current scene's range does.
            const int end =
                s + 1 == doc.GetSceneCount() ? keyFrames : std::clamp(doc.GetSceneEndFrame(s), start, keyFrames);
            const int sceneRow = Add(rows, OverviewKind::Scene, name, movieRow, start, rowimage::Scene);
            rows[static_cast<std::size_t>(sceneRow)].scene = s;
            for (int i = start; i < end; ++i)
                AddKeyFrame(rows, movie, i, i - start, sceneRow, holder);
        }
    }
    AddPasteClipboard(rows, movie, movieRow, holder);
    AddButtons(rows, doc, movie, movieRow);
    // The rows of a button's states keep the button's own timeline.
    for (std::size_t i = first; i < rows.size(); ++i)
        if (!rows[i].holder)
            rows[i].holder = holder;
    guard.Restore();
}

// The movie clips (not buttons) that the timeline's key frames place.
std::vector<CShapeParent*> ClipsInUse(const CZevMovie& movie)
{
    std::vector<CShapeParent*> clips;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (const CVKeyFrame* key = movie.m_KeyFrames.GetAt(k))
            for (const ShapeByFrame* r : key->CurrentShapes()) {
                CShapeParent* p = r ? r->GetShape() : nullptr;
                if (p && p->IsSprite() && !p->IsButton() && p->GetMovieHolder() &&
                    std::find(clips.begin(), clips.end(), p) == clips.end())
                    clips.push_back(p);
            }
    return clips;
}

// A timeline's branch under the document, then one for each clip it uses,
// outermost first; `depth` stops a clip that holds itself.
void AddAllClips(std::vector<OverviewRow>& rows, CZevDoc& doc, CZevMovieHolder* holder, std::string context,
                 int root, int depth)
{
    const int row = AddTimelineRow(rows, holder, context, root);
    AddTimelineContents(rows, doc, holder, row);
    const CZevMovie* movie = holder ? holder->GetMovie() : doc.GetMovie();
    if (!movie || depth > 32)
        return;
    for (CShapeParent* clip : ClipsInUse(*movie))
        AddAllClips(rows, doc, clip->GetMovieHolder(), context, root, depth + 1);
}

}  // namespace

std::vector<OverviewRow> BuildMovieOverview(CZevDoc& doc, const std::string& title, const OverviewViews& views)
{
    std::vector<OverviewRow> rows;
    const int root = Add(rows, OverviewKind::Document, title, -1, -1, rowimage::Document);
    // The edited timeline and those around it, outermost first.
    std::vector<CZevMovieHolder*> chain;
    for (CZevMovieHolder* h = doc.GetCurrentMovieHolder(); h && chain.size() < 64; h = h->GetParentHolder())
        chain.insert(chain.begin(), h);
    if (chain.empty())
        chain.push_back(nullptr);
    if (views.allClips) {
        AddAllClips(rows, doc, chain.front(), {}, root, 0);
        return rows;
    }
    // Nested as they are, the rows say where each timeline lies: their
    // labels are the bare names.
    const auto plainRow = [&rows](CZevMovieHolder* holder, int under) {
        std::string none;
        return AddTimelineRow(rows, holder, none, under);
    };
    int parent = root;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        parent = plainRow(chain[i], parent);
    const int movieRow = plainRow(chain.back(), parent);
    AddTimelineContents(rows, doc, chain.back(), movieRow);
    return rows;
}

int FindOverviewMatch(const std::vector<OverviewRow>& rows, const std::string& text, bool objectNames,
                      bool keyFrameLabels, int occurrence)
{
    if (text.empty() || occurrence < 1)
        return -1;
    const std::string wanted = Lower(text);
    int seen = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OverviewRow& row = rows[i];
        const bool searched = (objectNames && row.kind == OverviewKind::Object) ||
                              (keyFrameLabels && row.kind == OverviewKind::KeyFrame && row.namedKeyFrame);
        if (searched && Lower(row.label) == wanted && ++seen == occurrence)
            return static_cast<int>(i);
    }
    return -1;
}

COverviewItem::COverviewItem(const OverviewRow& row, int index, CVKeyFrame* key)
    : m_Kind(row.kind), m_nRow(index), m_strLabel(row.label), m_bNamedKeyFrame(row.namedKeyFrame), m_Record(row.record),
      m_Key(key), m_nKeyFrame(row.keyFrame)
{
    // Selecting every object selects the Objects row, and the other way round.
    m_bContainer = row.kind == OverviewKind::ObjectsGroup || row.kind == OverviewKind::ActionsGroup ||
                   row.kind == OverviewKind::SoundsGroup;
}

bool COverviewItem::MatchesSearch(const std::string& lowered) const
{
    if (lowered.empty())
        return false;
    switch (m_Kind) {
    // Names match whole; only action texts are searched for a word.
    case OverviewKind::Object:
        return Lower(m_strLabel) == lowered;
    case OverviewKind::KeyFrame:
        return m_bNamedKeyFrame && Lower(m_strLabel) == lowered;
    case OverviewKind::Action:
        return FindWholeWord(Lower(m_strLabel), lowered, 0) >= 0;
    case OverviewKind::ActionsGroup:
        return std::any_of(m_ActionTexts.begin(), m_ActionTexts.end(),
                           [&](const std::string& t) { return FindWholeWord(Lower(t), lowered, 0) >= 0; });
    default:
        return false;
    }
}

CVKeyFrame* COverviewItem::GetKeyFrame() const
{
    CVKeyFrame* now = m_FindKey && m_Key ? m_FindKey(m_nKeyFrame) : nullptr;
    return now == m_Key ? now : nullptr;
}

bool COverviewItem::IsShapeSelected() const
{
    // The record is read only while its key frame still lists it.
    CVKeyFrame* key = m_Record ? GetKeyFrame() : nullptr;
    if (!key)
        return false;
    const auto records = key->CurrentShapes();
    return std::find(records.begin(), records.end(), m_Record) != records.end() && m_Record->IsSelected();
}
