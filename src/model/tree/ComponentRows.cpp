// The movie overview's rows of the components: each kind adds the item that
// shows its own picture.
#include <utility>

#include "model/shape/component/ComponentByFrame.h"
#include "model/tree/MovieTree.h"

void CComponentByFrame::AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                                       int value)
{
    using Add = void (*)(CMovieTree&, ShapeByFrame&, HTREEITEM, CObject*, CZevMovieHolder*, int);
    const std::pair<bool (ShapeByFrame::*)() const, Add> kinds[] = {
        {&ShapeByFrame::IsScrollBar, &AddMovieClipRow<CMovieScrollBar>},
        {&ShapeByFrame::IsPushButton, &AddMovieClipRow<CMoviePushButton>},
        {&ShapeByFrame::IsCheckBox, &AddMovieClipRow<CMovieCheckBox>},
        {&ShapeByFrame::IsListBox, &AddMovieClipRow<CMovieListBox>},
        {&ShapeByFrame::IsComboBox, &AddMovieClipRow<CMovieComboBox>},
        {&ShapeByFrame::IsScrollPane, &AddMovieClipRow<CMovieScrollPane>},
        {&ShapeByFrame::IsSlider, &AddMovieClipRow<CMovieSlider>},
        {&ShapeByFrame::IsMediaPlayer, &AddMovieClipRow<CMovieMediaPlayer>},
        {&ShapeByFrame::IsSlideShow, &AddMovieClipRow<CMovieSlideShow>},
        {&ShapeByFrame::IsColorPicker, &AddMovieClipRow<CMovieColorPicker>},
        {&ShapeByFrame::IsDateChooser, &AddMovieClipRow<CMovieDateChooser>},
        {&ShapeByFrame::IsKnob, &AddMovieClipRow<CMovieKnob>},
        {&ShapeByFrame::IsRichTextEditor, &AddMovieClipRow<CMovieRichTextEditor>},
        {&ShapeByFrame::IsSpectrumAnalyzer, &AddMovieClipRow<CMovieSpectrumAnalyzer>},
        {&ShapeByFrame::IsMenu, &AddMovieClipRow<CMovieMenu>},
        {&ShapeByFrame::IsTree, &AddMovieClipRow<CMovieTreeComponent>},
        {&ShapeByFrame::IsWindow, &AddMovieClipRow<CMovieWindow>},
    };
    for (const auto& [is, add] : kinds)
        if ((this->*is)()) {
            add(tree, *this, parent, owner, holder, value);
            return;
        }
    CSpriteByFrame::AddToMovieTree(tree, parent, owner, holder, value);
}
