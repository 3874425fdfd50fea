#include "timeline/MovieOverview.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <utility>

#include "document/ZevDoc.h"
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
#include "common/TextUtils.h"

namespace {

int Add(std::vector<OverviewRow>& rows, OverviewKind kind, std::string label, int parent, int keyFrame)
{
    OverviewRow row{kind, std::move(label), parent, keyFrame, nullptr, false, nullptr, -1, nullptr};
    rows.push_back(std::move(row));
    return static_cast<int>(rows.size()) - 1;
}

// The rows the actions add of themselves, under the row a handle names.
class ActionRows : public CMovieTree {
public:
    ActionRows(std::vector<OverviewRow>& rows, int keyFrame) : m_Rows(rows), m_KeyFrame(keyFrame) {}
    static HTREEITEM Handle(int row) { return reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(row) + 1); }
    void AddItemObject(std::unique_ptr<CMovieItem> item) override { m_Item = std::move(item); }
    HTREEITEM InsertItem(const std::string& text, int, HTREEITEM parent, CMovieItem*) override
    {
        const int row = Add(m_Rows, OverviewKind::Action, text,
                            static_cast<int>(reinterpret_cast<std::uintptr_t>(parent)) - 1, m_KeyFrame);
        m_Rows[static_cast<std::size_t>(row)].item = std::move(m_Item);
        return Handle(row);
    }

private:
    std::vector<OverviewRow>& m_Rows;
    int m_KeyFrame;
    std::shared_ptr<CMovieItem> m_Item;
};

// An Objects row under `parent` with the key frame's objects, top of the
// stacking order first; none for a key frame without objects.
void AddObjects(std::vector<OverviewRow>& rows, const CVKeyFrame& key, int parent, int index, CShapeParent* button)
{
    const auto records = key.CurrentShapes();
    if (std::none_of(records.begin(), records.end(), [](const ShapeByFrame* r) { return r != nullptr; }))
        return;
    const int group = Add(rows, OverviewKind::ObjectsGroup, "Objects", parent, index);
    rows[static_cast<std::size_t>(group)].button = button;
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (ShapeByFrame* record = *it; record && record->GetShape()) {
            const int row = Add(rows, OverviewKind::Object, record->GetShape()->Name(), group, index);
            rows[static_cast<std::size_t>(row)].record = record;
            rows[static_cast<std::size_t>(row)].button = button;
        }
}

void AddActions(std::vector<OverviewRow>& rows, int group, int index, CZevMovieHolder* holder, int count,
                const std::function<CAction*(int)>& actionAt)
{
    ActionRows tree(rows, index);
    for (int i = 0; i < count; ++i)
        if (CAction* action = actionAt(i))
            action->AddToOverview(tree, ActionRows::Handle(group), holder);
}

// Under a "Buttons" heading, each button of the movie: its actions, its up,
// over and down sounds and its three states with their objects. Button rows
// belong to no key frame of the edited timeline.
void AddButtons(std::vector<OverviewRow>& rows, const CZevMovie& movie, int parent)
{
    int heading = -1;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* button = movie.GetShapeParent(i);
        if (!button || !button->IsButton())
            continue;
        if (heading < 0)
            heading = Add(rows, OverviewKind::Buttons, "Buttons", parent, -1);
        const int row = Add(rows, OverviewKind::Button, button->Name(), heading, -1);
        const auto mark = [&](int added) {
            rows[static_cast<std::size_t>(added)].button = button;
            return added;
        };
        mark(row);
        if (button->GetActionCount() > 0) {
            const int group = mark(Add(rows, OverviewKind::ButtonActions, "Actions", row, -1));
            AddActions(rows, group, -1, button->GetMovieHolder(), button->GetActionCount(),
                       [button](int a) { return button->GetActionAt(a); });
        }
        const std::pair<const CSwfSound*, const char*> sounds[] = {
            {button->GetUpSound(), " (up)"}, {button->GetOverSound(), " (over)"}, {button->GetDownSound(), " (down)"}};
        if (std::any_of(std::begin(sounds), std::end(sounds), [](const auto& s) { return s.first != nullptr; })) {
            const int group = mark(Add(rows, OverviewKind::ButtonSounds, "Sounds", row, -1));
            for (const auto& [sound, which] : sounds)
                if (sound)
                    mark(Add(rows, OverviewKind::Sound, sound->GetFileNameOnly() + which, group, -1));
        }
        // Each state shows the objects of its own key frame of the button's timeline.
        const CZevMovieHolder* holder = button->GetMovieHolder();
        const CZevMovie* own = holder ? holder->GetMovie() : nullptr;
        static const char* const kStates[] = {"Up State", "Over State", "Down State"};
        for (int s = 0; s < 3; ++s) {
            const int state = mark(Add(rows, OverviewKind::ButtonState, kStates[s], row, -1));
            if (const CVKeyFrame* key = own && s < own->GetKeyFrameCount() ? own->m_KeyFrames.GetAt(s) : nullptr)
                AddObjects(rows, *key, state, -1, button);
        }
    }
}

void AddKeyFrame(std::vector<OverviewRow>& rows, CZevMovie& movie, int index, int number, int parent,
                 CZevMovieHolder* holder)
{
    CVKeyFrame* key = movie.m_KeyFrames.GetAt(index);
    if (!key)
        return;
    std::string own;
    key->GetName(own);
    const int frameRow = Add(rows, OverviewKind::KeyFrame, own.empty() ? "Key frame " + std::to_string(number + 1) : own,
                             parent, index);
    rows[static_cast<std::size_t>(frameRow)].namedKeyFrame = !own.empty();
    if (key->IsGroup())
        return;
    if (key->GetActionCount() > 0) {
        const int group = Add(rows, OverviewKind::ActionsGroup, "Actions", frameRow, index);
        AddActions(rows, group, index, holder, key->GetActionCount(), [key](int a) { return key->GetActionAt(a); });
    }
    if (key->GetSoundCount() > 0) {
        const int group = Add(rows, OverviewKind::SoundsGroup, "Sounds", frameRow, index);
        if (const CSwfSound* sound = key->GetSoundAt(0))
            Add(rows, OverviewKind::Sound, sound->GetFileNameOnly(), group, index);
    }
    AddObjects(rows, *key, frameRow, index, nullptr);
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
    const int row = Add(rows, OverviewKind::Movie, context.empty() ? name : name + " (" + context + ")", parent, -1);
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
            const int sceneRow = Add(rows, OverviewKind::Scene, name, movieRow, start);
            rows[static_cast<std::size_t>(sceneRow)].scene = s;
            for (int i = start; i < end; ++i)
                AddKeyFrame(rows, movie, i, i - start, sceneRow, holder);
        }
    }
    AddButtons(rows, movie, movieRow);
    for (std::size_t i = first; i < rows.size(); ++i)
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
    const int root = Add(rows, OverviewKind::Document, title, -1, -1);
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
    std::string context;
    int parent = root;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        parent = AddTimelineRow(rows, chain[i], context, parent);
    const int movieRow = AddTimelineRow(rows, chain.back(), context, parent);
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
        if (searched && Lower(row.label).find(wanted) != std::string::npos && ++seen == occurrence)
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
    case OverviewKind::Object:
        return Lower(m_strLabel).find(lowered) != std::string::npos;
    case OverviewKind::KeyFrame:
        return m_bNamedKeyFrame && Lower(m_strLabel).find(lowered) != std::string::npos;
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
