// "Scenes": the main movie's scenes in a list that drops from a button; one
// click chooses a scene and closes the list.
#pragma once

#include "ui/Wnd.h"

class CZevDoc;

class CScenePick : public ui::CDialog {
public:
    // `picked` is selected when it names a scene. With both anchor values
    // above 0 the list's bottom-right corner goes there.
    CScenePick(const CZevDoc& doc, int picked, int anchorX, int anchorY, ui::CWnd* parent = nullptr);

    // The scene clicked; the one given when the list closed another way.
    int m_nPicked;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    const CZevDoc& m_Doc;
    int m_nAnchorX;
    int m_nAnchorY;
};
