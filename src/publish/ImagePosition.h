// "Background Image": the picture drawn behind the movie, where it sits and
// the JPEG quality it is published with.
#pragma once

#include <functional>
#include <string>

#include "objectlist/gradient/ColorSample.h"
#include "ui/Wnd.h"

class CZevDoc;

class CImagePosition : public ui::CDialog {
public:
    // Asks for a picture file to open; empty when cancelled.
    using AskPicture = std::function<std::string()>;

    // `offsetX`, `offsetY`: the stage's offset that `left` and `top` already
    // carry; a picture chosen here is centred with it.
    CImagePosition(CZevDoc& doc, const std::string& path, int left, int top, int quality, int offsetX, int offsetY,
                   AskPicture ask, ui::CWnd* parent = nullptr);

    std::string m_strPath;
    int m_nLeft;
    int m_nTop;
    std::string m_strQuality;

    static constexpr int kLimit = 1000;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void Browse();
    void Clear();
    void ShowPositions();
    // An arrow of a position's spin: the step goes onto the number shown.
    void Stepped(int spinId, int editId);
    // The spin follows the number typed, away from its ends so that it
    // always steps on.
    void MoveSpin(int spinId, int position);

    CZevDoc& m_Doc;
    int m_nOffsetX;
    int m_nOffsetY;
    AskPicture m_Ask;
    objectlist::CBitmapSample m_Preview;
    ui::CToolTipCtrl m_ToolTip;
    int m_nSpinPos[2] = {0, 0};
};
