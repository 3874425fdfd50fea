#include "publish/MovieSettings.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/movie/MovieTree.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "moviesettings.h"

namespace publish {

bool ApplyMovieSize(CZevDoc& doc, int width, int height, bool addToRightAndBottom)
{
    const int oldWidth = static_cast<int>(doc.m_MovieWidth), oldHeight = static_cast<int>(doc.m_MovieHeight);
    const bool changed = width != oldWidth || height != oldHeight;
    if (changed)
        doc.SetModifiedFlag(1);
    if (addToRightAndBottom) {
        // Halves truncate toward zero: one pixel more moves nothing.
        const float dx = static_cast<float>(-((width - oldWidth) / 2));
        const float dy = static_cast<float>(-((height - oldHeight) / 2));
        CZevMovie& movie = doc.CurrentMovie();
        for (int k = 0; (dx != 0 || dy != 0) && k < movie.GetKeyFrameCount(); ++k)
            if (CVKeyFrame* frame = movie.GetKeyFrame(k))
                frame->ScaleAndMove(1, 1.0f, 0, 0, dx, dy);
    }
    doc.m_MovieWidth = static_cast<uint32_t>(width);
    doc.m_MovieHeight = static_cast<uint32_t>(height);
    return changed;
}

void ScaleTweensTree(CZevMovie& movie, int oldRate, int newRate)
{
    if (oldRate <= 0 || newRate <= 0)
        return;
    movie_tree::ForEachMovie(
        movie,
        [&](CZevMovie& m) {
            for (int k = 0; k < m.GetKeyFrameCount(); ++k) {
                CVKeyFrame* frame = m.GetKeyFrame(k);
                if (!frame || frame->GetTweenUnit() != 1)
                    continue;
                const double frames = static_cast<double>(newRate) / oldRate * (frame->GetTweens() + 1);
                const long long scaled = static_cast<long long>(frames) - 1;
                frame->SetTweensRaw(static_cast<int>(std::clamp<long long>(scaled, 0, kMaxTweenCount)));
            }
        });
}

bool ApplyMovieSpeed(CZevDoc& doc, int rate)
{
    const int old = static_cast<int>(doc.m_FrameRate);
    const bool changed = rate != old;
    if (changed) {
        if (CZevMovie* main = doc.GetMovie())
            ScaleTweensTree(*main, old, rate);
        doc.SetModifiedFlag(1);
    }
    doc.m_FrameRate = static_cast<uint32_t>(rate);
    return changed;
}

CMovieSizeDlg::CMovieSizeDlg(int width, int height, ui::CWnd* parent)
    : CDialog(IDD_MOVIE_SIZE, parent), m_Width(width), m_Height(height)
{
}

void CMovieSizeDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_MS_WIDTH, m_Width);
    editing::DDV_MinMaxInt(dx, m_Width, 1, 2880);
    ui::DDX_Text(dx, IDC_MS_HEIGHT, m_Height);
    editing::DDV_MinMaxInt(dx, m_Height, 1, 2880);
    ui::DDX_Check(dx, IDC_MS_ADD_RIGHT, m_AddToRightAndBottom);
}

CMovieSpeedDlg::CMovieSpeedDlg(int rate, ui::CWnd* parent) : CDialog(IDD_MOVIE_SPEED, parent), m_Rate(rate) {}

void CMovieSpeedDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_MS_SPEED, m_Rate);
    editing::DDV_MinMaxInt(dx, m_Rate, 1, 60);
}

}  // namespace publish
