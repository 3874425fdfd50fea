// What the document gives the SWF export: the fields the writer reads, the
// choice of the player version with its reason, the questions asked before
// a version change crosses between ActionScript 1/2 and 3, and the merged
// fonts, sounds and bitmaps written once for the whole file.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/ZevDoc.h"

#include "model/action/PlayerClassCatalogue.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
#include "model/font/ShapeFont.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "format/swf/ExportSwf.h"
#include "model/sound/SwfSound.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "ExportStrings.h"
#include "resource.h"

namespace {

// Links every later entry of `list` with the file of an earlier one to one
// copy of the earlier, kept in `unique`; entries without a file and those
// `takesPart` refuses stay apart.
template <class T, class Eligible>
void MergeByFile(CTypedPtrArray<T>& list, CTypedPtrArray<T>& unique, T* T::*link, int T::*exportId,
                 Eligible takesPart)
{
    // The copy is made only when a second entry matches, so a file used once keeps a null link.
    // For files A, B, A the first A is cloned once, entries 0 and 2 both link to that clone, and B
    // stays as it is.
    const int count = list.GetSize();
    for (int i = 0; i < count; ++i) {
        T* first = list.GetAt(i);
        if (!first || first->*link || first->GetFileName().empty() || !takesPart(*first))
            continue;
        for (int j = i + 1; j < count; ++j) {
            T* other = list.GetAt(j);
            // The list can name the same object twice; such a repeat is not a second user of the
            // file and must not cause a copy.
            if (!other || other == first || other->*link || !takesPart(*other) ||
                other->GetFileName() != first->GetFileName())
                continue;
            if (!(first->*link)) {
                T* copy = first->Clone();
                // A failed clone ends the search for this entry with both sides unlinked; a later
                // entry of the same file can still start a merge of its own.
                if (!copy)
                    break;
                // The copy starts without an ID of its own; the WriteUnique methods give it one.
                copy->*exportId = -1;
                unique.Add(copy);
                first->*link = copy;
            }
            other->*link = first->*link;
        }
    }
}

// Whether an action compiles ActionScript text of the user's.
bool IsScriptingAction(const CObject* action)
{
    // The class name must match exactly, so an action whose runtime class has another name does
    // not count.
    return action && std::strcmp(action->GetRuntimeClass(), "CActionScripting") == 0;
}

// Looks at the key-frame actions first, so a script found there answers before the actions of the
// definitions are gathered.
bool MovieHasScripting(const CZevMovie& movie)
{
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        for (int a = 0; frame && a < frame->GetActionCount(); ++a)
            if (IsScriptingAction(frame->GetActionAt<CObject>(a)))
                return true;
    }
    std::vector<CObject*> actions;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie.GetShapeParent(i))
            p->CollectActions(actions);
    for (const CObject* action : actions)
        if (IsScriptingAction(action))
            return true;
    return false;
}

// Walks the movie and every movie nested in its clips, each once; stops at
// the first movie for which `found` answers true.
template <class F>
int ScanTree(CZevMovie* movie, F found, bool skipComponents = false)
{
    // An explicit stack replaces recursion. The test runs when a movie is taken off the stack, so
    // the starting movie is tested too, and a null movie gives 0.
    if (!movie)
        return 0;
    int result = 0;
    std::vector<CZevMovie*> pending{movie};
    std::vector<const CZevMovie*> seen;
    while (!pending.empty() && !result) {
        CZevMovie* m = pending.back();
        pending.pop_back();
        // One movie can be pushed by several parents before it is first taken, so the check
        // belongs here and not at the push. It also ends the walk when clips contain each other.
        if (std::find(seen.begin(), seen.end(), m) != seen.end())
            continue;
        seen.push_back(m);
        if (found(*m)) {
            result = 1;
            break;
        }
        // Nested clips in list order: pushed backwards so the first is taken first.
        std::vector<CZevMovie*> nested;
        for (const auto* list : {&m->m_ShapeParents, &m->m_SymbolGlyphParents})
            for (int i = 0; i < list->GetSize(); ++i) {
                CShapeParent* p = list->GetAt(i);
                // With skipComponents the walk does not enter a component's movie, but the
                // component's own definition is still seen by a test that runs over its parent
                // movie.
                if (!p || !p->IsSprite() || (skipComponents && p->IsComponent()))
                    continue;
                if (CZevMovie* n = p->GetMovie(); n && n != m)
                    nested.push_back(n);
            }
        pending.insert(pending.end(), nested.rbegin(), nested.rend());
    }
    return result;
}

// Some definition of the movie tree answers the test.
template <class F>
int ScanDefinitions(CZevMovie* movie, F test, bool skipComponents = false)
{
    // The first definition that passes ends the scan, so a test that records something as it goes
    // sees only the definitions up to that one.
    return ScanTree(
        movie,
        [&](const CZevMovie& m) {
            for (const auto* list : {&m.m_ShapeParents, &m.m_SymbolGlyphParents})
                for (int i = 0; i < list->GetSize(); ++i)
                    if (const CShapeParent* p = list->GetAt(i); p && test(*p))
                        return true;
            return false;
        },
        skipComponents);
}

// A motion-script effect of the definition that needs player `version`
// (-1: any); with `as3` only the ActionScript 3 sets count.
bool HasMotionScriptFor(const CShapeParent& p, int version, bool as3)
{
    // The version must be equal, not merely high enough: an effect that needs player 9 does not
    // answer a scan for 8 or 10.
    for (int i = 0; i < p.GetMotionScriptEffectCount(); ++i) {
        const CEffect* e = p.GetMotionScriptEffectAt(i);
        if (!e || (as3 && std::strcmp(e->GetRuntimeClass(), "CMotionScriptAS3Parameters") != 0))
            continue;
        if (version == -1 || e->GetRequiredPlayerVersion() == version)
            return true;
    }
    return false;
}

// A button whose up, over or down state shows an image-filled shape.
bool IsImageButton(const CShapeParent& p)
{
    // Only key frames 0 to 2 are looked at, and fewer if the button has fewer. For anything but a
    // button, states is null and the loop never starts.
    const CZevMovie* states = p.IsButton() ? p.GetMovie() : nullptr;
    for (int k = 0; states && k < std::min(3, states->GetKeyFrameCount()); ++k)
        if (const CVKeyFrame* frame = states->GetKeyFrame(k))
            for (int i = 0; i < frame->GetShapeCount(); ++i)
                if (const ShapeByFrame* r = frame->GetShapeAt(i); r && r->GetShape() && r->GetShape()->HasFillBitmap())
                    return true;
    return false;
}

std::string Text(unsigned id) { return platform::LoadString(id); }

// Joins the parts, adds the question and asks; 1 when nothing needs asking.
int AskVersionQuestion(const std::vector<unsigned>& parts, unsigned question, const AskYesNoFn& ask)
{
    // Two parts give the first text, a blank line, the second text, a blank line and then the
    // question. The result is 1 to go on and 0 when the user declines.
    if (parts.empty())
        return 1;
    std::string text;
    for (unsigned id : parts) {
        if (!text.empty())
            text += "\r\n\r\n";
        text += Text(id);
    }
    text += "\r\n\r\n" + Text(question);
    return ask(text) ? 1 : 0;
}

}  // namespace

// ---- Fields the writer reads ----

int CZevDocSwfLink::GetMovieWidth() const { return static_cast<int>(m_Doc.m_MovieWidth); }
int CZevDocSwfLink::GetMovieHeight() const { return static_cast<int>(m_Doc.m_MovieHeight); }
int CZevDocSwfLink::GetFrameRate() const { return static_cast<int>(m_Doc.m_FrameRate); }
unsigned CZevDocSwfLink::GetBackgroundColor() const { return m_Doc.GetBackgroundColor(); }
unsigned CZevDocSwfLink::GetFileAttributeFlags() const { return m_Doc.GetFileAttributeFlags(); }
std::string CZevDocSwfLink::GetSwfTitle() const { return m_Doc.m_MetadataTitle; }
std::string CZevDocSwfLink::GetSwfDescription() const { return m_Doc.m_MetadataDescription; }
bool CZevDocSwfLink::GetCompressSwf() const { return m_Doc.m_CompressSwf != 0; }
bool CZevDocSwfLink::IsAS3() const { return m_Doc.IsAS3(); }

bool CZevDocSwfLink::GetTextVarNameIsObjectName() const { return m_Doc.m_VarNameIsObjectName != 0; }
std::string CZevDocSwfLink::GetDocumentFolder() const
{
    // An empty folder is answered directly, so MapPath is not called with an empty path.
    return m_Doc.GetDocFolder().empty() ? std::string() : platform::MapPath(m_Doc.GetDocFolder()).string();
}
int CZevDocSwfLink::GetCodePage() const { return platform::GetCodePage(); }
int CZevDocSwfLink::GetLeadingFrames() const { return m_Doc.m_LeadingFrames; }
int CZevDocSwfLink::GetSceneCount() const { return m_Doc.GetSceneCount(); }
std::string CZevDocSwfLink::GetSceneName(int scene) const { return m_Doc.GetSceneName(scene); }
// The count of a lone scene is not kept up as key frames come and go: it
// holds every key frame of the main movie.
int CZevDocSwfLink::GetSceneFrameCount(int scene) const
{
    if (m_Doc.GetSceneCount() == 1 && m_Doc.m_MainMovie)
        return m_Doc.m_MainMovie->GetKeyFrameCount();
    return m_Doc.GetSceneFrameCount(scene);
}
std::string CZevDocSwfLink::GetKeyFrameLabel(int keyFrame) const { return m_Doc.GetKeyFrameLabel(keyFrame); }
int CZevDocSwfLink::GetKeyFrameTweenCount(int keyFrame) const { return m_Doc.GetKeyFrameTweenCount(keyFrame); }
void CZevDocSwfLink::ClearExportCounters() { m_Doc.ClearExportCounters(); }
SwfActionPool& CZevDocSwfLink::ActionPool() { return m_Doc.ActionPool(); }

unsigned CZevDoc::GetFileAttributeFlags() const
{
    // UseNetwork when local playback may reach the network; the writer adds
    // the ActionScript 3 and metadata bits.
    return m_LocalPlaybackSecurity == 1 ? 0x01u : 0u;
}

// Either version alone is enough: m_SwfVersion 6 with a target of 9 is ActionScript 3. Negative
// values of m_SwfVersion leave the answer to the target.
bool CZevDoc::IsAS3() const
{
    return m_SwfVersion > 8 || m_SwfTargetVersion > 8;
}

bool CZevDoc::IsSwfVersion10OrLater() const
{
    return m_SwfVersion > 9 || m_SwfTargetVersion > 9;
}

void CZevDoc::OnSwfVersionChanged()
{
    // The ActionScript 3 class tables are built by each compile from the
    // version, so nothing of theirs is kept here; the SWF writer's is.
    GetSwfWriter().m_Version = GetExportFlashVersion();
    // Refills the class table only when the new version belongs to another level than the one
    // loaded.
    CheckPlayerClassLevel(GetExportFlashVersion());
    // Further state kept per player version (component skins) follows here.
}

// Adds to what the table already holds, which is why CheckPlayerClassLevel empties it first. The
// level is kept beside the entries so that a later check can tell which set is loaded.
void CZevDoc::FillPlayerClassCatalogue(int level)
{
    m_PlayerClassLevel = level;
    m_PlayerClassPackages.reserve(level >= 10 ? 347 : 233);
    player_classes::ForEach(level, [this](const char* name, const char* package) {
        m_PlayerClassPackages.emplace(name, package);
    });
}

void CZevDoc::BuildPlayerClassCatalogue() { FillPlayerClassCatalogue(player_classes::LevelFor(GetExportFlashVersion())); }

// Leaves m_PlayerClassLevel as it was. CheckPlayerClassLevel goes by that level and not by the
// contents, so a fill has to follow a clear.
void CZevDoc::ClearPlayerClassCatalogue() { m_PlayerClassPackages.clear(); }

void CZevDoc::CheckPlayerClassLevel(int version)
{
    // Versions below 9 leave the loaded table alone, so switching from 9 to 8 and back to 9 does
    // not rebuild it.
    if (version < 9 || player_classes::LevelFor(version) == m_PlayerClassLevel)
        return;
    ClearPlayerClassCatalogue();
    FillPlayerClassCatalogue(player_classes::LevelFor(version));
}

// When the name is unknown, package keeps the value the caller gave it.
bool CZevDoc::GetPlayerClassPackage(const std::string& name, std::string& package) const
{
    const auto found = m_PlayerClassPackages.find(name);
    if (found == m_PlayerClassPackages.end())
        return false;
    package = found->second;
    return true;
}

// A positive target version wins, then a positive m_SwfVersion, then 6. With no target and
// m_SwfVersion at -2 the result is therefore 6, without any scan of the document;
// DecideExportFlashVersion is the one that scans.
int CZevDoc::GetExportFlashVersion() const
{
    if (m_SwfTargetVersion > 0)
        return m_SwfTargetVersion;
    return m_SwfVersion > 0 ? m_SwfVersion : 6;
}

std::string CZevDoc::GetSceneName(int scene) const
{
    // A scene that GetScene does not find gives an empty name.
    std::string name;
    if (const CScene* s = GetScene(scene))
        s->GetName(name);
    return name;
}

namespace {

// A key frame of the main timeline, or null past its end: the scenes' frame
// counts of a damaged document may promise more key frames than it has.
const CVKeyFrame* MainKeyFrame(const CZevMovie* movie, int keyFrame)
{
    if (!movie || keyFrame < 0 || keyFrame >= movie->m_KeyFrames.GetSize())
        return nullptr;
    return movie->m_KeyFrames.GetAt(keyFrame);
}

}  // namespace

std::string CZevDoc::GetKeyFrameLabel(int keyFrame) const
{
    std::string label;
    if (const CVKeyFrame* frame = MainKeyFrame(m_MainMovie, keyFrame))
        frame->GetName(label);
    return label;
}

// The in-betweens after a key-frame slot; -1 for a slot that plays no frame
// at all (a frame group, a frame left out of play), so that the callers'
// count of a slot's frames, this plus one, passes it over.
int CZevDoc::GetKeyFrameTweenCount(int keyFrame) const
{
    const CVKeyFrame* frame = MainKeyFrame(m_MainMovie, keyFrame);
    // A slot past the end gives 0 and not -1, so a caller that adds one still counts it as one
    // frame.
    if (!frame)
        return 0;
    if (frame->IsGroup() || frame->m_ExcludedFromPlay)
        return -1;
    // A negative tween count is raised to 0 so that it cannot be mistaken for the -1 of a slot
    // that plays no frame.
    return std::max(0, frame->GetTweens());
}

// While one of these flags is set, its WriteUnique method hands out IDs but writes nothing. They
// must be cleared at the start of each export, as MergeExportResources does.
void CZevDoc::ClearExportCounters()
{
    m_FontsExported = m_SoundsExported = m_BitmapsExported = 0;
}

// ---- Feature scans ----

int CZevDoc::ScanHtmlTextFields(CZevMovie* movie)
{
    return ScanDefinitions(movie, [](const CShapeParent& p) { return p.IsTextField() && p.IsHtml(); });
}

int CZevDoc::ScanScrollTextFields(CZevMovie* movie)
{
    return ScanDefinitions(movie, [](const CShapeParent& p) { return p.IsTextField() && p.HasScrollBar(); });
}

int CZevDoc::ScanMotionScripts(CZevMovie* movie, int version)
{
    return ScanDefinitions(movie, [&](const CShapeParent& p) { return HasMotionScriptFor(p, version, false); });
}

int CZevDoc::ScanVersion10MotionScripts(CZevMovie* movie)
{
    // Only ActionScript 3 sets that need exactly player 10 count here, unlike ScanMotionScripts,
    // which takes sets of either kind.
    return ScanDefinitions(movie, [](const CShapeParent& p) { return HasMotionScriptFor(p, 10, true); });
}

int CZevDoc::ScanVersion7Actions(CZevMovie* /*movie*/)
{
    // The probe judges the whole document, so the movie argument plays no part. Without a probe
    // the answer is 0.
    return m_ActionVersionProbe && m_ActionVersionProbe(*this) >= 7;
}

int CZevDoc::ScanVersion6Actions(CZevMovie* /*movie*/)
{
    return m_ActionVersionProbe && m_ActionVersionProbe(*this) >= 6;
}

int CZevDoc::ScanActionScripting(CZevMovie* movie)
{
    return ScanTree(movie, [](const CZevMovie& m) { return MovieHasScripting(m); });
}

// Same test as ScanActionScripting, but movies inside components are not entered, so a component's
// own scripts do not count as the user's.
int CZevDoc::ScanActionScriptingOutsideComponents(CZevMovie* movie)
{
    return ScanTree(movie, [](const CZevMovie& m) { return MovieHasScripting(m); }, true);
}

int CZevDoc::ScanAS1Components(CZevMovie* movie)
{
    // Only components placed without a library clip: the ActionScript 2 and 3
    // ones carry their own.
    int found = ScanDefinitions(movie, [](const CShapeParent& p) { return p.IsComponent() && p.IsComponentUnattached(); });
    // The scan also records its result for later: a hit sets the flag, and a miss leaves it as it
    // was.
    if (found)
        m_IncludeComponents6 = 1;
    return found;
}

int CZevDoc::ScanVersion8Graphics(CZevMovie* movie)
{
    // One of the three is enough: a version 8 filter, a blend mode above 1 or bitmap caching.
    // Blend modes 0 and 1 do not count.
    return ScanDefinitions(movie, [](const CShapeParent& p) {
        return p.GetFilterEffectV8Count() > 0 || p.GetBlendMode() > 1 || p.GetCacheAsBitmap();
    });
}

int CZevDoc::ScanVersion10ComponentSkins(CZevMovie* movie)
{
    if (!movie)
        return 0;
    std::vector<std::string> types, skins;
    std::vector<CShapeComponent*> definitions;
    // The skins in use are gathered first, so the skin table is loaded only for a movie that uses
    // some, and only if it is still empty.
    CollectAS3ComponentSkins(*movie, types, skins, definitions);
    if (skins.empty())
        return 0;
    if (m_ComponentSkins.empty())
        LoadComponentSkins();
    // A skin name that is not in the table is passed over and does not raise the version.
    for (const std::string& name : skins)
        if (const CAS3ComponentSkin* skin = FindComponentSkin(name); skin && skin->m_nFlashVersion >= 10)
            return 1;
    return 0;
}

int CZevDoc::ScanVersion10Filters(CZevMovie* movie)
{
    return ScanDefinitions(movie, [](const CShapeParent& p) { return p.GetFilterEffectV10Count() > 0; });
}

// Stops at the first definition of one of the four kinds and sets only its flag, so a single call
// sets at most one. The flags are not cleared here; the caller has to pass them in as 0. If an
// animated GIF is met before a component, gif becomes 1 and component keeps its value.
void CZevDoc::ScanVersion9Objects(CZevMovie* movie, int& component, int& gif, int& model3d, int& motion)
{
    ScanDefinitions(movie, [&](const CShapeParent& p) {
        // Each return assigns the flag and yields true at once, which is what ends the scan.
        if (p.IsComponentAS3())
            return (component = 1) != 0;
        if (p.IsGifSprite())
            return (gif = 1) != 0;
        if (p.IsImported3DSprite())
            return (model3d = 1) != 0;
        if (HasMotionScriptFor(p, 9, true))
            return (motion = 1) != 0;
        return false;
    });
}

int CZevDoc::ScanImageButtons(CZevMovie* movie)
{
    return ScanDefinitions(movie, IsImageButton);
}

int CZevDoc::ScanEmbeddedFonts(CZevMovie* movie)
{
    return ScanDefinitions(movie, [](const CShapeParent& p) { return p.IsTextField() && p.GetFont(); });
}

int CZevDoc::ScanVideos(CZevMovie* movie)
{
    return ScanDefinitions(movie, [](const CShapeParent& p) { return p.IsFlvSprite(); });
}

int CZevDoc::ScanAS3MediaComponents(CZevMovie* movie)
{
    return ScanDefinitions(movie, [](const CShapeParent& p) { return p.IsComponentAS3() && p.HasPlayerControls(); });
}

int CZevDoc::ScanAS2MediaPlayers(CZevMovie* movie)
{
    return ScanDefinitions(movie, [](const CShapeParent& p) { return p.IsComponentAS2() && p.IsMediaPlayer(); });
}

int CZevDoc::ScanLibrarySlideShows()
{
    for (int i = 0; i < GetLibMovieClipCount(); ++i) {
        CLibMovieClip* clip = GetLibMovieClip(i);
        CZevMovie* movie = clip ? clip->GetMovie() : nullptr;
        // CollectMovieResources takes a use count of 1 for a clip that no timeline places, so only
        // a higher count makes a slide show answer here.
        if (movie && (movie->m_Linkage == "VC8_SlideShow" || movie->m_ClassName == "VC8_SlideShow") &&
            movie->GetUseCount() > 1)
            return 1;
    }
    return 0;
}

int CZevDoc::ScanLibraryComponentClips()
{
    for (int i = 0; i < GetLibMovieClipCount(); ++i) {
        CLibMovieClip* clip = GetLibMovieClip(i);
        CZevMovie* movie = clip ? clip->GetMovie() : nullptr;
        if (movie && movie->m_IsComponentTimeline && movie->GetUseCount() > 1) {
            // Like ScanAS1Components, this scan leaves a flag behind on a hit and does not reset
            // it on a miss.
            m_IncludeComponents8 = 1;
            return 1;
        }
    }
    return 0;
}

// ---- Version decisions ----

int CZevDoc::NeedsFlash10()
{
    if (ScanVersion10Filters(m_MainMovie)) {
        m_VersionCheckReason = Text(IDS_REASON_FLASH10_FILTER);
        // A fixed choice of 1 to 7 gives way to -2, which lets DecideExportFlashVersion return the
        // needed version. With m_SwfVersion at 7 and a version 10 filter in the movie it becomes
        // -2 and the decision is 10; left at 7, the decision would be 7.
        if (m_SwfVersion >= 1 && m_SwfVersion <= 7)
            m_SwfVersion = -2;
        return 1;
    }
    if (ScanVersion10ComponentSkins(m_MainMovie)) {
        m_VersionCheckReason = Text(IDS_REASON_FLASH10_SKIN);
        return 1;
    }
    // A script does not need player 10 by itself; it counts here only when m_SwfVersion is already
    // 10. With a lower ActionScript 3 version the similar check in NeedsFlash9 takes it.
    if (ScanActionScriptingOutsideComponents(m_MainMovie) && IsAS3() && m_SwfVersion == 10) {
        m_VersionCheckReason = Text(IDS_REASON_FLASH10_SCRIPT);
        return 1;
    }
    // A loaded ActionScript 3 set carries the player version of its
    // definition.
    if (ScanVersion10MotionScripts(m_MainMovie)) {
        m_VersionCheckReason = Text(IDS_REASON_FLASH10_MOTION);
        return 1;
    }
    return 0;
}

int CZevDoc::NeedsFlash9()
{
    // The preloader is held by the document and not by a movie, so the tree scans cannot find it
    // and it is tested separately.
    if (m_HasPreloader && m_PreloaderEffect && m_PreloaderEffect->GetRequiredPlayerVersion() > 8) {
        m_VersionCheckReason = Text(IDS_REASON_FLASH9_PRELOADER);
        return 1;
    }
    // All four start at 0 because the scan sets only the one it finds.
    int component = 0, gif = 0, model3d = 0, motion = 0;
    ScanVersion9Objects(m_MainMovie, component, gif, model3d, motion);
    if (component || gif || model3d || motion) {
        // At most one flag is set after the scan, so this chain only maps that flag to its text.
        m_VersionCheckReason = Text(component ? IDS_REASON_FLASH9_COMPONENT
                                    : gif     ? IDS_REASON_ANIMATED_GIF
                                    : model3d ? IDS_REASON_IMPORTED_3D
                                              : IDS_REASON_FLASH9_MOTION);
        return 1;
    }
    if (ScanActionScriptingOutsideComponents(m_MainMovie) && IsAS3()) {
        m_VersionCheckReason = Text(IDS_REASON_FLASH9_SCRIPT);
        return 1;
    }
    return 0;
}

int CZevDoc::NeedsFlash8()
{
    // The first test that answers gives the reason and the later scans are not run. HTML text
    // counts here when m_AdvancedVersionFlag is set; otherwise NeedsFlash6 takes it.
    unsigned reason = 0;
    if (ScanLibraryComponentClips())
        reason = IDS_REASON_FLASH8_COMPONENT;
    else if (ScanMotionScripts(m_MainMovie, 8))
        reason = IDS_REASON_FLASH8_MOTION;
    else if (ScanVersion8Graphics(m_MainMovie))
        reason = IDS_REASON_FLASH8_GRAPHICS;
    else if (m_AdvancedVersionFlag && ScanHtmlTextFields(m_MainMovie))
        reason = IDS_REASON_HTML_TEXT8;
    if (!reason)
        return 0;
    m_VersionCheckReason = Text(reason);
    // As in NeedsFlash10, a fixed choice of 1 to 7 is given up: 6 becomes -2, and the decision is
    // then 8.
    if (m_SwfVersion >= 1 && m_SwfVersion <= 7)
        m_SwfVersion = -2;
    return 1;
}

// Unlike the checks for 8 and 10, this one never touches m_SwfVersion, so a fixed lower version
// stays in force.
int CZevDoc::NeedsFlash7()
{
    if (ScanVersion7Actions(m_MainMovie)) {
        m_VersionCheckReason = Text(IDS_REASON_FLASH7_SCRIPT);
        return 1;
    }
    if (ScanImageButtons(m_MainMovie)) {
        m_VersionCheckReason = Text(IDS_REASON_IMAGE_BUTTONS);
        return 1;
    }
    return 0;
}

int CZevDoc::NeedsFlash6()
{
    // Reached from DecideExportFlashVersion only when the checks for 7 to 10 found nothing. The
    // scans come in order of precedence for the reason text.
    unsigned reason = 0;
    if (ScanVersion6Actions(m_MainMovie))
        reason = IDS_REASON_FLASH6_SCRIPT;
    else if (ScanMotionScripts(m_MainMovie, 6))
        reason = IDS_REASON_FLASH6_MOTION;
    else if (ScanEmbeddedFonts(m_MainMovie))
        reason = IDS_REASON_EMBEDDED_FONT;
    else if (ScanAS1Components(m_MainMovie))
        reason = IDS_REASON_FLASH6_COMPONENT;
    else if (ScanVideos(m_MainMovie))
        reason = IDS_REASON_VIDEO;
    else if (!m_AdvancedVersionFlag && ScanHtmlTextFields(m_MainMovie))
        reason = IDS_REASON_HTML_TEXT6;
    if (!reason)
        return 0;
    m_VersionCheckReason = Text(reason);
    return 1;
}

// Leaves no reason text, and DecideExportFlashVersion does not call it, since 5 is its starting
// value. Passing -1 accepts motion scripts of any player version.
int CZevDoc::NeedsFlash5()
{
    return ScanScrollTextFields(m_MainMovie) || ScanActionScripting(m_MainMovie) || ScanMotionScripts(m_MainMovie, -1) ||
           m_HasPreloader;
}

int CZevDoc::DecideExportFlashVersion()
{
    // Asked from the highest version down, so the first hit is the version needed. The checks must
    // run before m_SwfVersion is read below, because those for 10 and 8 may turn it into -2.
    int needed = 5;
    if (NeedsFlash10())
        needed = 10;
    else if (NeedsFlash9())
        needed = 9;
    else if (NeedsFlash8())
        needed = 8;
    else if (NeedsFlash7())
        needed = 7;
    else if (NeedsFlash6())
        needed = 6;
    // From here -2 means at least 6: a need of 5 or 6 gives 6, while a need of 8 passes this test
    // and the next and is returned as it is.
    if (m_SwfVersion == -2 && needed <= 6)
        return 6;
    // A fixed version that is still positive wins over the need: with m_SwfVersion at 6 and an
    // image button, needed is 7 but the result is 6. With m_SwfVersion at 0 the need decides.
    if (m_SwfVersion > 0)
        return m_SwfVersion;
    return needed;
}

int CZevDoc::VersionOfChoice(int index)
{
    // The position in this table is the choice's index: 0 gives -1, 5 gives 9 and 7 gives 16. An
    // index outside gives 0. The bound of 8 has to change together with the table.
    static const int versions[] = {-1, 5, 6, 7, 8, 9, 10, 16};
    return index >= 0 && index < 8 ? versions[index] : 0;
}

int CZevDoc::ConfirmExportVersionChange(int oldIndex, int newIndex, const AskYesNoFn& ask)
{
    // The indexes are turned into versions before they are compared. Both -1 and 0 fall on the
    // side of 8 and below, so going from index 0 to index 5 crosses over to ActionScript 3 and may
    // ask.
    const int from = VersionOfChoice(oldIndex), to = VersionOfChoice(newIndex);
    std::vector<unsigned> parts;
    if (to >= 9 && from <= 8) {
        // Called on its own line because the || below would skip it after a library hit, and with
        // it the setting of m_IncludeComponents6.
        const int components = ScanAS1Components(m_MainMovie);
        if (ScanLibraryComponentClips() || components)
            parts.push_back(IDS_TO_AS3_COMPONENTS);
        if (ScanScrollTextFields(m_MainMovie))
            parts.push_back(IDS_TO_AS3_SCROLL_TEXT);
        if (ScanActionScriptingOutsideComponents(m_MainMovie))
            parts.push_back(IDS_TO_AS3_SCRIPTS);
        // With nothing found the list is empty and the change is accepted without a question.
        return AskVersionQuestion(parts, IDS_TO_AS3_QUESTION, ask);
    }
    if (from >= 9 && to <= 8) {
        int component = 0, gif = 0, model3d = 0, motion = 0;
        ScanVersion9Objects(m_MainMovie, component, gif, model3d, motion);
        if (component)
            parts.push_back(IDS_TO_AS2_COMPONENTS);
        if (ScanVideos(m_MainMovie))
            parts.push_back(IDS_TO_AS2_VIDEO);
        if (ScanActionScriptingOutsideComponents(m_MainMovie))
            parts.push_back(IDS_TO_AS2_SCRIPTS);
        return AskVersionQuestion(parts, IDS_TO_AS2_QUESTION, ask);
    }
    // Both versions lie on the same side of the ActionScript 3 border, as with 9 to 10 or 6 to 8,
    // so there is nothing to ask.
    return 1;
}

// Takes player versions, not the choice indexes of ConfirmExportVersionChange. The list starts
// with a conversion text, so each crossing of the border asks, even for an empty movie.
int CZevDoc::ConfirmScriptVersionChange(int oldVersion, int newVersion, const AskYesNoFn& ask)
{
    std::vector<unsigned> parts;
    if (newVersion >= 9 && oldVersion <= 8) {
        parts.push_back(IDS_CONVERT_TO_AS3);
        if (ScanScrollTextFields(m_MainMovie))
            parts.push_back(IDS_TO_AS3_SCROLL_TEXT);
        if (ScanActionScriptingOutsideComponents(m_MainMovie))
            parts.push_back(IDS_TO_AS3_SCRIPTS);
        return AskVersionQuestion(parts, IDS_TO_AS3_QUESTION, ask);
    }
    if (oldVersion >= 9 && newVersion <= 8) {
        parts.push_back(IDS_CONVERT_TO_AS2);
        if (ScanActionScriptingOutsideComponents(m_MainMovie))
            parts.push_back(IDS_TO_AS2_SCRIPTS);
        return AskVersionQuestion(parts, IDS_TO_AS2_QUESTION, ask);
    }
    return 1;
}

namespace {

// The address comes by value because it is lowered in place. The unsigned char parameter matters:
// std::tolower is undefined for negative values, which a plain char above 127 may have.
bool IsHttpAddress(std::string url)
{
    std::transform(url.begin(), url.end(), url.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Searching backwards from position 0 can match only at the start, so "HTTP:" passes after
    // lowering, and an address with a leading space does not.
    return url.rfind("http:", 0) == 0 || url.rfind("https:", 0) == 0;
}

bool IsHttpAddress(const CAction* action)
{
    if (!action || !action->HasTargetOrUrl())
        return false;
    std::string url;
    action->GetText(url);
    return IsHttpAddress(std::move(url));
}

// A slide show's slides link to pages, and so do the text laid over them.
bool LinksToWebPages(const CShapeParent& object)
{
    const auto* show = dynamic_cast<const CShapeSlideShow*>(&object);
    if (!show)
        return false;
    // A slide's own link is tried before the links of its overlays; empty slides, empty overlays
    // and overlays without the field are passed over.
    for (int s = 0; s < show->GetSlideCount(); ++s) {
        const CSlidePage* slide = show->GetSlideAt(s);
        if (!slide)
            continue;
        if (IsHttpAddress(slide->Field("$hyp$")))
            return true;
        for (const auto& overlay : slide->m_Overlays)
            if (const std::string* link = overlay ? overlay->m_Record.Find("$ur$") : nullptr; link && IsHttpAddress(*link))
                return true;
    }
    return false;
}

}  // namespace

bool CZevDoc::RefersToWebPages(const CZevMovie& movie)
{
    // The callback returns nothing and so cannot end the walk. Each loop tests found instead,
    // which makes the visits after a hit nearly free.
    bool found = false;
    movie_tree::ForEachMovie(
        movie,
        [&found](CZevMovie& m) {
            for (int k = 0; !found && k < m.GetKeyFrameCount(); ++k)
                if (const CVKeyFrame* frame = m.m_KeyFrames.GetAt(k))
                    for (int a = 0; !found && a < frame->GetActionCount(); ++a)
                        found = IsHttpAddress(frame->GetActionAt(a));
            for (int d = 0; !found && d < m.m_ShapeParents.GetSize(); ++d)
                if (const CShapeParent* object = m.m_ShapeParents.GetAt(d)) {
                    for (int a = 0; !found && a < object->GetActionCount(); ++a)
                        found = IsHttpAddress(object->GetActionAt(a));
                    // The left side keeps an earlier hit and spares the look through the slides.
                    found = found || LinksToWebPages(*object);
                }
        },
        false);
    return found;
}

std::string CZevDoc::WarnLocalHttpLinks(int version)
{
    // The cheap conditions stand first so that the movie tree is walked only for version 8 or
    // later with m_LocalPlaybackSecurity at 0.
    if (version < 8 || m_LocalPlaybackSecurity != 0 || !GetMovie() || !RefersToWebPages(*GetMovie()))
        return {};
    // The notice text is returned only when the main frame's call answers false; an empty string
    // means the caller has nothing to tell.
    return GetMainFrameState().WarnLocalHttpLinks() ? std::string() : std::string(kLocalHttpLinksNotice);
}

// ---- Merged media ----

int CZevDoc::CheckedIndex(int index, int size)
{
    // The getters of the export and unique lists go through this check, so a bad index throws
    // before GetAt is reached. A size of 0 refuses every index.
    if (index < 0 || index >= size)
        throw std::invalid_argument("export list index out of range");
    return index;
}

CShapeFont* CZevDoc::GetExportFont(int index) const
{
    return m_ExportFonts.GetAt(CheckedIndex(index, m_ExportFonts.GetSize()));
}
CSwfSound* CZevDoc::GetExportSound(int index) const
{
    return m_ExportSounds.GetAt(CheckedIndex(index, m_ExportSounds.GetSize()));
}
CShapeBitmap* CZevDoc::GetExportBitmap(int index) const
{
    return m_ExportBitmaps.GetAt(CheckedIndex(index, m_ExportBitmaps.GetSize()));
}
CShapeFont* CZevDoc::GetUniqueFont(int index) const
{
    return m_UniqueFonts.GetAt(CheckedIndex(index, m_UniqueFonts.GetSize()));
}
CSwfSound* CZevDoc::GetUniqueSound(int index) const
{
    return m_UniqueSounds.GetAt(CheckedIndex(index, m_UniqueSounds.GetSize()));
}
CShapeBitmap* CZevDoc::GetUniqueBitmap(int index) const
{
    return m_UniqueBitmaps.GetAt(CheckedIndex(index, m_UniqueBitmaps.GetSize()));
}

void CZevDoc::CollectMovieResources(CZevMovie* movie)
{
    if (!movie)
        return;
    // Only the call for the main movie looks through the library; the nested calls get another
    // movie and skip this block, so the recursion goes one level deep. Clips found here enter the
    // lists ahead of the main movie's resources, and MergeExportResources takes the earlier entry
    // as the source of a copy.
    if (movie == m_MainMovie) {
        // Library clips exported by name that no timeline places.
        for (int i = 0; i < GetLibMovieClipCount(); ++i) {
            CLibMovieClip* clip = GetLibMovieClip(i);
            CZevMovie* library = clip ? clip->GetMovie() : nullptr;
            if (library && library != movie && library->GetUseCount() == 1 && library->IsExportedSymbol(*this))
                CollectMovieResources(library);
        }
    }
    // A movie reached from several starting points adds its resources again. The merge allows for
    // such repeats, so they are not filtered here. Fonts kept only for undo are left out.
    movie_tree::ForEachMovie(*movie, [this](const CZevMovie& m) {
        for (int i = 0; i < m.GetShapeFontCount(); ++i)
            if (CShapeFont* font = m.GetShapeFont(i); font && !m.FontOnlyForUndo(font))
                m_ExportFonts.Add(font);
        for (int i = 0; i < m.GetSoundCount(); ++i)
            if (CSwfSound* sound = m.GetSound(i))
                m_ExportSounds.Add(sound);
        for (int i = 0; i < m.GetShapeBitmapCount(); ++i)
            if (CShapeBitmap* bitmap = m.GetShapeBitmap(i))
                m_ExportBitmaps.Add(bitmap);
    });
}

// The unique lists own the copies made by the merge and delete them. The export lists only point
// at resources of the movies, so their entries are dropped and not deleted.
void CZevDoc::ClearExportResources()
{
    m_UniqueFonts.DeleteAll();
    m_UniqueSounds.DeleteAll();
    m_UniqueBitmaps.DeleteAll();
    m_ExportFonts.RemoveAll();
    m_ExportSounds.RemoveAll();
    m_ExportBitmaps.RemoveAll();
}

// Follows each pointer in the export lists, so it may run only while they name living resources:
// after a fresh collection, or before the lists are emptied.
void CZevDoc::ResetExportResourceRefs()
{
    for (int i = 0; i < m_ExportFonts.GetSize(); ++i)
        if (CShapeFont* font = m_ExportFonts.GetAt(i))
            font->m_MergedInto = nullptr;
    for (int i = 0; i < m_ExportSounds.GetSize(); ++i)
        if (CSwfSound* sound = m_ExportSounds.GetAt(i))
            sound->m_pExportAlias = nullptr;
    for (int i = 0; i < m_ExportBitmaps.GetSize(); ++i)
        if (CShapeBitmap* bitmap = m_ExportBitmaps.GetAt(i))
            bitmap->m_SharedImage = nullptr;
}

void CZevDoc::MergeExportResources()
{
    ClearExportCounters();
    // The lists of an earlier export may name resources deleted since; they
    // are emptied without being read.
    ClearExportResources();
    CollectMovieResources(m_MainMovie);
    // Links left by an earlier export point at copies that have just been deleted. They must be
    // null before the merge, which reads a set link as already merged.
    ResetExportResourceRefs();

    // A resource listed twice (a movie reached by two ways) is one resource.
    const int fonts = m_ExportFonts.GetSize();
    for (int i = 0; i < fonts; ++i) {
        CShapeFont* first = m_ExportFonts.GetAt(i);
        // A font that was linked in an earlier round has already joined a group and cannot start
        // another.
        if (!first || first->m_MergedInto || first->KeepsIdentity())
            continue;
        for (int j = i + 1; j < fonts; ++j) {
            CShapeFont* other = m_ExportFonts.GetAt(j);
            if (!other || other == first || other->m_MergedInto || other->KeepsIdentity() ||
                !(other->GetMergeKey() == first->GetMergeKey()))
                continue;
            // The merged font is made at the first match and takes all glyphs of the first font.
            // Each further font adds only the codes still absent: A and B merged with B and C give
            // A, B and C, with B from the first font.
            if (!first->m_MergedInto) {
                auto* merged = new CShapeFont(first->m_Name, first->m_Weight, first->m_Italic, first->m_CharSet,
                                              first->m_SizeUnits);
                // The constructor does not take these three values, so they are copied by hand.
                merged->m_SmallText = first->m_SmallText;
                merged->m_DefineFont2 = first->m_DefineFont2;
                merged->m_LineHeight = first->m_LineHeight;
                m_UniqueFonts.Add(merged);
                for (int g = 0; g < first->GetGlyphCount(); ++g)
                    merged->AddGlyphFrom(*first, g);
                first->m_MergedInto = merged;
            }
            CShapeFont* merged = first->m_MergedInto;
            for (int g = 0; g < other->GetGlyphCount(); ++g)
                if (!merged->HasGlyph(other->GetGlyphCode(g)))
                    merged->AddGlyphFrom(*other, g);
            other->m_MergedInto = merged;
        }
    }

    // Sounds other than MP3 and Ogg, and bitmaps, of one file share a copy.
    MergeByFile(m_ExportSounds, m_UniqueSounds, &CSwfSound::m_pExportAlias, &CSwfSound::m_nExportId,
                [](const CSwfSound& sound) { return !sound.IsMP3() && !sound.IsOgg(); });
    MergeByFile(m_ExportBitmaps, m_UniqueBitmaps, &CShapeBitmap::m_SharedImage, &CShapeBitmap::m_ExportId,
                [](const CShapeBitmap&) { return true; });
}

// Returns 0 so that a writer method can pass the failure on in one step. It empties the lists
// those methods loop over, so they have to return at once after calling it.
int CZevDoc::AbandonMediaExport()
{
    // Must come first: it needs the export lists still filled, and it clears the links to the
    // copies before those are deleted below.
    ResetExportResourceRefs();
    GetSwfWriter().Abort(1);
    for (int i = 0; i < m_UniqueFonts.GetSize(); ++i)
        if (CShapeFont* font = m_UniqueFonts.GetAt(i))
            font->SetExportId(-1);
    m_ExportFonts.RemoveAll();
    m_ExportSounds.RemoveAll();
    m_ExportBitmaps.RemoveAll();
    m_UniqueFonts.DeleteAll();
    m_UniqueSounds.DeleteAll();
    m_UniqueBitmaps.DeleteAll();
    return 0;
}

// Advances nextId for each slot, whether or not it writes, so a counting pass and a writing pass
// agree on the IDs. With nextId at 4 and three fonts, the fonts get 5, 6 and 7 and nextId ends at
// 7 both times.
int CZevDoc::WriteUniqueFonts(int& nextId, int write)
{
    CExportSwf& writer = GetSwfWriter();
    for (int i = 0; i < m_UniqueFonts.GetSize(); ++i) {
        ++nextId;
        if (!write || m_FontsExported)
            continue;
        CShapeFont* font = m_UniqueFonts.GetAt(i);
        if (!font)
            continue;
        font->SetExportId(nextId);
        if (m_MediaWriters.font && !m_MediaWriters.font(writer, *font, nextId))
            return AbandonMediaExport();
    }
    // Set only after a complete writing pass. A later call in the same export then just advances
    // nextId, and the fonts keep the IDs they have.
    if (write)
        m_FontsExported = 1;
    return 1;
}

int CZevDoc::WriteUniqueSounds(int& nextId, int write)
{
    CExportSwf& writer = GetSwfWriter();
    for (int i = 0; i < m_UniqueSounds.GetSize(); ++i) {
        ++nextId;
        if (!write || m_SoundsExported)
            continue;
        CSwfSound* sound = m_UniqueSounds.GetAt(i);
        if (!sound)
            continue;
        // The ID is set before the test for a missing file, so a missing sound still has its
        // number although nothing is written for it.
        sound->m_nExportId = nextId;
        if (sound->m_bMissing)
            continue;
        if (m_MediaWriters.sound && !m_MediaWriters.sound(writer, *sound, ResolvePath(sound->GetFileName()), nextId))
            return AbandonMediaExport();
    }
    if (write)
        m_SoundsExported = 1;
    return 1;
}

// Numbers the bitmaps as WriteUniqueFonts does the fonts. The told argument may be null and is
// filled only when a write is refused without a text.
int CZevDoc::WriteUniqueBitmaps(int& nextId, int write, std::string* told)
{
    CExportSwf& writer = GetSwfWriter();
    for (int i = 0; i < m_UniqueBitmaps.GetSize(); ++i) {
        ++nextId;
        if (!write || m_BitmapsExported)
            continue;
        CShapeBitmap* bitmap = m_UniqueBitmaps.GetAt(i);
        if (!bitmap)
            continue;
        bitmap->m_ExportId = nextId;
        // A bitmap that failed to load keeps its ID but is not handed to the writer, and the
        // export goes on.
        if (bitmap->m_LoadFailed)
            continue;
        if (!m_MediaWriters.bitmap)
            continue;
        // A refusal that carries a text leaves told unchanged, but it abandons the export just the
        // same.
        if (SwfStatus written = m_MediaWriters.bitmap(writer, *bitmap, nextId); !written) {
            // Refused without a reason: the writes after it are refused too.
            if (written.Text().empty()) {
                if (told)
                    *told = platform::LoadString(IDS_PROBLEM_WRITING_SWF);
                writer.Fail();
            }
            // The bitmap at hand is deleted by this call, so nothing may use it afterwards.
            return AbandonMediaExport();
        }
    }
    if (write)
        m_BitmapsExported = 1;
    return 1;
}

