// The property rows that open a component's list dialogs: a menu's entries
// ("Menu items") and a multipage scroll pane's pages ("Content"). Both
// dialogs change the component in place.
#include <memory>

#include "app/MainFrame.h"
#include "app/dialogs/ComponentContentDlgs.h"
#include "app/dialogs/MenuContentsDlg.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "menucontents.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"

namespace {

constexpr platform::UINT kMenuItems = 6192;
constexpr platform::UINT kSetComponentContent = 821;

// Gives null both when nothing is selected and when the topmost selected shape is of another kind,
// so callers need a single test. A shape of the wanted kind lying below another selected one is
// not searched for.
template <class Kind> Kind* TopmostSelectedOf(CMainFrame& main)
{
    ShapeByFrame* record = editing::TopmostSelected(main);
    return record ? dynamic_cast<Kind*>(record->GetShape()) : nullptr;
}

}  // namespace

void CMainFrame::MapMenuContentsCommands()
{
    OnCommandId(kMenuItems, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc || !editing::ShownKeyFrame(*this))
            return;
        // Comes before the selection is read, so the menu pointer below reflects whatever ending
        // the operation leaves selected.
        EndCurrentOperation(true, true);
        auto* menu = TopmostSelectedOf<CShapeMenu>(*this);
        if (!menu)
            return;
        // The step below uses the popup without a null test, so a menu that has none gets a new
        // one first.
        if (!menu->GetMainPopup())
            menu->SetMainPopup(std::make_unique<CMainmenuPopup>());
        // The entries change in place; Ctrl+Z gives the menu back whole.
        const bool changed = RunAsDefinitionStep(*menu, "Menu items", [this, menu, doc] {
            CMenuPopup* popup = menu->GetMainPopup();
            CMenuContentsDlg dialog(IDD_MENU_CONTENTS, popup, 0, "", "", this);
            dialog.m_pDoc = doc;
            // The result of DoModal is not tested: orientation and item width are copied from the
            // dialog's members however it was closed. Whether the step counts as a change is
            // decided by RunAsDefinitionStep's return value.
            dialog.DoModal();
            popup->SetOrientation(dialog.m_nOrientation);
            popup->SetItemWidth(dialog.m_nItemWidth);
        });
        // Only a real change marks the document modified; the panel and title are refreshed either
        // way.
        if (changed)
            doc->SetModifiedFlag(1);
        UpdatePropertiesPanel();
        UpdateTitle();
    });
    OnCommandId(kSetComponentContent, [this] {
        CZevDoc* doc = GetZevDoc();
        if (m_bPlaying || !doc || !editing::ShownKeyFrame(*this))
            return;
        EndCurrentOperation(true, true);
        auto* pane = TopmostSelectedOf<CShapeScrollPane>(*this);
        if (!pane)
            return;
        // The pane's form picks the dialog: one file name for an unattached pane, the page list
        // for an AS2 pane that has its multipage part, and the editor for page 0 alone in every
        // other case, including an AS2 pane without that part.
        const bool changed = RunAsDefinitionStep(*pane, "Content", [this, pane, doc] {
            if (pane->IsComponentUnattached()) {
                // The oldest form shows one picture or movie file.
                CScrollPaneImageDlg dialog(pane->KindValue("$ip$"), doc, this);
                if (dialog.DoModal() == platform::IDOK)
                    pane->SetKindValue("$ip$", dialog.m_FileName);
            } else if (pane->IsComponentAS2() && pane->GetScrollPaneMp()) {
                CMultiPageDlg dialog(pane, doc, this);
                // The dialog reaches the frame's page editor and colour chooser through these
                // callbacks. They capture the frame, which outlives this local dialog.
                dialog.m_EditPage = [this](CContentPage& page) { return EditContentPage(page, this); };
                dialog.m_ChooseColour = [this](uint32_t& colour) { return RunPropertyColourChooser(colour, nullptr); };
                dialog.DoModal();
            } else {
                // Page 0 is dereferenced just below, so a pane without pages gets an empty one
                // first.
                if (!pane->GetPage(0))
                    pane->AddContentPage(std::make_unique<CContentPage>());
                EditContentPageSource(*pane->GetPage(0), *doc, pane->IsComponentAS3(), this);
            }
        });
        if (changed)
            doc->SetModifiedFlag(1);
        UpdatePropertiesPanel();
        UpdateTitle();
    });
}
