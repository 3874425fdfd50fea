// The skin commands: the selected component's skin ("Skin" row), a text
// field's scroll-bar skin ("Scroll bar skin" row) and the skins of every
// ActionScript 3 component of the movie (Objects > Advanced).
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/dialogs/ComponentSkinDlgs.h"
#include "app/dialogs/Html5Galleries.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/text/ShapeText.h"

namespace {

constexpr platform::UINT kComponentSkin = 6087;
constexpr platform::UINT kScrollBarSkin = 6184;
constexpr platform::UINT kChangeAS3Skins = 33272;

template <class Kind> Kind* SelectedDefinition(CMainFrame& main)
{
    ShapeByFrame* record = editing::TopmostSelected(main);
    return record ? dynamic_cast<Kind*>(record->GetShape()) : nullptr;
}

void RedrawStage(CMainFrame& main)
{
    if (CVKeyFrame* frame = editing::ShownKeyFrame(main))
        frame->m_NeedsRedraw = 1;
    main.InvalidateStage();
}

}  // namespace

void CMainFrame::MapComponentSkinCommands()
{
    OnCommandId(kComponentSkin, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc || !editing::ShownKeyFrame(*this))
            return;
        EndCurrentOperation(true, true);
        auto* component = SelectedDefinition<CShapeComponent>(*this);
        if (!component)
            return;
        // The HTML5 styles choose a slide show's skin from the HTML5 skin
        // gallery, which stores the skin itself; the gallery has skins for
        // the slide show only, so other components keep their own chooser.
        auto* show = dynamic_cast<CShapeSlideShow*>(component);
        if (show && IsHtml5Style(State().m_SkillLevel)) {
            CSkinsHtml5 dialog(*show, this, this, *doc, GetZevApp(), this);
            // The skin chosen is one undo step.
            if (RunAsDefinitionStep(*show, "Skin", [&dialog] { dialog.DoModal(); })) {
                RedrawStage(*this);
                doc->SetModifiedFlag(1);
            }
            UpdatePropertiesPanel();
            UpdateTitle();
            return;
        } else if (auto* player = dynamic_cast<CShapeMediaPlayer*>(component); player && player->IsComponentAS2()) {
            CMediaPlayerSkinsDlg dialog(component, this, doc, GetZevApp(), this);
            if (dialog.DoModal() == platform::IDOK) {
                // The skin chosen is one undo step.
                RunAsDefinitionStep(*player, "Skin", [&] { player->SetPlayerSkin(dialog.m_StyleName); });
                RedrawStage(*this);
            }
        } else {
            // The HTML5 styles do not read the skin catalogue at start-up.
            if (doc->GetComponentSkinCount() == 0)
                doc->LoadComponentSkins();
            CAS3ComponentSkinsDlg dialog(component, this, doc, GetZevApp(), this);
            if (dialog.DoModal() == platform::IDOK) {
                if (!AcceptSkinVersion(*doc, dialog.m_nRequiredVersion)) {
                    RedrawStage(*this);
                    UpdatePropertiesPanel();
                    return;
                }
                RunAsDefinitionStep(*component, "Skin", [&] { component->SetSkinName(dialog.m_SkinName); });
                RedrawStage(*this);
            }
        }
        UpdatePropertiesPanel();
        doc->SetModifiedFlag(1);
        UpdateTitle();
    });
    OnCommandId(kScrollBarSkin, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc || !editing::ShownKeyFrame(*this))
            return;
        EndCurrentOperation(true, true);
        auto* text = SelectedDefinition<CTextField>(*this);
        if (!text)
            return;
        CTextFieldScrollBarDlg dialog(text, this, doc, GetZevApp(), this);
        if (dialog.DoModal() == platform::IDOK) {
            if (!AcceptSkinVersion(*doc, dialog.m_nRequiredVersion)) {
                RedrawStage(*this);
                UpdatePropertiesPanel();
                return;
            }
            text->SetSkinName(dialog.m_SkinName);
            RedrawStage(*this);
        }
        UpdatePropertiesPanel();
        doc->SetModifiedFlag(1);
        UpdateTitle();
    });
    OnCommandId(kChangeAS3Skins, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc)
            return;
        EndCurrentOperation(true, true);
        CChangeSkinDlg dialog(*doc, this, this);
        // The whole movie's components, also while a clip is edited.
        if (CZevMovie* main = doc->GetMovie())
            doc->CollectAS3ComponentSkins(*main, dialog.m_TypeNames, dialog.m_SkinNames, dialog.m_Definitions);
        dialog.DoModal();
        UpdateTitle();
    });
    OnUpdateId(kChangeAS3Skins, [this](ui::CCmdUI* ui) {
        const CZevDoc* doc = GetZevDoc();
        ui->Enable(!m_bPlaying && doc && doc->GetExportFlashVersion() >= 9);
    });
}
