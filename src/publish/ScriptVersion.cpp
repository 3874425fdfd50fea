/*
 * Converts a document's components and scripts when its player version crosses the line between 8
 * and 9. ConvertScriptsForVersionChange picks the direction: downwards, each movie's ActionScript
 * 3 components fall back to an older form; upwards, a recursive walk switches the components and
 * takes out actions, gathering their text in one report. Both walks add up the components that
 * found no clip and give a single message at the end. The report then goes to ShowRemovedAS1Code,
 * which shows it in a dialog.
 */
#include "publish/ScriptVersion.h"

#include <algorithm>
#include <set>

#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "model/action/ActionKinds.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "removedcode.h"

namespace publish {

namespace {

void ReportMissingClips(int missing, int version)
{
    if (missing)
        platform::AfxMessageBox(version >= 9 ? "VC9: can't find AS3 component movie clip"
                                             : "AttachVC8: can't attach to component movie clip",
                                platform::MB_OK);
}

// Takes the actions ActionScript 3 cannot run off one definition.
void RemoveAS1CodeOf(CZevMovie& movie, CShapeParent& shape, std::string& report)
{
    const std::string dashes(45, '-');
    // Runs from the last action to the first, since RemoveAt moves the later ones down. Three
    // removable actions are thus reported in the order 2, 1, 0.
    for (int a = shape.m_Actions.GetSize(); a-- > 0;) {
        CAction* action = shape.m_Actions.GetAt(a);
        // The click tag is written the same way for both script
        // generations.
        if (dynamic_cast<CClickTagAction*>(action))
            continue;
        // The text has to be taken before the action is deleted. A null entry gives an empty text
        // but is still reported and removed.
        std::string text;
        if (action && action->IsActionScripting())
            action->GetScriptText(text, &movie);
        else if (action)
            action->GetListText(text);
        // The same report runs through the whole walk, so the heading appears once, before the
        // first removed action, and each later one starts with a line of dashes.
        report += report.empty() ? platform::LoadString(IDS_AS1_CODE_REMOVED) + "\r\n\r\n" : "\r\n" + dashes + "\r\n";
        std::string name;
        shape.GetName(name);
        report += "Object " + name + ":\r\n" + text;
        shape.m_Actions.RemoveAt(a);
        delete action;
    }
}

}  // namespace

int GetLegacyComponentVersion(const CShapeComponent& component)
{
    return component.LegacyComponentVersion();
}

// The component's m_ComponentVersion tells its present form: 0 plain, 1 with the ActionScript 2
// clip, 2 with the ActionScript 3 clip. A component already in the form asked for is left as it is
// and counts as success.
bool ConvertComponentForVersion(CZevDoc& doc, CShapeComponent& component, int version)
{
    const int form = component.m_ComponentVersion;
    // A kind whose older form has no library clip keeps the plain form.
    if (version == 8 && *component.AS2ClipName() == '\0')
        version = 6;
    switch (version) {
    case 9:
        if (form == 2)
            return true;
        // ActionScript 1 and 2 actions do not carry over.
        component.DeleteAllActions();
        // The leaving step depends on the old form and runs before the new clip is attached; a
        // plain component has none.
        if (form == 1)
            component.BeforeLeavingAS2();
        return component.AttachAS3ComponentClip(doc, doc.FindComponentClip(component.AS3ClassName()), 1) != 0;
    case 8:
        if (form == 1)
            return true;
        if (form == 2)
            component.BeforeLeavingAS3();
        if (!component.AttachVC8(doc, doc.FindComponentClip(component.AS2ClipName()), 1))
            return false;
        // Reached only when the clip was attached.
        component.AfterAttachAS2();
        return true;
    case 6:
        if (form != 0)
            component.DetachClip();
        return true;
    default:
        return true;
    }
}

// Components already in ActionScript 3 form are passed over and not counted. The cast gives null
// for an empty slot or another kind of definition, so those are skipped too.
int ConvertComponentsToScript3(CZevDoc& doc, CZevMovie& movie, int version)
{
    int missing = 0;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (auto* component = dynamic_cast<CShapeComponent*>(movie.GetShapeParent(i)))
            if (component->m_ComponentVersion != 2 && !ConvertComponentForVersion(doc, *component, version))
                ++missing;
    return missing;
}

int ConvertMovieScript3Components(CZevDoc& doc, CZevMovie& movie, int version)
{
    int missing = 0;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        auto* component = dynamic_cast<CShapeComponent*>(movie.GetShapeParent(i));
        if (!component || component->m_ComponentVersion != 2)
            continue;
        const int legacy = GetLegacyComponentVersion(*component);
        // A component whose stage records are deleted does not count as missing. Otherwise the
        // lower of the two versions is used: a kind with older form 6 goes to 6 even when
        // `version` is 8, and a kind with 8 goes to 6 when `version` is 6.
        if (legacy < 1) {
            // No older form: the component leaves the stage, its definition
            // stays in the movie.
            for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
                if (CVKeyFrame* frame = movie.GetKeyFrame(k))
                    frame->DeleteShapesOfDefinition(component);
        } else if (!ConvertComponentForVersion(doc, *component, std::min(legacy, version))) {
            ++missing;
        }
    }
    return missing;
}

void ConvertScript3Components(CZevDoc& doc, CZevMovie& movie, int version)
{
    int missing = 0;
    movie_tree::ForEachMovie(movie, [&](CZevMovie& m) { missing += ConvertMovieScript3Components(doc, m, version); });
    ReportMissingClips(missing, version);
}

namespace {

// Each definition's actions go, then those of the timeline it holds, so the
// report follows the tree as the user sees it; then the symbol glyphs'
// timelines.
void RemoveAS1CodeIn(CZevDoc& doc, CZevMovie& movie, std::string& report, int version, int& missing,
                     std::set<const CZevMovie*>& seen)
{
    // A movie reached by several paths is handled once, which also ends the recursion if timelines
    // contain each other.
    if (!seen.insert(&movie).second)
        return;
    missing += ConvertComponentsToScript3(doc, movie, version);
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* shape = movie.GetShapeParent(i);
        if (!shape)
            continue;
        RemoveAS1CodeOf(movie, *shape, report);
        if (CZevMovie* nested = shape->IsSprite() ? shape->GetMovie() : nullptr; nested && nested != &movie)
            RemoveAS1CodeIn(doc, *nested, report, version, missing, seen);
    }
    for (int i = 0; i < movie.m_SymbolGlyphParents.GetSize(); ++i) {
        CShapeParent* glyph = movie.m_SymbolGlyphParents.GetAt(i);
        if (CZevMovie* nested = glyph && glyph->IsSprite() ? glyph->GetMovie() : nullptr; nested && nested != &movie)
            RemoveAS1CodeIn(doc, *nested, report, version, missing, seen);
    }
}

}  // namespace

void RemoveAS1Code(CZevDoc& doc, CZevMovie& movie, std::string& report, int version)
{
    int missing = 0;
    std::set<const CZevMovie*> seen;
    RemoveAS1CodeIn(doc, movie, report, version, missing, seen);
    ReportMissingClips(missing, version);
}

// From 8 to 10 the code is removed and reported, and so it is from -1 to 9. From 10 to 8 the
// components go back and the report stays empty. From 9 to 10, or from 6 to 8, nothing changes.
std::string ConvertScriptsForVersionChange(CZevDoc& doc, int oldVersion, int newVersion)
{
    std::string report;
    CZevMovie* main = doc.GetMovie();
    if (!main)
        return report;
    // The target passed is 8 even for a lower new version; kinds whose older form is 6 still end
    // at 6.
    if (newVersion < 9 && oldVersion > 8)
        ConvertScript3Components(doc, *main, 8);
    else if (oldVersion < 9 && newVersion > 8)
        RemoveAS1Code(doc, *main, report, 9);
    return report;
}

namespace {

constexpr std::uintptr_t kFillTimer = 1223;

}  // namespace

CRemovedAS1Code::CRemovedAS1Code(std::string code, ui::CWnd* parent)
    : CDialog(IDD_REMOVED_AS1_CODE, parent), m_strCode(std::move(code))
{
}

bool CRemovedAS1Code::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    // The box is filled once the window is up; without a timer it stays empty.
    m_nTimer = SetTimer(kFillTimer, 100);
    return result;
}

void CRemovedAS1Code::OnTimer(std::uintptr_t id)
{
    // The timer fires once for this purpose: it is stopped and its id cleared before the text is
    // set, so a later tick cannot overwrite the user's edits.
    if (m_nTimer != 0 && id == m_nTimer) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
        SetDlgItemText(IDC_RC_TEXT, m_strCode);
    }
    CDialog::OnTimer(id);
}

bool CRemovedAS1Code::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) == IDC_RC_COPY && platform::HIWORD(wParam) == platform::BN_CLICKED) {
        // What the box shows now, with any edits the user made.
        CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_RC_TEXT));
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// DoModal returns only when the notice is closed, so the local dialog object lives as long as its
// window.
void ShowRemovedAS1Code(const std::string& report, ui::CWnd* parent)
{
    if (report.empty())
        return;
    CRemovedAS1Code notice(report, parent);
    notice.DoModal();
}

}  // namespace publish
