// Moving a document between the ActionScript 1/2 players (version 8 and
// below) and the ActionScript 3 players (9 and above): components switch to
// their form for the new script generation, and actions ActionScript 3 cannot
// run are taken out with a report of what went.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CZevDoc;
class CZevMovie;
class CShapeComponent;

namespace publish {

// The player version of a component's ActionScript 1/2 form: 8 for most
// kinds, 6 for the check box, -1 for the kinds that exist only in
// ActionScript 3.
int GetLegacyComponentVersion(const CShapeComponent& component);

// Switches one component to its form for `version`: 9 the ActionScript 3
// clip, 8 the ActionScript 2 library clip, 6 the plain form without a clip;
// other values change nothing. False when the library has no clip to bind.
bool ConvertComponentForVersion(CZevDoc& doc, CShapeComponent& component, int version);

// The per-movie passes: every component not yet in ActionScript 3 form is
// converted for `version`; every ActionScript 3 component goes back to its
// older form, or, without one, loses its records in the movie's key frames.
// Both answer the number of components whose library clip was missing.
int ConvertComponentsToScript3(CZevDoc& doc, CZevMovie& movie, int version);
int ConvertMovieScript3Components(CZevDoc& doc, CZevMovie& movie, int version);

// The tree walks over `movie`, the timelines of its definitions and of its
// symbol glyphs. RemoveAS1Code appends each removed action to `report`.
void ConvertScript3Components(CZevDoc& doc, CZevMovie& movie, int version);
void RemoveAS1Code(CZevDoc& doc, CZevMovie& movie, std::string& report, int version);

// What a change of the document's player version from `oldVersion` to
// `newVersion` does to the main movie's scripts (automatic, below 0, counts as
// ActionScript 1/2). Answers the report of removed code, empty when none.
std::string ConvertScriptsForVersionChange(CZevDoc& doc, int oldVersion, int newVersion);

// The notice listing the removed code, with a button that copies it.
class CRemovedAS1Code : public ui::CDialog {
public:
    explicit CRemovedAS1Code(std::string code, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    std::string m_strCode;

protected:
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnTimer(std::uintptr_t id) override;

private:
    std::uintptr_t m_nTimer = 0;
};

// Shows the report in the notice when there is one.
void ShowRemovedAS1Code(const std::string& report, ui::CWnd* parent = nullptr);

}  // namespace publish
