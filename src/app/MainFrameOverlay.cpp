// The main movie drawn faintly behind an edited movie clip, so the clip can
// be placed against what surrounds its instance.
#include <algorithm>
#include <cmath>

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/ZevView.h"
#include "document/ZevDoc.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "ui/dialogs/ViewSpriteParent.h"

namespace {

constexpr platform::UINT kOverlayMainMovie = 33084;

}  // namespace

// The setting is a fade of 0 to 255; the dialog shows it as a percentage.
int CMainFrame::FadeToPercent(int fade) { return static_cast<int>(fade * 100.0 / 255.0 + 0.5); }
int CMainFrame::PercentToFade(int percent) { return static_cast<int>(percent * 255.0 / 100.0 + 0.5); }

void CMainFrame::MapOverlayCommands()
{
    OnCommandId(kOverlayMainMovie, [this] {
        if (m_bPlaying || IsCurrentMovieTopLevel())
            return;
        int& fade = m_App.m_Settings.nViewSpriteParentTrans;
        ui::CViewSpriteParent dialog(m_bOverlayMainMovie ? 1 : 0, FadeToPercent(std::clamp(fade, 0, 255)), this);
        if (dialog.DoModal() == ui::IDOK) {
            m_bOverlayMainMovie = dialog.m_bOverlay != 0;
            fade = PercentToFade(std::clamp(dialog.m_nTransparency, 0, 100));
        }
        InvalidateStage();
    });
    OnUpdateId(kOverlayMainMovie, [this](ui::CCmdUI* cmd) {
        cmd->Enable(!m_bPlaying && !IsCurrentMovieTopLevel());
        cmd->SetCheck(m_bOverlayMainMovie ? 1 : 0);
    });
}

void CMainFrame::FillParentOverlay(CStageDrawSettings& s, IntPoint origin, float zoom) const
{
    s.showParentMovie = 0;
    s.parentMovie = nullptr;
    s.symbolOrigin = origin;
    const CZevDoc* doc = GetZevDoc();
    if (!doc || !m_bOverlayMainMovie || m_bPlaying)
        return;
    const CZevMovie& movie = doc->CurrentMovie();
    const CZevMovieHolder* holder = doc->GetCurrentMovieHolder();
    const CZevMovieHolder* parentHolder = holder ? holder->GetParentHolder() : nullptr;
    const CZevMovie* parent = parentHolder ? parentHolder->GetMovie() : nullptr;
    // A button's states show their own first state behind instead.
    if (movie.m_IsMainMovie || movie.m_ExportsInline || !parent)
        return;
    s.parentFrame = m_pSymbolContexts ? m_pSymbolContexts->RememberedFrame(*parent) : 0;
    s.parentFade = std::clamp(m_App.m_Settings.nViewSpriteParentTrans, 0, 255);
    // The parent's records lie so that the clip's instance sits on the
    // clip's own origin.
    float x = 304.0f, y = 203.0f;
    if (const CVKeyFrame* shown = s.parentFrame >= 0 && s.parentFrame < parent->GetKeyFrameCount()
                                      ? parent->m_KeyFrames.GetAt(s.parentFrame)
                                      : nullptr)
        for (int i = 0; i < shown->GetShapeCount(); ++i) {
            const ShapeByFrame* record = shown->GetShapeAt(i);
            if (record && record->GetShape() && record->GetShape()->GetMovie() == &movie) {
                x = record->GetXTranslate();
                y = record->GetYTranslate();
                break;
            }
        }
    s.symbolEditOffset = IntPoint{origin.x - static_cast<int>(std::lround(x * zoom)),
                                  origin.y - static_cast<int>(std::lround(y * zoom))};
    s.showParentMovie = 1;
}
