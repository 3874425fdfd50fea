// A media player's play list, edited in place ("Play List", or "Video
// Sources" in the HTML5 styles), and the content of one of its items
// ("Media Player Content"), which works on copies until OK.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ListBoxes.h"

class CZevDoc;
class CShapeMediaPlayer;
class CPlayerItem;
class CTextOverlayItem;

// Edits one play item: the video source dialog in the HTML5 styles, else
// the content dialog; OK stores what was chosen. It always answers true,
// as a cancelled edit is no failure.
bool EditPlayItem(CZevDoc& doc, CShapeMediaPlayer* player, CPlayerItem& item, bool html5, ui::CWnd* parent);

class CMediaPlayerContent : public ui::CDialog {
public:
    // `templateId` is the play list's or the video sources' template.
    CMediaPlayerContent(int templateId, CShapeMediaPlayer* player, CZevDoc& doc, ui::CWnd* parent = nullptr);
    ~CMediaPlayerContent() override;

    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnUp();
    void OnDown();
    bool CanEdit() const;
    bool CanDelete() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;

    int m_nSel = -1;

protected:
    bool OnInitDialog() override;
    bool OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    bool Html5() const;
    void Rebuild();
    void Changed();

    CShapeMediaPlayer* m_pPlayer;
    CZevDoc& m_Doc;
    ui::CFont m_Font;
    ui::CToolTipCtrl m_ToolTip;
    ui::CButtonST m_AddButton, m_EditButton, m_DeleteButton, m_UpButton, m_DownButton;
    ui::CListBox m_List;
    platform::HBITMAP m_hStrip = nullptr, m_hDisabledStrip = nullptr;
};

class CMediaContentDlg : public ui::CDialog {
public:
    CMediaContentDlg(CZevDoc& doc, CShapeMediaPlayer* player, CPlayerItem* item, std::string label,
                     std::string mediaFile, int frequencyData, int cropScale, int transition, int overlayDuration,
                     int transitionDuration, ui::CWnd* parent = nullptr);
    ~CMediaContentDlg() override;

    // Edits an overlay; the overlay dialog belongs to the slide shows. Without
    // it an added overlay keeps its model's box.
    std::function<void(CTextOverlayItem&)> m_EditOverlay;

    int m_nSel = -1;
    std::string m_MediaFile;
    std::vector<std::unique_ptr<CTextOverlayItem>> m_Overlays;
    std::string m_Label;
    int m_bFrequencyData;
    int m_nCropScale;
    int m_nTransition;
    int m_nOverlayDuration;
    int m_nTransitionDuration;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    bool Version9() const;
    // Shows the frequency box when the ".fd" file beside `mp3` exists; else
    // hides it and clears the flag.
    void ShowFrequencyBoxFor(const std::string& mp3);
    void HideFrequencyBox();
    void Browse();
    void AddOverlay();
    void EditOverlay();
    void DeleteOverlay();
    void RebuildOverlays();

    CZevDoc& m_Doc;
    CPlayerItem* m_pItem;
    CShapeMediaPlayer* m_pPlayer;
    ui::CToolTipCtrl m_ToolTip;
    ui::CListBox m_OverlayList;
};
