// "Video Source": the video file of a media player's entry, chosen with
// "..." and kept relative to the document's folder where it can be. After
// IDOK the caller gives the entry m_strVideoPath; Cancel changes nothing.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CZevDoc;
class CShapeMediaPlayer;
class CPlayerItem;

class CVideoSource : public ui::CDialog {
public:
    CVideoSource(CZevDoc& doc, CShapeMediaPlayer* owner, CPlayerItem* item, std::string videoPath,
                 ui::CWnd* parent = nullptr);

    // Kept for the caller.
    CPlayerItem* m_pItem;
    CShapeMediaPlayer* m_pOwner;
    std::string m_strVideoPath;

protected:
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void Browse();

    CZevDoc& m_Doc;
    ui::CToolTipCtrl m_ToolTip;
    ui::CButton m_BrowseButton;
    ui::CEdit m_PathEdit;
};
