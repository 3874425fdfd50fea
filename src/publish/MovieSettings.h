// The movie's size and speed: the commands' effects on the document and
// their two small windows.
#pragma once

#include "ui/Wnd.h"

class CZevDoc;
class CZevMovie;

namespace publish {

// Stores the new stage size. The stage grows about its centre; with
// `addToRightAndBottom` every key frame of the current timeline moves its
// shapes by minus half the growth, so they keep their place against the
// stage's top left and the growth shows at the right and bottom. True when
// the size changed.
bool ApplyMovieSize(CZevDoc& doc, int width, int height, bool addToRightAndBottom);

// On `movie` and every clip timeline in it (symbol glyphs' too), each key frame counted in frames
// (tween unit 1) keeps its playing time at the new rate.
void ScaleTweensTree(CZevMovie& movie, int oldRate, int newRate);
// Stores the rate, rescaling the in-betweens first when it changed; true
// then.
bool ApplyMovieSpeed(CZevDoc& doc, int rate);

class CMovieSizeDlg : public ui::CDialog {
public:
    CMovieSizeDlg(int width, int height, ui::CWnd* parent = nullptr);
    int m_Width, m_Height;
    int m_AddToRightAndBottom = 0;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CMovieSpeedDlg : public ui::CDialog {
public:
    explicit CMovieSpeedDlg(int rate, ui::CWnd* parent = nullptr);
    int m_Rate;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

}  // namespace publish
